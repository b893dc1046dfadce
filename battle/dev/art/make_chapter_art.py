#!/usr/bin/env python3
"""Writes the chapter pictures: the board's cell pieces, the battle backgrounds and the castle.

  python3 battle/dev/art/make_chapter_art.py    (from the repository root)

Outputs (committed, so the game never runs this):
  resources/Atlas/Map<n>/*.svg           six cell pieces, backgrounds, castle
Style: flat shapes, #2B1D14 outline of 6 units.
"""
from make_board_art import INK, shade, stroke, svg, write


CHAPTERS = [
    ("#7CC65A", "#5FA845", "#7FD1FF"), ("#8BD346", "#6BB02E", "#9EDCFF"), ("#E3C27A", "#C9A45A", "#FFD9A0"),
    ("#6FB7A0", "#4F9880", "#A0E0F0"), ("#B5873A", "#946A28", "#F0C080"), ("#9FC7E8", "#7FA8CC", "#E0F2FF"),
    ("#7CC65A", "#4F9A3A", "#FFB070"), ("#C4A0E0", "#A080C4", "#E8D8FF"), ("#D98E5F", "#B86E42", "#FFCFA8"),
    ("#6A8F5A", "#4E7042", "#90B8D0"), ("#A0D080", "#80B060", "#C0F0FF"), ("#E0D090", "#C0B070", "#FFF0C0"),
    ("#80B0C0", "#6090A0", "#C0E0F0"), ("#C08060", "#A06040", "#F0B090"), ("#90A0B0", "#708090", "#D0E0F0"),
    ("#B0C070", "#90A050", "#E0F0B0"), ("#D0A0A0", "#B08080", "#FFE0E0"), ("#70A080", "#508060", "#A0D0C0"),
    ("#A090C0", "#8070A0", "#D0C8F0"), ("#8A5CF6", "#6A3CD6", "#C0A8FF"),
]


def mix(a, b, f):
    """Colour `a` moved the share `f` (0..1) towards colour `b`."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * f):02X}" for x, y in zip(ca, cb))


def cloud(x, y, size):
    """A flat cloud, about 220 x 90 at size 1, its base centred at (x, y)."""
    puffs = [(-70, -22, 34), (-22, -46, 46), (34, -36, 40), (78, -18, 28)]
    body = "".join(f'<circle cx="{x + dx * size:.0f}" cy="{y + dy * size:.0f}" r="{r * size:.0f}"/>'
                   for dx, dy, r in puffs)
    base = (f'<rect x="{x - 100 * size:.0f}" y="{y - 26 * size:.0f}" width="{200 * size:.0f}" '
            f'height="{26 * size:.0f}" rx="{13 * size:.0f}"/>')
    # Outline first (thick, ink), then the fill over it: one outline around the merged puffs.
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="8">{body}{base}</g>'
            f'<g fill="#FFFFFF">{body}{base}</g>')


def tufts():
    """Grass tufts on the green in front, where the board leaves it visible."""
    ink = f'fill="none" stroke="{INK}" stroke-opacity="0.18" stroke-width="4" stroke-linecap="round"'
    spots = [(60, 760), (230, 700), (470, 720), (760, 735), (980, 710), (30, 1100), (1040, 1250),
             (40, 1420), (1030, 900)]
    return "".join(f'<path d="M{x - 12} {y} L{x - 6} {y - 14} L{x} {y} M{x + 4} {y} L{x + 10} {y - 12} '
                   f'L{x + 16} {y}" {ink}/>' for x, y in spots)


def cell(fill, corner=None):
    """A 148 cell; corner pieces round one corner: 'tl', 'tr', 'bl' as drawn (mirroring is done
    by the game)."""
    body = f'<rect x="0" y="0" width="148" height="148" fill="{fill}"/>'
    if corner:
        r = 36
        paths = {
            "tl": f'M0 148 L0 {r} Q0 0 {r} 0 L148 0 L148 148 Z',
            "tr": f'M0 0 L{148 - r} 0 Q148 0 148 {r} L148 148 L0 148 Z',
            "bl": f'M0 0 L148 0 L148 148 L{r} 148 Q0 148 0 {148 - r} Z',
            "br": f'M0 0 L148 0 L148 {148 - r} Q148 148 {148 - r} 148 L0 148 Z',
        }
        body = f'<path d="{paths[corner]}" fill="{fill}"/>'
    tuft = f'<path d="M30 110 L36 96 L42 110 M100 40 L106 28 L112 40" fill="none" stroke="{INK}" stroke-opacity="0.18" stroke-width="4"/>'
    return svg(body + tuft)


def chapter(n, light, dark, sky):
    d = f"Atlas/Map{n}/"
    # Cell pieces: "1_2" light, "2_2" dark, corners 1_1 (LU), 2_1 (RU), 1_3 (LD), 2_3 (RD).
    write(d + "1_2.svg", cell(light))
    write(d + "2_2.svg", cell(dark))
    write(d + "1_1.svg", cell(light, "tl"))
    write(d + "2_1.svg", cell(dark, "tr"))
    write(d + "1_3.svg", cell(light, "bl"))
    write(d + "2_3.svg", cell(dark, "br"))
    # One picture from top to bottom: sky, far hills, near hills, then the grass the board and
    # the castle stand on. "bg_3" fills the screen; "bg_1" lies over its top at native size
    # (1080 x 260), so it is sky furniture only (sun, clouds) on a clear ground: no band of its
    # own, nothing that could show a seam at its lower edge. Ridges run past the sides so that
    # their outline never draws a line down the screen edge.
    far = mix(shade(dark, -0.1), sky, 0.35)
    near = shade(light, -0.15)
    write(d + "bg_3.svg", svg(
        f'<rect x="0" y="0" width="1080" height="1920" fill="{sky}"/>'
        f'<path d="M-20 470 Q140 380 330 430 Q520 480 700 400 Q900 330 1100 420 L1100 1960 L-20 1960 Z" '
        f'fill="{far}" {stroke(4)}/>'
        f'<path d="M-20 560 Q240 470 520 540 Q800 610 1100 520 L1100 1960 L-20 1960 Z" '
        f'fill="{near}" {stroke(4)}/>'
        f'<path d="M-20 680 Q300 610 600 680 Q850 740 1100 670 L1100 1960 L-20 1960 Z" '
        f'fill="{light}" {stroke(4)}/>'
        + tufts(), 1080, 1920))
    write(d + "bg_1.svg", svg(
        f'<circle cx="880" cy="130" r="66" fill="#FFF8E7" fill-opacity="0.85"/>'
        f'<circle cx="880" cy="130" r="50" fill="#FFF8E7"/>'
        + cloud(150, 120, 1.0) + cloud(560, 100, 0.8) + cloud(760, 190, 0.6), 1080, 260))
    write(d + "bg_4.svg", svg(
        f'<rect x="3" y="3" width="882" height="882" rx="30" fill="{shade(dark, -0.3)}" {stroke(6)}/>', 888, 888))
    write(d + "castle.svg", castle_svg(False))
    write(d + "castle_2.svg", castle_svg(True))


def merlons(x0, x1, top, wall, width=44, gap=30, missing=()):
    """Battlements: merlons of `width` with `gap` between, centred between x0 and x1."""
    count = int((x1 - x0 + gap) // (width + gap))
    start = x0 + (x1 - x0 - (count * width + (count - 1) * gap)) / 2
    return "".join(f'<rect x="{start + i * (width + gap):.0f}" y="{top}" width="{width}" height="40" rx="4" '
                   f'fill="{wall}" {stroke()}/>' for i in range(count) if i not in missing)


def stone_courses(x0, x1, y0, y1, ink_opacity=0.22):
    """Mortar lines of a stone wall: courses 36 high, joints staggered from course to course."""
    out = ""
    ink = f'stroke="{INK}" stroke-opacity="{ink_opacity}" stroke-width="4" stroke-linecap="round"'
    for row, y in enumerate(range(y0 + 36, y1, 36)):
        out += f'<path d="M{x0 + 8} {y} L{x1 - 8} {y}" {ink}/>'
        for x in range(x0 + (40 if row % 2 else 80), x1 - 20, 90):
            out += f'<path d="M{x} {y} L{x} {y + 36}" {ink}/>'
    return out


def tower(x, wall, roof, ruined):
    """A round-topped corner tower 180 wide from y 70 to the bottom, with its roof and flag."""
    light = shade(wall, 0.18)
    body = (f'<rect x="{x}" y="110" width="180" height="330" fill="{wall}" {stroke()}/>'
            + stone_courses(x, x + 180, 110, 420)
            + f'<rect x="{x - 10}" y="96" width="200" height="28" rx="6" fill="{light}" {stroke()}/>'
            + f'<rect x="{x + 72}" y="190" width="36" height="64" rx="18" fill="{INK}"/>'
            + (f'<rect x="{x + 80}" y="200" width="20" height="46" rx="10" fill="#FFC93C" fill-opacity="0.85"/>'
               if not ruined else "")
            + f'<path d="M{x + 20} 300 L{x + 20} 330 M{x + 160} 300 L{x + 160} 330" {stroke(8)}/>')
    if ruined:
        return (body + f'<path d="M{x - 14} 100 L{x + 40} 40 L{x + 70} 70 L{x + 100} 20 L{x + 150} 64 L{x + 194} 100 Z" '
                f'fill="{roof}" {stroke()}/>'
                + f'<path d="M{x + 30} 130 L{x + 70} 190 L{x + 50} 240" fill="none" {stroke(6)}/>')
    return (body + f'<path d="M{x - 16} 100 L{x + 90} 8 L{x + 196} 100 Z" fill="{roof}" {stroke()}/>'
            + f'<path d="M{x + 40} 80 L{x + 86} 36" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="10" '
              f'stroke-linecap="round"/>')


def castle_svg(ruined):
    """The castle at the foot of the board (1080 x 420, drawn at the bottom edge of the screen):
    a crenellated curtain wall, two corner towers and a gatehouse whose gate the monsters march
    at. The ruin (shown after a defeat) has broken battlements, cracks, burnt roofs and a
    smashed gate."""
    wall = "#8E9AA6" if not ruined else "#6E7780"
    roof = "#E5484D" if not ruined else "#5A3718"
    light = shade(wall, 0.18)
    body = (f'<rect x="180" y="170" width="720" height="270" fill="{wall}" {stroke()}/>'
            + stone_courses(180, 900, 170, 420)
            + merlons(190, 400, 132, wall, missing=(1,) if ruined else ())
            + merlons(680, 890, 132, wall, missing=(2,) if ruined else ())
            + f'<rect x="180" y="160" width="720" height="20" fill="{light}" {stroke()}/>')
    body += tower(20, wall, roof, ruined) + tower(880, wall, roof, ruined)
    # The gatehouse, a step forward of the wall: lighter stone, its own battlements, banners.
    body += (f'<rect x="400" y="120" width="280" height="320" fill="{light}" {stroke()}/>'
             + stone_courses(400, 680, 120, 420, 0.18)
             + merlons(400, 680, 84, light, 48, 28, missing=(0, 3) if ruined else ()))
    for bx in (420, 620):
        colour = "#E5484D" if not ruined else "#8C5A2B"
        body += (f'<path d="M{bx} 150 L{bx + 40} 150 L{bx + 40} 236 L{bx + 20} 222 L{bx} 236 Z" fill="{colour}" {stroke(5)}/>'
                 f'<circle cx="{bx + 20}" cy="184" r="9" fill="#FFC93C" {stroke(3)}/>')
    arch = "M474 440 L474 300 Q474 236 540 236 Q606 236 606 300 L606 440 Z"
    body += f'<path d="M458 440 L458 296 Q458 218 540 218 Q622 218 622 296 L622 440 Z" fill="{shade(wall, -0.2)}" {stroke()}/>'
    if ruined:
        body += (f'<path d="{arch}" fill="{INK}"/>'
                 f'<path d="M474 440 L474 360 L500 380 L490 330 L520 350 L510 440 Z M606 440 L606 340 L580 372 '
                 f'L590 320 L560 350 L572 440 Z" fill="#5A3718" {stroke(5)}/>'
                 f'<path d="M430 130 L470 200 L450 250 M650 140 L620 190" fill="none" {stroke(7)}/>'
                 + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}" fill-opacity="0.3"/>'
                           for x, y, r in ((250, 120, 34), (226, 84, 24), (820, 110, 44), (850, 64, 28))))
    else:
        planks = "".join(f'<path d="M{x} 250 L{x} 440" stroke="{INK}" stroke-opacity="0.35" stroke-width="4"/>'
                         for x in (506, 540, 574))
        studs = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{INK}"/>' for x in (490, 522, 558, 590) for y in (322, 392))
        bars = "".join(f'<path d="M{x} 246 L{x} 276" {stroke(6)}/>' for x in (496, 520, 540, 560, 584))
        body += (f'<path d="{arch}" fill="#8C5A2B" {stroke()}/>' + planks
                 + f'<rect x="474" y="312" width="132" height="18" fill="#4A4A5A" {stroke(4)}/>'
                 + f'<rect x="474" y="382" width="132" height="18" fill="#4A4A5A" {stroke(4)}/>' + studs
                 + f'<path d="M478 276 L602 276" {stroke(6)}/>' + bars
                 + f'<circle cx="540" cy="360" r="8" fill="#FFC93C" {stroke(3)}/>')
    body += f'<path d="M524 212 L556 212 L550 236 L530 236 Z" fill="{light}" {stroke(5)}/>'  # keystone
    return svg(body, 1080, 420)


def main():
    for n, (light, dark, sky) in enumerate(CHAPTERS, start=1):
        chapter(n, light, dark, sky)


if __name__ == "__main__":
    main()
