"""The shop's Offers page pictures: one illustrated banner per bundle (sun rays behind the hero
or the bundle's emblem, a wooden plank for the title, a parchment tray for the goods cells, a
few sparkles) and the chapter packs' banner; the goods sit in the reward cells every list uses.

    python3 menu/shop/dev/make_offer_art.py     # from the repository root; rewrites the files

Style as resources/ART.md: flat shapes, ink outline #2B1D14, one top highlight, no gradients.
The banners are drawn at the size the page shows them (1000 x 340, the chapter's 1000 x 420),
so nothing is stretched.
"""
import importlib.util
import math
import os

_HOME = os.path.join(os.path.dirname(__file__), "..", "..", "dev", "art", "make_home_art.py")
_spec = importlib.util.spec_from_file_location("make_home_art", _HOME)
home = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(home)
INK, ink, shine, shade = home.INK, home.ink, home.shine, home.shade
GOLD, RUBY, SKY, GRASS, WOOD, DEEP, STONE, PARCH = (home.GOLD, home.RUBY, home.SKY, home.GRASS, home.WOOD,
                                                    home.DEEP, home.STONE, home.PARCH)
W = 1000


def write(rel, text):
    home.write(os.path.join("Atlas", rel), text)


def clip(poly, x0, y0, x1, y1):
    # Sutherland-Hodgman against an axis-aligned box: the rays stay inside the banner's rim.
    def cut(points, inside, meet):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(meet(q, p))
                out.append(p)
            elif inside(q):
                out.append(meet(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        poly = cut(poly, inside, meet) if poly else poly
    return poly


def rays(cx, cy, h, colour, count=14):
    body = ""
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        far = 1400
        wedge = [(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)),
                 (cx + far * math.cos(a1), cy + far * math.sin(a1))]
        pts = clip(wedge, 22, 22, W - 22, h - 22)
        if len(pts) >= 3:
            d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
            body += f'<path d="{d}" fill="{colour}" fill-opacity="0.22"/>'
    return body


def sparkle(x, y, r, colour="#FFFFFF"):
    k = r * 0.28
    return (f'<path d="M{x} {y - r} L{x + k} {y - k} L{x + r} {y} L{x + k} {y + k} L{x} {y + r} L{x - k} {y + k} '
            f'L{x - r} {y} L{x - k} {y - k} Z" fill="{colour}" fill-opacity="0.85"/>')


def frame(fill, h):
    return (f'<rect x="6" y="6" width="{W - 12}" height="{h - 12}" rx="30" fill="{fill}" {ink()}/>'
            f'<rect x="22" y="22" width="{W - 44}" height="{h - 44}" rx="22" fill="none" stroke="{shade(fill, 0.45)}" '
            f'stroke-width="4" stroke-opacity="0.8"/>')


def plank(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="16" fill="{WOOD}" {ink(5)}/>'
            f'<rect x="{x + 10}" y="{y + h - 16}" width="{w - 20}" height="6" rx="3" fill="{DEEP}" fill-opacity="0.5"/>'
            f'<circle cx="{x + 18}" cy="{y + h / 2}" r="6" fill="{GOLD}" {ink(3)}/>'
            f'<circle cx="{x + w - 18}" cy="{y + h / 2}" r="6" fill="{GOLD}" {ink(3)}/>'
            f'{shine(x + 30, y + 6, w - 60, 12, 6)}')


def tray(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="{shade(PARCH, -0.12)}" {ink(4)}/>'
            f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="14" fill="none" '
            f'stroke="{WOOD}" stroke-opacity="0.35" stroke-width="3" stroke-dasharray="10 8"/>')


def stage(cx, cy, fill):
    # The glow and the stone step the hero (or the emblem) stands on.
    return (f'<circle cx="{cx}" cy="{cy}" r="128" fill="#FFFFFF" fill-opacity="0.18"/>'
            f'<circle cx="{cx}" cy="{cy}" r="96" fill="#FFFFFF" fill-opacity="0.2"/>'
            f'<ellipse cx="{cx}" cy="{cy + 118}" rx="112" ry="24" fill="{shade(fill, -0.35)}" {ink(4)}/>'
            f'<ellipse cx="{cx}" cy="{cy + 112}" rx="96" ry="14" fill="{shade(fill, 0.3)}" fill-opacity="0.7"/>')


def potion(cx, cy):
    return (f'<g transform="translate({cx - 80} {cy - 96})">'
            f'<rect x="62" y="8" width="36" height="30" rx="6" fill="{WOOD}" {ink(5)}/>'
            f'<path d="M66 36 L94 36 L94 62 C136 78 140 150 112 176 L48 176 C20 150 24 78 66 62 Z" fill="#5AD1FF" {ink()}/>'
            f'<path d="M36 118 C60 106 100 130 124 118 C128 140 122 160 112 170 L48 170 C38 160 32 140 36 118 Z" '
            f'fill="#3FA9F5" fill-opacity="0.9"/>'
            f'<ellipse cx="60" cy="96" rx="10" ry="18" fill="#FFFFFF" fill-opacity="0.55"/>'
            f'{sparkle(118, 70, 14)}</g>')


def sword_and_shield(cx, cy):
    return (f'<g transform="translate({cx - 100} {cy - 100})">'
            f'<g transform="rotate(-35 100 100)"><rect x="92" y="0" width="18" height="150" rx="4" fill="#D9E1E8" {ink(5)}/>'
            f'<rect x="64" y="146" width="74" height="16" rx="6" fill="{GOLD}" {ink(4)}/>'
            f'<rect x="94" y="160" width="14" height="34" rx="4" fill="{WOOD}" {ink(4)}/></g>'
            f'<path d="M100 40 L160 58 C160 124 138 160 100 184 C62 160 40 124 40 58 Z" fill="{RUBY}" {ink()}/>'
            f'<path d="M100 62 L138 74 C138 118 124 142 100 160 C76 142 62 118 62 74 Z" fill="{GOLD}" {ink(4)}/>'
            f'<path d="M100 84 L108 104 L128 104 L112 116 L118 136 L100 124 L82 136 L88 116 L72 104 L92 104 Z" '
            f'fill="{RUBY}" {ink(3)}/>{shine(62, 58, 30, 10, 5)}</g>')


def flag(x, y, fill):
    return (f'<rect x="{x}" y="{y}" width="8" height="96" rx="3" fill="{DEEP}" {ink(3)}/>'
            f'<path d="M{x + 8} {y + 6} L{x + 70} {y + 20} L{x + 8} {y + 46} Z" fill="{fill}" {ink(4)}/>')


def clock_plate(x, y, w, h):
    # Behind the countdown of a bundle on offer for a limited time: a dark plate with a clock.
    cx, cy = x + 34, y + h / 2
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2}" fill="{DEEP}" fill-opacity="0.85" {ink(4)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="20" fill="{PARCH}" {ink(4)}/>'
            f'<path d="M{cx} {cy - 12} L{cx} {cy} L{cx + 10} {cy + 6}" fill="none" stroke="{INK}" stroke-width="4" '
            f'stroke-linecap="round"/>')


def offer_banner(fill, emblem="", timed=True):
    h = 340
    body = (frame(fill, h) + rays(840, 170, h, shade(fill, 0.7)) + stage(840, 160, fill) +
            plank(30, 24, 620, 76) + tray(30, 108, 640, 126) + emblem +
            (clock_plate(676, 28, 296, 64) if timed else "") +
            sparkle(700, 60, 16) + sparkle(964, 120, 12) + sparkle(716, 270, 10) + sparkle(962, 290, 14) +
            shine(40, 12, W - 80, 22, 11))
    return home.svg(body, W, h)


def chapter_banner(fill):
    h = 420
    body = (frame(fill, h) + rays(500, 210, h, shade(fill, 0.7), 18) +
            plank(150, 24, 700, 76) + tray(150, 112, 700, 160) +
            flag(40, 28, GOLD) + flag(W - 110, 28, GOLD) +
            sparkle(120, 330, 14) + sparkle(880, 330, 14) + sparkle(210, 300, 9) + sparkle(790, 300, 9) +
            shine(40, 12, W - 80, 22, 11))
    return home.svg(body, W, h)


def main():
    write("Shop/Offer/Grow.svg", offer_banner(GRASS))
    write("Shop/Offer/Help1.svg", offer_banner("#3F7FBF", potion(840, 190)))
    write("Shop/Offer/Help2.svg", offer_banner("#E07B2E", sword_and_shield(840, 185)))
    write("Shop/Offer/Starter.svg", offer_banner(RUBY, timed=False))
    write("Shop/Offer/Chapter.svg", chapter_banner("#6B3FA0"))


if __name__ == "__main__":
    main()
