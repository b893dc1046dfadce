"""The season pass and growth fund pictures: the pages' backgrounds and headers, the level
rows of the two tracks, the level badges (free, gold, not reached), the claimed and locked
marks, the two gold pass tier cards and the fund's rows and badge.

    python3 progression/dev/art/make_pass_art.py     # from the repository root; rewrites the files

Style as the rest of the game: flat shapes, ink outline #2B1D14 of 6 units, rounded panels
(radius 24), one top highlight, the chrome palette.
"""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "Atlas")
INK = "#2B1D14"
GOLD, RUBY, SKY, GRASS, WOOD, DEEP, STONE, PARCH = ("#FFC93C", "#E5484D", "#7FD1FF", "#7CC65A",
                                                    "#8C5A2B", "#5A3718", "#8E9AA6", "#F6E7C1")
LIGHT = "#FFF8E7"


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text + "\n")


def svg(body, w=128, h=128):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def ink(width=6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def panel(x, y, w, h, fill, r=24):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {ink()}/>'
            f'<rect x="{x + 10}" y="{y + 8}" width="{w - 20}" height="{h * 0.38:.0f}" rx="{r - 8}" '
            f'fill="#FFFFFF" fill-opacity="0.22"/>')


def background(top, bottom_band):
    # 1080 x 1920: a sky wash with soft hills; flat bands, no gradient.
    return svg(f'<rect width="1080" height="1920" fill="{top}"/>'
               f'<path d="M0 1500 Q270 1400 540 1480 T1080 1450 V1920 H0 Z" fill="{bottom_band}"/>'
               f'<path d="M0 1650 Q300 1580 620 1660 T1080 1640 V1920 H0 Z" fill="{GRASS}" fill-opacity="0.8"/>'
               f'<circle cx="140" cy="700" r="60" fill="#FFFFFF" fill-opacity="0.35"/>'
               f'<circle cx="940" cy="1100" r="80" fill="#FFFFFF" fill-opacity="0.3"/>', 1080, 1920)


def header(fill):
    return svg(f'<path d="M-10 -10 H1090 V420 Q540 500 -10 420 Z" fill="{fill}" {ink()}/>'
               f'<path d="M20 10 H1060 V150 Q540 190 20 150 Z" fill="#FFFFFF" fill-opacity="0.18"/>', 1080, 470)


def badge(fill, star=False):
    body = (f'<path d="M64 8 L114 36 V92 L64 120 L14 92 V36 Z" fill="{fill}" {ink()}/>'
            f'<path d="M64 20 L102 42 V60 Q64 48 26 60 V42 Z" fill="#FFFFFF" fill-opacity="0.3"/>')
    if star:
        body += (f'<path d="M64 -2 L70 12 L85 12 L73 21 L78 35 L64 27 L50 35 L55 21 L43 12 L58 12 Z" '
                 f'fill="{GOLD}" {ink(4)}/>')
    return svg(body)


def row(fill_left, fill_right):
    return svg(f'<rect x="6" y="8" width="486" height="194" rx="24" fill="{fill_left}" {ink()}/>'
               f'<rect x="508" y="8" width="486" height="194" rx="24" fill="{fill_right}" {ink()}/>'
               f'<rect x="18" y="16" width="462" height="60" rx="18" fill="#FFFFFF" fill-opacity="0.2"/>'
               f'<rect x="520" y="16" width="462" height="60" rx="18" fill="#FFFFFF" fill-opacity="0.2"/>',
               1000, 210)


def got():
    return svg(f'<circle cx="64" cy="64" r="52" fill="{GRASS}" {ink()}/>'
               f'<path d="M38 66 L56 84 L92 44" fill="none" stroke="{LIGHT}" stroke-width="14" '
               f'stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M38 66 L56 84 L92 44" fill="none" {ink(4)}/>')


def lock():
    return svg(f'<path d="M40 58 V42 Q40 16 64 16 Q88 16 88 42 V58" fill="none" stroke="{INK}" stroke-width="18"/>'
               f'<path d="M40 58 V42 Q40 16 64 16 Q88 16 88 42 V58" fill="none" stroke="{STONE}" stroke-width="8"/>'
               f'<rect x="24" y="56" width="80" height="60" rx="14" fill="{GOLD}" {ink()}/>'
               f'<circle cx="64" cy="82" r="9" fill="{INK}"/><rect x="60" y="84" width="8" height="18" fill="{INK}"/>')


def tier(fill, trim):
    return svg(panel(6, 6, 828, 388, fill) +
               f'<rect x="30" y="26" width="780" height="70" rx="20" fill="{trim}" {ink(4)}/>', 840, 400)


def fund_row():
    return svg(f'<rect x="6" y="8" width="988" height="204" rx="24" fill="{PARCH}" {ink()}/>'
               f'<rect x="18" y="16" width="964" height="64" rx="18" fill="#FFFFFF" fill-opacity="0.3"/>'
               f'<rect x="205" y="22" width="250" height="176" rx="18" fill="#EAD8A8" fill-opacity="0.8"/>'
               f'<rect x="470" y="22" width="250" height="176" rx="18" fill="#CFE7F7" fill-opacity="0.9"/>'
               f'<rect x="735" y="22" width="250" height="176" rx="18" fill="#FBE3A0" fill-opacity="0.9"/>',
               1000, 220)


def pass_icon():
    # A ticket with a gold star: the season pass's side button.
    return svg(f'<path d="M14 34 H114 V52 Q102 64 114 76 V94 H14 V76 Q26 64 14 52 Z" fill="{SKY}" {ink()}/>'
               f'<path d="M84 36 V92" stroke="{INK}" stroke-width="4" stroke-dasharray="6 6"/>'
               f'<path d="M48 44 L54 58 L69 58 L57 67 L62 82 L48 73 L34 82 L39 67 L27 58 L42 58 Z" '
               f'fill="{GOLD}" {ink(4)}/>'
               f'<rect x="20" y="40" width="58" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>')


def fund_icon():
    # A money bag with a rising arrow: the growth fund's side button.
    return svg(f'<path d="M44 30 Q64 44 84 30 L76 44 Q108 62 104 92 Q100 116 64 116 Q28 116 24 92 Q20 62 52 44 Z" '
               f'fill="{WOOD}" {ink()}/>'
               f'<path d="M50 44 H78" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
               f'<circle cx="64" cy="84" r="18" fill="{GOLD}" {ink(4)}/>'
               f'<path d="M88 40 L108 18 M96 18 H108 V30" fill="none" stroke="{GRASS}" stroke-width="8" '
               f'stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M88 40 L108 18 M96 18 H108 V30" fill="none" {ink(3)}/>')


def main():
    write("Pass/Background.svg", background(SKY, "#A7E08A"))
    write("Pass/Header.svg", header(WOOD))
    write("Pass/LevelBadge.svg", badge(SKY))
    write("Pass/LevelBadgeGold.svg", badge(GOLD, star=True))
    write("Pass/LevelBadgeGrey.svg", badge(STONE))
    write("Pass/RowOdd.svg", row(PARCH, "#FBE3A0"))
    write("Pass/RowEven.svg", row("#EFDDB0", "#F7D47A"))
    write("Pass/Got.svg", got())
    write("Pass/Lock.svg", lock())
    write("Pass/TierSilver.svg", tier("#DDE3E8", STONE))
    write("Pass/TierGold.svg", tier("#FBE3A0", GOLD))
    write("Fund/Background.svg", background("#9FD8F0", "#B9E39C"))
    write("Fund/Header.svg", header(DEEP))
    write("Fund/Row.svg", fund_row())
    write("Fund/LevelBadge.svg", badge(RUBY))
    write("Home/Pass.svg", pass_icon())
    write("Home/Fund.svg", fund_icon())


if __name__ == "__main__":
    main()
