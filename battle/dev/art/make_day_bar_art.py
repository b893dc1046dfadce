#!/usr/bin/env python3
"""Writes the art of the day bar, the boss warning and the monster introduction (atlas
"Atlas/Battle", names starting "Day", "Boss" and "Illustrate").

  python3 battle/dev/art/make_day_bar_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  DayBg0 / DayIcon0     64 / 40   a past day: a grass disc and a check mark
  DayBg1 / DayIcon1     84 / 56   the current day: a gold disc and a sword
  DayBg2 / DayIcon2     64 / 40   a day to come: a deep-wood disc and a parchment dot
  DayFill.9s24          160x48    the bar's progress: a gold bar with a lighter top half
  DayFlag               64        the chapter's last day: a ruby flag
  BossMarker            160       the boss over its lane: a ruby shield with a horned skull
  IllustrateFrame       220       the monster's portrait frame: a parchment disc in a wooden ring
Images take their native size, so the canvases are the sizes on screen.
"""
from make_board_art import INK, shade, stroke, svg, write
from make_hud_art import bar_fill

PARCHMENT = "#F6E7C1"
WOOD = "#8C5A2B"
DEEP_WOOD = "#5A3718"
GOLD = "#FFC93C"
GRASS = "#7CC65A"
RUBY = "#E5484D"
LIGHT = "#FFF8E7"
STEEL = "#D9E1E8"


def disc(size, colour):
    r = size / 2 - 4
    c = size / 2
    return svg(f'<circle cx="{c}" cy="{c + 2}" r="{r}" fill="{shade(colour, -0.35)}"/>'
               f'<circle cx="{c}" cy="{c}" r="{r}" fill="{colour}" {stroke(5)}/>'
               f'<path d="M{c - r * 0.62:.1f} {c - r * 0.3:.1f} A{r * 0.7:.1f} {r * 0.7:.1f} 0 0 1 {c + r * 0.3:.1f} '
               f'{c - r * 0.66:.1f}" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="5" '
               f'stroke-linecap="round"/>', size, size)


def check():
    return svg(f'<path d="M8 21 L17 30 L33 11" fill="none" {stroke(11)}/>'
               f'<path d="M8 21 L17 30 L33 11" fill="none" stroke="{LIGHT}" stroke-width="5" '
               f'stroke-linecap="round" stroke-linejoin="round"/>', 40, 40)


def sword():
    return svg(f'<path d="M39 6 L50 6 L50 17 L25 42 L14 31 Z" fill="{STEEL}" {stroke(4)}/>'
               f'<path d="M44 12 L22 34" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="M9 28 L28 47" {stroke(8)}/>'
               f'<path d="M9 28 L28 47" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>'
               f'<path d="M14 42 L6 50" {stroke(9)}/>'
               f'<path d="M14 42 L6 50" stroke="{DEEP_WOOD}" stroke-width="4" stroke-linecap="round"/>', 56, 56)


def dot():
    return svg(f'<circle cx="20" cy="20" r="8" fill="{PARCHMENT}" fill-opacity="0.75" {stroke(4)}/>', 40, 40)


def flag():
    return svg(f'<path d="M16 6 L16 60" {stroke(7)}/>'
               f'<path d="M16 6 L16 60" stroke="{DEEP_WOOD}" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="M19 8 L56 16 L19 32 Z" fill="{RUBY}" {stroke(4)}/>'
               f'<path d="M24 13 L42 17" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>',
               64, 64)


def boss_marker():
    shield = (f'<path d="M80 10 L138 30 Q140 104 80 150 Q20 104 22 30 Z" fill="{shade(RUBY, -0.35)}" '
              f'transform="translate(0 5)"/>'
              f'<path d="M80 10 L138 30 Q140 104 80 150 Q20 104 22 30 Z" fill="{RUBY}" {stroke(6)}/>'
              f'<path d="M36 40 L80 24 L124 40" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="6" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
    horns = (f'<path d="M52 70 Q34 56 40 36 Q50 56 62 60 Z" fill="{PARCHMENT}" {stroke(5)}/>'
             f'<path d="M108 70 Q126 56 120 36 Q110 56 98 60 Z" fill="{PARCHMENT}" {stroke(5)}/>')
    skull = (f'<path d="M80 50 Q108 50 108 78 Q108 94 98 100 L98 112 L62 112 L62 100 Q52 94 52 78 Q52 50 80 50 Z" '
             f'fill="{LIGHT}" {stroke(5)}/>'
             f'<ellipse cx="69" cy="80" rx="8" ry="9" fill="{INK}"/>'
             f'<ellipse cx="91" cy="80" rx="8" ry="9" fill="{INK}"/>'
             f'<path d="M80 90 L75 99 L85 99 Z" fill="{INK}"/>'
             f'<path d="M70 104 L70 112 M80 104 L80 112 M90 104 L90 112" {stroke(4)}/>')
    return svg(shield + horns + skull, 160, 160)


def portrait_frame():
    return svg(f'<circle cx="110" cy="114" r="102" fill="{DEEP_WOOD}"/>'
               f'<circle cx="110" cy="110" r="102" fill="{WOOD}" {stroke(6)}/>'
               f'<circle cx="110" cy="110" r="82" fill="{PARCHMENT}" {stroke(5)}/>'
               f'<path d="M46 92 A66 66 0 0 1 150 50" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
               f'stroke-width="8" stroke-linecap="round"/>', 220, 220)


def main():
    write("Atlas/Battle/DayBg0.svg", disc(64, GRASS))
    write("Atlas/Battle/DayBg1.svg", disc(84, GOLD))
    write("Atlas/Battle/DayBg2.svg", disc(64, DEEP_WOOD))
    write("Atlas/Battle/DayIcon0.svg", check())
    write("Atlas/Battle/DayIcon1.svg", sword())
    write("Atlas/Battle/DayIcon2.svg", dot())
    write("Atlas/Battle/DayFill.9s24.svg", bar_fill(GOLD))
    write("Atlas/Battle/DayFlag.svg", flag())
    write("Atlas/Battle/BossMarker.svg", boss_marker())
    write("Atlas/Battle/IllustrateFrame.svg", portrait_frame())


if __name__ == "__main__":
    main()
