#!/usr/bin/env python3
"""Writes the board's art: hero parts and skeletons, coin and boxes, block frames, chapter grids.

  python3 battle/dev/art/make_board_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  resources/Atlas/Hero/<id>_<part>.svg   parts of the ten heroes, authored in place on a 148 box
  resources/Atlas/Hero/<id>_<lv>.svg     the whole hero on its level frame (portraits, icons)
  resources/Atlas/Hero/1_*.svg           coin and the three boxes (lid and base)
  resources/Atlas/Block/Block_<n>.svg    level frames: stone, bronze, silver, gold, ruby,
                                         amethyst, diamond
  resources/Hero/<id>.json, Hero/1.json  skeletons (bones, slots, skins by level, animations)
Style: flat shapes, #2B1D14 outline of 6 units, one soft shadow under characters.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "resources")
INK = "#2B1D14"
BOX = 148


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(body, w=BOX, h=BOX):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def shade(hex_colour, f):
    """Lighter (f > 0) or darker (f < 0) version of a colour."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 0:
        r, g, b = (int(c + (255 - c) * f) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + f)) for c in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def stroke(w=6):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# ------------------------------------------------------------------------------------------
# Heroes: id, name, main colour, skin colour, head accessory, held item

HEROES = [
    (200001, "Archer", "#4CAF50", "#F2C29B", "hood", "bow"),
    (200002, "BullWarrior", "#B5452F", "#9C6B4E", "horns", "axe"),
    (200003, "Mummy", "#E8DDC0", "#E8DDC0", "wraps", "none"),
    (200004, "Pharaoh", "#3A6FD8", "#C98E5A", "nemes", "staff"),
    (200005, "Boxer", "#E5484D", "#F2C29B", "band", "glove"),
    (200006, "BombMan", "#4A4A5A", "#F2C29B", "goggles", "bomb"),
    (200007, "Murloc", "#2FB8A8", "#2FB8A8", "fins", "trident"),
    (200008, "Batman", "#5B3E8C", "#F2C29B", "batears", "wing"),
    (200009, "Ninja", "#2F3A6B", "#F2C29B", "mask", "star"),
    (200010, "DeathRock", "#8E9AA6", "#8E9AA6", "rocks", "fist"),
]


def part_shadow():
    return '<ellipse cx="74" cy="131" rx="40" ry="9" fill="#000000" fill-opacity="0.25"/>'


def part_leg(x, colour):
    return (f'<rect x="{x}" y="100" width="16" height="30" rx="6" fill="{shade(colour, -0.35)}" {stroke()}/>'
            f'<rect x="{x - 3}" y="122" width="22" height="10" rx="5" fill="{INK}"/>')


def part_body(colour, hero):
    belt = shade(colour, -0.45)
    extra = ""
    if hero == "wraps":
        extra = ''.join(f'<path d="M48 {y} L100 {y + 6}" fill="none" {stroke(3)}/>' for y in (80, 92, 104))
    elif hero == "nemes":
        extra = f'<path d="M56 72 L92 72 L86 90 L62 90 Z" fill="#FFC93C" {stroke(4)}/>'
    elif hero == "rocks":
        extra = f'<path d="M58 80 L66 90 L60 100 M86 78 L80 92 L90 102" fill="none" {stroke(3)}/>'
    elif hero == "batears":
        extra = f'<path d="M62 84 L74 78 L86 84 L74 96 Z" fill="#FFC93C" {stroke(3)}/>'
    return (f'<rect x="44" y="68" width="60" height="44" rx="18" fill="{colour}" {stroke()}/>'
            f'<rect x="46" y="98" width="56" height="8" fill="{belt}"/>' + extra)


def part_arm(x, colour, skin):
    return (f'<rect x="{x}" y="72" width="16" height="32" rx="8" fill="{colour}" {stroke()}/>'
            f'<circle cx="{x + 8}" cy="106" r="8" fill="{skin}" {stroke(5)}/>')


def held_item(item, colour):
    """Drawn with the right arm (x 102..118, hand at 110,106)."""
    if item == "bow":
        return (f'<path d="M120 70 Q140 106 120 142" fill="none" stroke="#8C5A2B" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M120 70 Q140 106 120 142" fill="none" {stroke(2)}/>'
                f'<path d="M120 72 L120 140" stroke="#F6E7C1" stroke-width="2"/>')
    if item == "axe":
        return (f'<rect x="106" y="60" width="8" height="60" rx="3" fill="#8C5A2B" {stroke(4)}/>'
                f'<path d="M114 62 Q138 66 134 90 Q124 80 114 82 Z" fill="#C9D1D9" {stroke(4)}/>')
    if item == "staff":
        return (f'<rect x="107" y="52" width="7" height="78" rx="3" fill="#FFC93C" {stroke(4)}/>'
                f'<circle cx="110" cy="50" r="9" fill="#3FA9F5" {stroke(4)}/>')
    if item == "glove":
        return f'<circle cx="112" cy="104" r="15" fill="#E5484D" {stroke()}/>'
    if item == "bomb":
        return (f'<circle cx="118" cy="104" r="14" fill="#2B1D14" {stroke(4)}/>'
                f'<path d="M124 92 Q130 84 136 86" fill="none" stroke="#FF6A3D" stroke-width="4"/>'
                f'<circle cx="137" cy="85" r="4" fill="#FFC93C"/>')
    if item == "trident":
        return (f'<rect x="107" y="48" width="6" height="82" rx="3" fill="#FFC93C" {stroke(3)}/>'
                f'<path d="M98 56 L98 44 M110 50 L110 36 M122 56 L122 44 M98 56 L122 56" fill="none" {stroke(5)}/>')
    if item == "wing":
        return f'<path d="M116 74 L142 66 L136 84 L144 96 L124 98 Z" fill="{shade(colour, -0.3)}" {stroke(4)}/>'
    if item == "star":
        return (f'<path d="M122 92 L126 102 L136 104 L126 108 L122 118 L118 108 L108 104 L118 102 Z" '
                f'fill="#C9D1D9" {stroke(3)}/>')
    if item == "fist":
        return f'<rect x="100" y="94" width="24" height="22" rx="6" fill="{shade(colour, -0.2)}" {stroke()}/>'
    return ""


def part_head(colour, skin, hero):
    face = skin
    eyes = (f'<circle cx="63" cy="48" r="7" fill="#FFFFFF" {stroke(3)}/><circle cx="85" cy="48" r="7" fill="#FFFFFF" {stroke(3)}/>'
            f'<circle cx="64" cy="49" r="3" fill="{INK}"/><circle cx="86" cy="49" r="3" fill="{INK}"/>')
    mouth = f'<path d="M66 64 Q74 70 82 64" fill="none" {stroke(3)}/>'
    base = f'<circle cx="74" cy="48" r="30" fill="{face}" {stroke()}/>'
    top = ""
    if hero == "hood":
        top = (f'<path d="M42 52 Q40 14 74 12 Q108 14 106 52 Q98 30 74 30 Q50 30 42 52 Z" fill="{colour}" {stroke()}/>'
               f'<path d="M100 26 L116 16" {stroke(4)}/>')
    elif hero == "horns":
        top = (f'<path d="M48 30 Q30 24 28 6 Q42 18 56 20 Z" fill="#F6E7C1" {stroke(5)}/>'
               f'<path d="M100 30 Q118 24 120 6 Q106 18 92 20 Z" fill="#F6E7C1" {stroke(5)}/>'
               f'<ellipse cx="74" cy="62" rx="14" ry="9" fill="{shade(colour, 0.3)}" {stroke(3)}/>')
        mouth = ""
    elif hero == "wraps":
        top = ''.join(f'<path d="M46 {y} Q74 {y + 8} 102 {y - 2}" fill="none" {stroke(3)}/>' for y in (30, 40, 60))
        mouth = ""
    elif hero == "nemes":
        top = (f'<path d="M42 70 L44 30 Q74 6 104 30 L106 70 L96 70 L94 40 Q74 30 54 40 L52 70 Z" fill="#FFC93C" {stroke(5)}/>'
               f'<path d="M50 36 L98 36" stroke="#3A6FD8" stroke-width="5"/>')
    elif hero == "band":
        top = f'<rect x="44" y="26" width="60" height="10" rx="4" fill="{colour}" {stroke(4)}/>'
    elif hero == "goggles":
        top = (f'<rect x="44" y="38" width="60" height="6" fill="{INK}"/>'
               f'<circle cx="63" cy="44" r="10" fill="#FFC93C" fill-opacity="0.6" {stroke(4)}/>'
               f'<circle cx="85" cy="44" r="10" fill="#FFC93C" fill-opacity="0.6" {stroke(4)}/>')
    elif hero == "fins":
        top = (f'<path d="M50 26 L58 6 L68 22 L76 2 L84 22 L94 6 L98 28 Z" fill="{shade(colour, -0.25)}" {stroke(4)}/>'
               f'<path d="M44 56 L30 48 L34 64 Z M104 56 L118 48 L114 64 Z" fill="{shade(colour, -0.25)}" {stroke(4)}/>')
        mouth = f'<path d="M62 64 L86 64" {stroke(4)}/>'
    elif hero == "batears":
        top = (f'<path d="M46 40 Q44 40 48 10 L60 26 Q74 20 88 26 L100 10 Q104 40 102 40 Q74 34 46 40 Z" fill="{colour}" {stroke(5)}/>'
               f'<rect x="46" y="34" width="56" height="20" rx="8" fill="{colour}" {stroke(4)}/>')
        eyes = f'<path d="M56 44 L68 44 M80 44 L92 44" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    elif hero == "mask":
        top = (f'<path d="M44 30 Q74 8 104 30 L104 40 L44 40 Z" fill="{colour}" {stroke(4)}/>'
               f'<rect x="44" y="56" width="60" height="20" rx="8" fill="{colour}" {stroke(4)}/>'
               f'<path d="M104 34 L122 28 L118 40 Z" fill="#E5484D" {stroke(3)}/>')
        mouth = ""
    elif hero == "rocks":
        base = f'<path d="M46 28 L70 16 L98 22 L106 48 L96 74 L56 76 L42 52 Z" fill="{colour}" {stroke()}/>'
        top = f'<path d="M60 24 L66 34 M90 62 L96 54" fill="none" {stroke(3)}/>'
        eyes = (f'<circle cx="63" cy="48" r="6" fill="#FF6A3D" {stroke(3)}/>'
                f'<circle cx="85" cy="48" r="6" fill="#FF6A3D" {stroke(3)}/>')
        mouth = f'<path d="M62 64 L70 60 L78 64 L86 60" fill="none" {stroke(3)}/>'
    return base + eyes + mouth + top


HERO_PARTS = ["shadow", "legL", "legR", "armL", "body", "head", "armR"]
BONES = [
    {"name": "root", "px": 74, "py": 130},
    {"name": "body", "parent": "root", "px": 74, "py": 110},
    {"name": "legL", "parent": "root", "px": 62, "py": 104},
    {"name": "legR", "parent": "root", "px": 86, "py": 104},
    {"name": "head", "parent": "body", "px": 74, "py": 74},
    {"name": "armL", "parent": "body", "px": 38, "py": 76},
    {"name": "armR", "parent": "body", "px": 110, "py": 76},
]


def hero_part_svgs(colour, skin, hero, item):
    return {
        "shadow": part_shadow(),
        "legL": part_leg(54, colour),
        "legR": part_leg(78, colour),
        "armL": part_arm(30, colour, skin),
        "body": part_body(colour, hero),
        "head": part_head(colour, skin, hero),
        "armR": part_arm(102, colour, skin) + held_item(item, colour),
    }


HERO_ANIMATIONS = {
    "standby": {"duration": 1.2, "bones": {
        "body": {"y": [[0, 0], [0.6, -3], [1.2, 0]], "scale": [[0, 1], [0.6, 1.02], [1.2, 1]]},
        "head": {"rotation": [[0, 0], [0.6, 3], [1.2, 0]]},
        "armL": {"rotation": [[0, 0], [0.6, 8], [1.2, 0]]},
        "armR": {"rotation": [[0, 0], [0.6, -8], [1.2, 0]]}}},
    "attack": {"duration": 0.45, "bones": {
        "body": {"rotation": [[0, 0], [0.15, -6], [0.3, 4], [0.45, 0]], "y": [[0, 0], [0.15, -4], [0.45, 0]]},
        "armR": {"rotation": [[0, 0], [0.15, -70], [0.3, 30], [0.45, 0]]},
        "armL": {"rotation": [[0, 0], [0.15, 20], [0.45, 0]]},
        "head": {"rotation": [[0, 0], [0.15, -5], [0.45, 0]]}}},
}


# ------------------------------------------------------------------------------------------
# Block frames by level: stone, bronze, silver, gold, ruby, amethyst, diamond

FRAMES = [("stone", "#8E9AA6"), ("bronze", "#C07A3A"), ("silver", "#C9D1D9"), ("gold", "#FFC93C"),
          ("ruby", "#E5484D"), ("amethyst", "#8A5CF6"), ("diamond", "#7FD1FF")]


def frame_svg(level):
    name, c = FRAMES[level - 1]
    gems = ""
    for i in range(min(level, 7)):
        x = 74 + (i - (level - 1) / 2) * 14
        gems += f'<circle cx="{x:.1f}" cy="134" r="5" fill="{shade(c, 0.5)}" {stroke(2)}/>'
    return svg(
        f'<rect x="6" y="10" width="136" height="132" rx="22" fill="{shade(c, -0.35)}" {stroke()}/>'
        f'<rect x="6" y="6" width="136" height="124" rx="22" fill="{c}" {stroke()}/>'
        f'<rect x="18" y="18" width="112" height="100" rx="14" fill="{shade(c, 0.35)}" fill-opacity="0.55"/>'
        f'<path d="M24 24 L60 24" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6" stroke-linecap="round"/>'
        + gems)


# ------------------------------------------------------------------------------------------
# Coin and boxes: "Hero/1", skin 1 the coin, 2..4 boxes (wood, silver, gold)

BOX_COLOURS = {2: ("#8C5A2B", "#C07A3A"), 3: ("#8E9AA6", "#C9D1D9"), 4: ("#C9962A", "#FFC93C")}


def star_path(cx, cy, outer, inner, points=5):
    """A star with its first point straight up, as an SVG path."""
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points
        corners.append(f"{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}")
    return "M" + " L".join(corners) + " Z"


def coin_svg():
    """A gold coin: rim, face, an embossed ring and a raised star (its lit edge up-left)."""
    star = star_path(74, 71, 19, 8)
    return svg(part_shadow() +
               f'<circle cx="74" cy="74" r="44" fill="#C9962A" {stroke()}/>'
               f'<circle cx="74" cy="70" r="40" fill="#FFC93C" {stroke(4)}/>'
               f'<circle cx="74" cy="70" r="28" fill="none" stroke="#C9962A" stroke-width="5"/>'
               f'<circle cx="74" cy="70" r="24" fill="none" stroke="#FFE08A" stroke-width="2"/>'
               f'<path d="{star}" transform="translate(1.5 2)" fill="#C9962A"/>'
               f'<path d="{star}" fill="#FFE08A" stroke="#A8781C" stroke-width="3" stroke-linejoin="round"/>'
               f'<path d="M56 50 L64 46" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')


def box_base_svg(level):
    dark, light = BOX_COLOURS[level]
    return svg(part_shadow() +
               f'<rect x="28" y="66" width="92" height="60" rx="10" fill="{light}" {stroke()}/>'
               f'<rect x="28" y="92" width="92" height="10" fill="{dark}"/>'
               f'<rect x="66" y="84" width="16" height="24" rx="4" fill="#FFC93C" {stroke(4)}/>')


def box_lid_svg(level):
    dark, light = BOX_COLOURS[level]
    return svg(f'<path d="M24 70 L24 52 Q74 20 124 52 L124 70 Z" fill="{dark}" {stroke()}/>'
               f'<path d="M40 56 Q74 34 108 56" fill="none" stroke="{light}" stroke-width="6"/>')


def main():
    for lv in range(1, 8):
        write(f"Atlas/Block/Block_{lv}.svg", frame_svg(lv))
    write("Atlas/Block/Star.svg", svg(
        f'<path d="M22 3 L28 16 L42 17 L31 26 L35 40 L22 32 L9 40 L13 26 L2 17 L16 16 Z" '
        f'fill="#FFC93C" {stroke(3)}/>', 44, 44))
    for hid, name, colour, skin, hero, item in HEROES:
        parts = hero_part_svgs(colour, skin, hero, item)
        for part, body in parts.items():
            write(f"Atlas/Hero/{hid}_{part}.svg", svg(body))
        whole = "".join(parts[p] for p in HERO_PARTS)
        for lv in range(1, 8):
            frame = frame_svg(lv).split("\n")[1]
            write(f"Atlas/Hero/{hid}_{lv}.svg", svg(frame + f'<g transform="translate(10 4) scale(0.865)">{whole}</g>'))
        slots = [{"name": "frame", "bone": "root"}]
        slots += [{"name": p, "bone": ("root" if p == "shadow" else p), "attachment": f"Atlas/Hero/{hid}_{p}"}
                  for p in HERO_PARTS]
        skeleton = {
            "name": name, "width": BOX, "height": BOX, "bones": BONES, "slots": slots,
            "skins": {"default": {"frame": "Atlas/Block/Block_1"}}
            | {str(lv): {"frame": f"Atlas/Block/Block_{lv}"} for lv in range(1, 8)},
            "animations": HERO_ANIMATIONS,
        }
        write(f"Hero/{hid}.json", json.dumps(skeleton, indent=1) + "\n")
    write("Atlas/Hero/1_coin.svg", coin_svg())
    for lv in (2, 3, 4):
        write(f"Atlas/Hero/1_box{lv}_base.svg", box_base_svg(lv))
        write(f"Atlas/Hero/1_box{lv}_lid.svg", box_lid_svg(lv))
    coin = {
        "name": "Coin", "width": BOX, "height": BOX,
        "bones": [{"name": "root", "px": 74, "py": 126}, {"name": "base", "parent": "root", "px": 74, "py": 126},
                  {"name": "lid", "parent": "base", "px": 28, "py": 66}],
        "slots": [{"name": "coin", "bone": "base"}, {"name": "boxBase", "bone": "base"}, {"name": "boxLid", "bone": "lid"}],
        "skins": {"default": {"coin": "Atlas/Hero/1_coin", "boxBase": "", "boxLid": ""}}
        | {str(lv): {"coin": "", "boxBase": f"Atlas/Hero/1_box{lv}_base", "boxLid": f"Atlas/Hero/1_box{lv}_lid"}
           for lv in (2, 3, 4)} | {"1": {"coin": "Atlas/Hero/1_coin", "boxBase": "", "boxLid": ""}},
        "animations": {
            "standby": {"duration": 1.0, "bones": {"base": {"y": [[0, 0], [0.5, -3], [1.0, 0]]}}},
            "animation": {"duration": 0.8, "bones": {
                "base": {"scale": [[0, 1], [0.15, 1.12], [0.3, 0.95], [0.45, 1.05], [0.8, 1]]},
                "lid": {"rotation": [[0, 0], [0.3, 0], [0.55, -50], [0.8, -40]], "y": [[0, 0], [0.3, 0], [0.55, -24], [0.8, -20]]}}},
        },
    }
    write("Hero/1.json", json.dumps(coin, indent=1) + "\n")


if __name__ == "__main__":
    main()
