#!/usr/bin/env python3
"""Draws the basement's pictures (content/pictures/stage/03_04/): the cellar, the cage with the
shutter beside it, the painted wall behind the shutter, the candy dispenser, the hearth and the pot.

    python3 tools/pictures/03_04.py [--out DIR] [PICTURE...]

Room views are 720 x 900 in room-picture coordinates (x right, y down from the top-left corner);
the room centre is (360, 450). Several views show the same object at another size (the cage and
the hearth in the cellar, the wall behind the rising shutter), so each object is drawn by one
function and placed with a transform. A few items are drawn from their own item pictures, so that
the net, shell, flower, capsule and flask look the same in the bar and in the room.

Only the standard library is used.
"""

import math
import re
from pathlib import Path

from shared import BLACK, BLUE, GREEN, INK, ORANGE, PURPLE, RED, SKY, STONE, WOOD, YELLOW, colour_mark
from shared import CREAM_LIGHT as CREAM_L, STONE_DARK as STONE_D, WOOD_DARK as WOOD_D
from shared import inner_svg, sparkle_outline, write_pictures

ROOT = Path(__file__).resolve().parents[2]
ITEMS = ROOT / "content" / "pictures" / "items"
OUT = ROOT / "content" / "pictures" / "stage" / "03_04"

# The few shades of the stage's shared palette this area needs (_D darker, _L lighter), and its
# own colours.
WOOD_L = "#C0925F"
STONE_L = "#C6C1B9"
STONE_2 = "#A9A49C"
GREEN_D = "#3F7F3A"
BLUE_D, BLUE_L = "#2F5FB0", "#A5C2F2"
RED_D, RED_L = "#A8302E", "#F3A19F"
YELLOW_D, YELLOW_L = "#B8951A", "#FAE89A"
ORANGE_D = "#C7741C"
PURPLE_D, PURPLE_L = "#5E3C8F", "#D9C4F5"
IRON, IRON_D, IRON_L = "#55545C", "#2E2D33", "#8A8992"
BRASS, BRASS_D = "#E2B43A", "#A67B16"
SOOT = "#231B16"
GLOW_GREEN = "#B8E06A"
BREW, BREW_L, BREW_D = "#6E8B3D", "#93AC5E", "#4A5E22"
WATER_BREW, WATER_BREW_L = "#5E9A86", "#86BBA8"


# ----------------------------------------------------------------- SVG pieces

def attrs(a):
    return " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in a.items())


def rect(x, y, w, h, **a):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" {attrs(a)}/>'


def circle(cx, cy, r, **a):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {attrs(a)}/>'


def ellipse(cx, cy, rx, ry, **a):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {attrs(a)}/>'


def line(x1, y1, x2, y2, **a):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" {attrs(a)}/>'


def path(d, **a):
    return f'<path d="{d}" {attrs(a)}/>'


def polygon(points, **a):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(a)}/>'


def group(children, **a):
    body = "\n".join(children) if isinstance(children, list) else children
    return f"<g {attrs(a)}>\n{body}\n</g>"


def place(children, x=0, y=0, s=1.0, r=0):
    """Draws children (drawn around their own origin) at (x, y), rotated by r degrees, scaled."""
    return group(children, transform=f"translate({x:g} {y:g}) rotate({r:g}) scale({s:g})")


def vgradient(gid, top, bottom, y1="0%", y2="100%"):
    return (f'<linearGradient id="{gid}" x1="0%" y1="{y1}" x2="0%" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            f"</linearGradient>")


def document(body, defs=(), w=720, h=900):
    d = "\n".join(defs)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>\n{d}\n</defs>\n{body}\n</svg>\n')


def item(number, x, y, s=1.0, r=0, shadow=True):
    """The item picture ItemNNN, its centre at (x, y), scaled and turned."""
    inner = inner_svg(ITEMS / f"Item{number:03d}.svg")
    if not shadow:
        inner = re.sub(r'<ellipse[^>]*fill="#000000"[^>]*/>', "", inner)
    return group(inner, transform=f"translate({x:g} {y:g}) rotate({r:g}) scale({s:g}) "
                                  f"translate(-50 -50)")


def sparkle(x, y, r, color="#FFFFFF", opacity=1.0):
    """A four-pointed glint."""
    d = sparkle_outline(x, y, r, 0.22, fmt="{:g}".format)
    return path(d, fill=color, opacity=opacity)


# ----------------------------------------------------------------- walls and floors

def stone_blocks(x0, y0, x1, y1, bw=96, bh=52, shades=(STONE, STONE_2, STONE_L), mortar=STONE_D,
                 gap=5, rx=7):
    """A wall of stone blocks in running bond, clipped to the rectangle."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=mortar)]
    row = 0
    y = y0
    while y < y1:
        shift = bw // 2 if row % 2 else 0
        col = 0
        x = x0 - shift
        while x < x1:
            bx0, bx1 = max(x + gap / 2, x0 + gap / 2), min(x + bw - gap / 2, x1 - gap / 2)
            by0, by1 = y + gap / 2, min(y + bh - gap / 2, y1 - gap / 2)
            if bx1 - bx0 > 6 and by1 - by0 > 6:
                shade = shades[(row * 7 + col * 5) % len(shades)]
                out.append(rect(bx0, by0, bx1 - bx0, by1 - by0, rx=rx, fill=shade))
            x += bw
            col += 1
        y += bh
        row += 1
    return "\n".join(out)


def flagstones(y0, y1, w=720):
    """The cellar floor: large flat stones."""
    out = [rect(0, y0, w, y1 - y0, fill="#7E7971")]
    rows = [(y0, y0 + 70), (y0 + 70, y0 + 160), (y0 + 160, y1)]
    shades = ("#9A958D", "#A39E96", "#928D85")
    for i, (a, b) in enumerate(rows):
        size = 150 + 40 * i
        x = -(i * 55) % size - size
        j = 0
        while x < w:
            out.append(rect(max(x + 4, 0), a + 4, min(size - 8, w - x - 4), b - a - 8, rx=10,
                            fill=shades[(i + j) % 3]))
            x += size
            j += 1
    out.append(rect(0, y0 - 6, w, 12, fill="#6E6961"))
    return "\n".join(out)


def cellar_background(floor_y, dim=0.22):
    return "\n".join([
        stone_blocks(0, 0, 720, floor_y),
        rect(0, 0, 720, floor_y, fill="url(#shade)"),
        flagstones(floor_y, 900),
        rect(0, 0, 720, 900, fill=BLACK, opacity=dim),
    ])


# The wall darkens towards the cellar's ceiling.
SHADE = ('<linearGradient id="shade" x1="0%" y1="0%" x2="0%" y2="100%">'
         f'<stop offset="0%" stop-color="{BLACK}" stop-opacity="0.45"/>'
         f'<stop offset="100%" stop-color="{BLACK}" stop-opacity="0"/></linearGradient>')


# ----------------------------------------------------------------- the candies' dispenser

CANDY = {"blue": (BLUE, BLUE_D, BLUE_L), "red": (RED, RED_D, RED_L),
         "yellow": (YELLOW, YELLOW_D, YELLOW_L)}


def candy(x, y, r, colour):
    fill, dark, light = CANDY[colour]
    return "\n".join([
        circle(x, y, r, fill=fill, stroke=dark, stroke_width=max(r * 0.13, 1.2)),
        path(f"M{x - r * 0.55:g} {y + r * 0.1:g} Q{x - r * 0.1:g} {y - r * 0.6:g} {x + r * 0.5:g} "
             f"{y - r * 0.2:g}", fill="none", stroke=light, stroke_width=r * 0.22,
             stroke_linecap="round"),
        ellipse(x - r * 0.35, y - r * 0.42, r * 0.3, r * 0.18, fill="#FFFFFF", opacity=0.8,
                transform=f"rotate(-30 {x - r * 0.35:g} {y - r * 0.42:g})"),
        colour_mark(fill, x, y + r * 0.05, r * 0.95),
    ])


def dispenser(turned=False):
    """The dispenser drawn around (0, 0) = the middle of its top: 440 wide, 640 tall."""
    out = []
    # The glass and the candies in three chutes: blue, red, yellow from the left.
    out.append(rect(-200, 40, 400, 360, rx=18, fill="#E4F3FA", stroke="#6F9FB4",
                    stroke_width=6))
    for k, colour in enumerate(("blue", "red", "yellow")):
        cx = -133 + 133 * k
        y = 372
        row = 0
        while y > 118:
            xs = (cx - 41, cx, cx + 41) if row % 2 == 0 else (cx - 20.5, cx + 20.5)
            for x in xs:
                out.append(candy(x, y, 20, colour))
            y -= 35
            row += 1
    for x in (-67, 67):
        out.append(line(x, 44, x, 398, stroke="#8DB6C8", stroke_width=6))
    out.append(rect(-186, 54, 22, 320, rx=11, fill="#FFFFFF", opacity=0.45))
    out.append(rect(-220, 0, 440, 48, rx=16, fill=RED, stroke=RED_D, stroke_width=6))
    out.append(rect(-50, -26, 100, 32, rx=12, fill=RED, stroke=RED_D, stroke_width=6))
    # The base with a turning knob and an outlet under each chute.
    out.append(rect(-224, 396, 448, 244, rx=18, fill=WOOD, stroke=WOOD_D, stroke_width=6))
    out.append(rect(-224, 396, 448, 22, rx=8, fill=WOOD_D))
    for k, colour in enumerate(("blue", "red", "yellow")):
        cx = -133 + 133 * k
        fill, dark, _ = CANDY[colour]
        out.append(circle(cx, 486, 50, fill="none", stroke=fill, stroke_width=10))
        out.append(circle(cx, 486, 42, fill="#DCD7CF", stroke=STONE_D, stroke_width=5))
        angle = 90 if turned else 0
        out.append(rect(cx - 9, 452, 18, 68, rx=8, fill="#8C8780", stroke="#5E5A54",
                        stroke_width=3, transform=f"rotate({angle} {cx} 486)"))
        out.append(circle(cx, 486, 8, fill="#5E5A54"))
        out.append(rect(cx - 40, 560, 80, 52, rx=14, fill=SOOT, stroke=WOOD_D, stroke_width=4))
        out.append(path(f"M{cx - 36} 566 L{cx + 36} 566 L{cx + 30} 586 L{cx - 30} 586 Z",
                        fill="#9A958D", stroke="#5E5A54", stroke_width=3))
        if turned:
            for sign in (-1, 1):
                out.append(path(f"M{cx + sign * 58:g} 452 Q{cx + sign * 74:g} 486 {cx + sign * 58:g} 520",
                                fill="none", stroke="#FFFFFF", stroke_width=5,
                                stroke_linecap="round", opacity=0.85))
    return "\n".join(out)


# ----------------------------------------------------------------- the cage and the shutter

def cage(open_=False, flask=True):
    """The cage drawn in the cage close-up's coordinates: x 50..470, y 110..720."""
    x0, y0, x1, y1 = 50, 110, 470, 720
    dx0, dx1 = 180, 420
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill="#5E5954"),
           rect(x0, y0 + 420, x1 - x0, y1 - y0 - 420, fill="#6E6962"),
           rect(x0, y0, x1 - x0, 60, fill=BLACK, opacity=0.25)]
    # Back bars, dimmer.
    for x in range(x0 + 30, x1, 60):
        out.append(line(x, y0 + 10, x, y0 + 420, stroke="#4A4843", stroke_width=6))
    out.append(place(dispenser(), 300, 296, 0.5))
    if flask:
        out.append(item(26, 300, 624, 1.55))
    # Front bars.
    for x in range(x0 + 18, x1, 35):
        if open_ and dx0 < x < dx1:
            continue
        out.append(line(x, y0, x, y1, stroke=IRON_D, stroke_width=11, stroke_linecap="round"))
        out.append(line(x - 2, y0 + 8, x - 2, y1 - 8, stroke=IRON_L, stroke_width=3))
    out.append(rect(x0 - 14, y0 - 26, x1 - x0 + 28, 34, rx=10, fill=IRON, stroke=IRON_D,
                    stroke_width=5))
    out.append(rect(x0 - 14, y1 - 10, x1 - x0 + 28, 30, rx=10, fill=IRON, stroke=IRON_D,
                    stroke_width=5))
    out.append(circle((x0 + x1) / 2, y0 - 40, 18, fill="none", stroke=IRON_D, stroke_width=8))
    if not open_:
        out.append(rect(dx0, y0 + 8, dx1 - dx0, y1 - y0 - 16, rx=6, fill="none", stroke=IRON_D,
                        stroke_width=9))
        out.append(line(dx0, 415, dx1, 415, stroke=IRON_D, stroke_width=9))
        # The latch: a dark crystal like the shutter's eye, no keyhole.
        out.append(rect(dx1 - 42, 380, 54, 72, rx=8, fill=IRON, stroke=IRON_D, stroke_width=4))
        out.append(circle(dx1 - 15, 416, 14, fill="#3A3046", stroke=BRASS_D, stroke_width=4))
        out.append(circle(dx1 - 19, 411, 4, fill="#FFFFFF", opacity=0.5))
    else:
        # The door swung open towards the viewer, hinged on its left.
        w = dx1 - dx0
        ox = dx0 - w * 0.55
        top0, bot0, top1, bot1 = y0 + 8, y1 - 8, y0 - 30, y1 + 34
        out.append(polygon([(dx0, top0), (ox, top1), (ox, bot1), (dx0, bot0)], fill=BLACK,
                           opacity=0.12))
        for t in (0.12, 0.28, 0.44, 0.6, 0.76, 0.9):
            x = dx0 + (ox - dx0) * t
            out.append(line(x, top0 + (top1 - top0) * t, x, bot0 + (bot1 - bot0) * t,
                            stroke=IRON_D, stroke_width=11, stroke_linecap="round"))
        out.append(polygon([(dx0, top0), (ox, top1), (ox, bot1), (dx0, bot0)], fill="none",
                           stroke=IRON_D, stroke_width=10, stroke_linejoin="round"))
        out.append(line(dx0, 415, ox, 415 + 3, stroke=IRON_D, stroke_width=9))
        out.append(rect(ox - 8, 376, 40, 74, rx=8, fill=IRON, stroke=IRON_D, stroke_width=4))
        for y in (y0 + 40, y1 - 40):
            out.append(rect(dx0 - 10, y - 14, 20, 28, rx=5, fill=IRON, stroke=IRON_D,
                            stroke_width=3))
    return "\n".join(out)


SHUTTER_PAINT = "#EFD9A8"


def crystal_eye(cx, cy, r, glow, solved=False):
    """The shutter's crystal eye in its brass ring: dark, glowing violet, or, solved, shining a
    calm green (the colour of a right entry)."""
    out = [circle(cx, cy, r * 1.25, fill=BRASS, stroke=BRASS_D, stroke_width=max(r * 0.1, 1.5))]
    if solved:
        out.append(circle(cx, cy, r, fill=GREEN, stroke=GREEN_D, stroke_width=max(r * 0.08, 1.2)))
        out.append(circle(cx, cy, r * 0.62, fill=GLOW_GREEN))
        out.append(circle(cx, cy, r * 0.3, fill="#E6F5C8"))
    elif glow:
        out.append(circle(cx, cy, r, fill=PURPLE, stroke=PURPLE_D, stroke_width=max(r * 0.08, 1.2)))
        out.append(circle(cx, cy, r * 0.62, fill="#B793E6"))
        out.append(circle(cx, cy, r * 0.32, fill=PURPLE_L))
    else:
        out.append(circle(cx, cy, r, fill="#3A3046", stroke=BLACK, stroke_width=max(r * 0.08, 1.2)))
        out.append(circle(cx, cy, r * 0.45, fill="#4E4260"))
    hx, hy = cx - r * 0.35, cy - r * 0.4
    out.append(ellipse(hx, hy, r * 0.28, r * 0.16, fill="#FFFFFF", opacity=0.7,
                       transform=f"rotate(-35 {hx:g} {hy:g})"))
    return out


def shutter(x0, y0, x1, y1, bottom, eye, glow=False):
    """A roll shutter of wooden slats in its frame: the housing at y0, the slats down to bottom.

    eye is (cx, cy, r) of the crystal eye on the slats when the shutter is down; the slats, their
    paint and the eye move up by (y1 - bottom), and what rolled up into the housing is not drawn.
    """
    box_h = (y1 - y0) * 0.075
    top = y0 + box_h
    lift = y1 - bottom
    slat_h = (y1 - top) / 16
    out = []
    if bottom > top:
        out.append(rect(x0 + 6, top, x1 - x0 - 12, bottom - top, fill=WOOD))
        y, k = bottom, 0
        while y > top + 1:
            a = max(y - slat_h, top)
            out.append(rect(x0 + 6, a, x1 - x0 - 12, y - a, fill=WOOD if k % 2 else "#AF8051"))
            out.append(line(x0 + 6, a + 1.5, x1 - 6, a + 1.5, stroke=WOOD_L,
                            stroke_width=max(slat_h * 0.08, 1)))
            out.append(line(x0 + 6, y, x1 - 6, y, stroke=WOOD_D,
                            stroke_width=max(slat_h * 0.1, 1.2)))
            y, k = a, k + 1
        # The painted stars, and the rays round the eye.
        for sx, sy, sr in ((0.28, 0.2, 0.9), (0.78, 0.3, 0.7), (0.2, 0.72, 0.7), (0.82, 0.8, 0.9),
                           (0.5, 0.9, 0.6)):
            px, py, pr = x0 + (x1 - x0) * sx, top + (y1 - top) * sy - lift, eye[2] * sr
            if top <= py - pr and py + pr <= bottom:
                out.append(sparkle(px, py, pr, SHUTTER_PAINT))
        cx, cy, r = eye[0], eye[1] - lift, eye[2]
        if cy - r * 2.5 >= y0 and cy + r * 2.5 <= bottom:
            for i in range(12):
                ang = math.radians(i * 30 + 15)
                r0, r1 = r * 1.35, r * (2.5 if i % 2 == 0 else 2.0)
                out.append(line(cx + r0 * math.cos(ang), cy + r0 * math.sin(ang),
                                cx + r1 * math.cos(ang), cy + r1 * math.sin(ang),
                                stroke=SHUTTER_PAINT, stroke_width=r * 0.32,
                                stroke_linecap="round"))
            out.extend(crystal_eye(cx, cy, r, glow))
        out.append(rect(x0 + 6, bottom - slat_h * 0.35, x1 - x0 - 12, slat_h * 0.35, fill=WOOD_D))
    # Side rails and the housing (drawn last: it hides what has rolled up).
    rail = (x1 - x0) * 0.035
    out.append(rect(x0, top, rail, y1 - top, fill=WOOD_D))
    out.append(rect(x1 - rail, top, rail, y1 - top, fill=WOOD_D))
    out.append(rect(x0 - rail * 0.5, y0, x1 - x0 + rail, box_h, rx=box_h * 0.25, fill=WOOD_D,
                    stroke="#5C3A20", stroke_width=max(box_h * 0.08, 1.5)))
    out.append(rect(x0, y0 + box_h * 0.3, x1 - x0, box_h * 0.16, fill=WOOD))
    return "\n".join(out)


def cage_corner(open_=False, flask=True):
    """What stands in the cage close-up apart from its wall and floor."""
    return "\n".join([cage(open_=open_, flask=flask),
                      shutter(490, 150, 620, 410, 410, (555, 300, 20))])


def net_on_floor(x, y, s):
    """The net lying on the floor, its hoop towards the viewer."""
    return item(7, x, y, s, -72)


def cage_view(net, open_, flask):
    """The cage close-up: the cage on the left, the shutter on the wall beside it."""
    body = [cellar_background(640, dim=0.12), cage_corner(open_=open_, flask=flask)]
    if net:
        body.append(ellipse(182, 792, 95, 20, fill=BLACK, opacity=0.18))
        body.append(net_on_floor(178, 766, 2.0))
    return document("\n".join(body), [SHADE])


# ----------------------------------------------------------------- the painted wall

PAINTINGS = {
    # name: centre in the wall view
    "flame": (160, 270), "wave": (360, 270), "leaf": (560, 270),
    "mountain": (230, 580), "cloud": (490, 580),
}
PAINT_GLOW = {"flame": ORANGE, "wave": BLUE, "leaf": GREEN, "mountain": "#DAD6CF",
              "cloud": "#FFFFFF"}


def painting_symbol(name):
    """The painted symbol around (0, 0), on a canvas 124 x 124."""
    if name == "flame":
        return "\n".join([
            rect(-62, -62, 124, 124, fill=CREAM_L),
            path("M0 -50 C14 -26 40 -12 36 16 C33 40 16 52 0 52 C-16 52 -34 40 -36 16 "
                 "C-38 -6 -20 -14 -14 -34 C-6 -22 -4 -14 -2 -8 C6 -20 4 -36 0 -50 Z",
                 fill=ORANGE, stroke=ORANGE_D, stroke_width=4, stroke_linejoin="round"),
            path("M2 -2 C12 10 20 20 18 32 C16 44 8 48 0 48 C-10 48 -18 42 -18 30 "
                 "C-18 18 -8 12 -6 2 C-2 8 0 12 2 16 C6 8 6 4 2 -2 Z", fill=YELLOW),
        ])
    if name == "wave":
        out = [rect(-62, -62, 124, 124, fill=CREAM_L)]
        for y in (-24, 4, 32):
            out.append(path(f"M-48 {y} Q-36 {y - 16} -24 {y} Q-12 {y + 16} 0 {y} Q12 {y - 16} 24 {y} "
                            f"Q36 {y + 16} 48 {y}", fill="none", stroke=BLUE, stroke_width=10,
                            stroke_linecap="round"))
        return "\n".join(out)
    if name == "leaf":
        return "\n".join([
            rect(-62, -62, 124, 124, fill=CREAM_L),
            path("M-38 40 C-44 -10 -8 -46 42 -44 C46 6 10 44 -38 40 Z", fill=GREEN,
                 stroke=GREEN_D, stroke_width=4, stroke_linejoin="round"),
            path("M-44 48 L-38 40 L30 -32", fill="none", stroke=GREEN_D, stroke_width=4,
                 stroke_linecap="round"),
            path("M-14 14 L-16 -10 M2 -2 L2 -26 M-14 14 L10 14 M2 -2 L24 -4", fill="none",
                 stroke=GREEN_D, stroke_width=3, stroke_linecap="round"),
        ])
    if name == "mountain":
        return "\n".join([
            rect(-62, -62, 124, 124, fill=CREAM_L),
            path("M-52 44 L-8 -40 L18 4 L28 -12 L54 44 Z", fill=STONE, stroke=STONE_D,
                 stroke_width=4, stroke_linejoin="round"),
            path("M-8 -40 L-22 -13 L-14 -18 L-8 -10 L0 -20 L6 -17 Z", fill="#FFFFFF",
                 stroke=STONE_D, stroke_width=2.5, stroke_linejoin="round"),
        ])
    if name == "cloud":
        return "\n".join([
            rect(-62, -62, 124, 124, fill=SKY),
            path("M-40 26 C-58 26 -58 0 -38 0 C-40 -20 -14 -28 -4 -14 C4 -34 36 -30 34 -6 "
                 "C56 -8 58 26 38 26 Z", fill="#FFFFFF", stroke="#8FB4C8", stroke_width=4,
                 stroke_linejoin="round"),
        ])
    raise ValueError(name)


def painting(name, lit=0):
    """A painting on the wall in a frame that stands out like a big push plate: a brass edge and
    four brass studs, raised on its shadow, so that it reads as something to press."""
    out = []
    if lit:
        colour = PAINT_GLOW[name]
        out.append(rect(-96, -96, 192, 192, rx=40, fill=colour, opacity=0.22 * lit))
        out.append(rect(-88, -88, 176, 176, rx=30, fill=colour, opacity=0.2 * lit))
    out.append(rect(-82, -76, 168, 168, rx=12, fill=BLACK, opacity=0.35))
    out.append(rect(-80, -80, 160, 160, rx=10, fill=WOOD, stroke=BRASS_D, stroke_width=5))
    for sx in (-70, 70):
        for sy in (-70, 70):
            out.append(circle(sx, sy, 5, fill=BRASS, stroke=BRASS_D, stroke_width=2))
    out.append(rect(-66, -66, 132, 132, rx=4, fill=WOOD_D))
    out.append(painting_symbol(name))
    out.append(rect(-62, -62, 124, 124, fill="none", stroke=WOOD_D, stroke_width=3))
    if lit:
        out.append(rect(-62, -62, 124, 124, fill="#FFFFFF", opacity=0.12 * lit))
    return "\n".join(out)


def keystone():
    """The round keystone, 120 x 120 around (0, 0): a push button in a brass ring, raised on its
    shadow, with the carved crystal ball on its stand in the middle, so that it reads as the
    control that checks the order."""
    return "\n".join([
        circle(0, 5, 57, fill=BLACK, opacity=0.35),
        circle(0, 0, 57, fill=BRASS, stroke=BRASS_D, stroke_width=4),
        circle(0, -2, 46, fill=STONE_L, stroke=STONE_D, stroke_width=3),
        path("M-38 -20 A42 42 0 0 1 20 -40", fill="none", stroke="#FFFFFF", stroke_width=5,
             stroke_linecap="round", opacity=0.55),
        circle(0, -8, 20, fill=STONE, stroke=INK, stroke_width=4),
        path("M-14 12 L14 12 L20 26 L-20 26 Z", fill=STONE, stroke=INK, stroke_width=4,
             stroke_linejoin="round"),
        ellipse(-7, -15, 6, 4, fill="#FFFFFF", opacity=0.6),
    ])


CIRCLE_XS = (200, 280, 360, 440, 520)


def wall_face(lit=0, sockets_green=False, with_keystone=False):
    """The painted wall, as seen in its own view."""
    out = [stone_blocks(0, 0, 720, 900, bw=110, bh=60), rect(0, 0, 720, 900, fill=BLACK,
                                                             opacity=0.15)]
    # The strip of five sockets along the top (the puzzle's lamps sit in them).
    out.append(rect(160, 42, 400, 56, rx=28, fill=STONE_D, stroke="#6A655E", stroke_width=4))
    for x in CIRCLE_XS:
        out.append(circle(x, 70, 24, fill="#5E5954", stroke="#6A655E", stroke_width=3))
        if sockets_green:
            out.append(circle(x, 70, 20, fill="#4CAE4C", stroke="#2E7D32", stroke_width=2))
            out.append(ellipse(x - 6, 63, 6, 4, fill="#FFFFFF", opacity=0.6))
    for name, (x, y) in PAINTINGS.items():
        out.append(place(painting(name, lit), x, y))
    # The keystone's socket.
    out.append(circle(360, 720, 66, fill="#5E5954", stroke="#6A655E", stroke_width=4))
    if with_keystone:
        out.append(place(keystone(), 360, 720))
    if lit:
        out.append(circle(360, 720, 70, fill="#FFF3B0", opacity=0.18 * lit))
    return "\n".join(out)


def wall_view(lit=0):
    if not lit:
        return document(wall_face())
    body = [wall_face(lit, sockets_green=True, with_keystone=True)]
    if lit == 2:
        # The rumble: dust falls from the joints, small stones shake loose.
        body = [rect(0, 0, 720, 900, fill=STONE_D),
                place(wall_face(lit, sockets_green=True, with_keystone=True), 5, -3)]
        for x, y, r in ((90, 420, 14), (640, 430, 12), (120, 800, 18), (600, 790, 16),
                        (360, 460, 10), (40, 150, 10), (690, 170, 12)):
            body.append(circle(x, y, r, fill="#E8E2D6", opacity=0.55))
            body.append(circle(x + r, y + r * 0.6, r * 0.6, fill="#E8E2D6", opacity=0.45))
        for x in (70, 330, 650):
            body.append(path(f"M{x} 0 L{x + 6} 40 L{x - 4} 70 L{x + 4} 110", fill="none",
                             stroke="#5E5954", stroke_width=3))
    return document("\n".join(body))


# ----------------------------------------------------------------- the shutter close-up

SHUTTER_BOX = (40, 20, 680, 810)
SHUTTER_EYE = (360, 410, 40)


def shutter_view(rise):
    x0, y0, x1, y1 = SHUTTER_BOX
    bottom = {0: y1, 1: 520, 2: 220}[rise]
    body = []
    if rise:
        body.append(wall_face(with_keystone=True))
    else:
        body.append(stone_blocks(0, 0, 720, 900, bw=110, bh=60))
        body.append(rect(0, 0, 720, 900, fill=BLACK, opacity=0.15))
    body.append(rect(x0 + 8, y1 - 6, x1 - x0 - 16, 16, fill=BLACK, opacity=0.25))
    body.append(shutter(x0, y0, x1, y1, bottom, SHUTTER_EYE, glow=rise > 0))
    return document("\n".join(body))


def shutter_eye_glow():
    """The glowing eye, 140 x 140: the shutter's brass ring and crystal, lit, with its halo."""
    out = [circle(70, 70, 69, fill=PURPLE, opacity=0.18), circle(70, 70, 62, fill=PURPLE,
                                                                 opacity=0.22)]
    out.extend(crystal_eye(70, 70, SHUTTER_EYE[2], glow=True))
    for sx, sy, sr in ((118, 26, 12), (22, 116, 9), (124, 110, 7)):
        out.append(sparkle(sx, sy, sr, "#FFFFFF", 0.95))
    return document("\n".join(out), w=140, h=140)


# ----------------------------------------------------------------- the hearth

def log(x1, y1, x2, y2, t, charred=False):
    bark, inner = ("#4A3222", "#6B4A32") if charred else (WOOD_D, WOOD)
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return "\n".join([
        line(x1, y1, x2, y2, stroke=bark, stroke_width=t, stroke_linecap="round"),
        line(x1, y1 - t * 0.18, x2, y2 - t * 0.18, stroke=inner, stroke_width=t * 0.45,
             stroke_linecap="round"),
        ellipse(x2, y2, t * 0.32, t * 0.5, fill="#D9B07A" if not charred else "#8A5A3A",
                stroke=bark, stroke_width=4, transform=f"rotate({ang:g} {x2:g} {y2:g})"),
        ellipse(x2, y2, t * 0.14, t * 0.24, fill="none", stroke=bark, stroke_width=2.5,
                transform=f"rotate({ang:g} {x2:g} {y2:g})"),
    ])


def firewood(charred=False):
    return "\n".join([
        log(230, 716, 470, 690, 46, charred),
        log(490, 718, 250, 690, 46, charred),
        log(300, 676, 440, 662, 40, charred),
    ])


def flame(x, base, w, h, colours=(RED, ORANGE, YELLOW)):
    out = []
    for k, colour in enumerate(colours):
        f = (1.0, 0.72, 0.45)[k]
        ww, hh = w * f, h * f
        b = base - (1 - f) * h * 0.05
        out.append(path(f"M{x - ww / 2:g} {b:g} C{x - ww / 2:g} {b - hh * 0.5:g} {x - ww * 0.12:g} "
                        f"{b - hh * 0.62:g} {x:g} {b - hh:g} C{x + ww * 0.18:g} {b - hh * 0.6:g} "
                        f"{x + ww / 2:g} {b - hh * 0.48:g} {x + ww / 2:g} {b:g} Z", fill=colour))
    return "\n".join(out)


def fire(size=1.0):
    spots = ((260, 0.7, 120), (310, 1.0, 190), (360, 1.0, 220), (410, 1.0, 185), (460, 0.7, 125))
    out = [ellipse(360, 700, 170 * size, 40 * size, fill=ORANGE, opacity=0.55)]
    for x, wf, h in spots:
        xx = 360 + (x - 360) * size
        out.append(flame(xx, 712, 78 * wf * size, h * size))
    return "\n".join(out)


def pot_side():
    """The cauldron hanging from its chain, seen from the front."""
    out = [line(360, 230, 360, 330, stroke=IRON_D, stroke_width=10, stroke_dasharray="14 6")]
    out.append(path("M232 392 Q240 300 360 318 Q480 300 488 392", fill="none", stroke=IRON_D,
                    stroke_width=9, stroke_linecap="round"))
    out.append(path("M234 392 Q212 520 300 560 L420 560 Q508 520 486 392 Z", fill=IRON,
                    stroke=IRON_D, stroke_width=6, stroke_linejoin="round"))
    out.append(path("M262 420 Q252 500 300 536", fill="none", stroke=IRON_L, stroke_width=10,
                    stroke_linecap="round", opacity=0.6))
    out.append(ellipse(360, 392, 134, 26, fill=IRON_D, stroke=IRON_D, stroke_width=4))
    out.append(ellipse(360, 388, 134, 22, fill=IRON, stroke=IRON_D, stroke_width=5))
    out.append(ellipse(360, 390, 112, 14, fill=SOOT))
    return "\n".join(out)


def crystal_ball(cx, cy, r):
    """The crystal ball on its stand as the item draws it."""
    s = r / 29
    return group(item(25, 50, 50, 1.0, shadow=False),
                 transform=f"translate({cx - 50 * s:g} {cy - 42 * s:g}) scale({s:g})")


HEARTH_NICHE = (548, 412)


def hood_carving():
    """A pale stone plaque, 300 x 112 around (0, 0), carved and painted: the burning feather
    drawn large as the item bar shows it (a quill with its vane, alight at its tip), an arrow,
    then the logs burning, so that it reads at the hearth's own view and in the cellar's."""
    return "\n".join([
        rect(-150, -52, 300, 112, rx=14, fill=BLACK, opacity=0.35),
        rect(-150, -56, 300, 112, rx=14, fill=STONE_L, stroke=STONE_D, stroke_width=5),
        rect(-140, -46, 280, 92, rx=8, fill="#E4DFD6", stroke=STONE_D, stroke_width=3),
        # the feather, its quill down-left, burning at its tip: the item's own picture
        item(24, -84, 3, 1.12, shadow=False),
        # the arrow
        path("M-18 6 L22 6", fill="none", stroke=INK, stroke_width=8, stroke_linecap="round"),
        path("M18 -8 L38 6 L18 20 Z", fill=INK, stroke=INK, stroke_width=3,
             stroke_linejoin="round"),
        # the logs, crossed, with their fire
        path("M56 38 L130 18 M56 18 L130 38", fill="none", stroke=WOOD_D, stroke_width=13,
             stroke_linecap="round"),
        path("M56 38 L130 18 M56 18 L130 38", fill="none", stroke=WOOD, stroke_width=7,
             stroke_linecap="round"),
        path("M72 20 Q64 -6 80 -26 Q84 -10 92 -14 Q90 -34 104 -44 Q104 -20 116 -12 Q124 4 112 20 Z",
             fill=ORANGE, stroke=RED, stroke_width=3, stroke_linejoin="round"),
        path("M86 18 Q84 2 94 -8 Q98 4 104 6 Q106 14 100 18 Z", fill=YELLOW),
    ])


def hearth_face(state):
    """The hearth in the close-up's coordinates; state: cold, catch, ball, fire."""
    lit = state in ("ball", "fire")
    out = []
    # The stone surround with its hood; the opening, its back and floor.
    out.append(path("M40 0 L680 0 L660 130 L60 130 Z", fill=STONE_2, stroke=STONE_D,
                    stroke_width=5))
    out.append(stone_blocks(60, 4, 660, 126, bw=120, bh=42))
    # The carving on the hood, what this fire is lit with.
    out.append(place(hood_carving(), 360, 62))
    out.append(rect(30, 118, 660, 54, rx=10, fill=WOOD, stroke=WOOD_D, stroke_width=6))
    out.append(rect(30, 150, 660, 14, fill=WOOD_D, opacity=0.5))
    out.append(stone_blocks(60, 172, 660, 800, bw=100, bh=56))
    opening = "M110 790 L110 420 Q110 232 360 232 Q610 232 610 420 L610 790 Z"
    out.append(path(opening, fill="url(#hearthback)" if not lit else "url(#hearthlit)",
                    stroke=STONE_D, stroke_width=8))
    out.append(path("M110 740 L610 740 L610 790 L110 790 Z", fill="#3E3530"))
    # The niche at the back, on the right.
    nx, ny = HEARTH_NICHE
    niche = f"M{nx - 46} {ny + 50} L{nx - 46} {ny - 10} Q{nx - 46} {ny - 58} {nx} {ny - 58} " \
            f"Q{nx + 46} {ny - 58} {nx + 46} {ny - 10} L{nx + 46} {ny + 50} Z"
    out.append(path(niche, fill="#120D0A" if not lit else "#8A5230", stroke="#0A0705",
                    stroke_width=5))
    out.append(rect(nx - 54, ny + 46, 108, 12, rx=4, fill="#4A3F38" if not lit else "#9A6A45"))
    if state == "ball":
        out.append(circle(nx, ny, 48, fill=YELLOW, opacity=0.25))
        out.append(crystal_ball(nx, ny + 4, 30))
        out.append(sparkle(nx + 28, ny - 34, 12))
        out.append(sparkle(nx - 30, ny - 8, 7))
    if state == "catch":
        out.append(ellipse(360, 705, 90, 24, fill=ORANGE, opacity=0.4))
    out.append(firewood(charred=lit))
    if state == "catch":
        out.append(item(24, 372, 650, 1.9, 60, shadow=False))
        out.append(flame(330, 706, 40, 70))
        out.append(flame(392, 700, 46, 90))
    if lit:
        out.append(fire())
    out.append(pot_side())
    if lit:
        # Once the fire burns the brew boils, as the pot's close-up shows it.
        out.append(pot_contents("boiling"))
        out.append(path("M240 470 Q236 530 300 560 L420 560 Q484 530 480 470", fill="none",
                        stroke=ORANGE, stroke_width=8, opacity=0.5))
    if state == "catch":
        # The brew still, between the cold pot's look (gone with the firewood's spot) and the boil.
        out.append(pot_contents("brew"))
    return "\n".join(out)


HEARTH_DEFS = [vgradient("hearthback", "#1E1814", "#3A302A"),
               vgradient("hearthlit", "#3A2418", "#B8612A")]


def hearth_view(state):
    body = [rect(0, 0, 720, 900, fill=STONE_D), stone_blocks(0, 0, 720, 820, bw=110, bh=60),
            flagstones(820, 900), hearth_face(state)]
    if state in ("ball", "fire"):
        body.append(ellipse(360, 700, 360, 200, fill=ORANGE, opacity=0.12))
    return document("\n".join(body), HEARTH_DEFS)


# ----------------------------------------------------------------- the pot from above

POT_C = (360, 430)


def flames_round_pot():
    """Tongues of the fire under the pot, showing round its lower side."""
    out = []
    for ang in range(-10, 200, 20):
        a = math.radians(ang)
        x = POT_C[0] + 300 * math.cos(a)
        y = POT_C[1] + 225 * math.sin(a)
        tall = 150 if 20 < ang < 160 else 110
        out.append(place(flame(0, 0, 100, tall), x, y + 70, 1.0, (ang - 90) * 0.45))
    return "\n".join(out)


def pot_view(state):
    """state: empty, drop, shell, flower, water, brew, boiling, fill."""
    cx, cy = POT_C
    boiling = state in ("boiling", "fill")
    body = [rect(0, 0, 720, 900, fill="#3A302A"),
            stone_blocks(0, 0, 720, 900, bw=150, bh=110,
                         shades=("#6E665E", "#756D64", "#665E56"), mortar="#4A423B", rx=18),
            rect(0, 0, 720, 900, fill=SOOT, opacity=0.35)]
    if boiling:
        body.append(ellipse(cx, cy + 60, 360, 300, fill=ORANGE, opacity=0.25))
        body.append(flames_round_pot())
    else:
        body.append(ellipse(cx, cy + 40, 350, 270, fill=BLACK, opacity=0.35))
    # The pot: outer rim, inner wall, bottom.
    body.append(ellipse(cx, cy, 330, 250, fill=IRON, stroke=IRON_D, stroke_width=8))
    body.append(ellipse(cx, cy - 6, 300, 222, fill=IRON_L, opacity=0.35))
    body.append(ellipse(cx, cy, 286, 212, fill="url(#potinside)", stroke=IRON_D, stroke_width=6))
    body.append(ellipse(cx, cy + 40, 220, 150, fill="#28272C"))
    body.append(path(f"M{cx - 250} {cy - 90} Q{cx} {cy - 220} {cx + 250} {cy - 90}", fill="none",
                     stroke=IRON_L, stroke_width=8, stroke_linecap="round", opacity=0.5))
    if state in ("shell", "flower", "water", "brew"):
        body.append(item(8, cx - 90, cy + 50, 2.8, -12, shadow=False))
    if state in ("flower", "water", "brew"):
        body.append(item(12, cx + 100, cy + 30, 3.0, 65, shadow=False))
    if state in ("water", "brew"):
        body.append(ellipse(cx, cy + 28, 262, 176, fill=WATER_BREW, opacity=0.86))
        body.append(ellipse(cx, cy + 28, 262, 176, fill="none", stroke=WATER_BREW_L,
                            stroke_width=6, opacity=0.7))
        for rx, ry, dy in ((180, 110, 30), (110, 66, 30)):
            body.append(ellipse(cx, cy + dy, rx, ry, fill="none", stroke=WATER_BREW_L,
                                stroke_width=4, opacity=0.55))
    if state == "water":
        body.append(ellipse(cx, cy + 52, 86, 24, fill=BLACK, opacity=0.2))
        body.append(item(13, cx, cy + 8, 2.4, -8, shadow=False))
    if boiling:
        body.append(ellipse(cx, cy + 28, 262, 176, fill=BREW))
        body.append(ellipse(cx, cy + 28, 240, 160, fill=GLOW_GREEN, opacity=0.35))
        body.append(ellipse(cx, cy + 28, 150, 96, fill=GLOW_GREEN, opacity=0.35))
        for bx, by, br in ((-150, 20, 22), (-60, -60, 16), (40, 70, 26), (140, -20, 18),
                           (-100, 110, 14), (170, 90, 16), (0, -10, 12), (90, -90, 12),
                           (-200, -30, 10), (-20, 140, 10)):
            body.append(circle(cx + bx, cy + 28 + by, br, fill=BREW_L, stroke="#D8F0A0",
                               stroke_width=3))
            body.append(circle(cx + bx - br * 0.3, cy + 28 + by - br * 0.3, br * 0.25,
                               fill="#FFFFFF", opacity=0.7))
        for sx in (-120, 30, 150):
            body.append(path(f"M{cx + sx} {cy - 40} Q{cx + sx - 30} {cy - 110} {cx + sx} "
                             f"{cy - 170} Q{cx + sx + 30} {cy - 230} {cx + sx} {cy - 300}",
                             fill="none", stroke="#FFFFFF", stroke_width=16,
                             stroke_linecap="round", opacity=0.22))
    if state == "fill":
        body.append(ellipse(cx + 10, cy + 60, 90, 24, fill=BREW_D, opacity=0.5))
        body.append(item(30, cx + 10, cy - 20, 2.8, 18, shadow=False))
        for k in range(4):
            body.append(circle(cx - 40 + k * 30, cy + 70 - k * 12, 9, fill="#D8F0A0",
                               opacity=0.8))
    if state == "drop":
        body.append(ellipse(cx, cy + 50, 150, 44, fill="none", stroke="#CFE8F2", stroke_width=8,
                            opacity=0.9))
        body.append(ellipse(cx, cy + 50, 80, 22, fill="#CFE8F2", opacity=0.5))
        for ang in range(-160, 0, 20):
            a = math.radians(ang)
            x = cx + 170 * math.cos(a)
            y = cy + 40 + 120 * math.sin(a)
            body.append(ellipse(x, y, 12, 18, fill="#E4F3FA", stroke="#8DB6C8", stroke_width=3,
                                transform=f"rotate({ang + 90} {x:g} {y:g})"))
        for ang in range(-150, 0, 30):
            a = math.radians(ang)
            body.append(line(cx + 60 * math.cos(a), cy + 40 + 40 * math.sin(a),
                             cx + 130 * math.cos(a), cy + 40 + 90 * math.sin(a),
                             stroke="#FFFFFF", stroke_width=6, stroke_linecap="round",
                             opacity=0.8))
    return document("\n".join(body), [vgradient("potinside", "#1C1B20", "#3A3940")])


# ----------------------------------------------------------------- looks over the wider views

POT_LOOKS = ("shell", "flower", "water", "brew")


def pot_contents(state):
    """What the pot holds, seen over its rim in the hearth's coordinates (pot_side): the shell
    and the flower standing up out of it, the teal brew with the capsule bobbing, or the green
    brew boiling over with steam. The cold pot's contents are drawn alone, for a look over the
    views that show the pot; the boiling brew is part of the lit hearth's own pictures."""
    out = []
    if state in ("water", "brew", "boiling"):
        colour, light = (BREW, GLOW_GREEN) if state == "boiling" else (WATER_BREW, WATER_BREW_L)
        out.append(ellipse(360, 389, 118, 17, fill=colour, stroke=light, stroke_width=5))
        out.append(ellipse(340, 386, 60, 6, fill=light, opacity=0.8))
    if state in ("shell", "flower"):
        out.append(item(8, 318, 366, 1.05, -18, shadow=False))
    if state == "flower":
        out.append(item(12, 404, 350, 1.2, 18, shadow=False))
    if state == "water":
        out.append(item(13, 372, 372, 0.85, -8, shadow=False))
    if state == "boiling":
        for bx, by, br in ((-80, -10, 16), (-30, -26, 22), (30, -14, 18), (84, -22, 15),
                           (0, -44, 12), (56, -48, 10), (-60, -42, 9)):
            out.append(circle(360 + bx, 388 + by, br, fill=BREW_L, stroke="#D8F0A0",
                              stroke_width=4))
            out.append(circle(360 + bx - br * 0.3, 388 + by - br * 0.3, br * 0.28,
                              fill="#FFFFFF", opacity=0.7))
        for sx in (-70, 10, 80):
            out.append(path(f"M{360 + sx} 350 Q{340 + sx} 310 {360 + sx} 270 "
                            f"Q{380 + sx} 230 {360 + sx} 190", fill="none", stroke="#FFFFFF",
                            stroke_width=18, stroke_linecap="round", opacity=0.45))
    # The front of the rim, in front of what stands up out of the pot.
    out.append(path("M226 388 A134 22 0 0 0 494 388 L472 392 A112 14 0 0 1 248 392 Z",
                    fill=IRON, stroke=IRON_D, stroke_width=5, stroke_linejoin="round"))
    return "\n".join(out)


def hearth_pot_look(state):
    return document(pot_contents(state))


def cellar_pot_look(state):
    return document(place(pot_contents(state), 381, 320, 0.4))


SHUTTER_FRAME = (490, 150, 620, 410)


def shutter_awake(bold=1.0):
    """The shutter beside the cage once the crystal ball has woken it (the cage close-up's
    coordinates): violet light round its frame and out under its slats, its eye glowing, so
    that the change shows from the cage and the cellar. bold thickens the light for the cellar,
    where the shutter is drawn at half size."""
    x0, y0, x1, y1 = SHUTTER_FRAME
    out = []
    for width, opacity in ((26, 0.22), (14, 0.4), (6, 0.85)):
        out.append(rect(x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, rx=10, fill="none",
                        stroke=PURPLE_L if width == 6 else PURPLE, stroke_width=width * bold,
                        opacity=opacity))
    # Light spilling out under the slats onto the wall and the floor.
    out.append(polygon([(x0 + 6, y1), (x1 - 6, y1), (x1 + 40, y1 + 120), (x0 - 40, y1 + 120)],
                       fill=PURPLE_L, opacity=0.28))
    out.append(rect(x0 + 6, y1 - 5 * bold, x1 - x0 - 12, 7 * bold, fill=PURPLE_L))
    cx, cy, r = 555, 300, 20
    out.append(circle(cx, cy, r * 2.6, fill=PURPLE, opacity=0.35))
    out.extend(crystal_eye(cx, cy, r * min(bold, 1.4), glow=True))
    for sx, sy, sr in ((x0 - 4, y0 + 30, 14), (x1 + 4, y0 + 110, 12), (x1 - 10, y1 + 14, 10)):
        out.append(sparkle(sx, sy, sr * bold, PURPLE_L))
    return "\n".join(out)


def shutter_solved(cx, cy, r):
    """The shutter's eye once the wall is solved, over a view that draws it dark: shining green
    in a soft halo, the shutter down for good."""
    out = [circle(cx, cy, r * 2.2, fill=GREEN, opacity=0.3)]
    out.extend(crystal_eye(cx, cy, r, glow=False, solved=True))
    return "\n".join(out)


def cage_shutter_look():
    return document(shutter_awake())


def cellar_shutter_look():
    return document(place(shutter_awake(bold=1.8), 74, 266, 0.52))


# ----------------------------------------------------------------- the cellar

def cellar_view(net, fire_lit, ball, open_, flask):
    state = "cold"
    if fire_lit:
        state = "ball" if ball else "fire"
    body = [cellar_background(600)]
    # A small barred window high up, and the stairs coming down on the left.
    body.append(rect(170, 46, 170, 86, rx=10, fill="#5E5954", stroke=STONE_D, stroke_width=5))
    body.append(rect(180, 56, 150, 66, rx=6, fill=SKY, opacity=0.8))
    for x in (210, 240, 270, 300):
        body.append(line(x, 56, x, 122, stroke=IRON_D, stroke_width=6))
    body.append(polygon([(180, 122), (330, 122), (360, 600), (150, 600)], fill="#FFFFFF",
                        opacity=0.05))
    # Stone steps up along the left wall, a wooden rail beside them.
    for k in range(8):
        y = 600 - (k + 1) * 62
        w = 128 - k * 15
        body.append(rect(-10, y, w + 10, 600 - y, rx=4, fill=STONE_2, stroke=STONE_D,
                         stroke_width=4))
        body.append(rect(-10, y, w + 10, 12, rx=4, fill=STONE_L, stroke=STONE_D, stroke_width=3))
    for k in range(0, 8, 2):
        x = 120 - k * 15
        y = 600 - (k + 1) * 62
        body.append(line(x - 10, y, x - 10, y - 70, stroke=WOOD_D, stroke_width=8))
    body.append(line(112, 470, -4, -30, stroke=WOOD_D, stroke_width=12, stroke_linecap="round"))
    body.append(line(112, 470, -4, -30, stroke=WOOD, stroke_width=5, stroke_linecap="round"))
    # The chimney stack above the hearth.
    body.append(stone_blocks(432, 0, 618, 330, bw=62, bh=30))
    body.append(rect(432, 0, 186, 330, fill=BLACK, opacity=0.12))
    # The hearth and the cage, drawn from their close-ups.
    body.append(place(hearth_face(state), 381, 320, 0.4))
    if fire_lit:
        body.append(ellipse(525, 620, 200, 80, fill=ORANGE, opacity=0.14))
    body.append(place(cage_corner(open_=open_, flask=flask), 74, 266, 0.52))
    if net:
        body.append(ellipse(210, 694, 60, 12, fill=BLACK, opacity=0.2))
        body.append(net_on_floor(205, 676, 1.2))
    return document("\n".join(body), HEARTH_DEFS + [SHADE])


def dispenser_view(turned):
    body = [stone_blocks(0, 0, 720, 720, bw=110, bh=60,
                         shades=("#8E8982", "#98938B", "#87827B"), mortar="#6A655E"),
            rect(0, 720, 720, 180, fill="#6E6962"),
            rect(0, 714, 720, 12, fill="#5E5954")]
    # The cage's bars at the edges of the view.
    for x in (24, 70, 650, 696):
        body.append(line(x, 0, x, 900, stroke=IRON_D, stroke_width=16))
        body.append(line(x - 3, 0, x - 3, 900, stroke=IRON_L, stroke_width=4))
    body.append(ellipse(360, 748, 250, 28, fill=BLACK, opacity=0.3))
    body.append(place(dispenser(turned), 360, 100, 1.0))
    return document("\n".join(body))


# ----------------------------------------------------------------- all pictures

def pictures():
    yield "basement_net", cellar_view(net=True, fire_lit=False, ball=False, open_=False, flask=True)
    yield "basement", cellar_view(net=False, fire_lit=False, ball=False, open_=False, flask=True)
    yield "basement_fire_ball", cellar_view(False, True, True, False, True)
    yield "basement_fire", cellar_view(False, True, False, False, True)
    yield "basement_cage_open", cellar_view(False, True, False, True, True)
    yield "basement_cage_empty", cellar_view(False, True, False, True, False)
    yield "cage_net", cage_view(net=True, open_=False, flask=True)
    yield "cage", cage_view(net=False, open_=False, flask=True)
    yield "cage_open_flask", cage_view(net=False, open_=True, flask=True)
    yield "cage_open", cage_view(net=False, open_=True, flask=False)
    yield "shutter", shutter_view(0)
    yield "shutter_eye_glow", shutter_eye_glow()
    yield "shutter_rising1", shutter_view(1)
    yield "shutter_rising2", shutter_view(2)
    yield "wall", wall_view(0)
    yield "keystone", document(place(keystone(), 60, 60), w=120, h=120)
    yield "wall_glow", wall_view(1)
    yield "wall_glow2", wall_view(2)
    yield "dispenser", dispenser_view(False)
    yield "dispenser_turn", dispenser_view(True)
    yield "hearth", hearth_view("cold")
    yield "hearth_catch", hearth_view("catch")
    yield "hearth_fire_ball", hearth_view("ball")
    yield "hearth_fire", hearth_view("fire")
    for state, name in (("empty", "pot"), ("drop", "pot_drop"), ("shell", "pot_shell"),
                        ("flower", "pot_flower"), ("water", "pot_water"), ("brew", "pot_brew"),
                        ("boiling", "pot_boiling"), ("fill", "pot_fill_flask")):
        yield name, pot_view(state)
    for state in POT_LOOKS:
        yield f"hearth_pot_{state}", hearth_pot_look(state)
        yield f"basement_pot_{state}", cellar_pot_look(state)
    yield "cage_shutter_awake", cage_shutter_look()
    yield "basement_shutter_awake", cellar_shutter_look()
    yield "shutter_solved", document(shutter_solved(*SHUTTER_EYE))
    yield "cage_shutter_solved", document(shutter_solved(555, 300, 20))
    yield "basement_shutter_solved", document(place(shutter_solved(555, 300, 20 * 1.4), 74, 266, 0.52))


def main():
    write_pictures(__doc__, OUT, lambda: dict(pictures()))


if __name__ == "__main__":
    main()
