#!/usr/bin/env python3
"""Draws the meadow's pictures: content/pictures/stage/04/*.svg.

The meadow beyond the gate on the left of the garden: the bear, the tree with the sign, the box on
the stump and its flask dials. The bear, the marked tree and the box are each drawn by one
function, so the meadow and the close views show the same things; the items the views show (the
shovel's colours, the lute, the feather, the moon panel, the candy) are the item pictures
themselves, placed into the view.

    python3 tools/pictures/04.py [--out DIR] [PICTURE...]

Only the standard library is used. The output is the same on every run.
"""

import math
from pathlib import Path

from shared import (BLUE, CREAM, GRASS, INK, ORANGE, PINK, PURPLE, RED, SKY, STONE, WOOD, YELLOW,
                    num, svg, vgradient as gradient)
from shared import (CREAM_LIGHT as CREAM_LT, GRASS_DARK as GRASS_DK, STONE_DARK as STONE_DK,
                    WOOD_DARK as WOOD_DK)
from shared import inner_svg, sparkle_outline, write_pictures

ROOT = Path(__file__).resolve().parent.parent.parent
PICTURES = ROOT / "content" / "pictures"
OUT = PICTURES / "stage" / "04"

# Besides the stage's shared palette (imported above, its shades named _DK and _LT here).
BLUE_DK = "#3E6CB8"

# The bear's own colours.
FUR, FUR_DK, FUR_LT, MUZZLE = "#9A6438", "#5E3A1E", "#C08A58", "#E6C495"
NOSE, EAR_IN, CHEEK = "#3A2416", "#E3A488", "#F08FC0"
# Bark and leaves.
BARK, BARK_DK, BARK_LT = "#8A5A36", "#5E3A1E", "#A8744A"
LEAF, LEAF_DK, LEAF_LT = "#4E9A4E", "#35743A", "#6FB35A"
EARTH, EARTH_DK, EARTH_LT = "#7A5232", "#4A2F1B", "#9C6C44"
HAT, HAT_DK = "#4E9A4E", "#2F6B2F"
BRASS, BRASS_DK = "#D9A94A", "#9C7226"


# ------------------------------------------------------------------ helpers

def g(body, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>\n{body}</g>\n"


def item(name, cx, cy, size, rotate=0):
    """The item picture NAME (100 x 100) drawn centred at (cx, cy), SIZE wide, turned ROTATE."""
    inner = inner_svg(PICTURES / "items" / f"{name}.svg")
    return g(inner, f"translate({num(cx)} {num(cy)}) rotate({num(rotate)}) "
                    f"scale({num(size / 100)}) translate(-50 -50)")


def limb(points, fill, outline, width):
    """A thick rounded limb along POINTS (a path d), outlined."""
    return (f'<path d="{points}" fill="none" stroke="{outline}" stroke-width="{width + 8}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{points}" fill="none" stroke="{fill}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def heart(cx, cy, s, fill=PINK, outline="#C8558E"):
    return (f'<path d="M{num(cx)} {num(cy + 0.9 * s)} C{num(cx - 1.3 * s)} {num(cy + 0.1 * s)} '
            f'{num(cx - 1.1 * s)} {num(cy - 0.9 * s)} {num(cx)} {num(cy - 0.35 * s)} '
            f'C{num(cx + 1.1 * s)} {num(cy - 0.9 * s)} {num(cx + 1.3 * s)} {num(cy + 0.1 * s)} '
            f'{num(cx)} {num(cy + 0.9 * s)} Z" fill="{fill}" stroke="{outline}" '
            f'stroke-width="{num(max(2, s / 6))}" stroke-linejoin="round"/>\n')


def note(cx, cy, s, colour, double=False):
    """A music note: head at (cx, cy), stem up; two heads joined by a beam when DOUBLE."""
    out = ""
    heads = [(cx, cy), (cx + 1.6 * s, cy - 0.3 * s)] if double else [(cx, cy)]
    for hx, hy in heads:
        out += (f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="{num(0.62 * s)}" ry="{num(0.46 * s)}" '
                f'fill="{colour}" transform="rotate(-20 {num(hx)} {num(hy)})"/>\n')
        out += (f'<rect x="{num(hx + 0.42 * s)}" y="{num(hy - 2.2 * s)}" width="{num(0.2 * s)}" '
                f'height="{num(2.2 * s)}" fill="{colour}"/>\n')
    if double:
        x0, x1 = cx + 0.42 * s, cx + 2.22 * s
        out += (f'<path d="M{num(x0)} {num(cy - 2.2 * s)} L{num(x1)} {num(cy - 2.5 * s)} '
                f'L{num(x1)} {num(cy - 2.05 * s)} L{num(x0)} {num(cy - 1.75 * s)} Z" '
                f'fill="{colour}"/>\n')
    else:
        x0 = cx + 0.62 * s
        out += (f'<path d="M{num(x0)} {num(cy - 2.2 * s)} Q{num(x0 + 0.9 * s)} {num(cy - 1.8 * s)} '
                f'{num(x0 + 0.7 * s)} {num(cy - 1.0 * s)}" fill="none" stroke="{colour}" '
                f'stroke-width="{num(0.2 * s)}" stroke-linecap="round"/>\n')
    return out


def sparkle(cx, cy, s, colour="#FFFFFF"):
    return f'<path d="{sparkle_outline(cx, cy, s)}" fill="{colour}"/>\n'


# ------------------------------------------------------------------ the meadow's things

OUTDOOR = gradient("sky", SKY, "#E8F5FA") + gradient("grass", GRASS, GRASS_DK)


def outdoors(horizon, clouds):
    """Sky with CLOUDS ((x, y, size) each), soft far hills, and grass from HORIZON down; the
    pictures using it pass OUTDOOR as their defs."""
    h = horizon
    return (f'<rect x="0" y="0" width="720" height="{h + 20}" fill="url(#sky)"/>\n'
            + "".join(cloud(x, y, size) for x, y, size in clouds)
            + f'<path d="M0 {h - 40} Q180 {h - 100} 360 {h - 50} T720 {h - 60} L720 {h + 10} '
              f'L0 {h + 10} Z" fill="#9CCB7A"/>\n'
            + f'<rect x="0" y="{h}" width="720" height="{900 - h}" fill="url(#grass)"/>\n')


def cloud(cx, cy, s):
    parts = [(-0.9, 0.15, 0.45), (-0.35, -0.2, 0.6), (0.3, -0.1, 0.55), (0.85, 0.2, 0.4),
             (0, 0.25, 0.5)]
    body = "".join(f'<circle cx="{num(cx + dx * s)}" cy="{num(cy + dy * s)}" r="{num(r * s)}"/>\n'
                   for dx, dy, r in parts)
    return g(body, extra=' fill="#FFFFFF" opacity="0.9"')


def grass_blades(x0, x1, y, step, h, colour=GRASS_DK, seed=1):
    """A row of small V-shaped blades from x0 to x1 at ground line y."""
    out, x, k = "", x0, seed
    while x < x1:
        k = (k * 37 + 11) % 97
        hh = h * (0.7 + (k % 7) / 14)
        out += (f'<path d="M{num(x - 6)} {num(y - hh)} L{num(x)} {num(y)} L{num(x + 5)} '
                f'{num(y - hh * 0.8)}" fill="none" stroke="{colour}" stroke-width="3" '
                f'stroke-linecap="round" stroke-linejoin="round"/>\n')
        x += step + (k % 5) * 3
    return out


def flower(cx, cy, r, colour):
    petals = "".join(
        f'<circle cx="{num(cx + dx * r)}" cy="{num(cy + dy * r)}" r="{num(r * 0.62)}"/>\n'
        for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
    return (g(petals, extra=f' fill="{colour}"')
            + f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.5)}" fill="{YELLOW}" '
              f'stroke="#C9A52E" stroke-width="1.5"/>\n')


def crown(cx, cy, s):
    """A round leafy crown of three lobes, centred at (cx, cy), about 2.6 s wide."""
    lobes = [(-0.75, 0.2, 0.72), (0.75, 0.2, 0.72), (0, -0.35, 0.9), (0, 0.35, 0.8)]
    outline = "".join(f'<circle cx="{num(cx + dx * s)}" cy="{num(cy + dy * s)}" '
                      f'r="{num(r * s + 4)}"/>\n' for dx, dy, r in lobes)
    fill = "".join(f'<circle cx="{num(cx + dx * s)}" cy="{num(cy + dy * s)}" r="{num(r * s)}"/>\n'
                   for dx, dy, r in lobes)
    light = "".join(f'<circle cx="{num(cx + dx * s)}" cy="{num(cy + dy * s)}" r="{num(r * s)}"/>\n'
                    for dx, dy, r in [(-0.3, -0.6, 0.32), (0.45, -0.45, 0.22),
                                      (-0.85, 0.0, 0.22)])
    return (g(outline, extra=f' fill="{LEAF_DK}"') + g(fill, extra=f' fill="{LEAF}"')
            + g(light, extra=f' fill="{LEAF_LT}" opacity="0.8"'))


def trunk(cx, top, bottom, w, roots=True):
    """A trunk from TOP to BOTTOM, W wide, flaring into small roots at the ground."""
    hw = w / 2
    flare = w * 0.45 if roots else w * 0.1
    d = (f"M{num(cx - hw)} {num(top)} L{num(cx - hw)} {num(bottom - w * 0.5)} "
         f"Q{num(cx - hw)} {num(bottom - w * 0.1)} {num(cx - hw - flare)} {num(bottom)} "
         f"L{num(cx + hw + flare)} {num(bottom)} "
         f"Q{num(cx + hw)} {num(bottom - w * 0.1)} {num(cx + hw)} {num(bottom - w * 0.5)} "
         f"L{num(cx + hw)} {num(top)} Z")
    out = (f'<path d="{d}" fill="{BARK}" stroke="{BARK_DK}" stroke-width="4" '
           f'stroke-linejoin="round"/>\n')
    # Bark lines.
    for fx, f0, f1 in ((-0.25, 0.15, 0.45), (0.2, 0.35, 0.7), (-0.1, 0.62, 0.85)):
        y0, y1 = top + (bottom - top) * f0, top + (bottom - top) * f1
        out += (f'<path d="M{num(cx + fx * w)} {num(y0)} Q{num(cx + fx * w + w * 0.06)} '
                f'{num((y0 + y1) / 2)} {num(cx + fx * w)} {num(y1)}" fill="none" '
                f'stroke="{BARK_DK}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n')
    out += (f'<rect x="{num(cx - hw + w * 0.12)}" y="{num(top)}" width="{num(w * 0.12)}" '
            f'height="{num((bottom - top) * 0.8)}" rx="{num(w * 0.06)}" fill="{BARK_LT}" '
            f'opacity="0.6"/>\n')
    return out


def sign(cx, cy, s):
    """The little wooden sign with the blue circle, nailed to the marked tree; S is its width."""
    w, h = s, s * 0.68
    x, y = cx - w / 2, cy - h / 2
    return (f'<rect x="{num(x + 3)}" y="{num(y + 5)}" width="{num(w)}" height="{num(h)}" '
            f'rx="{num(s * 0.08)}" fill="{BARK_DK}" opacity="0.45"/>\n'
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
            f'rx="{num(s * 0.08)}" fill="{WOOD}" stroke="{WOOD_DK}" '
            f'stroke-width="{num(max(2, s * 0.035))}"/>\n'
            f'<line x1="{num(x + w * 0.06)}" y1="{num(cy + h * 0.18)}" x2="{num(x + w * 0.94)}" '
            f'y2="{num(cy + h * 0.18)}" stroke="{WOOD_DK}" stroke-width="{num(max(1.5, s * 0.02))}" '
            f'opacity="0.5"/>\n'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(h * 0.32)}" fill="{BLUE}" '
            f'stroke="{BLUE_DK}" stroke-width="{num(max(2, s * 0.035))}"/>\n'
            f'<circle cx="{num(cx - h * 0.1)}" cy="{num(cy - h * 0.11)}" r="{num(h * 0.08)}" '
            f'fill="#FFFFFF" opacity="0.55"/>\n'
            + "".join(f'<circle cx="{num(nx)}" cy="{num(y + h * 0.16)}" r="{num(s * 0.04)}" '
                      f'fill="{STONE}" stroke="{STONE_DK}" stroke-width="1.5"/>\n'
                      for nx in (x + w * 0.12, x + w * 0.88)))


def marked_tree(cx, ground, s):
    """The tree with the sign: a three-lobed round crown, the sign at eye height. S = 1 is the
    meadow's size: the trunk 56 wide, the crown 2.6 x 105 wide."""
    return (trunk(cx, ground - 330 * s, ground, 56 * s)
            + crown(cx, ground - 370 * s, 105 * s)
            + sign(cx, ground - 165 * s, 78 * s))


def shovel_upright(x, ground, height):
    """The bear's shovel standing blade-down in the grass at X; its handle HEIGHT long."""
    top = ground - height
    blade_top = ground - height * 0.27
    return (f'<rect x="{num(x - 7)}" y="{num(top)}" width="14" height="{num(height * 0.75)}" '
            f'rx="5" fill="#B07A48" stroke="{WOOD_DK}" stroke-width="4"/>\n'
            f'<rect x="{num(x - 4)}" y="{num(top + 8)}" width="4" height="{num(height * 0.6)}" '
            f'rx="2" fill="#D39A62"/>\n'
            f'<rect x="{num(x - 28)}" y="{num(top - 14)}" width="56" height="18" rx="6" '
            f'fill="{WOOD_DK}" stroke="#55341C" stroke-width="4"/>\n'
            f'<path d="M{num(x - 34)} {num(blade_top)} L{num(x + 34)} {num(blade_top)} '
            f'L{num(x + 34)} {num(ground - height * 0.08)} Q{num(x + 34)} {num(ground)} {num(x)} '
            f'{num(ground + height * 0.05)} Q{num(x - 34)} {num(ground)} {num(x - 34)} '
            f'{num(ground - height * 0.08)} Z" fill="#C5CDD3" stroke="#6F7A80" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M{num(x - 22)} {num(blade_top + 10)} L{num(x - 22)} '
            f'{num(ground - height * 0.08)}" stroke="#EEF2F4" stroke-width="5" '
            f'stroke-linecap="round"/>\n')


def shovel_across(x0, y0, x1, y1):
    """The shovel held out across the bear, blade at (x0, y0), grip at (x1, y1)."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    length = math.hypot(x1 - x0, y1 - y0)
    body = (f'<rect x="60" y="-7" width="{num(length - 70)}" height="14" rx="5" fill="#B07A48" '
            f'stroke="{WOOD_DK}" stroke-width="4"/>\n'
            f'<rect x="70" y="-4" width="{num(length - 100)}" height="4" rx="2" fill="#D39A62"/>\n'
            f'<rect x="{num(length - 18)}" y="-28" width="18" height="56" rx="6" fill="{WOOD_DK}" '
            f'stroke="#55341C" stroke-width="4"/>\n'
            f'<path d="M70 -34 L70 34 L12 34 Q0 34 -14 0 Q0 -34 12 -34 Z" fill="#C5CDD3" '
            f'stroke="#6F7A80" stroke-width="4" stroke-linejoin="round"/>\n'
            f'<path d="M58 -22 L16 -22" stroke="#EEF2F4" stroke-width="5" '
            f'stroke-linecap="round"/>\n')
    return g(body, f"translate({num(x0)} {num(y0)}) rotate({num(ang)})")


def thought_bubble(cx, cy, r, towards, content):
    """A thought cloud of radius R at (cx, cy), its trail of puffs running to TOWARDS."""
    tx, ty = towards
    puffs = ""
    for f, pr in ((0.78, 0.09), (0.55, 0.13)):
        px, py = tx + (cx - tx) * f, ty + (cy - ty) * f
        puffs += (f'<circle cx="{num(px)}" cy="{num(py)}" r="{num(r * pr)}" fill="#FFFFFF" '
                  f'stroke="{INK}" stroke-width="3"/>\n')
    lobes = [(0, 0, 0.8), (-0.55, 0.12, 0.55), (0.55, 0.12, 0.55), (-0.3, -0.42, 0.5),
             (0.32, -0.42, 0.5), (0, 0.45, 0.55)]
    ring = "".join(f'<circle cx="{num(cx + dx * r)}" cy="{num(cy + dy * r)}" '
                   f'r="{num(pr * r + 3)}"/>\n' for dx, dy, pr in lobes)
    fill = "".join(f'<circle cx="{num(cx + dx * r)}" cy="{num(cy + dy * r)}" '
                   f'r="{num(pr * r)}"/>\n' for dx, dy, pr in lobes)
    return puffs + g(ring, extra=f' fill="{INK}"') + g(fill, extra=' fill="#FFFFFF"') + content


# ------------------------------------------------------------------ the bear

def bear(pose, feather):
    """The bear, sitting, in its own units: the ground under it at (0, 0), about 380 wide and 560
    tall. POSE: shovel (leaning on it), talk (handing it over), wish (dreaming of a lute),
    take (hugging the lute, holding out the feather), play (playing the lute). FEATHER: the
    white feather still in its hat band."""
    out = ""
    # Behind the body: the standing shovel.
    if pose == "shovel":
        out += shovel_upright(-212, 4, 440)
    # Body and belly.
    out += (f'<ellipse cx="0" cy="-195" rx="150" ry="165" fill="{FUR}" stroke="{FUR_DK}" '
            f'stroke-width="5"/>\n'
            f'<ellipse cx="0" cy="-178" rx="96" ry="112" fill="{FUR_LT}"/>\n')
    # Legs stretched forward: the soles face the viewer.
    for sx in (-1, 1):
        lx = sx * 108
        out += (f'<ellipse cx="{lx}" cy="-52" rx="74" ry="54" fill="{FUR}" stroke="{FUR_DK}" '
                f'stroke-width="5"/>\n'
                f'<ellipse cx="{lx + sx * 6}" cy="-50" rx="40" ry="34" fill="{MUZZLE}" '
                f'stroke="{FUR_DK}" stroke-width="3"/>\n')
        for tx, ty in ((-30, -88), (-2, -96), (26, -88)):
            out += (f'<circle cx="{lx + sx * 6 + tx}" cy="{ty + 6}" r="10" fill="{MUZZLE}" '
                    f'stroke="{FUR_DK}" stroke-width="3"/>\n')
    # Ears and head.
    for sx in (-1, 1):
        out += (f'<circle cx="{sx * 94}" cy="-472" r="42" fill="{FUR}" stroke="{FUR_DK}" '
                f'stroke-width="5"/>\n'
                f'<circle cx="{sx * 94}" cy="-472" r="23" fill="{EAR_IN}"/>\n')
    out += (f'<circle cx="0" cy="-385" r="122" fill="{FUR}" stroke="{FUR_DK}" '
            f'stroke-width="5"/>\n')
    out += face(pose)
    out += hat(feather)
    out += arms(pose)
    return out


def face(pose):
    out = (f'<ellipse cx="0" cy="-338" rx="62" ry="46" fill="{MUZZLE}" stroke="{FUR_DK}" '
           f'stroke-width="3"/>\n')
    # Cheeks.
    for sx in (-1, 1):
        out += (f'<ellipse cx="{sx * 80}" cy="-352" rx="20" ry="12" fill="{CHEEK}" '
                f'opacity="0.55"/>\n')
    # Eyes.
    if pose in ("take", "play"):
        # Closed in delight: two upward arcs.
        for sx in (-1, 1):
            out += (f'<path d="M{sx * 46 - 16} -398 Q{sx * 46} -420 {sx * 46 + 16} -398" '
                    f'fill="none" stroke="{NOSE}" stroke-width="7" stroke-linecap="round"/>\n')
    else:
        look_y = -8 if pose == "wish" else 0
        look_x = 4 if pose == "wish" else 0
        for sx in (-1, 1):
            ex, ey = sx * 46, -402
            out += (f'<ellipse cx="{ex}" cy="{ey}" rx="17" ry="20" fill="#FFFFFF" '
                    f'stroke="{FUR_DK}" stroke-width="2"/>\n'
                    f'<circle cx="{ex + look_x}" cy="{ey + 3 + look_y}" r="12" fill="{NOSE}"/>\n'
                    f'<circle cx="{ex + look_x + 4}" cy="{ey - 2 + look_y}" r="4.5" '
                    f'fill="#FFFFFF"/>\n')
            if pose == "wish":
                out += (f'<path d="M{ex - 16} {ey - 34} Q{ex} {ey - 44} {ex + 16} {ey - 36}" '
                        f'fill="none" stroke="{FUR_DK}" stroke-width="5" '
                        f'stroke-linecap="round"/>\n')
    # Nose and mouth.
    out += (f'<ellipse cx="0" cy="-360" rx="23" ry="16" fill="{NOSE}"/>\n'
            f'<ellipse cx="-6" cy="-365" rx="8" ry="4" fill="#FFFFFF" opacity="0.5"/>\n'
            f'<line x1="0" y1="-346" x2="0" y2="-330" stroke="{NOSE}" stroke-width="4" '
            f'stroke-linecap="round"/>\n')
    if pose == "talk":
        out += (f'<path d="M-26 -326 Q0 -322 26 -326 Q22 -292 0 -290 Q-22 -292 -26 -326 Z" '
                f'fill="#6B2A22" stroke="{NOSE}" stroke-width="4" stroke-linejoin="round"/>\n'
                f'<ellipse cx="0" cy="-299" rx="13" ry="7" fill="#E8797A"/>\n')
    elif pose in ("take", "play"):
        out += (f'<path d="M-30 -330 Q0 -298 30 -330" fill="#6B2A22" stroke="{NOSE}" '
                f'stroke-width="4" stroke-linejoin="round"/>\n')
    else:
        out += (f'<path d="M-28 -334 Q-14 -316 0 -330 Q14 -316 28 -334" fill="none" '
                f'stroke="{NOSE}" stroke-width="4" stroke-linecap="round" '
                f'stroke-linejoin="round"/>\n')
    return out


def hat(feather):
    """A little green felt hat tipped on the head, a red band; the feather tucked in it."""
    out = ""
    if feather:
        out += item("Item019", 58, -560, 120, rotate=-15)
    out += (f'<g transform="rotate(10 10 -495)">\n'
            f'<path d="M-48 -498 Q-44 -560 6 -566 Q58 -560 62 -498 Z" fill="{HAT}" '
            f'stroke="{HAT_DK}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'<path d="M-46 -516 Q8 -526 60 -516 L62 -498 L-48 -498 Z" fill="{RED}" '
            f'stroke="#A8363A" stroke-width="3"/>\n'
            f'<ellipse cx="7" cy="-496" rx="92" ry="17" fill="{HAT}" stroke="{HAT_DK}" '
            f'stroke-width="5"/>\n'
            f'<path d="M-30 -548 Q-12 -558 8 -556" fill="none" stroke="#7CC46A" '
            f'stroke-width="6" stroke-linecap="round"/>\n'
            f"</g>\n")
    return out


def arms(pose):
    if pose == "shovel":
        # Viewer's left paw on the shovel's handle, the other on its belly.
        return (limb("M-118 -282 Q-176 -262 -206 -300", FUR, FUR_DK, 56)
                + paw(-208, -302)
                + limb("M118 -282 Q120 -200 62 -176", FUR, FUR_DK, 56))
    if pose == "talk":
        # Both paws hold the shovel out across its lap.
        return (shovel_across(-250, -150, 240, -238)
                + limb("M-118 -282 Q-150 -210 -112 -176", FUR, FUR_DK, 56)
                + limb("M118 -282 Q150 -240 140 -214", FUR, FUR_DK, 56)
                + paw(-112, -176) + paw(140, -214))
    if pose == "wish":
        # Paws resting on its knees.
        return (limb("M-118 -282 Q-140 -180 -104 -112", FUR, FUR_DK, 56)
                + limb("M118 -282 Q140 -180 104 -112", FUR, FUR_DK, 56)
                + paw(-104, -112) + paw(104, -112))
    if pose == "take":
        # Hugging the lute, waving with the other paw: the feather it held up is on its way into
        # the item bar (feather_to_bar), as it is already there to be used, not to be taken.
        return (item("Item018", 30, -200, 250, rotate=-20)
                + limb("M118 -282 Q120 -170 -10 -190", FUR, FUR_DK, 56)
                + paw(-10, -190)
                + limb("M-118 -282 Q-200 -300 -208 -380", FUR, FUR_DK, 56)
                + paw(-208, -384))
    if pose == "play":
        # The lute across its lap, the neck up to the right; one paw on the neck, one strumming.
        return (limb("M118 -282 Q160 -330 138 -352", FUR, FUR_DK, 54)
                + item("Item018", 10, -226, 300, rotate=10)
                + paw(138, -350)
                + limb("M-118 -282 Q-150 -190 -60 -168", FUR, FUR_DK, 56)
                + paw(-60, -168))
    raise ValueError(pose)


def paw(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="31" fill="{FUR}" stroke="{FUR_DK}" stroke-width="5"/>\n'
            f'<path d="M{x - 14} {y - 10} Q{x - 10} {y - 2} {x - 14} {y + 6} M{x} {y - 14} '
            f'Q{x + 4} {y - 4} {x} {y + 6} M{x + 14} {y - 10} Q{x + 18} {y - 2} {x + 14} {y + 6}" '
            f'fill="none" stroke="{FUR_DK}" stroke-width="3" stroke-linecap="round"/>\n')


def talk_marks(x, y, s):
    """Three short lines beside the bear's mouth: it is speaking."""
    return "".join(
        f'<path d="M{num(x + dx * s)} {num(y + dy * s)} L{num(x + (dx + ex) * s)} '
        f'{num(y + (dy + ey) * s)}" stroke="{INK}" stroke-width="{num(6 * s)}" '
        f'stroke-linecap="round"/>\n'
        for dx, dy, ex, ey in ((0, -40, 34, -22), (6, 0, 40, 0), (0, 40, 34, 22)))


def music(x, y, s):
    """Notes rising to the right of (x, y)."""
    return (note(x, y, 22 * s, INK) + note(x + 60 * s, y - 70 * s, 18 * s, BLUE, double=True)
            + note(x + 10 * s, y - 130 * s, 20 * s, PURPLE) + note(x + 90 * s, y - 175 * s,
                                                                    16 * s, RED))


def place(body, x, y, s):
    return g(body, f"translate({num(x)} {num(y)}) scale({num(s)})")


# ------------------------------------------------------------------ Room04: the meadow

MEADOW_GROUND = 470


def meadow_background():
    out = (outdoors(MEADOW_GROUND, [(150, 80, 70), (600, 150, 55)])
           + f'<circle cx="640" cy="60" r="40" fill="#FFE38A" stroke="#F2C14A" '
             f'stroke-width="4"/>\n'
           + f'<path d="M0 {MEADOW_GROUND} Q360 {MEADOW_GROUND - 18} 720 {MEADOW_GROUND}" '
             f'fill="none" stroke="{GRASS_DK}" stroke-width="4"/>\n'
           # The trodden path from the gate, behind the viewer, to the marked tree.
           + f'<path d="M250 900 Q330 760 360 640 L400 640 Q430 760 470 900 Z" '
             f'fill="#C9B27A" opacity="0.65"/>\n')
    # The bear's own tree, on the left.
    out += trunk(88, 160, 650, 70) + crown(70, 120, 115)
    out += grass_blades(20, 700, 660, 28, 18, seed=3)
    for x, y, c in ((60, 760, PINK), (170, 820, YELLOW), (560, 800, PURPLE), (660, 730, ORANGE),
                    (640, 860, BLUE), (120, 700, YELLOW), (520, 720, PINK)):
        out += flower(x, y, 10, c)
    out += grass_blades(10, 710, 880, 34, 22, seed=7)
    return out


def stump(cx, top, w, h):
    """A tree stump, its cut face seen from a little above: WIDE w, the face at TOP."""
    hw = w / 2
    ry = w * 0.16
    return (f'<path d="M{num(cx - hw)} {num(top)} L{num(cx - hw - w * 0.06)} {num(top + h)} '
            f'Q{num(cx - hw - w * 0.16)} {num(top + h + ry * 0.6)} {num(cx - hw - w * 0.2)} '
            f'{num(top + h + ry)} L{num(cx + hw + w * 0.2)} {num(top + h + ry)} '
            f'Q{num(cx + hw + w * 0.16)} {num(top + h + ry * 0.6)} {num(cx + hw + w * 0.06)} '
            f'{num(top + h)} L{num(cx + hw)} {num(top)} Z" fill="{BARK}" stroke="{BARK_DK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'<path d="M{num(cx - hw * 0.4)} {num(top + h * 0.15)} L{num(cx - hw * 0.45)} '
            f'{num(top + h * 0.85)} M{num(cx + hw * 0.35)} {num(top + h * 0.2)} '
            f'L{num(cx + hw * 0.4)} {num(top + h * 0.9)}" stroke="{BARK_DK}" stroke-width="3" '
            f'stroke-linecap="round" opacity="0.6"/>\n'
            f'<ellipse cx="{num(cx)}" cy="{num(top)}" rx="{num(hw)}" ry="{num(ry)}" fill="#E2C08A" '
            f'stroke="{BARK_DK}" stroke-width="4"/>\n'
            f'<ellipse cx="{num(cx)}" cy="{num(top)}" rx="{num(hw * 0.66)}" ry="{num(ry * 0.66)}" '
            f'fill="none" stroke="#B98E58" stroke-width="3"/>\n'
            f'<ellipse cx="{num(cx)}" cy="{num(top)}" rx="{num(hw * 0.33)}" ry="{num(ry * 0.33)}" '
            f'fill="none" stroke="#B98E58" stroke-width="3"/>\n')


def flask_shape(kind, cx, cy, h, fill, outline, width):
    """One of the three flasks, HEIGHT h, centred at (cx, cy): round (round-bottomed), cone,
    tall. Drawn as a filled shape; an engraving passes fill="none"."""
    s = h / 100
    if kind == "round":
        d = ("M-8 -50 L8 -50 L8 -16 A32 32 0 1 1 -8 -16 Z")
    elif kind == "cone":
        d = ("M-8 -50 L8 -50 L8 -18 L36 40 Q40 50 30 50 L-30 50 Q-40 50 -36 40 L-8 -18 Z")
    else:
        d = ("M-7 -50 L7 -50 L7 -30 Q17 -26 17 -14 L17 44 Q17 50 11 50 L-11 50 Q-17 50 -17 44 "
             "L-17 -14 Q-17 -26 -7 -30 Z")
    lip = "M-12 -50 L12 -50"
    body = (f'<path d="{d}" fill="{fill}" stroke="{outline}" stroke-width="{num(width / s)}" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{lip}" stroke="{outline}" stroke-width="{num(width / s * 1.3)}" '
            f'stroke-linecap="round"/>\n')
    return g(body, f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def box_lid(cx, top, w, lid_h, s, windows=True):
    """The closed box's lid seen from a little above: three round windows, a flask engraved
    above each (round-bottomed, cone, tall)."""
    hw = w / 2
    out = (f'<path d="M{num(cx - hw * 0.86)} {num(top)} L{num(cx + hw * 0.86)} {num(top)} '
           f'L{num(cx + hw)} {num(top + lid_h)} L{num(cx - hw)} {num(top + lid_h)} Z" '
           f'fill="#B98558" stroke="{WOOD_DK}" stroke-width="{num(4 * s)}" '
           f'stroke-linejoin="round"/>\n')
    if windows:
        for i, kind in enumerate(("round", "cone", "tall")):
            wx = cx + (i - 1) * w * 0.28
            out += (f'<ellipse cx="{num(wx)}" cy="{num(top + lid_h * 0.66)}" '
                    f'rx="{num(w * 0.1)}" ry="{num(lid_h * 0.2)}" fill="{CREAM_LT}" '
                    f'stroke="{WOOD_DK}" stroke-width="{num(4 * s)}"/>\n')
            out += flask_shape(kind, wx, top + lid_h * 0.3, lid_h * 0.32, "none", INK, 2.5 * s)
    return out


def box_body(cx, top, w, h, s):
    """The box's front below its lid: the lid's dark edge, a plank seam, brass corners."""
    hw = w / 2
    out = (f'<rect x="{num(cx - hw)}" y="{num(top)}" width="{num(w)}" height="{num(h)}" '
           f'rx="{num(6 * s)}" fill="{WOOD}" stroke="{WOOD_DK}" stroke-width="{num(4 * s)}"/>\n'
           f'<rect x="{num(cx - hw)}" y="{num(top)}" width="{num(w)}" height="{num(12 * s)}" '
           f'fill="{WOOD_DK}"/>\n'
           f'<line x1="{num(cx - hw + 8 * s)}" y1="{num(top + h * 0.6)}" '
           f'x2="{num(cx + hw - 8 * s)}" y2="{num(top + h * 0.6)}" stroke="{WOOD_DK}" '
           f'stroke-width="{num(3 * s)}" opacity="0.6"/>\n')
    for x in (cx - hw, cx + hw - 18 * s):
        out += (f'<rect x="{num(x)}" y="{num(top + 14 * s)}" width="{num(18 * s)}" '
                f'height="{num(h - 14 * s)}" rx="{num(3 * s)}" fill="{BRASS}" '
                f'stroke="{BRASS_DK}" stroke-width="{num(2.5 * s)}"/>\n')
    return out


LID_SHARE = 0.42


def box_closed(cx, top, w, h, s=1.0):
    """The wooden box on the stump, closed: lid and front. TOP is the lid's far edge, H the whole
    height."""
    lid_h = h * LID_SHARE
    return box_lid(cx, top, w, lid_h, s) + box_body(cx, top + lid_h, w, h - lid_h, s)


def meadow(pose, feather):
    out = meadow_background()
    out += marked_tree(392, 655, 1.1)
    out += stump(545, 622, 140, 80)
    # The box on the stump and the dig at the tree's foot are drawn over this view as the progress
    # has left them (meadow_part).
    out += place(bear(pose, feather), 222, 705, 0.56)
    if pose == "wish":
        out += thought_bubble(290, 290, 60, (246, 430), item("Item018", 290, 296, 80))
    if pose == "play":
        out += music(300, 410, 0.75)
    return svg(out, defs=OUTDOOR)


# Where the meadow shows the box on the stump (centre, lid's far edge, width, height) and the foot
# of the marked tree (centre of the dig).
MEADOW_BOX = (545, 525, 150, 105)
MEADOW_DIG = (404, 668)


def meadow_part(part, state):
    """The box on the stump ("closed", "candy", "empty") or the tree's foot ("dug", "panel": the
    hole, with the moon panel in it until it is taken), alone over the meadow."""
    if part == "box":
        cx, top, w, h = MEADOW_BOX
        if state == "closed":
            return svg(box_closed(cx, top, w, h, s=0.6))
        s = w / BOX_W
        return svg(g(open_box(state == "candy"),
                     f"translate({num(cx - BOX_X * s)} {num(top - BOX_TOP * s)}) scale({num(s)})"))
    x, y = MEADOW_DIG
    out = (f'<ellipse cx="{x + 40}" cy="{y + 2}" rx="22" ry="9" fill="{EARTH_LT}" stroke="{EARTH}" '
           f'stroke-width="3"/>\n'
           f'<ellipse cx="{x}" cy="{y}" rx="34" ry="12" fill="{EARTH}" stroke="{EARTH_DK}" '
           f'stroke-width="3"/>\n'
           f'<ellipse cx="{x}" cy="{y + 2}" rx="26" ry="8" fill="{EARTH_DK}"/>\n')
    if state == "panel":
        out += item("Item020", x, y - 6, 34, rotate=-8)
    return svg(out)


# ------------------------------------------------------------------ Room04_01: the bear

BEAR_GROUND = 770


def bear_background():
    out = outdoors(570, [(120, 90, 70), (610, 60, 50)])
    # The bear's tree behind it.
    out += trunk(360, 0, 600, 210, roots=True)
    out += grass_blades(10, 710, 600, 26, 22, seed=5)
    for x, y, c in ((70, 800, PINK), (150, 870, YELLOW), (600, 830, PURPLE), (670, 780, ORANGE),
                    (40, 660, BLUE), (690, 650, YELLOW)):
        out += flower(x, y, 13, c)
    out += grass_blades(10, 710, 890, 30, 26, seed=9)
    return out


def bear_view(pose, feather, extra=""):
    out = bear_background() + place(bear(pose, feather), 360, BEAR_GROUND, 1.0) + extra
    return svg(out, defs=OUTDOOR)


def feather_to_bar():
    """The bear's feather flying from its raised paw down into the item bar below the view: a
    dashed trail, the feather low on it, an arrow head at the view's bottom edge."""
    trail = "M112 436 Q46 600 112 862"
    return (f'<path d="{trail}" fill="none" stroke="#FFFFFF" stroke-width="8" '
            f'stroke-dasharray="18 14" stroke-linecap="round" opacity="0.9"/>\n'
            f'<path d="M88 846 L112 890 L136 846 Z" fill="#FFFFFF" stroke="#8A8A8A" '
            f'stroke-width="3" stroke-linejoin="round"/>\n'
            + item("Item019", 112, 720, 150, rotate=160)
            + sparkle(60, 640, 14) + sparkle(170, 780, 11))


def bear_views():
    wish_bubble = thought_bubble(575, 145, 105, (460, 330), item("Item018", 575, 152, 140))
    take_hearts = heart(560, 300, 26) + heart(610, 230, 18) + heart(120, 250, 16)
    play_notes = music(560, 360, 1.3) + music(110, 250, 0.9)
    return {
        "bear_shovel": bear_view("shovel", True),
        "bear_talk": bear_view("talk", True, talk_marks(510, 385, 1.0) + sparkle(600, 520, 16)),
        "bear_wish": bear_view("wish", True, wish_bubble),
        "bear_lute_take": bear_view("take", False, take_hearts + feather_to_bar()),
        "bear_lute": bear_view("play", False, play_notes),
    }


# ------------------------------------------------------------------ Room04_02: the tree's foot

TREE_GROUND = 640
DIG_X, DIG_Y = 360, 700


def tree_foot_background():
    out = outdoors(TREE_GROUND - 20, [(110, 120, 60), (620, 250, 50)])
    # Leaves hanging in from the crown above.
    out += crown(360, -40, 170)
    # The trunk, close: its roots spread on the ground around the dig spot.
    out += trunk(360, 0, TREE_GROUND, 190, roots=False)
    for sx in (-1, 1):
        out += (f'<path d="M{360 + sx * 80} {TREE_GROUND - 90} Q{360 + sx * 120} '
                f'{TREE_GROUND + 10} {360 + sx * 250} {TREE_GROUND + 40} L{360 + sx * 245} '
                f'{TREE_GROUND + 62} Q{360 + sx * 150} {TREE_GROUND + 40} {360 + sx * 95} '
                f'{TREE_GROUND + 20} Z" fill="{BARK}" stroke="{BARK_DK}" stroke-width="4" '
                f'stroke-linejoin="round"/>\n')
    out += (f'<path d="M300 {TREE_GROUND - 10} L420 {TREE_GROUND - 10} L430 {TREE_GROUND + 20} '
            f'L290 {TREE_GROUND + 20} Z" fill="{BARK}"/>\n')
    out += sign(360, 250, 190)
    for x, y, c in ((80, 820, PINK), (640, 800, YELLOW), (600, 870, BLUE), (130, 720, PURPLE)):
        out += flower(x, y, 13, c)
    out += grass_blades(10, 710, 890, 30, 24, seed=4)
    return out


def tuft():
    """The grassy tuft between the roots, on a little mound of fresh earth."""
    out = (f'<ellipse cx="{DIG_X}" cy="{DIG_Y + 12}" rx="140" ry="38" fill="{EARTH_LT}" '
           f'stroke="{EARTH}" stroke-width="4"/>\n')
    blades = ""
    for i in range(15):
        x = DIG_X - 120 + i * 17
        h = 46 + ((i * 7) % 5) * 9
        lean = ((i * 5) % 7 - 3) * 5
        blades += (f'<path d="M{x - 7} {DIG_Y + 22} Q{x + lean / 2} {DIG_Y - h / 2} {x + lean} '
                   f'{DIG_Y + 18 - h} Q{x + 4 + lean / 3} {DIG_Y - h / 3} {x + 8} {DIG_Y + 22} Z"/>\n')
    out += g(blades, extra=f' fill="{GRASS}" stroke="{GRASS_DK}" stroke-width="3" '
                           f'stroke-linejoin="round"')
    return out


def hole(panel):
    """The dug hole with its heap of earth; the moon panel in it when PANEL."""
    out = (f'<ellipse cx="{DIG_X + 205}" cy="{DIG_Y + 20}" rx="85" ry="40" fill="{EARTH_LT}" '
           f'stroke="{EARTH}" stroke-width="4"/>\n'
           f'<ellipse cx="{DIG_X + 195}" cy="{DIG_Y - 2}" rx="55" ry="30" fill="{EARTH_LT}" '
           f'stroke="{EARTH}" stroke-width="4"/>\n'
           f'<ellipse cx="{DIG_X}" cy="{DIG_Y + 8}" rx="140" ry="52" fill="{EARTH}" '
           f'stroke="{EARTH_DK}" stroke-width="4"/>\n'
           f'<ellipse cx="{DIG_X}" cy="{DIG_Y + 16}" rx="112" ry="38" fill="{EARTH_DK}"/>\n')
    for x, y in ((DIG_X - 170, DIG_Y + 40), (DIG_X + 150, DIG_Y + 60), (DIG_X - 60, DIG_Y + 70)):
        out += f'<circle cx="{x}" cy="{y}" r="9" fill="{EARTH_LT}" stroke="{EARTH}" stroke-width="3"/>\n'
    if panel:
        out += item("Item020", DIG_X, DIG_Y - 6, 132, rotate=-8)
        out += sparkle(DIG_X - 78, DIG_Y - 62, 14) + sparkle(DIG_X + 82, DIG_Y - 40, 10)
    # The front lip of the hole over the panel's foot.
    out += (f'<path d="M{DIG_X - 140} {DIG_Y + 8} Q{DIG_X} {DIG_Y + 100} {DIG_X + 140} '
            f'{DIG_Y + 8} Q{DIG_X} {DIG_Y + 64} {DIG_X - 140} {DIG_Y + 8} Z" fill="{EARTH}" '
            f'stroke="{EARTH_DK}" stroke-width="4" stroke-linejoin="round"/>\n')
    return out


def digging():
    """The shovel driven into the tuft, clods of earth flying."""
    out = tuft()
    out += (f'<ellipse cx="{DIG_X + 10}" cy="{DIG_Y + 10}" rx="80" ry="26" fill="{EARTH}" '
            f'stroke="{EARTH_DK}" stroke-width="4"/>\n')
    out += g(shovel_upright(0, 0, 420), f"translate({DIG_X + 20} {DIG_Y + 18}) rotate(18)")
    for x, y, r in ((DIG_X - 120, DIG_Y - 120, 14), (DIG_X - 170, DIG_Y - 60, 10),
                    (DIG_X + 140, DIG_Y - 150, 12), (DIG_X + 190, DIG_Y - 80, 9),
                    (DIG_X - 80, DIG_Y - 190, 8)):
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{EARTH}" stroke="{EARTH_DK}" stroke-width="3"/>\n'
    for x0, y0, x1, y1 in ((DIG_X - 60, DIG_Y - 40, DIG_X - 105, DIG_Y - 100),
                           (DIG_X + 70, DIG_Y - 50, DIG_X + 125, DIG_Y - 125)):
        out += (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{INK}" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.6"/>\n')
    return out


def tree_views():
    defs = OUTDOOR
    base = tree_foot_background()
    return {
        "tree_roots": svg(base + tuft(), defs=defs),
        "tree_digging": svg(base + digging(), defs=defs),
        "tree_dug_panel": svg(base + hole(True), defs=defs),
        "tree_dug": svg(base + hole(False), defs=defs),
    }


# ------------------------------------------------------------------ Room04_03: the stump box

BOX_X, BOX_TOP, BOX_W, BOX_H = 360, 300, 440, 300


def stump_view_background():
    out = outdoors(520, [(140, 90, 60), (590, 140, 55)])
    out += stump(360, 585, 520, 190)
    out += grass_blades(10, 710, 820, 26, 26, seed=6)
    for x, y, c in ((70, 860, YELLOW), (650, 850, PINK), (40, 620, PURPLE), (680, 610, BLUE)):
        out += flower(x, y, 13, c)
    return out


def open_box(candy):
    """The box with its lid thrown back: its inside, the candy in it when CANDY."""
    hw = BOX_W / 2
    top = BOX_TOP
    lid_h = BOX_H * LID_SHARE
    rim = top + lid_h * 0.3
    out = (
        # The lid, standing up behind the box: its underside.
        f'<path d="M{num(BOX_X - hw * 0.86)} {num(top - 170)} L{num(BOX_X + hw * 0.86)} '
        f'{num(top - 170)} L{num(BOX_X + hw * 0.9)} {num(rim)} L{num(BOX_X - hw * 0.9)} '
        f'{num(rim)} Z" fill="#8C5E36" stroke="{WOOD_DK}" stroke-width="4" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="M{num(BOX_X - hw * 0.74)} {num(top - 150)} L{num(BOX_X + hw * 0.74)} '
        f'{num(top - 150)} L{num(BOX_X + hw * 0.78)} {num(rim - 20)} L{num(BOX_X - hw * 0.78)} '
        f'{num(rim - 20)} Z" fill="none" stroke="{WOOD_DK}" stroke-width="3" opacity="0.6"/>\n'
        # The open top: the rim and the dark inside.
        f'<path d="M{num(BOX_X - hw * 0.9)} {num(rim)} L{num(BOX_X + hw * 0.9)} {num(rim)} '
        f'L{num(BOX_X + hw)} {num(top + lid_h)} L{num(BOX_X - hw)} {num(top + lid_h)} Z" '
        f'fill="#B98558" stroke="{WOOD_DK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'<path d="M{num(BOX_X - hw * 0.82)} {num(rim + 8)} L{num(BOX_X + hw * 0.82)} '
        f'{num(rim + 8)} L{num(BOX_X + hw * 0.9)} {num(top + lid_h - 8)} L{num(BOX_X - hw * 0.9)} '
        f'{num(top + lid_h - 8)} Z" fill="#4A2F1B"/>\n'
        f'<path d="M{num(BOX_X - hw * 0.82)} {num(rim + 8)} L{num(BOX_X + hw * 0.82)} '
        f'{num(rim + 8)} L{num(BOX_X + hw * 0.84)} {num(rim + 26)} L{num(BOX_X - hw * 0.84)} '
        f'{num(rim + 26)} Z" fill="#6B4226"/>\n')
    for x in (BOX_X - hw * 0.55, BOX_X + hw * 0.55):
        out += (f'<rect x="{num(x - 18)}" y="{num(rim - 10)}" width="36" height="16" rx="4" '
                f'fill="{BRASS}" stroke="{BRASS_DK}" stroke-width="3"/>\n')
    if candy:
        out += item("Item009", BOX_X, top + lid_h * 0.66, 150, rotate=8)
        out += sparkle(BOX_X - 120, rim + 20, 14) + sparkle(BOX_X + 125, top - 20, 11)
    out += box_body(BOX_X, top + lid_h, BOX_W, BOX_H - lid_h, 1.0)
    return out


def stump_views():
    defs = OUTDOOR
    base = stump_view_background()
    closed = base + box_closed(BOX_X, BOX_TOP, BOX_W, BOX_H, s=1.0)
    return {
        "stumpbox_closed": svg(closed, defs=defs),
        "stumpbox_candy": svg(base + open_box(True), defs=defs),
        "stumpbox_empty": svg(base + open_box(False), defs=defs),
    }


# ------------------------------------------------------------------ Room04_03_01: the dials

# The dials' centres in picture units (room x -180, 0, 180; y -20), the marks above them and the
# check button's place (room (0, 230)).
DIAL_XS, DIAL_Y, MARK_Y, CHECK_Y = (180, 360, 540), 430, 250, 680


def lid_surface():
    out = (f'<rect x="0" y="0" width="720" height="900" fill="url(#grass)"/>\n'
           f'<rect x="34" y="40" width="652" height="800" rx="26" fill="{WOOD_DK}"/>\n'
           f'<rect x="46" y="50" width="628" height="776" rx="20" fill="#B98558" '
           f'stroke="{WOOD_DK}" stroke-width="4"/>\n')
    for y in (200, 360, 520, 680):
        out += (f'<line x1="50" y1="{y}" x2="670" y2="{y}" stroke="#9C6C44" stroke-width="4" '
                f'opacity="0.7"/>\n')
    for x, y in ((200, 120), (520, 290), (150, 600), (580, 760), (330, 780)):
        out += (f'<ellipse cx="{x}" cy="{y}" rx="26" ry="9" fill="none" stroke="#9C6C44" '
                f'stroke-width="3" opacity="0.7"/>\n')
    # Brass corners.
    for x, y in ((46, 50), (620, 50), (46, 772), (620, 772)):
        out += (f'<rect x="{x}" y="{y}" width="54" height="54" rx="10" fill="{BRASS}" '
                f'stroke="{BRASS_DK}" stroke-width="4"/>\n'
                f'<circle cx="{x + 27}" cy="{y + 27}" r="7" fill="{BRASS_DK}"/>\n')
    return out


def lock_view():
    """The lid close: a cream plate for each dial, the flask engraved on it, an arrow down to the
    window's recess where the dial sits; the check button's recess below."""
    out = lid_surface()
    for x, kind in zip(DIAL_XS, ("round", "cone", "tall")):
        out += (f'<rect x="{x - 82}" y="{MARK_Y - 90}" width="164" height="370" rx="22" '
                f'fill="{CREAM}" stroke="{WOOD_DK}" stroke-width="5"/>\n'
                f'<circle cx="{x}" cy="{DIAL_Y}" r="82" fill="{WOOD_DK}"/>\n')
        out += flask_shape(kind, x, MARK_Y, 110, "none", INK, 6)
        out += (f'<path d="M{x - 14} {MARK_Y + 78} L{x} {MARK_Y + 96} L{x + 14} {MARK_Y + 78}" '
                f'fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" '
                f'stroke-linejoin="round"/>\n')
    out += f'<rect x="250" y="{CHECK_Y - 62}" width="220" height="124" rx="30" fill="{WOOD_DK}"/>\n'
    return svg(out, defs=gradient("grass", GRASS, GRASS_DK))


def lock_open_view():
    """The lid lifted: the dark inside of the box, the candy lying in it."""
    out = (f'<rect x="0" y="0" width="720" height="900" fill="url(#grass)"/>\n'
           f'<rect x="34" y="300" width="652" height="540" rx="26" fill="{WOOD_DK}"/>\n'
           f'<rect x="60" y="330" width="600" height="480" rx="16" fill="#4A2F1B"/>\n'
           f'<rect x="60" y="330" width="600" height="70" rx="16" fill="#6B4226"/>\n')
    # The lid, tipped back and up, seen edge-on above.
    out += (f'<path d="M40 300 L680 300 L640 60 L80 60 Z" fill="#8C5E36" stroke="{WOOD_DK}" '
            f'stroke-width="5" stroke-linejoin="round"/>\n'
            f'<path d="M90 280 L630 280 L598 84 L122 84 Z" fill="none" stroke="{WOOD_DK}" '
            f'stroke-width="3" opacity="0.6"/>\n')
    for x in (180, 540):
        out += (f'<rect x="{x - 30}" y="288" width="60" height="26" rx="6" fill="{BRASS}" '
                f'stroke="{BRASS_DK}" stroke-width="4"/>\n')
    out += item("Item009", 360, 580, 230, rotate=8)
    out += sparkle(230, 480, 22) + sparkle(500, 470, 16) + sparkle(520, 690, 12)
    return out


def flask_window():
    return svg(f'<circle cx="75" cy="75" r="71" fill="{BRASS}" stroke="{BRASS_DK}" '
               f'stroke-width="5"/>\n'
               f'<circle cx="75" cy="75" r="60" fill="{CREAM_LT}" stroke="{BRASS_DK}" '
               f'stroke-width="4"/>\n'
               f'<circle cx="75" cy="75" r="45" fill="none" stroke="{CREAM}" stroke-width="3"/>\n'
               f'<path d="M35 50 Q48 28 72 22" fill="none" stroke="#FFFFFF" stroke-width="7" '
               f'stroke-linecap="round" opacity="0.9"/>\n', 150, 150)


def flask_silhouette(kind):
    """The flask in a dial's window, 120 x 120: dark glass with a highlight."""
    body = flask_shape(kind, 60, 60, 112, "#3E6C7A", "#24424C", 4)
    shine = {"round": "M44 62 Q42 48 52 42", "cone": "M48 74 L56 56",
             "tall": "M52 28 L52 96"}[kind]
    body += (f'<path d="{shine}" fill="none" stroke="#BFE3F2" stroke-width="5" '
             f'stroke-linecap="round" opacity="0.8"/>\n')
    return svg(body, 120, 120)


def check_button():
    return svg(f'<rect x="4" y="4" width="192" height="92" rx="28" fill="#4E9440" stroke="#2F5E27" '
               f'stroke-width="5"/>\n'
               f'<rect x="14" y="12" width="172" height="30" rx="15" fill="#6FB35A" '
               f'opacity="0.6"/>\n'
               f'<path d="M70 52 L92 72 L132 30" fill="none" stroke="#FFFFFF" stroke-width="12" '
               f'stroke-linecap="round" stroke-linejoin="round"/>\n', 200, 100)


def lock_views():
    return {
        "stumpbox_lock": lock_view(),
        "stumpbox_lock_open": svg(lock_open_view(), defs=gradient("grass", GRASS, GRASS_DK)),
        "flask_window": flask_window(),
        "flask_round": flask_silhouette("round"),
        "flask_cone": flask_silhouette("cone"),
        "flask_tall": flask_silhouette("tall"),
        "check_button": check_button(),
    }


# ------------------------------------------------------------------ all of them

def pictures():
    out = {
        "meadow_bear_shovel": meadow("shovel", True),
        "meadow_bear": meadow("wish", True),
        "meadow_bear_lute": meadow("play", False),
    }
    for part, states in (("box", ("closed", "candy", "empty")), ("dig", ("dug", "panel"))):
        for state in states:
            out[f"meadow_{part}_{state}"] = meadow_part(part, state)
    out.update(bear_views())
    out.update(tree_views())
    out.update(stump_views())
    out.update(lock_views())
    return out


def main():
    write_pictures(__doc__, OUT, pictures)


if __name__ == "__main__":
    main()
