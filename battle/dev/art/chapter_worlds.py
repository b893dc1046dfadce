"""The twenty chapter worlds, in the order of the journey: each is the land its name tells of,
from the green meadow by the castle to the throne of night.

A world gives its colours (the sky, one flat colour down to the land; the light and dark ground
of the board's cells), the land behind the board (skylines and what stands on them, drawn over
the sky and under the ground), the ground's top edge and what stands on it, the upper picture
(what hangs in the sky), the ground's small marks, the board's frame and the castle's dress.

Sections: meadows and woods (1-5), the frontier and the dark (6-8), fire and stone (9-10),
ice and the fortress (11-12), bones, cliffs and sand (13-15), sea (16-17), the last fires (18-20).
"""
from dataclasses import dataclass, field

from land_shapes import (block, bone, bump, bush, column, crenels, cross, crystal, dome, flat, layer, mesa,
                         palm, peak, pine, reed, rock, seaweed, snow_cap, tombstone, totem, union,
                         waves, web, window, arch_window)
from make_board_art import INK, shade, stroke
import sky_shapes as sky


@dataclass
class Castle:
    wall: str = "#8E9AA6"
    roof: str = "#E5484D"
    banner: str = "#E5484D"
    roof_style: str = "cone"   # cone, dome, flat, spire, tent
    extra: str = ""            # what the land left on it: see chapter_castle.dressing


@dataclass
class World:
    name: str
    sky: str
    light: str
    dark: str
    land: str
    air: str
    ground: object = None          # the ground's top edge (a skyline); a gentle roll when None
    front: str = ""                # drawn over the ground's top edge
    marks: str = "tufts"           # tufts, flowers, ferns, stones, puddles, cracks, snow, sand,
                                   # bones, shells, embers, stars
    frame: str = ""                # the board's frame colour; the dark ground darkened when ""
    corner: str = "round"          # round, bevel, notch: the board's outer corner cells
    castle: Castle = field(default_factory=Castle)


def ground_roll(base=690, a=30, phase=0.0):
    return waves(base, [(a, 1300, phase), (a * 0.35, 520, phase * 2 + 1)])


# ------------------------------------------------------------------------------------------
# 1-5: meadows and woods

def green_meadow():
    s, light = "#7FD1FF", "#7CC65A"
    land = (layer(waves(430, [(34, 900, 0.4), (14, 380, 2)]), mix(shade("#5FA845", -0.1), s, 0.35))
            + layer(waves(535, [(30, 1100, 2.2), (10, 300, 0)]), shade(light, -0.15))
            + bush(160, 560, 30, "#5FA845") + bush(840, 540, 26, "#5FA845"))
    flowers = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" {stroke(3)}/><circle cx="{x}" cy="{y}" r="3" fill="#FFC93C"/>'
                      for x, y, c in ((90, 760, "#FFFFFF"), (300, 712, "#FFC93C"), (520, 742, "#E5686D"),
                                    (790, 730, "#FFFFFF"), (990, 720, "#E5686D")))
    air = sky.sun(880, 130, 50) + sky.cloud(150, 120, 1.0) + sky.cloud(560, 100, 0.8) + sky.cloud(760, 200, 0.6)
    return World("Green Meadow", s, light, "#5FA845", land, air, front=flowers, marks="flowers",
                 frame="#6B4A26", castle=Castle(extra="flowers"))


def whispering_woods():
    s, light, dark = "#BDE8D4", "#6FB35A", "#4F9442"
    far = union(waves(470, [(10, 700, 1)]), *[pine(x, 46, 330 + (x * 37) % 60, 480) for x in range(-10, 1120, 70)])
    near = union(waves(580, [(14, 800, 0.3)]), *[pine(x, 70, 400 + (x * 53) % 70, 600) for x in range(20, 1120, 120)])
    land = layer(far, "#7FB89A") + layer(near, "#3F7E4A")
    mushrooms = "".join(f'<rect x="{x - 6}" y="{y - 18}" width="12" height="20" rx="5" fill="#F6E7C1" {stroke(3)}/>'
                        f'<path d="M{x - 20} {y - 14} Q{x} {y - 44} {x + 20} {y - 14} Z" fill="#E5484D" {stroke(3)}/>'
                        f'<circle cx="{x - 6}" cy="{y - 26}" r="3" fill="#FFFFFF"/>'
                        for x, y in ((70, 730), (1000, 716), (420, 712)))
    air = sky.cloud(220, 110, 0.7, "#F4FFF8") + sky.cloud(820, 150, 0.9, "#F4FFF8") + sky.birds([(520, 90), (570, 120), (610, 84)])
    return World("Whispering Woods", s, light, dark, land, air, ground=ground_roll(700, 20, 1.3), front=mushrooms,
                 marks="ferns", frame="#4A3A22", castle=Castle(wall="#9AA48E", roof="#3F8E4A", banner="#F2C94C", extra="vines"))


def old_graveyard():
    s, light, dark = "#A99BC4", "#8FA27A", "#738A62"
    far = union(waves(470, [(24, 900, 2)]), block(700, 780, 360), peak(740, 44, 300, 362), block(736, 744, 270),
                block(640, 700, 420), peak(670, 34, 380, 422))
    land = layer(far, "#7C7496", keys=(640, 700, 780, 736, 744)) + arch_window(726, 380, 28, 40, "#FFE08A")
    near_f = waves(560, [(22, 700, 0.8)])
    land += layer(near_f, "#6E7D60")
    stones = ""
    for x, h, tilt in ((110, 70, -6), (230, 56, 4), (360, 80, 0), (900, 66, 7), (1010, 52, -4)):
        stones += tombstone(x, near_f(x) + 12, 46, h, "#B8B4C4", tilt)
    stones += cross(520, near_f(520) + 10, 84, "#B8B4C4") + cross(610, near_f(610) + 10, 64, "#B8B4C4")
    air = (sky.moon(860, 120, 56, s) + sky.long_cloud(100, 90, 260, "#D6CDE6", 0.9)
           + sky.long_cloud(520, 190, 200, "#D6CDE6", 0.9) + sky.bats([(380, 70), (450, 110), (640, 60)]))
    return World("Old Graveyard", s, light, dark, land + stones, air, marks="stones", frame="#3E3A4A", corner="bevel",
                 castle=Castle(wall="#8A8A98", roof="#4A3E6A", banner="#8A5CF6", extra="moss"))


def wolf_hills():
    s, light, dark = "#FFCE9E", "#B7C46A", "#97A650"
    far = union(waves(450, [(40, 760, 0.2), (12, 260, 1)]), bump(300, 260, 120, 470), bump(720, 200, 190, 470))
    near = union(waves(560, [(28, 900, 1.7)]), peak(820, 150, 400, 580, lean=-0.5), peak(880, 90, 470, 580, lean=0.3))
    land = layer(far, "#C99A6A") + layer(near, "#8E7A4A", keys=(704,))
    # A wolf on the pointed rock, howling: a dark silhouette on the sky.
    pts = [(30, 0), (44, -8), (36, -26), (20, -42), (8, -60), (10, -78), (0, -66), (-6, -80), (-10, -64), (-28, -82),
           (-30, -74), (-14, -54), (-14, -30), (-12, 0)]
    wolf = (f'<path d="M{" L".join(f"{745 + x * 1.3:.0f} {406 + y * 1.3:.0f}" for x, y in pts)} Z" fill="#4A3E36" {stroke(4)}/>')
    rocks = rock(160, 580, 90, 50, "#9C8A66") + rock(600, 560, 70, 40, "#9C8A66")
    air = sky.sun(260, 150, 70, "#FFE7A8") + sky.long_cloud(520, 100, 300, "#FFE9D0") + sky.birds([(820, 120), (870, 90)])
    return World("Wolf Hills", s, light, dark, land + wolf + rocks, air, ground=ground_roll(700, 34, 2.4), marks="tufts",
                 frame="#6A4A2A", castle=Castle(wall="#A08C72", roof="#D9783A", banner="#7A6A5A", roof_style="tent", extra="shields"))


def shaman_marsh():
    s, light, dark = "#CFE0B4", "#7E9C5A", "#647F46"
    far = union(flat(500), dome(880, 96, 505), *[dome(x, 40 + (x * 7) % 25, 505) for x in range(-20, 1120, 90)])
    land = layer(far, "#8FA882") + layer(waves(575, [(6, 500, 0)]), "#6A9A8C")
    land += "".join(f'<path d="M{x} {y} L{x + 50} {y}" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((120, 600), (420, 610), (760, 596), (950, 616)))
    land += totem(880, 600, 150, "#B5873A") + "".join(reed(x, 610, h, "#5E8A3A") for x, h in ((80, 90), (110, 70), (320, 80), (600, 96), (640, 70)))
    puddles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="40" ry="12" fill="#6A9A8C" {stroke(3)}/>' for x, y in ((60, 1150), (1020, 980)))
    air = (sky.long_cloud(40, 150, 340, "#E8F0DA", 0.85) + sky.long_cloud(600, 80, 380, "#E8F0DA", 0.85)
           + sky.embers(5, 14, "#E6FF8A"))
    return World("Shaman Marsh", s, light, dark, land, air, ground=ground_roll(680, 14, 0.5), front=puddles,
                 marks="puddles", frame="#4A4A2A", castle=Castle(wall="#8E9A86", roof="#C9A45A", banner="#8BD346",
                                                                  roof_style="tent", extra="reeds"))


# ------------------------------------------------------------------------------------------
# 6-8: the frontier and the dark

def orc_frontier():
    s, light, dark = "#F4C894", "#A9B062", "#8C944A"
    far = union(waves(480, [(8, 600, 0)]), mesa(80, 300, 360, 60, 490), mesa(700, 860, 390, 50, 490))
    spikes = [peak(x, 16, 470, 520) for x in range(-20, 1120, 32)]
    near = union(waves(560, [(10, 900, 1)]), block(-20, 1100, 520), *spikes, block(500, 580, 400), peak(540, 56, 350, 402))
    land = layer(far, "#C98A5A") + layer(near, "#8C5A2B", keys=(500, 580))
    land += window(526, 430, 28, 30, "#FF6A3D")
    land += "".join(f'<path d="M{x} 480 L{x} 560" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>' for x in range(-4, 1100, 32))
    skull = (f'<path d="M220 470 L220 420" {stroke(8)}/><circle cx="220" cy="410" r="20" fill="#F2EBD3" {stroke(4)}/>'
             f'<circle cx="213" cy="408" r="5" fill="{INK}"/><circle cx="227" cy="408" r="5" fill="{INK}"/>')
    air = sky.long_cloud(120, 120, 260, "#FFE6C8") + sky.long_cloud(640, 170, 220, "#FFE6C8") + sky.sun(900, 110, 44, "#FFF1C8")
    return World("Orc Frontier", s, light, dark, land + skull, air, ground=ground_roll(700, 16, 0.9), marks="stones",
                 frame="#5A3718", corner="notch", castle=Castle(wall="#8E9AA6", roof="#8C5A2B", banner="#E5484D",
                                                                   roof_style="flat", extra="spikes"))


def haunted_manor():
    s, light, dark = "#5E6C9C", "#6F8E6A", "#587456"
    far = waves(470, [(26, 800, 1.1)])
    house = union(block(380, 700, 360), peak(460, 90, 280, 362), peak(620, 90, 290, 362), block(400, 420, 290),
                  block(650, 670, 296), block(700, 770, 310), peak(735, 40, 268, 312))
    land = layer(far, "#4E5A7E") + layer(union(waves(540, [(12, 600, 0)]), house), "#3E3A52", keys=(380, 700, 400, 420, 650, 670, 700, 770))
    for x, y in ((420, 380), (470, 380), (590, 380), (640, 380), (724, 330)):
        land += window(x, y, 24, 34, "#FFD86A")
    land += arch_window(528, 400, 44, 60, "#FFB83A")
    trees = "".join(f'<path d="M{x} 620 L{x + 4} 550 L{x - 20} 515 M{x + 3} 565 L{x + 28} 530 L{x + 40} 540" fill="none" {stroke(10)}/>'
                    for x in (140, 930))
    air = (sky.full_moon(190, 120, 60) + sky.long_cloud(420, 150, 260, "#8A90B4") + sky.long_cloud(760, 70, 220, "#8A90B4")
           + sky.bats([(330, 80), (900, 190), (960, 150)]))
    return World("Haunted Manor", s, light, dark, land + trees, air, ground=ground_roll(690, 18, 2.0), marks="stones",
                 frame="#2E2A3E", corner="bevel", castle=Castle(wall="#7E8AA0", roof="#3E3A5A", banner="#6A5ACD", roof_style="spire", extra="candles"))


def spider_caves():
    s, light, dark = "#3A3468", "#8A8096", "#6E647C"
    far = union(waves(470, [(12, 500, 0)]), *[peak(x, 40 + (x % 3) * 12, 300 + (x * 31) % 110, 480) for x in range(0, 1120, 75)])
    near = union(waves(570, [(18, 700, 1)]), dome(200, 110, 590), dome(860, 130, 600))
    land = layer(far, "#574A6E") + layer(near, "#6E607E")
    land += web(540, 560, 70) + web(150, 540, 44, 0.5)
    land += "".join(crystal(x, y, h, c) for x, y, h, c in ((170, 500, 60, "#8A5CF6"), (210, 500, 44, "#B58AFF"),
                                                            (880, 480, 70, "#3FA9F5"), (830, 490, 40, "#7FD1FF")))
    air = (sky.stalactites(8, "#574A6E", [(-10, 180, 150), (480, 580, 110), (920, 1090, 170)])
           + sky.thread_spider(360, 140) + sky.thread_spider(720, 90))
    return World("Spider Caves", s, light, dark, land, air, ground=ground_roll(700, 22, 0.2), marks="stones",
                 frame="#2E2640", corner="bevel", castle=Castle(wall="#7E7890", roof="#6A3CA0", banner="#B58AFF", extra="webs"))


# ------------------------------------------------------------------------------------------
# 9-10: fire and stone

def ember_canyon():
    s, light, dark = "#FFB584", "#C8824E", "#AE6A3C"
    far = union(waves(480, [(6, 500, 0)]), mesa(-20, 220, 330, 40, 490), mesa(420, 600, 370, 30, 490),
                mesa(840, 1100, 340, 50, 490))
    near = union(waves(580, [(30, 700, 2)]), peak(300, 120, 470, 590), peak(760, 140, 450, 590, lean=0.3))
    land = layer(far, "#D9784A") + layer(near, "#A5523A")
    land += "".join(f'<path d="M{x0} {y} L{x1} {y}" stroke="{INK}" stroke-opacity="0.25" stroke-width="5" stroke-linecap="round"/>'
                    for x0, x1, y in ((0, 200, 400), (440, 590, 420), (860, 1080, 390), (860, 1000, 440)))
    lava = f'<path d="M-20 610 Q300 590 560 612 Q820 636 1100 604 L1100 630 Q820 660 560 636 Q300 616 -20 636 Z" fill="#FF6A3D" {stroke(4)}/>'
    air = (sky.long_cloud(80, 110, 300, "#B8948A") + sky.long_cloud(640, 160, 260, "#B8948A")
           + sky.embers(9, 18) + sky.birds([(860, 80), (900, 100)], INK, 1.3))
    return World("Ember Canyon", s, light, dark, land + lava, air, ground=ground_roll(710, 14, 1.0), marks="cracks",
                 frame="#5A2A1A", corner="notch", castle=Castle(wall="#B08A6E", roof="#5A3718", banner="#FF6A3D", roof_style="flat", extra="soot"))


def giants_pass():
    s, light, dark = "#A8CCF0", "#8FB070", "#76965A"
    peaks = [(120, 200, 290), (380, 180, 330), (640, 200, 300), (930, 230, 280)]
    far = union(waves(500, [(8, 600, 0)]), *[peak(x, h, t, 520) for x, h, t in peaks])
    near = union(waves(600, [(10, 500, 0)]), peak(80, 260, 380, 620, 0.2), peak(1000, 260, 370, 620, -0.2))
    land = layer(far, "#8A9AB8") + "".join(snow_cap(x, h, t, 520) for x, h, t in peaks)
    land += layer(near, "#7A7466")
    # The giants' stone heads carved into the pass walls, looking across it.
    for x, y in ((150, 470), (930, 470)):
        land += (f'<rect x="{x - 46}" y="{y}" width="92" height="110" rx="20" fill="#9A9282" {stroke(5)}/>'
                 f'<path d="M{x - 30} {y + 40} L{x - 8} {y + 40} M{x + 8} {y + 40} L{x + 30} {y + 40}" {stroke(7)}/>'
                 f'<path d="M{x - 6} {y + 46} L{x - 12} {y + 72} L{x + 10} {y + 72}" fill="none" {stroke(5)}/>'
                 f'<path d="M{x - 20} {y + 90} L{x + 20} {y + 90}" {stroke(6)}/>')
    air = sky.cloud(300, 130, 0.9) + sky.cloud(760, 90, 0.7) + sky.birds([(560, 150)], INK, 1.8)
    return World("Giants' Pass", s, light, dark, land, air, ground=ground_roll(710, 20, 3.0), marks="stones",
                 frame="#4A4A52", corner="bevel", castle=Castle(wall="#9AA2AE", roof="#3F6FB5", banner="#3FA9F5", extra="boulders"))


# ------------------------------------------------------------------------------------------
# 11-12: ice and the fortress

def frozen_lake():
    s, light, dark = "#94C6F0", "#E4F1F8", "#C6DCEA"
    peaks = [(160, 220, 300), (520, 240, 275), (880, 220, 310)]
    far = union(waves(480, [(6, 500, 0)]), *[peak(x, h, t, 500) for x, h, t in peaks])
    land = layer(far, "#9DB6D4") + "".join(snow_cap(x, h, t, 500, 0.4) for x, h, t in peaks)
    land += layer(flat(540), "#A8DDF0")
    land += "".join(f'<path d="M{x} {y} L{x + 30} {y + 12} L{x + 60} {y + 4}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((80, 570), (400, 590), (700, 566), (920, 600)))
    floes = "".join(f'<path d="M{x - 50} {y} L{x - 30} {y - 14} L{x + 40} {y - 12} L{x + 54} {y} Z" fill="#FFFFFF" {stroke(4)}/>'
                    for x, y in ((260, 600), (820, 590)))
    trees = "".join(f'<path d="M{x} {y - 90} L{x + 34} {y} L{x - 34} {y} Z" fill="#4E8A78" {stroke(4)}/>'
                    f'<path d="M{x} {y - 90} L{x + 14} {y - 54} L{x - 14} {y - 54} Z" fill="#FFFFFF"/>' for x, y in ((60, 640), (1020, 640)))
    air = sky.sun(160, 110, 44, "#FFFFFF") + sky.snowflakes(11, 22) + sky.long_cloud(520, 120, 300, "#FFFFFF")
    return World("Frozen Lake", s, light, dark, land + floes + trees, air, ground=ground_roll(660, 12, 0.7), marks="snow",
                 frame="#5A7A9A", corner="round", castle=Castle(wall="#B4C4D4", roof="#3FA9F5", banner="#FFFFFF", extra="snow"))


def black_fortress():
    s, light, dark = "#8E6E74", "#84827A", "#6C6A62"
    far = union(waves(500, [(30, 600, 0.5)]), peak(100, 160, 380, 520), peak(980, 170, 360, 520))
    towers = [(330, 390, 330), (470, 520, 310), (560, 620, 320), (700, 760, 340)]
    fort = union(block(300, 790, 400), crenels(300, 790, 376), *[block(a, b, t) for a, b, t in towers],
                 *[peak((a + b) / 2, (b - a) / 2 + 8, t - 40, t + 2) for a, b, t in towers])
    keys = [k for a, b, _ in towers for k in (a, b)] + [300, 790]
    land = layer(far, "#5E4A52") + layer(union(waves(560, [(8, 500, 0)]), fort), "#2E2A30", keys=keys)
    for a, b, t in towers:
        land += window((a + b) / 2 - 8, t + 30, 16, 26, "#E5484D")
    land += arch_window(520, 470, 50, 70, "#5A1A1A")
    air = (sky.long_cloud(20, 80, 360, "#5E5258") + sky.long_cloud(640, 150, 400, "#5E5258")
           + sky.lightning(860, 20, 150) + sky.birds([(300, 180), (340, 160), (380, 186)]))
    return World("Black Fortress", s, light, dark, land, air, ground=ground_roll(700, 16, 1.5), marks="cracks",
                 frame="#2A2226", corner="notch", castle=Castle(wall="#8E9AA6", roof="#3A3A4A", banner="#E5484D", roof_style="spire", extra="chains"))


# ------------------------------------------------------------------------------------------
# 13-15: bones, cliffs and sand

def bone_fields():
    s, light, dark = "#D2CCE4", "#C4B886", "#AA9E6E"
    far = union(waves(450, [(20, 700, 0)]), dome(600, 110, 470))
    land = layer(far, "#ABA284")
    # A giant's skull half sunk in the far hill, its sockets dark.
    land += (f'<circle cx="560" cy="400" r="26" fill="{INK}"/><circle cx="640" cy="400" r="26" fill="{INK}"/>'
             f'<path d="M600 420 L588 446 L612 446 Z" fill="{INK}"/>')
    ribs = "".join(f'<path d="M{x} 600 Q{x - 30} {520 - (i % 2) * 10} {x + 50} {496 - (i % 2) * 10}" fill="none" stroke="{INK}" '
                   f'stroke-width="26" stroke-linecap="round"/><path d="M{x} 600 Q{x - 30} {520 - (i % 2) * 10} {x + 50} '
                   f'{496 - (i % 2) * 10}" fill="none" stroke="#F2EBD3" stroke-width="14" stroke-linecap="round"/>'
                   for i, x in enumerate((120, 200, 280, 360)))
    land += ribs + layer(waves(560, [(16, 800, 2)]), "#B2A478")
    land += bone(820, 570, 90, -20) + bone(960, 590, 70, 15)
    air = (sky.long_cloud(100, 140, 320, "#EEE8CC") + sky.long_cloud(660, 90, 260, "#EEE8CC")
           + sky.birds([(420, 80), (480, 110), (800, 200)], INK, 1.4) + sky.sun(920, 140, 36, "#FFF6D0"))
    return World("Bone Fields", s, light, dark, land, air, ground=ground_roll(700, 20, 2.6), marks="bones",
                 frame="#6A5A3A", castle=Castle(wall="#C8BEA0", roof="#8C5A2B", banner="#F2EBD3", extra="bones"))


def harpy_cliffs():
    s, light, dark = "#9FD8FF", "#9CC070", "#80A456"
    land = layer(flat(500), "#3F7FC0") + layer(union(mesa(360, 460, 360, 20, 530), mesa(600, 720, 390, 24, 530)),
                                               "#A8907A", keys=(360, 460, 600, 720))
    land += layer(flat(560), "#3F7FC0")
    land += "".join(f'<path d="M{x} {y} q15 -12 30 0" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((300, 530), (520, 580), (760, 540)))
    land += layer(union(flat(620), mesa(-20, 220, 300, 30, 630), mesa(860, 1100, 292, 30, 630)), "#B08A6A",
                  keys=(220, 860))
    land += "".join(f'<path d="M{x0} {y} L{x1} {y}" stroke="{INK}" stroke-opacity="0.25" stroke-width="5"/>'
                    for x0, x1, y in ((0, 200, 360), (0, 180, 440), (880, 1080, 350), (900, 1080, 460)))
    nests = "".join(f'<ellipse cx="{x}" cy="{y}" rx="46" ry="16" fill="#8C5A2B" {stroke(4)}/>'
                    f'<path d="M{x - 40} {y - 4} L{x + 30} {y + 6} M{x - 30} {y + 8} L{x + 40} {y - 6}" {stroke(3)}/>'
                    f'<ellipse cx="{x - 10}" cy="{y - 12}" rx="10" ry="12" fill="#F6E7C1" {stroke(3)}/>'
                    f'<ellipse cx="{x + 12}" cy="{y - 12}" rx="10" ry="12" fill="#F6E7C1" {stroke(3)}/>' for x, y in ((100, 300), (980, 292)))
    air = (sky.harpy(380, 120, "#8A5CF6") + sky.harpy(700, 70, "#A07AE6") + sky.cloud(160, 200, 0.6)
           + sky.cloud(900, 130, 0.8) + sky.birds([(560, 200)], INK))
    return World("Harpy Cliffs", s, light, dark, land + nests, air, ground=ground_roll(700, 10, 1.2), marks="tufts",
                 frame="#5A4632", corner="bevel", castle=Castle(wall="#C9CFD6", roof="#2FA39A", banner="#8A5CF6", roof_style="dome", extra="feathers"))


def desert_of_kings():
    s, light, dark = "#FFE4A4", "#E8C47A", "#D4AC62"
    pyramids = [(380, 150, 320), (620, 200, 280), (850, 120, 350)]
    far = union(waves(480, [(6, 600, 0)]), *[peak(x, h, t, 490) for x, h, t in pyramids])
    land = layer(far, "#D9A95A")
    for x, h, t in pyramids:
        land += "".join(f'<path d="M{x - h * k:.0f} {t + (490 - t) * k:.0f} L{x + h * k:.0f} {t + (490 - t) * k:.0f}" '
                        f'stroke="{INK}" stroke-opacity="0.25" stroke-width="4"/>' for k in (0.3, 0.55, 0.8))
    near = union(waves(570, [(34, 900, 0.5), (10, 300, 1)]), block(140, 170, 400), peak(155, 15, 376, 402))
    land += layer(near, "#E0B56A", keys=(140, 170)) + palm(960, 660, 140, "#8C5A2B", "#6BB02E")
    air = sky.sun(180, 120, 64, "#FFF6D8", rays=True) + sky.long_cloud(620, 120, 220, "#FFF3DA") + sky.birds([(880, 90)], INK, 1.5)
    return World("Desert of Kings", s, light, dark, land, air, ground=waves(690, [(40, 1000, 2), (16, 400, 0)]),
                 marks="sand", frame="#8C6A3A", corner="notch", castle=Castle(wall="#D9B87A", roof="#FFC93C", banner="#3FA9F5",
                                                                              roof_style="dome", extra="sand"))


# ------------------------------------------------------------------------------------------
# 16-17: sea

def storm_coast():
    s, light, dark = "#6E7CA8", "#9AB47C", "#7E9862"
    land = layer(flat(470), "#2E5A70")
    land += "".join(f'<path d="M{x} {y} q15 -14 30 0 q15 -14 30 0" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((60, 500), (260, 486), (480, 520), (700, 496), (900, 530), (380, 560)))
    # A lighthouse on its rock, its lamp lit.
    land += (rock(820, 470, 160, 60, "#6E6A66") + f'<path d="M800 420 L808 310 L832 310 L840 420 Z" fill="#F6E7C1" {stroke(4)}/>'
             f'<path d="M803 380 L837 380 L835 350 L805 350 Z" fill="#E5484D"/>'
             f'<rect x="808" y="290" width="24" height="22" fill="#FFE066" {stroke(4)}/>'
             f'<path d="M808 292 L820 276 L832 292 Z" fill="#E5484D" {stroke(4)}/>')
    land += layer(union(waves(580, [(20, 500, 1)]), peak(140, 120, 500, 600), peak(980, 90, 520, 600)), "#7A7670")
    air = (sky.long_cloud(-20, 60, 420, "#5E6A7A") + sky.long_cloud(560, 110, 480, "#5E6A7A") + sky.rain(16, 30, area=(20, 20, 1060, 196))
           + sky.lightning(420, 100, 130) + sky.birds([(200, 200), (240, 190)], "#FFFFFF"))
    return World("Storm Coast", s, light, dark, land, air, ground=ground_roll(690, 24, 0.4), marks="shells",
                 frame="#3A4A5A", castle=Castle(wall="#8E9AA6", roof="#2E4E7A", banner="#FFC93C", extra="anchor"))


def sunken_temple():
    s, light, dark = "#4FB8C4", "#D6CB96", "#BDB07C"
    far = union(waves(500, [(10, 600, 0)]), block(300, 780, 380), peak(540, 260, 300, 382))
    land = layer(far, "#3F8F9A", keys=(300, 780))
    land += "".join(column(x, 500, 40, 120, "#7EB8B0", broken=(i % 2 == 1)) for i, x in enumerate(range(340, 780, 80)))
    land += layer(waves(580, [(22, 700, 2)]), "#C4B88A")
    land += "".join(seaweed(x, 650, h, "#3E9A5A") for x, h in ((80, 120), (120, 90), (900, 130), (960, 100), (1020, 80)))
    land += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#E5686D" {stroke(4)}/>' for x, y, r in ((230, 590, 20), (260, 600, 14), (760, 596, 18)))
    air = (sky.bubbles(17, 16) + sky.fish(240, 110, 1.2, "#FFC93C") + sky.fish(740, 180, 1.0, "#FF6A3D")
           + sky.fish(860, 70, 0.8, "#FFC93C"))
    return World("Sunken Temple", s, light, dark, land, air, ground=ground_roll(700, 18, 1.9), marks="shells",
                 frame="#2E6A6A", corner="bevel", castle=Castle(wall="#8EB0AE", roof="#2FA39A", banner="#FFC93C",
                                                                 roof_style="dome", extra="weed"))


# ------------------------------------------------------------------------------------------
# 18-20: the last fires

def volcano_heart():
    s, light, dark = "#B65A48", "#7A6660", "#62504A"
    cone = union(waves(510, [(12, 600, 0)]), peak(540, 420, 290, 540), dome(540, 60, 340))
    land = layer(cone, "#4A3A3A")
    land += f'<path d="M500 302 Q540 286 580 302 L572 312 L508 312 Z" fill="#FF6A3D" {stroke(4)}/>'
    for d in ("M510 300 Q480 380 500 440 Q470 500 440 530", "M570 300 Q600 370 590 420 Q620 480 660 530"):
        land += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#FF6A3D" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#FFC93C" stroke-width="6" stroke-linecap="round"/>')
    land += layer(union(waves(590, [(18, 500, 0)]), peak(120, 140, 480, 600), peak(950, 160, 470, 600, 0.3)), "#3A2E30")
    land += "".join(f'<path d="M{x} {y} l20 14 l-6 20" fill="none" stroke="#FF6A3D" stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((100, 540), (930, 520), (300, 600)))
    air = (sky.long_cloud(330, 160, 420, "#5A4A4A") + sky.long_cloud(120, 70, 260, "#6A5654")
           + sky.long_cloud(700, 60, 300, "#6A5654") + sky.embers(18, 26, "#FFB03A"))
    return World("Volcano Heart", s, light, dark, land, air, ground=ground_roll(700, 16, 2.8), marks="embers",
                 frame="#2A1A1A", corner="notch", castle=Castle(wall="#6E6870", roof="#B5452F", banner="#FFC93C",
                                                                 roof_style="spire", extra="lava"))


def gates_of_the_abyss():
    s, light, dark = "#64285E", "#6E6080", "#584C6A"
    far = union(waves(490, [(20, 500, 0)]), *[peak(x, 50, 380 + (x * 13) % 60, 500) for x in range(0, 1120, 110)])
    gate = union(block(380, 460, 300), block(620, 700, 300), dome(540, 150, 424), peak(420, 40, 270, 302), peak(660, 40, 270, 302))
    land = layer(far, "#3A2A4E") + layer(union(waves(570, [(10, 600, 0)]), gate), "#2A2036", keys=(380, 460, 620, 700))
    land += (f'<path d="M460 560 L460 420 Q460 330 540 330 Q620 330 620 420 L620 560 Z" fill="#8A5CF6" {stroke(5)}/>'
             f'<path d="M480 560 L480 430 Q480 360 540 360 Q600 360 600 430 L600 560 Z" fill="#C0A8FF" fill-opacity="0.6"/>'
             + sky.swirl(540, 450, 70, "#FFFFFF", 0.6) + window(412, 340, 16, 24, "#B58AFF") + window(652, 340, 16, 24, "#B58AFF"))
    air = (sky.swirl(200, 120, 120, "#8A5CF6") + sky.swirl(840, 90, 140, "#8A5CF6")
           + sky.long_cloud(420, 170, 260, "#6A4A84") + sky.embers(19, 16, "#C0A8FF"))
    return World("Gates of the Abyss", s, light, dark, land, air, ground=ground_roll(700, 20, 0.6), marks="cracks",
                 frame="#1E1428", corner="notch", castle=Castle(wall="#7A7488", roof="#5A2E8A", banner="#8A5CF6", roof_style="spire", extra="runes"))


def throne_of_night():
    s, light, dark = "#2E3A6C", "#5E6C90", "#4A5878"
    spires = [(120, 280), (220, 330), (860, 300), (970, 280)]
    far = union(waves(500, [(10, 500, 0)]), *[peak(x, 34, t, 510) for x, t in spires], block(100, 240, 420), block(840, 990, 420))
    throne = union(block(430, 650, 330), peak(460, 30, 280, 332), peak(620, 30, 280, 332), peak(540, 60, 270, 332),
                   block(380, 700, 470), block(350, 730, 520))
    land = layer(far, "#232A50", keys=(100, 240, 840, 990)) + layer(union(waves(570, [(8, 500, 0)]), throne), "#1A1E38",
                                                                    keys=(430, 650, 380, 700, 350, 730))
    land += (f'<rect x="480" y="360" width="120" height="110" rx="10" fill="#5A2E8A" {stroke(4)}/>'
             f'<circle cx="540" cy="290" r="16" fill="#FFC93C" {stroke(4)}/>'
             + "".join(window(x - 6, t + 60, 12, 20, "#FFE08A") for x, t in spires))
    air = sky.moon(860, 120, 60, s) + sky.stars(20, 26) + sky.long_cloud(200, 200, 240, "#46508A")
    return World("Throne of Night", s, light, dark, land, air, ground=ground_roll(700, 14, 1.7), marks="stars",
                 frame="#12142A", corner="bevel", castle=Castle(wall="#8E96B8", roof="#5A2E8A", banner="#FFC93C",
                                                                 roof_style="spire", extra="stars"))


def mix(a, b, f):
    """Colour `a` moved the share `f` (0..1) towards colour `b`."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * f):02X}" for x, y in zip(ca, cb))


WORLDS = [green_meadow, whispering_woods, old_graveyard, wolf_hills, shaman_marsh, orc_frontier, haunted_manor,
          spider_caves, ember_canyon, giants_pass, frozen_lake, black_fortress, bone_fields, harpy_cliffs,
          desert_of_kings, storm_coast, sunken_temple, volcano_heart, gates_of_the_abyss, throne_of_night]
