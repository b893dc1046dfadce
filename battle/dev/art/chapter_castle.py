"""The castle at the foot of the board (1080 x 420, drawn at the bottom edge of the screen), as
each chapter dresses it: a crenellated curtain wall, two corner towers and a gatehouse whose
gate (x 474..606) the monsters march at. A chapter chooses the stone, the roofs (a cone, a dome,
a spire, a tent or a flat fighting top), the banners and what the land has left on it (snow,
vines, sand, webs, weed, lava light, ...). The ruin, shown after a defeat, has broken
battlements, cracks, burnt roofs and a smashed gate.
"""
import math

from make_board_art import INK, shade, star_path, stroke, svg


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


def tower_roof(x, roof, style):
    """The roof over a tower whose top ledge spans x-10..x+190 at y 96..124."""
    shine = 'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="10" stroke-linecap="round"'
    if style == "dome":
        return (f'<path d="M{x - 4} 100 Q{x - 4} 24 {x + 90} 24 Q{x + 184} 24 {x + 184} 100 Z" fill="{roof}" {stroke()}/>'
                f'<path d="M{x + 90} 24 L{x + 90} 14" {stroke(6)}/><circle cx="{x + 90}" cy="12" r="9" fill="#FFC93C" {stroke(4)}/>'
                f'<path d="M{x + 30} 70 Q{x + 40} 36 {x + 70} 28" fill="none" {shine}/>')
    if style == "spire":
        return (f'<path d="M{x - 10} 100 L{x + 90} 4 L{x + 190} 100 Z" fill="{roof}" {stroke()}/>'
                f'<path d="M{x + 20} 100 L{x + 90} 30 L{x + 160} 100" fill="none" stroke="{INK}" stroke-opacity="0.3" stroke-width="5"/>'
                f'<path d="M{x + 50} 76 L{x + 80} 36" {shine}/>')
    if style == "tent":
        return (f'<path d="M{x - 20} 104 Q{x + 40} 70 {x + 90} 0 Q{x + 140} 70 {x + 200} 104 Z" fill="{roof}" {stroke()}/>'
                + "".join(f'<path d="M{x + 90} 4 L{x + dx} 100" stroke="{INK}" stroke-opacity="0.3" stroke-width="5"/>'
                          for dx in (20, 60, 120, 160)))
    if style == "flat":
        return merlons(x - 6, x + 186, 58, roof, 36, 18)
    return (f'<path d="M{x - 16} 100 L{x + 90} 8 L{x + 196} 100 Z" fill="{roof}" {stroke()}/>'
            f'<path d="M{x + 40} 80 L{x + 86} 36" {shine}/>')


def tower(x, wall, roof, style, ruined):
    """A corner tower 180 wide from y 96 to the bottom, with its roof."""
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
    return body + tower_roof(x, roof, style)


def banner(bx, colour, style):
    if style in ("spire", "dome"):  # long pennants
        return (f'<path d="M{bx} 150 L{bx + 40} 150 L{bx + 40} 250 L{bx} 236 Z" fill="{colour}" {stroke(5)}/>'
                f'<path d="{star_path(bx + 20, 190, 12, 5)}" fill="#FFF8E7" {stroke(2)}/>')
    if style == "tent":  # ragged hides
        return (f'<path d="M{bx} 150 L{bx + 40} 150 L{bx + 38} 230 L{bx + 28} 216 L{bx + 20} 236 L{bx + 12} 218 L{bx} 232 Z" '
                f'fill="{colour}" {stroke(5)}/><circle cx="{bx + 20}" cy="182" r="8" fill="{INK}" fill-opacity="0.4"/>')
    return (f'<path d="M{bx} 150 L{bx + 40} 150 L{bx + 40} 236 L{bx + 20} 222 L{bx} 236 Z" fill="{colour}" {stroke(5)}/>'
            f'<circle cx="{bx + 20}" cy="184" r="9" fill="#FFC93C" {stroke(3)}/>')


def dressing(extra, ruined):
    """What the chapter's land has left on the castle."""
    if extra == "snow":
        caps = "".join(f'<path d="M{x0} {y} Q{(x0 + x1) / 2} {y - 16} {x1} {y} L{x1} {y + 10} Q{(x0 + x1) / 2} {y + 2} {x0} {y + 12} Z" '
                       f'fill="#FFFFFF" {stroke(3)}/>' for x0, x1, y in ((180, 400, 158), (680, 900, 158), (400, 680, 118)))
        caps += "".join(f'<path d="M{x + 90} 8 L{x + 136} 48 L{x + 118} 42 L{x + 100} 52 L{x + 82} 42 L{x + 62} 50 L{x + 44} 48 Z" '
                        f'fill="#FFFFFF" {stroke(3)}/>' for x in (20, 880))
        icicles = "".join(f'<path d="M{x} 180 L{x + 8} 204 L{x + 16} 180 Z" fill="#DDF2FF" {stroke(2)}/>' for x in range(200, 400, 46))
        return caps + icicles
    if extra == "vines":
        return "".join(f'<path d="M{x} 170 Q{x - 20} 240 {x + 6} 300 Q{x + 24} 350 {x - 4} 420" fill="none" stroke="#3F8E4A" '
                       f'stroke-width="9" stroke-linecap="round"/>' + "".join(
                           f'<ellipse cx="{x + dx}" cy="{y}" rx="11" ry="7" fill="#6FB35A" {stroke(3)}/>'
                           for dx, y in ((-12, 220), (10, 280), (-8, 350)))
                       for x in (230, 840, 370))
    if extra == "moss":
        return "".join(f'<path d="M{x} 440 Q{x + 20} {440 - h} {x + 50} 440 Z" fill="#6E8A4A" {stroke(3)}/>'
                       for x, h in ((190, 40), (300, 24), (700, 34), (820, 46), (20, 30), (1010, 36)))
    if extra == "webs":
        out = ""
        for cx, cy in ((200, 180), (880, 180)):
            out += "".join(f'<path d="M{cx} {cy} L{cx + 80 * math.cos(a):.0f} {cy + 80 * math.sin(a):.0f}" stroke="#FFFFFF" '
                           f'stroke-opacity="0.7" stroke-width="3"/>' for a in [i * math.pi / 8 for i in range(0, 9)])
            out += "".join(f'<path d="M{cx + r} {cy} A{r} {r} 0 0 1 {cx - r} {cy}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
                           f'stroke-width="3"/>' for r in (30, 55, 80))
        return out
    if extra == "sand":
        return "".join(f'<path d="M{x0} 440 Q{(x0 + x1) / 2} {440 - h} {x1} 440 Z" fill="#E8C47A" {stroke(4)}/>'
                       for x0, x1, h in ((-20, 300, 60), (700, 1100, 70), (300, 470, 30)))
    if extra == "weed":
        return "".join(f'<path d="M{x} 440 Q{x - 14} 400 {x + 4} 370 Q{x + 18} 340 {x} 310" fill="none" stroke="#3E9A5A" '
                       f'stroke-width="10" stroke-linecap="round"/><circle cx="{x + 30}" cy="{y}" r="10" fill="#F6E7C1" {stroke(3)}/>'
                       for x, y in ((200, 400), (330, 380), (760, 410), (860, 390), (1000, 400)))
    if extra == "lava":
        glow = "#FF6A3D" if not ruined else "#FFC93C"
        return "".join(f'<path d="M{x} 440 L{x + 10} {400} L{x + 24} 410 L{x + 30} 380" fill="none" stroke="{glow}" stroke-width="6" '
                       f'stroke-linecap="round"/>' for x in (60, 250, 720, 900, 1000))
    if extra == "bones":
        return "".join(f'<circle cx="{x}" cy="{y}" r="16" fill="#F2EBD3" {stroke(4)}/>'
                       f'<circle cx="{x - 5}" cy="{y - 2}" r="4" fill="{INK}"/><circle cx="{x + 5}" cy="{y - 2}" r="4" fill="{INK}"/>'
                       for x, y in ((290, 200), (790, 200), (110, 150), (970, 150)))
    if extra == "spikes":
        return "".join(f'<path d="M{x} 170 L{x - 10} 120 L{x + 10} 170 Z" fill="#C9A45A" {stroke(4)}/>'
                       for x in range(200, 400, 40)) + "".join(
            f'<path d="M{x} 170 L{x - 10} 120 L{x + 10} 170 Z" fill="#C9A45A" {stroke(4)}/>' for x in range(700, 900, 40))
    if extra == "flowers":
        return "".join(f'<rect x="{x - 30}" y="408" width="60" height="26" rx="6" fill="#8C5A2B" {stroke(4)}/>'
                       + "".join(f'<circle cx="{x + dx}" cy="402" r="10" fill="{c}" {stroke(3)}/>'
                                 for dx, c in ((-18, "#E5686D"), (0, "#FFC93C"), (18, "#FFFFFF")))
                       for x in (260, 360, 720, 820))
    if extra == "reeds":
        return "".join(f'<path d="M{x} 440 Q{x - 6} 400 {x + 4} 360" fill="none" {stroke(8)}/>'
                       f'<rect x="{x}" y="350" width="10" height="26" rx="5" fill="#8C5A2B" {stroke(3)}/>'
                       for x in (190, 214, 850, 874, 1040))
    if extra == "shields":
        return "".join(f'<circle cx="{x}" cy="250" r="30" fill="{c}" {stroke(5)}/><circle cx="{x}" cy="250" r="9" fill="#C9D1D9" {stroke(3)}/>'
                       for x, c in ((250, "#B5452F"), (340, "#8C5A2B"), (740, "#8C5A2B"), (830, "#B5452F")))
    if extra == "candles":
        return "".join(f'<rect x="{x - 7}" y="{y}" width="14" height="30" rx="3" fill="#F6E7C1" {stroke(3)}/>'
                       f'<path d="M{x} {y - 18} Q{x + 8} {y - 8} {x} {y - 2} Q{x - 8} {y - 8} {x} {y - 18} Z" fill="#FFC93C" {stroke(2)}/>'
                       for x, y in ((260, 196), (330, 196), (750, 196), (820, 196)))
    if extra == "soot":
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="{INK}" fill-opacity="0.28"/>'
                       for x, y, r in ((240, 200, 40), (820, 230, 50), (100, 140, 30), (990, 150, 36), (470, 160, 26)))
    if extra == "boulders":
        return "".join(f'<path d="M{x - r} 440 Q{x - r} {440 - r * 1.6:.0f} {x} {440 - r * 1.5:.0f} Q{x + r} {440 - r * 1.6:.0f} {x + r} 440 Z" '
                       f'fill="#9A9282" {stroke(5)}/>' for x, r in ((230, 40), (300, 26), (800, 46), (1000, 30)))
    if extra == "chains":
        return "".join("".join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="11" fill="none" {stroke(5)}/>' for y in range(190, 330, 20))
                       for x in (440, 640))
    if extra == "feathers":
        return "".join(f'<path d="M{x} {y} Q{x + 24} {y - 30} {x + 10} {y - 60} Q{x - 10} {y - 30} {x} {y} Z" fill="#A07AE6" {stroke(3)}/>'
                       f'<path d="M{x} {y} L{x + 10} {y - 60}" stroke="{INK}" stroke-width="2"/>'
                       for x, y in ((230, 300), (330, 260), (760, 280), (850, 320), (990, 250)))
    if extra == "anchor":
        return (f'<path d="M200 200 Q240 170 280 200 Q320 230 360 200 M720 200 Q760 170 800 200 Q840 230 880 200" fill="none" '
                f'stroke="#C9A45A" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M540 120 L540 100 M520 100 L560 100" {stroke(6)}/>'
                f'<path d="M250 300 L250 370 M230 312 L270 312 M222 350 Q250 390 278 350 M810 300 L810 370 M790 312 L830 312 '
                f'M782 350 Q810 390 838 350" fill="none" {stroke(8)}/>')
    if extra == "runes":
        return "".join(f'<path d="M{x - 12} {y - 20} L{x} {y} L{x + 12} {y - 20} M{x} {y} L{x} {y + 20}" fill="none" stroke="#C0A8FF" '
                       f'stroke-width="6" stroke-linecap="round"/>' for x, y in ((260, 260), (330, 300), (750, 260), (820, 300), (110, 360), (970, 360)))
    if extra == "stars":
        return "".join(f'<path d="{star_path(x, y, 14, 6)}" fill="#FFE08A" {stroke(3)}/>'
                       for x, y in ((290, 260), (790, 260), (540, 150)))
    return ""


def castle_svg(dress, ruined):
    wall = dress.wall if not ruined else shade(dress.wall, -0.22)
    roof = dress.roof if not ruined else "#5A3718"
    light = shade(wall, 0.18)
    body = (f'<rect x="180" y="170" width="720" height="270" fill="{wall}" {stroke()}/>'
            + stone_courses(180, 900, 170, 420)
            + merlons(190, 400, 132, wall, missing=(1,) if ruined else ())
            + merlons(680, 890, 132, wall, missing=(2,) if ruined else ())
            + f'<rect x="180" y="160" width="720" height="20" fill="{light}" {stroke()}/>')
    body += tower(20, wall, roof, dress.roof_style, ruined) + tower(880, wall, roof, dress.roof_style, ruined)
    # The gatehouse, a step forward of the wall: lighter stone, its own battlements, banners.
    body += (f'<rect x="400" y="120" width="280" height="320" fill="{light}" {stroke()}/>'
             + stone_courses(400, 680, 120, 420, 0.18)
             + merlons(400, 680, 84, light, 48, 28, missing=(0, 3) if ruined else ()))
    for bx in (420, 620):
        body += banner(bx, dress.banner if not ruined else "#8C5A2B", dress.roof_style)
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
    body += dressing(dress.extra, ruined)
    return svg(body, 1080, 420)
