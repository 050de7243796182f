#!/usr/bin/env python3
"""Builds the game scene from the house map.

Writes, from assets/game/house.json:
  assets/scenes/GameMainScene.json   the game screen with the 70 views under QuizData: each view's
                                     class and values, its state objects and hotspots
  assets/anim/rooms/viewNNN.json     the animator controller of each view that has one (catalog
                                     address room_anim_NNN)
  tests/scenes/game_walk.run         a walk to every view reachable without solving anything
The outputs are committed; run it again after changing the map: python3 tools/make_game_scene.py
"""
import json
import os
import re
import sys

import compactjson
import scenegen
from scenegen import button, keys, obj, text


def image(sprite=None, color=None, ray=False):
    return scenegen.image(sprite, color, ray)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VIEW_W, VIEW_H = 540, 540
HOUSE_DOC = "assets/game/house.json"


class MapError(Exception):
    pass


def read_enums():
    """FLAG_ID_*, ITEM_ID_* and GLOBAL_SE_* names and numbers, from the headers that define them."""
    names = {}
    for path in ("src/state/GlobalData.h", "src/game/ItemListHost.h", "src/shell/GlobalDataDefine.h"):
        for name, value in re.findall(r"\b((?:FLAG_ID|ITEM_ID|GLOBAL_SE)_[A-Z0-9_]+)\s*=\s*(-?\d+)",
                                      open(os.path.join(ROOT, path)).read()):
            names[name] = int(value)
    return names


ENUMS = None


def enum(value, where):
    """A flag, item or sound by name (numbers pass through); -1 stays 'none'."""
    if isinstance(value, bool) or not isinstance(value, (int, str)):
        raise MapError(f"{where}: {value!r} is not a flag, item or sound")
    if isinstance(value, int):
        return value
    if value not in ENUMS:
        raise MapError(f"{where}: unknown name {value!r}")
    return ENUMS[value]


def flags(value, where):
    return [enum(f, where) for f in value]


def blocking(spot, where):
    """(before, after) flag lists: the link does nothing once every flag of the list is set."""
    b = spot.get("blocked", [])
    if isinstance(b, dict):
        return flags(b.get("before", []), where), flags(b.get("after", []), where)
    return flags(b, where), flags(b, where)


def local_rect(rect, parent_rect=None):
    """[x, y, w, h] in the view picture (top-left origin, y down) -> centre position relative to the
    parent's centre (y up) and size."""
    x, y, w, h = rect
    cx, cy = x + w / 2, y + h / 2
    if parent_rect:
        px, py, pw, ph = parent_rect
        ox, oy = px + pw / 2, py + ph / 2
    else:
        ox, oy = VIEW_W / 2, VIEW_H / 2
    return (round(cx - ox, 1), round(oy - cy, 1)), (round(w, 1), round(h, 1))


DEFAULT_RECT = [200, 200, 140, 140]


def build_object(entry, parent_rect):
    """One state object of a view, without its children."""
    rect = entry.get("rect", parent_rect or DEFAULT_RECT)
    pos, size = local_rect(rect, parent_rect)
    comps = []
    if "sprite" in entry or "color" in entry:
        comps.append(image(entry.get("sprite"), entry.get("color"), ray=False))
    if "text" in entry:
        t = entry["text"]
        comps.append(text(t.get("value", ""), t.get("size", 32), t.get("color", "#2A2118"), t.get("align", 4)))
    o = obj(entry["name"], pos, size, comps, active=entry.get("active", True))
    if "rotation" in entry:
        o["rotation"] = entry["rotation"]
    return o


def grid_rects(spots, area=(40, 60, 460, 420)):
    """Until the art gives them rectangles, hotspots share the view in a grid, in their order."""
    n = len(spots)
    cols = min(n, 4) or 1
    rows = (n + cols - 1) // cols or 1
    x0, y0, w, h = area
    cw, ch = w / cols, h / rows
    return {s["name"]: [round(x0 + cw * (i % cols) + 6), round(y0 + ch * (i // cols) + 6), round(cw - 12), round(ch - 12)]
            for i, s in enumerate(spots)}


def hotspot_object(spot, rect_of_parent, view_path, fallback=None):
    name = spot["name"]
    rect = spot.get("rect") or (fallback or {}).get(name, DEFAULT_RECT)
    pos, size = local_rect(rect, rect_of_parent)
    if name == "Door":
        op, arg = "DoorClick", 0
    elif name == "Hotspot":
        op, arg = "OnClickOne", 0
    else:
        op, arg = "OnClick", int(name[len("Hotspot"):])
    comps = [image(spot.get("sprite"), None if spot.get("sprite") else "#00000000", ray=True), button(view_path, op, arg)]
    children = []
    for k, sym in enumerate(spot.get("symbols", [])):
        children.append(obj(f"Symbol{k}", (0, 0), size, [image(sym, ray=False)], active=(k == 0)))
    if spot.get("dial") == "cycle" and not spot.get("symbols"):
        # Until the art gives the dial its symbols, it counts in digits.
        children = [obj(f"Symbol{k}", (0, 0), size, [text(str(k), 48, "#2A2118")], active=(k == 0)) for k in range(10)]
    if spot.get("dial") == "text":
        style = spot.get("label", {})
        children.append(obj("Label", (0, 0), size, [text("", style.get("size", 56), style.get("color", "#2A2118"))]))
    o = obj(name, pos, size, comps, children)
    if "rotation" in spot:
        o["rotation"] = spot["rotation"]
    return o


def object_names(entries, prefix=""):
    out = {}
    for e in entries:
        path = prefix + e["name"]
        out[path] = e
        out.update(object_names(e.get("children", []), path + "/"))
    return out


def component_values(view, path, names):
    """The view class's fields: flags, items and sounds by number, object paths made absolute."""
    where = f"view {view['view']}"
    values = {}

    def convert(key, value):
        if key == "q":
            return value
        if isinstance(value, str):
            if value.startswith("/"):
                return "QuizData" + value
            if value in names:
                return f"{path}/{value}"
            if re.fullmatch(r"(FLAG_ID|ITEM_ID|GLOBAL_SE)_[A-Z0-9_]+", value):
                return enum(value, f"{where}: {key}")
            return value
        if isinstance(value, list):
            return [convert(key, v) for v in value]
        if isinstance(value, dict):
            return {k: convert(k, v) for k, v in value.items()}
        return value

    for key, value in view.get("values", {}).items():
        if key == "shows":
            values[key] = [{"object": s["object"], "flag": enum(s.get("flag", -1), f"{where}: shows"),
                            "whenSet": s.get("whenSet", True), "placed": s.get("placed", False),
                            "clear": {"before": 1, "after": 2}.get(s.get("clear"), 0)} for s in value]
        else:
            values[key] = convert(key, value)
    links = []
    for spot in view.get("hotspots", []):
        if spot["how"] != "tap":
            continue
        before, after = blocking(spot, f"{where}: {spot['name']}")
        no = -1 if spot["name"] == "Hotspot" else int(spot["name"][len("Hotspot"):])
        link = {"no": no, "to": spot["to"], "blockedBefore": before, "blockedAfter": after}
        if spot.get("clear") == "after":
            link["afterClearOnly"] = True
        links.append(link)
    if links:
        values["links"] = links
    dials = [s for s in view.get("hotspots", []) if s["how"] == "dial"]
    if dials:
        kind = dials[0].get("dial")
        parent = lambda s: f"{path}/{s['parent']}/" if s.get("parent") else f"{path}/"
        if kind in ("cycle", "rotation"):
            values.setdefault("qImage", [parent(s) + s["name"] for s in dials])
        elif kind == "text":
            values.setdefault("text", [parent(s) + s["name"] + "/Label" for s in dials])
    return values


def view_object(view, catalog):
    no = view["view"]
    path = f"QuizData/BG{no:03d}"
    entries = view.get("objects", [])
    names = object_names(entries)
    for spot in view.get("hotspots", []):
        names[(spot["parent"] + "/" if spot.get("parent") else "") + spot["name"]] = spot
    # Hotspots inside an object go in after its own children, so they lie on top of it.
    inside = {}
    for spot in view.get("hotspots", []):
        if spot.get("parent"):
            inside.setdefault(spot["parent"], []).append(spot)

    def build(entry, parent_rect, prefix):
        p = prefix + entry["name"]
        rect = entry.get("rect", parent_rect or DEFAULT_RECT)
        extra = [hotspot_object(s, rect, path, fallback) for s in inside.get(p, [])]
        o = build_object(entry, parent_rect)
        kids = [build(c, rect, p + "/") for c in entry.get("children", [])] + extra
        if kids:
            o["children"] = kids
        return o

    fallback = grid_rects([s for s in view.get("hotspots", []) if "rect" not in s])
    back = [hotspot_object(s, None, path, fallback) for s in view.get("hotspots", []) if not s.get("parent") and s.get("order") == "back"]
    front = [hotspot_object(s, None, path, fallback) for s in view.get("hotspots", []) if not s.get("parent") and s.get("order") != "back"]
    children = back + [build(e, None, "") for e in entries] + front
    cls = view.get("class", "QuizBG")
    quiz = {"type": cls, "leftBg": view["left"], "rightBg": view["right"], "backBg": view["back"]}
    quiz.update(component_values(view, path, names))
    comps = [image(view.get("art", f"art/rooms/view{no:03d}.svg")), quiz]
    if "anim" in view:
        comps.append({"type": "Animator", "controller": f"room_anim_{no:03d}"})
    return obj(f"BG{no:03d}", (0, 0), (VIEW_W, VIEW_H), comps, children, active=False)


def plain_links(view):
    """The links a player can use before solving anything: taps that are open from the start."""
    links = {}
    for h in view.get("hotspots", []):
        if h["how"] == "tap" and "parent" not in h and h.get("clear") != "after":
            links.setdefault(h["name"], h["to"])
        elif h["how"] == "door":
            links.setdefault(h["name"], h["to"])
    return links


def write_animators(house, catalog):
    """Each view's animator controller, and its catalog address."""
    out_dir = os.path.join(ROOT, "assets/anim/rooms")
    os.makedirs(out_dir, exist_ok=True)
    wanted = set()
    for v in house["views"]:
        if "anim" not in v:
            continue
        name = f"view{v['view']:03d}.json"
        wanted.add(name)
        with open(os.path.join(out_dir, name), "w") as f:
            f.write(compactjson.dumps(v["anim"]))
        catalog[f"room_anim_{v['view']:03d}"] = f"anim/rooms/{name}"
    for stale in set(os.listdir(out_dir)) - wanted:
        os.remove(os.path.join(out_dir, stale))
    for key in [k for k in catalog if k.startswith("room_anim_")]:
        if catalog[key].split("/")[-1] not in wanted:
            del catalog[key]
    with open(os.path.join(ROOT, "assets/catalog.json"), "w") as f:
        json.dump(catalog, f, indent=2, ensure_ascii=False)
        f.write("\n")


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
        # The arrows take taps on a finger's width around their pictures; the arrow keys press them
        # wherever a tap would reach them.
        obj("LeftButton", (-240, 90), (60, 120), [image(color="#00000000", ray=True), button(G, "OnLRButtonClick", 1), keys("Left")],
            [obj("Art", (-4, 0), (44, 120), [image(f"{ui}/arrow_left.svg")])], active=False),
        obj("RightButton", (240, 90), (60, 120), [image(color="#00000000", ray=True), button(G, "OnLRButtonClick", 0), keys("Right")],
            [obj("Art", (4, 0), (44, 120), [image(f"{ui}/arrow_right.svg")])], active=False),
        obj("BackButton", (0, -150), (150, 60), [image(color="#00000000", ray=True), button(G, "OnBackButtonClick"), keys("Down")],
            [obj("Art", (0, -5), (150, 46), [image(f"{ui}/arrow_back.svg")])], active=False),
        obj("InfoText", (0, -198), (520, 36), [text("", 22)]),
        obj("MenuButton", (-200, 420), (120, 60), [image(f"{ui}/button.svg", ray=True), button(G, "MenuButtonClick")],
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
    global ENUMS
    ENUMS = read_enums()
    house = json.load(open(os.path.join(ROOT, "assets/game/house.json")))
    catalog = json.load(open(os.path.join(ROOT, "assets/catalog.json")))
    try:
        scene = build_scene(house, catalog)
    except MapError as e:
        print(f"assets/game/house.json: {e}")
        return 1
    with open(os.path.join(ROOT, "assets/scenes/GameMainScene.json"), "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")
    write_animators(house, catalog)
    walk, order = walk_script(house)
    with open(os.path.join(ROOT, "tests/scenes/game_walk.run"), "w") as f:
        f.write(walk)
    print(f"GameMainScene.json: {len(house['views'])} views; walk reaches {len(order)}: {sorted(order)}")


if __name__ == "__main__":
    sys.exit(main())
