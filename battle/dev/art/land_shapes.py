"""Landscape shapes for the chapter backgrounds: skylines as height fields, and the small things
that stand on them.

A skyline is a function x -> y of its top edge (y grows downwards) on the 1080 wide screen. Shapes
combine by taking the highest point (`union`), so a row of pines on a hill is still one edge that
every column crosses once: the sky shows only above it, never through a gap below it. Details
with holes (crosses, ribs, fences) are drawn over the skyline behind them, not as skylines.
"""
import math

from make_board_art import INK, shade, stroke

LEFT, RIGHT, FLOOR = -20, 1100, 1960  # a layer runs past the screen sides and bottom


def union(*fields):
    return lambda x: min(f(x) for f in fields)


def flat(y):
    return lambda x: y


def waves(base, parts):
    """A rolling line: `parts` is a list of (amplitude, wavelength, phase)."""
    return lambda x: base + sum(a * math.sin(2 * math.pi * x / w + p) for a, w, p in parts)


def bump(cx, half, height, base):
    """A round hill `height` over `base`, `half` wide each side of cx."""
    def f(x):
        t = (x - cx) / half
        return base - height * (0.5 + 0.5 * math.cos(math.pi * t)) if abs(t) < 1 else math.inf
    return f


def peak(cx, half, top, base, lean=0.0):
    """A pointed peak from (cx, top) down to `base` at cx +- half; `lean` shifts the tip."""
    tip = cx + lean * half
    def f(x):
        if x <= tip:
            t = (tip - x) / (tip - (cx - half))
        else:
            t = (x - tip) / ((cx + half) - tip)
        return top + (base - top) * t if t < 1 else math.inf
    return f


def pine(cx, half, top, base):
    """A pine: a pointed top and two steps out to the foot, its sides straight."""
    h = base - top
    def f(x):
        d = abs(x - cx) / half
        if d >= 1:
            return math.inf
        if d < 0.42:
            return top + h * 0.55 * d / 0.42
        if d < 0.62:
            return top + h * 0.55
        return top + h * (0.55 + 0.45 * (d - 0.62) / 0.38)
    return f


def block(x0, x1, top):
    return lambda x: top if x0 <= x <= x1 else math.inf


def dome(cx, r, base):
    return lambda x: base - math.sqrt(r * r - (x - cx) ** 2) if abs(x - cx) < r else math.inf


def mesa(x0, x1, top, slope, base):
    """A flat-topped rock from x0 to x1 with sides falling `slope` px across to `base`."""
    def f(x):
        if x0 <= x <= x1:
            return top
        d = x0 - x if x < x0 else x - x1
        return top + (base - top) * d / slope if d < slope else math.inf
    return f


def crenels(x0, x1, top, width=28, gap=22, depth=24):
    """Battlements along a wall top: merlons `width` wide with `gap` between."""
    def f(x):
        if not x0 <= x <= x1:
            return math.inf
        return top if (x - x0) % (width + gap) < width else top + depth
    return f


def outline(field, keys=(), step=4):
    """The closed path of everything under the skyline `field`."""
    xs = set(range(LEFT, RIGHT + 1, step))
    for k in keys:
        xs.update((k - 0.05, k + 0.05))
    pts = []
    for x in sorted(xs):
        y = field(x)
        y = min(y, FLOOR)
        pts.append(f"{x:.1f} {y:.1f}")
    return f"M{pts[0]} L" + " L".join(pts[1:]) + f" L{RIGHT} {FLOOR} L{LEFT} {FLOOR} Z"


def layer(field, fill, keys=(), width=4):
    return f'<path d="{outline(field, keys)}" fill="{fill}" {stroke(width)}/>'


# ------------------------------------------------------------------------------------------
# Things standing on the land (drawn over a layer; any shape, holes allowed)

def tombstone(x, base, w, h, fill, tilt=0):
    r = w / 2
    d = (f"M{x - r} {base} L{x - r} {base - h + r} A{r} {r} 0 0 1 {x + r} {base - h + r} "
         f"L{x + r} {base} Z")
    return (f'<g transform="rotate({tilt} {x} {base})"><path d="{d}" fill="{fill}" {stroke(4)}/>'
            f'<path d="M{x - r * 0.4:.0f} {base - h * 0.6:.0f} L{x + r * 0.4:.0f} {base - h * 0.6:.0f}" '
            f'stroke="{INK}" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/></g>')


def cross(x, base, h, fill):
    arm = h * 0.28
    d = (f"M{x - 6} {base} L{x - 6} {base - h + arm + 8} L{x - arm} {base - h + arm + 8} L{x - arm} "
         f"{base - h + arm - 6} L{x - 6} {base - h + arm - 6} L{x - 6} {base - h} L{x + 6} {base - h} "
         f"L{x + 6} {base - h + arm - 6} L{x + arm} {base - h + arm - 6} L{x + arm} {base - h + arm + 8} "
         f"L{x + 6} {base - h + arm + 8} L{x + 6} {base} Z")
    return f'<path d="{d}" fill="{fill}" {stroke(4)}/>'


def window(x, y, w, h, glow="#FFC93C"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 3:.0f}" fill="{glow}" {stroke(3)}/>'


def arch_window(x, y, w, h, glow="#FFC93C"):
    r = w / 2
    return (f'<path d="M{x} {y + h} L{x} {y + r} A{r} {r} 0 0 1 {x + w} {y + r} L{x + w} {y + h} Z" '
            f'fill="{glow}" {stroke(3)}/>')


def snow_cap(cx, half, top, base, depth=0.3, lean=0.0, fill="#FFFFFF"):
    """The snow on a `peak` of the same arguments: its top `depth` with a zigzag lower edge."""
    tip = cx + lean * half
    y = top + (base - top) * depth
    xl = tip - (tip - (cx - half)) * depth
    xr = tip + ((cx + half) - tip) * depth
    zig = " ".join(f"L{xl + (xr - xl) * i / 6:.0f} {y + (10 if i % 2 else 0):.0f}" for i in range(1, 6))
    return f'<path d="M{tip:.0f} {top} L{xr:.0f} {y:.0f} {zig} L{xl:.0f} {y:.0f} Z" fill="{fill}" {stroke(3)}/>'


def reed(x, base, h, colour):
    return (f'<path d="M{x} {base} Q{x - 6} {base - h / 2} {x + 4} {base - h}" fill="none" {stroke(8)}/>'
            f'<path d="M{x} {base} Q{x - 6} {base - h / 2} {x + 4} {base - h}" fill="none" stroke="{colour}" '
            f'stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="{x - 1}" y="{base - h - 4}" width="10" height="24" rx="5" fill="#8C5A2B" {stroke(3)}/>')


def rock(x, base, w, h, fill):
    d = (f"M{x - w / 2:.0f} {base} L{x - w * 0.42:.0f} {base - h * 0.6:.0f} L{x - w * 0.15:.0f} {base - h} "
         f"L{x + w * 0.25:.0f} {base - h * 0.9:.0f} L{x + w / 2:.0f} {base - h * 0.3:.0f} L{x + w / 2:.0f} {base} Z")
    return (f'<path d="{d}" fill="{fill}" {stroke(4)}/>'
            f'<path d="M{x - w * 0.15:.0f} {base - h + 8:.0f} L{x - w * 0.05:.0f} {base - h * 0.5:.0f}" '
            f'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>')


def bush(x, base, r, fill):
    puffs = [(-r * 0.8, -r * 0.5, r * 0.7), (0, -r, r), (r * 0.85, -r * 0.45, r * 0.65)]
    body = "".join(f'<circle cx="{x + dx:.0f}" cy="{base + dy:.0f}" r="{rr:.0f}"/>' for dx, dy, rr in puffs)
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="8">{body}</g><g fill="{fill}">{body}</g>'
            f'<circle cx="{x - r * 0.25:.0f}" cy="{base - r * 1.3:.0f}" r="{r * 0.22:.0f}" fill="#FFFFFF" fill-opacity="0.3"/>')


def palm(x, base, h, trunk, leaf):
    top = base - h
    leaves = "".join(f'<path d="M{x} {top} Q{x + dx * 0.5} {top - 30} {x + dx} {top + dy} Q{x + dx * 0.45} {top - 6} {x} {top} Z" '
                     f'fill="{leaf}" {stroke(4)}/>' for dx, dy in ((-70, 20), (-50, 40), (60, 24), (44, 46), (6, -10)))
    return (f'<path d="M{x - 8} {base} Q{x - 14} {base - h / 2} {x - 3} {top} L{x + 5} {top} Q{x - 2} {base - h / 2} '
            f'{x + 8} {base} Z" fill="{trunk}" {stroke(4)}/>' + leaves)


def totem(x, base, h, fill):
    faces = ""
    for i in range(3):
        y = base - h + i * h / 3
        faces += (f'<rect x="{x - 22}" y="{y:.0f}" width="44" height="{h / 3:.0f}" rx="6" '
                  f'fill="{shade(fill, 0.15 * (i % 2))}" {stroke(4)}/>'
                  f'<circle cx="{x - 9}" cy="{y + h / 9:.0f}" r="5" fill="{INK}"/>'
                  f'<circle cx="{x + 9}" cy="{y + h / 9:.0f}" r="5" fill="{INK}"/>'
                  f'<path d="M{x - 10} {y + h / 4.5:.0f} L{x + 10} {y + h / 4.5:.0f}" {stroke(4)}/>')
    wings = (f'<path d="M{x - 22} {base - h + 14} L{x - 56} {base - h + 4} L{x - 22} {base - h + 34} Z" fill="#E5484D" {stroke(4)}/>'
             f'<path d="M{x + 22} {base - h + 14} L{x + 56} {base - h + 4} L{x + 22} {base - h + 34} Z" fill="#E5484D" {stroke(4)}/>')
    return wings + faces


def bone(x, y, length, angle, fill="#F2EBD3"):
    rad = math.radians(angle)
    dx, dy = math.cos(rad) * length / 2, math.sin(rad) * length / 2
    return (f'<path d="M{x - dx:.0f} {y - dy:.0f} L{x + dx:.0f} {y + dy:.0f}" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M{x - dx:.0f} {y - dy:.0f} L{x + dx:.0f} {y + dy:.0f}" stroke="{fill}" stroke-width="8" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{x + sx * dx + o * dy / length * 12:.0f}" cy="{y + sx * dy - o * dx / length * 12:.0f}" r="7" fill="{fill}" {stroke(3)}/>'
                      for sx in (-1, 1) for o in (-1, 1)))


def web(cx, cy, r, opacity=0.7):
    spokes = "".join(f'M{cx} {cy} L{cx + r * math.cos(a):.0f} {cy + r * math.sin(a):.0f} '
                     for a in [i * math.pi / 4 for i in range(8)])
    rings = ""
    for k in (0.35, 0.65, 0.95):
        pts = [(cx + r * k * math.cos(i * math.pi / 4), cy + r * k * math.sin(i * math.pi / 4)) for i in range(9)]
        rings += f"M{pts[0][0]:.0f} {pts[0][1]:.0f} " + " ".join(
            f"Q{cx + (a[0] + b[0] - 2 * cx) * 0.35:.0f} {cy + (a[1] + b[1] - 2 * cy) * 0.35:.0f} {b[0]:.0f} {b[1]:.0f}"
            for a, b in zip(pts, pts[1:])) + " "
    return (f'<path d="{spokes}{rings}" fill="none" stroke="#FFFFFF" stroke-opacity="{opacity}" stroke-width="3" '
            f'stroke-linecap="round"/>')


def crystal(x, base, h, fill):
    return (f'<path d="M{x - h * 0.22:.0f} {base} L{x - h * 0.3:.0f} {base - h * 0.6:.0f} L{x:.0f} {base - h} '
            f'L{x + h * 0.3:.0f} {base - h * 0.6:.0f} L{x + h * 0.22:.0f} {base} Z" fill="{fill}" {stroke(4)}/>'
            f'<path d="M{x:.0f} {base - h + 10} L{x - h * 0.1:.0f} {base - h * 0.4:.0f}" stroke="#FFFFFF" '
            f'stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')


def column(x, base, w, h, fill, broken=False):
    top = base - h
    cap = (f'<rect x="{x - w / 2 - 10:.0f}" y="{top - 16:.0f}" width="{w + 20:.0f}" height="18" rx="4" fill="{fill}" {stroke(4)}/>'
           if not broken else "")
    shaft_top = top if not broken else top + 10
    shaft = (f'<path d="M{x - w / 2:.0f} {base} L{x - w / 2:.0f} {shaft_top} '
             + (f'L{x - w / 6:.0f} {shaft_top - 14} L{x + w / 8:.0f} {shaft_top + 4} L{x + w / 2:.0f} {shaft_top - 8} '
                if broken else f'L{x + w / 2:.0f} {shaft_top} ')
             + f'L{x + w / 2:.0f} {base} Z" fill="{fill}" {stroke(4)}/>')
    flutes = "".join(f'<path d="M{x + dx:.0f} {shaft_top + 20} L{x + dx:.0f} {base - 6}" stroke="{INK}" '
                     f'stroke-opacity="0.25" stroke-width="4"/>' for dx in (-w / 4, 0, w / 4))
    return shaft + flutes + cap


def seaweed(x, base, h, fill):
    d = f"M{x} {base} Q{x - 20} {base - h * 0.3} {x + 4} {base - h * 0.55} Q{x + 24} {base - h * 0.8} {x + 2} {base - h}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="11" stroke-linecap="round"/>')
