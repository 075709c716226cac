#!/usr/bin/env python3
"""Draws the pictures of area 03_01: the hall, the basement door and its dish lock, the small room.

    python3 tools/pictures/03_01.py [--out DIR] [PICTURE...]

Writes every SVG into content/pictures/stage/03_01/ (or DIR). The dish patterns, the lock plate
and the small room's floor are drawn once here and reused by every view that shows them, so the
views agree with each other. Random scatter (the garbage) uses a fixed seed: the output is the
same on every run. Only the standard library is used.
"""

import math
import random
from pathlib import Path

from shared import (BLACK, BLUE, CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, GREEN, INK, ORANGE, PURPLE,
                    RED, STONE, STONE_DARK, WATER, WATER_DARK, WOOD, WOOD_DARK, YELLOW, colour_mark)
from shared import write_pictures

ROOT = Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "content" / "pictures" / "stage" / "03_01"

# Besides the stage's shared palette: a few darker outlines of its hues, and this area's own.
RED_DARK = "#A8332F"
YELLOW_DARK = "#B8962A"
PURPLE_DARK = "#6E48A3"
BLUE_DARK = "#3E79C4"
GREEN_DARK = "#3E7A3A"
BRASS, BRASS_LIGHT, BRASS_DARK = "#D9A94A", "#EEC867", "#9C7428"
GLOW, GLOW_LIGHT, GLOW_DARK = "#7CDB6A", "#D8FFC8", "#3E9A3A"
PALE_BLUE, PALE_BLUE_DARK = "#A9D8F0", "#6FA9CC"
SHADOW = "#2A1F18"


# ------------------------------------------------------------------ SVG helpers

def attrs(fill=None, stroke=None, sw=None, extra=""):
    out = ""
    if fill is not None:
        out += f' fill="{fill}"'
    if stroke is not None:
        out += f' stroke="{stroke}" stroke-width="{sw if sw is not None else 3}"'
    if extra:
        out += " " + extra
    return out


def rect(x, y, w, h, fill, stroke=None, sw=None, rx=0, extra=""):
    r = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}{attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=None, sw=None, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"{attrs(fill, stroke, sw, extra)}/>'


def path(d, fill, stroke=None, sw=None, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke, sw=3, extra='stroke-linecap="round"'):
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" '
            f'stroke-width="{sw}" {extra}/>')


def group(parts, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>\n" + "\n".join(parts) + "\n</g>"


def gradient(gid, top, bottom, horizontal=False):
    x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            f"</linearGradient>")


def svg(width, height, parts, defs=()):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">')
    body = ""
    if defs:
        body += "<defs>\n" + "\n".join(defs) + "\n</defs>\n"
    body += "\n".join(parts)
    return head + "\n" + body + "\n</svg>\n"


def arch(x0, x1, top, bottom):
    """A door shape: straight sides from bottom up, a half-circle on top whose apex is at top."""
    r = (x1 - x0) / 2
    spring = top + r
    return f"M{x0:g} {bottom:g} L{x0:g} {spring:g} A{r:g} {r:g} 0 0 1 {x1:g} {spring:g} L{x1:g} {bottom:g} Z"


def arch_y(x0, x1, top, x):
    """The height of an arch() outline above the point x."""
    r = (x1 - x0) / 2
    cx = x0 + r
    dx = min(abs(x - cx), r)
    return top + r - math.sqrt(r * r - dx * dx)


# ------------------------------------------------------------------ the six dishes

def motif_fish(s):
    return group([
        path("M18 0 L40 -18 L36 0 L40 18 Z", BLUE, BLUE_DARK, 3, 'stroke-linejoin="round"'),
        ellipse(-6, 0, 30, 18, BLUE, BLUE_DARK, 3),
        path("M-10 -16 Q-2 -28 8 -16", BLUE, BLUE_DARK, 3),
        circle(-22, -4, 4, "#FFFFFF"),
        circle(-22, -4, 2, BLACK),
    ], f"scale({s:g})")


def motif_leaf(s):
    return group([
        path("M-30 26 Q-34 -20 26 -30 Q32 18 -30 26 Z", GREEN, GREEN_DARK, 3, 'stroke-linejoin="round"'),
        path("M-30 26 Q-4 4 20 -22", "none", GREEN_DARK, 3, 'stroke-linecap="round"'),
        line(-38, 34, -30, 26, GREEN_DARK, 4),
    ], f"scale({s:g})")


def motif_heart(s):
    return group([
        path("M0 28 C-40 4 -34 -30 -14 -28 C-6 -27 -2 -20 0 -14 C2 -20 6 -27 14 -28 "
             "C34 -30 40 4 0 28 Z", RED, RED_DARK, 3, 'stroke-linejoin="round"'),
        ellipse(-14, -14, 6, 4, "#F28C88", extra='transform="rotate(-30 -14 -14)"'),
    ], f"scale({s:g})")


def motif_drop(s):
    return group([
        path("M0 -34 C10 -16 24 0 24 12 C24 26 13 34 0 34 C-13 34 -24 26 -24 12 "
             "C-24 0 -10 -16 0 -34 Z", WATER, WATER_DARK, 3, 'stroke-linejoin="round"'),
        path("M-12 10 Q-12 22 -2 26", "none", "#CFE9F6", 4, 'stroke-linecap="round"'),
    ], f"scale({s:g})")


def motif_cherry(s):
    return group([
        path("M-14 10 Q-8 -14 6 -30", "none", GREEN_DARK, 4, 'stroke-linecap="round"'),
        path("M16 14 Q14 -10 6 -30", "none", GREEN_DARK, 4, 'stroke-linecap="round"'),
        path("M6 -30 Q18 -38 28 -28 Q16 -22 6 -30 Z", GREEN, GREEN_DARK, 2),
        circle(-14, 16, 14, RED, RED_DARK, 3),
        circle(16, 20, 14, RED, RED_DARK, 3),
        circle(-19, 11, 3.5, "#F6A3A0"),
        circle(11, 15, 3.5, "#F6A3A0"),
    ], f"scale({s:g})")


def motif_snowflake(s):
    parts = []
    for colour, width in ((PALE_BLUE_DARK, 9), (PALE_BLUE, 5)):
        for k in range(3):
            a = math.radians(90 + 60 * k)
            dx, dy = 30 * math.cos(a), 30 * math.sin(a)
            parts.append(line(-dx, -dy, dx, dy, colour, width))
        for k in range(6):
            a = math.radians(90 + 60 * k)
            bx, by = 18 * math.cos(a), 18 * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(40)
                parts.append(line(bx, by, bx + 10 * math.cos(b), by + 10 * math.sin(b), colour, width))
    parts.append(circle(0, 0, 4, "#FFFFFF", PALE_BLUE_DARK, 2))
    return group(parts, f"scale({s:g})")


MOTIFS = {
    "fish": motif_fish,
    "leaf": motif_leaf,
    "heart": motif_heart,
    "drop": motif_drop,
    "cherry": motif_cherry,
    "snowflake": motif_snowflake,
}
DIAL_ORDER = ["fish", "leaf", "heart", "drop", "cherry", "snowflake"]


def dish(cx, cy, r, motif):
    """A white dish with a blue rim and its pattern in the middle; r is the rim's radius."""
    return group([
        circle(0, 0, r, BLUE, BLUE_DARK, 4),
        circle(0, 0, r * 0.80, "#FFFFFF", "#D6E2F0", 3),
        circle(0, 0, r * 0.56, "none", "#E8EEF6", 2),
        MOTIFS[motif](r / 60),
    ], f"translate({cx:g} {cy:g})")


# ------------------------------------------------------------------ the lock plate

def black_circle(cx, cy, r):
    return circle(cx, cy, r, BLACK)


def cross(cx, cy, r, width):
    return group([
        line(cx - r, cy - r, cx + r, cy + r, BLACK, width),
        line(cx - r, cy + r, cx + r, cy - r, BLACK, width),
    ])


def lock_plate(cx, cy, r, windows, glow=False):
    """The round brass plate of the basement door at any size: two round windows side by side,
    a black circle above the left one and a cross above the right one. windows holds what each
    window shows: None for an empty dark window, or a dish name."""
    wx, wy, wr = r * 0.44, r * 0.14, r * 0.30
    parts = [
        circle(cx, cy, r, "url(#brass)", BRASS_DARK, max(3, r * 0.02)),
        circle(cx, cy, r * 0.92, "none", BRASS_DARK, max(2, r * 0.012), 'opacity="0.6"'),
    ]
    for k in range(12):
        a = math.radians(15 + 30 * k)
        parts.append(circle(cx + r * 0.96 * math.cos(a) * 0.99, cy + r * 0.96 * math.sin(a) * 0.99,
                            max(2.5, r * 0.025), BRASS_LIGHT, BRASS_DARK, max(1.5, r * 0.008)))
    for side, shown in ((-1, windows[0]), (1, windows[1])):
        x, y = cx + side * wx, cy + wy
        parts.append(circle(x, y, wr * 1.12, BRASS_DARK))
        if glow:
            parts.append(circle(x, y, wr * 1.06, GLOW_DARK))
            parts.append(circle(x, y, wr * 0.98, GLOW))
            parts.append(circle(x, y, wr * 0.72, GLOW_LIGHT, extra='opacity="0.8"'))
        else:
            parts.append(circle(x, y, wr * 0.98, "#3A2C20"))
        if shown:
            parts.append(dish(x, y, wr * 0.92 if glow else wr * 0.96, shown))
        elif not glow:
            # An empty dish-shaped hollow: the dish's outline, dimmed.
            parts.append(circle(x, y, wr * 0.86, "none", "#5E4A38", max(2, r * 0.02)))
            parts.append(circle(x, y, wr * 0.60, "none", "#4C3B2C", max(1.5, r * 0.012)))
    mark_y = cy - r * 0.34
    parts.append(black_circle(cx - wx, mark_y, r * 0.09))
    parts.append(cross(cx + wx, mark_y, r * 0.075, max(3, r * 0.045)))
    return "\n".join(parts)


BRASS_GRADIENT = gradient("brass", BRASS_LIGHT, "#C8953A")


# ------------------------------------------------------------------ the hall

# The hall's wall, wainscot and floor, the same on its three walls (the den door's in
# tools/pictures/03_02.py and the kitchen door's in tools/pictures/03_03.py draw them alike): the
# floor meets the wall at y 640, where every door of the hall stands.
HALL_FLOOR = 640


def hall_wall():
    f = HALL_FLOOR
    p = [rect(0, 0, 720, f, "url(#hallwall)")]
    p.append(group([rect(x, 0, 18, f - 120, "#E6D2A8") for x in range(30, 720, 90)],
                   extra='opacity="0.6"'))
    p.append(rect(0, f - 120, 720, 120, "#B48456"))
    p.append(rect(0, f - 120, 720, 10, "#8E623B"))
    for x in (15, 195, 375, 555):
        p.append(rect(x, f - 95, 150, 70, WOOD, rx=6))
    p.append(rect(0, f, 720, 900 - f, "url(#hallfloor)"))
    for x1, y1, x2, y2 in ((0, f + 70, 720, f + 70), (0, f + 160, 720, f + 160), (150, f, 150, f + 70),
                           (560, f + 70, 560, f + 160), (330, f + 160, 330, 900)):
        p.append(line(x1, y1, x2, y2, "#5C3B25", 3, ""))
    p.append(rect(0, f - 10, 720, 12, "#6E4A2E"))
    return p


def hall():
    defs = [gradient("hallwall", "#F6E9CB", "#E3CDA0"), gradient("hallfloor", "#8A5C3C", "#6B452C"),
            BRASS_GRADIENT, gradient("stone", "#C4BFB7", STONE_DARK)]
    p = hall_wall()
    # rug
    p.append(ellipse(360, 780, 262, 62, "#000000", extra='opacity="0.18"'))
    p.append(ellipse(360, 772, 256, 58, "#9C4F3F", "#6E3328", 3))
    p.append(ellipse(360, 772, 218, 42, "none", "#E0B070", 5))
    p.append(ellipse(360, 772, 150, 24, "none", "#C96A55", 4))
    # Everything standing on the floor or hanging on the wall is drawn for a floor at 700 and
    # lifted onto the hall's floor line.
    p.append("<g transform=\"translate(0 %d)\">" % (HALL_FLOOR - 700))

    # the basement door: low, arched, in a stone frame, the brass lock plate in its middle
    fx0, fx1, ftop = 98, 322, 372
    p.append(path(arch(fx0, fx1, ftop, 700), "url(#stone)", STONE_DARK, 4))
    for k in range(9):
        a = math.radians(180 + 22.5 * k)
        cx, cy, r0, r1 = 210, ftop + 112, 96, 112
        p.append(line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a),
                      cy + r1 * math.sin(a), STONE_DARK, 3, ""))
    for y in (540, 620):
        p.append(line(fx0, y, fx0 + 16, y, STONE_DARK, 3, ""))
        p.append(line(fx1 - 16, y, fx1, y, STONE_DARK, 3, ""))
    dx0, dx1, dtop = 116, 304, 392
    p.append(path(arch(dx0, dx1, dtop, 698), WOOD, WOOD_DARK, 4))
    for x in (153, 191, 229, 267):
        p.append(line(x, arch_y(dx0, dx1, dtop, x) + 4, x, 696, "#8E623B", 3, ""))
    for y in (500, 650):
        p.append(rect(dx0 + 2, y - 8, dx1 - dx0 - 4, 16, "#5A4A3E", "#3E332B", 2))
        for x in (132, 288):
            p.append(circle(x, y, 3.5, "#8C7A6A"))
    p.append(lock_plate(210, 575, 34, (None, None)))

    # a shelf above the basement door with a potted fern and a candle
    p.append(rect(120, 262, 180, 14, WOOD, WOOD_DARK, 3, rx=4))
    for x in (140, 280):
        p.append(path(f"M{x - 6} 276 L{x + 6} 276 L{x} 296 Z", WOOD_DARK))
    for a in (-50, -25, 0, 25, 50):
        p.append(ellipse(170, 200, 10, 40, GRASS, GRASS_DARK, 3, f'transform="rotate({a} 170 238)"'))
    p.append(path("M146 228 L194 228 L188 262 L152 262 Z", "#C96A4A", "#8E4A32", 3, 'stroke-linejoin="round"'))
    p.append(rect(246, 222, 20, 40, "#F6EEDC", "#C9BC9A", 3, rx=4))
    p.append(path("M256 222 Q250 212 256 202 Q262 212 256 222 Z", ORANGE))

    # the coat rail between the doors: a witch's hat and a scarf
    p.append(rect(345, 300, 110, 18, WOOD, WOOD_DARK, 3, rx=6))
    for x in (368, 432):
        p.append(path(f"M{x} 318 L{x} 338 Q{x} 348 {x + 10} 344", "none", "#5A4A3E", 5, 'stroke-linecap="round"'))
    p.append(path("M330 348 L406 348 L392 336 L380 250 Q378 236 390 222 Q362 228 360 252 L350 336 Z",
                  PURPLE, PURPLE_DARK, 3, 'stroke-linejoin="round"'))
    p.append(rect(348, 330, 46, 10, "#6E48A3", rx=3))
    p.append(ellipse(368, 350, 46, 9, PURPLE, PURPLE_DARK, 3))
    p.append(path("M424 336 Q446 330 442 350 L446 470 Q436 480 428 470 L426 352 Z", ORANGE, "#B9741F", 3))
    for y in (380, 420, 460):
        p.append(line(428, y, 444, y - 2, "#B9741F", 3))

    # the small room's door: narrow and tall, on the right
    p.append(rect(456, 236, 148, 466, WOOD_DARK, "#5E3B22", 3, rx=4))
    p.append(rect(470, 250, 120, 448, WOOD, WOOD_DARK, 3, rx=3))
    p.append(rect(484, 268, 92, 170, "#B8865A", "#8E623B", 3, rx=5))
    p.append(rect(484, 462, 92, 214, "#B8865A", "#8E623B", 3, rx=5))
    p.append(circle(574, 470, 9, BRASS, BRASS_DARK, 3))
    # a wall lamp above it
    p.append(rect(516, 150, 28, 12, "#5A4A3E", rx=3))
    p.append(path("M506 196 L554 196 L544 162 L516 162 Z", "#FFE8A8", "#C8953A", 3))
    p.append(ellipse(530, 212, 44, 12, "#FFF2C0", extra='opacity="0.35"'))
    p.append("</g>")
    return svg(720, 900, p, defs)


def hall_basement_open():
    """The basement door of hall() standing open on the dark stairs, its lock's windows aglow, as
    it stays once the dish lock is solved; over hall()."""
    dx0, dx1, dtop = 116, 304, 392
    p = ["<g transform=\"translate(0 %d)\">" % (HALL_FLOOR - 700)]
    p.append(path(arch(dx0, dx1, dtop, 698), "#241A13", WOOD_DARK, 4))
    for k, y in enumerate((600, 640, 676)):
        p.append(rect(dx0 + 14 + k * 8, y, dx1 - dx0 - 28 - k * 16, 10, "#4A3A2E", rx=3))
    # The leaf swung in against the left jamb, seen edge-on.
    p.append(path(f"M{dx0} {dtop + 40} L{dx0 + 40} {dtop + 70} L{dx0 + 40} 690 L{dx0} 698 Z", WOOD, WOOD_DARK, 4))
    p.append("</g>")
    return svg(720, 900, p)


# ------------------------------------------------------------------ the basement door, close

def hall_wall_close(p, k, floor, middle):
    """The hall's wall around one of its doors, seen close: the wall, its stripes, the wainscot and
    the floor as hall_wall() draws them, k times larger, the hall's x `middle` at x 360 and its
    floor line at y `floor`."""

    def near(x):
        return 360 + (x - middle) * k

    top = floor - 120 * k
    p.append(rect(0, 0, 720, floor, "url(#hallwall)"))
    p.append(group([rect(near(x), 0, 18 * k, top, "#E6D2A8") for x in range(30, 720, 90)
                    if -18 * k < near(x) < 720], extra='opacity="0.6"'))
    p.append(rect(0, top, 720, floor - top, "#B48456"))
    p.append(rect(0, top, 720, 10 * k, "#8E623B"))
    for x in (15, 195, 375, 555):
        if -150 * k < near(x) < 720:
            p.append(rect(near(x), top + 25 * k, 150 * k, 70 * k, WOOD, rx=6 * k))
    p.append(rect(0, floor, 720, 900 - floor, "url(#hallfloor)"))
    p.append(rect(0, floor - 6, 720, 12, "#6E4A2E"))


def door_surround(p):
    """The hall's wall around the basement door's stone arch (hall x 210), close."""
    hall_wall_close(p, 2.1, 792, 210)
    for x in (120, 420, 650):
        p.append(line(x, 798, x - 20, 900, "#5C3B25", 3, ""))
    # the deep arch of the frame
    p.append(path(arch(132, 588, 84, 792), "url(#stone)", STONE_DARK, 4))
    for k in range(11):
        a = math.radians(180 + 18 * k)
        cx, cy, r0, r1 = 360, 84 + 228, 190, 228
        p.append(line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a),
                      cy + r1 * math.sin(a), STONE_DARK, 3, ""))


DOOR_X0, DOOR_X1, DOOR_TOP, DOOR_BOTTOM = 170, 550, 122, 790
PLATE_X, PLATE_Y, PLATE_R = 360, 450, 95


def door_leaf(p):
    p.append(path(arch(DOOR_X0, DOOR_X1, DOOR_TOP, DOOR_BOTTOM), WOOD, WOOD_DARK, 4))
    for x in (246, 322, 398, 474):
        p.append(line(x, arch_y(DOOR_X0, DOOR_X1, DOOR_TOP, x) + 6, x, DOOR_BOTTOM - 2, "#8E623B", 4, ""))
    for y in (300, 680):
        p.append(rect(DOOR_X0 + 3, y - 14, DOOR_X1 - DOOR_X0 - 6, 28, "#5A4A3E", "#3E332B", 3, rx=3))
        for x in (196, 300, 420, 524):
            p.append(circle(x, y, 6, "#8C7A6A", "#3E332B", 2))


def basement_defs():
    return [gradient("hallwall", "#F6E9CB", "#E3CDA0"), gradient("hallfloor", "#8A5C3C", "#6B452C"),
            gradient("stone", "#C4BFB7", STONE_DARK), BRASS_GRADIENT]


def basement_door():
    p = []
    door_surround(p)
    door_leaf(p)
    p.append(lock_plate(PLATE_X, PLATE_Y, PLATE_R, (None, None)))
    return svg(720, 900, p, basement_defs())


def dishlock_opened():
    """The lock plate of basement_door.svg, at the same size, its windows glowing green: laid over
    the plate once the dish lock is solved."""
    p = [lock_plate(100, 100, PLATE_R, (None, None), glow=True)]
    return svg(200, 200, p, [BRASS_GRADIENT])


def stairs(p):
    """Stone steps going down into the dark, seen from the top through the open doorway."""
    p.append(path(arch(DOOR_X0, DOOR_X1, DOOR_TOP, DOOR_BOTTOM), SHADOW, "#1A130E", 4))
    far_x0, far_x1, far_top, far_bottom = 320, 400, 400, 502
    spring = DOOR_TOP + (DOOR_X1 - DOOR_X0) / 2
    p.append(path(f"M{DOOR_X0} {DOOR_BOTTOM} L{DOOR_X0} {spring:g} L{far_x0} {far_top} L{far_x0} {far_bottom} Z",
                  "#6E6A64", "#4A4642", 3))
    p.append(path(f"M{DOOR_X1} {DOOR_BOTTOM} L{DOOR_X1} {spring:g} L{far_x1} {far_top} L{far_x1} {far_bottom} Z",
                  "#625E58", "#4A4642", 3))
    p.append(rect(far_x0, far_top, far_x1 - far_x0, far_bottom - far_top, "#120D0A"))
    p.append(rect(far_x0 + 10, far_bottom - 24, far_x1 - far_x0 - 20, 20, ORANGE, extra='opacity="0.25"'))

    def half_width(y):
        return 40 + 150 * (y - far_bottom) / (DOOR_BOTTOM - far_bottom)

    edges = [DOOR_BOTTOM, 716, 656, 606, 566, 534, far_bottom]
    shades = ["#B5B0A8", "#9F9A92", "#88847D", "#716D67", "#5A5752", "#44423E"]
    for near, far, shade in zip(edges, edges[1:], shades):
        wn, wf = half_width(near), half_width(far)
        p.append(path(f"M{360 - wn:.1f} {near} L{360 + wn:.1f} {near} L{360 + wf:.1f} {far} L{360 - wf:.1f} {far} Z",
                      shade, "#3E3B37", 2))
        p.append(line(360 - wn, near, 360 + wn, near, "#3E3B37", 5, ""))


def open_doorway(door):
    """The basement door opened onto the stairs; door is the swung leaf's shapes."""
    p = []
    door_surround(p)
    stairs(p)
    return svg(720, 900, p + door, basement_defs())


def basement_door_opening():
    # the door swung halfway in on its left hinges
    door = [path(f"M{DOOR_X0} {DOOR_BOTTOM} L{DOOR_X0} 312 Q{DOOR_X0} 150 350 176 L350 744 Z",
                 WOOD, WOOD_DARK, 4)]
    door += [line(x, top, x, 770, "#8E623B", 4, "") for x, top in ((226, 200), (286, 182))]
    door += [path(f"M{DOOR_X0 + 3} {y0 - 14} L347 {y1 - 12} L347 {y1 + 12} L{DOOR_X0 + 3} {y0 + 14} Z",
                  "#5A4A3E", "#3E332B", 3) for y0, y1 in ((300, 302), (680, 664))]
    door.append(ellipse(300, 462, 40, 56, "url(#brass)", BRASS_DARK, 3))
    return open_doorway(door)


def basement_door_open():
    # the door flat against the inner wall: only its edge shows
    return open_doorway([path(f"M{DOOR_X0} {DOOR_BOTTOM} L{DOOR_X0} 300 Q{DOOR_X0} 210 214 170 L214 770 Z",
                              WOOD, WOOD_DARK, 4)])


# ------------------------------------------------------------------ the dish lock, filling the view

BIG_R = 300
BIG_X, BIG_Y = 360, 430          # the plate's centre: room (0, -20)
WIN_DX, WIN_Y = 130, 410         # the windows: room (+-130, -40)
BUTTON_Y = 620                   # the check button: room (0, 170)


def big_plate(p, windows, glow=False):
    p.append(rect(0, 0, 720, 900, "url(#planks)"))
    for x in range(90, 720, 90):
        p.append(line(x, 0, x, 900, "#8E623B", 4, ""))
    p.append(circle(BIG_X + 6, BIG_Y + 10, BIG_R + 4, "#000000", extra='opacity="0.2"'))
    p.append(circle(BIG_X, BIG_Y, BIG_R, "url(#brass)", BRASS_DARK, 5))
    p.append(circle(BIG_X, BIG_Y, BIG_R - 22, "none", BRASS_DARK, 3, 'opacity="0.6"'))
    for k in range(16):
        a = math.radians(11.25 + 22.5 * k)
        p.append(circle(BIG_X + (BIG_R - 11) * math.cos(a), BIG_Y + (BIG_R - 11) * math.sin(a), 6,
                        BRASS_LIGHT, BRASS_DARK, 2))
    for side, shown in ((-1, windows[0]), (1, windows[1])):
        x = BIG_X + side * WIN_DX
        p.append(circle(x, WIN_Y, 92, BRASS_DARK))
        p.append(circle(x, WIN_Y, 86, GLOW if glow else "#3A2C20", GLOW_DARK if glow else "#2A1F18", 4))
        if glow:
            p.append(circle(x, WIN_Y, 80, GLOW_LIGHT, extra='opacity="0.7"'))
        if shown:
            p.append(dish(x, WIN_Y, 70, shown))
    p.append(black_circle(BIG_X - WIN_DX, 262, 26))
    p.append(cross(BIG_X + WIN_DX, 262, 22, 13))
    # the check button's brass collar
    p.append(ellipse(BIG_X, BUTTON_Y + 6, 92, 64, BRASS_DARK))
    p.append(ellipse(BIG_X, BUTTON_Y + 4, 84, 56, "#7A5A22"))


def plank_defs():
    return [gradient("planks", "#B07E50", "#946339"), BRASS_GRADIENT,
            gradient("knob", BRASS_LIGHT, "#B9862E")]


def dishlock():
    p = []
    big_plate(p, (None, None))
    return svg(720, 900, p, plank_defs())


def dishlock_turn():
    """The solve: both windows glow around the right dishes, the button pressed in."""
    p = []
    big_plate(p, ("drop", "cherry"), glow=True)
    p.append(ellipse(BIG_X, BUTTON_Y + 8, 70, 42, "#B9862E", BRASS_DARK, 4))
    p.append(ellipse(BIG_X, BUTTON_Y + 2, 50, 24, BRASS_LIGHT, extra='opacity="0.6"'))
    for a in range(0, 360, 45):
        r = math.radians(a)
        p.append(line(BIG_X + 312 * math.cos(r), BIG_Y + 312 * math.sin(r), BIG_X + 340 * math.cos(r),
                      BIG_Y + 340 * math.sin(r), "#FFF2A8", 6))
    return svg(720, 900, p, plank_defs())


def brass_button():
    p = [
        ellipse(80, 62, 70, 44, BRASS_DARK),
        ellipse(80, 54, 66, 42, "url(#knob)", BRASS_DARK, 4),
        ellipse(66, 40, 30, 12, "#FFF2C0", extra='opacity="0.6"'),
    ]
    return svg(160, 110, p, [gradient("knob", BRASS_LIGHT, "#B9862E")])


def dish_dial(motif):
    return svg(150, 150, [dish(75, 75, 70, motif)])


# ------------------------------------------------------------------ the small room's floor

PAINTINGS = {  # centre of each painting on the floor, in the room view's pixels
    "fish": (220, 285),
    "bird": (500, 285),
    "rabbit": (220, 610),
    "turtle": (500, 610),
}


def paint_fish(cx, cy):
    return group([
        path("M60 0 L118 -50 L104 0 L118 50 Z", RED, RED_DARK, 4, 'stroke-linejoin="round"'),
        ellipse(0, 0, 86, 52, RED, RED_DARK, 4),
        path("M-20 -48 Q0 -86 40 -44", RED, RED_DARK, 4),
        path("M0 46 Q14 74 34 44", RED, RED_DARK, 4),
        path("M-40 -36 Q-24 0 -40 36", "none", RED_DARK, 4, 'stroke-linecap="round"'),
        circle(-58, -12, 9, "#FFFFFF", RED_DARK, 3),
        circle(-58, -12, 4, BLACK),
        colour_mark(RED, 16, 2, 46),
    ], f"translate({cx:g} {cy:g})")


def paint_bird(cx, cy):
    return group([
        path("M40 10 L104 -10 L96 24 Z", BLUE, BLUE_DARK, 4, 'stroke-linejoin="round"'),
        ellipse(10, 14, 66, 48, BLUE, BLUE_DARK, 4),
        circle(-54, -30, 34, BLUE, BLUE_DARK, 4),
        path("M-86 -36 L-112 -24 L-86 -18 Z", BLUE_DARK, BLUE_DARK, 3, 'stroke-linejoin="round"'),
        path("M-12 0 Q22 -44 62 -4 Q24 24 -12 0 Z", BLUE, BLUE_DARK, 4),
        line(-6, 60, -12, 84, BLUE_DARK, 5),
        line(24, 60, 28, 84, BLUE_DARK, 5),
        circle(-62, -36, 8, "#FFFFFF", BLUE_DARK, 3),
        circle(-63, -36, 3.5, BLACK),
        colour_mark(BLUE, 18, 38, 38),
    ], f"translate({cx:g} {cy:g})")


def paint_rabbit(cx, cy):
    return group([
        ellipse(-46, -88, 14, 46, GREEN, GREEN_DARK, 4, 'transform="rotate(-14 -46 -88)"'),
        ellipse(-14, -92, 14, 46, GREEN, GREEN_DARK, 4, 'transform="rotate(10 -14 -92)"'),
        ellipse(20, 24, 66, 52, GREEN, GREEN_DARK, 4),
        circle(88, 14, 18, GREEN, GREEN_DARK, 4),
        circle(-34, -30, 38, GREEN, GREEN_DARK, 4),
        ellipse(-10, 70, 34, 12, GREEN, GREEN_DARK, 4),
        ellipse(60, 70, 30, 12, GREEN, GREEN_DARK, 4),
        circle(-46, -38, 7, "#FFFFFF", GREEN_DARK, 3),
        circle(-47, -38, 3.5, BLACK),
        circle(-70, -22, 4, GREEN_DARK),
        colour_mark(GREEN, 38, 30, 46),
    ], f"translate({cx:g} {cy:g})")


def paint_turtle(cx, cy):
    return group([
        ellipse(-60, 40, 20, 14, YELLOW, YELLOW_DARK, 4),
        ellipse(60, 40, 20, 14, YELLOW, YELLOW_DARK, 4),
        ellipse(-48, -30, 18, 14, YELLOW, YELLOW_DARK, 4),
        ellipse(52, -30, 18, 14, YELLOW, YELLOW_DARK, 4),
        path("M86 24 L110 32 L86 40 Z", YELLOW, YELLOW_DARK, 4, 'stroke-linejoin="round"'),
        ellipse(-104, 0, 28, 22, YELLOW, YELLOW_DARK, 4),
        path("M-80 30 Q-80 -66 4 -66 Q88 -66 88 30 Z", YELLOW, YELLOW_DARK, 4, 'stroke-linejoin="round"'),
        path("M-40 26 L-30 -22 L4 -42 L38 -22 L48 26", "none", YELLOW_DARK, 4, 'stroke-linejoin="round"'),
        line(-30, -22, 38, -22, YELLOW_DARK, 4),
        line(4, -42, 4, 26, YELLOW_DARK, 4),
        line(-84, 30, 92, 30, YELLOW_DARK, 5),
        circle(-112, -6, 5, BLACK),
        colour_mark(YELLOW, 4, -6, 46),
    ], f"translate({cx:g} {cy:g})")


PAINTERS = {"fish": paint_fish, "bird": paint_bird, "rabbit": paint_rabbit, "turtle": paint_turtle}


def floor_boards(p):
    p.append(rect(0, 0, 720, 900, "url(#boards)"))
    for y in range(0, 900, 75):
        p.append(line(0, y, 720, y, "#8E623B", 3, ""))
        off = (y // 75) % 3
        for x in (120 + 80 * off, 420 + 60 * off, 640 - 40 * off):
            p.append(line(x, y, x, y + 75, "#8E623B", 3, ""))
    # the skirting of the room's walls at the edges of the view
    p.append(rect(0, 0, 720, 26, WOOD_DARK))
    p.append(rect(0, 0, 22, 900, WOOD_DARK))
    p.append(rect(698, 0, 22, 900, WOOD_DARK))


def paintings(p):
    for name, (x, y) in PAINTINGS.items():
        p.append(PAINTERS[name](x, y))


def garbage(seed, keep=lambda x, y: True, shift=(0, 0)):
    """Dust, paper and leaves heaped over the paintings; keep() picks which pieces remain, shift
    moves them (the broom pushing the heap)."""
    rnd = random.Random(seed)
    dust, pieces = [], []
    # the heap of dust: overlapping blobs on a grid, so that no painting shows through
    for gx in range(110, 650, 68):
        for gy in range(160, 780, 58):
            x, y = gx + rnd.uniform(-14, 14), gy + rnd.uniform(-12, 12)
            rx, ry = rnd.uniform(58, 78), rnd.uniform(44, 58)
            colour = rnd.choice(["#A39684", "#B3A794", "#988B79", "#ADA08D"])
            if keep(x, y):
                dust.append(ellipse(x + shift[0], y + shift[1], rx, ry, colour))
    for _ in range(80):
        x, y = rnd.uniform(90, 630), rnd.uniform(130, 780)
        kind = rnd.random()
        a = rnd.uniform(0, 360)
        s = rnd.uniform(22, 38)
        corners = [(s * rnd.uniform(0.7, 1.1), t) for t in range(0, 360, 45)]
        colour, dark = rnd.choice([("#C77A3A", "#8E5226"), ("#D9A03A", "#9C7028"), ("#A8864A", "#76592A")])
        rx, ry = rnd.uniform(14, 26), rnd.uniform(8, 14)
        if not keep(x, y):
            continue
        x, y = x + shift[0], y + shift[1]
        if kind < 0.4:
            pts = " ".join(f"{x + d * math.cos(math.radians(t)):.1f},{y + d * math.sin(math.radians(t)):.1f}"
                           for d, t in corners)
            pieces.append(f'<polygon points="{pts}" fill="{CREAM_LIGHT}" stroke="#B5A98A" stroke-width="3" '
                          f'stroke-linejoin="round"/>')
            pieces.append(line(x - s * 0.4, y - s * 0.2, x + s * 0.3, y + s * 0.3, "#C9BC9A", 3))
        elif kind < 0.8:
            pieces.append(group([
                path("M-26 0 Q0 -18 26 0 Q0 18 -26 0 Z", colour, dark, 3),
                line(-26, 0, 22, 0, dark, 2),
            ], f"translate({x:.1f} {y:.1f}) rotate({a:.0f})"))
        else:
            pieces.append(ellipse(x, y, rx, ry, "#8C8073", "#6E6458", 2))
    return dust + pieces


def small_heap(cx, cy):
    """What the broom has swept together: a small heap by the doorway."""
    rnd = random.Random(11)
    parts = [ellipse(cx, cy, 86, 44, "#A39684"), ellipse(cx - 30, cy - 14, 50, 30, "#B3A794"),
             ellipse(cx + 34, cy - 8, 46, 28, "#988B79")]
    for _ in range(9):
        x, y = cx + rnd.uniform(-60, 60), cy + rnd.uniform(-26, 20)
        if rnd.random() < 0.5:
            parts.append(circle(x, y, rnd.uniform(10, 15), CREAM_LIGHT, "#B5A98A", 3))
        else:
            parts.append(group([path("M-18 0 Q0 -12 18 0 Q0 12 -18 0 Z", "#C77A3A", "#8E5226", 3)],
                               f"translate({x:.1f} {y:.1f}) rotate({rnd.uniform(0, 180):.0f})"))
    return parts


def floor_defs():
    return [gradient("boards", "#C08F5E", "#A77749")]


def smallroom(kind):
    p = []
    floor_boards(p)
    paintings(p)
    if kind == "mess":
        p += garbage(7)
    elif kind == "sweep1":
        p += garbage(7, keep=lambda x, y: x > 350, shift=(40, 0))
        p.append(broom(330, 470, -18))
        p += dust_puffs(250, 480)
    elif kind == "sweep2":
        p += small_heap(600, 780)
        p.append(broom(470, 720, 52))
        p += dust_puffs(560, 720)
    return svg(720, 900, p, floor_defs())


def broom(x, y, angle):
    return group([
        rect(-9, -300, 18, 250, "#B07A48", WOOD_DARK, 4, rx=8),
        rect(-4, -290, 5, 230, "#D39A62", rx=2),
        path("M-34 -56 L34 -56 L70 70 Q0 96 -70 70 Z", "#E8C76A", "#A8862E", 4, 'stroke-linejoin="round"'),
        line(-16, -40, -40, 70, "#C29A3E", 4),
        line(0, -40, 0, 80, "#C29A3E", 4),
        line(16, -40, 40, 70, "#C29A3E", 4),
        rect(-40, -70, 80, 24, "#D9472E", "#8E2A1A", 4, rx=6),
    ], f"translate({x} {y}) rotate({angle})")


def dust_puffs(x, y):
    return [circle(x + dx, y + dy, r, "#D8D2C6", extra='opacity="0.7"')
            for dx, dy, r in ((-40, 20, 26), (-10, -10, 20), (20, 30, 22), (-60, -20, 14))]


# ------------------------------------------------------------------ the small room's door, close

SD_X0, SD_X1, SD_TOP, SD_BOTTOM = 215, 505, 96, 780


def small_door_wall(p):
    """The hall's wall around the small room's door (hall x 530), close, and the door's frame."""
    hall_wall_close(p, 2.3, SD_BOTTOM, 530)
    p.append(line(0, 850, 720, 850, "#5C3B25", 3, ""))
    p.append(rect(SD_X0 - 22, SD_TOP - 22, SD_X1 - SD_X0 + 44, SD_BOTTOM - SD_TOP + 22, WOOD_DARK, "#5E3B22", 4, rx=6))


def small_door_closed():
    p = []
    small_door_wall(p)
    p.append(rect(SD_X0, SD_TOP, SD_X1 - SD_X0, SD_BOTTOM - SD_TOP, WOOD, WOOD_DARK, 4, rx=4))
    p.append(rect(SD_X0 + 32, SD_TOP + 36, SD_X1 - SD_X0 - 64, 250, "#B8865A", "#8E623B", 4, rx=8))
    p.append(rect(SD_X0 + 32, SD_TOP + 320, SD_X1 - SD_X0 - 64, 320, "#B8865A", "#8E623B", 4, rx=8))
    for y in (SD_TOP + 60, SD_BOTTOM - 70):
        p.append(rect(SD_X0 - 4, y, 22, 40, "#5A4A3E", "#3E332B", 2, rx=3))
    p.append(rect(SD_X1 - 50, 420, 28, 70, BRASS, BRASS_DARK, 3, rx=8))
    p.append(circle(SD_X1 - 36, 440, 13, BRASS_LIGHT, BRASS_DARK, 3))  # a knob, no keyhole
    return svg(720, 900, p, door_defs())


def door_defs():
    return [gradient("hallwall", "#F6E9CB", "#E3CDA0"), gradient("hallfloor", "#8A5C3C", "#6B452C"),
            gradient("inner", "#E4D3AE", "#CDB78A"), gradient("boards", "#C08F5E", "#A77749")]


def small_door_open(kind):
    p = []
    small_door_wall(p)
    # the small room beyond: its back wall and its floor; the floor shows what the room's own
    # view shows, seen from the doorway
    horizon = 400
    p.append(rect(SD_X0, SD_TOP, SD_X1 - SD_X0, horizon - SD_TOP, "url(#inner)"))
    p.append(rect(SD_X0 + 90, 170, 110, 120, "#BFE3F2", WOOD_DARK, 6, rx=4))
    p.append(line(SD_X0 + 145, 170, SD_X0 + 145, 290, WOOD_DARK, 4, ""))
    floor = []
    floor_boards(floor)
    paintings(floor)
    if kind == "mess":
        floor += garbage(7)
    sx = (SD_X1 - SD_X0) / 720
    sy = (SD_BOTTOM - horizon) / 900
    p.append(group(floor, f"translate({SD_X0} {horizon}) scale({sx:.4f} {sy:.4f})"))
    p.append(rect(SD_X0, horizon - 4, SD_X1 - SD_X0, 8, WOOD_DARK))
    # the door swung in against the left side of the doorway
    p.append(path(f"M{SD_X0} {SD_TOP} L{SD_X0 + 58} {SD_TOP + 34} L{SD_X0 + 58} {SD_BOTTOM - 26} "
                  f"L{SD_X0} {SD_BOTTOM} Z", WOOD, WOOD_DARK, 4, 'stroke-linejoin="round"'))
    p.append(rect(SD_X0 + 40, 430, 12, 50, BRASS, BRASS_DARK, 2, rx=4))
    return svg(720, 900, p, door_defs())


# ------------------------------------------------------------------ the files

def pictures():
    out = {
        "hall": hall(),
        "hall_basement_open": hall_basement_open(),
        "basement_door": basement_door(),
        "basement_door_opening": basement_door_opening(),
        "basement_door_open": basement_door_open(),
        "dishlock_opened": dishlock_opened(),
        "dishlock": dishlock(),
        "dishlock_turn": dishlock_turn(),
        "brass_button": brass_button(),
        "smalldoor_closed": small_door_closed(),
        "smalldoor_open_mess": small_door_open("mess"),
        "smalldoor_open_clean": small_door_open("clean"),
        "smallroom_mess": smallroom("mess"),
        "smallroom_clean": smallroom("clean"),
        "smallroom_sweep1": smallroom("sweep1"),
        "smallroom_sweep2": smallroom("sweep2"),
    }
    for motif in DIAL_ORDER:
        out["dish_" + motif] = dish_dial(motif)
    return out


def main():
    write_pictures(__doc__, OUT, pictures)


if __name__ == "__main__":
    main()
