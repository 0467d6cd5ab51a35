#!/usr/bin/env python3
"""Builds the splash pictures from the piece art: a cluster of the five
animals around a star (assets/Image/splash/splash.svg) and the loading pill
(loading.svg). Run from the repository root after changing the pieces."""
import re
from pathlib import Path

STAR = Path("assets/Image/star")
OUT = Path("assets/Image/splash")

# (piece, x, y, size, rotation): a loose heap, the largest in front.
HEAP = [
    ("kuai_03", 150, 330, 230, -12), ("kuai_04", 620, 320, 240, 10),
    ("kuai_02", 90, 560, 260, 6), ("kuai_05", 560, 560, 270, -8),
    ("kuai_01", 300, 470, 310, 0),
]


def inner(piece: str) -> str:
    """The piece's drawing without its <svg> wrapper, its ids made unique."""
    text = (STAR / f"{piece}.svg").read_text()
    body = re.sub(r"^<svg[^>]*>\s*|\s*</svg>\s*$", "", text.strip())
    return body.replace('id="', f'id="{piece}_').replace("url(#", f"url(#{piece}_")


def star(cx: float, cy: float, r: float, colour: str) -> str:
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy - radius * math.sin(angle):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>'


def splash() -> str:
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="900" height="900" viewBox="0 0 900 900">',
        '<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff6c2" stop-opacity="0.9"/>'
        '<stop offset="100%" stop-color="#fff6c2" stop-opacity="0"/></radialGradient></defs>',
        '<circle cx="450" cy="470" r="430" fill="url(#glow)"/>',
        star(450, 190, 150, "#ffc12e"),
        star(150, 150, 48, "#ff7eb6"), star(770, 170, 40, "#7ad7ff"), star(800, 760, 34, "#b28cff"),
    ]
    for piece, x, y, size, rotation in HEAP:
        scale = size / 100
        parts.append(f'<g transform="translate({x} {y}) rotate({rotation} {size / 2} {size / 2}) scale({scale:.3f})">')
        parts.append(inner(piece))
        parts.append("</g>")
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def loading() -> str:
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="560" height="110" viewBox="0 0 560 110">',
        '<defs><linearGradient id="pill" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#5b4fd6"/>'
        '<stop offset="100%" stop-color="#2f2791"/></linearGradient></defs>',
        '<rect x="4" y="10" width="552" height="94" rx="47" fill="#0b0a2e" fill-opacity="0.35"/>',
        '<rect x="4" y="4" width="552" height="94" rx="47" fill="url(#pill)" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4"/>',
        '<rect x="30" y="12" width="500" height="26" rx="13" fill="#ffffff" fill-opacity="0.18"/>',
        "</svg>",
    ]) + "\n"


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "splash.svg").write_text(splash())
    (OUT / "loading.svg").write_text(loading())
