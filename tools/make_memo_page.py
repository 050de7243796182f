#!/usr/bin/env python3
"""Writes the memo pad's blank page (assets/art/memo/page.png): cream paper with faint rules.
Its size is the canvas size, and so fixes the length of the memo slot files (3 bytes a pixel)."""
import struct
import sys
import zlib

W, H = 480, 600
PAPER = (244, 237, 218)
RULE = (214, 203, 176)
MARGIN = (226, 177, 166)


def pixel(x, y):
    if x in (44, 45):
        return MARGIN
    if y % 40 == 39:
        return RULE
    return PAPER


def png(path):
    raw = bytearray()
    for y in range(H):
        raw.append(0)
        for x in range(W):
            raw.extend(pixel(x, y))
            raw.append(255)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    out += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    png(sys.argv[1] if len(sys.argv) > 1 else "assets/art/memo/page.png")
