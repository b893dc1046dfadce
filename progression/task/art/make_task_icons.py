"""The task kinds' icons (Atlas/TaskType/<kind>.svg, 1 to 21) and their season-pass rows'
variants (Pass_<kind>.svg: the same picture on a violet ticket), drawn with the home page's
shapes (menu/dev/art/make_home_art.py) so a coin is the same coin everywhere.

    python3 progression/task/art/make_task_icons.py     # from the repository root
"""
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "menu", "dev", "art"))
import make_home_art as art  # noqa: E402

INK, GOLD, RUBY, SKY, GRASS, WOOD, STONE, PARCH = (art.INK, art.GOLD, art.RUBY, art.SKY, art.GRASS,
                                                   art.WOOD, art.STONE, art.PARCH)
ink = art.ink


def scaled(body, s=0.78, dx=6, dy=6):
    return f'<g transform="translate({dx} {dy}) scale({s})">{body}</g>'


def badge(sign):
    # A small disc at the lower right: + (gained), - (spent) or ^ (raised).
    fill = {"+": GRASS, "-": RUBY, "^": SKY}[sign]
    mark = {"+": "M96 104 L116 104 M106 94 L106 114", "-": "M96 104 L116 104",
            "^": "M97 108 L106 97 L115 108"}[sign]
    return (f'<circle cx="106" cy="104" r="20" fill="{fill}" {ink(5)}/>'
            f'<path d="{mark}" fill="none" stroke="#FFF8E7" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


def skull(crown=False):
    body = (f'<path d="M28 62 Q28 20 64 20 Q100 20 100 62 Q100 78 88 84 L88 102 L40 102 L40 84 Q28 78 28 62 Z" fill="#F2EEE3" {ink()}/>'
            f'<circle cx="50" cy="60" r="11" fill="{INK}"/><circle cx="78" cy="60" r="11" fill="{INK}"/>'
            f'<path d="M56 90 L56 100 M64 90 L64 100 M72 90 L72 100" stroke="{INK}" stroke-width="4"/>')
    if crown:
        body += f'<path d="M40 26 L46 6 L56 18 L64 4 L72 18 L82 6 L88 26 Z" fill="{GOLD}" {ink(4)}/>'
    return body


def sun():
    rays = "".join(f'<rect x="60" y="4" width="8" height="20" rx="4" fill="{GOLD}" {ink(3)} transform="rotate({a} 64 64)"/>'
                   for a in range(0, 360, 45))
    return rays + f'<circle cx="64" cy="64" r="32" fill="{GOLD}" {ink()}/>'


def trophy():
    return (f'<path d="M36 18 L92 18 L88 60 Q84 80 64 82 Q44 80 40 60 Z" fill="{GOLD}" {ink()}/>'
            f'<path d="M36 28 Q14 30 22 50 Q28 60 40 58 M92 28 Q114 30 106 50 Q100 60 88 58" fill="none" {ink()}/>'
            f'<rect x="56" y="82" width="16" height="16" fill="{WOOD}" {ink(4)}/>'
            f'<rect x="38" y="98" width="52" height="16" rx="4" fill="{WOOD}" {ink()}/>')


def bolt():
    return (f'<path d="M70 8 L30 70 L58 70 L48 120 L96 52 L66 52 L80 8 Z" fill="{GOLD}" {ink()}/>')


def block(x, y, fill):
    return f'<rect x="{x}" y="{y}" width="44" height="44" rx="8" fill="{fill}" {ink(5)}/>'


def shield():
    return (f'<path d="M64 12 L104 26 Q104 86 64 116 Q24 86 24 26 Z" fill="#3FA9F5" {ink()}/>'
            f'<path d="M64 24 L92 34 Q92 80 64 102 Z" fill="#FFFFFF" fill-opacity="0.25"/>')


def flag():
    return (f'<path d="M34 12 L34 118" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M34 12 L34 118" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M38 18 L104 30 L80 50 L104 70 L38 70 Z" fill="{RUBY}" {ink()}/>')


def crown():
    return (f'<path d="M20 96 L14 34 L42 58 L64 22 L86 58 L114 34 L108 96 Z" fill="{GOLD}" {ink()}/>'
            f'<rect x="20" y="96" width="88" height="18" rx="4" fill="{GOLD}" {ink()}/>'
            f'<circle cx="64" cy="76" r="9" fill="{RUBY}" {ink(4)}/>')


def padlock():
    return (f'<path d="M40 56 L40 36 Q40 12 64 12 Q88 12 88 36" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M40 56 L40 36 Q40 12 64 12 Q88 12 88 36" fill="none" stroke="{STONE}" stroke-width="8" stroke-linecap="round"/>'
            f'<rect x="24" y="56" width="80" height="60" rx="10" fill="{GOLD}" {ink()}/>'
            f'<circle cx="64" cy="82" r="8" fill="{INK}"/><rect x="60" y="84" width="8" height="18" fill="{INK}"/>')


def video():
    return (f'<rect x="14" y="28" width="100" height="72" rx="14" fill="{RUBY}" {ink()}/>'
            f'<path d="M52 46 L84 64 L52 82 Z" fill="#FFF8E7" {ink(4)}/>')


def gift():
    return (f'<rect x="70" y="74" width="46" height="40" rx="4" fill="{GRASS}" {ink(5)}/>'
            f'<rect x="88" y="74" width="10" height="40" fill="{GOLD}" {ink(3)}/>')


def heart():
    return art.heart()


ICONS = {
    1: art.coin(58, 60, 44) + badge("-"),
    2: art.coin(58, 60, 44) + badge("+"),
    3: trophy(),
    4: scaled(art.puzzle(GOLD), 0.85, 4, 2) + badge("+"),
    5: video(),
    6: sun(),
    7: scaled(art.gem(), 0.85, 2, 2) + badge("-"),
    8: scaled(art.gem(), 0.85, 2, 2) + badge("+"),
    9: bolt() + f'<text x="96" y="118" font-family="sans-serif" font-weight="bold" font-size="34" fill="#FFF8E7" stroke="{INK}" stroke-width="3" text-anchor="middle">x3</text>',
    10: scaled(art.chest(), 0.8, 4, 4) + badge("+"),
    11: scaled(art.chest(True), 0.9, 6, 4),
    12: block(14, 42, "#C8803C") + block(70, 42, "#C8803C") + f'<path d="M58 28 L64 16 L70 28" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>' + badge("^"),
    13: skull(True),
    14: shield() + badge("^"),
    15: skull(),
    16: scaled(art.star_badge(), 0.85, 4, 2) + badge("^"),
    17: flag(),
    18: scaled(heart(), 0.85, 2, 2) + badge("-"),
    19: crown() + badge("^"),
    20: padlock(),
    21: video() + gift(),
}


def ticket(body):
    return (f'<rect x="4" y="4" width="120" height="120" rx="22" fill="#8A5CF6" {ink()}/>'
            f'<rect x="10" y="10" width="108" height="50" rx="18" fill="#FFFFFF" fill-opacity="0.18"/>'
            + scaled(body, 0.78, 14, 14))


def main():
    assert sorted(ICONS) == list(range(1, 22)), "one icon per task kind"
    for kind, body in ICONS.items():
        art.write(f"Atlas/TaskType/{kind}.svg", art.svg(body))
        art.write(f"Atlas/TaskType/Pass_{kind}.svg", art.svg(ticket(body)))


if __name__ == "__main__":
    main()
