#!/usr/bin/env python3
"""Writes the heroes' weapon sprites (atlas "Atlas/Arms") and the monster effect icons
(atlas "Atlas/Buff").

  python3 battle/dev/art/make_arms_art.py      (from the repository root)

Weapons point up (the way they fly or face at rotation 0) and come in three picture tiers by
the launching block's grade: <Name>_0 plain, <Name>_1 silver, <Name>_2 gold. Sizes are the
sizes the battle shows them at:
  Arrow 36x110, Clod 72, Ax 90x150, Bat 110x90, AirWave 140x70, Fist 110, PoisonGas 280x220,
  Blister 70; without tiers (one picture, _0): Sandstorm 148, Swirl 148, SmokeBomb 296.
The called bat is a skeleton, resources/Arms/SingleBat.json, over parts on its 110x90 box
(SingleBat_<tier>_wingL, _wingR, _body, and SingleBat_shadow, SingleBat_glow), one skin per
tier ("1" to "3") and the looping flap "fly"; the spinning weapon's bats are the same bat drawn
whole.
Effect icons (64): Corruption, SlowDown, Explode, IceBreath, Bleed, Dizzy, Imprison, Curse,
Burn, Freeze, drawn over a monster while an effect of the type runs.
Outputs are committed, so the game never runs this.
"""
import json
import math

from make_board_art import INK, shade, stroke, svg, write

METAL = ["#8E9AA6", "#E4ECF2", "#FFC93C"]  # stone-grey iron, silver, gold
TRIM = ["#8C5A2B", "#A9B6C2", "#D99E1C"]


def arrow(t):
    head = METAL[t]
    return svg(
        f'<path d="M18 100 L10 112 M18 100 L26 112" fill="none" {stroke(5)}/>'
        f'<rect x="14" y="26" width="8" height="72" rx="3" fill="{TRIM[t]}" {stroke(4)}/>'
        f'<path d="M6 96 L18 84 L30 96 L30 108 L18 98 L6 108 Z" fill="#FFF8E7" {stroke(4)}/>'
        f'<path d="M18 2 L32 32 L18 26 L4 32 Z" fill="{head}" {stroke(4)}/>', 36, 110)


def clod(t):
    base = ["#B5873A", "#C7A36B", "#E8B84A"][t]
    glow = "" if t < 2 else '<circle cx="36" cy="36" r="34" fill="#FFE089" fill-opacity="0.35"/>'
    return svg(
        glow +
        f'<path d="M14 22 L34 8 L58 16 L66 40 L54 62 L26 64 L8 46 Z" fill="{base}" {stroke(5)}/>'
        f'<path d="M22 28 L34 20 L46 24" fill="none" stroke="{shade(base, 0.45)}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="44" cy="44" r="5" fill="{shade(base, -0.3)}"/>', 72, 72)


def ax(t):
    blade = METAL[t]
    return svg(
        f'<rect x="40" y="30" width="10" height="116" rx="4" fill="{TRIM[t]}" {stroke(5)}/>'
        f'<path d="M45 8 C78 14 88 40 80 66 C68 56 56 54 45 58 Z" fill="{blade}" {stroke(5)}/>'
        f'<path d="M45 8 C12 14 2 40 10 66 C22 56 34 54 45 58 Z" fill="{shade(blade, -0.12)}" {stroke(5)}/>'
        f'<path d="M70 24 C76 32 78 42 76 52" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>',
        90, 150)


BAT_WING_L = "M55 44 C40 20 20 16 4 26 C12 34 14 44 10 56 C20 50 30 54 36 62 C42 54 48 52 55 56 Z"
SPIN_BAT = ["#5B3B8A", "#7A5CB8", "#8A5CF6"]  # the bats on the Batman's spinning weapon
CALLED_BAT = ["#4B3570", "#6A4AA6", "#B08AFF"]  # the single bats it calls


def bat_parts(t, body):
    """A bat in three parts on the 110 x 90 box: the two wings (pivots at the shoulders, 50 46 and
    60 46) and the body with ears and face. Tiers: plain, silver ear tips, gold ear tips and eyes."""
    wing = shade(body, -0.25)
    rib = shade(body, -0.55)
    ribs = "".join(f'<path d="{d}" fill="none" stroke="{rib}" stroke-width="3" stroke-linecap="round"/>'
                   for d in ("M50 46 L12 30", "M50 49 L14 50", "M51 52 L34 58"))
    wing_l = f'<path d="{BAT_WING_L}" fill="{wing}" {stroke(5)}/>' + ribs
    ears = ["", "#E4ECF2", "#FFC93C"][t]
    eyes = "#FFC93C" if t == 2 else "#FFF8E7"
    face = (f'<path d="M44 36 L46 24 L52 34 M66 36 L64 24 L58 34" fill="{body}" {stroke(4)}/>'
            + (f'<path d="M45.5 30 L46 24 L48.5 28 M64.5 30 L64 24 L61.5 28" fill="none" stroke="{ears}" '
               f'stroke-width="3" stroke-linecap="round"/>' if ears else "")
            + f'<ellipse cx="55" cy="52" rx="16" ry="20" fill="{body}" {stroke(5)}/>'
            + f'<ellipse cx="55" cy="60" rx="9" ry="9" fill="{shade(body, 0.3)}"/>'
            + f'<circle cx="49" cy="48" r="4" fill="{eyes}"/><circle cx="61" cy="48" r="4" fill="{eyes}"/>'
            + f'<circle cx="49" cy="49" r="1.8" fill="{INK}"/><circle cx="61" cy="49" r="1.8" fill="{INK}"/>'
            + f'<path d="M51 56 L52.5 60 L54 56 M56 56 L57.5 60 L59 56" fill="#FFFFFF" {stroke(1.5)}/>')
    return {"wingL": wing_l, "wingR": f'<g transform="matrix(-1 0 0 1 110 0)">{wing_l}</g>', "body": face}


def bat(t):
    parts = bat_parts(t, SPIN_BAT[t])
    return svg(parts["wingL"] + parts["wingR"] + parts["body"], 110, 90)


SINGLE_BAT_SLOTS = ["shadow", "glow", "wingL", "wingR", "body"]


def single_bat_skeleton():
    """The called bat's skeleton "Arms/SingleBat": skins "1" to "3" by tier, the looping "fly"
    flap (wings up and down about the shoulders, the body bobbing against them)."""
    skins = {}
    for t in range(3):
        skin = {p: f"Atlas/Arms/SingleBat_{t}_{p}" for p in ("wingL", "wingR", "body")}
        skin["glow"] = "Atlas/Arms/SingleBat_glow" if t == 2 else ""
        skins[str(t + 1)] = skin
    skins["default"] = skins["1"]
    flap = 0.4
    return {
        "name": "SingleBat", "width": 110, "height": 90,
        "bones": [{"name": "root", "px": 55, "py": 45}, {"name": "body", "parent": "root", "px": 55, "py": 52},
                  {"name": "wingL", "parent": "body", "px": 50, "py": 46},
                  {"name": "wingR", "parent": "body", "px": 60, "py": 46}],
        "slots": [{"name": "shadow", "bone": "root", "attachment": "Atlas/Arms/SingleBat_shadow"},
                  {"name": "glow", "bone": "body"}]
                 + [{"name": p, "bone": p if p != "body" else "body"} for p in ("wingL", "wingR", "body")],
        "skins": skins,
        "animations": {"fly": {"duration": flap, "bones": {
            "wingL": {"rotation": [[0, 24], [flap / 2, -22], [flap, 24]], "scale": [[0, 1], [flap / 2, 0.9], [flap, 1]]},
            "wingR": {"rotation": [[0, -24], [flap / 2, 22], [flap, -24]], "scale": [[0, 1], [flap / 2, 0.9], [flap, 1]]},
            "body": {"y": [[0, -3], [flap / 2, 3], [flap, -3]]}}}},
    }


def air_wave(t):
    colour = ["#FFF8E7", "#7FD1FF", "#FFE089"][t]
    return svg(
        f'<path d="M6 62 C30 10 110 10 134 62 C110 38 30 38 6 62 Z" fill="{colour}" fill-opacity="0.85" {stroke(5)}/>'
        f'<path d="M30 40 C54 26 86 26 110 40" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>',
        140, 70)


def fist(t):
    glove = ["#E5484D", "#F58A8D", "#FFC93C"][t]
    return svg(
        f'<rect x="30" y="72" width="50" height="30" rx="8" fill="#FFF8E7" {stroke(5)}/>'
        f'<path d="M22 70 C14 40 24 12 55 10 C86 12 96 40 88 70 Z" fill="{glove}" {stroke(5)}/>'
        f'<path d="M36 24 L36 44 M55 20 L55 44 M74 24 L74 44" fill="none" {stroke(4)}/>'
        f'<path d="M34 56 C50 50 60 50 76 56" fill="none" stroke="{shade(glove, 0.4)}" stroke-width="5" stroke-linecap="round"/>',
        110, 110)


def poison_gas(t):
    green = ["#8BD346", "#A8E08A", "#C7F06A"][t]
    puffs = [(80, 130, 60), (140, 100, 72), (200, 130, 60), (110, 160, 52), (175, 165, 50)]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{green}" fill-opacity="0.7" {stroke(5)}/>'
                   for x, y, r in puffs)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{shade(green, -0.35)}"/>'
                   for x, y in [(120, 96), (160, 120), (96, 140), (188, 150)])
    return svg(body + dots, 280, 220)


def blister(t):
    water = ["#3FA9F5", "#7FD1FF", "#C8ECFF"][t]
    return svg(
        f'<circle cx="35" cy="35" r="30" fill="{water}" fill-opacity="0.75" {stroke(5)}/>'
        f'<ellipse cx="26" cy="24" rx="9" ry="6" fill="#FFFFFF" fill-opacity="0.8"/>', 70, 70)


def swirl_shape(size, colour, arms=3):
    c = size / 2
    out = [f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{colour}" fill-opacity="0.35" {stroke(5)}/>']
    for i in range(arms):
        a0 = i * 2 * math.pi / arms
        pts = []
        for k in range(12):
            r = (c - 10) * k / 11
            a = a0 + k * 0.45
            pts.append(f"{c + r * math.cos(a):.1f} {c + r * math.sin(a):.1f}")
        out.append(f'<path d="M{" L".join(pts)}" fill="none" stroke="{shade(colour, -0.35)}" '
                   f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg("".join(out), size, size)


def smoke_bomb():
    puffs = [(100, 150, 80), (190, 120, 86), (150, 200, 84), (210, 200, 66), (90, 220, 56)]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8E9AA6" fill-opacity="0.65" {stroke(6)}/>'
                   for x, y, r in puffs)
    return svg(body, 296, 296)


BUFFS = {
    "Corruption": ("#8BD346", "skull"),
    "SlowDown": ("#B5873A", "snail"),
    "Explode": ("#FF6A3D", "burst"),
    "IceBreath": ("#7FD1FF", "flake"),
    "Bleed": ("#E5484D", "drop"),
    "Dizzy": ("#FFC93C", "stars"),
    "Imprison": ("#8E9AA6", "bars"),
    "Curse": ("#8A5CF6", "eye"),
    "Burn": ("#FF6A3D", "flame"),
    "Freeze": ("#3FA9F5", "flake"),
}


def buff_icon(colour, mark):
    ring = f'<circle cx="32" cy="32" r="27" fill="{colour}" {stroke(5)}/>'
    light = "#FFF8E7"
    marks = {
        "skull": f'<circle cx="32" cy="28" r="12" fill="{light}" {stroke(3)}/><rect x="26" y="36" width="12" height="9" rx="2" fill="{light}" {stroke(3)}/>'
                 f'<circle cx="27" cy="28" r="3" fill="{INK}"/><circle cx="37" cy="28" r="3" fill="{INK}"/>',
        "snail": f'<circle cx="34" cy="30" r="11" fill="{light}" {stroke(3)}/><path d="M16 44 L48 44" fill="none" {stroke(4)}/>',
        "burst": f'<path d="M32 12 L37 26 L52 22 L41 33 L50 46 L35 40 L32 54 L28 40 L13 46 L22 33 L12 22 L27 26 Z" fill="{light}" {stroke(3)}/>',
        "flake": f'<path d="M32 14 L32 50 M16 23 L48 41 M16 41 L48 23" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round"/>',
        "drop": f'<path d="M32 12 C42 28 46 34 46 40 C46 48 40 52 32 52 C24 52 18 48 18 40 C18 34 22 28 32 12 Z" fill="{light}" {stroke(3)}/>',
        "stars": f'<path d="M20 24 L23 30 L30 31 L25 35 L26 42 L20 38 L14 42 L15 35 L10 31 L17 30 Z" fill="{light}" {stroke(2)}/>'
                 f'<path d="M42 26 L45 32 L52 33 L47 37 L48 44 L42 40 L36 44 L37 37 L32 33 L39 32 Z" fill="{light}" {stroke(2)}/>',
        "bars": f'<path d="M22 16 L22 48 M32 14 L32 50 M42 16 L42 48" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round"/>',
        "eye": f'<path d="M12 32 C22 18 42 18 52 32 C42 46 22 46 12 32 Z" fill="{light}" {stroke(3)}/><circle cx="32" cy="32" r="7" fill="{INK}"/>',
        "flame": f'<path d="M32 12 C44 26 48 34 46 42 C44 50 38 54 32 54 C24 54 18 48 18 40 C18 32 26 28 26 20 C30 24 32 26 32 12 Z" fill="#FFE089" {stroke(3)}/>',
    }
    return svg(ring + marks[mark], 64, 64)


def main():
    tiered = {"Arrow": arrow, "Clod": clod, "Ax": ax, "Bat": bat,
              "AirWave": air_wave, "Fist": fist, "PoisonGas": poison_gas, "Blister": blister}
    for name, draw in tiered.items():
        for t in range(3):
            write(f"Atlas/Arms/{name}_{t}.svg", draw(t))
    for t in range(3):
        for part, body in bat_parts(t, CALLED_BAT[t]).items():
            write(f"Atlas/Arms/SingleBat_{t}_{part}.svg", svg(body, 110, 90))
    write("Atlas/Arms/SingleBat_shadow.svg",
          svg('<ellipse cx="55" cy="86" rx="18" ry="3.5" fill="#2B1D14" fill-opacity="0.25"/>', 110, 90))
    write("Atlas/Arms/SingleBat_glow.svg",
          svg('<circle cx="55" cy="48" r="38" fill="#FFE089" fill-opacity="0.3"/>', 110, 90))
    write("Arms/SingleBat.json", json.dumps(single_bat_skeleton(), indent=1) + "\n")
    write("Atlas/Arms/Sandstorm_0.svg", swirl_shape(148, "#E8C27A"))
    write("Atlas/Arms/Swirl_0.svg", swirl_shape(148, "#3FA9F5", 4))
    write("Atlas/Arms/SmokeBomb_0.svg", smoke_bomb())
    for name, (colour, mark) in BUFFS.items():
        write(f"Atlas/Buff/{name}.svg", buff_icon(colour, mark))


if __name__ == "__main__":
    main()
