"""JSON written for people to edit: an object or list that fits on one line stays on one line."""
import json

WIDTH = 110


def dumps(value, indent=1):
    return _dump(value, 0, indent) + "\n"


def _dump(value, level, indent):
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or len(flat) + level * indent <= WIDTH:
        return flat
    pad = " " * ((level + 1) * indent)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k, ensure_ascii=False)}: {_dump(v, level + 1, indent)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * (level * indent) + "}"
    items = [pad + _dump(v, level + 1, indent) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * (level * indent) + "]"
