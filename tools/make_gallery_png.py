#!/usr/bin/env python3
"""Writes the gallery's PNG sample (a glossy red gem) with zlib only, so no imaging library is needed."""
import math
import struct
import sys
import zlib


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def gem(x, y, size=128):
    cx = cy = size / 2
    dx, dy = (x - cx) / cx, (y - cy) / cy
    # An octagon-ish diamond: |dx| + |dy| * 0.8 within 0.95.
    d = abs(dx) * 0.9 + abs(dy)
    if d > 0.95:
        return (0, 0, 0, 0)
    edge = max(0.0, min(1.0, (0.95 - d) * 20))
    light = 0.55 + 0.45 * (-(dx + dy) * 0.5)
    facet = 0.15 if (dx > 0) != (dy > 0) else 0.0
    r = int(max(0, min(255, 200 * light + 40 - facet * 255)))
    g = int(max(0, min(255, 30 * light)))
    b = int(max(0, min(255, 60 * light + 20)))
    hl = math.exp(-((dx + 0.35) ** 2 + (dy + 0.4) ** 2) * 18)
    r, g, b = (int(v + (255 - v) * hl) for v in (r, g, b))
    return (r, g, b, int(255 * edge))


if __name__ == "__main__":
    png(sys.argv[1] if len(sys.argv) > 1 else "gem.png", 128, 128, gem)
