"""Drawing helpers shared by the monster and battle art scripts: a pen whose outline width is set
per picture, and the handful of shapes every monster is made of.

Monsters are designed on a 256 box (feet on y = 232, facing the player: they walk down the board
towards the castle). A picture shown at half its box gets an outline of 10 so that it reads as
the game's usual 6 on screen.
"""
from make_board_art import INK, shade

D = 256  # design box of every monster drawing


class Pen:
    """Outline attributes at a base width; `p(0.5)` is a thinner line of the same picture."""

    def __init__(self, width):
        self.width = width

    def __call__(self, f=1.0):
        return (f'stroke="{INK}" stroke-width="{self.width * f:.1f}" stroke-linejoin="round" '
                f'stroke-linecap="round"')


def mirror(body):
    """The drawing flipped left to right across the middle of the design box."""
    return f'<g transform="matrix(-1 0 0 1 {D} 0)">{body}</g>'


def path(d, fill, p, f=1.0, extra=""):
    return f'<path d="{d}" fill="{fill}" {p(f)}{extra}/>'


def line(d, p, f=1.0, colour=None):
    """An open stroke; `colour` draws it in that colour (no ink edge) instead of ink."""
    if colour:
        return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{p.width * f:.1f}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    return f'<path d="{d}" fill="none" {p(f)}/>'


def limb(d, fill, p, thick):
    """A tube along an open path: an ink line `thick` + outline wide with the fill inside it."""
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{thick + p.width:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{thick:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(cx, cy, r, fill, p, f=1.0):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {p(f)}/>'


def ellipse(cx, cy, rx, ry, fill, p, f=1.0):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {p(f)}/>'


def rect(x, y, w, h, r, fill, p, f=1.0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {p(f)}/>'


def flat(shape, fill, opacity=1.0):
    """A shape without outline: shades and highlights laid on a filled part."""
    alpha = f' fill-opacity="{opacity}"' if opacity < 1 else ""
    return shape.replace("/>", f' fill="{fill}"{alpha}/>', 1)


def gleam(cx, cy, rx, ry, opacity=0.55):
    """The small white highlight on a round, shiny shape."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="{opacity}"/>'


def shadow(rx=72, ry=14, cy=232):
    return f'<ellipse cx="128" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="0.25"/>'


def eye(cx, cy, r, p, white="#FFFFFF", pupil=INK, look=(0, 2)):
    """A round cartoon eye: white, pupil looking down at the board, a spark of light."""
    return (circle(cx, cy, r, white, p, 0.5) +
            f'<circle cx="{cx + look[0]}" cy="{cy + look[1]}" r="{r * 0.52:.1f}" fill="{pupil}"/>'
            f'<circle cx="{cx - r * 0.28:.1f}" cy="{cy - r * 0.3:.1f}" r="{r * 0.2:.1f}" fill="#FFFFFF"/>')


def glow_eye(cx, cy, r, colour):
    """An eye that glows from a dark socket: a coloured disc with a white core."""
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.45:.1f}" fill="#FFFFFF" fill-opacity="0.85"/>')


def brows(x, y, p, span=22, tilt=8, gap=40):
    """Angry brows over a pair of eyes centred on x, the inner ends lower."""
    left = f"M{x - gap / 2 - span:.0f} {y - tilt} L{x - gap / 2 + 4:.0f} {y + tilt / 2:.0f}"
    right = f"M{x + gap / 2 + span:.0f} {y - tilt} L{x + gap / 2 - 4:.0f} {y + tilt / 2:.0f}"
    return line(left, p, 0.8) + line(right, p, 0.8)


def fangs(x, y, p, size=10, gap=22):
    """Two white fangs hanging from a mouth line at height y."""
    out = ""
    for cx in (x - gap / 2, x + gap / 2):
        out += path(f"M{cx - size * 0.6:.0f} {y} L{cx:.0f} {y + size * 1.3:.0f} L{cx + size * 0.6:.0f} {y} Z",
                    "#FFFFFF", p, 0.4)
    return out


def boot(cx, top, colour, p, w=36, h=22):
    """A rounded boot or foot, its sole on the ground line."""
    return rect(cx - w / 2, top, w, h, h / 2.2, colour, p)


def darker(c, f=0.3):
    return shade(c, -f)


def lighter(c, f=0.3):
    return shade(c, f)
