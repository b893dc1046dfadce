#!/usr/bin/env python3
"""Writes the chapter pictures of the twenty worlds (chapter_worlds.py): the board's cell pieces,
the battle backgrounds, the board's frame and the castle.

  python3 battle/dev/art/make_chapter_art.py    (from the repository root; then
  python3 menu/dev/art/make_home_art.py, whose chapter pictures are windows on these)

Outputs (committed, so the game never runs this), under resources/Atlas/Map<n>/:
  1_2, 2_2            the light and dark cell (148), with the world's small ground marks
  1_1, 2_1, 1_3, 2_3  the board's corner cells (the game mirrors them), cut as the world says
  bg_3                the screen (1080 x 1920): sky, the land behind the board, the ground
  bg_1                the upper picture (1080 x 260) over the top of "bg_3": what hangs in the sky
  bg_4                the board's frame (928 x 928, stretched down as rows are added): the
                      world's own band and corner emblems (board_frames.py)
  castle, castle_2    the castle and its ruin (1080 x 420)
Style: flat shapes, #2B1D14 outline of 6 units. The screen reads as one picture: its sky is one
colour down to the land, and the ground the board stands on is the light cell's colour.
"""
import random

from board_frames import board_frame
from chapter_castle import castle_svg
from chapter_worlds import WORLDS
from land_shapes import layer
from make_board_art import INK, shade, stroke, svg, write

# Where the ground shows around the board and the castle (the board covers the middle).
GROUND_SPOTS = [(60, 760), (230, 730), (470, 750), (760, 765), (980, 740), (30, 1100), (1040, 1250),
                (40, 1420), (1030, 900), (50, 900), (1040, 1400)]


def mark(kind, x, y, rnd):
    """One small ground mark centred on (x, y), about 30 across."""
    faint = f'stroke="{INK}" stroke-opacity="0.2" stroke-width="4" stroke-linecap="round" fill="none"'
    if kind == "tufts":
        return f'<path d="M{x - 12} {y} L{x - 6} {y - 14} L{x} {y} M{x + 4} {y} L{x + 10} {y - 12} L{x + 16} {y}" {faint}/>'
    if kind == "flowers":
        c = rnd.choice(("#FFFFFF", "#FFC93C", "#E5686D"))
        return (f'<path d="M{x - 12} {y} L{x - 6} {y - 14} L{x} {y}" {faint}/>'
                f'<circle cx="{x + 8}" cy="{y - 8}" r="6" fill="{c}" stroke="{INK}" stroke-opacity="0.4" stroke-width="2"/>')
    if kind == "ferns":
        return (f'<path d="M{x} {y} Q{x + 4} {y - 16} {x + 16} {y - 24} M{x + 4} {y - 10} L{x - 6} {y - 14} '
                f'M{x + 8} {y - 17} L{x + 2} {y - 24}" {faint}/>')
    if kind == "stones":
        return (f'<ellipse cx="{x}" cy="{y}" rx="12" ry="8" fill="{INK}" fill-opacity="0.12"/>'
                f'<ellipse cx="{x + 16}" cy="{y + 4}" rx="7" ry="5" fill="{INK}" fill-opacity="0.12"/>')
    if kind == "puddles":
        return (f'<ellipse cx="{x}" cy="{y}" rx="18" ry="6" fill="#6A9A8C" fill-opacity="0.6"/>'
                f'<path d="M{x + 14} {y - 4} L{x + 18} {y - 20}" {faint}/>')
    if kind == "cracks":
        return f'<path d="M{x - 14} {y - 6} L{x - 2} {y} L{x + 4} {y - 10} M{x - 2} {y} L{x + 14} {y + 6}" {faint}/>'
    if kind == "snow":
        return (f'<path d="M{x - 8} {y} L{x + 8} {y} M{x} {y - 8} L{x} {y + 8}" stroke="#A8C0D8" '
                f'stroke-width="3" stroke-linecap="round"/>')
    if kind == "sand":
        return f'<path d="M{x - 16} {y} Q{x - 8} {y - 6} {x} {y} Q{x + 8} {y + 6} {x + 16} {y}" {faint}/>'
    if kind == "bones":
        return (f'<path d="M{x - 12} {y} L{x + 12} {y - 4}" stroke="#F2EBD3" stroke-opacity="0.8" stroke-width="5" '
                f'stroke-linecap="round"/>')
    if kind == "shells":
        return (f'<path d="M{x - 9} {y} Q{x} {y - 16} {x + 9} {y} Z" fill="#FFFFFF" fill-opacity="0.5" '
                f'stroke="{INK}" stroke-opacity="0.3" stroke-width="2"/>')
    if kind == "embers":
        return (f'<path d="M{x - 14} {y - 6} L{x - 2} {y} L{x + 4} {y - 10}" stroke="#FF6A3D" stroke-opacity="0.8" '
                f'stroke-width="4" stroke-linecap="round" fill="none"/>')
    if kind == "stars":
        return f'<circle cx="{x}" cy="{y}" r="3" fill="#FFF8E7" fill-opacity="0.7"/><circle cx="{x + 14}" cy="{y - 8}" r="2" fill="#FFF8E7" fill-opacity="0.6"/>'
    raise ValueError(f"no ground mark '{kind}'")


CORNER_PATHS = {
    # the corner as drawn at the top left; the others turn it
    "round": "M0 148 L0 36 Q0 0 36 0 L148 0 L148 148 Z",
    "bevel": "M0 148 L0 40 L40 0 L148 0 L148 148 Z",
    "notch": "M0 148 L0 36 L18 36 L18 18 L36 18 L36 0 L148 0 L148 148 Z",
}
TURNS = {"tl": "", "tr": "matrix(-1 0 0 1 148 0)", "bl": "matrix(1 0 0 -1 0 148)", "br": "matrix(-1 0 0 -1 148 148)"}


def cell(fill, kind, seed, corner=None, style="round"):
    """A 148 cell; a corner piece cuts one corner (as drawn: the game mirrors them)."""
    rnd = random.Random(seed)
    if corner:
        turn = TURNS[corner]
        body = f'<path d="{CORNER_PATHS[style]}" fill="{fill}"' + (f' transform="{turn}"' if turn else "") + "/>"
    else:
        body = f'<rect x="0" y="0" width="148" height="148" fill="{fill}"/>'
    for x, y in ((rnd.randint(30, 50), rnd.randint(96, 116)), (rnd.randint(92, 110), rnd.randint(36, 52))):
        body += mark(kind, x, y, rnd)
    return svg(body)


def chapter(n, world):
    d = f"Atlas/Map{n}/"
    # Cell pieces: "1_2" light, "2_2" dark, corners 1_1 (LU), 2_1 (RU), 1_3 (LD), 2_3 (RD).
    write(d + "1_2.svg", cell(world.light, world.marks, n * 10 + 1))
    write(d + "2_2.svg", cell(world.dark, world.marks, n * 10 + 2))
    write(d + "1_1.svg", cell(world.light, world.marks, n * 10 + 3, "tl", world.corner))
    write(d + "2_1.svg", cell(world.dark, world.marks, n * 10 + 4, "tr", world.corner))
    write(d + "1_3.svg", cell(world.light, world.marks, n * 10 + 5, "bl", world.corner))
    write(d + "2_3.svg", cell(world.dark, world.marks, n * 10 + 6, "br", world.corner))
    # One picture from top to bottom: the sky, the land, then the ground the board and the castle
    # stand on. "bg_1" lies over the top at native size, so the sky's furniture is there.
    ground = world.ground or (lambda x: 690)
    rnd = random.Random(n)
    marks = "".join(mark(world.marks, x + rnd.randint(-8, 8), y + rnd.randint(-8, 8), rnd) for x, y in GROUND_SPOTS)
    write(d + "bg_3.svg", svg(
        f'<rect x="0" y="0" width="1080" height="1920" fill="{world.sky}"/>' + world.land
        + layer(ground, world.light) + world.front + marks, 1080, 1920))
    write(d + "bg_1.svg", svg(world.air, 1080, 260))
    write(d + "bg_4.svg", board_frame(world))
    write(d + "castle.svg", castle_svg(world.castle, False))
    write(d + "castle_2.svg", castle_svg(world.castle, True))


def main():
    for n, make in enumerate(WORLDS, start=1):
        chapter(n, make())


if __name__ == "__main__":
    main()
