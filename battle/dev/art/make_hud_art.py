#!/usr/bin/env python3
"""Writes the battle page's heads-up display (atlas "Atlas/Battle", names starting "Hud").

  python3 battle/dev/art/make_hud_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  HudStepBadge   220    the steps left: a wooden ring round a parchment disc (the number is text)
  HudStep        128    a boot, the steps' mark on the badge
  HudDay         128    a sun, the day's mark on its plate
  HudHpFill.9s24 160x48 the castle's hit points: a ruby bar with a lighter top half
  HudExpFill.9s24 160x48 the battle experience: a sky-blue bar with a lighter top half
  HudBell        128    the golden bell hanging under the day plate (decoration)
  HudPause       128    the pause button's two bars
  HudSpeed1/2    160x96 the speed button's marks: one or two arrow heads
The bars' track is the toolkit's "Atlas/Common/SliderTrack"; the plates are "Atlas/Common/PanelWood".
"""
from make_board_art import INK, shade, stroke, svg, write

PARCHMENT = "#F6E7C1"
WOOD = "#8C5A2B"
DEEP_WOOD = "#5A3718"
GOLD = "#FFC93C"
LIGHT = "#FFF8E7"


def step_badge():
    return svg(f'<circle cx="110" cy="114" r="100" fill="{DEEP_WOOD}"/>'
               f'<circle cx="110" cy="108" r="100" fill="{WOOD}" {stroke(6)}/>'
               f'<path d="M28 96 A84 84 0 0 1 192 96" fill="none" stroke="{shade(WOOD, 0.3)}" stroke-width="8" '
               f'stroke-linecap="round"/>'
               f'<circle cx="110" cy="108" r="74" fill="{PARCHMENT}" {stroke(5)}/>'
               f'<path d="M52 96 A60 60 0 0 1 168 96" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
               f'stroke-width="8" stroke-linecap="round"/>', 220, 220)


def boot():
    leather = "#B5873A"
    return svg(f'<ellipse cx="64" cy="116" rx="46" ry="7" fill="{INK}" fill-opacity="0.25"/>'
               f'<path d="M40 14 L78 14 L78 70 Q112 74 116 96 L116 108 L22 108 L22 96 Q36 92 40 80 Z" '
               f'fill="{leather}" {stroke(6)}/>'
               f'<path d="M36 14 L82 14 L82 30 L36 30 Z" fill="{shade(leather, -0.3)}" {stroke(5)}/>'
               f'<path d="M22 98 L116 98 L116 108 L22 108 Z" fill="{DEEP_WOOD}" {stroke(5)}/>'
               f'<path d="M50 40 L50 70" stroke="{shade(leather, 0.35)}" stroke-width="8" stroke-linecap="round"/>')


def sun():
    rays = "".join(f'<rect x="58" y="4" width="12" height="26" rx="6" fill="{GOLD}" {stroke(4)} '
                   f'transform="rotate({a} 64 64)"/>' for a in range(0, 360, 45))
    return svg(rays + f'<circle cx="64" cy="64" r="34" fill="{GOLD}" {stroke(6)}/>'
               f'<path d="M44 56 A22 22 0 0 1 70 38" fill="none" stroke="#FFE9A8" stroke-width="8" '
               f'stroke-linecap="round"/>')


def bar_fill(colour):
    light = shade(colour, 0.45)
    return svg(f'<rect x="3" y="3" width="154" height="42" rx="21" fill="{colour}"/>'
               f'<path d="M 24 8 L 136 8 A 16 16 0 0 1 152 24 L 8 24 A 16 16 0 0 1 24 8 Z" fill="{light}"/>'
               f'<rect x="3" y="3" width="154" height="42" rx="21" fill="none" {stroke(6)}/>', 160, 48)


def bell():
    return svg(f'<path d="M64 4 L64 20" {stroke(6)}/>'
               f'<circle cx="64" cy="22" r="8" fill="{GOLD}" {stroke(5)}/>'
               f'<path d="M30 92 Q30 30 64 30 Q98 30 98 92 L110 104 L18 104 Z" fill="{GOLD}" {stroke(6)}/>'
               f'<path d="M44 84 Q42 46 62 40" fill="none" stroke="#FFE9A8" stroke-width="8" stroke-linecap="round"/>'
               f'<circle cx="64" cy="112" r="11" fill="{shade(GOLD, -0.35)}" {stroke(5)}/>')


def pause():
    return svg(f'<rect x="30" y="22" width="26" height="84" rx="10" fill="{LIGHT}" {stroke(6)}/>'
               f'<rect x="72" y="22" width="26" height="84" rx="10" fill="{LIGHT}" {stroke(6)}/>')


def speed(heads):
    width = 160
    step = 44
    left = (width - (step * (heads - 1) + 56)) / 2
    body = "".join(f'<path d="M{left + i * step:.0f} 18 L{left + i * step + 56:.0f} 48 L{left + i * step:.0f} 78 Z" '
                   f'fill="{LIGHT}" {stroke(6)}/>' for i in range(heads))
    return svg(body, width, 96)


def main():
    write("Atlas/Battle/HudStepBadge.svg", step_badge())
    write("Atlas/Battle/HudStep.svg", boot())
    write("Atlas/Battle/HudDay.svg", sun())
    write("Atlas/Battle/HudHpFill.9s24.svg", bar_fill("#E5484D"))
    write("Atlas/Battle/HudExpFill.9s24.svg", bar_fill("#3FA9F5"))
    write("Atlas/Battle/HudBell.svg", bell())
    write("Atlas/Battle/HudPause.svg", pause())
    write("Atlas/Battle/HudSpeed1.svg", speed(1))
    write("Atlas/Battle/HudSpeed2.svg", speed(2))


if __name__ == "__main__":
    main()
