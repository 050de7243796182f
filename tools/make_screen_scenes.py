#!/usr/bin/env python3
"""Writes the title scene, the credits scene and the menu template (assets/scenes/, assets/templates/).

The layouts live here as code so that rows and lists stay evenly spaced; run it after a change and
commit its output."""
import json
import os

import scenegen
from scenegen import button, obj

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CREAM, BRASS, MUTED = "#E9E4D8", "#E8C98A", "#9FB0BF"
MIDDLE_LEFT, MIDDLE_CENTER, UPPER_LEFT, UPPER_CENTER = 3, 4, 0, 1
# The sound effects these screens play, decoded when a screen loads: confirm and cancel.
SHELL_SOUNDS = [0, 1]




def image(sprite=None, color=None, ray=False):
    return scenegen.image(sprite, color, ray)


def text(size=24, color=CREAM, align=MIDDLE_CENTER, bold=False, wrap=True):
    extra = {}
    if bold:
        extra["fontStyle"] = 1
    if not wrap:
        extra["horizontalOverflow"] = 1
    return scenegen.text("", size, color, align, **extra)


def label(name, pos, box, **kw):
    return obj(name, pos, box, [text(**kw)])


def shade(name="Shade"):
    # A full-screen raycast target: it swallows taps meant for what lies below.
    return obj(name, (0, 0), (540, 960), [image(color="#05080BB8", ray=True)])


def write(rel, data):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- menu template
def menu_template():
    M = "Menu"
    rows = []
    y0, step = 282, 70

    def row(i, name, label_name, control):
        y = y0 - i * step
        return obj(name, (0, y), (440, 64), [image("art/menu/row.svg")], [
            label(label_name, (-80, 0), (250, 50), size=23, align=MIDDLE_LEFT), control])

    def toggle(name, no, on_name, off_name):
        return obj(name, (140, 0), (96, 44), [image(color="#00000000", ray=True), button(M, "OnClick", no)], [
            obj(on_name, (0, 0), (96, 44), [image("art/menu/on.svg")]),
            obj(off_name, (0, 0), (96, 44), [image("art/menu/off.svg")], active=False)])

    def value_button(name, no, text_name):
        return obj(name, (125, 0), (140, 46), [image("art/menu/button.svg", ray=True), button(M, "OnClick", no)], [
            label(text_name, (0, 0), (130, 40), size=20, color=BRASS, bold=True)])

    rows.append(row(0, "MusicRow", "MusicLabel", toggle("MusicButton", 5, "MusicOn", "MusicOff")))
    rows.append(row(1, "SoundRow", "SoundLabel", toggle("SoundButton", 6, "SoundOn", "SoundOff")))
    rows.append(row(2, "VoiceRow", "VoiceLabel", toggle("VoiceButton", 12, "VoiceOn", "VoiceOff")))
    rows.append(row(3, "StoryRow", "StoryLabel", value_button("StoryButton", 13, "StoryText")))
    rows.append(row(4, "FpsRow", "FpsLabel", value_button("FpsButton", 9, "FpsText")))

    def wide(name, y, no, text_name):
        return obj(name, (0, y), (400, 58), [image("art/title/button.svg", ray=True), button(M, "OnClick", no)], [
            label(text_name, (0, 0), (380, 50), size=23, bold=True)])

    wides = [wide("AnswerButton", -96, 10, "AnswerLabel"), wide("AnswerButton2", -162, 11, "Answer2Label"),
             wide("InfoButton", -228, 4, "InfoLabel"), wide("TitleButton", -294, 7, "TitleLabel")]
    bg = obj("MenuBg", (0, 0), (540, 960), [], [
        shade(),
        obj("Panel", (0, 0), (500, 860), [image("art/menu/panel.svg", ray=True)]),
        label("HeaderText", (0, 372), (300, 56), size=34, color=BRASS, bold=True),
        obj("HeaderRule", (0, 336), (400, 18), [image("art/credits/divider.svg")]),
        obj("CloseButton", (196, 372), (60, 60), [image("art/menu/icon_close.svg", ray=True), button(M, "OnClick", 0)]),
        *rows, *wides,
        obj("SocialButton", (0, -372), (60, 60), [image("art/menu/icon_social.svg", ray=True), button(M, "OnClick", 3)]),
    ], active=False)
    ad = obj("AdBg", (0, 0), (540, 960), [], [
        shade(),
        obj("AdPanel", (0, 0), (400, 340), [image("art/menu/ad_panel.svg")]),
        obj("Hourglass", (0, 70), (64, 80), [image("art/menu/hourglass.svg")]),
        label("AdNum", (0, -50), (300, 90), size=64, color=BRASS, bold=True),
    ], active=False)
    answer = obj("AnswerBG", (0, 0), (540, 960), [image("art/menu/answer_bg.svg", ray=True)], [
        obj("AnswerBackButton", (0, -440), (60, 60), [image("art/credits/icon_back.svg", ray=True),
                                                         {"type": "Button", "onClick": [{"target": M, "op": "OnAnswerBack"}]}]),
    ], active=False)
    pages = []
    for i in range(4):
        pages.append(obj(f"Info{i}", (0, 0), (540, 960), [image(color="#00000000", ray=True),
                                                           {"type": "Button", "onClick": [{"target": M, "op": "OnInfoClick"}]}], [
            obj("Shade", (0, 0), (540, 960), [image(color="#05080BB8")]),
            obj("Page", (0, 0), (480, 760), [image("art/menu/info_page.svg")]),
            obj("Keyhole", (0, 320), (64, 64), [image("art/credits/keyhole.svg")]),
            obj("InfoText", (0, -30), (410, 580), [text(size=23, align=UPPER_LEFT)]),
            obj("PageMark", (0, -345), (200, 30), [text(size=18, color=MUTED)]),
        ], active=False))
    # Page marks are fixed figures, not words: "1 / 4" reads the same in every language.
    for i, p in enumerate(pages):
        p["children"][4]["components"][0]["text"] = f"{i + 1} / {len(pages)}"
    menu = {
        "type": "Menu", "bg": "Menu/MenuBg",
        "bgmVolume": "Menu/MenuBg/MusicRow/MusicButton/MusicOn", "bgmVolumeNon": "Menu/MenuBg/MusicRow/MusicButton/MusicOff",
        "seVolume": "Menu/MenuBg/SoundRow/SoundButton/SoundOn", "seVolumeNon": "Menu/MenuBg/SoundRow/SoundButton/SoundOff",
        "voiceVolume": "Menu/MenuBg/VoiceRow/VoiceButton/VoiceOn", "voiceVolumeNon": "Menu/MenuBg/VoiceRow/VoiceButton/VoiceOff",
        "adBg": "Menu/AdBg", "answerBG": "Menu/AnswerBG",
        "info": [f"Menu/Info{i}" for i in range(4)],
        "answerButton": "Menu/MenuBg/AnswerButton", "answerButton2": "Menu/MenuBg/AnswerButton2",
        "titleButton": "Menu/MenuBg/TitleButton",
        "adNum": "Menu/AdBg/AdNum", "storyText": "Menu/MenuBg/StoryRow/StoryButton/StoryText",
        "fpsText": "Menu/MenuBg/FpsRow/FpsButton/FpsText",
        "infoText": [f"Menu/Info{i}/InfoText" for i in range(4)],
        "changeText": ["Menu/MenuBg/MusicRow/MusicLabel", "Menu/MenuBg/SoundRow/SoundLabel",
                       "Menu/MenuBg/VoiceRow/VoiceLabel", "Menu/MenuBg/StoryRow/StoryLabel", "Menu/MenuBg/HeaderText",
                       "Menu/MenuBg/FpsRow/FpsLabel", "Menu/MenuBg/AnswerButton/AnswerLabel",
                       "Menu/MenuBg/AnswerButton2/Answer2Label", "Menu/MenuBg/InfoButton/InfoLabel",
                       "Menu/MenuBg/TitleButton/TitleLabel"],
    }
    write("templates/menu.json", {"object": obj(M, (0, 0), (540, 960), [menu], [bg, ad, answer, *pages])})


# ---------------------------------------------------------------- title scene
def title_scene():
    T = "Canvas"
    S = "/TitleScene"  # the controller's object

    def main_button(i, name, y, op, arg=None):
        b = {"type": "Button", "onClick": [{"target": "TitleScene", "op": op, "arg": arg or 0}]}
        comps = [image("art/title/button.svg", ray=True), b]
        if i <= 2:
            # Start, continue and credits tint their caption while pressed.
            comps.append({"type": "EventTrigger",
                          "pointerDown": [{"target": "TitleScene", "op": "OnButtonDown", "arg": i}],
                          "pointerUp": [{"target": "TitleScene", "op": "OnButtonUp", "arg": i}]})
        return obj(name, (0, y), (300, 64), comps, [
            label(f"BtnText{i}", (0, 0), (280, 56), size=26, bold=True)])

    def small_button(i, name, x, op):
        return obj(name, (x, -372), (220, 60), [image("art/title/button_small.svg", ray=True),
                                                {"type": "Button", "onClick": [{"target": "TitleScene", "op": op}]}], [
            label(f"BtnText{i}", (0, 0), (200, 48), size=22, color=BRASS)])

    def icon(name, x, sprite, op):
        return obj(name, (x, 428), (60, 60), [image(sprite, ray=True),
                                              {"type": "Button", "onClick": [{"target": "TitleScene", "op": op}]}])

    tiles = []
    for k in range(8):  # escape series 1..8, four to a row
        x, y = -165 + (k % 4) * 110, 150 - (k // 4) * 120
        tiles.append(obj(f"Escape{k + 1}", (x, y), (92, 92), [image("art/title/tile_escape.svg", ray=True),
                                                               {"type": "Button", "onClick": [{"target": "TitleScene", "op": "OnBannerClick", "arg": k + 1}]}], [
            label(f"EscapeNo{k + 1}", (0, -58), (100, 26), size=17, color=MUTED)]))
    for k in range(6):  # puzzle series 201..206
        x, y = -165 + (k % 4) * 110, -140 - (k // 4) * 112
        tiles.append(obj(f"Puzzle{k + 1}", (x, y), (92, 92), [image("art/title/tile_puzzle.svg", ray=True),
                                                               {"type": "Button", "onClick": [{"target": "TitleScene", "op": "OnBannerClick", "arg": 201 + k}]}], [
            label(f"PuzzleNo{k + 1}", (0, -58), (100, 26), size=17, color=MUTED)]))
    # The window is one opaque full-screen picture (backdrop and panel): a single copy to draw.
    other = obj("OtherMat", (0, 0), (540, 960), [], [
        obj("Window", (0, 0), (540, 960), [image("art/title/window.svg", ray=True)]),
        label("OtherText0", (0, 370), (420, 50), size=32, color=BRASS, bold=True),
        label("OtherText6", (0, 326), (440, 34), size=19, color=MUTED),
        label("OtherText1", (0, 276), (440, 60), size=20),
        label("OtherText2", (0, 218), (420, 32), size=22, color=BRASS, bold=True),
        label("OtherText3", (0, -68), (420, 32), size=22, color=BRASS, bold=True),
        *tiles,
        label("OtherText4", (0, -334), (440, 30), size=19, color=MUTED),
        obj("OtherCloseButton", (0, -380), (220, 60), [image("art/title/button_small.svg", ray=True),
                                                      {"type": "Button", "onClick": [{"target": "TitleScene", "op": "OnOtherGameClose"}]}], [
            label("OtherText5", (0, 0), (200, 48), size=22, color=BRASS)]),
    ], active=False)
    # The download panel stands on an opaque page: nothing of the title is drawn below it, so a
    # frame during a download costs no more than the panel.
    dl = obj("DLBg", (0, 0), (540, 960), [], [
        obj("Shade", (0, 0), (1600, 2400), [image(color="#070B10", ray=True)]),
        obj("DLPanel", (0, 0), (460, 300), [image("art/title/dl_panel.svg")]),
        label("DLText0", (0, 80), (400, 50), size=26, color=BRASS, bold=True),
        label("DLText1", (0, 0), (400, 70), size=48, bold=True),
        label("DLText2", (0, -80), (400, 70), size=19, color=MUTED),
    ], active=False)
    logo = obj("Logo", (0, 250), (460, 147), [{"type": "Animator", "controller": "title_logo_controller"}], [
        obj("LogoArt", (0, 0), (460, 147), [image("art/title/logo.svg")]),
        obj("Glint", (-260, 0), (60, 140), [image("art/title/glint.svg")], active=False),
    ])
    canvas = obj(T, (0, 0), (540, 960), [image("art/title/background.svg")], [
        logo,
        obj("Omake", (190, 350), (80, 80), [image("art/title/omake.svg")], active=False),
        main_button(0, "NewGameButton", 40, "ButtonClick", 0),
        main_button(1, "ContinueButton", -36, "ButtonClick", 1),
        main_button(2, "CreditsButton", -112, "ButtonClick", 2),
        main_button(3, "MenuButton", -188, "MenuButtonClick"),
        main_button(4, "QuitButton", -264, "ButtonClick", 4),
        small_button(5, "LangButton", -125, "OnChangeLangClick"),
        small_button(6, "OtherGamesButton", 125, "OnOtherGameButton"),
        icon("SocialButton", -225, "art/title/icon_social.svg", "TwitterClick"),
        icon("VoiceButton", 155, "art/title/icon_voice.svg", "OnVoiceBtnClikc"),
        icon("AdButton", 225, "art/title/icon_ad.svg", "OnAdBtnClikc"),
        dl,
        other,
    ])
    ctrl = {
        "type": "TitleScene", "menu": "Menu", "langBtn": f"{T}/LangButton", "otherMat": f"{T}/OtherMat",
        "omakeImg": f"{T}/Omake",
        "otherText": [f"{T}/OtherMat/OtherCloseButton/OtherText5" if i == 5 else f"{T}/OtherMat/OtherText{i}"
                      for i in range(7)],
        "otherNoText1": [f"{T}/OtherMat/Escape{k}/EscapeNo{k}" for k in range(1, 9)],
        "otherNoText2": [f"{T}/OtherMat/Puzzle{k}/PuzzleNo{k}" for k in range(1, 7)],
        "btnText": [f"{T}/{b}/BtnText{i}" for i, b in enumerate(
            ["NewGameButton", "ContinueButton", "CreditsButton", "MenuButton", "QuitButton", "LangButton", "OtherGamesButton"])],
        "anim": f"{T}/Logo",
        "DLText": [f"{T}/DLBg/DLText{i}" for i in range(3)], "DLBg": f"{T}/DLBg",
        "sounds": SHELL_SOUNDS,
    }
    write("scenes/TitleScene.json", {"objects": [
        obj("TitleCamera", comps=[{"type": "Camera", "orthographicSize": 480, "background": "#0A0F14"}]),
        # The voice download asks the server through the controller object's own QueHttp.
        obj("TitleScene", comps=[ctrl, {"type": "QueHttp"}, {"type": "VoiceDownload"}]),
        canvas,
        obj("Menu", (0, 0), (540, 960), order=10, template="menu"),
    ]})
    anim = {
        "parameters": [{"name": "Start", "type": "trigger"}],
        "clips": {
            "Hidden": {"tracks": [
                {"path": "LogoArt", "property": "alpha", "keys": [[0, 0]]},
                {"path": "LogoArt", "property": "scale", "keys": [[0, 0.8]]},
                {"path": "Glint", "property": "active", "keys": [[0, False]]}]},
            "Intro": {"length": 1.4, "tracks": [
                {"path": "LogoArt", "property": "alpha", "keys": [[0, 0], [0.6, 1]]},
                {"path": "LogoArt", "property": "scale", "keys": [[0, 0.8], [0.6, 1.05], [0.85, 1]]},
                {"path": "Glint", "property": "active", "keys": [[0, False], [0.8, True], [1.4, False]]},
                {"path": "Glint", "property": "position", "keys": [[0.8, [-220, 0]], [1.4, [220, 0]]]}]},
            "Shown": {"tracks": [
                {"path": "LogoArt", "property": "alpha", "keys": [[0, 1]]},
                {"path": "LogoArt", "property": "scale", "keys": [[0, 1]]},
                {"path": "Glint", "property": "active", "keys": [[0, False]]}]},
        },
        "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "clip": "Hidden", "transitions": [{"to": "Intro", "conditions": [{"param": "Start"}]}]},
            {"name": "Intro", "clip": "Intro", "transitions": [{"to": "Shown", "exitTime": 1}]},
            {"name": "Shown", "clip": "Shown"}]}],
    }
    write("anim/title_logo.json", anim)


# ---------------------------------------------------------------- credits scene
def credit_scene():
    T = "Canvas"
    C = f"{T}/ListView/Content"
    items, entries = [], {}
    y = -10

    def header(name):
        nonlocal y
        y -= 30
        items.append(obj(name, (0, y), (440, 40), [text(size=24, color=BRASS, bold=True)]))
        items.append(obj(name + "Rule", (0, y - 26), (400, 16), [image("art/credits/divider.svg")]))
        y -= 50

    def plain(name):
        nonlocal y
        items.append(obj(name, (0, y - 10), (440, 36), [text(size=22)]))
        y -= 50

    def entry(no):
        nonlocal y
        y -= 42
        items.append(obj(f"Entry{no:02d}", (0, y), (460, 80), [image("art/credits/entry.svg", ray=True),
                                                              {"type": "CreditListTouchEvent"}], [
            obj("Label", (-8, 0), (400, 70), [text(size=21, align=MIDDLE_LEFT)])]))
        entries[no] = f"{C}/Entry{no:02d}"
        y -= 46

    header("PresentedText"); entry(0); entry(1)
    header("CDText"); plain("CDName")
    header("ImageText"); plain("ImageName")
    header("FontText"); entry(16)
    header("SoundText"); entry(21); entry(20); entry(17)
    header("HonnyakuText"); plain("HonnyakuName")
    header("SoftwareText")
    for no in [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 22]:
        entry(no)
    height = -y + 20
    listview = obj("ListView", (0, -70), (500, 700), [image(color="#00000000", ray=True), {"type": "RectMask"},
                                                     {"type": "ScrollRect", "content": f"{C}"}], [
        obj("Content", (0, 350), (500, height), pivot=(0.5, 1), children=[
            obj(it["name"], (it["position"][0], it["position"][1] + height / 2), it["size"], it.get("components", []),
                it.get("children", [])) for it in items])])
    # Positions above were from the content's top; the content's pivot is its top edge.
    for ch in listview["children"][0]["children"]:
        ch["position"][1] -= height / 2
    canvas = obj(T, (0, 0), (540, 960), [image("art/title/background.svg")], [
        obj("Frame", (0, -70), (520, 740), [image("art/credits/frame.svg")]),
        listview,
        obj("Keyhole", (0, 428), (60, 60), [image("art/credits/keyhole.svg")]),
        label("CreditTitle", (0, 378), (360, 48), size=34, color=BRASS, bold=True),
        label("CreditHint", (0, 340), (440, 30), size=18, color=MUTED),
        obj("BackButton", (-220, 428), (60, 60), [image("art/credits/icon_back.svg", ray=True),
                                                 {"type": "Button", "onClick": [{"target": "CreditScene", "op": "OnBackClick"}]}]),
    ])
    ctrl = {"type": "CreditScene", "touchEvent": [entries[i] for i in range(23)], "mainScroll": f"{T}/ListView",
            "sounds": SHELL_SOUNDS}
    write("scenes/CreditScene.json", {"objects": [
        obj("CreditCamera", comps=[{"type": "Camera", "orthographicSize": 480, "background": "#0A0F14"}]),
        obj("CreditScene", comps=[ctrl]),
        canvas,
    ]})


menu_template()
title_scene()
credit_scene()
