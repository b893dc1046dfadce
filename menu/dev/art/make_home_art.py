"""The home page's pictures: the twenty chapter pictures of the battle tab (each a window on the
chapter's own battle background, sky furniture and castle, so the tab shows the land the battle
is fought in), the tab, box and button icons, and the reward icons every reward cell uses.

    python3 menu/dev/art/make_home_art.py     # from the repository root; rewrites the files

Style as resources/ART.md: flat shapes, ink outline #2B1D14, one top highlight.
"""
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources")
INK = "#2B1D14"
GOLD, RUBY, SKY, GRASS, WOOD, DEEP, STONE, PARCH = ("#FFC93C", "#E5484D", "#7FD1FF", "#7CC65A",
                                                    "#8C5A2B", "#5A3718", "#8E9AA6", "#F6E7C1")


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text + "\n")


def inner(rel):
    with open(os.path.join(ROOT, rel)) as f:
        text = f.read()
    return re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", text.strip())


def svg(body, w=128, h=128):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def ink(width=6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shine(x, y, w, h, r):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#FFFFFF" fill-opacity="0.35"/>'


def chapter_picture(n):
    # 900 x 560: the upper part of the battle background (sky, hills), its clouds and the castle
    # standing on the green, scaled to the window.
    s = 900 / 1080
    body = (f'<g transform="scale({s:.4f}) translate(0 -260)">{inner(f"Atlas/Map{n}/bg_3.svg")}</g>'
            f'<g transform="scale({s:.4f}) translate(0 -40)">{inner(f"Atlas/Map{n}/bg_1.svg")}</g>'
            f'<g transform="translate(225 300) scale(0.4167)">{inner(f"Atlas/Map{n}/castle.svg")}</g>')
    return svg(body, 900, 560)


def coin(cx, cy, r, fill=GOLD):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {ink()}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.0f}" fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="5"/>'
            f'<ellipse cx="{cx - r * 0.3:.0f}" cy="{cy - r * 0.35:.0f}" rx="{r * 0.25:.0f}" ry="{r * 0.15:.0f}" fill="#FFFFFF" fill-opacity="0.55"/>')


def gem(fill="#5AD1FF"):
    return (f'<path d="M64 14 L104 46 L64 116 L24 46 Z" fill="{fill}" {ink()}/>'
            f'<path d="M24 46 L104 46 M44 46 L64 14 L84 46 L64 116 L44 46" fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="4"/>'
            f'<path d="M40 40 L58 22 L52 40 Z" fill="#FFFFFF" fill-opacity="0.6"/>')


def key(fill):
    return (f'<circle cx="42" cy="46" r="26" fill="{fill}" {ink()}/><circle cx="42" cy="46" r="10" fill="{PARCH}" {ink(4)}/>'
            f'<path d="M60 62 L104 106 M86 88 L98 76 M96 98 L108 86" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M60 62 L104 106 M86 88 L98 76 M96 98 L108 86" fill="none" stroke="{fill}" stroke-width="10" stroke-linecap="round"/>')


def heart():
    return (f'<path d="M64 112 C20 80 10 56 18 38 C28 16 56 18 64 40 C72 18 100 16 110 38 C118 56 108 80 64 112 Z" fill="{RUBY}" {ink()}/>'
            f'<ellipse cx="40" cy="40" rx="10" ry="7" fill="#FFFFFF" fill-opacity="0.55"/>'
            f'<path d="M58 40 L48 70 L64 66 L58 94 L82 56 L66 60 L74 40 Z" fill="{GOLD}" {ink(4)}/>')


def star_badge(fill="#8BD346", label="EXP"):
    return (f'<circle cx="64" cy="64" r="50" fill="{fill}" {ink()}/>'
            f'<path d="M64 26 L74 52 L102 52 L80 68 L88 96 L64 80 L40 96 L48 68 L26 52 L54 52 Z" fill="{GOLD}" {ink(4)}/>')


def puzzle(fill, mark=""):
    body = (f'<path d="M24 36 L52 36 C50 22 78 22 76 36 L104 36 L104 62 C118 60 118 88 104 86 L104 112 L24 112 L24 86 '
            f'C38 88 38 60 24 62 Z" fill="{fill}" {ink()}/>' + shine(32, 44, 64, 14, 7))
    if mark:
        q = "M50 64 Q50 48 64 48 Q80 48 80 62 Q80 72 66 76 L66 84"
        body += (f'<path d="{q}" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="{q}" fill="none" stroke="#FFF8E7" stroke-width="7" stroke-linecap="round"/>'
                 f'<circle cx="66" cy="100" r="8" fill="#FFF8E7" {ink(4)}/>')
    return body


def chest(open_=False, fill=WOOD, band=GOLD):
    base = (f'<rect x="18" y="58" width="92" height="56" rx="8" fill="{fill}" {ink()}/>'
            f'<rect x="56" y="58" width="16" height="56" fill="{band}" {ink(4)}/>')
    if open_:
        lid = (f'<path d="M18 58 L26 22 L102 22 L110 58 Z" fill="{shade(fill)}" {ink()}/>'
               f'<ellipse cx="64" cy="58" rx="40" ry="10" fill="{GOLD}" {ink(4)}/>'
               f'<circle cx="50" cy="50" r="8" fill="{GOLD}" {ink(3)}/><circle cx="76" cy="48" r="7" fill="{GOLD}" {ink(3)}/>')
    else:
        lid = (f'<path d="M18 58 Q18 26 64 26 Q110 26 110 58 Z" fill="{fill}" {ink()}/>'
               f'<path d="M56 27 L72 27 L72 58 L56 58 Z" fill="{band}" {ink(4)}/>'
               f'<rect x="54" y="52" width="20" height="20" rx="4" fill="{band}" {ink(4)}/>' + shine(28, 34, 24, 8, 4))
    return base + lid


def shade(c, f=-0.25):
    v = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    v = [max(0, min(255, int(x + (255 - x) * f if f > 0 else x * (1 + f)))) for x in v]
    return "#" + "".join(f"{x:02X}" for x in v)


def main():
    for n in range(1, 21):
        write(f"Atlas/Chapter/Main_{n}.svg", chapter_picture(n))
    icons = {
        "Gold": coin(64, 64, 48),
        "Diamond": gem(),
        "KeyBronze": key("#C8803C"),
        "KeyGold": key(GOLD),
        "KeyMaster": key("#5AD1FF"),
        "Stamina": heart(),
        "Exp": star_badge(),
        "PassPoint": star_badge("#8A5CF6"),
        "BeginTaskPoint": star_badge(SKY),
        "Puzzle": puzzle(GOLD),
        "PuzzleRandomCU": puzzle("#8BD346", "?"),
        "PuzzleRandomC": puzzle(STONE, "?"),
        "PuzzleRandomU": puzzle("#3FA9F5", "?"),
        "PuzzleRandomR": puzzle("#8A5CF6", "?"),
        "RewardBox": chest(),
        "Glow": "".join(f'<path d="M64 64 L{64 + 64 * c:.1f} {64 + 64 * s:.1f} L{64 + 64 * c2:.1f} {64 + 64 * s2:.1f} Z" '
                        f'fill="#FFEA00" fill-opacity="0.35"/>'
                        for c, s, c2, s2 in [(__import__("math").cos(a), __import__("math").sin(a),
                                              __import__("math").cos(a + 0.26), __import__("math").sin(a + 0.26))
                                             for a in [i * 0.5236 for i in range(12)]]),
    }
    for name, body in icons.items():
        write(f"Atlas/RewardIcon/{name}.svg", svg(body))
    home = {
        "TabShop": (f'<path d="M20 50 L30 20 L98 20 L108 50 Z" fill="{RUBY}" {ink()}/>'
                    f'<path d="M42 20 L38 50 M64 20 L64 50 M86 20 L90 50" stroke="{INK}" stroke-width="4"/>'
                    f'<rect x="26" y="50" width="76" height="58" fill="{PARCH}" {ink()}/>'
                    f'<rect x="50" y="70" width="28" height="38" fill="{WOOD}" {ink(4)}/>'),
        "TabBattle": (f'<path d="M28 100 L90 22 L106 22 L106 38 L28 100 Z" fill="#D8DEE4" {ink()}/>'
                      f'<path d="M100 100 L38 22 L22 22 L22 38 L100 100 Z" fill="#D8DEE4" {ink()}/>'
                      f'<path d="M20 92 L36 108 M92 108 L108 92" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                      f'<path d="M20 92 L36 108 M92 108 L108 92" stroke="{GOLD}" stroke-width="8" stroke-linecap="round"/>'),
        "TabHero": (f'<path d="M24 112 Q24 74 64 74 Q104 74 104 112 Z" fill="#3FA9F5" {ink()}/>'
                    f'<circle cx="64" cy="48" r="28" fill="#FFD9B0" {ink()}/>'
                    f'<path d="M36 40 L44 14 L56 30 L64 10 L72 30 L84 14 L92 40 Z" fill="{GOLD}" {ink(4)}/>'),
        "BoxClose": chest(),
        "BoxOpen": chest(True),
        "Check": (f'<circle cx="64" cy="64" r="50" fill="{GRASS}" {ink()}/>'
                  f'<path d="M38 66 L56 84 L92 44" fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>'
                  f'<path d="M38 66 L56 84 L92 44" fill="none" stroke="#FFF8E7" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'),
        "ArrowRight": (f'<path d="M34 18 L102 64 L34 110 L48 64 Z" fill="{GOLD}" {ink()}/>' + shine(46, 40, 20, 10, 5)),
        "ArrowLeft": (f'<path d="M94 18 L26 64 L94 110 L80 64 Z" fill="{GOLD}" {ink()}/>' + shine(62, 40, 20, 10, 5)),
        "Video": (f'<rect x="14" y="28" width="100" height="72" rx="14" fill="{RUBY}" {ink()}/>'
                  f'<path d="M52 46 L84 64 L52 82 Z" fill="#FFF8E7" {ink(4)}/>'),
        "Gear": ("".join(f'<rect x="56" y="8" width="16" height="30" rx="4" fill="{STONE}" {ink(4)} transform="rotate({a} 64 64)"/>'
                         for a in range(0, 360, 45)) +
                 f'<circle cx="64" cy="64" r="36" fill="{STONE}" {ink()}/><circle cx="64" cy="64" r="14" fill="{PARCH}" {ink(4)}/>'),
        "Afk": (f'<circle cx="64" cy="64" r="50" fill="{PARCH}" {ink()}/>'
                f'<path d="M64 30 L64 64 L88 78" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'),
        # A clipboard of ticked lines: the daily and challenge tasks.
        "Task": (f'<rect x="22" y="18" width="84" height="100" rx="12" fill="{WOOD}" {ink()}/>'
                 f'<rect x="32" y="30" width="64" height="78" rx="6" fill="{PARCH}" {ink(4)}/>'
                 f'<rect x="46" y="10" width="36" height="20" rx="6" fill="{STONE}" {ink(4)}/>'
                 + "".join(f'<path d="M40 {y} L46 {y + 6} L56 {y - 6}" fill="none" stroke="{GRASS}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
                           f'<path d="M62 {y} L86 {y}" stroke="{INK}" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'
                           for y in (50, 70, 90))),
        # A rolled scroll with a seven: the newcomer week.
        "BeginTask": (f'<rect x="26" y="24" width="76" height="84" fill="{PARCH}" {ink()}/>'
                      f'<rect x="16" y="14" width="96" height="20" rx="10" fill="{WOOD}" {ink()}/>'
                      f'<rect x="16" y="98" width="96" height="20" rx="10" fill="{WOOD}" {ink()}/>'
                      f'<path d="M48 48 L80 48 L60 88" fill="none" stroke="{RUBY}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'),
    }
    for name, body in home.items():
        write(f"Atlas/Home/{name}.svg", svg(body))
    # The guide's frame around the control it points at: a 9-slice, clear inside.
    write("Atlas/Home/GuideFrame.9s30.svg",
          svg(f'<rect x="6" y="6" width="116" height="116" rx="24" fill="none" stroke="{INK}" stroke-width="12"/>'
              f'<rect x="6" y="6" width="116" height="116" rx="24" fill="none" stroke="{GOLD}" stroke-width="6"/>'))


if __name__ == "__main__":
    main()
