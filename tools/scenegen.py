"""Building blocks of the scene and template generators: objects and the components they carry,
as the JSON that the engine's scene files read (docs/engine.md)."""


def obj(name, pos=None, size=None, comps=(), children=(), active=True, **extra):
    """An object entry; extra keys (pivot, order, template ...) are written as given."""
    o = {"name": name}
    if pos is not None:
        o["position"] = list(pos)
    if size is not None:
        o["size"] = list(size)
    if not active:
        o["active"] = False
    o.update({k: v for k, v in extra.items() if v is not None})
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=None):
    """An Image; without raycast the engine's default (a raycast target) holds."""
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(value="", size=22, color="#F4EFE4", align=4, **extra):
    """A Text that lets taps through; extra fields (fontStyle, horizontalOverflow ...) as given."""
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    c.update(extra)
    return c


def button(target, op, arg=0, component=None):
    """A Button bound to one operation with a fixed integer."""
    b = {"target": target, "op": op, "arg": arg}
    if component:
        b["component"] = component
    return {"type": "Button", "onClick": [b]}


def keys(*names):
    """A KeyShortcut: these keys (SDL key names) press the button on the same object."""
    return {"type": "KeyShortcut", "keys": list(names)}
