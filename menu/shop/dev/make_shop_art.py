"""The shop's pictures: the reward boxes of every box type (whole, lid "_T" and base "_B", each
on the same 256 x 256 canvas so the lid can be lifted off the base), the hero-card backs by
rarity, the diamond and gold pack pictures, the growth pack dialog's panel and the sold stamp (the
Offers page's banners: make_offer_art.py).

    python3 menu/shop/dev/make_shop_art.py     # from the repository root; rewrites the files

Style as resources/ART.md: flat shapes, ink outline #2B1D14, one top highlight.
"""
import importlib.util
import os

_HOME = os.path.join(os.path.dirname(__file__), "..", "..", "dev", "art", "make_home_art.py")
_spec = importlib.util.spec_from_file_location("make_home_art", _HOME)
home = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(home)
INK, ink, shine = home.INK, home.ink, home.shine
GOLD, RUBY, SKY, GRASS, WOOD, DEEP, STONE, PARCH = (home.GOLD, home.RUBY, home.SKY, home.GRASS, home.WOOD,
                                                    home.DEEP, home.STONE, home.PARCH)


def write(rel, text):
    home.write(os.path.join("Atlas", rel), text)


def svg(body, w=256, h=256):
    return home.svg(body, w, h)


# Box types by name: (body, band, gem) colours. Shop boxes rise from wood to royal purple.
BOXES = {
    "Task": (WOOD, GOLD, GRASS), "ADS": (WOOD, GOLD, SKY), "GameWin": ("#B5873A", GOLD, RUBY),
    "CommonNormal": (WOOD, STONE, STONE), "CommonNormalAdvanced": (WOOD, STONE, SKY),
    "CommonSilver": ("#6F7C88", "#D9E1E8", SKY), "CommonSilverAdvanced": ("#6F7C88", "#D9E1E8", RUBY),
    "CommonGold": ("#C58B12", GOLD, RUBY), "CommonGoldAdvanced": ("#C58B12", GOLD, "#8A5CF6"),
    "ShopSmall": (WOOD, "#D08A4B", GRASS), "ShopMiddle": ("#3F7FBF", GOLD, SKY),
    "ShopBig": ("#6B3FA0", GOLD, RUBY), "CommonPassSpecific": ("#C58B12", GOLD, "#8A5CF6"),
}


def box_base(body, band, gem):
    return (f'<rect x="34" y="122" width="188" height="104" rx="14" fill="{body}" {ink()}/>'
            f'<rect x="112" y="122" width="32" height="104" fill="{band}" {ink(4)}/>'
            f'<rect x="34" y="122" width="188" height="18" fill="{INK}" fill-opacity="0.25"/>'
            f'<rect x="108" y="116" width="40" height="40" rx="8" fill="{band}" {ink(4)}/>'
            f'<circle cx="128" cy="136" r="8" fill="{gem}" {ink(3)}/>')


def box_lid(body, band, gem):
    return (f'<path d="M30 124 Q30 58 128 58 Q226 58 226 124 Z" fill="{body}" {ink()}/>'
            f'<path d="M112 59 L144 59 L144 124 L112 124 Z" fill="{band}" {ink(4)}/>'
            f'<circle cx="128" cy="92" r="12" fill="{gem}" {ink(4)}/>'
            f'{shine(58, 70, 44, 12, 6)}')


def boxes():
    for name, colours in BOXES.items():
        base, lid = box_base(*colours), box_lid(*colours)
        write(f"Box/{name}.svg", svg(base + lid))
        write(f"Box/{name}_B.svg", svg(base))
        write(f"Box/{name}_T.svg", svg(lid))


def card_back(fill, pattern):
    # 300 x 400 hero card: a rounded frame, a lighter window for the portrait, corner studs.
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{pattern}" {ink(3)}/>'
                    for x, y in ((28, 28), (272, 28), (28, 372), (272, 372)))
    return svg(f'<rect x="6" y="6" width="288" height="388" rx="26" fill="{fill}" {ink()}/>'
               f'<rect x="26" y="54" width="248" height="220" rx="18" fill="{pattern}" fill-opacity="0.45"/>'
               f'{studs}{shine(30, 14, 240, 26, 12)}', 300, 400)


def diamonds(n):
    # 1 to 9 gems piled up: the bigger the pack, the bigger the pile.
    spots = [(64, 78), (40, 88), (88, 88), (52, 62), (76, 62), (28, 100), (100, 100), (64, 46), (64, 98)]
    body = ""
    for x, y in spots[:n][::-1]:
        body += (f'<path d="M{x - 22} {y - 8} L{x - 12} {y - 22} L{x + 12} {y - 22} L{x + 22} {y - 8} L{x} {y + 20} Z" '
                 f'fill="#5AD1FF" {ink(4)}/><path d="M{x - 12} {y - 18} L{x - 4} {y - 18} L{x - 10} {y - 8} Z" '
                 f'fill="#FFFFFF" fill-opacity="0.6"/>')
    return svg(body, 128, 128)


def gold_pile(n):
    body = ""
    for i in range(n):
        x, y = 34 + (i % 3) * 30, 96 - (i // 3) * 22
        body += (f'<ellipse cx="{x}" cy="{y}" rx="26" ry="12" fill="{GOLD}" {ink(4)}/>'
                 f'<ellipse cx="{x}" cy="{y - 2}" rx="14" ry="5" fill="#FFE58A"/>')
    return svg(body, 128, 128)


def banner(fill):
    return svg(f'<rect x="6" y="6" width="948" height="328" rx="30" fill="{fill}" {ink()}/>'
               f'<rect x="24" y="24" width="912" height="292" rx="22" fill="{PARCH}" fill-opacity="0.25"/>'
               f'{shine(40, 16, 880, 30, 14)}', 960, 340)


def sold():
    return svg(f'<g transform="rotate(-14 120 60)"><rect x="16" y="24" width="208" height="72" rx="14" '
               f'fill="none" stroke="{RUBY}" stroke-width="10"/><rect x="30" y="38" width="180" height="44" rx="8" '
               f'fill="{RUBY}" fill-opacity="0.85"/></g>', 240, 120)


def grow_pack_icon():
    # 128 x 128: a green gift box with a gold ribbon and a rising arrow.
    return svg(f'<rect x="18" y="52" width="92" height="62" rx="10" fill="{GRASS}" {ink()}/>'
               f'<rect x="12" y="38" width="104" height="22" rx="8" fill="{GRASS}" {ink()}/>'
               f'<rect x="56" y="38" width="16" height="76" fill="{GOLD}" {ink(4)}/>'
               f'<path d="M64 36 C48 12 28 22 44 36 Z M64 36 C80 12 100 22 84 36 Z" fill="{GOLD}" {ink(4)}/>'
               f'<path d="M96 30 L96 6 M86 16 L96 6 L106 16" fill="none" stroke="{RUBY}" stroke-width="8" '
               f'stroke-linecap="round" stroke-linejoin="round"/>{shine(24, 44, 30, 8, 4)}', 128, 128)


def main():
    boxes()
    for rarity, (fill, pattern) in enumerate(((STONE, "#D9E1E8"), (SKY, "#D8F1FF"), ("#B07CF6", "#F0E3FF")), 1):
        write(f"Shop/Card_{rarity}.svg", card_back(fill, pattern))
    for i in range(9):
        write(f"Shop/Diamond_{i}.svg", diamonds(i + 1))
    for i, n in enumerate((3, 6, 9)):
        write(f"Shop/Gold_{i}.svg", gold_pile(n))
    write("Shop/BundleGrow.9s40.svg", banner(GRASS))  # the growth pack dialog's panel
    write("Shop/Sold.svg", sold())
    write("Home/GrowPack.svg", grow_pack_icon())


if __name__ == "__main__":
    main()
