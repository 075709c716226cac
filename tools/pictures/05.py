#!/usr/bin/env python3
"""Draws the island's pictures into content/pictures/stage/05/ as flat SVG.

The island is area 05 of the stage: the beach with the sea lion, the tall grass with the star
panel under it, the stone panel box with the little chest on top, the chest's drawer and its
arrow keypad. Room views are 720 x 900, the keypad's keys 130 x 130. The panels, the lute, the
match are the item pictures themselves (content/pictures/items/), drawn in place, so that what
lies in the box or the hole is exactly what comes into the bar. Run it from anywhere:

    python3 tools/pictures/05.py [--out DIR] [PICTURE...]

Only the standard library is used; the same bytes come out on every run.
"""

import math
from pathlib import Path

from areas import area
from shared import arrow_row
from shared import (CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, INK, SKY, STONE, STONE_DARK, WATER,
                    WATER_DARK, WOOD, WOOD_DARK, svg, vgradient as gradient)
from shared import inner_svg, write_pictures

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "pictures" / "stage" / "05"
ITEMS = ROOT / "content" / "pictures" / "items"

W, H = 720, 900

# The few shades this area adds to the stage's shared palette.
SKY_LIGHT = "#E6F5FB"
WATER_LIGHT = "#8CC6E6"
FOAM = "#F4FBFF"
SAND, SAND_DARK, SAND_LINE = "#F3DDA6", "#E3C486", "#C29A55"
GRASS_LIGHT, GRASS_LINE = "#8FCB6E", "#3B7A3B"
WOOD_LIGHT, WOOD_DEEP = "#C4925E", "#5A3820"
STONE_LIGHT, STONE_DEEP = "#CFCBC4", "#66615B"
BRASS, BRASS_DARK, BRASS_LIGHT = "#D9B45A", "#9C7A2E", "#F0D68A"
SEAL, SEAL_DARK, SEAL_LIGHT, SEAL_NOSE = "#8A6B57", "#5C4535", "#B39378", "#3A2A20"
SADDLE, SADDLE_DARK = "#E0524F", "#A8322F"
SOIL, SOIL_DARK, SOIL_DEEP = "#8B5E3C", "#6A4429", "#3F2818"
GLOW = "#FFF3B0"
LIT_GREEN = "#4CAE4C"


# ------------------------------------------------------------------ frame


OUTDOOR_DEFS = (
    gradient("sky", SKY_LIGHT, SKY) + gradient("sea", WATER, WATER_DARK) + gradient("sand", SAND, SAND_DARK)
)


def item(number, cx, cy, size, rotate=0):
    """An item picture drawn in place, `size` wide, centred at (cx, cy)."""
    inner = inner_svg(ITEMS / f"Item{number:03d}.svg").strip("\n")
    s = size / 100
    turn = f" rotate({rotate} 50 50)" if rotate else ""
    return f'  <g transform="translate({cx - size / 2:.1f} {cy - size / 2:.1f}) scale({s:.3f}){turn}">\n{inner}\n  </g>\n'


# ------------------------------------------------------------------ scenery


def sky(y1):
    return f'  <rect x="0" y="0" width="{W}" height="{y1}" fill="url(#sky)"/>\n'


def cloud(cx, cy, s=1.0):
    parts = [(0, 0, 46, 26), (-40, 8, 32, 20), (42, 8, 34, 20), (10, -16, 30, 22)]
    out = "".join(
        f'    <ellipse cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" rx="{rx * s:.1f}" ry="{ry * s:.1f}"/>\n'
        for dx, dy, rx, ry in parts
    )
    return f'  <g fill="#FFFFFF" opacity="0.9">\n{out}  </g>\n'


def sea(y0, y1):
    return f'  <rect x="0" y="{y0}" width="{W}" height="{y1 - y0}" fill="url(#sea)"/>\n'


def wave_marks(rows):
    """Short light wave strokes: rows of (y, [x, ...], length)."""
    out = []
    for y, xs, length in rows:
        for x in xs:
            out.append(
                f'    <path d="M{x} {y} q{length / 4:.1f} -6 {length / 2:.1f} 0 t{length / 2:.1f} 0"/>\n'
            )
    return f'  <g fill="none" stroke="{WATER_LIGHT}" stroke-width="3" stroke-linecap="round" opacity="0.8">\n{"".join(out)}  </g>\n'


def far_shore(cx, y, s=1.0):
    """The garden seen from the island: a green bank, trees, the witch's house, the jetty."""
    def p(x, yy):
        return f"{cx + x * s:.1f} {y + yy * s:.1f}"

    out = [
        f'  <path d="M{p(-260, 4)} C{p(-200, -14)} {p(-80, -18)} {p(0, -14)} C{p(90, -18)} {p(200, -14)} '
        f'{p(260, 4)} Z" fill="{GRASS}" stroke="{GRASS_DARK}" stroke-width="2"/>\n',
    ]
    for tx, r in [(-210, 14), (-180, 18), (120, 16), (150, 20), (185, 14)]:
        out.append(
            f'  <circle cx="{cx + tx * s:.1f}" cy="{y + (-14 - r) * s:.1f}" r="{r * s:.1f}" fill="{GRASS_DARK}" '
            f'stroke="{GRASS_LINE}" stroke-width="1.5"/>\n'
        )
    # The house as the garden shows it (file 02): cream walls, a red roof, a green door.
    out.append(
        f'  <rect x="{cx - 70 * s:.1f}" y="{y - 44 * s:.1f}" width="{56 * s:.1f}" height="{32 * s:.1f}" '
        f'fill="{CREAM}" stroke="{WOOD_DARK}" stroke-width="1.5"/>\n'
        f'  <path d="M{p(-76, -44)} L{p(-42, -66)} L{p(-8, -44)} Z" fill="#B5553C" stroke="#7E3524" '
        'stroke-width="1.5" stroke-linejoin="round"/>\n'
        f'  <rect x="{cx - 46 * s:.1f}" y="{y - 30 * s:.1f}" width="{8 * s:.1f}" height="{18 * s:.1f}" '
        f'fill="#3F8F5A"/>\n'
    )
    # The jetty: a planked walk on posts, reaching out towards the viewer.
    out.append(
        f'  <path d="M{p(26, -13)} L{p(46, -13)} L{p(62, 24)} L{p(14, 24)} Z" fill="{WOOD_LIGHT}" '
        f'stroke="{WOOD_DARK}" stroke-width="2" stroke-linejoin="round"/>\n'
    )
    planks = " ".join(f"M{p(26 - 1.3 * k, -13 + 7.4 * k)} L{p(46 + 1.7 * k, -13 + 7.4 * k)}" for k in range(1, 5))
    out.append(f'  <path d="{planks}" stroke="{WOOD_DARK}" stroke-width="{1.4 * s:.1f}" fill="none"/>\n')
    for px in (16, 38, 60):
        out.append(
            f'  <rect x="{cx + px * s - 1.8 * s:.1f}" y="{y + 23 * s:.1f}" width="{3.6 * s:.1f}" height="{9 * s:.1f}" '
            f'fill="{WOOD_DARK}"/>\n'
        )
    return "".join(out)


def beach_sand(edge_y, foam=True):
    """The sand from a wavy waterline down to the bottom, with a band of foam on the line."""
    e = edge_y
    line = f"M0 {e + 10} C120 {e - 12} 240 {e + 24} 360 {e} S600 {e - 14} 720 {e + 12}"
    out = f'  <path d="{line} L720 {H} L0 {H} Z" fill="url(#sand)"/>\n'
    if foam:
        out += f'  <path d="{line}" fill="none" stroke="{FOAM}" stroke-width="8" stroke-linecap="round" opacity="0.9"/>\n'
    return out


def pebbles(cx, cy):
    """A few grey pebbles on the sand."""
    return "".join(
        f'  <ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rx}" ry="{rx * 0.7:.1f}" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="2.5"/>\n'
        for dx, dy, rx in [(0, 0, 14), (22, 8, 9), (-18, 10, 7)]
    )


def palm(bx, by, tx, ty, s=1.0):
    """A palm whose trunk rises from (bx, by) to its crown at (tx, ty)."""
    mx, my = (bx + tx) / 2 + 40 * s, (by + ty) / 2
    trunk = (
        f'  <path d="M{bx - 20 * s:.1f} {by} Q{mx - 16 * s:.1f} {my} {tx - 9 * s:.1f} {ty} L{tx + 9 * s:.1f} {ty} '
        f'Q{mx + 16 * s:.1f} {my} {bx + 20 * s:.1f} {by} Z" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="3" '
        'stroke-linejoin="round"/>\n'
    )
    rings = []
    for i in range(1, 9):
        t = i / 9
        x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * mx + t * t * tx
        y = (1 - t) ** 2 * by + 2 * (1 - t) * t * my + t * t * ty
        half = (20 - 11 * t) * s
        rings.append(f'    <path d="M{x - half:.1f} {y + 4 * s:.1f} Q{x:.1f} {y - 4 * s:.1f} {x + half:.1f} {y + 4 * s:.1f}"/>\n')
    ring_g = f'  <g fill="none" stroke="{WOOD_DARK}" stroke-width="2.5" stroke-linecap="round">\n{"".join(rings)}  </g>\n'
    fronds = []
    for ang, length, shade in [(-165, 150, GRASS_DARK), (-120, 130, GRASS), (-60, 130, GRASS), (-15, 150, GRASS_DARK),
                               (160, 120, GRASS), (25, 120, GRASS), (-90, 100, GRASS_LIGHT)]:
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * length * s, ty + math.sin(a) * length * s + 30 * s
        nx, ny = -math.sin(a) * 26 * s, math.cos(a) * 26 * s
        cx1, cy1 = tx + math.cos(a) * length * 0.5 * s, ty + math.sin(a) * length * 0.5 * s - 22 * s
        fronds.append(
            f'  <path d="M{tx:.1f} {ty:.1f} Q{cx1 + nx:.1f} {cy1 + ny:.1f} {ex:.1f} {ey:.1f} '
            f'Q{cx1 - nx:.1f} {cy1 - ny:.1f} {tx:.1f} {ty:.1f} Z" fill="{shade}" stroke="{GRASS_LINE}" '
            'stroke-width="2.5" stroke-linejoin="round"/>\n'
        )
    nuts = "".join(
        f'  <circle cx="{tx + dx * s:.1f}" cy="{ty + dy * s:.1f}" r="{9 * s:.1f}" fill="{WOOD_DARK}" stroke="{WOOD_DEEP}" stroke-width="2"/>\n'
        for dx, dy in [(-10, 10), (8, 12), (-1, 20)]
    )
    return trunk + ring_g + "".join(fronds) + nuts


def blades(base_y, x0, x1, count, height, seed, lean=0.0, spread=1.0):
    """A row of tall grass blades standing on base_y between x0 and x1."""
    shades = [GRASS, GRASS_DARK, GRASS_LIGHT, GRASS, GRASS_DARK]
    out = []
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        wobble = math.sin(seed * 3.1 + i * 2.3)
        h = height * (0.72 + 0.28 * (0.5 + 0.5 * math.sin(seed + i * 1.7)))
        tip_x = x + (wobble * 26 + lean * 60) * spread
        tip_y = base_y - h
        w = max(16.0, height * 0.1) * (1 + 0.25 * math.sin(i * 1.3 + seed))
        out.append(
            f'  <path d="M{x - w / 2:.1f} {base_y} Q{x - w / 4 + (tip_x - x) * 0.3:.1f} {base_y - h * 0.55:.1f} '
            f'{tip_x:.1f} {tip_y:.1f} Q{x + w / 4 + (tip_x - x) * 0.5:.1f} {base_y - h * 0.5:.1f} {x + w / 2:.1f} {base_y} Z" '
            f'fill="{shades[(i + seed) % len(shades)]}" stroke="{GRASS_LINE}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        )
    return "".join(out)


def grass_patch(cx, base_y, width, height, seed=1):
    """A clump of tall grass: three rows, back to front."""
    half = width / 2
    out = f'  <ellipse cx="{cx}" cy="{base_y + 4}" rx="{half * 0.95:.1f}" ry="{height * 0.08:.1f}" fill="{SAND_LINE}" opacity="0.35"/>\n'
    out += blades(base_y - 10, cx - half * 0.85, cx + half * 0.85, 11, height, seed)
    out += blades(base_y - 4, cx - half * 0.95, cx + half * 0.95, 13, height * 0.85, seed + 2)
    out += blades(base_y + 2, cx - half * 0.8, cx + half * 0.8, 10, height * 0.6, seed + 4)
    return out


# ------------------------------------------------------------------ the sea lion


def sealion_side(x, y, s=1.0, saddle=False, smile=False):
    """The sea lion lying on its belly, facing left, head raised; its box is 300 x 220 at (x, y)."""
    body = (
        f'    <path d="M70 62 C112 74 150 116 210 136 C250 150 276 168 284 190 C250 206 150 214 80 206 '
        f'C42 200 34 160 42 120 C46 94 54 72 70 62 Z" fill="{SEAL}" stroke="{SEAL_DARK}" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        f'    <path d="M56 120 C52 160 60 190 92 198 C72 178 66 150 70 118 Z" fill="{SEAL_LIGHT}" opacity="0.8"/>\n'
        # Rear flippers.
        f'    <path d="M270 186 C292 170 312 182 306 204 C292 202 282 198 268 198 Z" fill="{SEAL_DARK}" '
        f'stroke="{SEAL_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        f'    <path d="M262 196 C280 196 300 210 292 222 C276 218 262 210 254 204 Z" fill="{SEAL}" '
        f'stroke="{SEAL_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        # Front flipper.
        f'    <path d="M82 186 C88 212 124 222 146 214 C126 206 110 196 104 182 Z" fill="{SEAL}" '
        f'stroke="{SEAL_DARK}" stroke-width="3.5" stroke-linejoin="round"/>\n'
    )
    if saddle:
        body += (
            f'    <path d="M132 104 C156 112 186 128 212 134 L204 166 C176 162 146 150 124 138 Z" fill="{SADDLE}" '
            f'stroke="{SADDLE_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'    <path d="M136 116 C160 124 184 136 206 142" fill="none" stroke="{CREAM_LIGHT}" stroke-width="3" '
            'stroke-linecap="round" stroke-dasharray="6 6"/>\n'
        )
    mouth = "M22 68 Q34 78 46 68" if smile else "M24 70 Q34 74 44 70"
    head = (
        f'    <ellipse cx="64" cy="46" rx="38" ry="32" fill="{SEAL}" stroke="{SEAL_DARK}" stroke-width="4"/>\n'
        f'    <ellipse cx="32" cy="60" rx="24" ry="16" fill="{SEAL_LIGHT}" stroke="{SEAL_DARK}" stroke-width="3"/>\n'
        f'    <ellipse cx="14" cy="54" rx="7" ry="6" fill="{SEAL_NOSE}"/>\n'
        f'    <path d="{mouth}" fill="none" stroke="{SEAL_DARK}" stroke-width="3" stroke-linecap="round"/>\n'
        f'    <circle cx="60" cy="36" r="7" fill="{SEAL_NOSE}"/>\n'
        '    <circle cx="57.5" cy="33.5" r="2.5" fill="#FFFFFF"/>\n'
        f'    <path d="M88 30 q6 -2 8 4" fill="none" stroke="{SEAL_DARK}" stroke-width="3" stroke-linecap="round"/>\n'
        f'    <g stroke="{SEAL_DARK}" stroke-width="1.8" stroke-linecap="round">\n'
        '      <line x1="26" y1="58" x2="2" y2="52"/><line x1="26" y1="62" x2="0" y2="62"/>'
        '<line x1="28" y1="66" x2="4" y2="72"/>\n'
        "    </g>\n"
    )
    return f'  <g transform="translate({x} {y}) scale({s})">\n{body}{head}  </g>\n'


def sealion_head_back(cx, y, s=1.0):
    """The sea lion's head, neck and flippers seen from its back, as the rider sees it; (cx, y) is the top of the head."""
    return (
        f'  <g transform="translate({cx} {y}) scale({s})">\n'
        # The front flippers paddling out to both sides.
        f'    <path d="M-120 150 C-190 130 -260 150 -300 190 C-240 200 -170 196 -110 190 Z" fill="{SEAL_DARK}" '
        f'stroke="{SEAL_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        f'    <path d="M120 150 C190 130 260 150 300 190 C240 200 170 196 110 190 Z" fill="{SEAL_DARK}" '
        f'stroke="{SEAL_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        # Neck and shoulders, widening to the bottom edge.
        f'    <path d="M-58 60 C-70 120 -150 170 -200 250 L200 250 C150 170 70 120 58 60 Z" fill="{SEAL}" '
        f'stroke="{SEAL_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'    <path d="M-40 110 C-20 130 20 130 40 110" fill="none" stroke="{SEAL_DARK}" stroke-width="3" '
        'stroke-linecap="round" opacity="0.5"/>\n'
        # The round head, ears to the sides.
        f'    <ellipse cx="0" cy="52" rx="74" ry="58" fill="{SEAL}" stroke="{SEAL_DARK}" stroke-width="4"/>\n'
        f'    <path d="M-44 18 C-24 2 24 2 44 18" fill="none" stroke="{SEAL_LIGHT}" stroke-width="7" '
        'stroke-linecap="round" opacity="0.7"/>\n'
        f'    <path d="M-72 50 q-10 -4 -8 -16 M72 50 q10 -4 8 -16" fill="none" stroke="{SEAL_DARK}" stroke-width="5" '
        'stroke-linecap="round"/>\n'
        # The saddle the rider sits on.
        f'    <path d="M-150 206 C-90 186 90 186 150 206 L176 250 L-176 250 Z" fill="{SADDLE}" stroke="{SADDLE_DARK}" '
        'stroke-width="3" stroke-linejoin="round"/>\n'
        f'    <path d="M-130 220 C-70 204 70 204 130 220" fill="none" stroke="{CREAM_LIGHT}" stroke-width="3" '
        'stroke-linecap="round" stroke-dasharray="8 8"/>\n'
        "  </g>\n"
    )


# ------------------------------------------------------------------ the panel box and the chest


BOX_X0, BOX_X1, BOX_TOP, BOX_BOTTOM = 112, 608, 392, 712
RECESS_Y = 563  # room y 113
RECESS_XS = (208, 360, 512)  # room x -152, 0, 152
RECESS = 118
HATCH = (164, 344)  # the slit on the box's top that the lute rises from


def stone_box(hatch_open=False):
    x0, x1, top, bottom = BOX_X0, BOX_X1, BOX_TOP, BOX_BOTTOM
    out = [
        f'  <ellipse cx="{(x0 + x1) / 2}" cy="{bottom + 6}" rx="{(x1 - x0) / 2 + 30}" ry="26" fill="{SAND_LINE}" opacity="0.45"/>\n',
        # The top face, then the front.
        f'  <path d="M{x0 - 6} {top + 4} L{x0 + 18} {top - 34} L{x1 - 18} {top - 34} L{x1 + 6} {top + 4} Z" '
        f'fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="4" stroke-linejoin="round"/>\n',
        f'  <rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" rx="10" fill="{STONE}" '
        f'stroke="{STONE_DARK}" stroke-width="4"/>\n',
        f'  <rect x="{x0 + 4}" y="{top + 4}" width="{x1 - x0 - 8}" height="14" rx="6" fill="{STONE_LIGHT}" opacity="0.6"/>\n',
    ]
    # Block seams.
    seams = [
        f"M{x0} {top + 78} L{x1} {top + 78}",
        f"M{x0 + 150} {top} L{x0 + 150} {top + 78}",
        f"M{x0 + 330} {top} L{x0 + 330} {top + 78}",
        f"M{x0} {bottom - 60} L{x1} {bottom - 60}",
        f"M{x0 + 90} {bottom - 60} L{x0 + 90} {bottom}",
        f"M{x0 + 260} {bottom - 60} L{x0 + 260} {bottom}",
        f"M{x0 + 410} {bottom - 60} L{x0 + 410} {bottom}",
    ]
    out.append(
        f'  <path d="{" ".join(seams)}" fill="none" stroke="{STONE_DARK}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n'
    )
    # Three square recesses in a row, each with a carved frame.
    for rx in RECESS_XS:
        h = RECESS / 2
        out.append(
            f'  <rect x="{rx - h - 10}" y="{RECESS_Y - h - 10}" width="{RECESS + 20}" height="{RECESS + 20}" rx="14" '
            f'fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="3"/>\n'
            f'  <rect x="{rx - h}" y="{RECESS_Y - h}" width="{RECESS}" height="{RECESS}" rx="10" fill="{STONE_DEEP}" '
            f'stroke="{STONE_DARK}" stroke-width="3"/>\n'
            f'  <rect x="{rx - h + 6}" y="{RECESS_Y + h - 18}" width="{RECESS - 12}" height="10" rx="4" fill="{STONE_DARK}"/>\n'
        )
    out.append(stone_box_hatch(hatch_open))
    return "".join(out)


def stone_box_hatch(hatch_open):
    """The slit in the stone box's top face: shut, or open with its cover slid aside."""
    top = BOX_TOP
    out = []
    hx0, hx1 = HATCH
    if hatch_open:
        out.append(
            f'  <path d="M{hx0} {top - 6} L{hx0 + 10} {top - 26} L{hx1 - 10} {top - 26} L{hx1} {top - 6} Z" '
            f'fill="{STONE_DEEP}" stroke="{STONE_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <path d="M{hx1 + 6} {top - 4} L{hx1 + 14} {top - 24} L{hx1 + 94} {top - 24} L{hx1 + 88} {top - 4} Z" '
            f'fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        )
    else:
        out.append(
            f'  <path d="M{hx0} {top - 6} L{hx0 + 10} {top - 26} L{hx1 - 10} {top - 26} L{hx1} {top - 6} Z" '
            f'fill="none" stroke="{STONE_DARK}" stroke-width="3" stroke-linejoin="round"/>\n'
        )
    return "".join(out)


def small_chest(x, y, s=1.0):
    """The little wooden chest on the box, closed; its box is 180 x 140 at (x, y)."""
    return (
        f'  <g transform="translate({x} {y}) scale({s})">\n'
        f'    <ellipse cx="90" cy="140" rx="96" ry="10" fill="{STONE_DARK}" opacity="0.5"/>\n'
        f'    <rect x="4" y="58" width="172" height="80" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>\n'
        f'    <path d="M2 62 C2 10 178 10 178 62 Z" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'    <g fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2.5">\n'
        '      <rect x="30" y="20" width="14" height="118" rx="3"/>\n'
        '      <rect x="136" y="20" width="14" height="118" rx="3"/>\n'
        '      <rect x="76" y="50" width="28" height="30" rx="5"/>\n'
        "    </g>\n"
        f'    <circle cx="90" cy="68" r="4" fill="{BRASS_DARK}"/>\n'
        "  </g>\n"
    )


def panels_in_box():
    return "".join(item(n, x, RECESS_Y - 2, 120) for n, x in zip((21, 15, 20), RECESS_XS))


def sparkle(cx, cy, r, colour="#FFFFFF"):
    return (
        f'  <path d="M{cx} {cy - r} Q{cx + r * 0.16:.1f} {cy - r * 0.16:.1f} {cx + r} {cy} Q{cx + r * 0.16:.1f} '
        f'{cy + r * 0.16:.1f} {cx} {cy + r} Q{cx - r * 0.16:.1f} {cy + r * 0.16:.1f} {cx - r} {cy} '
        f'Q{cx - r * 0.16:.1f} {cy - r * 0.16:.1f} {cx} {cy - r} Z" fill="{colour}"/>\n'
    )


# ------------------------------------------------------------------ the keypad


KEY = 130


def arrow_key_body(rotation, cx=65, cy=65):
    """One arrow key, 130 x 130 around (cx, cy): a cream key with an ink arrow pointing up, turned."""
    x, y = cx - 65, cy - 65
    return (
        f'  <g transform="translate({x} {y})">\n'
        f'    <rect x="6" y="10" width="118" height="114" rx="22" fill="#D2BF8E"/>\n'
        f'    <rect x="6" y="6" width="118" height="110" rx="22" fill="{CREAM_LIGHT}" stroke="{INK}" stroke-width="4"/>\n'
        f'    <rect x="18" y="14" width="94" height="16" rx="8" fill="#FFFFFF" opacity="0.7"/>\n'
        f'    <path d="M65 26 L100 64 L78 64 L78 98 L52 98 L52 64 L30 64 Z" fill="{INK}" stroke="{INK}" '
        f'stroke-width="4" stroke-linejoin="round" transform="rotate({rotation} 65 62)"/>\n'
        "  </g>\n"
    )


def enter_key_body(cx=65, cy=65, lit=False):
    """The round key in the middle, 130 x 130 around (cx, cy): a push button, raised on its shadow
    in a brass ring, a tick on its face, so that it reads as the key that checks the entry."""
    x, y = cx - 65, cy - 65
    face = LIT_GREEN if lit else CREAM_LIGHT
    tick = "#FFFFFF" if lit else INK
    return (
        f'  <g transform="translate({x} {y})">\n'
        f'    <circle cx="65" cy="71" r="60" fill="{INK}" opacity="0.45"/>\n'
        f'    <circle cx="65" cy="65" r="60" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="5"/>\n'
        f'    <circle cx="65" cy="68" r="45" fill="{BRASS_DARK}"/>\n'
        f'    <circle cx="65" cy="63" r="45" fill="{face}" stroke="{INK}" stroke-width="4"/>\n'
        f'    <path d="M42 64 L58 81 L90 46" fill="none" stroke="{tick}" stroke-width="12" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'    <path d="M34 46 Q46 26 70 22" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n'
        "  </g>\n"
    )


KEY_CENTRES = {"up": (360, 280), "right": (530, 450), "down": (360, 620), "left": (190, 450)}
KEY_TURNS = {"up": 0, "right": 90, "down": 180, "left": 270}
CIRCLE_XS = (200, 280, 360, 440, 520)  # room x -160 ... 160
CIRCLE_Y = 90  # room y -360


def wood_grain(x0, y0, x1, y1, step=46, colour=WOOD_DARK):
    lines = []
    y = y0 + step / 2
    i = 0
    while y < y1:
        off = 18 * math.sin(i * 1.9)
        lines.append(f"M{x0 + 10} {y:.0f} C{x0 + (x1 - x0) * 0.3:.0f} {y + off:.0f} {x0 + (x1 - x0) * 0.6:.0f} {y - off:.0f} {x1 - 10} {y:.0f}")
        y += step
        i += 1
    return f'  <path d="{" ".join(lines)}" fill="none" stroke="{colour}" stroke-width="2.5" opacity="0.35" stroke-linecap="round"/>\n'


def keypad_plate(keys=False, lit=False, wood=True):
    """The brass keypad filling the view, on the drawer's wood; keys and lights drawn when asked."""
    out = [f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{WOOD}"/>\n', wood_grain(0, 0, W, H, 60)] if wood else []
    out += [
        f'  <rect x="106" y="34" width="508" height="744" rx="40" fill="{BRASS_DARK}"/>\n',
        f'  <rect x="110" y="28" width="500" height="738" rx="40" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="5"/>\n',
        f'  <rect x="130" y="46" width="460" height="20" rx="10" fill="{BRASS_LIGHT}" opacity="0.8"/>\n',
    ]
    for sx, sy in [(140, 60), (580, 60), (140, 736), (580, 736)]:
        out.append(
            f'  <circle cx="{sx}" cy="{sy}" r="9" fill="{BRASS_LIGHT}" stroke="{BRASS_DARK}" stroke-width="3"/>\n'
            f'  <path d="M{sx - 5} {sy} L{sx + 5} {sy}" stroke="{BRASS_DARK}" stroke-width="2.5"/>\n'
        )
    # The five lights' sockets.
    out.append(
        f'  <rect x="156" y="{CIRCLE_Y - 40}" width="408" height="80" rx="40" fill="{BRASS_DARK}" opacity="0.55"/>\n'
    )
    for cx in CIRCLE_XS:
        out.append(f'  <circle cx="{cx}" cy="{CIRCLE_Y}" r="30" fill="{INK}" stroke="{BRASS_LIGHT}" stroke-width="3"/>\n')
        if lit:
            out.append(
                f'  <circle cx="{cx}" cy="{CIRCLE_Y}" r="20" fill="{LIT_GREEN}" stroke="#555555" stroke-width="3"/>\n'
            )
    # The cross the keys sit in.
    out.append(
        f'  <path d="M285 195 L435 195 L435 375 L615 375 L615 525 L435 525 L435 705 L285 705 L285 525 '
        f'L105 525 L105 375 L285 375 Z" fill="{BRASS_DARK}" opacity="0.45" stroke-linejoin="round"/>\n'
    )
    if keys:
        for name, (kx, ky) in KEY_CENTRES.items():
            out.append(arrow_key_body(KEY_TURNS[name], kx, ky))
        out.append(enter_key_body(360, 450, lit=lit))
    return "".join(out)


def engraved_keys():
    """The keys as seen from further away: arrows and the round key's ring engraved flat in the
    cross, with no key faces, so that nothing there looks pressable before the keypad is close."""
    out = []
    for name, (kx, ky) in KEY_CENTRES.items():
        out.append(
            f'  <path d="M65 26 L100 64 L78 64 L78 98 L52 98 L52 64 L30 64 Z" fill="{BRASS_DARK}" '
            f'stroke="{BRASS_LIGHT}" stroke-width="3" stroke-linejoin="round" '
            f'transform="translate({kx - 65} {ky - 65}) rotate({KEY_TURNS[name]} 65 62)"/>\n'
        )
    out.append(f'  <circle cx="360" cy="450" r="44" fill="none" stroke="{BRASS_DARK}" stroke-width="10"/>\n')
    return "".join(out)


def small_keypad(cx, cy, s, lit=False):
    """The keypad as seen from further away: the same plate and lights, its keys engraved,
    scaled around (cx, cy)."""
    return (
        f'  <g transform="translate({cx - 360 * s:.1f} {cy - 397 * s:.1f}) scale({s})">\n'
        + keypad_plate(lit=lit, wood=False)
        + engraved_keys()
        + "  </g>\n"
    )


# ------------------------------------------------------------------ the views


def beach():
    body = sky(310) + cloud(150, 110) + cloud(560, 70, 0.8)
    body += sea(300, 640) + far_shore(440, 306, 1.0)
    body += wave_marks([(360, [90, 420, 600], 44), (420, [40, 300, 520], 54), (500, [180, 620], 60)])
    body += beach_sand(590)
    body += palm(96, 880, 124, 330, 1.0)
    body += f'  <ellipse cx="400" cy="656" rx="170" ry="22" fill="{SAND_LINE}" opacity="0.45"/>\n'
    body += sealion_side(250, 440, 1.0, saddle=True)  # the saddle cloth it swam over in
    # The splashes' arrows of the swim, still on the water in their row (the keypad's clue).
    body += arrow_row(area("02").SPLASH_ORDER, 210, 600, 385, 50)
    body += pebbles(600, 800) + pebbles(250, 850)
    return svg(body, defs=OUTDOOR_DEFS)


def island_sealion():
    body = sky(260) + cloud(600, 90, 0.9)
    body += sea(250, 900) + far_shore(300, 256, 1.2)
    body += wave_marks([(330, [80, 560], 44), (780, [60, 600], 60), (850, [220, 460], 70)])
    body += sealion_side(120, 330, 1.55, saddle=True, smile=True)
    # The water laps over its belly.
    body += (
        f'  <path d="M0 640 C120 620 240 660 360 640 S600 620 720 645 L720 900 L0 900 Z" fill="{WATER}" opacity="0.78"/>\n'
        f'  <path d="M0 640 C120 620 240 660 360 640 S600 620 720 645" fill="none" stroke="{FOAM}" stroke-width="6" '
        'stroke-linecap="round" opacity="0.9"/>\n'
        f'  <path d="M0 840 C160 826 300 856 420 838 S640 828 720 846 L720 900 L0 900 Z" fill="url(#sand)"/>\n'
        f'  <path d="M0 840 C160 826 300 856 420 838 S640 828 720 846" fill="none" stroke="{FOAM}" stroke-width="6" '
        'stroke-linecap="round"/>\n'
    )
    return svg(body, defs=OUTDOOR_DEFS)


def swim_back(frame):
    """The swim home, from the sea lion's back: the jetty and the garden ahead; no splashes."""
    grow = 1.5 if frame == 1 else 1.75
    body = sky(300) + cloud(140, 90, 0.8) + cloud(580, 130, 0.7)
    body += sea(290, 900) + far_shore(360, 296, grow)
    shift = 0 if frame == 1 else 30
    body += wave_marks([(380, [60 + shift, 480 + shift], 40), (470, [150 - shift, 560 - shift], 50),
                        (580, [40 + shift, 600 - shift], 60)])
    # The wake running back on both sides of the neck.
    spread = 0 if frame == 1 else 16
    body += (
        f'  <g fill="none" stroke="{FOAM}" stroke-width="7" stroke-linecap="round" opacity="0.9">\n'
        f'    <path d="M300 690 Q{200 - spread} 760 {90 - spread} 880"/>\n'
        f'    <path d="M420 690 Q{520 + spread} 760 {630 + spread} 880"/>\n'
        f'    <path d="M270 730 Q{190 - spread} 800 {150 - spread} 890" stroke-width="4" opacity="0.7"/>\n'
        f'    <path d="M450 730 Q{530 + spread} 800 {570 + spread} 890" stroke-width="4" opacity="0.7"/>\n'
        "  </g>\n"
    )
    body += sealion_head_back(360, 640, 1.0)
    return svg(body, defs=OUTDOOR_DEFS)


def island_grass():
    body = sky(270) + cloud(520, 100)
    body += sea(260, 470) + wave_marks([(320, [420, 600], 40), (400, [300, 560], 50)])
    body += beach_sand(450)
    body += palm(150, 840, 200, 300, 1.1)
    # The grass patch is drawn over this view as the dig has left it (island_grass_patch).
    body += pebbles(620, 850)
    return svg(body, defs=OUTDOOR_DEFS)


def grass_ground():
    body = sky(150) + sea(140, 300) + wave_marks([(210, [120, 440], 40)])
    body += beach_sand(280)
    return body


def grass_view(state):
    """The grass patch close: whole, being dug, dug with the panel, dug and empty."""
    body = grass_ground()
    if state == "whole":
        body += grass_patch(360, 700, 520, 380, seed=5)
        return svg(body, defs=OUTDOOR_DEFS)
    # The grass pushed aside to both sides of a dug patch.
    body += f'  <ellipse cx="360" cy="600" rx="190" ry="96" fill="{SOIL}" stroke="{SOIL_DARK}" stroke-width="4"/>\n'
    body += blades(700, 70, 200, 6, 330, 5, lean=-0.9) + blades(700, 520, 650, 6, 330, 6, lean=0.9)
    if state == "digging":
        body += (
            f'  <ellipse cx="360" cy="600" rx="110" ry="52" fill="{SOIL_DARK}"/>\n'
            # The shovel, blade in the ground, handle up to the right.
            f'  <path d="M388 560 L520 260" stroke="{WOOD_DARK}" stroke-width="22" stroke-linecap="round"/>\n'
            f'  <path d="M388 560 L520 260" stroke="{WOOD_LIGHT}" stroke-width="12" stroke-linecap="round"/>\n'
            f'  <rect x="496" y="226" width="64" height="22" rx="8" fill="{WOOD_DARK}" transform="rotate(24 528 237)"/>\n'
            f'  <path d="M330 552 L430 596 L410 640 Q360 660 320 626 Z" fill="#C5CDD3" stroke="#6F7A80" stroke-width="4" '
            'stroke-linejoin="round"/>\n'
        )
        for cx, cy, r in [(250, 470, 16), (210, 420, 11), (470, 450, 14), (300, 400, 9), (520, 520, 12)]:
            body += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{SOIL}" stroke="{SOIL_DARK}" stroke-width="3"/>\n'
        return svg(body, defs=OUTDOOR_DEFS)
    return svg(body + dug_hole(state == "panel"), defs=OUTDOOR_DEFS)


def dug_hole(panel):
    """The dug patch's hole and the heap of soil thrown beside it, the star panel in it until
    taken; in the close view's units."""
    body = f'  <ellipse cx="360" cy="582" rx="132" ry="68" fill="{SOIL_DEEP}" stroke="{SOIL_DARK}" stroke-width="5"/>\n'
    if panel:
        body += item(21, 360, 566, 132)
        body += sparkle(452, 510, 18) + sparkle(282, 530, 12)
    body += (
        f'  <path d="M228 594 C258 672 462 672 492 594 C462 630 258 630 228 594 Z" fill="{SOIL}" '
        f'stroke="{SOIL_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <path d="M70 742 C80 672 136 640 178 642 C226 644 270 690 280 742 Z" fill="{SOIL}" stroke="{SOIL_DARK}" '
        'stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <path d="M116 676 C136 658 164 652 190 656" fill="none" stroke="#A8774F" stroke-width="6" stroke-linecap="round"/>\n'
    )
    for cx, cy, r in [(300, 736, 9), (60, 748, 7), (560, 700, 8)]:
        body += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{SOIL}" stroke="{SOIL_DARK}" stroke-width="3"/>\n'
    return body


# Where the island's grass view draws the patch: its centre, ground line, width and height.
ISLAND_GRASS = (440, 760, 330, 230)


def island_grass_patch(state):
    """The tall grass of the island's view as the dig has left it: whole, or pushed aside round
    the dug hole ("panel" with the star panel in it, "empty"); over island_grass()."""
    cx, base, w, h = ISLAND_GRASS
    if state == "whole":
        return svg(grass_patch(cx, base, w, h, seed=2))
    # The close view's dug patch (centre 360, ground 700, 520 wide), scaled into place.
    s = w / 520
    body = (f'  <ellipse cx="360" cy="600" rx="190" ry="96" fill="{SOIL}" stroke="{SOIL_DARK}" stroke-width="4"/>\n'
            + blades(700, 70, 200, 6, 330, 5, lean=-0.9) + blades(700, 520, 650, 6, 330, 6, lean=0.9)
            + dug_hole(state == "panel"))
    return svg(f'  <g transform="translate({cx - 360 * s:.2f} {base - 700 * s:.2f}) scale({s:.4f})">\n{body}  </g>\n')


def small_chest_open(x, y):
    """The little chest on the box with its lid swung up behind and its drawer pulled out, as it
    was left when the keypad opened it; its box is 180 x 140 at (x, y)."""
    return (
        f'  <g transform="translate({x} {y})">\n'
        f'    <ellipse cx="90" cy="140" rx="96" ry="10" fill="{STONE_DARK}" opacity="0.5"/>\n'
        f'    <path d="M4 40 C4 -30 176 -30 176 40 Z" fill="{WOOD_DEEP}" stroke="{WOOD_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'    <rect x="4" y="40" width="172" height="98" rx="8" fill="{WOOD_DEEP}" stroke="{WOOD_DARK}" stroke-width="4"/>\n'
        f'    <rect x="20" y="52" width="140" height="40" rx="5" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3"/>\n'
        f'    <rect x="4" y="86" width="172" height="52" rx="6" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>\n'
        f'    <g fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2.5">\n'
        '      <rect x="30" y="86" width="14" height="52" rx="3"/>\n'
        '      <rect x="136" y="86" width="14" height="52" rx="3"/>\n'
        "    </g>\n"
        "  </g>\n"
    )


def panelbox_view(state):
    """The stone box: plain (the panels are separate images), glowing with the panels in, the lute rising."""
    body = sky(250) + cloud(160, 80, 0.8)
    body += sea(240, 430) + wave_marks([(300, [80, 520], 40), (380, [260, 620], 50)])
    body += beach_sand(410)
    if state != "plain":
        body += f'  <rect x="{BOX_X0 - 40}" y="{BOX_TOP - 90}" width="{BOX_X1 - BOX_X0 + 80}" height="{BOX_BOTTOM - BOX_TOP + 130}" rx="60" fill="{GLOW}" opacity="0.45"/>\n'
    body += stone_box(hatch_open=state != "plain")
    # The little chest on top is drawn over this view as the keypad has left it (panelbox_chest).
    if state != "plain":
        for x in RECESS_XS:
            body += f'  <rect x="{x - 72}" y="{RECESS_Y - 72}" width="144" height="144" rx="20" fill="{GLOW}" opacity="0.8"/>\n'
        body += panels_in_box()
        for x, y, r in [(150, 470, 16), (290, 660, 12), (440, 480, 14), (580, 650, 16), (360, 470, 10)]:
            body += sparkle(x, y, r)
    if state == "lute":
        body += f'  <ellipse cx="254" cy="{BOX_TOP - 16}" rx="70" ry="12" fill="{GLOW}" opacity="0.9"/>\n'
        body += item(18, 254, 250, 230, rotate=-35)
        body += sparkle(170, 200, 18, GLOW) + sparkle(340, 160, 14, GLOW) + sparkle(330, 300, 10)
    return svg(body, defs=OUTDOOR_DEFS)


def panelbox_hatch_open():
    """The slit on the box's top standing open, its cover slid aside, once the panels have given
    the lute; over panelbox.svg, and over the solving animation's frames, whose slit is open too."""
    return svg(stone_box_hatch(True))


def chest_view(is_open, lit=False):
    body = sky(200) + sea(190, 330)
    # The top of the stone box, close.
    body += (
        f'  <rect x="0" y="310" width="{W}" height="{H - 310}" fill="{STONE_LIGHT}"/>\n'
        f'  <rect x="0" y="310" width="{W}" height="10" fill="{STONE_DARK}" opacity="0.6"/>\n'
        f'  <path d="M0 820 L{W} 820" stroke="{STONE_DARK}" stroke-width="3" opacity="0.6"/>\n'
        f'  <ellipse cx="360" cy="712" rx="270" ry="26" fill="{STONE_DARK}" opacity="0.5"/>\n'
    )
    if not is_open:
        body += (
            f'  <rect x="130" y="400" width="460" height="306" rx="18" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5"/>\n'
            + wood_grain(140, 420, 580, 700, 52)
            + f'  <path d="M120 412 C120 200 600 200 600 412 Z" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <path d="M150 330 C190 270 290 250 360 250" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.35"/>\n'
            f'  <g fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4">\n'
            '    <path d="M196 262 L232 250 L232 706 L196 706 Z"/>\n'
            '    <path d="M488 250 L524 262 L524 706 L488 706 Z"/>\n'
            '    <rect x="318" y="400" width="84" height="76" rx="12"/>\n'
            "  </g>\n"
            # A clasp, no keyhole: the lid lifts by hand.
            f'  <path d="M336 384 L384 384 L384 430 Q360 446 336 430 Z" fill="{BRASS_LIGHT}" stroke="{BRASS_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <circle cx="360" cy="452" r="11" fill="{BRASS_LIGHT}" stroke="{BRASS_DARK}" stroke-width="4"/>\n'
        )
        return svg(body, defs=OUTDOOR_DEFS)
    # Open: the lid swung up behind, the drawer with its keypad inside.
    body += (
        f'  <path d="M120 300 C120 90 600 90 600 300 Z" fill="{WOOD_DEEP}" stroke="{WOOD_DARK}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M150 290 C150 130 570 130 570 290 Z" fill="{WOOD_DARK}"/>\n'
        f'  <g fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4">\n'
        '    <path d="M196 130 L232 118 L232 300 L196 300 Z"/>\n'
        '    <path d="M488 118 L524 130 L524 300 L488 300 Z"/>\n'
        "  </g>\n"
        f'  <rect x="130" y="290" width="460" height="416" rx="18" fill="{WOOD_DEEP}" stroke="{WOOD_DARK}" stroke-width="5"/>\n'
        # The drawer inside, its keypad on the front.
        f'  <rect x="166" y="316" width="388" height="230" rx="10" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>\n'
        + small_keypad(360, 431, 0.26, lit=lit)
        + f'  <rect x="130" y="520" width="460" height="186" rx="14" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5"/>\n'
        + wood_grain(140, 530, 580, 700, 48)
        + f'  <g fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4">\n'
        '    <rect x="196" y="520" width="36" height="186"/>\n'
        '    <rect x="488" y="520" width="36" height="186"/>\n'
        "  </g>\n"
    )
    return svg(body, defs=OUTDOOR_DEFS)


def drawer_front():
    """Inside the chest: the dark walls around the shut drawer, the keypad on its front."""
    return (
        f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{WOOD_DEEP}"/>\n'
        f'  <path d="M0 0 L70 120 L650 120 L720 0 Z" fill="{WOOD_DARK}"/>\n'
        f'  <path d="M0 900 L70 760 L650 760 L720 900 Z" fill="{WOOD_DARK}"/>\n'
        f'  <rect x="70" y="120" width="580" height="640" rx="14" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="6"/>\n'
        + wood_grain(80, 130, 640, 750, 56)
        + f'  <rect x="92" y="142" width="536" height="596" rx="10" fill="none" stroke="{WOOD_LIGHT}" stroke-width="4" opacity="0.8"/>\n'
    )


def keypad_drawer():
    return svg(drawer_front() + small_keypad(360, 413, 0.44))


def drawer_view(with_match):
    """The drawer pulled out, seen from above: red felt inside, the lit keypad on its front."""
    body = (
        f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{WOOD_DEEP}"/>\n'
        f'  <path d="M0 0 L70 100 L650 100 L720 0 Z" fill="{WOOD_DARK}"/>\n'
        f'  <rect x="70" y="100" width="580" height="440" rx="12" fill="{WOOD_DARK}"/>\n'
        # The drawer's walls and its felt.
        f'  <path d="M60 230 L660 230 L690 620 L30 620 Z" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M96 256 L624 256 L648 596 L72 596 Z" fill="#A8413B" stroke="#7A2A26" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <path d="M110 270 L610 270" stroke="#C45A52" stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n'
        # The drawer's front, towards the viewer.
        f'  <rect x="30" y="600" width="660" height="200" rx="14" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="6"/>\n'
        + wood_grain(40, 610, 680, 790, 50)
        + small_keypad(360, 700, 0.2, lit=True)
    )
    if with_match:
        body += '  <ellipse cx="368" cy="446" rx="150" ry="18" fill="#7A2A26" opacity="0.5"/>\n'
        body += item(22, 360, 420, 300, rotate=20)
        body += sparkle(480, 330, 16) + sparkle(250, 500, 12)
    return svg(body)


def keypad_view(is_open):
    body = keypad_plate(keys=is_open, lit=is_open)
    if is_open:
        rays = "".join(
            f'    <path d="M360 450 L{360 + 520 * math.cos(math.radians(a)):.0f} {450 + 520 * math.sin(math.radians(a)):.0f}"/>\n'
            for a in range(0, 360, 30)
        )
        body = (
            body
            + f'  <g stroke="{GLOW}" stroke-width="14" stroke-linecap="round" opacity="0.35">\n{rays}  </g>\n'
            + sparkle(140, 220, 22, GLOW) + sparkle(590, 700, 22, GLOW) + sparkle(600, 230, 16) + sparkle(130, 680, 16)
        )
    return svg(body)


def key_picture(name):
    if name == "enter":
        return svg(enter_key_body(), KEY, KEY)
    return svg(arrow_key_body(KEY_TURNS[name]), KEY, KEY)


PICTURES = {
    "beach": beach,
    "island_sealion": island_sealion,
    "swim_back1": lambda: swim_back(1),
    "swim_back2": lambda: swim_back(2),
    "island_grass": island_grass,
    "island_grass_whole": lambda: island_grass_patch("whole"),
    "island_grass_panel": lambda: island_grass_patch("panel"),
    "island_grass_empty": lambda: island_grass_patch("empty"),
    "panelbox_chest_closed": lambda: svg(small_chest(400, 250)),
    "panelbox_chest_open": lambda: svg(small_chest_open(400, 250)),
    "grass": lambda: grass_view("whole"),
    "grass_digging": lambda: grass_view("digging"),
    "grass_dug_panel": lambda: grass_view("panel"),
    "grass_dug": lambda: grass_view("empty"),
    "panelbox": lambda: panelbox_view("plain"),
    "panelbox_glow": lambda: panelbox_view("glow"),
    "panelbox_lute": lambda: panelbox_view("lute"),
    "panelbox_hatch_open": panelbox_hatch_open,
    "chest_closed": lambda: chest_view(False),
    "chest_open": lambda: chest_view(True),
    "chest_open_lit": lambda: chest_view(True, lit=True),
    "keypad_drawer": keypad_drawer,
    "drawer_match": lambda: drawer_view(True),
    "drawer_empty": lambda: drawer_view(False),
    "keypad": lambda: keypad_view(False),
    "keypad_open": lambda: keypad_view(True),
    "key_up": lambda: key_picture("up"),
    "key_right": lambda: key_picture("right"),
    "key_down": lambda: key_picture("down"),
    "key_left": lambda: key_picture("left"),
    "key_enter": lambda: key_picture("enter"),
}


def main():
    write_pictures(__doc__, OUT, PICTURES)


if __name__ == "__main__":
    main()
