#!/usr/bin/env python3
"""Builds the game scene from the house map.

Writes, from assets/game/house.json:
  assets/scenes/GameMainScene.json   the game screen with the 70 views under QuizData
  assets/art/rooms/viewNNN.svg       simple room art for every view not drawn by hand
  tests/scenes/game_walk.run         a walk to every view reachable without solving anything
The outputs are committed; run it again after changing the map: python3 tools/make_game_scene.py
"""
import json
import os
import re
import sys

import scenegen
from scenegen import button, keys, obj, text


def image(sprite=None, color=None, ray=False):
    return scenegen.image(sprite, color, ray)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HAND_DRAWN = {5, 7, 8, 9, 24, 32, 53}

# Per room: wall, wall shade, floor, furniture, furniture edge, accent.
PALETTES = {
    "Study": ("#C9A97A", "#B08E60", "#6B4A2E", "#8A5A36", "#4E3220", "#E8C872"),
    "Living room": ("#9FC3B5", "#84AC9D", "#5C4636", "#6F8F84", "#33504A", "#F2D28B"),
    "Kitchen": ("#EFE3B8", "#DCCB96", "#8C8C84", "#D9D4C7", "#7A7468", "#6FA8C9"),
    "Storeroom": ("#A9A49B", "#908A80", "#55504A", "#7D6A55", "#403528", "#C9B27A"),
    "Entrance hall": ("#A8B4C8", "#8E9BB2", "#4C4A55", "#6E6A7E", "#38364A", "#E6C07B"),
    "Bathroom": ("#CFE8EC", "#B3D5DB", "#9AB0B4", "#F4F7F7", "#7F9CA2", "#5BA3B5"),
}

VIEW_W, VIEW_H = 540, 540

# Seven-segment digits for the view number in the corner (the rasteriser draws no text).
SEGS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
        "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcfgd"}


def digits_path(text, x, y, w=10, h=18, t=2.4):
    out = []
    for i, ch in enumerate(text):
        ox = x + i * (w + 5)
        seg = {"a": (ox, y, w, t), "g": (ox, y + h / 2 - t / 2, w, t), "d": (ox, y + h - t, w, t),
               "f": (ox, y, t, h / 2), "b": (ox + w - t, y, t, h / 2),
               "e": (ox, y + h / 2, t, h / 2), "c": (ox + w - t, y + h / 2, t, h / 2)}
        for s in SEGS[ch]:
            sx, sy, sw, sh = seg[s]
            out.append(f'<rect x="{sx:.1f}" y="{sy:.1f}" width="{sw:.1f}" height="{sh:.1f}"/>')
    return "".join(out)


def hotspot_layout(names):
    """Rectangles (view-local, centre origin, y up) for the view's hotspot objects."""
    rects = {}
    if not names:
        return rects
    n = len(names)
    cols = min(n, 3)
    rows = (n + cols - 1) // cols
    cell_w, cell_h = 440 / cols, 300 / rows
    for i, name in enumerate(names):
        r, c = divmod(i, cols)
        cx = -220 + cell_w * (c + 0.5)
        cy = 130 - cell_h * (r + 0.5)
        rects[name] = (round(cx), round(cy), round(cell_w - 24), round(cell_h - 24))
    return rects


def hotspot_names(view):
    names = []
    for h in view.get("hotspots", []):
        via = h["via"]
        m = re.fullmatch(r"Hotspot(\d+)-(\d+)", via)
        parts = [f"Hotspot{k}" for k in range(int(m.group(1)), int(m.group(2)) + 1)] if m else [via]
        for p in parts:
            if p not in names:
                names.append(p)
    return names


def plain_links(view):
    """The links a player can use before solving anything: no 'requires', not a solved code."""
    links = {}
    for h in view.get("hotspots", []):
        if "requires" in h or h["how"] in ("solved", "placed") or "-" in h["via"]:
            continue
        links.setdefault(h["via"], h["to"])
    return links


def room_svg(view, rects):
    wall, shade, floor, furn, edge, accent = PALETTES.get(view["room"], PALETTES["Study"])
    p = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW_W}" height="{VIEW_H}" viewBox="0 0 {VIEW_W} {VIEW_H}">',
         f'<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{wall}"/>'
         f'<stop offset="1" stop-color="{shade}"/></linearGradient></defs>',
         f'<rect width="{VIEW_W}" height="{VIEW_H}" fill="url(#w)"/>']
    if view["kind"] == "wall":
        p.append(f'<rect y="430" width="{VIEW_W}" height="110" fill="{floor}"/>')
        p.append(f'<rect y="422" width="{VIEW_W}" height="10" fill="{edge}" opacity="0.7"/>')
        p.append(f'<rect y="60" width="{VIEW_W}" height="6" fill="{edge}" opacity="0.25"/>')
        for x in range(0, VIEW_W, 90):  # floor boards
            p.append(f'<rect x="{x}" y="430" width="2" height="110" fill="{edge}" opacity="0.25"/>')
    else:
        p.append(f'<rect x="30" y="30" width="480" height="480" rx="18" fill="{furn}" opacity="0.35"/>')
        p.append(f'<rect x="30" y="30" width="480" height="480" rx="18" fill="none" stroke="{edge}" stroke-width="4" opacity="0.5"/>')
    for name, (cx, cy, w, h) in rects.items():
        x, y = VIEW_W / 2 + cx - w / 2, VIEW_H / 2 - cy - h / 2
        if name == "Door":
            p.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w}" height="{h}" rx="6" fill="{edge}"/>')
            p.append(f'<rect x="{x+10:.0f}" y="{y+10:.0f}" width="{w-20}" height="{h-10}" rx="4" fill="{furn}"/>')
            p.append(f'<circle cx="{x+w-26:.0f}" cy="{y+h/2+10:.0f}" r="7" fill="{accent}"/>')
        else:
            p.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w}" height="{h}" rx="10" fill="{furn}" stroke="{edge}" stroke-width="4"/>')
            p.append(f'<rect x="{x+12:.0f}" y="{y+12:.0f}" width="{w-24}" height="{max(8, h/3-12):.0f}" rx="5" fill="{wall}" opacity="0.55"/>')
            p.append(f'<circle cx="{x+w/2:.0f}" cy="{y+h*0.68:.0f}" r="{max(5, min(w, h)/10):.0f}" fill="{accent}" stroke="{edge}" stroke-width="2"/>')
    p.append(f'<rect x="8" y="8" width="{len(str(view["view"]))*15+12}" height="30" rx="5" fill="#000" opacity="0.35"/>')
    p.append(f'<g fill="#FFFFFF" opacity="0.85">{digits_path(str(view["view"]), 14, 14)}</g>')
    p.append("</svg>")
    return "\n".join(p) + "\n"










def view_object(view, catalog):
    no = view["view"]
    names = hotspot_names(view)
    rects = hotspot_layout(names)
    links = plain_links(view)
    path = f"QuizData/BG{no:03d}"
    hotspot_bg = [0] * 16
    children = []
    for name in names:
        cx, cy, w, h = rects[name]
        if name == "Door":
            op, arg = "DoorClick", 0
        elif name == "Hotspot":
            op, arg = "OnClickOne", 0
        else:
            op, arg = "OnClick", int(name[len("Hotspot"):])
            if name in links:
                hotspot_bg[arg] = links[name]
        children.append(obj(name, (cx, cy), (w, h), [image(color="#00000000", ray=True), button(path, op, arg)]))
    while hotspot_bg and hotspot_bg[-1] == 0:
        hotspot_bg.pop()
    quiz = {"type": "QuizBG", "leftBg": view["left"], "rightBg": view["right"], "backBg": view["back"]}
    if hotspot_bg:
        quiz["hotspotBg"] = hotspot_bg
    if "Hotspot" in links:
        quiz["hotspotOneBg"] = links["Hotspot"]
    if "Door" in links:
        quiz["doorBg"] = links["Door"]
    art = f"art/rooms/view{no:03d}.svg"
    return obj(f"BG{no:03d}", (0, 0), (VIEW_W, VIEW_H), [image(art), quiz], children, active=False)


def nested(name, address, catalog, pos, size, fallback_children=(), order=None):
    """A delivered template when the catalog has it, else a placeholder of the same name."""
    if address in catalog:
        o = {"name": name, "position": list(pos), "size": list(size), "template": address}
    else:
        o = obj(name, pos, size, [], fallback_children)
    if order is not None:
        o["order"] = order
    return o


def build_scene(house, catalog):
    views = sorted(house["views"], key=lambda v: v["view"])
    ui = "art/game"
    G = "GameMainScene"
    nav = lambda name, pos, size, sprite, op, arg: obj(name, pos, size, [image(f"{ui}/{sprite}", ray=True), button(G, op, arg)])
    slots = [obj(f"Slot{i}", (-208 + i * 92, 0), (84, 84), [image(f"{ui}/slot.svg", ray=True)]) for i in range(5)]
    # The bar's own controller comes with its template; the placeholder only shows the slots.
    item_bar = nested("ItemList", "ItemList", catalog, (0, -262), (540, 100), [
        obj("ListImage", (-20, 0), (460, 90), [], slots),
        obj("PageButton", (238, 0), (50, 84), [image(f"{ui}/page.svg", ray=True)]),
        obj("SelectImage", (0, 0), (90, 90), [image(f"{ui}/select.svg")], active=False),
        obj("Item", (0, 0), (0, 0)),
    ])
    def caption(string_id, size=24):
        return [text("", size), {"type": "StringText", "id": string_id}]

    # WarpContent's pivot is its top edge: the groups stack downwards from it in the bands that the
    # heights the scene sets (340, 510, 680) reveal: group 0 (0..340) the study's four places, group 1
    # (340..425) a rule before the other rooms, group 2 (425..510) the living room, group 3 (510..680)
    # the bathroom. The list's title stands above the scrolling area.
    def warp_button(name, v, pos, size):
        return obj(name, pos, size, [image(f"{ui}/warp_button.svg", ray=True), button(G, "OnWarp", v)],
                   [obj("Label", (0, 0), (size[0] - 14, size[1] - 10), caption(f"ST_WARP_{v:03d}", 22))])
    warp_groups = [
        obj("WarpGroup0", (0, -170), (420, 340), [], [
            warp_button(f"Warp{v}", v, (-105 + 210 * (i % 2), 85 - 170 * (i // 2)), (200, 110))
            for i, v in enumerate((2, 3, 18, 23))]),
        obj("WarpGroup1", (0, -382), (420, 85), [], [obj("Rule", (0, 0), (380, 3), [image(color="#C9A35A80")])], active=False),
        dict(warp_button("WarpGroup2", 33, (0, -467), (410, 72)), active=False),
        dict(warp_button("WarpGroup3", 61, (0, -595), (410, 72)), active=False),
    ]
    scroll = "Canvas/WarpBG/WarpPanel/WarpScroll"
    warp = obj("WarpBG", (0, 0), (540, 960), [image(color="#000000B0", ray=True)], [
        obj("WarpPanel", (0, 20), (460, 720), [image(f"{ui}/panel.svg", ray=True)], [
            obj("Title", (0, 320), (400, 44), caption("ST_WARP_TITLE", 26)),
            obj("WarpScroll", (0, 20), (440, 540), [{"type": "RectMask"}, {"type": "ScrollRect", "content": f"{scroll}/WarpContent"},
                                                    {"type": "WarpScroll", "moreBelow": "Canvas/WarpBG/WarpPanel/MoreBelow"}], [
                obj("WarpContent", (0, 270), (440, 340), [], warp_groups, pivot=[0.5, 1])]),
            # Shown while part of the list lies below the visible area: the list scrolls.
            obj("MoreBelow", (0, -236), (110, 34), [image(f"{ui}/arrow_back.svg")], active=False),
            obj("WarpOffButton", (0, -302), (200, 64), [image(f"{ui}/button.svg", ray=True), button(G, "OnWarpOffButton")],
                [obj("Label", (0, 0), (190, 54), caption("ST_WARP_CLOSE", 22))]),
        ])], active=False)
    canvas_children = [
        # The arrow keys press the navigation buttons wherever a tap would reach them.
        obj("LeftButton", (-244, 90), (44, 120), [image(f"{ui}/arrow_left.svg", ray=True), button(G, "OnLRButtonClick", 1),
                                                  keys("Left")], active=False),
        obj("RightButton", (244, 90), (44, 120), [image(f"{ui}/arrow_right.svg", ray=True), button(G, "OnLRButtonClick", 0),
                                                  keys("Right")], active=False),
        obj("BackButton", (0, -155), (150, 46), [image(f"{ui}/arrow_back.svg", ray=True), button(G, "OnBackButtonClick"),
                                                 keys("Down")], active=False),
        obj("InfoText", (0, -198), (520, 36), [text("", 22)]),
        obj("MenuButton", (-200, 420), (120, 56), [image(f"{ui}/button.svg", ray=True), button(G, "MenuButtonClick")],
            [obj("MenuText", (0, 0), (110, 50), [text("", 22)])]),
        obj("Card", (205, 420), (110, 56), [image(f"{ui}/card.svg")], [obj("CardNumText", (18, 0), (50, 50), [text("0", 26)])], active=False),
        obj("ItemsText", (-230, -200), (80, 20), [text("", 14, "#CFC6B4", 3)], active=False),
        item_bar,
        obj("MemoButton", (-170, -372), (150, 60), [image(f"{ui}/button.svg", ray=True), button(G, "MemoButtonClick")],
            [obj("MemoText", (0, 0), (140, 50), [text("", 22)])]),
        obj("WarpButton", (0, -372), (150, 60), [image(f"{ui}/button.svg", ray=True), button(G, "OnWarpButton")],
            [obj("WarpText", (0, 0), (140, 50), [image(f"{ui}/warp_icon.svg")])]),
        obj("HintButton", (170, -372), (150, 60), [image(f"{ui}/button.svg", ray=True), button(G, "OnClickHintButton")],
            [obj("HintText", (0, 0), (140, 50), [text("", 22)])], active=False),
        warp,
    ]
    if "ScriptWindow" in catalog:
        # The script window template is the interpreter's object; the characters and backgrounds
        # ride along and are moved into its layers when they are registered.
        script = {"name": "Script", "template": "ScriptWindow", "children": [
            # Hidden until a script shows them, so a game without a story scene draws none of them.
            {"name": "MainChara", "template": "chara1", "position": [-120, -150], "active": False},
            {"name": "Chara2", "template": "chara2", "position": [140, -150], "active": False},
            {"name": "ScriptBG100", "template": "bg100", "active": False},
            {"name": "ScriptBG101", "template": "bg101", "active": False},
            {"name": "ScriptClearBG", "template": "bg102", "active": False},
        ]}
        script_fields = {"scriptMaskBG": "Script/MaskLayer", "scriptMask": "Script/MaskLayer/MaskImage",
                         "skipToggle": "Script/Window/SkipButton"}
    else:
        script = obj("Script", (0, 0), (540, 960), [{"type": "QueScript"}], [
            obj("ScriptBG100", (0, 90), (540, 540), [image(f"{ui}/script_bg.svg")], active=False),
            obj("ScriptBG101", (0, 90), (540, 540), [image(f"{ui}/script_bg.svg"), {"type": "Animator"}], active=False),
            obj("ScriptClearBG", (0, 90), (540, 540), [image(f"{ui}/script_bg.svg")], active=False),
            obj("MainChara", (0, 0), (300, 600), [], active=False),
            obj("Chara2", (0, 0), (300, 600), [], active=False),
            obj("ScriptMaskBG", (0, 0), (540, 960), [image(color="#000000FF")], active=False),
        ])
        script_fields = {"scriptMaskBG": "Script/ScriptMaskBG", "scriptMask": "Script/ScriptMaskBG"}
    scene_fields = {
        "type": "GameMainScene", "quiz": "QuizData", "menu": "Menu", "script": "Script",
        "leftButton": "Canvas/LeftButton", "rightButton": "Canvas/RightButton", "backButton": "Canvas/BackButton",
        "changeText": ["Canvas/ItemsText", "Canvas/MenuButton/MenuText", "Canvas/MemoButton/MemoText", "Canvas/HintButton/HintText"],
        "mainChara": "Script/MainChara", "chara2": "Script/Chara2",
        # The after-clear background is background 102, registered with the others so that it
        # lives in the script's background layer, behind the window, and the script shows it.
        "scriptBg": ["Script/ScriptBG100", "Script/ScriptBG101", "Script/ScriptClearBG"],
        "scriptClearBg": "Script/ScriptClearBG",
        "bg101Anim": "Script/ScriptBG101",
        "clickNgObject": "ClickNG", "infoText": "Canvas/InfoText", "card": "Canvas/Card", "cardNumText": "Canvas/Card/CardNumText",
        "hintButton": "Canvas/HintButton", "warpBG": "Canvas/WarpBG",
        "warpButtonGroup": [f"Canvas/WarpBG/WarpPanel/WarpScroll/WarpContent/WarpGroup{i}" for i in range(4)],
        "warpContent": "Canvas/WarpBG/WarpPanel/WarpScroll/WarpContent", "warpScroll": "Canvas/WarpBG/WarpPanel/WarpScroll",
        # Rooms and scripts play any of the 23 sound effects: all are decoded when the scene loads.
        "sounds": list(range(23)),
    }
    scene_fields.update(script_fields)
    for field, name, address in (("itemList", "ItemList", "ItemList"), ("detailWindow", "DetailWindow", "DetailWindow"),
                                 ("memo", "Memo", "Memo"), ("answer", "Answer", "AnswerPanel")):
        if address in catalog:
            scene_fields[field] = name if name != "ItemList" else "Canvas/ItemList"
    objects = [
        obj("GameCamera", (0, 0), (100, 100), [{"type": "Camera", "orthographicSize": 480, "background": "#101418"}]),
        obj("GameMainScene", (0, 0), (100, 100), [scene_fields]),
        obj("Backdrop", (0, 0), (540, 960), [image(f"{ui}/frame.svg")]),
        obj("QuizData", (0, 90), (VIEW_W, VIEW_H), [{"type": "QuizData"}], [view_object(v, catalog) for v in views]),
        obj("Canvas", (0, 0), (540, 960), [], canvas_children),
        # The template lays the panel out on the whole screen itself.
        nested("DetailWindow", "DetailWindow", catalog, (0, 0), (540, 960), order=3),
        nested("Answer", "AnswerPanel", catalog, (0, 0), (540, 960), order=4),
        nested("Memo", "Memo", catalog, (0, 0), (540, 960), order=5),
        dict(obj("ClickNG", (0, 0), (540, 960), [image(color="#00000000", ray=True)], active=False), order=6),
        dict(script, order=7),
        {"name": "Menu", "position": [0, 0], "size": [540, 960], "order": 8, "template": "menu"},
    ]
    return {"objects": objects}


def walk_script(house):
    """Breadth-first over plain moves; each step says how to make it from the view before."""
    views = {v["view"]: v for v in house["views"]}
    start = house.get("start", 1)
    prev = {start: None}
    order = [start]
    for no in order:
        v = views[no]
        moves = [("Canvas/LeftButton", v["left"]), ("Canvas/RightButton", v["right"]), ("Canvas/BackButton", v["back"])]
        for via, to in plain_links(v).items():
            moves.append((f"QuizData/BG{no:03d}/{via}", to))
        for how, to in moves:
            if to > 0 and to not in prev:
                prev[to] = (no, how)
                order.append(to)
    lines = ["# Generated by tools/make_game_scene.py: from view 1, every view the map lets a player reach",
             "# without solving anything, each by the shortest plain route (navigation buttons and",
             "# hotspot links), after a new game whose script 1 is fast-forwarded.",
             "until scene TitleScene 20", "until field TitleScene TitleScene.m_phase 10", "wait 1",
             "tap Canvas/OtherMat/OtherCloseButton", "frames 2", "tap Canvas/NewGameButton",
             "until scene GameMainScene 20", "until field GameMainScene GameMainScene.m_phase 602 20",
             "wait 1", "tap Script/Window/SkipButton", "until active Script/SelectButton/Choice0 60", "tap Script/SelectButton/Choice0",
             "until field GameMainScene GameMainScene.m_phase 100 120", "wait 1",
             "tap Menu/Info0", "frames 2", "tap Menu/Info1", "frames 2", "tap Menu/Info2", "frames 2",
             "tap Menu/Info3", "wait 1", ""]

    def route(no):
        steps = []
        while prev[no] is not None:
            frm, how = prev[no]
            steps.append((frm, how, no))
            no = frm
        return list(reversed(steps))

    current = start
    for target in order[1:]:
        # Walk back to the start through the stored route, then out to the target.
        path = route(target)
        if path and path[0][0] != current:
            lines.append(f"call GameMainScene ChangeBG {start}")
            lines.append(f"until view {start}")
            current = start
            if path[0][0] != start:
                continue
        for frm, how, to in path:
            if frm != current:
                lines.append(f"call GameMainScene ChangeBG {frm}")
                lines.append(f"until view {frm}")
            lines.append(f"tap {how}")
            lines.append(f"until view {to} 5")
            current = to
    lines.append(f"# reached {len(order)} views")
    return "\n".join(lines) + "\n", order


def main():
    house = json.load(open(os.path.join(ROOT, "assets/game/house.json")))
    catalog = json.load(open(os.path.join(ROOT, "assets/catalog.json")))
    scene = build_scene(house, catalog)
    with open(os.path.join(ROOT, "assets/scenes/GameMainScene.json"), "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")
    for v in house["views"]:
        if v["view"] in HAND_DRAWN:
            continue
        rects = hotspot_layout(hotspot_names(v))
        with open(os.path.join(ROOT, f"assets/art/rooms/view{v['view']:03d}.svg"), "w") as f:
            f.write(room_svg(v, rects))
    walk, order = walk_script(house)
    with open(os.path.join(ROOT, "tests/scenes/game_walk.run"), "w") as f:
        f.write(walk)
    print(f"GameMainScene.json: {len(house['views'])} views; walk reaches {len(order)}: {sorted(order)}")


if __name__ == "__main__":
    sys.exit(main())
