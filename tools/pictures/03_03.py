#!/usr/bin/env python3
"""Draws the kitchen's pictures (area file 03_03) into content/pictures/stage/03_03/.

    python3 tools/pictures/03_03.py [--out DIR] [PICTURE...]

Every view of the kitchen in each of its states, its animation frames and its dials, as flat SVG
in the stage's shared palette. Room views are 720 x 900 in picture pixels; a point (px, py) of
a view is (px - 360, py - 450) in the room's own units, where the scene file places the hot
spots. Items shown in a view (the keys, the bottle, the wrench, the sun panel, the lever) are the
item pictures themselves, embedded, so that a view and the item bar always agree; the table's
dishes are the dish lock's dials of content/pictures/stage/03_01/ (run tools/pictures/03_01.py
first when those change).

Only the standard library is used.
"""

import math
from pathlib import Path

from shared import (BLUE, CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, GREEN, INK, RED, SKY, WATER,
                    WATER_DARK, WOOD, WOOD_DARK, svg, vgradient as vgrad)
from shared import inner_svg, write_pictures

ROOT = Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "content" / "pictures" / "stage" / "03_03"
ITEMS = ROOT / "content" / "pictures" / "items"

# Besides the stage's shared palette.
MARK_RED = "#D9472E"
# The kitchen's own colours.
BRASS, BRASS_DARK, BRASS_LIGHT = "#D9A441", "#9C6F22", "#F2CF7A"
CLAY, CLAY_DARK, CLAY_LIGHT, CLAY_DEEP = "#C8774E", "#8E4B2E", "#E4A27C", "#7A3E24"
TILE, TILE_LINE = "#F7EFDC", "#E2D3B2"
KEYHOLE = "#3A2A1A"
GLOW = "#9BE07A"
DISH_RIM = "#5B8FE0"


# ------------------------------------------------------------------------ SVG building blocks

def attrs(fill=None, stroke=None, sw=None, extra=""):
    out = ""
    out += f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        out += f' stroke="{stroke}" stroke-width="{sw or 3}" stroke-linejoin="round"'
    return out + (f" {extra}" if extra else "")


def rect(x, y, w, h, fill=None, stroke=None, sw=None, rx=0, extra=""):
    r = f' rx="{rx}"' if rx else ""
    return (f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}'
            f'{attrs(fill, stroke, sw, extra)}/>\n')


def circle(cx, cy, r, fill=None, stroke=None, sw=None, extra=""):
    return f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{attrs(fill, stroke, sw, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, extra=""):
    return (f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}"'
            f'{attrs(fill, stroke, sw, extra)}/>\n')


def path(d, fill=None, stroke=None, sw=None, extra=""):
    return f'  <path d="{d}"{attrs(fill, stroke, sw, extra)}/>\n'


def line(x1, y1, x2, y2, stroke, sw=3, cap="round", extra=""):
    return (f'  <line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linecap="{cap}"{(" " + extra) if extra else ""}/>\n')


def group(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"  <g{t}{e}>\n{body}  </g>\n"


def polar(cx, cy, r, clock_hour):
    """The point at `clock_hour` (12 at the top, clockwise) on a circle."""
    a = math.radians(clock_hour * 30)
    return cx + r * math.sin(a), cy - r * math.cos(a)


_picture_cache = {}


def picture(file, x, y, size, natural=100, rotate=0):
    """A picture file `natural` units wide, its centre at (x, y), drawn `size` wide."""
    if file not in _picture_cache:
        _picture_cache[file] = inner_svg(file)
    s, h = size / natural, natural / 2
    t = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({s:g}) translate({-h:g} {-h:g})"
    return f'  <g transform="{t}">{_picture_cache[file]}</g>\n'


def item(name, x, y, size, rotate=0):
    """The item picture `name` (100 x 100), its centre at (x, y), drawn `size` wide."""
    return picture(ITEMS / f"{name}.svg", x, y, size, 100, rotate)


# ---------------------------------------------------------------------------- shared scenery

def defs_common():
    return (vgrad("wall", "#F6E9CB", "#E3CDA0") + vgrad("floor", "#8A5C3C", "#6B452C")
            + vgrad("sky", "#D4EEF8", SKY) + vgrad("clay", CLAY_LIGHT, CLAY)
            + vgrad("sea", WATER, WATER_DARK) + vgrad("inside", "#5A3A24", "#3E2716"))


def hall_wall():
    """The hall's wall, dado and floor, as the hall's other walls."""
    out = rect(0, 0, 720, 640, "url(#wall)")
    out += '  <g fill="#E6D2A8" opacity="0.6">\n'
    for x in range(30, 720, 90):
        out += f'    <rect x="{x}" y="0" width="18" height="520"/>\n'
    out += "  </g>\n"
    out += rect(0, 520, 720, 120, "#B48456") + rect(0, 520, 720, 10, "#8E623B")
    for x in (15, 195, 375, 555):
        out += rect(x, 545, 150, 70, WOOD, rx=6)
    out += rect(0, 640, 720, 260, "url(#floor)")
    out += '  <g stroke="#5C3B25" stroke-width="3">\n'
    for x1, y1, x2, y2 in ((0, 710, 720, 710), (0, 800, 720, 800), (150, 640, 150, 710),
                           (560, 710, 560, 800), (330, 800, 330, 900)):
        out += f'    <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"/>\n'
    out += "  </g>\n"
    out += rect(0, 630, 720, 12, "#6E4A2E")
    return out


def tiles(x0, y0, x1, y1, size=60):
    """A cream tiled wall."""
    out = rect(x0, y0, x1 - x0, y1 - y0, TILE)
    out += f'  <g stroke="{TILE_LINE}" stroke-width="3">\n'
    for x in range(x0 + size, x1, size):
        out += f'    <line x1="{x}" y1="{y0}" x2="{x}" y2="{y1}"/>\n'
    for y in range(y0 + size, y1, size):
        out += f'    <line x1="{x0}" y1="{y}" x2="{x1}" y2="{y}"/>\n'
    out += "  </g>\n"
    return out


def wood_grain(x, y, w, h, color=WOOD, dark=WOOD_DARK, step=46):
    out = rect(x, y, w, h, color)
    for gx in range(int(x) + step // 2, int(x + w), step):
        out += path(f"M{gx} {y} Q{gx + 8} {y + h / 2} {gx} {y + h}", stroke=dark, sw=2,
                    extra='opacity="0.35"')
    return out


def spoon_and_fork(cx, cy, s, color):
    """A crossed spoon and fork, the kitchen's sign."""
    body = ellipse(-10, -26, 9, 13, color)
    body += line(-10, -14, -10, 30, color, 6)
    body += path("M4 -38 L4 -22 M10 -38 L10 -22 M16 -38 L16 -22", stroke=color, sw=3)
    body += path("M2 -24 Q10 -14 18 -24", stroke=color, sw=4)
    body += line(10, -18, 10, 30, color, 6)
    return group(body, f"translate({cx} {cy}) scale({s})")


def sparkles(points, color="#FFFFFF", size=14):
    out = ""
    for x, y in points:
        out += path(f"M{x} {y - size} L{x + size * 0.3} {y - size * 0.3} L{x + size} {y} "
                    f"L{x + size * 0.3} {y + size * 0.3} L{x} {y + size} L{x - size * 0.3} "
                    f"{y + size * 0.3} L{x - size} {y} L{x - size * 0.3} {y - size * 0.3} Z",
                    color, extra='opacity="0.9"')
    return out


# -------------------------------------------------------------------------------- the keys

def key_in_lock(cx, cy, item_name, turned, size):
    """A key in the keyhole at (cx, cy): its tip in the hole, the bow up before the turn and to
    the right after it (the item pictures lie at -40 degrees, their tip up and to the right)."""
    reach = 28 * size / 100
    if not turned:
        return item(item_name, cx, cy - reach, size, 130)
    return item(item_name, cx + reach, cy, size, 220)


def keyhole_with_key(cx, cy, item_name, key_size, state, shine):
    """A lock close-up's keyhole: empty ('closed'), the key in ('turn'), or the key turned
    ('open'), with a little shine at the points `shine`."""
    out = keyhole(cx, cy, 1.3)
    if state != "closed":
        out += key_in_lock(cx, cy, item_name, state == "open", key_size)
    if state == "open":
        out += sparkles(shine, "#FFFFFF", 16)
    return out


def keyhole(cx, cy, s=1.0, color=KEYHOLE):
    return (circle(cx, cy - 8 * s, 16 * s, color)
            + path(f"M{cx - 9 * s} {cy} L{cx + 9 * s} {cy} L{cx + 14 * s} {cy + 34 * s} "
                   f"L{cx - 14 * s} {cy + 34 * s} Z", color))


# ----------------------------------------------------------------- Room03_03: the kitchen door

DOOR = (235, 130, 485, 640)          # the door leaf in the hall
HALL_LOCK = (453, 400)               # the centre of its lock plate


def hall_decor():
    out = ""
    for x in (140, 580):
        out += rect(x - 6, 262, 12, 40, BRASS_DARK, rx=4)
        out += path(f"M{x - 30} 262 L{x + 30} 262 L{x + 18} 222 L{x - 18} 222 Z", "#F6D98A",
                    BRASS_DARK, 3)
        out += ellipse(x, 300, 26, 8, BRASS, BRASS_DARK, 3)
    # A rug before the door and a pot plant by it.
    out += ellipse(360, 700, 170, 34, "#B5443B")
    out += ellipse(360, 700, 140, 24, stroke="#E0B070", sw=5)
    out += path("M566 690 L646 690 L634 610 L578 610 Z", CLAY, CLAY_DARK, 3)
    for dx, h in ((-30, 50), (-8, 72), (14, 62), (34, 46)):
        out += ellipse(606 + dx, 610 - h / 2, 14, h / 2, GRASS, GRASS_DARK, 3,
                       f'transform="rotate({dx / 2} {606 + dx} {610})"')
    return out


def door_frame():
    x0, y0, x1, y1 = DOOR
    return (rect(x0 - 20, y0 - 20, x1 - x0 + 40, y1 - y0 + 20, WOOD_DARK, rx=8)
            + rect(x0 - 20, y0 - 20, x1 - x0 + 40, 14, "#5E3B22", rx=6))


def kitchen_glimpse():
    """The kitchen seen through the open doorway."""
    x0, y0, x1, y1 = DOOR
    out = tiles(x0, y0, x1, 470, 50)
    out += rect(x0, 470, x1 - x0, y1 - 470, "#E9C89A")
    for i, x in enumerate(range(x0, x1, 50)):
        for j, y in enumerate(range(470, y1, 50)):
            if (i + j) % 2:
                out += rect(x, y, min(50, x1 - x), min(50, y1 - y), "#C98A5E")
    out += rect(x0, 360, 70, 150, WOOD, WOOD_DARK, 3)           # the counter's end
    out += rect(x0, 350, 78, 14, WOOD_DARK)
    out += ellipse(390, 500, 80, 22, CREAM_LIGHT, WOOD_DARK, 3)  # the table
    out += rect(382, 520, 16, 80, WOOD_DARK)
    out += ellipse(390, 602, 40, 8, WOOD_DARK)
    out += rect(x0, y0, x1 - x0, y1 - y0, "#FFE6A8", extra='opacity="0.18"')
    return out


def door_leaf():
    x0, y0, x1, y1 = DOOR
    out = wood_grain(x0, y0, x1 - x0, y1 - y0)
    out += rect(x0, y0, x1 - x0, y1 - y0, stroke=WOOD_DARK, sw=4)
    out += rect(260, 270, 160, 120, "#B9895A", WOOD_DARK, 3, rx=8)
    out += rect(260, 430, 160, 180, "#B9895A", WOOD_DARK, 3, rx=8)
    # The sign: a cream plaque with a spoon and a fork.
    out += circle(340, 200, 46, CREAM_LIGHT, WOOD_DARK, 4)
    out += spoon_and_fork(340, 204, 0.95, INK)
    return out


def hall_lock_plate(cx, cy, opened):
    out = rect(cx - 21, cy - 55, 42, 110, BRASS, BRASS_DARK, 3, rx=12)
    out += circle(cx, cy - 25, 13, BRASS_LIGHT, BRASS_DARK, 3)
    if opened:
        out += circle(cx, cy + 22, 15, GLOW, extra='opacity="0.8"')
    out += keyhole(cx, cy + 18, 0.5)
    if opened:
        out += key_in_lock(cx, cy + 18, "Item004", True, 50)
    return out


def door_opening(fraction):
    """The leaf swung into the kitchen: its free edge moves away and looks shorter."""
    x0, y0, x1, y1 = DOOR
    edge = x0 + (x1 - x0) * (1 - fraction) + 30 * fraction
    inset = 26 * fraction
    d = f"M{x0} {y0} L{edge} {y0 + inset} L{edge} {y1 - inset} L{x0} {y1} Z"
    out = path(d, WOOD, WOOD_DARK, 4)
    out += path(f"M{x0 + 12} {y0 + 40} L{edge - 12} {y0 + inset + 40} L{edge - 12} "
                f"{y1 - inset - 40} L{x0 + 12} {y1 - 40} Z", "#B9895A", WOOD_DARK, 3)
    return out


def hall_kitchendoor():
    body = hall_wall() + hall_decor() + door_frame() + door_leaf()
    body += hall_lock_plate(*HALL_LOCK, opened=False)
    return svg(body, defs=defs_common())


def kitchendoor_frame(fraction):
    body = hall_wall() + hall_decor() + door_frame() + kitchen_glimpse() + door_opening(fraction)
    return svg(body, defs=defs_common())


def kitchenlock_opened():
    """Over the hall's lock plate once the key is used: the key turned, the keyhole aglow."""
    return svg(hall_lock_plate(50, 65, opened=True), 100, 130)


# ------------------------------------------------------------- Room03_03_02: the kitchen lock

KITCHEN_KEYHOLE = (360, 560)


def kitchenlock(state):
    """The lock plate close: 'closed', 'turn' (the key in) or 'open' (the key turned)."""
    body = wood_grain(0, 0, 720, 900, step=60)
    body += rect(0, 0, 60, 900, WOOD_DARK, extra='opacity="0.5"')
    body += rect(230, 150, 260, 600, BRASS, BRASS_DARK, 5, rx=60)
    body += rect(252, 172, 216, 556, stroke=BRASS_LIGHT, sw=4, rx=46)
    for y in (200, 700):
        body += circle(360, y, 9, BRASS_LIGHT, BRASS_DARK, 3)
    body += circle(360, 330, 78, BRASS_LIGHT, BRASS_DARK, 5)
    body += circle(360, 330, 50, BRASS, BRASS_DARK, 3)
    body += ellipse(335, 305, 18, 10, "#FFF1C4", extra='opacity="0.8"')
    cx, cy = KITCHEN_KEYHOLE
    body += spoon_and_fork(360, 672, 0.7, BRASS_DARK)
    if state == "open":
        body += circle(cx, cy + 8, 58, GLOW, extra='opacity="0.55"')
    body += circle(cx, cy + 8, 50, BRASS_LIGHT, BRASS_DARK, 4)
    body += keyhole_with_key(cx, cy - 6, "Item004", 260, state,
                             [(470, 470), (250, 640), (455, 650)])
    return svg(body, defs=defs_common())


# ------------------------------------------------------------------------ the animals, engraved

def animal(name, cx, cy, s, stroke, sw=6, fill=None):
    """An animal outline about 100 x 80 at scale 1, for engraving: fish, bird, rabbit, turtle."""
    if name == "fish":
        body = path("M-42 0 Q-10 -34 30 -8 L50 -26 L46 0 L50 26 L30 8 Q-10 34 -42 0 Z",
                    fill, stroke, sw)
        body += circle(-22, -6, 5, stroke)
        body += path("M0 -14 Q8 0 0 14", stroke=stroke, sw=sw * 0.6)
    elif name == "bird":
        body = path("M-36 10 Q-36 -24 -2 -22 Q8 -40 28 -32 Q40 -28 44 -20 L58 -16 L44 -10 "
                    "Q44 14 20 24 Q-10 34 -36 10 Z", fill, stroke, sw)
        body += path("M-36 10 L-56 0 L-52 18 Z", fill, stroke, sw)
        body += path("M-14 0 Q6 -6 18 8 Q0 16 -14 0 Z", stroke=stroke, sw=sw * 0.6)
        body += circle(30, -22, 4.5, stroke)
        body += path("M0 28 L-4 42 M14 26 L14 42", stroke=stroke, sw=sw * 0.6)
    elif name == "rabbit":
        body = path("M-40 30 Q-46 -6 -10 -8 Q14 -10 24 4 Q44 4 46 22 Q46 34 30 34 L-34 34 "
                    "Q-42 34 -40 30 Z", fill, stroke, sw)
        body += path("M22 0 Q14 -40 22 -52 Q32 -40 30 -2", fill, stroke, sw)
        body += path("M32 2 Q36 -34 48 -42 Q52 -26 40 6", fill, stroke, sw)
        body += circle(-44, 14, 8, fill, stroke, sw * 0.8)
        body += circle(34, 14, 4, stroke)
    else:  # turtle
        body = path("M-44 14 Q-40 -36 0 -36 Q40 -36 44 14 Z", fill, stroke, sw)
        body += path("M44 6 Q62 -6 66 8 Q64 20 46 16", fill, stroke, sw)
        body += path("M-26 14 L-30 30 M26 14 L30 30 M-44 14 L-56 20", stroke=stroke, sw=sw)
        body += path("M-20 -32 L-10 -8 L10 -8 L20 -32 M-30 10 L-10 -8 M30 10 L10 -8",
                     stroke=stroke, sw=sw * 0.6)
        body += circle(58, 4, 3.5, stroke)
    # All four face left, as the animals painted on the small room's floor (file 03_01).
    sx = s if name == "fish" else -s
    return group(body, f"translate({cx:g} {cy:g}) scale({sx:g} {s:g})")


def engraved(name, cx, cy, s):
    """An animal carved into clay: a dark groove with a light edge below it."""
    return (animal(name, cx + 2, cy + 3, s, CLAY_LIGHT, 7)
            + animal(name, cx, cy, s, CLAY_DEEP, 6))


ANIMALS = ("fish", "bird", "rabbit", "turtle")
# The jar's answer, as notches from the bottom (0 = the lowest of five).
JAR_ANSWER = (2, 1, 4, 3)


# ------------------------------------------------------------------------------- the clay jar

def clay_jar(cx, base, s, lid="on", sliders=None, wrench=False, glow=False):
    """The big clay jar, its base centre at (cx, base), `s` its scale (1: 600 tall with its lid).
    `lid` is "on", "off" or "lifted"; `sliders` the four knobs' notches (0 lowest)."""
    def P(x, y):
        return f"{cx + x * s:g} {base + y * s:g}"
    out = ellipse(cx, base + 6 * s, 170 * s, 22 * s, "#000000", extra='opacity="0.18"')
    if glow:
        out += ellipse(cx, base - 300 * s, 320 * s, 330 * s, "#FFF3B0", extra='opacity="0.45"')
    body = (f"M{P(-130, 0)} C{P(-270, -60)} {P(-280, -310)} {P(-92, -468)} L{P(92, -468)} "
            f"C{P(280, -310)} {P(270, -60)} {P(130, 0)} Z")
    out += path(body, "url(#clay)", CLAY_DARK, 4)
    out += path(f"M{P(-228, -250)} Q{P(0, -210)} {P(228, -250)}", stroke=CLAY_DARK, sw=3 * s + 1)
    out += path(f"M{P(-150, -420)} Q{P(0, -395)} {P(150, -420)}", stroke=CLAY_DARK, sw=3 * s + 1)
    out += path(f"M{P(-150, -40)} Q{P(-210, -180)} {P(-170, -330)}", stroke="#F2C3A4",
                sw=10 * s + 1, extra='stroke-linecap="round" opacity="0.6"')
    if sliders is not None:
        out += rect(cx - 150 * s, base - 360 * s, 300 * s, 250 * s, CLAY, CLAY_DEEP, 3, rx=24 * s)
        for i, name in enumerate(ANIMALS):
            x = cx + (-105 + 70 * i) * s
            if s > 0.3:
                out += animal(name, x, base - 318 * s, 0.34 * s, CLAY_DEEP, 5)
            out += rect(x - 8 * s, base - 290 * s, 16 * s, 160 * s, CLAY_DEEP, rx=8 * s)
            y = base - (150 + 32 * sliders[i]) * s
            out += rect(x - 22 * s, y - 9 * s, 44 * s, 18 * s, CLAY_LIGHT, CLAY_DEEP, 2, rx=7 * s)
    # The rim, the mouth and what stands in it.
    if lid == "on":
        out += rect(cx - 105 * s, base - 500 * s, 210 * s, 36 * s, CLAY, CLAY_DARK, 3, rx=10 * s)
        out += jar_lid(cx, base - 500 * s, s)
    else:
        out += rect(cx - 105 * s, base - 500 * s, 210 * s, 36 * s, CLAY, CLAY_DARK, 3, rx=10 * s)
        out += ellipse(cx, base - 498 * s, 92 * s, 16 * s, "#3B2016")
        if wrench:
            out += item("Item010", cx + 20 * s, base - 604 * s, 280 * s, -30)
            out += path(f"M{P(-105, -490)} Q{P(0, -474)} {P(105, -490)} L{P(105, -470)} "
                        f"Q{P(105, -464)} {P(95, -464)} L{P(-95, -464)} Q{P(-105, -464)} "
                        f"{P(-105, -470)} Z", CLAY, CLAY_DARK, 3)
        if lid == "lifted":
            out += jar_lid(cx + 20 * s, base - 640 * s, s, tilt=12)
            out += sparkles([(cx - 170 * s, base - 600 * s), (cx + 190 * s, base - 560 * s),
                             (cx - 120 * s, base - 700 * s)], "#FFFFFF", 18 * s)
    return out


def jar_lid(cx, bottom, s, tilt=0):
    body = path(f"M{-110 * s:g} 0 Q0 {-95 * s:g} {110 * s:g} 0 Z", CLAY, CLAY_DARK, 4)
    body += path(f"M{-70 * s:g} {-22 * s:g} Q0 {-56 * s:g} {70 * s:g} {-22 * s:g}",
                 stroke=CLAY_LIGHT, sw=4 * s + 1)
    body += circle(0, -72 * s, 20 * s, CLAY_LIGHT, CLAY_DARK, 3)
    return group(body, f"translate({cx:g} {bottom:g}) rotate({tilt})")


# ---------------------------------------------------------------------------- the paintings

def painting_tree():
    """The marked tree, on a canvas of 520 x 640."""
    out = rect(0, 0, 520, 640, "url(#sky)")
    out += ellipse(90, 110, 60, 22, "#FFFFFF", extra='opacity="0.8"')
    out += ellipse(420, 80, 50, 18, "#FFFFFF", extra='opacity="0.8"')
    out += path("M0 440 Q140 400 260 430 Q400 460 520 420 L520 640 L0 640 Z", GRASS)
    out += path("M0 520 Q200 500 520 540 L520 640 L0 640 Z", GRASS_DARK, extra='opacity="0.5"')
    # The tree: roots, trunk and crown.
    out += path("M225 250 L222 470 Q200 510 170 520 L350 520 Q320 510 298 470 L295 250 Z",
                "#8B5A36", "#5E3B22", 4)
    for x, y, r in ((260, 170, 120), (170, 210, 80), (350, 210, 80), (210, 110, 70),
                    (310, 110, 70), (260, 250, 70)):
        out += circle(x, y, r, GRASS_DARK)
    for x, y, r in ((255, 160, 100), (180, 205, 62), (340, 200, 62), (220, 105, 55),
                    (300, 105, 55)):
        out += circle(x, y, r, GRASS)
    # The sign nailed to the trunk: a blue circle on a board.
    out += rect(215, 330, 90, 62, "#C9975F", WOOD_DARK, 4, rx=6)
    out += circle(260, 361, 19, BLUE, "#3E6DB8", 3)
    for x in (224, 296):
        out += circle(x, 340, 4, "#5E3B22")
    # Grass at its roots, and the red X.
    for x in range(176, 350, 22):
        out += path(f"M{x} 528 L{x + 8} 500 L{x + 14} 528 Z", GRASS_DARK)
    out += line(222, 496, 298, 572, MARK_RED, 20)
    out += line(298, 496, 222, 572, MARK_RED, 20)
    return out


def painting_island():
    """The island with its palm and tall grass, on a canvas of 520 x 640."""
    out = rect(0, 0, 520, 320, "url(#sky)")
    out += ellipse(400, 90, 56, 20, "#FFFFFF", extra='opacity="0.8"')
    out += rect(0, 300, 520, 340, "url(#sea)")
    for x, y in ((60, 360), (420, 380), (90, 580), (440, 590), (260, 610)):
        out += path(f"M{x - 24} {y} Q{x - 12} {y - 10} {x} {y} Q{x + 12} {y - 10} {x + 24} {y}",
                    stroke="#CFEAF7", sw=4)
    out += ellipse(260, 480, 230, 86, "#F2D9A0", "#C9A86A", 4)
    out += ellipse(260, 500, 236, 70, stroke=CREAM_LIGHT, sw=4, extra='opacity="0.7"')
    # The palm on the left.
    out += path("M128 480 Q118 380 168 250 L184 256 Q140 380 150 480 Z", "#8B5A36", "#5E3B22", 4)
    for d in ("M176 252 Q110 210 60 250 Q110 226 176 252 Z",
              "M176 252 Q120 170 90 160 Q150 190 176 252 Z",
              "M176 252 Q200 160 250 150 Q210 200 176 252 Z",
              "M176 252 Q250 200 290 240 Q230 226 176 252 Z",
              "M176 252 Q180 200 150 150 Q200 190 176 252 Z"):
        out += path(d, GRASS, GRASS_DARK, 4)
    out += circle(176, 258, 10, "#8B5A36")
    # The patch of tall grass on the right, and the red X in it.
    for i, x in enumerate(range(282, 420, 14)):
        h = 96 + (i % 3) * 22
        out += path(f"M{x} 478 Q{x - 6} {478 - h / 2} {x + 6 + (i % 2) * 8} {478 - h} "
                    f"Q{x + 4} {478 - h / 2} {x + 12} 478 Z", GRASS if i % 2 else GRASS_DARK,
                    GRASS_DARK, 2)
    out += line(310, 372, 392, 454, MARK_RED, 20)
    out += line(392, 372, 310, 454, MARK_RED, 20)
    return out


def framed(painting, x, y, s):
    """A painting in its gilt frame, the canvas's top left at (x, y), scaled by `s`."""
    w, h = 520 * s, 640 * s
    b = 34 * s
    out = rect(x - b, y - b, w + 2 * b, h + 2 * b, "#C9953F", "#7A4E2D", 4, rx=10 * s)
    out += rect(x - b * 0.45, y - b * 0.45, w + b * 0.9, h + b * 0.9, stroke="#F2CF7A",
                sw=max(2, 5 * s))
    out += group(painting(), f"translate({x:g} {y:g}) scale({s:g})")
    out += rect(x, y, w, h, stroke="#7A4E2D", sw=max(2, 4 * s))
    return out


def picture_view(painting):
    body = rect(0, 0, 720, 900, "url(#wall)")
    body += rect(0, 0, 720, 900, "#E6D2A8", extra='opacity="0.25"')
    body += ellipse(360, 450, 330, 400, "#FFFFFF", extra='opacity="0.12"')
    body += framed(painting, 100, 110, 1.0)
    return svg(body, defs=defs_common())


# -------------------------------------------------------------- Room03_03_01_01_01: the jar

def counter_top(y_top, y_edge):
    """The counter top seen from the front, and its front edge down to the bottom."""
    return (rect(0, y_top, 720, y_edge - y_top, "#C9975F")
            + rect(0, y_edge, 720, 900 - y_edge, WOOD_DARK)
            + rect(0, y_edge, 720, 10, "#5E3B22"))


def jar_view(lid, wrench=False, solved=False):
    body = tiles(0, 0, 720, 720, 90) + counter_top(720, 800)
    body += clay_jar(360, 770, 1.0, lid=lid, sliders=JAR_ANSWER if lid != "on" or solved else
                     (0, 0, 0, 0), wrench=wrench, glow=solved)
    if lid == "off":
        body += group(jar_lid(0, 0, 0.62), "translate(130 775) rotate(-8)")
    return svg(body, defs=defs_common())


# --------------------------------------------------------- Room03_03_01_01_01_01: the sliders

SLIDER_X = (150, 290, 430, 570)      # the four slots' centres in the view
NOTCH = 40                           # between two notches; the knob rests on one of five


def jar_sliders():
    body = rect(0, 0, 720, 900, "url(#clay)")
    for y, o in ((0, 0.25), (60, 0.15), (800, 0.15), (850, 0.25)):
        body += rect(0, y, 720, 50, CLAY_DARK, extra=f'opacity="{o}"')
    body += rect(60, 110, 600, 690, CLAY, CLAY_DEEP, 5, rx=40)
    body += rect(78, 128, 564, 654, stroke=CLAY_LIGHT, sw=3, rx=30, extra='opacity="0.7"')
    for x, name in zip(SLIDER_X, ANIMALS):
        body += engraved(name, x, 225, 1.0)
        body += line(x - 40, 300, x + 40, 300, CLAY_DEEP, 4)
    return svg(body, defs=defs_common())


def slider_slot():
    """A slot of 90 x 240 with five notches, the lowest 80 below its centre."""
    body = rect(3, 3, 84, 234, CLAY_DARK, CLAY_DEEP, 3, rx=18, extra='fill-opacity="0.35"')
    body += rect(34, 14, 22, 212, CLAY_DEEP, rx=11)
    body += rect(38, 18, 6, 204, "#5A2C18", rx=3)
    for i in range(5):
        y = 120 + 80 - NOTCH * i
        for x1, x2 in ((10, 26), (64, 80)):
            body += line(x1, y + 2, x2, y + 2, CLAY_LIGHT, 5)
            body += line(x1, y, x2, y, CLAY_DEEP, 5)
    return svg(body, 90, 240)


def slider_knob():
    body = rect(3, 3, 64, 28, CLAY_LIGHT, CLAY_DEEP, 3, rx=10)
    for x in (24, 35, 46):
        body += line(x, 10, x, 24, CLAY_DARK, 3)
    return svg(body, 70, 34)


def tick(cx, cy, s, color, sw):
    return path(f"M{cx - 22 * s:g} {cy:g} L{cx - 6 * s:g} {cy + 16 * s:g} "
                f"L{cx + 24 * s:g} {cy - 16 * s:g}", stroke=color, sw=sw,
                extra='stroke-linecap="round"')


def clay_button():
    body = rect(4, 4, 172, 82, CLAY_LIGHT, CLAY_DEEP, 4, rx=41)
    body += rect(16, 14, 148, 62, stroke=CLAY, sw=3, rx=31)
    body += tick(92, 47, 1.0, CLAY_LIGHT, 9) + tick(90, 45, 1.0, CLAY_DEEP, 8)
    return svg(body, 180, 90)


def check_button():
    body = rect(4, 4, 152, 68, BRASS, BRASS_DARK, 4, rx=34)
    body += rect(14, 12, 132, 52, stroke=BRASS_LIGHT, sw=3, rx=26)
    body += tick(80, 38, 1.0, "#FFFFFF", 9) + tick(80, 38, 1.0, GRASS_DARK, 7)
    return svg(body, 160, 76)


# ------------------------------------------------------------------------------ the cupboard

def cupboard(x0, y0, x1, y1, opened=False, panel=False):
    """The wall cupboard: two doors and a small lock, or open with its shelf."""
    w, h = x1 - x0, y1 - y0
    s = w / 500
    cx = (x0 + x1) / 2
    out = rect(x0 - 12 * s, y0 - 22 * s, w + 24 * s, 22 * s, WOOD_DARK, rx=4 * s)
    out += rect(x0 - 6 * s, y1, w + 12 * s, 12 * s, WOOD_DARK, rx=4 * s)
    out += rect(x0, y0, w, h, WOOD, WOOD_DARK, max(2, 4 * s))
    m = 8 * s
    if not opened:
        for dx0, dx1 in ((x0 + m, cx - 2 * s), (cx + 2 * s, x1 - m)):
            out += rect(dx0, y0 + m, dx1 - dx0, h - 2 * m, WOOD, WOOD_DARK, max(2, 3 * s), rx=4 * s)
            out += rect(dx0 + 22 * s, y0 + 30 * s, dx1 - dx0 - 44 * s, h - 60 * s, "#B9895A",
                        WOOD_DARK, max(1.5, 3 * s), rx=10 * s)
        ylock = y0 + 0.6 * h
        for dx in (-22, 22):
            out += circle(cx + dx * s, ylock - 70 * s, 9 * s, BRASS, BRASS_DARK, max(1.5, 2.5 * s))
        out += cupboard_lock_plate(cx, ylock, s)
        return out
    # Open: the doors swung out towards the viewer, the inside, its shelf and what stands on it.
    dw = 0.16 * w
    for edge, out_edge in ((x0, x0 - dw), (x1, x1 + dw)):
        out += path(f"M{edge} {y0} L{out_edge} {y0 - 26 * s} L{out_edge} {y1 + 26 * s} "
                    f"L{edge} {y1} Z", WOOD, WOOD_DARK, max(2, 3 * s))
        k = out_edge + (edge - out_edge) * 0.22
        out += circle(k, y0 + 0.6 * h - 70 * s, 8 * s, BRASS, BRASS_DARK, max(1.5, 2.5 * s))
    out += rect(x0 + m, y0 + m, w - 2 * m, h - 2 * m, "url(#inside)")
    ys = y0 + 0.55 * h
    out += rect(x0 + m, ys, w - 2 * m, 16 * s, "#B9895A", WOOD_DARK, max(1.5, 2.5 * s))
    out += ellipse(cx + 90 * s, ys, 120 * s, 8 * s, "#000000", extra='opacity="0.3"')
    out += emblem_box_front(cx + 90 * s, ys, 210 * s)
    if panel:
        out += item("Item015", x0 + 120 * s, ys - 80 * s, 170 * s, -8)
    # Cups and a teapot below.
    yb = y1 - m
    for dx in (-170, -100):
        out += path(f"M{cx + (dx - 26) * s} {yb - 60 * s} L{cx + (dx + 26) * s} {yb - 60 * s} "
                    f"L{cx + (dx + 20) * s} {yb} L{cx + (dx - 20) * s} {yb} Z", CREAM_LIGHT,
                    "#B9A27A", max(1.5, 3 * s))
        out += rect(cx + (dx - 26) * s, yb - 52 * s, 52 * s, 8 * s, BLUE)
    out += ellipse(cx + 110 * s, yb - 60 * s, 80 * s, 60 * s, "#6FA8A0", "#3F6F68", max(2, 3 * s))
    out += path(f"M{cx + 190 * s} {yb - 80 * s} L{cx + 240 * s} {yb - 120 * s}",
                stroke="#3F6F68", sw=max(4, 14 * s), extra='stroke-linecap="round"')
    out += ellipse(cx + 110 * s, yb - 122 * s, 30 * s, 12 * s, "#6FA8A0", "#3F6F68",
                   max(2, 3 * s))
    return out


def cupboard_lock_plate(cx, cy, s):
    return (rect(cx - 18 * s, cy - 28 * s, 36 * s, 56 * s, BRASS, BRASS_DARK, max(1.5, 2.5 * s),
                 rx=7 * s)
            + keyhole(cx, cy - 8 * s, 0.62 * s))


def emblem_box_front(cx, bottom, w):
    """The emblem box on the shelf, seen from the front and a little above."""
    s = w / 210
    h, t = 90 * s, 40 * s
    x0, x1 = cx - w / 2, cx + w / 2
    out = path(f"M{x0} {bottom - h} L{x0 + 14 * s} {bottom - h - t} L{x1 - 14 * s} "
               f"{bottom - h - t} L{x1} {bottom - h} Z", WOOD, WOOD_DARK, max(1.5, 3 * s))
    out += ellipse(cx, bottom - h - t / 2, 24 * s, 11 * s, CREAM_LIGHT, GRASS_DARK, max(1.5, 3 * s))
    out += ellipse(cx, bottom - h - t / 2, 10 * s, 5 * s, GRASS)
    return out + emblem_box_side(cx, bottom, w)


def emblem_box_side(cx, bottom, w):
    """The emblem box's front with its vine, as emblem_box_front draws it."""
    s = w / 210
    h = 90 * s
    x0 = cx - w / 2
    out = rect(x0, bottom - h, w, h, "#94663D", WOOD_DARK, max(1.5, 3 * s))
    out += rect(x0 + 10 * s, bottom - h + 10 * s, w - 20 * s, h - 20 * s, stroke=GRASS_DARK,
                sw=max(1.5, 4 * s), rx=6 * s)
    for i in range(5):
        lx = x0 + (30 + 37 * i) * s
        out += ellipse(lx, bottom - h + 10 * s, 8 * s, 4 * s, GRASS)
        out += ellipse(lx + 18 * s, bottom - 10 * s, 8 * s, 4 * s, GRASS)
    return out


def emblem_box_front_open(cx, bottom, w, lever):
    """The emblem box as emblem_box_front draws it, standing open: its top face is the green felt
    inside (the lever lying in it, or not) and the lid stands up behind; drawn over the closed
    box, it covers it."""
    s = w / 210
    h, t = 90 * s, 40 * s
    x0, x1 = cx - w / 2, cx + w / 2
    sw = max(1.5, 3 * s)
    back = bottom - h - t
    out = path(f"M{x0 + 14 * s} {back} L{x0 + 24 * s} {back - 96 * s} L{x1 - 24 * s} "
               f"{back - 96 * s} L{x1 - 14 * s} {back} Z", "#B9895A", WOOD_DARK, sw)
    out += ellipse(cx, back - 48 * s, 26 * s, 22 * s, stroke="#94663D", sw=sw)
    out += path(f"M{x0} {bottom - h} L{x0 + 14 * s} {back} L{x1 - 14 * s} {back} L{x1} "
                f"{bottom - h} Z", "#3F7F4A", WOOD_DARK, sw)
    if lever:
        out += item("Item016", cx, bottom - h - t * 0.9, 110 * s, -90)
    return out + emblem_box_side(cx, bottom, w)


def cupboard_box_open(lever):
    """Over the open cupboard: the emblem box on its shelf standing open, once its dials opened
    it, with the lever until it is taken."""
    x0, y0, x1, y1 = CUPBOARD
    s = (x1 - x0) / 500
    cx = (x0 + x1) / 2
    return svg(emblem_box_front_open(cx + 90 * s, y0 + 0.55 * (y1 - y0), 210 * s, lever),
               defs=defs_common())


# --------------------------------------------------------------------- the emblem box's lid

DIAL_X = (150, 290, 430, 570)        # the four picture windows' centres in the lid view
DIAL_Y = 600
EMBLEM = (360, 290, 110)             # the leaf emblem: centre and radius
BOOK_ANSWER = ("clover", "triangle", "heart", "diamond")


def vine_border(x0, y0, x1, y1, amp=9, step=56):
    """A green vine running round a rectangle, with leaves along it."""
    out = ""
    sides = (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0)))
    for (ax, ay), (bx, by) in sides:
        length = math.hypot(bx - ax, by - ay)
        n = max(2, round(length / step))
        ux, uy = (bx - ax) / length, (by - ay) / length
        nx, ny = -uy, ux
        d = f"M{ax:g} {ay:g}"
        for i in range(n):
            t0, t1 = i / n, (i + 1) / n
            sign = 1 if i % 2 else -1
            mx = ax + (bx - ax) * (t0 + t1) / 2 + nx * amp * 2 * sign
            my = ay + (by - ay) * (t0 + t1) / 2 + ny * amp * 2 * sign
            d += f" Q{mx:g} {my:g} {ax + (bx - ax) * t1:g} {ay + (by - ay) * t1:g}"
        out += path(d, stroke=GRASS_DARK, sw=6, extra='stroke-linecap="round"')
        for i in range(n):
            t = (i + 0.5) / n
            sign = 1 if i % 2 else -1
            px = ax + (bx - ax) * t + nx * amp * sign
            py = ay + (by - ay) * t + ny * amp * sign
            angle = math.degrees(math.atan2(uy, ux)) + 40 * sign
            out += leaf(px + nx * 14 * sign, py + ny * 14 * sign, 0.55, angle)
    return out


def leaf(cx, cy, s, angle, fill=GRASS, stroke=GRASS_DARK):
    body = path("M-30 0 Q0 -20 30 0 Q0 20 -30 0 Z", fill, stroke, 3)
    body += line(-24, 0, 24, 0, stroke, 2.5)
    return group(body, f"translate({cx:g} {cy:g}) rotate({angle:g}) scale({s:g})")


def leaf_emblem(cx, cy, r):
    out = circle(cx, cy, r, CREAM_LIGHT, GRASS_DARK, 8)
    out += circle(cx, cy, r - 16, stroke=GRASS, sw=4)
    out += leaf(cx, cy, r / 44, -45)
    out += line(cx - r * 0.55, cy + r * 0.55, cx - r * 0.36, cy + r * 0.36, GRASS_DARK, 6)
    return out


def symbol(name, cx, cy, r, color=INK):
    """One of the six symbols, about 2r across, filled in ink."""
    if name == "circle":
        return circle(cx, cy, r * 0.8, color)
    if name == "triangle":
        return path(f"M{cx} {cy - r * 0.9} L{cx + r * 0.95} {cy + r * 0.72} "
                    f"L{cx - r * 0.95} {cy + r * 0.72} Z", color, color, 4)
    if name == "square":
        return rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, color, rx=r * 0.08)
    if name == "diamond":
        return path(f"M{cx} {cy - r * 0.95} L{cx + r * 0.68} {cy} L{cx} {cy + r * 0.95} "
                    f"L{cx - r * 0.68} {cy} Z", color, color, 4)
    if name == "heart":
        return path(f"M{cx} {cy + r * 0.85} C{cx - r * 1.2} {cy} {cx - r * 0.95} {cy - r * 0.95} "
                    f"{cx} {cy - r * 0.45} C{cx + r * 0.95} {cy - r * 0.95} {cx + r * 1.2} {cy} "
                    f"{cx} {cy + r * 0.85} Z", color)
    # clover: three round leaves and a stem
    out = ""
    for lx, ly in ((0, -0.45), (-0.45, 0.05), (0.45, 0.05)):
        out += circle(cx + lx * r, cy + ly * r, r * 0.4, color)
    out += circle(cx, cy - 0.08 * r, r * 0.25, color)
    out += path(f"M{cx} {cy + 0.1 * r} Q{cx + 0.05 * r} {cy + 0.6 * r} {cx + 0.35 * r} "
                f"{cy + 0.95 * r}", stroke=color, sw=r * 0.16, extra='stroke-linecap="round"')
    return out


SYMBOLS = ("circle", "triangle", "square", "diamond", "heart", "clover")


def symbol_tile(name, x, y, size):
    """A cream tile with its symbol, its top left at (x, y)."""
    out = rect(x + 2, y + 2, size - 4, size - 4, CREAM_LIGHT, INK, 3, rx=size * 0.1)
    out += rect(x + 10, y + 10, size - 20, size - 20, stroke=CREAM, sw=3, rx=size * 0.07)
    if name == "blank":
        return out
    return out + symbol(name, x + size / 2, y + size / 2, size * 0.33)


def symbol_picture(name):
    return svg(symbol_tile(name, 0, 0, 130), 130, 130)


def emblem_lid(symbols=None, glow=False):
    """The emblem box's lid filling the view; `symbols` fills its windows."""
    out = rect(20, 30, 680, 830, WOOD, WOOD_DARK, 5, rx=30)
    out += rect(40, 50, 640, 790, stroke="#C49464", sw=4, rx=22)
    out += vine_border(80, 94, 640, 812)
    if glow:
        out += circle(EMBLEM[0], EMBLEM[1], EMBLEM[2] + 26, GLOW, extra='opacity="0.6"')
    out += leaf_emblem(*EMBLEM)
    for i, x in enumerate(DIAL_X):
        color = GLOW if glow else WOOD_DARK
        out += rect(x - 69, DIAL_Y - 69, 138, 138, color, WOOD_DARK, 3, rx=12)
        out += rect(x - 66, DIAL_Y - 66, 132, 132, "#4A2E1A", rx=10)
        if symbols:
            out += symbol_tile(symbols[i], x - 65, DIAL_Y - 65, 130)
    out += rect(272, 694, 176, 92, "#6E4A2E", rx=44, extra='opacity="0.6"')
    return out


def emblembox_lock():
    return svg(rect(0, 0, 720, 900, "url(#inside)") + emblem_lid(), defs=defs_common())


def emblembox_opening():
    body = rect(0, 0, 720, 900, "url(#inside)") + emblem_lid(BOOK_ANSWER, glow=True)
    body += rect(40, 36, 640, 10, "#FFF3B0", rx=5, extra='opacity="0.9"')
    body += sparkles([(110, 150), (610, 160), (360, 470), (120, 760), (600, 760)], "#FFFFFF", 20)
    return svg(body, defs=defs_common())


# ---------------------------------------------------------------------------------- the dishes

# The dishes are the dish lock's own dials (file 03_01, 150 wide, the dish 70 in radius), so the
# ring shows exactly the patterns the lock offers; the kitchen's far view dots them in these
# colours.
DISHES = ROOT / "content" / "pictures" / "stage" / "03_01"
DISH_COLOURS = {"fish": BLUE, "leaf": GREEN, "heart": RED, "drop": "#5FA8D3",
                "cherry": RED, "snowflake": "#A9D8F0"}
# The table's ring, by the hour of a clock face (12 at the top of the picture).
DISH_RING = {12: "heart", 2: "fish", 4: "cherry", 6: "leaf", 8: "snowflake", 10: "drop"}


# ------------------------------------------------------------- Room03_03_01_02: the table

TABLE = (360, 440)                   # the table's centre in the view
RING = 205                           # the dishes' distance from it
BOTTLE = (600, 700)


def table(bottle):
    tx, ty = TABLE
    body = rect(0, 0, 720, 900, "#E9C89A")
    for i in range(12):
        for j in range(15):
            if (i + j) % 2:
                body += rect(i * 60, j * 60, 60, 60, "#C98A5E")
    body += circle(tx + 8, ty + 14, 420, "#000000", extra='opacity="0.2"')
    body += circle(tx, ty, 420, WOOD, WOOD_DARK, 5)
    for r in (390, 340):
        body += circle(tx, ty, r, stroke=WOOD_DARK, sw=2, extra='opacity="0.35"')
    body += circle(tx, ty, 300, CREAM_LIGHT, "#D8C7A0", 4)
    body += circle(tx, ty, 282, stroke="#C9A86A", sw=3, extra='stroke-dasharray="10 8"')
    for hour in range(1, 13, 2):
        x, y = polar(tx, ty, RING, hour)
        body += circle(x, y, 9, INK)
    body += circle(tx, ty, 22, BRASS, BRASS_DARK, 3)
    body += circle(tx, ty, 8, BRASS_DARK)
    for hour, pattern in DISH_RING.items():
        x, y = polar(tx, ty, RING, hour)
        body += circle(x + 4, y + 6, 72, "#000000", extra='opacity="0.15"')
        body += picture(DISHES / f"dish_{pattern}.svg", x, y, 150 * 72 / 70, 150)
    if bottle:
        bx, by = BOTTLE
        body += ellipse(bx + 8, by + 95, 52, 12, "#000000", extra='opacity="0.25"')
        body += item("Item005", bx, by, 210)
    return svg(body, defs=defs_common())


# ------------------------------------------------------------ Room03_03_01: the kitchen itself

def kitchen():
    body = rect(0, 0, 720, 620, "url(#wall)")
    body += rect(0, 600, 720, 300, "#E9C89A")
    for i in range(12):
        for j in range(5):
            if (i + j) % 2:
                body += rect(i * 60, 620 + j * 60, 60, 60, "#C98A5E")
    body += rect(0, 612, 720, 12, WOOD_DARK)
    # Left: utensils on a rail, the wall cupboard, the counter and the jar on it.
    body += line(18, 160, 92, 160, BRASS_DARK, 6)
    for x, kind in ((32, "ladle"), (56, "spatula"), (80, "ladle")):
        body += line(x, 160, x, 250, "#8C8474", 5)
        if kind == "ladle":
            body += path(f"M{x - 12} 250 Q{x} 274 {x + 12} 250 Z", "#C5CDD3", "#6F7A80", 3)
        else:
            body += rect(x - 9, 246, 18, 28, "#C5CDD3", "#6F7A80", 3, rx=4)
    body += tiles(100, 300, 312, 456, 30)
    body += cupboard(112, 110, 300, 280)
    body += rect(96, 452, 220, 18, WOOD_DARK, rx=4)
    body += rect(104, 470, 204, 210, WOOD, WOOD_DARK, 3)
    for x0 in (112, 210):
        body += rect(x0, 482, 90, 184, "#B9895A", WOOD_DARK, 3, rx=6)
        body += circle(x0 + (78 if x0 == 112 else 12), 560, 6, BRASS, BRASS_DARK, 2)
    # The jar on the counter is drawn over this view as its sliders have left it (jar_part).
    # Middle: the window and the round table with its ring of dishes.
    body += rect(316, 104, 132, 192, WOOD_DARK, rx=6)
    body += rect(326, 114, 112, 172, "url(#sky)")
    body += path("M326 240 Q380 210 438 236 L438 286 L326 286 Z", GRASS)
    body += line(382, 114, 382, 286, WOOD_DARK, 6) + line(326, 200, 438, 200, WOOD_DARK, 6)
    body += path("M316 100 Q338 200 318 300 L306 300 L306 100 Z", "#E0524F", "#A8322F", 3)
    body += path("M448 100 Q426 200 446 300 L458 300 L458 100 Z", "#E0524F", "#A8322F", 3)
    for x in (262, 518):
        body += rect(x - 22, 500, 44, 110, WOOD, WOOD_DARK, 3, rx=12)
        body += rect(x - 28, 600, 56, 14, WOOD_DARK, rx=4)
        body += line(x - 20, 614, x - 22, 690, WOOD_DARK, 6) + line(x + 20, 614, x + 22, 690,
                                                                     WOOD_DARK, 6)
    body += ellipse(390, 700, 70, 10, "#000000", extra='opacity="0.18"')
    body += rect(382, 600, 16, 96, WOOD_DARK)
    body += ellipse(390, 698, 44, 9, WOOD_DARK)
    body += path("M280 560 L292 612 Q390 630 488 612 L500 560 Z", CREAM_LIGHT, "#C9A86A", 3)
    body += ellipse(390, 560, 110, 34, CREAM_LIGHT, "#C9A86A", 3)
    for hour, pattern in DISH_RING.items():
        x, y = polar(390, 558, 70, hour)
        y = 558 + (y - 558) * 0.26
        body += ellipse(x, y, 15, 6, "#FFFFFF", DISH_RIM, 2)
        body += ellipse(x, y, 5, 2.2, DISH_COLOURS[pattern])
    # Right: the two pictures, and the stove under them.
    body += framed(painting_tree, 458, 150, 100 / 520)
    body += framed(painting_island, 596, 150, 100 / 520)
    body += rect(532, 440, 168, 250, "#E8E2D6", "#8C8474", 4, rx=10)
    body += rect(532, 440, 168, 26, "#4E5A63", rx=8)
    body += rect(552, 510, 128, 130, "#CFC7B6", "#8C8474", 3, rx=8)
    body += rect(572, 530, 88, 60, "#4E5A63", rx=6)
    for x in (560, 596, 632, 668):
        body += circle(x, 486, 7, "#4E5A63")
    body += path("M586 440 Q586 398 616 398 Q646 398 646 440 Z", RED, "#A8322F", 3)
    body += path("M646 420 L670 404", stroke="#A8322F", sw=6, extra='stroke-linecap="round"')
    body += path("M598 398 Q616 378 634 398", stroke="#4E5A63", sw=4)
    return svg(body, defs=defs_common())


# --------------------------------------------------------------- Room03_03_01_01: the counter

def counter():
    body = tiles(0, 0, 720, 560, 80)
    body += cupboard(150, 50, 570, 320)
    body += rect(0, 556, 720, 18, WOOD_DARK)
    body += counter_top(574, 610)
    for x0 in (30, 370):
        body += rect(x0, 630, 320, 250, "#94663D", "#5E3B22", 3, rx=8)
        body += rect(x0 + 24, 652, 272, 206, "#A77749", "#5E3B22", 3, rx=8)
    body += circle(335, 740, 9, BRASS, BRASS_DARK, 3) + circle(385, 740, 9, BRASS, BRASS_DARK, 3)
    # A bread board on the left, a pot of herbs on the right.
    body += rect(50, 548, 170, 22, "#C9975F", WOOD_DARK, 3, rx=8)
    body += path("M80 548 Q80 500 130 500 Q180 500 180 548 Z", "#E3B46A", "#A87A36", 3)
    for x in (110, 130, 150):
        body += line(x, 512, x + 8, 530, "#A87A36", 3)
    body += path("M560 590 L640 590 L630 520 L570 520 Z", CLAY, CLAY_DARK, 3)
    for dx in (-24, -6, 12, 28):
        body += leaf(600 + dx, 500 - abs(dx) * 0.6, 0.6, -90 + dx * 1.5)
    # The jar is drawn over this view as its sliders have left it (jar_part).
    return svg(body, defs=defs_common())


# Where the kitchen and the counter draw the big jar: its base centre and scale.
JAR_IN = {"kitchen": (206, 454, 0.2), "counter": (360, 592, 0.42)}


def jar_part(view, state):
    """The big jar of a wider view alone: closed ("closed"), its lid off beside it with the wrench
    inside ("wrench") or without ("open"), as in its close-up."""
    cx, base, k = JAR_IN[view]
    if state == "closed":
        return svg(clay_jar(cx, base, k, sliders=(0, 0, 0, 0)), defs=defs_common())
    body = clay_jar(cx, base, k, lid="off", sliders=JAR_ANSWER, wrench=state == "wrench")
    body += group(jar_lid(0, 0, 0.62 * k), f"translate({cx - 230 * k:g} {base + 5 * k:g}) rotate(-8)")
    return svg(body, defs=defs_common())


# ---------------------------------------------------- Room03_03_01_01_02: the kitchen cupboard

CUPBOARD = (130, 80, 590, 760)


def cupboard_view(opened, panel):
    body = tiles(0, 0, 720, 900, 90)
    body += cupboard(*CUPBOARD, opened=opened, panel=panel)
    return svg(body, defs=defs_common())


def key_turned_in_cupboard(cx, cy, s):
    """The cupboard's lock plate at (cx, cy), its cupboard drawn at scale s, with the red-bowed
    key turned in it; the keyhole is filled by the key's blade, no longer a dark empty hole."""
    body = circle(cx, cy, 26 * s, GLOW, extra='opacity="0.7"')
    body += cupboard_lock_plate(cx, cy, s)
    body += keyhole(cx, cy - 8 * s, 0.62 * s, BRASS_DARK)
    body += key_in_lock(cx, cy - 8 * s, "Item014", True, 87 * s)
    return body


def cupboardlock_opened():
    """Over the cupboard's lock once the key is used: the red-bowed key turned in it."""
    return svg(key_turned_in_cupboard(45, 45, (CUPBOARD[2] - CUPBOARD[0]) / 500), 130, 90)


def counter_cupboard_key():
    """The key turned in the wall cupboard's lock as the counter shows it, once it is used; over
    counter()."""
    return svg(key_turned_in_cupboard(360, 50 + 0.6 * 270, 420 / 500))


def kitchen_cupboard_key():
    """The key turned in the wall cupboard's lock as the kitchen shows it, once it is used; over
    kitchen()."""
    return svg(key_turned_in_cupboard(206, 110 + 0.6 * 170, 188 / 500))


CUPBOARD_KEYHOLE = (360, 480)


def cupboardlock(state):
    """The cupboard's lock close: 'closed', 'turn' or 'open'."""
    body = wood_grain(0, 0, 356, 900, step=64) + wood_grain(364, 0, 356, 900, step=64)
    body += rect(356, 0, 8, 900, "#4A2E1A")
    for x0 in (30, 394):
        body += rect(x0, 60, 296, 780, "#B9895A", WOOD_DARK, 4, rx=18)
    for x in (300, 420):
        body += circle(x, 190, 26, BRASS, BRASS_DARK, 4)
        body += circle(x - 7, 183, 7, BRASS_LIGHT)
    cx, cy = CUPBOARD_KEYHOLE
    if state == "open":
        body += circle(cx, cy, 150, GLOW, extra='opacity="0.45"')
    body += rect(cx - 95, cy - 150, 190, 300, BRASS, BRASS_DARK, 5, rx=34)
    body += rect(cx - 78, cy - 133, 156, 266, stroke=BRASS_LIGHT, sw=4, rx=24)
    for y in (cy - 118, cy + 118):
        body += circle(cx, y, 8, BRASS_LIGHT, BRASS_DARK, 3)
    body += keyhole_with_key(cx, cy - 14, "Item014", 240, state,
                             [(250, 330), (480, 640), (250, 620)])
    return svg(body, defs=defs_common())


# --------------------------------------------------- Room03_03_01_01_02_02: inside the cupboard

LID_ON_SHELF = (300, 250, 0.44)      # where the shelf view draws the lid: top left and scale
SUN_PANEL = (190, 640)


def shelf(panel):
    body = rect(0, 0, 720, 240, "url(#inside)")
    body += wood_grain(0, 230, 720, 600, "#B9895A", WOOD_DARK, step=80)
    body += rect(0, 230, 720, 14, "#5E3B22", extra='opacity="0.5"')
    body += rect(0, 820, 720, 80, WOOD_DARK) + rect(0, 820, 720, 8, "#5E3B22")
    x, y, k = LID_ON_SHELF
    body += rect(x + 14, y + 20, 680 * k, 830 * k + 60, "#000000", rx=14,
                 extra='opacity="0.22"')
    body += rect(x, y + 830 * k - 6, 680 * k, 64, "#94663D", WOOD_DARK, 3, rx=10)
    body += group(emblem_lid(["blank"] * 4), f"translate({x - 20 * k:g} {y - 30 * k:g}) "
                  f"scale({k:g})")
    if panel:
        px, py = SUN_PANEL
        body += rect(px - 80, py - 70, 170, 165, "#000000", rx=16, extra='opacity="0.2"')
        body += item("Item015", px, py, 190, -10)
    return svg(body, defs=defs_common())


def grain_segment(gx, y0, y1, dark):
    """The part between y0 and y1 of wood_grain's line at gx on the shelf (230 to 830)."""
    top, height = 230, 600
    t0, t1 = (y0 - top) / height, (y1 - top) / height
    p0, p1, p2 = (gx, top), (gx + 8, top + height / 2), (gx, top + height)

    def at(t):
        return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))

    c = tuple(a * (1 - t0) * (1 - t1) + b * ((1 - t0) * t1 + t0 * (1 - t1)) + d * t0 * t1
              for a, b, d in zip(p0, p1, p2))
    (sx, sy), (ex, ey) = at(t0), at(t1)
    return path(f"M{sx:g} {sy:g} Q{c[0]:g} {c[1]:g} {ex:g} {ey:g}", stroke=dark, sw=2,
                extra='opacity="0.35"')


# Where the box stands open on the shelf: the open box's view (x 120..600, front bottom at 750)
# scaled onto the closed box's place.
OPEN_ON_SHELF = (225.2, 206, 0.623)


def shelf_box_open(lever):
    """The emblem box standing open on the shelf, the lever inside or not, once its dials opened
    it; over shelf(), whose closed box it covers with the shelf's own wood (the sun panel beside it
    is left to the view's own picture)."""
    x0, y0, x1, y1 = 296, 244, 622, 702
    body = rect(x0, y0, x1 - x0, y1 - y0, "#B9895A")
    for gx in range(40, 720, 80):
        if x0 <= gx <= x1 - 10:
            body += grain_segment(gx, y0, y1, WOOD_DARK)
    x, y, k = OPEN_ON_SHELF
    body += group(emblembox_open_shapes(lever), f"translate({x:g} {y:g}) scale({k:g})")
    return svg(body, defs=defs_common())


# ------------------------------------------- Room03_03_01_01_02_02_open: the emblem box, open

LEVER = (360, 388)


def emblembox_open_view(lever):
    body = rect(0, 0, 720, 240, "url(#inside)")
    body += wood_grain(0, 230, 720, 600, "#B9895A", WOOD_DARK, step=80)
    body += rect(0, 820, 720, 80, WOOD_DARK) + rect(0, 820, 720, 8, "#5E3B22")
    return svg(body + emblembox_open_shapes(lever), defs=defs_common())


def emblembox_open_shapes(lever):
    """The box standing open, its lid up behind it, in the open box's view."""
    # The lid stands open behind the box.
    body = path("M160 290 L140 50 L580 50 L560 290 Z", "#B9895A", WOOD_DARK, 5)
    body += path("M184 272 L168 78 L552 78 L536 272 Z", stroke="#94663D", sw=4)
    body += ellipse(360, 170, 64, 52, stroke="#94663D", sw=4)
    # The inside, lined with green felt, and the box's front with its vine.
    body += path("M160 290 L560 290 L600 480 L120 480 Z", "#3F7F4A", WOOD_DARK, 5)
    body += path("M180 302 L540 302 L574 468 L146 468 Z", "#4E9A58")
    if lever:
        body += ellipse(LEVER[0] + 10, LEVER[1] + 58, 120, 16, "#000000", extra='opacity="0.25"')
        body += item("Item016", LEVER[0], LEVER[1], 220, -90)
    body += rect(120, 480, 480, 270, WOOD, WOOD_DARK, 5, rx=10)
    body += vine_border(150, 508, 570, 722, amp=6, step=52)
    body += ellipse(360, 760, 250, 14, "#000000", extra='opacity="0.2"')
    return body


# ------------------------------------------------------------------------------------ output

def pictures():
    """Every picture of the area: file name (without .svg) -> SVG text."""
    out = {
        "hall_kitchendoor": hall_kitchendoor(),
        "kitchendoor_opening": kitchendoor_frame(0.55),
        "kitchendoor_open": kitchendoor_frame(1.0),
        "kitchenlock_opened": kitchenlock_opened(),
        "kitchenlock": kitchenlock("closed"),
        "kitchenlock_turn": kitchenlock("turn"),
        "kitchenlock_open": kitchenlock("open"),
        "picture_tree": picture_view(painting_tree),
        "picture_island": picture_view(painting_island),
        "jar_closed": jar_view("on"),
        "jar_open_wrench": jar_view("off", wrench=True),
        "jar_open": jar_view("off"),
        "jar_lid_lift": jar_view("lifted", solved=True),
        "jar_sliders": jar_sliders(),
        "slider_slot": slider_slot(),
        "slider_knob": slider_knob(),
        "clay_button": clay_button(),
        "check_button": check_button(),
        "kitchen": kitchen(),
        "counter": counter(),
        **{f"{view}_jar_{state}": jar_part(view, state)
           for view in JAR_IN for state in ("closed", "wrench", "open")},
        "shelf_box_lever": shelf_box_open(True),
        "cupboard_box_lever": cupboard_box_open(True),
        "cupboard_box_open": cupboard_box_open(False),
        "shelf_box_open": shelf_box_open(False),
        "counter_cupboard_key": counter_cupboard_key(),
        "kitchen_cupboard_key": kitchen_cupboard_key(),
        "cupboard_closed": cupboard_view(False, False),
        "cupboard_open_panel": cupboard_view(True, True),
        "cupboard_open": cupboard_view(True, False),
        "cupboardlock_opened": cupboardlock_opened(),
        "cupboardlock": cupboardlock("closed"),
        "cupboardlock_turn": cupboardlock("turn"),
        "cupboardlock_open": cupboardlock("open"),
        "shelf_panel": shelf(True),
        "shelf": shelf(False),
        "emblembox_lock": emblembox_lock(),
        "emblembox_opening": emblembox_opening(),
        "emblembox_lever": emblembox_open_view(True),
        "emblembox_open": emblembox_open_view(False),
        "table_bottle": table(True),
        "table": table(False),
    }
    for name in SYMBOLS:
        out[f"symbol_{name}"] = symbol_picture(name)
    return out


def main():
    # The area's folder holds only what the script draws: a picture renamed leaves no old file.
    write_pictures(__doc__, OUT, pictures, prune=True)


if __name__ == "__main__":
    main()
