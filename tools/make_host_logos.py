#!/usr/bin/env python3
"""Draws the desktop host app's two logos (assets/HostApp/logo_small.png, logo_big.png) with the standard library:
a gold coin with a star for the small one, a wordmark band for the big one. The host sends their paths to the game."""
import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "HostApp"


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def star(x, y, cx, cy, r):
    a = math.atan2(y - cy, x - cx)
    d = math.hypot(x - cx, y - cy)
    edge = r * (0.55 + 0.45 * abs(math.cos(2.5 * (a + math.pi / 2))))
    return d < edge


def small(x, y):
    c = 64
    d = math.hypot(x - c + 0.5, y - c + 0.5)
    if d > 62:
        return (0, 0, 0, 0)
    if star(x, y, c, c, 38):
        return (255, 250, 230, 255)
    return (240, 170, 30, 255) if d > 54 else (255, 200, 50, 255)


def big(x, y):
    w, h = 272, 72
    inside = 10 <= x < w - 10 and 6 <= y < h - 6
    if not inside:
        return (0, 0, 0, 0)
    if star(x, y, 40, 36, 24):
        return (255, 200, 50, 255)
    # three bars: a wordmark's stand-in
    for i, top in enumerate((18, 32, 46)):
        if 80 <= x < 80 + (170 - 40 * i) and top <= y < top + 8:
            return (255, 255, 255, 255)
    return (60, 40, 140, 255)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    png(OUT / "logo_small.png", 128, 128, small)
    png(OUT / "logo_big.png", 272, 72, big)
