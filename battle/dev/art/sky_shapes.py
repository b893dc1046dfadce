"""What hangs in a chapter's sky: the upper picture "bg_1" (1080 x 260, over the top of the
screen) is made of these on a clear ground. Nothing here may reach its lowest row, so that the
picture never shows an edge against the background under it.
"""
import math
import random

from make_board_art import INK, star_path, stroke


def cloud(x, y, size, fill="#FFFFFF"):
    """A flat cloud, about 220 x 90 at size 1, its base centred at (x, y)."""
    puffs = [(-70, -22, 34), (-22, -46, 46), (34, -36, 40), (78, -18, 28)]
    body = "".join(f'<circle cx="{x + dx * size:.0f}" cy="{y + dy * size:.0f}" r="{r * size:.0f}"/>'
                   for dx, dy, r in puffs)
    base = (f'<rect x="{x - 100 * size:.0f}" y="{y - 26 * size:.0f}" width="{200 * size:.0f}" '
            f'height="{26 * size:.0f}" rx="{13 * size:.0f}"/>')
    # Outline first (thick, ink), then the fill over it: one outline around the merged puffs.
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="8">{body}{base}</g>'
            f'<g fill="{fill}">{body}{base}</g>')


def long_cloud(x, y, length, fill, opacity=1.0):
    """A low streak of cloud or mist, `length` wide."""
    return (f'<rect x="{x}" y="{y}" width="{length}" height="26" rx="13" fill="{fill}" fill-opacity="{opacity}" {stroke(5)}/>'
            f'<rect x="{x + length * 0.2:.0f}" y="{y - 16}" width="{length * 0.45:.0f}" height="24" rx="12" '
            f'fill="{fill}" fill-opacity="{opacity}" {stroke(5)}/>')


def sun(x, y, r, fill="#FFF8E7", rays=False):
    out = ""
    if rays:
        out += "".join(f'<path d="M{x + (r + 14) * math.cos(a):.0f} {y + (r + 14) * math.sin(a):.0f} '
                       f'L{x + (r + 44) * math.cos(a):.0f} {y + (r + 44) * math.sin(a):.0f}" stroke="{fill}" '
                       f'stroke-width="12" stroke-linecap="round"/>' for a in [i * math.pi / 6 for i in range(12)])
    return (out + f'<circle cx="{x}" cy="{y}" r="{r + 16}" fill="{fill}" fill-opacity="0.45"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>')


def moon(x, y, r, sky, fill="#FFF3C4"):
    """A crescent: a full disc with a disc of the sky's colour over one side."""
    return (f'<circle cx="{x}" cy="{y}" r="{r + 14}" fill="{fill}" fill-opacity="0.25"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {stroke(5)}/>'
            f'<circle cx="{x + r * 0.45:.0f}" cy="{y - r * 0.25:.0f}" r="{r * 0.85:.0f}" fill="{sky}"/>')


def full_moon(x, y, r, fill="#F4F0DC"):
    return (f'<circle cx="{x}" cy="{y}" r="{r + 18}" fill="{fill}" fill-opacity="0.3"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {stroke(5)}/>'
            f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.2:.0f}" r="{r * 0.2:.0f}" fill="{INK}" fill-opacity="0.12"/>'
            f'<circle cx="{x + r * 0.25:.0f}" cy="{y + r * 0.3:.0f}" r="{r * 0.14:.0f}" fill="{INK}" fill-opacity="0.12"/>')


def birds(spots, colour=INK, size=1.0):
    return "".join(f'<path d="M{x - 18 * size:.0f} {y - 6 * size:.0f} Q{x - 8 * size:.0f} {y - 14 * size:.0f} {x} {y} '
                   f'Q{x + 8 * size:.0f} {y - 14 * size:.0f} {x + 18 * size:.0f} {y - 6 * size:.0f}" fill="none" '
                   f'stroke="{colour}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                   for x, y in spots)


def bats(spots, fill="#2B1D14"):
    out = ""
    for x, y in spots:
        out += (f'<path d="M{x} {y} Q{x - 14} {y - 16} {x - 34} {y - 10} Q{x - 26} {y - 4} {x - 28} {y + 6} '
                f'Q{x - 16} {y} {x - 8} {y + 8} L{x} {y + 4} L{x + 8} {y + 8} Q{x + 16} {y} {x + 28} {y + 6} '
                f'Q{x + 26} {y - 4} {x + 34} {y - 10} Q{x + 14} {y - 16} {x} {y} Z" fill="{fill}" {stroke(3)}/>')
    return out


def stars(seed, count, colour="#FFF8E7", area=(20, 20, 1060, 220)):
    rnd = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y = rnd.uniform(area[0], area[2]), rnd.uniform(area[1], area[3])
        r = rnd.choice((5, 7, 9))
        out += f'<path d="{star_path(round(x), round(y), r * 1.8, r * 0.7)}" fill="{colour}"/>'
    return out


def snowflakes(seed, count, area=(20, 20, 1060, 230)):
    rnd = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y, r = rnd.uniform(area[0], area[2]), rnd.uniform(area[1], area[3]), rnd.choice((8, 11, 14))
        arms = " ".join(f"M{x:.0f} {y:.0f} L{x + r * math.cos(a):.0f} {y + r * math.sin(a):.0f}"
                        for a in [i * math.pi / 3 for i in range(6)])
        out += f'<path d="{arms}" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
    return out


def embers(seed, count, colour="#FFC93C", area=(20, 30, 1060, 230)):
    rnd = random.Random(seed)
    return "".join(f'<circle cx="{rnd.uniform(area[0], area[2]):.0f}" cy="{rnd.uniform(area[1], area[3]):.0f}" '
                   f'r="{rnd.choice((4, 6, 8))}" fill="{colour}" fill-opacity="0.9"/>' for _ in range(count))


def bubbles(seed, count, area=(20, 20, 1060, 230)):
    rnd = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y, r = rnd.uniform(area[0], area[2]), rnd.uniform(area[1], area[3]), rnd.choice((8, 12, 18))
        out += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#FFFFFF" fill-opacity="0.25" stroke="#FFFFFF" '
                f'stroke-opacity="0.8" stroke-width="3"/>'
                f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.25:.0f}" fill="#FFFFFF"/>')
    return out


def fish(x, y, size, fill):
    s = size
    return (f'<path d="M{x - 30 * s:.0f} {y} Q{x - 5 * s:.0f} {y - 20 * s:.0f} {x + 24 * s:.0f} {y} '
            f'Q{x - 5 * s:.0f} {y + 20 * s:.0f} {x - 30 * s:.0f} {y} Z" fill="{fill}" {stroke(4)}/>'
            f'<path d="M{x + 20 * s:.0f} {y} L{x + 40 * s:.0f} {y - 14 * s:.0f} L{x + 40 * s:.0f} {y + 14 * s:.0f} Z" '
            f'fill="{fill}" {stroke(4)}/>'
            f'<circle cx="{x - 16 * s:.0f}" cy="{y - 3 * s:.0f}" r="{4 * s:.0f}" fill="{INK}"/>')


def lightning(x, y, h, fill="#FFE066"):
    d = (f"M{x} {y} L{x - 24} {y + h * 0.45:.0f} L{x - 4} {y + h * 0.45:.0f} L{x - 20} {y + h:.0f} "
         f"L{x + 26} {y + h * 0.38:.0f} L{x + 6} {y + h * 0.38:.0f} L{x + 20} {y} Z")
    return f'<path d="{d}" fill="{fill}" {stroke(4)}/>'


def rain(seed, count, colour="#DCE8F2", area=(20, 20, 1060, 230)):
    rnd = random.Random(seed)
    return "".join(f'<path d="M{x:.0f} {y:.0f} L{x - 10:.0f} {y + 26:.0f}" stroke="{colour}" stroke-opacity="0.8" '
                   f'stroke-width="4" stroke-linecap="round"/>'
                   for x, y in ((rnd.uniform(area[0], area[2]), rnd.uniform(area[1], area[3])) for _ in range(count)))


def stalactites(seed, fill, spans):
    """Rock hanging from the cave roof over the given x spans (each (x0, x1, depth))."""
    rnd = random.Random(seed)
    out = ""
    for x0, x1, depth in spans:
        pts = [f"{x0} -10"]
        x = x0
        while x < x1:
            w = rnd.uniform(36, 70)
            tip = rnd.uniform(depth * 0.4, depth)
            pts += [f"{x + w * 0.5:.0f} {tip:.0f}", f"{min(x + w, x1):.0f} {rnd.uniform(10, 26):.0f}"]
            x += w
        pts.append(f"{x1} -10")
        out += f'<path d="M{" L".join(pts)} Z" fill="{fill}" {stroke(5)}/>'
    return out


def thread_spider(x, y, fill="#3A2E48"):
    return (f'<path d="M{x} -10 L{x} {y}" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3"/>'
            + "".join(f'<path d="M{x} {y + 6} Q{x + sx * 16} {y - 8 + dy} {x + sx * 26} {y + 10 + dy}" fill="none" {stroke(4)}/>'
                      for sx in (-1, 1) for dy in (0, 10, 20))
            + f'<ellipse cx="{x}" cy="{y + 12}" rx="16" ry="14" fill="{fill}" {stroke(4)}/>'
              f'<circle cx="{x - 5}" cy="{y + 10}" r="3" fill="#E5484D"/><circle cx="{x + 5}" cy="{y + 10}" r="3" fill="#E5484D"/>')


def harpy(x, y, fill):
    """A harpy in flight, seen from below: wide feathered wings and a small head."""
    wing = (f'M{x} {y} Q{x - 40} {y - 40} {x - 90} {y - 24} L{x - 76} {y - 10} L{x - 84} {y + 2} L{x - 62} {y - 2} '
            f'L{x - 60} {y + 12} Q{x - 30} {y} {x} {y + 14}')
    body = (f'<path d="{wing} Z" fill="{fill}" {stroke(4)}/>'
            f'<g transform="matrix(-1 0 0 1 {2 * x} 0)"><path d="{wing} Z" fill="{fill}" {stroke(4)}/></g>'
            f'<ellipse cx="{x}" cy="{y + 8}" rx="12" ry="20" fill="{fill}" {stroke(4)}/>'
            f'<circle cx="{x}" cy="{y - 14}" r="11" fill="#F2C29B" {stroke(4)}/>')
    return body


def swirl(x, y, r, fill, opacity=0.5):
    d = " ".join(f"{'M' if i == 0 else 'L'}{x + r * (i / 40) * math.cos(i * 0.45):.0f} {y + r * 0.45 * (i / 40) * math.sin(i * 0.45):.0f}"
                 for i in range(41))
    return f'<path d="{d}" fill="none" stroke="{fill}" stroke-opacity="{opacity}" stroke-width="10" stroke-linecap="round"/>'
