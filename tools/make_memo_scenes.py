#!/usr/bin/env python3
"""Writes the memo pad's template (assets/templates/memo.json) and its test scene
(assets/scenes/MemoTest.json). The layout lives here; run it again after a change."""
import json
import os

import scenegen
from scenegen import image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ART = "art/memo/"
GOLD = "#E8C98A"

# Palette: ink colours, then the paper itself (an eraser).
PALETTE = ["#1E1E1E", "#6B6B6B", "#C8342C", "#E8872A", "#E9C53A",
           "#3F9A4A", "#2F62C8", "#7D4BB0", "#7A4E2D", "#F4EDDA"]
PEN_BUTTON_WIDTH = [10, 30, 50]


def obj(name, pos=(0, 0), size=(0, 0), components=(), children=(), active=True, order=None):
    return scenegen.obj(name, pos, size, components, children, active, order=order)




def button(op, arg=None, target="Memo", component=None):
    return scenegen.button(target, op, 0 if arg is None else arg, component)


def text(t, size, color=GOLD, align=4):
    return scenegen.text(t, size, color, align, fontStyle=1)


def icon(name, pos=(0, 0), size=44):
    return obj("Icon", pos, (size, size), [image(ART + "icon_" + name + ".svg", raycast=False)])


def tool(name, pos, no, children=None, size=(112, 84)):
    kids = children if children is not None else [icon(name.lower().replace("button", ""))]
    return obj(name, pos, size, [image(ART + "button.svg"), button("OnButtonPush", no)], kids)


def memo_template():
    row1, row2, top = -318, -412, 418
    xs = [-189, -63, 63, 189]
    pen = tool("PenButton", (xs[0], row1), 0, [
        icon("pen", (-26, 0), 40),
        obj("PenImage", (24, 0), (PEN_BUTTON_WIDTH[0], PEN_BUTTON_WIDTH[0]), [image(ART + "dot.svg", "#F4EDDA", False)]),
    ])
    color = tool("ColorButton", (xs[1], row1), 1, [
        icon("palette", (-26, 0), 40),
        obj("ColorImage", (24, 0), (40, 40), [image(ART + "swatch.svg", "#1E1E1E", False)]),
    ])
    alpha = obj("AlphaButton", (xs[2], row1), (112, 84),
                [image(ART + "button.svg"), button("OnAlphaChange")],
                [icon("alpha", (0, 14), 36), obj("AlphaText", (0, -24), (108, 26), [text("", 17)])])
    clear = tool("ClearButton", (xs[3], row1), 2)
    undo = tool("UndoButton", (xs[0], row2), 7)
    redo = tool("RedoButton", (xs[1], row2), 8)
    snap = tool("SnapshotButton", (xs[2], row2), 5, [icon("camera")])
    save = tool("SaveButton", (xs[3], row2), 3)
    slots = tool("SlotButton", (-200, top), 6, [icon("slots")], size=(112, 72))
    close = obj("CloseButton", (212, top), (72, 72), [image(ART + "swatch_ring.svg"), button("OnButtonPush", 4)],
                [icon("close", size=40)])

    pen_select = obj("PenSelect", (-40, -196), (380, 130), [image(ART + "popup.svg")], [
        obj("Pen%d" % i, (-120 + 120 * i, 0), (96, 96), [image(ART + "swatch_ring.svg"), button("OnSelectPen", i)],
            [obj("Dot", (0, 0), (w, w), [image(ART + "dot.svg", "#F4EDDA", False)])])
        for i, w in enumerate(PEN_BUTTON_WIDTH)
    ], active=False)
    color_select = obj("ColorSelect", (0, -166), (440, 190), [image(ART + "popup.svg")], [
        obj("Color%d" % i, (-164 + 82 * (i % 5), 40 - 80 * (i // 5)), (72, 72),
            [image(ART + "swatch_ring.svg"), button("OnSetColor", i)],
            [obj("Swatch", (0, 0), (56, 56), [image(ART + "swatch.svg", c, False)])])
        for i, c in enumerate(PALETTE)
    ], active=False)
    file_select = obj("FileSelect", (0, 262), (440, 190), [image(ART + "popup.svg")], [
        obj("Slot%d" % i, (-164 + 82 * (i % 5), 40 - 80 * (i // 5)), (72, 72),
            [image(ART + "swatch_ring.svg"), button("OnSaveFileNo", i)],
            [obj("Number", (0, 0), (60, 40), [text(str(i + 1), 28)])])
        for i in range(10)
    ], active=False)
    select_bg = obj("SelectBG", (0, 0), (540, 960), [image(color="#00000070"), button("SelectOff")], active=False)
    ad_bg = obj("AdBg", (0, 0), (540, 960), [image(color="#000000C0")], [
        obj("AdWindow", (0, 0), (360, 200), [image(ART + "popup.svg", raycast=False)], [
            icon("hourglass", (-90, 0), 72),
            obj("AdNum", (50, 0), (160, 90), [text("", 64)]),
        ]),
    ], active=False)

    panel = obj("Panel", (0, 0), (540, 960), [image(ART + "panel.svg")], [
        obj("CanvasFrame", (0, 56), (500, 620), [image(ART + "canvas_frame.svg", raycast=False)]),
        obj("Canvas", (0, 56), (480, 600), [{"type": "RawImage", "texture": ART + "page.png"}, {"type": "MemoEvent"}]),
        slots, close, pen, color, alpha, clear, undo, redo, snap, save,
        select_bg, pen_select, color_select, file_select, ad_bg,
    ], active=False)
    camera = obj("SnapshotCamera", (0, 90), (540, 630),
                 [{"type": "RenderTexture", "skip": ["Memo"], "pixelWidth": 480, "pixelHeight": 560,
                   "background": "#000000FF"}], active=False)

    P = "Memo/Panel/"
    memo = {
        "type": "Memo",
        "m_image": P + "Canvas", "m_colorImage": P + "ColorButton/ColorImage", "m_event": P + "Canvas",
        "m_penImage": P + "PenButton/PenImage", "m_penSelect": P + "PenSelect", "m_colorSelect": P + "ColorSelect",
        "m_fileSelect": P + "FileSelect", "m_selectBG": P + "SelectBG", "m_adBg": P + "AdBg",
        "m_colorSelectImage": [P + "ColorSelect/Color%d/Swatch" % i for i in range(len(PALETTE))],
        "m_adNum": P + "AdBg/AdWindow/AdNum", "m_renderCamera": "Memo/SnapshotCamera",
        "m_renderTexture": "Memo/SnapshotCamera", "m_undoButton": P + "UndoButton", "m_redoButton": P + "RedoButton",
        "m_alphaText": P + "AlphaButton/AlphaText",
    }
    return {"object": obj("Memo", (0, 0), (540, 960),
                          [memo, {"type": "Animator", "controller": "memo_panel_controller"}], [panel, camera])}


def test_scene():
    g = "art/gallery/"
    room = obj("Room", (0, 0), (540, 960), [image(g + "panel.svg")], [
        obj("Door", (-110, 60), (200, 360), [image(g + "door.svg", raycast=False)]),
        obj("Lock", (130, 140), (110, 110), [image(g + "lock.svg", raycast=False)]),
        obj("Key", (130, -60), (120, 120), [image(g + "key.svg", raycast=False)]),
        obj("Star", (150, 320), (80, 80), [image(g + "star.svg", raycast=False)]),
    ])
    memo_button = obj("MemoButton", (200, -400), (112, 84),
                      [image(ART + "button.svg"), button("MemoButtonClick", target="MemoTestScene")],
                      [icon("pen")])
    controller = obj("MemoTestScene", components=[{"type": "MemoTestScene", "m_memo": "Memo", "sounds": [0, 1]}])
    memo = {"name": "Memo", "template": "Memo", "order": 10}
    return {"objects": [controller, room, memo_button, memo]}


def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("templates/memo.json", memo_template())
    write("scenes/MemoTest.json", test_scene())
