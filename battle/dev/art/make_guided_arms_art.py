"""Pictures of the guided weapons in the "Arms" atlas: the Bomb Man's bomb, the Ninja's dart and
the Death Rock's notes (the Ninja's shadow clone is the Ninja's own skeleton, greyed). Three
tiers each (the launching hero's grade: plain, bronze-trimmed, gold and glowing); the notes in
five colours per tier, numbered tier x 5 + k with k = 0 blue, 1 green, 2 purple, 3 normal,
4 yellow (the order the note reads them in).

Run from the repository root: python3 battle/dev/art/make_guided_arms_art.py
"""
import os

from art_kit import Pen, circle, ellipse, flat, gleam, line, path
from make_board_art import INK

OUT = os.path.join("resources", "Atlas", "Arms")
BOX = 128
TRIM = ["#8E9AA6", "#C98A4B", "#FFC93C"]  # stone, bronze, gold by tier


def svg(body, box=BOX):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{box}" height="{box}" '
            f'viewBox="0 0 {box} {box}">{body}</svg>\n')


def glow(cx, cy, r, colour, opacity):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" fill-opacity="{opacity}"/>'


def bomb(tier):
    p = Pen(6)
    body = glow(64, 70, 52, "#FF6A3D", 0.25) if tier == 2 else ""
    body += circle(64, 74, 38, "#3B3F4A", p)
    body += gleam(50, 60, 11, 7)
    body += path("M50 36 h28 v10 h-28 z", TRIM[tier], p, 0.8)  # the cap
    body += line("M64 36 C66 24 78 20 86 14", p, 0.8)  # the fuse
    body += circle(88, 12, 6 + 2 * tier, "#FFC93C", p, 0.5)  # the spark
    body += flat('<circle cx="88" cy="12" r="3"/>', "#FFF8E7")
    if tier >= 1:  # a metal band round the middle
        body += line("M30 78 Q64 92 98 78", Pen(5), 1, TRIM[tier])
    return svg(body)


def darts(tier):
    p = Pen(5)
    steel = ["#C9D3DC", "#7FB6E0", "#FFD866"][tier]
    star = ("M64 10 L74 54 L118 64 L74 74 L64 118 L54 74 L10 64 L54 54 Z")
    body = glow(64, 64, 50, steel, 0.3) if tier == 2 else ""
    body += path(star, steel, p)
    body += path("M64 10 L74 54 L64 64 Z M118 64 L74 74 L64 64 Z M64 118 L54 74 L64 64 Z M10 64 L54 54 L64 64 Z",
                 "#FFFFFF", Pen(0), 0).replace('stroke-width="0.0"', 'stroke-width="0" fill-opacity="0.35"')
    body += circle(64, 64, 12, TRIM[tier], p, 0.8)
    body += circle(64, 64, 4, INK, Pen(0), 0)
    return svg(body)


NOTE_COLOURS = ["#3FA9F5", "#8BD346", "#8A5CF6", "#F6E7C1", "#FFC93C"]  # k = 0..4


def note(tier, k):
    p = Pen(6)
    colour = NOTE_COLOURS[k]
    body = glow(64, 70, 34 + 10 * tier, colour, 0.18 + 0.12 * tier) if tier else ""
    body += ellipse(48, 92, 22, 16, colour, p)  # the head
    body += path("M64 92 L64 26 Q86 30 96 48 Q84 42 72 44 L72 92 Z", colour, p, 0.9)  # stem and flag
    body += gleam(42, 86, 7, 4)
    if tier == 2:
        body += circle(98, 24, 6, "#FFF8E7", p, 0.4)
    return svg(body)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {}
    for tier in range(3):
        pictures[f"Bomb_{tier}"] = bomb(tier)
        pictures[f"Darts_{tier}"] = darts(tier)
        for k in range(5):
            pictures[f"Note_{tier * 5 + k}"] = note(tier, k)
    for name, text in pictures.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
