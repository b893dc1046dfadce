"""The hero collection's pictures: card frames and patterns by rarity (and the grey "UnGot" frame
of heroes not yet summoned), the six attribute icons, and the card's small marks (lock, rare
star, summon and upgrade icons, the level-up streamer, the empty battle slot, the dividing line,
the skill frames by skill rarity).

    python3 menu/hero/dev/make_hero_art.py     # from the repository root; rewrites the files

Style as resources/ART.md: flat shapes, ink outline #2B1D14, one top highlight, no gradients.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "Atlas")
INK = "#2B1D14"
GOLD, GOLD_L, GOLD_D = "#FFC93C", "#FFE089", "#D99E1C"
RUBY, GRASS, GRASS_L, SKY = "#E5484D", "#7CC65A", "#A8E08A", "#7FD1FF"
PARCH, WOOD, DEEP, STONE = "#F6E7C1", "#8C5A2B", "#5A3718", "#8E9AA6"

# Rarity colours: Common stone-blue, UnCommon purple, Rare gold; UnGot plain stone.
RARITY = {
    "Common": ("#6FA8DC", "#A9CCEE"),
    "UnCommon": ("#9B6FE0", "#C6AAF2"),
    "Rare": ("#F2A93B", "#FFD88A"),
    "UnGot": ("#9AA3AD", "#C4CAD1"),
}
ATTRIBUTES = {"Physics": "#E8E2D0", "Water": "#3FA9F5", "Fire": "#FF6A3D",
              "Earth": "#B5873A", "Poison": "#8BD346", "Dark": "#8A5CF6"}


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text + "\n")


def svg(body, w=128, h=128):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def ink(width=6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def card_frame(main, light):
    # A 9-slice of 160 x 160 with 48-unit borders: a coloured frame around a parchment well.
    return svg(
        f'<rect x="3" y="3" width="154" height="154" rx="26" fill="{main}" {ink()}/>'
        f'<rect x="12" y="9" width="136" height="30" rx="14" fill="{light}" fill-opacity="0.8"/>'
        f'<rect x="20" y="20" width="120" height="120" rx="16" fill="{PARCH}" {ink(4)}/>', 160, 160)


def card_pattern(light):
    # Rays from the top centre behind the portrait, in the frame's light colour.
    rays = []
    for i in range(9):
        a0 = math.radians(200 + i * 16)
        a1 = math.radians(206 + i * 16)
        x0, y0 = 125 + 300 * math.cos(a0), 150 - 300 * math.sin(a0)
        x1, y1 = 125 + 300 * math.cos(a1), 150 - 300 * math.sin(a1)
        rays.append(f'<path d="M125 150 L{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f} Z" fill="{light}" fill-opacity="0.45"/>')
    return svg("".join(rays), 250, 368)


def attribute_icon(name, colour):
    glyph = {
        "Physics": f'<path d="M64 26 L74 36 L50 88 L40 88 L40 78 Z" fill="#FFFFFF" {ink(5)}/>'
                   f'<path d="M34 80 L56 98 M40 96 L30 106" fill="none" {ink(7)}/>',
        "Water": f'<path d="M64 28 C80 52 88 64 88 78 A24 24 0 0 1 40 78 C40 64 48 52 64 28 Z" fill="#FFFFFF" {ink(5)}/>',
        "Fire": f'<path d="M64 26 C84 48 90 62 88 80 A24 24 0 0 1 40 80 C38 66 48 58 52 46 C58 56 60 60 66 62 C68 50 66 38 64 26 Z" fill="#FFE089" {ink(5)}/>',
        "Earth": f'<path d="M30 92 L50 44 L64 64 L76 48 L98 92 Z" fill="#F6E7C1" {ink(5)}/>',
        "Poison": f'<circle cx="64" cy="58" r="22" fill="#FFFFFF" {ink(5)}/>'
                  f'<circle cx="56" cy="56" r="5" fill="{INK}"/><circle cx="72" cy="56" r="5" fill="{INK}"/>'
                  f'<path d="M52 88 L76 88" {ink(6)}/>',
        "Dark": f'<path d="M76 30 A34 34 0 1 0 98 80 A26 26 0 1 1 76 30 Z" fill="#FFF6DC" {ink(5)}/>',
    }[name]
    return svg(f'<circle cx="64" cy="64" r="56" fill="{colour}" {ink()}/>'
               f'<path d="M28 44 A40 40 0 0 1 100 44" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>'
               + glyph)


def marks():
    out = {}
    out["Lock"] = svg(f'<path d="M42 58 V44 A22 22 0 0 1 86 44 V58" fill="none" {ink(10)}/>'
                      f'<path d="M42 58 V44 A22 22 0 0 1 86 44 V58" fill="none" stroke="{STONE}" stroke-width="4"/>'
                      f'<rect x="28" y="56" width="72" height="56" rx="12" fill="{GOLD}" {ink()}/>'
                      f'<rect x="36" y="62" width="56" height="12" rx="6" fill="{GOLD_L}"/>'
                      f'<circle cx="64" cy="84" r="7" fill="{INK}"/><rect x="61" y="84" width="6" height="16" fill="{INK}"/>')
    star = " ".join(f"{64 + r * math.sin(math.radians(i * 36)):.1f},{66 - r * math.cos(math.radians(i * 36)):.1f}"
                    for i, r in zip(range(10), [52, 22] * 5))
    out["Special"] = svg(f'<polygon points="{star}" fill="{GOLD}" {ink()}/>'
                         f'<circle cx="54" cy="50" r="7" fill="#FFFFFF" fill-opacity="0.7"/>')
    out["Upgrade"] = svg(f'<path d="M64 18 L104 62 L80 62 L80 108 L48 108 L48 62 L24 62 Z" fill="{GRASS}" {ink()}/>'
                         f'<path d="M64 32 L88 56" stroke="{GRASS_L}" stroke-width="8" stroke-linecap="round"/>')
    spark = " ".join(f"{64 + r * math.sin(math.radians(i * 45)):.1f},{64 - r * math.cos(math.radians(i * 45)):.1f}"
                     for i, r in zip(range(8), [54, 18] * 4))
    out["Summon"] = svg(f'<polygon points="{spark}" fill="{SKY}" {ink()}/><circle cx="64" cy="64" r="10" fill="#FFFFFF"/>')
    out["Question"] = svg(f'<circle cx="64" cy="64" r="56" fill="{STONE}" {ink()}/>'
                          f'<path d="M44 48 A20 20 0 1 1 72 66 Q64 70 64 80" fill="none" stroke="#FFF8E7" stroke-width="12" stroke-linecap="round"/>'
                          f'<circle cx="64" cy="98" r="7" fill="#FFF8E7"/>')
    out["Streamer"] = svg(f'<path d="M6 6 H110 L94 30 L110 54 H6 Z" fill="{RUBY}" {ink()}/>'
                          f'<path d="M14 16 H90" stroke="#F58A8D" stroke-width="6" stroke-linecap="round"/>', 116, 60)
    out["SlotEmpty.9s40"] = svg(f'<rect x="6" y="6" width="148" height="148" rx="24" fill="{DEEP}" fill-opacity="0.35" '
                                f'stroke="#FFF8E7" stroke-opacity="0.8" stroke-width="6" stroke-dasharray="18 12"/>', 160, 160)
    out["Line"] = svg(f'<rect x="3" y="3" width="954" height="10" rx="5" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
                      f'<circle cx="480" cy="8" r="7" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>', 960, 16)
    out["BarBg.9s20"] = svg(f'<rect x="3" y="3" width="74" height="34" rx="17" fill="{DEEP}" {ink(5)}/>', 80, 40)
    out["BarFill"] = svg(f'<rect x="0" y="0" width="64" height="28" rx="14" fill="{GRASS}"/>'
                              f'<rect x="6" y="4" width="52" height="8" rx="4" fill="{GRASS_L}"/>', 64, 28)
    out["BarFull"] = svg(f'<rect x="0" y="0" width="64" height="28" rx="14" fill="{GOLD}"/>'
                              f'<rect x="6" y="4" width="52" height="8" rx="4" fill="{GOLD_L}"/>', 64, 28)
    out["Glow"] = svg('<circle cx="64" cy="64" r="60" fill="#FFE089" fill-opacity="0.35"/>'
                      '<circle cx="64" cy="64" r="42" fill="#FFE089" fill-opacity="0.4"/>')
    for rarity, colour in ((1, "#8E9AA6"), (2, "#9B6FE0"), (3, "#F2A93B")):
        out[f"SkillFrame_{rarity}"] = svg(f'<rect x="4" y="4" width="120" height="120" rx="24" fill="{colour}" {ink()}/>'
                                          f'<rect x="14" y="10" width="100" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.35"/>')
    return out


def main():
    for name, (main_c, light) in RARITY.items():
        write(f"HeroCardBG/{name}.9s48.svg", card_frame(main_c, light))
        write(f"HeroCardBG/Pattern_{name}.svg", card_pattern(light))
    for name, colour in ATTRIBUTES.items():
        write(f"Attribute/{name}.svg", attribute_icon(name, colour))
    for name, text in marks().items():
        write(f"HeroUI/{name}.svg", text)


if __name__ == "__main__":
    main()
