#!/usr/bin/env python3
"""Builds the desktop host app's pictures (PNG, as a real host sends them):
the login avatar it serves on loopback, the icon of the app its install
task advertises and the small and big logos it sends the overlay. Run from
the repository root after changing the art."""
import math
import struct
import zlib
from pathlib import Path

OUT = Path("assets/HostApp/Pictures")


def png(path: Path, size: int, colour_at, height: int = 0) -> None:
    """Writes an RGBA PNG (size wide, height or size high) whose pixel (x, y) is colour_at(x + 0.5, y + 0.5), 4x supersampled."""
    height = height or size
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in (0.125, 0.375, 0.625, 0.875):
                for sx in (0.125, 0.375, 0.625, 0.875):
                    r, g, b, a = colour_at(x + sx, y + sy)
                    acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            alpha = acc[3] / 16
            rows += bytes([round(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)] + [round(alpha)])
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                     + chunk(b"IEND", b""))


def inside_polygon(x: float, y: float, points) -> bool:
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def avatar(x: float, y: float):
    """A round fox face on a warm ground."""
    c = 128
    if math.hypot(x - c, y - c) > 127:
        return (0, 0, 0, 0)
    ears = [[(58, 40), (108, 86), (66, 110)], [(198, 40), (148, 86), (190, 110)]]
    if any(inside_polygon(x, y, ear) for ear in ears):
        return (222, 90, 46, 255)
    face = math.hypot((x - c) / 84, (y - 150) / 72) <= 1
    if face:
        if math.hypot((x - c) / 50, (y - 185) / 36) <= 1:
            return (255, 244, 230, 255)
        for ex in (96, 160):
            if math.hypot(x - ex, y - 140) <= 11:
                return (40, 30, 40, 255)
        if math.hypot(x - c, y - 178) <= 9:
            return (40, 30, 40, 255)
        return (240, 120, 60, 255)
    return (255, 217, 138, 255)


def app_icon(x: float, y: float):
    """A green rounded square with a star."""
    s, r = 122, 28
    cx = min(max(x, r), s - r)
    cy = min(max(y, r), s - r)
    if math.hypot(x - cx, y - cy) > r:
        return (0, 0, 0, 0)
    star = []
    for i in range(10):
        radius = 44 if i % 2 == 0 else 19
        angle = -math.pi / 2 + i * math.pi / 5
        star.append((61 + radius * math.cos(angle), 64 + radius * math.sin(angle)))
    if inside_polygon(x, y, star):
        return (255, 247, 209, 255)
    return (47, 180, 106, 255)


def star_points(cx: float, cy: float, outer: float, inner: float):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(-math.pi / 2 + i * math.pi / 5),
             cy + (outer if i % 2 == 0 else inner) * math.sin(-math.pi / 2 + i * math.pi / 5)) for i in range(10)]


def small_logo(x: float, y: float):
    """A gold coin with a star."""
    d = math.hypot(x - 64, y - 64)
    if d > 62:
        return (0, 0, 0, 0)
    if inside_polygon(x, y, star_points(64, 66, 40, 17)):
        return (255, 250, 230, 255)
    return (240, 170, 30, 255) if d > 54 else (255, 200, 50, 255)


def big_logo(x: float, y: float):
    """A wordmark band: the coin's star and three bars standing in for the host's name."""
    if not (10 <= x < 262 and 6 <= y < 66):
        return (0, 0, 0, 0)
    if inside_polygon(x, y, star_points(40, 37, 26, 11)):
        return (255, 200, 50, 255)
    for i, top in enumerate((18, 32, 46)):
        if 80 <= x < 80 + (170 - 40 * i) and top <= y < top + 8:
            return (255, 255, 255, 255)
    return (60, 40, 140, 255)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    png(OUT / "avatar.png", 256, avatar)
    png(OUT / "app_icon.png", 122, app_icon)
    png(OUT / "logo_small.png", 128, small_logo)
    png(OUT / "logo_big.png", 272, big_logo, 72)
