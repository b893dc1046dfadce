#!/usr/bin/env python3
"""Writes the battle's effect sprites (atlas "Atlas/Battle").

  python3 battle/dev/art/make_battle_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  Hit            128   a hero's blow landing on a monster: a white-gold burst with sparks
  WallHit        256   a monster striking the castle: a dust cloud with flying stones
  Portal         256   the spawn portal on a monster's birth cell, a ring lying on the ground
  Death          256   a monster's end: a puff of smoke with little stars
  Hurt.9s120     360   the castle-hurt flash: a ruby glow around the screen's edges, stretched
                       over the whole screen as a 9-slice (its middle is empty)
  BossBar.9s24   240x48  the boss's hit-point bar, and BossBarFill.9s12 (212x24) its fill
  Resist         64    the mark beside a damage number when the monster resists the attribute
  Merge          192   a block's level-up: a golden ring of rays round the cell
  PressDelete    192   a long press building up: a ruby ring round the pressed block
  Bomb           256   a bomb or a note bursting: a fiery blast with a smoke rim
  BossFire       128   a boss's fire bolt (its orb; the line and the blast follow it)
  BossWater      128   a boss's water bolt (its orb)
  BossWaterEnd   192   the bubble that holds a trapped hero until the fight ends
  BossGas        256   a boss's slowing cloud, lying over the board
  Sword          320   the fight begins: two crossed swords over a golden burst
  Spark          32    a soft white dot for the effects' particles (tinted by each effect)
The castle's wall and gate are the chapter pictures "castle" and "castle_2" (make_chapter_art.py).
"""
import math

from make_board_art import INK, shade, star_path, stroke, svg, write


def burst(cx, cy, outer, inner, points, turn=0.0):
    """A spiky burst as a path: `points` spikes between radii `inner` and `outer`."""
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points + turn
        corners.append(f"{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}")
    return "M" + " L".join(corners) + " Z"


def hit():
    sparks = "".join(f'<circle cx="{64 + 54 * math.sin(a):.1f}" cy="{64 - 54 * math.cos(a):.1f}" r="5" '
                     f'fill="#FFE089" {stroke(3)}/>' for a in (0.5, 1.9, 3.3, 4.6))
    return svg(f'<path d="{burst(64, 64, 56, 26, 8)}" fill="#FFC93C" {stroke(5)}/>'
               f'<path d="{burst(64, 64, 36, 18, 8, 0.2)}" fill="#FFF8E7"/>'
               f'<circle cx="64" cy="64" r="12" fill="#FFFFFF"/>' + sparks, 128, 128)


def wall_hit():
    dust = "#C9B79A"
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{dust}" {stroke(5)}/>'
                    for x, y, r in ((70, 170, 40), (128, 140, 52), (190, 168, 42), (100, 196, 34), (160, 200, 36)))
    stones = "".join(f'<path d="M{x} {y} l18 -6 l8 14 l-14 12 l-16 -6 Z" fill="#8E9AA6" {stroke(4)}/>'
                     for x, y in ((34, 96), (206, 84), (120, 52), (62, 56), (196, 128)))
    return svg(f'<path d="{burst(128, 160, 110, 60, 7)}" fill="#FFE089" {stroke(5)}/>' + puffs +
               f'<circle cx="110" cy="130" r="14" fill="#FFFFFF" fill-opacity="0.6"/>' + stones, 256, 256)


def portal():
    ring = "#8A5CF6"
    swirl = "".join(f'<path d="M{128 + 70 * math.cos(a):.1f} {150 + 26 * math.sin(a):.1f} '
                    f'Q128 150 {128 + 30 * math.cos(a + 1.6):.1f} {150 + 11 * math.sin(a + 1.6):.1f}" '
                    f'fill="none" stroke="#C0A8FF" stroke-width="7" stroke-linecap="round"/>'
                    for a in (0, 2.1, 4.2))
    motes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#C0A8FF" {stroke(3)}/>'
                    for x, y, r in ((70, 96, 7), (176, 76, 9), (124, 50, 6), (196, 118, 5)))
    return svg(f'<ellipse cx="128" cy="150" rx="104" ry="42" fill="{shade(ring, -0.35)}" {stroke(6)}/>'
               f'<ellipse cx="128" cy="150" rx="80" ry="30" fill="#2B1D4A" {stroke(5)}/>' + swirl +
               f'<ellipse cx="128" cy="150" rx="22" ry="8" fill="#FFFFFF" fill-opacity="0.8"/>'
               f'<path d="M36 142 Q40 90 60 60 M220 142 Q216 96 198 70" fill="none" stroke="{ring}" '
               f'stroke-opacity="0.55" stroke-width="10" stroke-linecap="round"/>' + motes, 256, 256)


def death():
    smoke = "#E8E2D0"
    puffs = [(128, 120, 56), (74, 150, 40), (182, 150, 42), (100, 186, 36), (156, 188, 38), (128, 76, 34)]
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    stars = "".join(f'<path d="{star_path(x, y, r, r * 0.45)}" fill="#FFC93C" {stroke(3)}/>'
                    for x, y, r in ((40, 82, 14), (214, 96, 12), (196, 30, 10), (60, 214, 10)))
    # One outline round the merged puffs: ink first, the fill over it.
    return svg(f'<g fill="{INK}" stroke="{INK}" stroke-width="12">{outline}</g>'
               f'<g fill="{smoke}">{outline}</g>'
               f'<circle cx="108" cy="100" r="18" fill="#FFFFFF" fill-opacity="0.7"/>'
               f'<path d="M100 150 Q128 170 156 150" fill="none" stroke="#B8AE98" stroke-width="8" '
               f'stroke-linecap="round"/>' + stars, 256, 256)


def hurt():
    """Bands of ruby that thin towards the middle; the 120 borders hold them, the middle is clear
    so that the board shows through."""
    ruby = "#E5484D"
    bands = ""
    for outer, inner, opacity in ((0, 44, 0.55), (44, 84, 0.35), (84, 120, 0.18)):
        w, v = 360 - 2 * outer, 360 - 2 * inner
        bands += (f'<path d="M{outer} {outer} h{w} v{w} h-{w} Z M{inner} {inner} v{v} h{v} v-{v} Z" '
                  f'fill="{ruby}" fill-opacity="{opacity}" fill-rule="evenodd"/>')
    return svg(bands, 360, 360)


def boss_bar():
    back = (f'<rect x="3" y="3" width="234" height="42" rx="21" fill="#5A3718" {stroke(6)}/>'
            f'<rect x="14" y="12" width="212" height="24" rx="12" fill="{INK}"/>')
    fill = (f'<rect x="0" y="0" width="212" height="24" rx="12" fill="#E5484D"/>'
            f'<rect x="8" y="3" width="196" height="7" rx="3.5" fill="#F58A8D"/>'
            f'<rect x="0" y="18" width="212" height="6" rx="3" fill="#B3343A"/>')
    return svg(back, 240, 48), svg(fill, 212, 24)


def resist():
    return svg(f'<path d="M32 4 L56 12 L54 36 Q48 54 32 60 Q16 54 10 36 L8 12 Z" fill="#8E9AA6" {stroke(5)}/>'
               f'<path d="M32 12 L48 18 L46 36 Q42 48 32 52 Z" fill="#C9D1D9"/>'
               f'<path d="M22 30 L30 38 L44 22" fill="none" stroke="{INK}" stroke-width="6" '
               f'stroke-linecap="round" stroke-linejoin="round"/>', 64, 64)


def merge():
    rays = "".join(f'<path d="M{96 + 60 * math.sin(a):.1f} {96 - 60 * math.cos(a):.1f} '
                   f'L{96 + 88 * math.sin(a):.1f} {96 - 88 * math.cos(a):.1f}" stroke="#FFC93C" '
                   f'stroke-width="12" stroke-linecap="round"/>' for a in (i * math.pi / 4 for i in range(8)))
    return svg(f'<circle cx="96" cy="96" r="62" fill="none" stroke="{INK}" stroke-width="18"/>'
               f'<circle cx="96" cy="96" r="62" fill="none" stroke="#FFE089" stroke-width="8"/>' + rays +
               f'<path d="{star_path(96, 96, 30, 13)}" fill="#FFF8E7" {stroke(4)}/>', 192, 192)


def press_delete():
    ticks = "".join(f'<circle cx="{96 + 78 * math.sin(a):.1f}" cy="{96 - 78 * math.cos(a):.1f}" r="7" '
                    f'fill="#F58A8D" {stroke(3)}/>' for a in (i * math.pi / 3 for i in range(6)))
    return svg(f'<circle cx="96" cy="96" r="70" fill="#E5484D" fill-opacity="0.18" stroke="{INK}" stroke-width="16"/>'
               f'<circle cx="96" cy="96" r="70" fill="none" stroke="#E5484D" stroke-width="8" '
               f'stroke-dasharray="30 14"/>' + ticks, 192, 192)


def bomb():
    smoke = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8E9AA6" {stroke(5)}/>'
                    for x, y, r in ((64, 178, 34), (192, 176, 36), (128, 200, 30)))
    return svg(smoke + f'<path d="{burst(128, 128, 118, 70, 10)}" fill="#FF6A3D" {stroke(6)}/>'
               f'<path d="{burst(128, 128, 82, 46, 10, 0.3)}" fill="#FFC93C"/>'
               f'<circle cx="128" cy="128" r="34" fill="#FFF8E7"/>', 256, 256)


def orb(fill, light, core):
    return svg(f'<circle cx="64" cy="64" r="46" fill="{fill}" {stroke(6)}/>'
               f'<circle cx="64" cy="64" r="28" fill="{light}"/>'
               f'<circle cx="54" cy="54" r="12" fill="{core}"/>', 128, 128)


def water_end():
    return svg(f'<circle cx="96" cy="96" r="80" fill="#3FA9F5" fill-opacity="0.35" {stroke(6)}/>'
               f'<path d="M46 70 Q60 40 96 34" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" '
               f'stroke-width="10" stroke-linecap="round"/>'
               f'<circle cx="140" cy="136" r="10" fill="#FFFFFF" fill-opacity="0.6"/>'
               f'<circle cx="60" cy="150" r="6" fill="#FFFFFF" fill-opacity="0.6"/>', 192, 192)


def gas():
    puffs = [(70, 140, 54), (128, 112, 64), (188, 140, 56), (100, 178, 44), (160, 180, 46)]
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    return svg(f'<g fill="{INK}" stroke="{INK}" stroke-width="12" opacity="0.6">{outline}</g>'
               f'<g fill="#8BD346" fill-opacity="0.75">{outline}</g>'
               f'<circle cx="110" cy="96" r="16" fill="#FFFFFF" fill-opacity="0.45"/>', 256, 256)


def sword():
    def blade(turn):
        return (f'<g transform="rotate({turn} 160 160)">'
                f'<path d="M148 36 L160 14 L172 36 L172 206 L148 206 Z" fill="#E8E2D0" {stroke(6)}/>'
                f'<path d="M160 22 L166 36 L166 200 L160 200 Z" fill="#FFFFFF"/>'
                f'<rect x="112" y="204" width="96" height="22" rx="11" fill="#FFC93C" {stroke(6)}/>'
                f'<rect x="150" y="226" width="20" height="58" rx="8" fill="#8C5A2B" {stroke(6)}/>'
                f'<circle cx="160" cy="292" r="14" fill="#FFC93C" {stroke(5)}/></g>')
    return svg(f'<path d="{burst(160, 160, 150, 96, 12)}" fill="#FFE089" fill-opacity="0.85" {stroke(5)}/>' +
               blade(-38) + blade(38), 320, 320)


def spark():
    return svg('<circle cx="16" cy="16" r="15" fill="#FFFFFF" fill-opacity="0.5"/>'
               '<circle cx="16" cy="16" r="9" fill="#FFFFFF"/>', 32, 32)


def main():
    write("Atlas/Battle/Hit.svg", hit())
    write("Atlas/Battle/WallHit.svg", wall_hit())
    write("Atlas/Battle/Portal.svg", portal())
    write("Atlas/Battle/Death.svg", death())
    write("Atlas/Battle/Hurt.9s120.svg", hurt())
    back, fill = boss_bar()
    write("Atlas/Battle/BossBar.9s24.svg", back)
    write("Atlas/Battle/BossBarFill.9s12.svg", fill)
    write("Atlas/Battle/Resist.svg", resist())
    write("Atlas/Battle/Merge.svg", merge())
    write("Atlas/Battle/PressDelete.svg", press_delete())
    write("Atlas/Battle/Bomb.svg", bomb())
    write("Atlas/Battle/BossFire.svg", orb("#E5484D", "#FF6A3D", "#FFE089"))
    write("Atlas/Battle/BossWater.svg", orb("#1F6FB0", "#3FA9F5", "#C8ECFF"))
    write("Atlas/Battle/BossWaterEnd.svg", water_end())
    write("Atlas/Battle/BossGas.svg", gas())
    write("Atlas/Battle/Sword.svg", sword())
    write("Atlas/Battle/Spark.svg", spark())


if __name__ == "__main__":
    main()
