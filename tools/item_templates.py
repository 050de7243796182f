#!/usr/bin/env python3
"""Writes the scene templates of the inventory bar, the detail window and the answer pages.

Run from the repository root: python3 tools/item_templates.py. The object names here are the ones
docs/engine.md lists for automation ("Slot0".., "PrevPage", "NextPage", "Item001"..).
"""
import json
import os

import scenegen
from scenegen import button, image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ITEMS = range(1, 20)
SLOTS = 4
INK = "#f3ead8"


def obj(name, size=None, pos=None, comps=None, children=None, active=None):
    return scenegen.obj(name, pos, size, comps or (), children or (), active is not False)




def text(size, align=4, color=INK, value=""):
    return scenegen.text(value, size, color, align)


def item_list():
    slot_x = [-156 + 104 * i for i in range(SLOTS)]
    slots = [obj(f"Slot{i}", [96, 96], [slot_x[i], 0],
                 [image("art/ui/item_slot.svg"), button("ItemList", "OnListClick", i)]) for i in range(SLOTS)]
    icons = [obj(f"Item{n:03d}", [84, 84], [0, 0],
                 [image(f"art/items/item{n:03d}_icon.svg", raycast=False), {"type": "ItemListObject"}],
                 active=False) for n in ITEMS if n != 19]
    return {"object": obj("ItemList", [540, 150], [0, -405], [
        image("art/ui/item_bar.svg"),
        {"type": "ItemList", "selectImage": "ItemList/SelectImage", "rightButton": "ItemList/NextPage",
         "leftButton": "ItemList/PrevPage", "listImage": "ItemList/ListImage"}], [
        obj("PrevPage", [52, 96], [-240, 0], [image("art/ui/page_left.svg"), button("ItemList", "PrevPage")]),
        obj("NextPage", [52, 96], [240, 0], [image("art/ui/page_right.svg"), button("ItemList", "NextPage")]),
        obj("ListImage", [408, 96], [0, 0], [], slots),
        # Icons wait here, hidden, until a page shows them in a slot.
        obj("Item", [0, 0], [0, 0], [], icons),
        obj("SelectImage", [104, 104], [0, 0], [image("art/ui/item_select.svg", raycast=False)], active=False),
    ])}


def detail_window():
    pics = []
    for n in ITEMS:
        comps = [image(f"art/items/item{n:03d}_detail.svg")]
        if n in (5, 6):
            # Part 1's picture wants part 2 selected (no 0), part 2's wants part 1.
            comps.append({"type": "AirParts", "no": 0 if n == 5 else 1})
            comps.append(button(f"DetailWindow/Window/Items/Item{n:03d}", "OnClick", component="AirParts"))
        else:
            comps.append({"type": "ItemDetailObject"})
        pics.append(obj(f"Item{n:03d}", [400, 400], [0, 0], comps, active=False))
    return {"object": obj("DetailWindow", [540, 960], [0, 0], [
        {"type": "Animator", "controller": "detail_window_controller"},
        {"type": "DetailWindow", "itemParent": "DetailWindow/Window/Items"}], [
        # The shade covers the room view and its arrows (y -180 .. 385 of the game screen) and no
        # more: the top bar, the information line with the item's name and the inventory bar stay
        # usable while the panel is open.
        obj("Back", [540, 565], [0, 102], [image(color="#0a0f16a0")], active=False),
        obj("Window", [496, 496], [0, 90], [image("art/ui/detail_frame.svg")], [
            obj("Items", [416, 416], [0, 0], [], pics),
            obj("CloseButton", [64, 64], [218, 218], [image("art/ui/detail_close.svg"),
                                                       button("DetailWindow", "OnClickClose")]),
        ], active=False),
    ])}


def detail_controller():
    return {
        "parameters": [{"name": "WindowIn", "type": "bool", "default": False}],
        "clips": {
            "Closed": {"length": 0, "loop": False, "tracks": [
                {"path": "Back", "property": "active", "keys": [[0, False]]},
                {"path": "Window", "property": "active", "keys": [[0, False]]}]},
            "Open": {"length": 0.25, "loop": False, "tracks": [
                {"path": "Back", "property": "active", "keys": [[0, True]]},
                {"path": "Back", "property": "alpha", "keys": [[0, 0], [0.2, 0.63]]},
                {"path": "Window", "property": "active", "keys": [[0, True]]},
                {"path": "Window", "property": "scale", "keys": [[0, 0.6], [0.18, 1.04], [0.25, 1]]}]},
            "Exit": {"length": 0.2, "loop": False, "tracks": [
                {"path": "Back", "property": "alpha", "keys": [[0, 0.63], [0.2, 0]]},
                {"path": "Window", "property": "scale", "keys": [[0, 1], [0.2, 0.6]]},
                {"path": "Window", "property": "active", "keys": [[0, True], [0.2, False]]},
                {"path": "Back", "property": "active", "keys": [[0, True], [0.2, False]]}]},
        },
        "layers": [{"name": "Base", "defaultState": "DetailWindowClosed", "states": [
            {"name": "DetailWindowClosed", "clip": "Closed",
             "transitions": [{"to": "DetailWindowStartAnim", "conditions": [{"param": "WindowIn", "is": True}]}]},
            {"name": "DetailWindowStartAnim", "clip": "Open",
             "transitions": [{"to": "DetailWindowExitAnim", "conditions": [{"param": "WindowIn", "is": False}]}]},
            {"name": "DetailWindowExitAnim", "clip": "Exit",
             "transitions": [{"to": "DetailWindowStartAnim", "conditions": [{"param": "WindowIn", "is": True}]},
                             {"to": "DetailWindowClosed", "exitTime": 1}]},
        ]}],
    }


# The answer pages' text, and the rules under it: one pitch for both.
PAGE_TEXT_SIZE = 24
PAGE_LINE_SPACING = 1.15
PAGE_TEXT_BOX = [420, 590]


def answer_panel():
    tabs = []
    for i in range(3):
        tabs.append(obj(f"Tab{i}", [150, 64], [-155 + 155 * i, 380], [image("art/ui/answer_tab.svg"),
                                                                       button("Answer", "OnTagClikc", i)], [
            obj("Selected", [150, 64], [0, 0], [image("art/ui/answer_tab_on.svg", raycast=False)], active=i == 0),
            obj("Label", [140, 50], [0, -2], [text(24)]),
        ]))
    return {"object": obj("Answer", [500, 700], [0, -30], [
        image("art/ui/answer_frame.svg"),
        {"type": "Answer", "drawBG": [f"Answer/Tab{i}/Selected" for i in range(3)], "subParent": "Answer/Pages",
         "kindText": [f"Answer/Tab{i}/Label" for i in range(3)]}], tabs + [
        # Behind the pages, on the box of their text.
        obj("Rules", PAGE_TEXT_BOX, [0, -20], [{"type": "RuledLines", "fontSize": PAGE_TEXT_SIZE,
                                                "lineSpacing": PAGE_LINE_SPACING, "color": "#2c394b"}]),
        obj("Pages", [440, 620], [0, -20], []),
    ])}


def answer_pages(set_no, pages):
    name = f"Answer{set_no}"
    page_objs, refs = [], []
    for p in range(pages):
        tabs = []
        for t in range(3):
            tabs.append(obj(f"Tab{t}", PAGE_TEXT_BOX, [0, 0],
                            [dict(text(PAGE_TEXT_SIZE, align=0), lineSpacing=PAGE_LINE_SPACING)], active=t == 0))
            refs.append(f"{name}/Page{p:02d}/Tab{t}")
        page_objs.append(obj(f"Page{p:02d}", [440, 620], [0, 0], [], tabs, active=False))
    return {"object": obj(name, [440, 620], [0, 0], [{"type": "AnswerSub", "drawText": refs, "textNo": set_no}],
                          page_objs)}


def main():
    out = {
        "templates/ItemList.json": item_list(),
        "templates/DetailWindow.json": detail_window(),
        "templates/AnswerPanel.json": answer_panel(),
        "templates/Answer1.json": answer_pages(1, 16),
        "templates/Answer2.json": answer_pages(2, 4),
        "anim/detail_window.json": detail_controller(),
    }
    for rel, data in out.items():
        with open(os.path.join(ROOT, rel), "w") as f:
            json.dump(data, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
