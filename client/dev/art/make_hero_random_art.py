"""The pictures of the random hero-piece cell (HeroRandomItem): one background and one card per
pool, in the order the cell indexes them (0 Common, 1 UnCommon, 2 Rare, 3 Common or UnCommon),
and the round info button that opens the pool's hero list.

    python3 client/dev/art/make_hero_random_art.py     # from the repository root; rewrites the files

Style as the other generators: flat shapes, ink outline #2B1D14, one top highlight. The pool
colours are those of the reward icons PuzzleRandomC/U/R (stone, water blue, amethyst).
"""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "Atlas", "HeroRandom")
INK = "#2B1D14"
PARCH, LIGHT = "#F6E7C1", "#FFF8E7"
STONE, WATER, AMETHYST = "#8E9AA6", "#3FA9F5", "#8A5CF6"


def write(name, text):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name), "w") as f:
        f.write(text + "\n")


def svg(body, w, h):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def ink(width=6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shine(x, y, w, h, r):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#FFFFFF" fill-opacity="0.35"/>'


def shade(c, f):
    v = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    v = [max(0, min(255, int(x + (255 - x) * f if f > 0 else x * (1 + f)))) for x in v]
    return "#" + "".join(f"{x:02X}" for x in v)


def background(fills):
    # 160 x 180, the size of a reward cell: a rounded tile in the pool's colour (two colours
    # split on the diagonal for the mixed pool), with small rivets like the shop's card backs.
    w, h, r = 160, 180, 22
    body = f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="{fills[0]}"/>'
    if len(fills) > 1:
        # The lower right half, from the middle of one rounded corner to the middle of the other.
        k = r * 0.293
        body += (f'<path d="M{w - 6 - k:.1f} {6 + k:.1f} A{r} {r} 0 0 1 {w - 6} {6 + r} L{w - 6} {h - 6 - r} '
                 f'A{r} {r} 0 0 1 {w - 6 - r} {h - 6} L{6 + r} {h - 6} A{r} {r} 0 0 1 {6 + k:.1f} {h - 6 - k:.1f} Z" '
                 f'fill="{fills[1]}"/>')
    body += f'<rect x="18" y="40" width="{w - 36}" height="{h - 92}" rx="14" fill="{LIGHT}" fill-opacity="0.3"/>'
    body += f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="none" {ink()}/>'
    body += shine(24, 14, w - 48, 14, 7)
    for x, y in ((22, 22), (w - 22, 22), (22, h - 22), (w - 22, h - 22)):
        body += f'<circle cx="{x}" cy="{y}" r="6" fill="{LIGHT}" {ink(3)}/>'
    return svg(body, w, h)


def card(fill, dx=0, dy=0, tilt=0):
    # A hero card seen from the front with the hero hidden: a hooded silhouette and a question mark.
    band = shade(fill, -0.25)
    g = f'<g transform="translate({dx} {dy}) rotate({tilt} 64 64)">'
    g += f'<rect x="22" y="10" width="84" height="108" rx="14" fill="{PARCH}" {ink()}/>'
    g += f'<rect x="30" y="18" width="68" height="76" rx="10" fill="{fill}" {ink(4)}/>'
    g += f'<path d="M40 94 Q40 66 64 66 Q88 66 88 94 Z" fill="{band}"/>'
    g += f'<circle cx="64" cy="50" r="16" fill="{band}"/>'
    q = "M54 44 Q54 32 64 32 Q75 32 75 42 Q75 50 66 53 L66 60"
    g += f'<path d="{q}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
    g += f'<path d="{q}" fill="none" stroke="{LIGHT}" stroke-width="5" stroke-linecap="round"/>'
    g += f'<circle cx="66" cy="72" r="5" fill="{LIGHT}" {ink(3)}/>'
    g += f'<rect x="34" y="100" width="60" height="10" rx="5" fill="{fill}" {ink(3)}/>'
    g += shine(34, 22, 60, 8, 4)
    return g + '</g>'


def info_button():
    # 128 x 128: a round blue button with a light "i".
    body = f'<circle cx="64" cy="64" r="54" fill="{WATER}" {ink()}/>'
    body += '<path d="M30 50 Q36 22 64 18 Q92 22 98 50 Z" fill="#FFFFFF" fill-opacity="0.35"/>'
    body += f'<circle cx="64" cy="38" r="10" fill="{LIGHT}" {ink(4)}/>'
    body += f'<rect x="54" y="56" width="20" height="46" rx="8" fill="{LIGHT}" {ink(4)}/>'
    return svg(body, 128, 128)


def main():
    pools = ((STONE,), (WATER,), (AMETHYST,), (STONE, WATER))
    for i, fills in enumerate(pools):
        write(f"BG_{i}.svg", background(fills))
        if len(fills) == 1:
            write(f"Card_{i}.svg", svg(card(fills[0]), 128, 128))
        else:  # the mixed pool: a Common card behind an UnCommon one
            write(f"Card_{i}.svg", svg(card(fills[0], -12, 2, -10) + card(fills[1], 12, 4, 8), 128, 128))
    write("Info.svg", info_button())


if __name__ == "__main__":
    main()
