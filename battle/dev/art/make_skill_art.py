#!/usr/bin/env python3
"""Writes the skill art: an icon for every skill of the data set and the offer cards.

  python3 battle/dev/art/make_skill_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  resources/Atlas/Skill/<type>.svg          the seventeen common skill kinds
  resources/Atlas/Skill/12_<hero id>.svg    one hero's level-up, in the hero's colour
  resources/Atlas/Skill/<skill id>.svg      every hero skill row of "Data" (type above 200000)
  resources/Atlas/OtherSkill/<name>.svg     the same names and glyphs on a gold medal, for the
                                            screens outside the fight (pause grid, reserved skills)
  resources/Atlas/SkillCard/Bg_<r>.9s48.svg card panel by rarity (1 Ordinary, 2 Rare, 3 Epic)
  resources/Atlas/SkillCard/Plate_<r>.svg   the icon's plate by rarity
  resources/Atlas/SkillCard/Ribbon_<r>.svg  the rarity ribbon
  resources/Atlas/SkillCard/Good.svg        the recommended-card marker
  resources/Atlas/SkillCard/Video.svg, Eye.svg   the refresh and peek buttons' icons
Icons on a 128 box, #2B1D14 outline of 6, flat shapes, one highlight.
"""
import json
import os

from make_board_art import INK, ROOT, shade, svg, write

ICON = 128
P = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
GOLD, RUBY, SKY, GRASS, STONE, PARCH = "#FFC93C", "#E5484D", "#7FD1FF", "#7CC65A", "#8E9AA6", "#F6E7C1"
RARITY = {1: "#8E9AA6", 2: "#3FA9F5", 3: "#8A5CF6"}
# Hero colours by attribute (Physics, Earth, Poison, Fire, Water, Dark), ids 200001..200010.
HERO = {200001: "#E8E2D0", 200002: "#FF6A3D", 200003: "#8BD346", 200004: "#B5873A", 200005: "#E8E2D0",
        200006: "#B5873A", 200007: "#FF6A3D", 200008: "#8A5CF6", 200009: "#3FA9F5", 200010: "#8A5CF6"}


def badge(fill, body):
    """A round badge with a top highlight and a glyph."""
    return svg(f'<circle cx="64" cy="66" r="54" fill="{shade(fill, -0.25)}" {P}/>'
               f'<circle cx="64" cy="62" r="48" fill="{fill}"/>'
               f'<ellipse cx="64" cy="38" rx="30" ry="12" fill="#FFFFFF" opacity="0.35"/>{body}', ICON, ICON)


def medal(fill, body):
    """The out-of-battle icon: the badge's glyph, smaller, on a gold medal with a toothed rim."""
    import math
    teeth = []
    for i in range(32):
        a = -math.pi / 2 + i * math.pi / 16
        r = 60 if i % 2 == 0 else 56
        teeth.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    return svg(f'<ellipse cx="64" cy="120" rx="40" ry="6" fill="{INK}" opacity="0.25"/>'
               f'<polygon points="{" ".join(teeth)}" fill="{GOLD}" {P}/>'
               f'<circle cx="64" cy="64" r="50" fill="{shade(GOLD, -0.22)}"/>'
               f'<circle cx="64" cy="64" r="44" fill="{fill}" stroke="{INK}" stroke-width="5"/>'
               f'<ellipse cx="64" cy="42" rx="26" ry="10" fill="#FFFFFF" opacity="0.35"/>'
               f'<g transform="translate(64 64) scale(0.74) translate(-64 -64)">{body}</g>', ICON, ICON)


def sword(x=64, y=64, s=1.0, colour="#E8E2D0"):
    return (f'<g transform="translate({x} {y}) rotate(45) scale({s})">'
            f'<path d="M-7 -40 L0 -50 L7 -40 L7 14 L-7 14 Z" fill="{colour}" {P}/>'
            f'<rect x="-20" y="14" width="40" height="9" rx="4" fill="{GOLD}" {P}/>'
            f'<rect x="-5" y="23" width="10" height="18" rx="3" fill="#8C5A2B" {P}/></g>')


def arrow_up(x=64, y=64, s=1.0, colour=GRASS):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0 -34 L28 -4 L12 -4 L12 30 L-12 30 L-12 -4 L-28 -4 Z" '
            f'fill="{colour}" {P}/>')


def heart(x=64, y=66, s=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0 28 C-40 0 -34 -30 -14 -30 C-6 -30 0 -24 0 -18 '
            f'C0 -24 6 -30 14 -30 C34 -30 40 0 0 28 Z" fill="{RUBY}" {P}/>')


def plus(x, y, s=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M-6 -18 H6 V-6 H18 V6 H6 V18 H-6 V6 H-18 V-6 H-6 Z" '
            f'fill="{GRASS}" {P}/>')


def bolt(x=64, y=64, s=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M8 -40 L-22 6 L-2 6 L-10 40 L22 -8 L2 -8 Z" '
            f'fill="{GOLD}" {P}/>')


def star(x=64, y=64, r=34, colour=GOLD):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" {P}/>'


def block(x, y, w=24, colour=STONE):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{w}" rx="5" fill="{colour}" {P}/>'


def coin(x=64, y=64, r=30):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" {P}/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="none" stroke="{shade(GOLD, -0.3)}" stroke-width="5"/>')


def boot(x=56, y=66):
    return (f'<path transform="translate({x} {y})" d="M-16 -30 H8 V8 H26 C32 8 34 22 26 24 H-16 Z" '
            f'fill="#8C5A2B" {P}/>')


def hourglass():
    return (f'<path d="M40 30 H88 L68 64 L88 98 H40 L60 64 Z" fill="{SKY}" {P}/>'
            f'<path d="M48 92 L64 76 L80 92 Z" fill="{GOLD}"/>')


def sun(x=54, y=64):
    rays = "".join(f'<rect x="{x - 4}" y="{y - 40}" width="8" height="16" rx="4" fill="{GOLD}" {P} '
                   f'transform="rotate({a} {x} {y})"/>' for a in range(0, 360, 45))
    return rays + f'<circle cx="{x}" cy="{y}" r="20" fill="{GOLD}" {P}/>'


def shield(x=64, y=64):
    return (f'<path transform="translate({x} {y})" d="M0 -38 L32 -26 C32 8 20 28 0 40 C-20 28 -32 8 -32 -26 Z" '
            f'fill="{STONE}" {P}/>')


COMMON = {
    1: ("#7CC65A", boot() + plus(92, 40, 0.8)),
    2: ("#E5484D", sword()),
    3: ("#E5484D", sword(52, 64, 0.8) + sword(76, 64, 0.8)),
    4: ("#3FA9F5", bolt()),
    5: ("#8A5CF6", star()),
    6: ("#B5873A", block(26, 60) + block(52, 60) + block(78, 60) + arrow_up(64, 44, 0.5, GOLD)),
    7: ("#FFC93C", block(34, 60, 28, "#8C5A2B") + block(66, 60, 28, "#8C5A2B") + arrow_up(64, 44, 0.6)),
    8: ("#7FD1FF", hourglass()),
    9: ("#F6E7C1", heart() + plus(94, 40, 0.7)),
    10: ("#F6E7C1", heart(58, 70) + arrow_up(94, 42, 0.55)),
    11: ("#7CC65A", arrow_up(46, 70, 0.7) + arrow_up(82, 56, 0.7)),
    13: ("#FFC93C", f'<path d="M34 94 L86 42" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
                    f'<path d="M34 94 L86 42" stroke="{PARCH}" stroke-width="10" stroke-linecap="round"/>'
                    f'<path d="M64 36 L94 34 L92 64 Z" fill="{PARCH}" {P}/>'),
    14: ("#7CC65A", "".join(block(14 + 21 * i, 80, 18) for i in range(5)) + coin(64, 48, 24)),
    15: ("#8A5CF6", "".join(block(14 + 21 * i, 80, 18) for i in range(5)) + arrow_up(64, 46, 0.6, GOLD)),
    16: ("#7FD1FF", sun() + plus(96, 88, 0.7)),
    17: ("#7CC65A", shield() + heart(64, 66, 0.55)),
}

# Glyphs of a hero's own skills, taken in turn along its seven rows.
HERO_GLYPHS = [lambda: sword(), lambda: bolt(), lambda: star(), lambda: arrow_up(64, 64, 0.9, GOLD),
               lambda: heart(), lambda: shield() + star(64, 62, 16), lambda: coin()]


def card_bg(r):
    c = RARITY[r]
    return svg(f'<rect x="3" y="3" width="154" height="154" rx="24" fill="{shade(c, -0.35)}" {P}/>'
               f'<rect x="12" y="12" width="136" height="136" rx="18" fill="{PARCH}"/>'
               f'<rect x="12" y="12" width="136" height="60" rx="18" fill="#FFFFFF" opacity="0.35"/>', 160, 160)


def plate(r):
    c = RARITY[r]
    return svg(f'<rect x="3" y="3" width="154" height="154" rx="30" fill="{c}" {P}/>'
               f'<rect x="14" y="10" width="132" height="50" rx="22" fill="#FFFFFF" opacity="0.3"/>', 160, 160)


def ribbon(r):
    c = RARITY[r]
    pips = "".join(f'<circle cx="{60 + 40 * i - 20 * (r - 1)}" cy="32" r="11" fill="{GOLD}" {P}/>' for i in range(r))
    return svg(f'<path d="M3 8 H157 L145 32 L157 56 H3 L15 32 Z" fill="{c}" {P}/>{pips}', 160, 64)


def good():
    return svg(f'<circle cx="64" cy="64" r="56" fill="{GOLD}" {P}/>'
               f'<path d="M38 66 L56 84 L92 44" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" '
               f'stroke-linejoin="round"/><path d="M38 66 L56 84 L92 44" fill="none" stroke="#FFFFFF" '
               f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>', ICON, ICON)


def video():
    return svg(f'<rect x="10" y="30" width="84" height="68" rx="14" fill="{RUBY}" {P}/>'
               f'<path d="M94 54 L120 38 V90 L94 74 Z" fill="{RUBY}" {P}/>'
               f'<path d="M42 46 L70 64 L42 82 Z" fill="#FFFFFF" {P}/>', ICON, ICON)


def eye():
    return svg(f'<path d="M8 64 C36 20 92 20 120 64 C92 108 36 108 8 64 Z" fill="#FFFFFF" {P}/>'
               f'<circle cx="64" cy="64" r="22" fill="{SKY}" {P}/><circle cx="64" cy="64" r="9" fill="{INK}"/>',
               ICON, ICON)


def icon(name, colour, body):
    """Both pictures of one skill icon name: the fight's badge and the medal of other screens."""
    write(f"Atlas/Skill/{name}.svg", badge(colour, body))
    write(f"Atlas/OtherSkill/{name}.svg", medal(colour, body))


def main():
    for t, (colour, body) in COMMON.items():
        icon(t, colour, body)
    for hero, colour in HERO.items():
        icon(f"12_{hero}", colour, arrow_up(64, 66, 0.9, GOLD))
    with open(os.path.join(ROOT, "Data.json")) as f:
        table = json.load(f)["Skill"]
    cols = table["Columes"]
    seen = {}
    for row in table["Values"]:
        skill, kind = int(row[cols.index("SkillID")]), int(row[cols.index("Type")])
        if kind <= 200000:
            continue
        n = seen.get(kind, 0)
        seen[kind] = n + 1
        icon(skill, HERO.get(kind, STONE), HERO_GLYPHS[n % len(HERO_GLYPHS)]())
    for r in (1, 2, 3):
        write(f"Atlas/SkillCard/Bg_{r}.9s48.svg", card_bg(r))
        write(f"Atlas/SkillCard/Plate_{r}.svg", plate(r))
        write(f"Atlas/SkillCard/Ribbon_{r}.svg", ribbon(r))
    write("Atlas/SkillCard/Good.svg", good())
    write("Atlas/SkillCard/Video.svg", video())
    write("Atlas/SkillCard/Eye.svg", eye())


if __name__ == "__main__":
    main()
