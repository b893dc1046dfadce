#!/usr/bin/env python3
"""Writes the monsters of the battle: parts, skeletons and whole pictures.

  python3 battle/dev/art/make_monster_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  resources/Atlas/Monster/<Src>/<part>.svg   parts of each monster, one atlas per monster, so a
                                             wave loads only the kinds it shows
  resources/Atlas/MonsterIcon/<Src>.svg      the whole monster in its rest pose (introductions)
  resources/Monster/<Src>.json               skeletons: bones, slots and the clips "animation"
                                             (walk loop), "attack", "hit" and "death" (one-shots)
<Src> is the Monster table's "Src" column. Monsters are 256 boxes; bosses are 384 boxes, since
the game shows a boss three times as large as a monster. The battle fits a box to the monster's
rectangle, so the box size only sets the detail it is rasterised with.
"""
import json

import boss_shapes
import monster_shapes as ms
from art_kit import D, Pen
from make_board_art import svg, write

MONSTER_PEN = 10  # shown at half size: a 5 unit outline on screen, the heroes' weight
BOSS_PEN = 6      # a 384 box shown at full size: a 9 unit outline for the largest figures
BOSS_SCALE = 1.5  # 256 design box to the 384 boss box


def biped(hip=204, leg=18, neck=134, shoulder=44, shoulder_y=142):
    return {"root": (None, 128, 232), "body": ("root", 128, hip),
            "legL": ("root", 128 - leg, hip - 8), "legR": ("root", 128 + leg, hip - 8),
            "head": ("body", 128, neck),
            "armL": ("body", 128 - shoulder, shoulder_y), "armR": ("body", 128 + shoulder, shoulder_y)}


def rig(**bones):
    out = {"root": (None, 128, 232)}
    out.update(bones)
    return out


BIPED_ORDER = ["shadow", "legL", "legR", "body", "head", "armL", "armR"]

# Src, drawing, bones {name: (parent, px, py)}, drawing order, gait, walk period (seconds)
MONSTERS = [
    ("Slime", ms.slime, rig(body=("root", 128, 232), face=("body", 128, 170)), ["shadow", "body", "face"], "hop", 0.8),
    ("Goblin", ms.goblin, biped(), BIPED_ORDER, "walk", 0.6),
    ("Bat", ms.bat, rig(body=("root", 128, 140), wingL=("body", 100, 124), wingR=("body", 156, 124)),
     ["shadow", "wingL", "wingR", "body"], "fly", 0.5),
    ("Skeleton", ms.skeleton, biped(neck=136, shoulder=36, shoulder_y=150), BIPED_ORDER, "walk", 0.7),
    ("Wolf", ms.wolf, rig(body=("root", 128, 204), tail=("body", 152, 176), legL=("root", 105, 170),
                          legR=("root", 151, 170), head=("body", 128, 132)),
     ["shadow", "tail", "body", "legL", "legR", "head"], "walk", 0.45),
    ("Shaman", ms.shaman, biped(neck=136, shoulder=36, shoulder_y=146), BIPED_ORDER, "walk", 0.8),
    ("Orc", ms.orc, biped(leg=22, neck=130, shoulder=52), BIPED_ORDER, "walk", 0.75),
    ("Ghost", ms.ghost, rig(body=("root", 128, 150), face=("body", 128, 150), armL=("body", 66, 128),
                            armR=("body", 190, 128)),
     ["shadow", "armL", "armR", "body", "face"], "float", 1.6),
    ("EggSac", ms.egg_sac, rig(body=("root", 128, 226), legL=("root", 100, 204), legR=("root", 156, 204)),
     ["shadow", "legL", "legR", "body"], "hop", 1.0),
    ("Spiderling", ms.spiderling, rig(body=("root", 128, 200), legL=("root", 100, 160), legR=("root", 156, 160)),
     ["shadow", "legL", "legR", "body"], "scuttle", 0.4),
    ("FireImp", ms.fire_imp, rig(body=("root", 128, 170), wingL=("body", 104, 150), wingR=("body", 152, 150),
                                 tail=("body", 140, 180), legL=("body", 114, 186), legR=("body", 142, 186),
                                 head=("body", 128, 150), armL=("body", 100, 160), armR=("body", 156, 160)),
     ["shadow", "wingL", "wingR", "tail", "legL", "legR", "body", "head", "armL", "armR"], "fly", 0.5),
    ("Golem", ms.golem, biped(leg=22, neck=98, shoulder=60, shoulder_y=118), BIPED_ORDER, "walk", 1.1),
    ("IceTroll", ms.ice_troll, biped(leg=20, neck=128, shoulder=54, shoulder_y=140), BIPED_ORDER, "walk", 0.9),
    ("DarkKnight", ms.dark_knight, biped(neck=132, shoulder=46), BIPED_ORDER, "walk", 0.8),
    ("Necromancer", ms.necromancer, biped(neck=130, shoulder=34), BIPED_ORDER, "walk", 0.9),
    ("Harpy", ms.harpy, rig(body=("root", 128, 160), wingL=("body", 102, 140), wingR=("body", 154, 140),
                            legL=("body", 114, 186), legR=("body", 142, 186), head=("body", 128, 130)),
     ["shadow", "wingL", "wingR", "legL", "legR", "body", "head"], "fly", 0.55),
]

BOSSES = [
    ("SlimeKing", boss_shapes.slime_king,
     rig(body=("root", 128, 232), face=("body", 128, 166), crown=("body", 128, 100)),
     ["shadow", "body", "face", "crown"], "hop", 1.0),
    ("BoneDragon", boss_shapes.bone_dragon,
     rig(body=("root", 128, 200), tail=("body", 150, 196), wingL=("body", 104, 126), wingR=("body", 152, 126),
         legL=("root", 108, 186), legR=("root", 148, 186), head=("body", 128, 120)),
     ["shadow", "tail", "wingL", "wingR", "legL", "legR", "body", "head"], "walk", 1.0),
    ("StormWitch", boss_shapes.storm_witch,
     rig(cloud=("root", 128, 206), body=("root", 128, 170), head=("body", 128, 118),
         armL=("body", 102, 126), armR=("body", 154, 126)),
     ["shadow", "cloud", "body", "head", "armL", "armR"], "float", 1.6),
    ("AbyssLord", boss_shapes.abyss_lord,
     rig(body=("root", 128, 200), wingL=("body", 92, 120), wingR=("body", 164, 120),
         legL=("root", 108, 192), legR=("root", 148, 192), head=("body", 128, 120),
         armL=("body", 80, 128), armR=("body", 176, 128)),
     ["shadow", "wingL", "wingR", "legL", "legR", "body", "head", "armL", "armR"], "walk", 1.0),
]


# ------------------------------------------------------------------------------------------
# Clips. Translations are in design units (scaled with the box); turns in degrees, clockwise.

def keys(*pairs, s=1.0):
    return [[round(t, 3), round(v * s, 2)] for t, v in pairs]


def loop_clip(gait, period, bones, s):
    """The walk loop "animation" of a gait."""
    T = period
    q = T / 4
    tracks = {}

    def put(bone, channel, *pairs, scaled=False):
        if bone in bones:
            tracks.setdefault(bone, {})[channel] = keys(*pairs, s=s if scaled else 1.0)

    if gait == "walk":
        put("body", "y", (0, 0), (q, -6), (2 * q, 0), (3 * q, -6), (T, 0), scaled=True)
        put("body", "rotation", (0, -3), (2 * q, 3), (T, -3))
        put("legL", "y", (0, 0), (q, -10), (2 * q, 0), (T, 0), scaled=True)
        put("legR", "y", (0, 0), (2 * q, 0), (3 * q, -10), (T, 0), scaled=True)
        put("armL", "rotation", (0, -12), (2 * q, 12), (T, -12))
        put("armR", "rotation", (0, 10), (2 * q, -10), (T, 10))
        put("head", "rotation", (0, 3), (2 * q, -3), (T, 3))
        put("tail", "rotation", (0, -12), (2 * q, 12), (T, -12))
        put("wingL", "rotation", (0, 0), (2 * q, 12), (T, 0))
        put("wingR", "rotation", (0, 0), (2 * q, -12), (T, 0))
    elif gait == "hop":
        put("body", "y", (0, 0), (q * 0.6, 0), (q * 1.9, -24), (q * 3.2, 0), (T, 0), scaled=True)
        put("body", "scale", (0, 1), (q * 0.6, 0.94), (q * 1.4, 1.04), (q * 3.2, 0.95), (T, 1))
        put("body", "rotation", (0, 0), (q * 1.9, -3), (q * 3.2, 3), (T, 0))
        put("face", "y", (0, 0), (q * 0.6, 4), (q * 2.1, -6), (q * 3.4, 4), (T, 0), scaled=True)
        put("crown", "rotation", (0, 0), (q * 1.9, -6), (q * 3.2, 5), (T, 0))
        put("legL", "rotation", (0, 0), (2 * q, 14), (T, 0))
        put("legR", "rotation", (0, 0), (2 * q, -14), (T, 0))
    elif gait == "scuttle":
        put("body", "y", (0, 0), (q, -4), (2 * q, 0), (3 * q, -4), (T, 0), scaled=True)
        put("legL", "rotation", (0, -10), (2 * q, 10), (T, -10))
        put("legR", "rotation", (0, -10), (2 * q, 10), (T, -10))
    elif gait == "fly":
        put("body", "y", (0, 0), (2 * q, -10), (T, 0), scaled=True)
        put("wingL", "rotation", (0, -12), (q, 26), (2 * q, -12), (3 * q, 26), (T, -12))
        put("wingR", "rotation", (0, 12), (q, -26), (2 * q, 12), (3 * q, -26), (T, 12))
        put("head", "rotation", (0, -3), (2 * q, 3), (T, -3))
        put("legL", "rotation", (0, 6), (2 * q, -6), (T, 6))
        put("legR", "rotation", (0, -6), (2 * q, 6), (T, -6))
        put("armL", "rotation", (0, -8), (2 * q, 8), (T, -8))
        put("armR", "rotation", (0, 8), (2 * q, -8), (T, 8))
        put("tail", "rotation", (0, -10), (2 * q, 10), (T, -10))
    elif gait == "float":
        put("body", "y", (0, 0), (2 * q, -12), (T, 0), scaled=True)
        put("body", "rotation", (0, -3), (2 * q, 3), (T, -3))
        put("face", "y", (0, 0), (q, -2), (3 * q, 3), (T, 0), scaled=True)
        put("head", "rotation", (0, 3), (2 * q, -3), (T, 3))
        put("armL", "rotation", (0, 0), (q, 18), (2 * q, 0), (3 * q, -8), (T, 0))
        put("armR", "rotation", (0, 0), (q, -8), (2 * q, 0), (3 * q, 18), (T, 0))
        put("cloud", "y", (0, 0), (2 * q, -5), (T, 0), scaled=True)
        put("cloud", "x", (0, -4), (2 * q, 4), (T, -4), scaled=True)
    else:
        raise ValueError(f"unknown gait {gait}")
    return {"duration": T, "bones": tracks}


def one_shot(kind, bones, s, slow):
    """"attack" (wind up, lunge towards the castle), "hit" (a flinch) or "death" (a pop into the
    ground). `slow` stretches the attack of the heavy bosses."""
    tracks = {}

    def put(bone, channel, *pairs, scaled=False):
        if bone in bones:
            tracks.setdefault(bone, {})[channel] = keys(*[(t * k, v) for t, v in pairs], s=s if scaled else 1.0)

    if kind == "attack":
        k = slow
        duration = 0.55 * k
        put("body", "y", (0, 0), (0.2, -12), (0.32, 16), (0.55, 0), scaled=True)
        put("body", "scale", (0, 1), (0.2, 1.04), (0.32, 1.1), (0.55, 1))
        put("body", "rotation", (0, 0), (0.2, -5), (0.32, 4), (0.55, 0))
        put("head", "rotation", (0, 0), (0.2, -6), (0.32, 6), (0.55, 0))
        put("face", "y", (0, 0), (0.2, -5), (0.32, 6), (0.55, 0), scaled=True)
        put("armR", "rotation", (0, 0), (0.2, -25), (0.32, 35), (0.55, 0))
        put("armL", "rotation", (0, 0), (0.2, 45), (0.32, -25), (0.55, 0))
        put("wingL", "rotation", (0, 0), (0.2, 30), (0.32, -16), (0.55, 0))
        put("wingR", "rotation", (0, 0), (0.2, -30), (0.32, 16), (0.55, 0))
        put("legL", "y", (0, 0), (0.2, -6), (0.32, 0), scaled=True)
        put("tail", "rotation", (0, 0), (0.2, 20), (0.32, -14), (0.55, 0))
        put("crown", "y", (0, 0), (0.2, -10), (0.36, 4), (0.55, 0), scaled=True)
    elif kind == "hit":
        k = 1
        duration = 0.3
        put("body", "y", (0, 0), (0.06, -8), (0.3, 0), scaled=True)
        put("body", "scale", (0, 1), (0.06, 0.92), (0.18, 1.03), (0.3, 1))
        put("body", "rotation", (0, 0), (0.06, -5), (0.18, 3), (0.3, 0))
        put("head", "rotation", (0, 0), (0.06, 9), (0.3, 0))
        put("armL", "rotation", (0, 0), (0.06, 22), (0.3, 0))
        put("armR", "rotation", (0, 0), (0.06, -22), (0.3, 0))
        put("wingL", "rotation", (0, 0), (0.06, 20), (0.3, 0))
        put("wingR", "rotation", (0, 0), (0.06, -20), (0.3, 0))
    elif kind == "death":
        k = 1
        duration = 0.5
        put("root", "scale", (0, 1), (0.1, 1.1), (0.5, 0))
        put("root", "rotation", (0, 0), (0.5, -24))
        put("body", "y", (0, 0), (0.1, -10), (0.5, 0), scaled=True)
    else:
        raise ValueError(kind)
    return {"duration": round(duration, 3), "bones": tracks}


def write_monster(src, draw, bones, order, gait, period, boss):
    s = BOSS_SCALE if boss else 1.0
    box = round(D * s)
    parts = draw(Pen(BOSS_PEN if boss else MONSTER_PEN))
    assert sorted(parts) == sorted(order), f"{src}: parts {sorted(parts)} but order {sorted(order)}"
    wrap = (lambda body: f'<g transform="scale({s})">{body}</g>') if boss else (lambda body: body)
    for part, body in parts.items():
        write(f"Atlas/Monster/{src}/{part}.svg", svg(wrap(body), box, box))
    write(f"Atlas/MonsterIcon/{src}.svg", svg(wrap("".join(parts[p] for p in order)), box, box))
    bone_list = []
    for name, (parent, px, py) in bones.items():
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        bone |= {"px": round(px * s, 1), "py": round(py * s, 1)}
        bone_list.append(bone)
    slots = [{"name": p, "bone": (p if p in bones else "root"), "attachment": f"Atlas/Monster/{src}/{p}"}
             for p in order]
    slow = 1.3 if boss else 1.0
    skeleton = {
        "name": src, "width": box, "height": box, "bones": bone_list, "slots": slots,
        "animations": {
            "animation": loop_clip(gait, period, bones, s),
            "attack": one_shot("attack", bones, s, slow),
            "hit": one_shot("hit", bones, s, slow),
            "death": one_shot("death", bones, s, slow),
        },
    }
    write(f"Monster/{src}.json", json.dumps(skeleton, indent=1) + "\n")


def main():
    for entry in MONSTERS:
        write_monster(*entry, boss=False)
    for entry in BOSSES:
        write_monster(*entry, boss=True)


if __name__ == "__main__":
    main()
