"""The board's frame of each chapter world ("bg_4"): a band around the cells drawn in the
world's material, with the world's emblem on its four corners.

The frame is 928 x 928 (the board's 888 cells and a 20-unit ring around them) and is stretched
down as rows are added; only the ring and the corners cut from the corner cells show, so the
band's motif repeats along a centre line 11 units in from the edge and the emblems sit on the
corners. Sections: the band motifs (drawn along the band, local x along it, y across it from
-10 to 10), the corner emblems (about 44 across, centred on the corner), the table of worlds.
"""
import math

from make_board_art import INK, shade, stroke, svg

SIZE = 928
BAND = 11          # the band's centre line, in from the edge
FAINT = f'stroke="{INK}" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round" fill="none"'


# ------------------------------------------------------------------------------------------
# Band motifs: one repeat at the origin, and the step between repeats

def planks(c):
    return f'<path d="M0 -10 L0 10" {FAINT}/><circle cx="7" cy="-5" r="2.5" fill="{INK}" fill-opacity="0.5"/><circle cx="7" cy="5" r="2.5" fill="{INK}" fill-opacity="0.5"/>', 74


def logs(c):
    return f'<path d="M-18 -4 Q-9 -8 0 -4 T18 -4 M-14 5 Q-5 1 4 5" {FAINT}/>', 36


def stones(c):
    return f'<rect x="-15" y="-8" width="30" height="16" rx="6" fill="{shade(c, 0.15)}" {FAINT}/>', 34


def rope(c):
    return f'<path d="M-5 -9 L5 9" stroke="{shade(c, 0.35)}" stroke-width="5" stroke-linecap="round"/><path d="M-5 -9 L5 9" {FAINT}/>', 12


def reeds(c):
    return f'<path d="M-3 -10 L-3 10 M3 -10 L3 10" {FAINT}/><path d="M12 0 Q18 -6 24 -2" stroke="#5E8A3A" stroke-width="3" fill="none"/>', 40


def stakes(c):
    return f'<path d="M-7 10 L-7 -3 L0 -10 L7 -3 L7 10 Z" fill="{shade(c, 0.25)}" {FAINT}/>', 16


def bricks(c):
    return (f'<rect x="-17" y="-9" width="34" height="8" fill="{shade(c, 0.12)}" {FAINT}/>'
            f'<rect x="0" y="1" width="34" height="8" fill="{shade(c, 0.12)}" {FAINT}/>'), 34


def rock(c):
    return f'<circle cx="0" cy="-2" r="8" fill="{shade(c, 0.1)}"/><path d="M6 4 L10 -2 L14 6" {FAINT}/>', 26


def strata(c):
    return f'<path d="M-20 -4 Q-10 -8 0 -4 T20 -4 M-20 5 L20 5" {FAINT}/>', 40


def boulders(c):
    return (f'<circle cx="-5" cy="0" r="9" fill="{shade(c, 0.18)}" {FAINT}/>'
            f'<circle cx="12" cy="2" r="6" fill="{shade(c, 0.1)}" {FAINT}/>'), 34


def ice(c):
    return '<path d="M-12 -9 L-6 9 L0 -9 L6 9 L12 -9" stroke="#EAF6FF" stroke-opacity="0.8" stroke-width="3" fill="none"/>', 24


def rivets(c):
    return (f'<circle cx="0" cy="0" r="4.5" fill="{shade(c, 0.4)}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M24 -10 L24 10" {FAINT}/>'), 48


def bones(c):
    ends = "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#F2EBD3"/>' for x, y in ((-10, -3), (-10, 3), (10, -3), (10, 3)))
    return f'<path d="M-10 0 L10 0" stroke="#F2EBD3" stroke-width="5"/>{ends}', 30


def feathers(c):
    return (f'<ellipse cx="0" cy="0" rx="11" ry="5" fill="{shade(c, 0.3)}" transform="rotate(-25)"/>'
            f'<path d="M-10 5 L10 -5" {FAINT}/>'), 26


def meander(c):
    return f'<path d="M-12 7 L-12 -6 L6 -6 L6 3 L-4 3 L-4 -1" {FAINT}/>', 26


def waves(c):
    return '<path d="M-16 3 Q-8 -8 0 3 T16 3" stroke="#D8F1FF" stroke-opacity="0.8" stroke-width="3" fill="none"/>', 32


def scales(c):
    return f'<path d="M-10 7 A10 10 0 0 1 10 7" fill="{shade(c, 0.15)}" {FAINT}/>', 20


def flames(c):
    return f'<path d="M-7 10 Q-8 -1 0 -10 Q8 -1 7 10 Z" fill="#FF6A3D" stroke="{INK}" stroke-width="2"/>', 22


def chain(c):
    return f'<ellipse cx="0" cy="0" rx="11" ry="5" fill="none" stroke="{shade(c, 0.45)}" stroke-width="3"/>', 20


def stars(c):
    return f'<path d="{star(0, 0, 6.5, 2.8)}" fill="#FFC93C"/>', 30


def star(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        out.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(out) + " Z"


# ------------------------------------------------------------------------------------------
# Corner emblems, centred on the origin

def flower(c):
    petals = "".join(f'<circle cx="{12 * math.cos(a):.1f}" cy="{12 * math.sin(a):.1f}" r="9" fill="#FFFFFF" {stroke(3)}/>'
                     for a in (i * math.pi * 2 / 5 for i in range(5)))
    return petals + f'<circle r="7" fill="#FFC93C" {stroke(3)}/>'


def leaf(c):
    return f'<path d="M-18 18 Q-18 -18 18 -18 Q18 18 -18 18 Z" fill="#5FA845" {stroke(3)}/><path d="M-14 14 L12 -12" {FAINT}/>'


def cross(c):
    return f'<path d="M-5 -20 L5 -20 L5 -8 L16 -8 L16 2 L5 2 L5 20 L-5 20 L-5 2 L-16 2 L-16 -8 L-5 -8 Z" fill="#B8B0A0" {stroke(3)}/>'


def fang(c):
    return f'<path d="M-16 -12 L16 -12 L0 20 Z" fill="#F2EBD3" {stroke(3)}/>'


def lily(c):
    return f'<path d="M0 0 L20 -6 A21 21 0 1 1 20 6 Z" fill="#6FAE5A" {stroke(3)}/><circle cx="-6" cy="-4" r="5" fill="#F6A6C0" {stroke(2)}/>'


def spike(c):
    return f'<path d="M-14 16 L0 -22 L14 16 Z" fill="{shade(c, 0.35)}" {stroke(3)}/>'


def gem(c):
    return f'<path d="M0 -20 L16 0 L0 20 L-16 0 Z" fill="#E5484D" {stroke(3)}/><path d="M0 -20 L0 20 M-16 0 L16 0" {FAINT}/>'


def web(c):
    spokes = " ".join(f"M0 0 L{22 * math.cos(i * math.pi / 4):.1f} {22 * math.sin(i * math.pi / 4):.1f}" for i in range(8))
    return f'<circle r="20" fill="{shade(c, 0.1)}" {stroke(3)}/><path d="{spokes}" stroke="#FFFFFF" stroke-width="2"/><circle r="11" fill="none" stroke="#FFFFFF" stroke-width="2"/>'


def block(c):
    return f'<rect x="-18" y="-14" width="36" height="28" fill="#C98A5A" {stroke(3)}/><path d="M-18 -2 L18 -2 M-18 7 L18 7" {FAINT}/>'


def boulder(c):
    return f'<path d="M-20 10 Q-22 -14 0 -18 Q22 -16 20 8 Q10 20 -20 10 Z" fill="#9A9A8E" {stroke(3)}/>'


def snowflake(c):
    arms = " ".join(f"M0 0 L{20 * math.cos(i * math.pi / 3):.1f} {20 * math.sin(i * math.pi / 3):.1f}" for i in range(6))
    return f'<circle r="22" fill="{shade(c, 0.2)}" {stroke(3)}/><path d="{arms}" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'


def bolt(c):
    return f'<rect x="-16" y="-16" width="32" height="32" rx="4" fill="#6A6E78" {stroke(3)}/><circle r="6" fill="#A8ACB4" {stroke(2)}/>'


def skull(c):
    return (f'<path d="M-16 4 Q-18 -20 0 -20 Q18 -20 16 4 L10 8 L10 16 L-10 16 L-10 8 Z" fill="#F2EBD3" {stroke(3)}/>'
            f'<circle cx="-7" cy="-4" r="4" fill="{INK}"/><circle cx="7" cy="-4" r="4" fill="{INK}"/>')


def feather(c):
    return f'<path d="M-18 18 Q-16 -10 18 -18 Q10 14 -18 18 Z" fill="#E8E2D0" {stroke(3)}/><path d="M-18 18 L12 -12" {FAINT}/>'


def sun(c):
    rays = " ".join(f"M{13 * math.cos(a):.1f} {13 * math.sin(a):.1f} L{22 * math.cos(a):.1f} {22 * math.sin(a):.1f}"
                    for a in (i * math.pi / 4 for i in range(8)))
    return f'<path d="{rays}" stroke="#FFC93C" stroke-width="5" stroke-linecap="round"/><circle r="11" fill="#FFC93C" {stroke(3)}/>'


def shell(c):
    ribs = " ".join(f"M0 14 L{18 * math.cos(a):.1f} {14 - 18 * math.sin(a):.1f}" for a in (math.pi * k / 6 for k in range(1, 6)))
    return f'<path d="M-20 14 A20 20 0 0 1 20 14 Z" fill="#F6D6C0" {stroke(3)}/><path d="{ribs}" {FAINT}/>'


def capital(c):
    return (f'<rect x="-20" y="-16" width="40" height="10" fill="#D8C9A0" {stroke(3)}/>'
            f'<rect x="-11" y="-6" width="22" height="24" fill="#D8C9A0" {stroke(3)}/>'
            f'<circle cx="-16" cy="-3" r="5" fill="#D8C9A0" {stroke(2)}/><circle cx="16" cy="-3" r="5" fill="#D8C9A0" {stroke(2)}/>')


def ember(c):
    return (f'<path d="M-14 18 Q-20 -2 0 -22 Q20 -2 14 18 Z" fill="#FF6A3D" {stroke(3)}/>'
            f'<path d="M-6 16 Q-8 4 0 -6 Q8 4 6 16 Z" fill="#FFC93C"/>')


def eye(c):
    return (f'<path d="M-22 0 Q0 -20 22 0 Q0 20 -22 0 Z" fill="#F2EBD3" {stroke(3)}/>'
            f'<circle r="8" fill="#8A5CF6" {stroke(2)}/><circle r="3" fill="{INK}"/>')


def crown(c):
    return f'<path d="M-20 14 L-20 -10 L-10 2 L0 -18 L10 2 L20 -10 L20 14 Z" fill="#FFC93C" {stroke(3)}/><circle cy="6" r="4" fill="#E5484D"/>'


# ------------------------------------------------------------------------------------------
# The worlds' frames, by world name: the band's motif and the corners' emblem.

FRAMES = {
    "Green Meadow": (planks, flower),
    "Whispering Woods": (logs, leaf),
    "Old Graveyard": (stones, cross),
    "Wolf Hills": (rope, fang),
    "Shaman Marsh": (reeds, lily),
    "Orc Frontier": (stakes, spike),
    "Haunted Manor": (bricks, gem),
    "Spider Caves": (rock, web),
    "Ember Canyon": (strata, block),
    "Giants' Pass": (boulders, boulder),
    "Frozen Lake": (ice, snowflake),
    "Black Fortress": (rivets, bolt),
    "Bone Fields": (bones, skull),
    "Harpy Cliffs": (feathers, feather),
    "Desert of Kings": (meander, sun),
    "Storm Coast": (waves, shell),
    "Sunken Temple": (scales, capital),
    "Volcano Heart": (flames, ember),
    "Gates of the Abyss": (chain, eye),
    "Throne of Night": (stars, crown),
}


def repeats(step):
    """The band's repeat points: (x, y, angle) along each side, clear of the corners."""
    first, last = 48, SIZE - 48
    count = max(1, round((last - first) / step))
    gap = (last - first) / count
    along = [first + gap * (i + 0.5) for i in range(count)]
    for t in along:
        yield t, BAND, 0
        yield t, SIZE - BAND, 180
        yield BAND, t, 90
        yield SIZE - BAND, t, 270


def board_frame(world):
    """The frame of `world` (a chapter_worlds.World), as SVG text."""
    if world.name not in FRAMES:
        raise KeyError(f"no board frame for the world '{world.name}'")
    motif, emblem = FRAMES[world.name]
    colour = world.frame or shade(world.dark, -0.3)
    r = {"round": 34, "bevel": 16, "notch": 8}[world.corner]
    repeat, step = motif(colour)
    body = [f'<rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" rx="{r}" fill="{colour}" {stroke(6)}/>',
            f'<rect x="22" y="22" width="{SIZE - 44}" height="{SIZE - 44}" rx="{max(r - 18, 4)}" '
            f'fill="{shade(colour, -0.25)}" stroke="{shade(colour, 0.3)}" stroke-width="4"/>']
    body += [f'<g transform="translate({x:.1f} {y:.1f}) rotate({a})">{repeat}</g>' for x, y, a in repeats(step)]
    badge = emblem(colour)
    for x, y in ((24, 24), (SIZE - 24, 24), (24, SIZE - 24), (SIZE - 24, SIZE - 24)):
        body.append(f'<g transform="translate({x} {y})">{badge}</g>')
    return svg("".join(body), SIZE, SIZE)
