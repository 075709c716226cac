#!/usr/bin/env python3
"""Draws the pictures of area 02 (the garden, the gate, the lake) into content/pictures/stage/02/.

    python3 tools/pictures/02.py [--out DIR] [PICTURE...]

Every view is composed from the same pieces (the bed, the box, the gate, the sea lion), so that a
view's states differ only where the state differs. Item pictures drawn inside a view are the
bar's own item pictures (content/pictures/items), placed and scaled, so that what the player
picks up looks like what lay there. Room views are 720 x 900 and drawn in picture units; the
room's centre (room unit 0, 0) is picture (360, 450). Standard library only; the same bytes on
every run.
"""

import math
import re
from pathlib import Path

from shared import (BLACK, BLUE, CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, INK, ORANGE, PINK, PURPLE,
                    RED, SKY, STONE, STONE_DARK, WATER, WATER_DARK, WOOD, WOOD_DARK, YELLOW)
from shared import arrow_row, colour_mark, num as n, svg, vgradient as vgrad
from shared import inner_svg, sparkle_outline, write_pictures

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "pictures" / "stage" / "02"
ITEMS = ROOT / "content" / "pictures" / "items"

# This area's own shades, besides the stage's shared palette.
SOIL, SOIL_DARK = "#8A5A3B", "#6B4329"
HEDGE, HEDGE_DARK = "#3F8A45", "#2E6B38"
DOOR, DOOR_DARK = "#3F8F5A", "#2A6340"
IRON, IRON_DARK, IRON_LIGHT = "#5E666C", "#3B4247", "#8C959B"
BRASS, BRASS_DARK, BRASS_LIGHT = "#E2B43A", "#A67B16", "#F3CF5B"
ROOF, ROOF_DARK = "#B5553C", "#7E3524"
SEAL, SEAL_DARK, SEAL_LIGHT = "#8A6B57", "#5C4535", "#B39378"  # as on the island (file 05)
SADDLE, SADDLE_DARK = RED, "#A8322F"  # its red saddle cloth, with cream stitching
SAND, SAND_DARK = "#EED9A4", "#CDB37A"
WIRE, WIRE_DARK = "#E08A4A", "#8A4A1E"
WHITE = "#FFFFFF"


# ------------------------------------------------------------------ basic pieces


def rect(x, y, w, h, fill, stroke=None, sw=3, rx=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    r = f' rx="{n(rx)}"' if rx else ""
    return f'  <rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} fill="{fill}"{s}{extra}/>\n'


def circle(cx, cy, r, fill, stroke=None, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'  <circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"{s}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'  <ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"{s}{extra}/>\n'


def path(d, fill="none", stroke=None, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{s}{extra}/>\n'


def line(x1, y1, x2, y2, stroke, sw=3, extra=""):
    return (f'  <line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
            f'stroke-width="{n(sw)}" stroke-linecap="round"{extra}/>\n')


def poly(points, fill, stroke=None, sw=3, extra=""):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw, extra)


def group(body, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{n(opacity)}"'
    return f"  <g{attrs}>\n{body}  </g>\n"


def shadow(cx, cy, rx, ry, opacity=0.2):
    return ellipse(cx, cy, rx, ry, "#000000", extra=f' opacity="{n(opacity)}"')


_item_count = [0]


def item(number, cx, cy, size, rotate=0):
    """The bar's picture of item `number`, centred at (cx, cy), `size` wide, turned `rotate`
    degrees; its gradient ids are made unique for this copy."""
    inner = inner_svg(ITEMS / f"Item{number:03d}.svg")
    _item_count[0] += 1
    prefix = f"i{number}n{_item_count[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    t = f"translate({n(cx)} {n(cy)}) rotate({n(rotate)}) scale({n(size / 100)}) translate(-50 -50)"
    return f'  <g transform="{t}">\n{inner}\n  </g>\n'


# ------------------------------------------------------------------ nature


def sky(y0, y1, gid="sky"):
    return rect(0, y0, 720, y1 - y0, f"url(#{gid})")


def sky_defs(gid="sky"):
    return vgrad(gid, "#A9D8EE", "#E6F5FB")


def cloud(cx, cy, s=1.0):
    body = ""
    for dx, dy, r in ((-30, 6, 22), (0, -6, 30), (32, 4, 24), (10, 12, 22)):
        body += circle(cx + dx * s, cy + dy * s, r * s, WHITE)
    return group(body, opacity=0.9)


def grass_tufts(points, color=GRASS_DARK):
    body = ""
    for x, y in points:
        body += path(f"M{n(x - 8)} {n(y)} L{n(x - 4)} {n(y - 12)} L{n(x)} {n(y)} L{n(x + 4)} {n(y - 14)} "
                     f"L{n(x + 8)} {n(y)}", stroke=color, sw=3)
    return body


def leaf(x, y, angle, size=1.0, fill=GRASS, stroke=GRASS_DARK):
    d = "M0 0 Q12 -16 34 -8 Q16 8 0 0 Z"
    return group(path(d, fill, stroke, 2.5), f"translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(size)})")


def flower(x, y, color, r=26, stem=90, centre=None, petals=6, leaves=True, marked=False):
    """A flower head at (x, y) on a stem reaching down `stem` units; a marked one carries its
    colour's mark as its heart."""
    dark = shade(color, 0.72)
    centre = centre or ("#C98A1E" if color == YELLOW else YELLOW)
    body = ""
    if stem:
        body += path(f"M{n(x)} {n(y)} Q{n(x - 6)} {n(y + stem * 0.5)} {n(x)} {n(y + stem)}", stroke=GRASS_DARK, sw=6)
        body += path(f"M{n(x)} {n(y)} Q{n(x - 6)} {n(y + stem * 0.5)} {n(x)} {n(y + stem)}", stroke=GRASS, sw=3)
        if leaves:
            body += leaf(x - 2, y + stem * 0.62, 200, 0.9)
            body += leaf(x + 1, y + stem * 0.45, -20, 0.8)
    for i in range(petals):
        a = math.radians(i * 360 / petals - 90)
        body += circle(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5, color, dark, 2.5)
    if marked:
        body += "  " + colour_mark(color, x, y, r * 0.78) + "\n"
    else:
        body += circle(x, y, r * 0.36, centre, shade(centre, 0.7), 2.5)
    return body


def shade(color, f):
    c = color.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{max(0, min(255, int(v * f))):02X}" for v in rgb)


def bush(cx, cy, w, h, fill=GRASS, stroke=GRASS_DARK):
    body = ""
    k = max(3, int(w / 40))
    for i in range(k):
        x = cx - w / 2 + (i + 0.5) * w / k
        body += circle(x, cy - h * 0.2 * math.sin(math.pi * (i + 0.5) / k), h * 0.55, fill, stroke, 3)
    body += ellipse(cx, cy + h * 0.15, w / 2, h * 0.45, fill)
    return body


def bee(x, y, s=1.0, angle=0, asleep=False, wings=True):
    """The fat bee: yellow body with three black stripes, head to the right."""
    b = ""
    if wings:
        b += ellipse(-6, -30, 16, 24, "#FFFFFF", "#9FB6C4", 2.5, ' opacity="0.9" transform="rotate(-25 -6 -30)"')
        b += ellipse(12, -28, 13, 20, "#FFFFFF", "#9FB6C4", 2.5, ' opacity="0.9" transform="rotate(20 12 -28)"')
    b += path("M-34 2 L-46 6 L-34 10 Z", BLACK)
    b += ellipse(0, 4, 36, 26, YELLOW, BLACK, 3)
    for sx in (-16, 0, 16):
        b += rect(sx - 5, -20, 10, 48, BLACK, rx=4)
    b += ellipse(0, 4, 36, 26, "none", BLACK, 3)
    b += circle(36, -2, 16, BLACK)
    if asleep:
        b += path("M36 -5 Q41 -1 46 -5", stroke=WHITE, sw=2.5)
    else:
        b += circle(42, -6, 5, WHITE)
        b += circle(43.5, -6, 2.5, BLACK)
    b += path("M38 -16 Q40 -30 48 -34", stroke=BLACK, sw=2.5)
    b += path("M32 -16 Q30 -30 36 -38", stroke=BLACK, sw=2.5)
    b += circle(48, -34, 3, BLACK) + circle(36, -38, 3, BLACK)
    return group(b, f"translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(s)})")


def sparkle(x, y, r, fill=WHITE, opacity=1.0):
    return path(sparkle_outline(x, y, r), fill, extra=f' opacity="{n(opacity)}"')


def palm():
    b = path("M4 0 Q8 -26 0 -46", stroke="#7A4E2D", sw=5)
    for a in (-150, -110, -60, -20, 20):
        r = math.radians(a)
        b += path(f"M0 -46 Q{n(math.cos(r) * 14)} {n(-56 + math.sin(r) * 6)} "
                  f"{n(math.cos(r) * 28)} {n(-46 + math.sin(r) * 12 + 8)}", stroke=GRASS_DARK, sw=5)
    return b


def island(cx, cy, s=1.0):
    """The small island on the horizon: a sand hump, a palm."""
    b = ellipse(0, 0, 60, 14, SAND, SAND_DARK, 2.5)
    b += ellipse(-8, -6, 34, 12, GRASS, GRASS_DARK, 2.5)
    b += path("M14 -4 Q18 -26 10 -46", stroke="#7A4E2D", sw=5)
    for a in (-150, -110, -60, -20, 20):
        r = math.radians(a)
        b += path(f"M10 -46 Q{n(10 + math.cos(r) * 14)} {n(-56 + math.sin(r) * 6)} "
                  f"{n(10 + math.cos(r) * 28)} {n(-46 + math.sin(r) * 12 + 8)}", stroke=GRASS_DARK, sw=5)
    return group(b, f"translate({n(cx)} {n(cy)}) scale({n(s)})")


def water_waves(y0, y1, rows, color="#FFFFFF", opacity=0.35, seed=0, sw=3):
    b = ""
    for i in range(rows):
        y = y0 + (i + 0.5) * (y1 - y0) / rows
        for j in range(4):
            x = ((j * 190 + i * 97 + seed * 53) % 720)
            w = 40 + (i * 7 + j * 13) % 30
            b += path(f"M{n(x)} {n(y)} q{n(w / 4)} -6 {n(w / 2)} 0 t{n(w / 2)} 0", stroke=color, sw=sw)
    return group(b, opacity=opacity)


def ripple_ring(cx, cy, rx, ry):
    """The faint ring on the water where the shell lies, left when its bubbles are gone."""
    return ellipse(cx, cy, rx, ry, "none", "#FFFFFF", 3, ' opacity="0.6"')


def bubbles_ring(cx, cy, rx, ry, k=9, seed=0):
    """The bubbles rising over the shell, without the ring under them (ripple_ring)."""
    b = ""
    for i in range(k):
        a = 2 * math.pi * i / k + seed
        r = 6 + (i * 5 + seed * 3) % 8
        b += circle(cx + math.cos(a) * rx * 0.8, cy + math.sin(a) * ry * 0.8 - 4, r, "#E8F6FC", "#FFFFFF", 2)
    b += circle(cx - 6, cy - 14, 9, "#E8F6FC", "#FFFFFF", 2) + circle(cx + 10, cy - 26, 6, "#E8F6FC", "#FFFFFF", 2)
    return b


# ------------------------------------------------------------------ the house and the garden


def board_wall(x, y, w, h, fill=CREAM, line_color="#DCC89C", step=44):
    b = rect(x, y, w, h, fill)
    k = int(h // step)
    for i in range(1, k + 1):
        b += line(x, y + i * step, x + w, y + i * step, line_color, 3)
    return b


def roof_eaves(y, h=60):
    """The edge of the roof at the top of a close view of the house front."""
    b = rect(0, y, 720, h, ROOF)
    for i in range(13):
        b += path(f"M{n(i * 60 - 10)} {n(y + h)} a30 22 0 0 0 60 0", ROOF, ROOF_DARK, 3)
    b += line(0, y + h + 4, 720, y + h + 4, ROOF_DARK, 6)
    return b


def window(x, y, w, h):
    b = rect(x - 8, y - 8, w + 16, h + 16, WOOD, WOOD_DARK, 3, rx=6)
    b += rect(x, y, w, h, "#9FD0E8", WOOD_DARK, 3)
    b += line(x + w / 2, y, x + w / 2, y + h, WOOD_DARK, 6) + line(x, y + h / 2, x + w, y + h / 2, WOOD_DARK, 6)
    b += path(f"M{n(x + 10)} {n(y + h / 2 - 12)} L{n(x + w / 2 - 16)} {n(y + 10)}", stroke=WHITE, sw=4, extra=' opacity="0.7"')
    b += rect(x - 14, y + h + 6, w + 28, 12, WOOD_DARK, rx=4)
    return b


def door_shape(x, y, w, h):
    """The arched outline of the front door."""
    r = w / 2
    return (f"M{n(x)} {n(y + h)} L{n(x)} {n(y + r)} A{n(r)} {n(r)} 0 0 1 {n(x + w)} {n(y + r)} "
            f"L{n(x + w)} {n(y + h)} Z")


def front_door(x, y, w, h, handle=True, ajar=False):
    """The green front door, panels, handle and keyhole small."""
    b = path(door_shape(x - 12, y - 12, w + 24, h + 12), WOOD, WOOD_DARK, 4)
    b += path(door_shape(x, y, w, h), DOOR, DOOR_DARK, 4)
    pw = w * 0.32
    b += rect(x + w * 0.12, y + h * 0.32, pw, h * 0.26, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
    b += rect(x + w * 0.56, y + h * 0.32, pw, h * 0.26, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
    b += rect(x + w * 0.12, y + h * 0.66, pw, h * 0.26, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
    b += rect(x + w * 0.56, y + h * 0.66, pw, h * 0.26, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
    b += circle(x + w / 2, y + h * 0.17, w * 0.12, "#9FD0E8", DOOR_DARK, 3)
    if handle:
        hx, hy = x + w * 0.86, y + h * 0.6
        b += rect(hx - 5, hy - 10, 10, 34, IRON, IRON_DARK, 2, rx=4)
        b += line(hx, hy - 4, hx - 16, hy - 3, IRON_DARK, 7) + line(hx, hy - 4, hx - 16, hy - 3, IRON_LIGHT, 3.5)
        b += circle(hx, hy + 14, 2.5, BLACK)
    if ajar:  # open a crack, as the door's own view draws it unlocked
        slit = max(5, w * 0.03)
        b += rect(x + w - slit, y + w * 0.5, slit, h - w * 0.5, "#2A1A12")
        b += rect(x + w - slit * 2.2, y + w * 0.5, slit * 1.2, h - w * 0.5, "#000000", extra=' opacity="0.15"')
    return b


def small_box(x, y, w, h):
    """The wooden box with its bee-striped lid, small, seen a little from above."""
    lid = h * 0.34
    b = shadow(x + w / 2, y + h + 4, w * 0.6, 8)
    b += rect(x, y + lid, w, h - lid, WOOD, WOOD_DARK, 3, rx=3)
    b += line(x + 4, y + lid + (h - lid) / 2, x + w - 4, y + lid + (h - lid) / 2, WOOD_DARK, 2)
    b += rect(x - 3, y, w + 6, lid, YELLOW, BLACK, 3, rx=4)
    for i in range(3):
        sx = x + w * (0.32 + i * 0.2)
        b += rect(sx - w * 0.05, y + 2, w * 0.1, lid - 4, BLACK)
    b += rect(x - 3, y, w * 0.18, lid, BLACK, rx=4)
    return b


def small_iron_lid(cx, cy, rx, ry):
    b = ellipse(cx, cy + 4, rx + 4, ry + 3, "#000000", extra=' opacity="0.2"')
    b += ellipse(cx, cy, rx, ry, IRON, IRON_DARK, 3)
    b += ellipse(cx, cy, rx * 0.7, ry * 0.7, "none", IRON_LIGHT, 2)
    b += ellipse(cx, cy, rx * 0.18, ry * 0.26, IRON_LIGHT, IRON_DARK, 2)
    return b


def soil_bed(x, y, w, h):
    b = rect(x, y, w, h, SOIL, SOIL_DARK, 4, rx=min(h / 2, 30))
    for i in range(6):
        yy = y + h * (0.25 + i * 0.12)
        if yy < y + h - 12:
            b += path(f"M{n(x + 24)} {n(yy)} Q{n(x + w / 2)} {n(yy + 8)} {n(x + w - 24)} {n(yy)}",
                      stroke=SOIL_DARK, sw=3, extra=' opacity="0.6"')
    return b


def stones_edge(x0, x1, y, r=14):
    b = ""
    x = x0
    i = 0
    while x < x1:
        rr = r * (0.85 + 0.3 * ((i * 7) % 5) / 4)
        b += ellipse(x, y, rr * 1.3, rr, STONE, STONE_DARK, 2.5)
        x += rr * 2.5
        i += 1
    return b


def garden_house():
    defs = sky_defs() + vgrad("lawn", "#86C76E", GRASS)
    b = sky(0, 330)
    b += cloud(110, 90, 1.1) + cloud(600, 60, 0.9)
    # The hedge on the left (the gate's side) and the lake glinting on the right.
    b += rect(0, 250, 150, 120, HEDGE, HEDGE_DARK, 3, rx=30)
    b += rect(640, 300, 80, 50, WATER, WATER_DARK, 3, rx=10)
    b += rect(0, 330, 720, 570, "url(#lawn)")
    # The house.
    b += rect(470, 60, 34, 70, STONE, STONE_DARK, 3)
    b += poly([(130, 190), (360, 40), (590, 190)], ROOF, ROOF_DARK, 4)
    b += board_wall(165, 185, 390, 290, step=36)
    b += rect(165, 185, 390, 290, "none", "#C9B68E", 3)
    b += window(215, 235, 70, 70) + window(435, 235, 70, 70)
    # The two beds at the foot of the wall.
    b += soil_bed(175, 452, 140, 40) + soil_bed(405, 452, 140, 40)
    for i, c in enumerate((RED, ORANGE, YELLOW, PINK, PURPLE, BLUE)):
        b += flower(190 + i * 22, 452 - (i % 2) * 10, c, r=10, stem=0)
    b += bush(470, 462, 110, 24)
    # The path from the door. The door, the tall flower, the box and the lid are drawn over this
    # view as the progress has left them (lawn_part).
    b += path("M330 478 L390 478 L470 900 L250 900 Z", "#E3D6B8", "#C9B68E", 3)
    b += grass_tufts([(80, 560), (130, 720), (600, 760), (660, 580), (560, 500), (140, 470), (620, 860)])
    return svg(b, defs=defs)


def front_of_house():
    defs = vgrad("lawn", "#86C76E", GRASS)
    b = board_wall(0, 0, 720, 520, step=46)
    b += roof_eaves(-10, 58)
    b += window(55, 160, 150, 150) + window(515, 160, 150, 150)
    b += rect(0, 505, 720, 395, "url(#lawn)")
    b += rect(0, 500, 720, 14, "#C9B68E")
    b += rect(245, 508, 230, 26, STONE, STONE_DARK, 3, rx=6)
    # The left bed: six colours of flowers, a bee on a leaf at its left edge.
    b += soil_bed(22, 560, 236, 110)
    lefts = [(60, 540, RED), (100, 575, YELLOW), (140, 535, PURPLE), (180, 570, ORANGE), (220, 540, BLUE),
             (80, 610, PINK), (125, 615, ORANGE), (165, 610, RED), (210, 605, PINK), (240, 585, YELLOW),
             (195, 640, PURPLE), (150, 648, BLUE)]
    for x, y, c in lefts:
        b += flower(x, y, c, r=16, stem=24, leaves=False)
    b += leaf(34, 600, -30, 0.9) + bee(44, 588, 0.42)
    # The right bed: low plants and the one tall flower.
    b += soil_bed(462, 560, 236, 110)
    b += bush(520, 600, 90, 40) + bush(630, 610, 100, 44) + bush(580, 650, 120, 36)
    # The door, the tall flower, and the box and the lid in the foreground, are drawn over this
    # view as the progress has left them (lawn_part).
    b += grass_tufts([(40, 720), (120, 860), (380, 700), (620, 720), (660, 860), (560, 820)])
    return svg(b, defs=defs)


# Where the wider views draw the house door, the tall flower, the box and the iron lid, each as
# its own picture over the view, so that the view shows each as the progress has left it: (door
# x, y, w, h), (flower x, y, r, stem), (box x, y, w, h), (lid centre x, y, rx, ry).
LAWN_PARTS = {
    "garden": dict(door=(325, 330, 70, 145), flower=(522, 410, 11, 48), box=(215, 600, 70, 48),
                   lid=(505, 640, 36, 14)),
    "front": dict(door=(275, 130, 170, 380), flower=(520, 528, 22, 86), box=(180, 705, 140, 80),
                  lid=(470, 752, 80, 28)),
}


def small_house_door(x, y, w, h, state):
    """The front door from afar as its own view draws it: "wired" (the wire from its handle to
    the nail on the frame), "cut" (the nail alone) or "ajar" (unlocked, open a crack)."""
    b = front_door(x, y, w, h, ajar=state == "ajar")
    hx, hy = x + w * 0.86, y + h * 0.6
    nail = (x + w + 6, hy - h * 0.04)
    if state == "wired":
        for dy in (-0.012, 0.012):
            b += path(f"M{n(hx - 14 * w / 340)} {n(hy + dy * h)} Q{n((hx + nail[0]) / 2)} "
                      f"{n(hy + dy * h - h * 0.03)} {n(nail[0])} {n(nail[1])}", stroke=WIRE_DARK,
                      sw=max(1.2, w / 110))
    b += circle(nail[0], nail[1], max(1.5, w / 56), IRON, IRON_DARK, max(1, w / 170))
    return b


def small_box_open(x, y, w, h, broom):
    """The small box with its lid raised: the lid stands up behind the dark opening showing its
    plain wooden underside, only its striped edge at the top, as the close-up draws it, so that
    from afar the box reads open and not lidded; the broom's head shows over the rim while it
    lies inside."""
    lid = h * 0.34
    b = shadow(x + w / 2, y + h + 4, w * 0.6, 8)
    b += poly([(x - 3, y + 2), (x + w + 3, y + 2), (x + w + 10, y - h * 0.8), (x - 10, y - h * 0.8)], WOOD, WOOD_DARK, 3)
    for i in range(1, 4):
        bx, tx = x + w * i / 4, x - 10 + (w + 20) * i / 4
        b += line(bx, y, tx, y - h * 0.76, WOOD_DARK, 2)
    b += poly([(x - 10, y - h * 0.8), (x + w + 10, y - h * 0.8), (x + w + 10.5, y - h * 0.8 - 6), (x - 10.5, y - h * 0.8 - 6)], YELLOW, BLACK, 2)
    b += rect(x, y + lid, w, h - lid, WOOD, WOOD_DARK, 3, rx=3)
    b += line(x + 4, y + lid + (h - lid) / 2, x + w - 4, y + lid + (h - lid) / 2, WOOD_DARK, 2)
    b += rect(x, y, w, lid, "#4A2E1A", WOOD_DARK, 3, rx=3)
    if broom:
        b += item(1, x + w * 0.55, y + lid * 0.2, w * 0.9, -100)
    b += rect(x - 2, y + lid - 3, w + 4, 6, WOOD, WOOD_DARK, 2, rx=2)
    return b


def small_iron_lid_open(cx, cy, rx, ry, sickle):
    """The iron lid slid aside from its dark hole; the sickle glints in the hole until taken."""
    b = ellipse(cx, cy, rx * 0.95, ry * 0.95, "#2E1F14", SOIL_DARK, 3)
    b += ellipse(cx, cy - ry * 0.3, rx * 0.8, ry * 0.5, SOIL)
    b += ellipse(cx, cy + ry * 0.15, rx * 0.8, ry * 0.6, "#2E1F14")
    if sickle:
        b += item(11, cx - rx * 0.1, cy, rx * 0.9, 80)
    b += small_iron_lid(cx + rx * 0.75, cy + ry * 2.2, rx * 0.85, ry * 0.85)
    return b


def lawn_part(view, part, state):
    """One object of a wider view of the lawn in the state given, alone on a clear picture."""
    x, y, a, c = LAWN_PARTS[view][part]
    if part == "door":
        b = small_house_door(x, y, a, c, state)
    elif part == "flower":
        if state == "whole":
            b = flower(x, y, "#E85A71", r=a, stem=c)
        else:
            # Cut: the stem's stump with its pale cut end.
            top = y + c * 0.55
            b = path(f"M{n(x)} {n(y + c)} Q{n(x - 3)} {n((top + y + c) / 2)} {n(x)} {n(top)}", stroke=GRASS_DARK, sw=a * 0.5)
            b += path(f"M{n(x)} {n(y + c)} Q{n(x - 3)} {n((top + y + c) / 2)} {n(x)} {n(top)}", stroke=GRASS, sw=a * 0.25)
            b += ellipse(x, top, a * 0.3, a * 0.15, "#A8E0B0", GRASS_DARK, 2)
    elif part == "box":
        b = small_box(x, y, a, c) if state == "closed" else small_box_open(x, y, a, c, state == "broom")
    else:
        b = small_iron_lid(x, y, a, c) if state == "closed" else small_iron_lid_open(x, y, a, c, state == "sickle" and view == "front")
    return svg(b)


# ------------------------------------------------------------------ the box and the iron lid


def house_foot(y1=150):
    """The bottom of the house wall and its beds, behind a close view on the lawn."""
    b = board_wall(0, 0, 720, y1, step=46)
    b += rect(0, y1 - 10, 720, 14, "#C9B68E")
    b += soil_bed(-20, y1 - 30, 230, 60) + soil_bed(510, y1 - 30, 230, 60)
    for x, c in ((20, RED), (60, PURPLE), (100, YELLOW), (140, BLUE), (180, PINK)):
        b += flower(x, y1 - 40, c, r=14, stem=0)
    b += bush(600, y1 - 30, 120, 30)
    return b


def lawn_defs():
    return vgrad("lawn", "#86C76E", GRASS)


BOX = dict(back=340, front=470, bl=160, br=370, fl=120, fr=410, bottom=690)


def box_body():
    b = shadow(265, BOX["bottom"] + 6, 170, 16, 0.22)
    b += rect(BOX["fl"], BOX["front"], BOX["fr"] - BOX["fl"], BOX["bottom"] - BOX["front"], WOOD, WOOD_DARK, 4, rx=6)
    for yy in (540, 610):
        b += line(BOX["fl"] + 6, yy, BOX["fr"] - 6, yy, WOOD_DARK, 3)
    for xx in (BOX["fl"] + 14, BOX["fr"] - 14):
        b += rect(xx - 10, BOX["front"] + 6, 20, BOX["bottom"] - BOX["front"] - 12, IRON, IRON_DARK, 2.5, rx=4)
    return b


def top_face():
    return [(BOX["bl"], BOX["back"]), (BOX["br"], BOX["back"]), (BOX["fr"], BOX["front"]), (BOX["fl"], BOX["front"])]


def face_x(t, side):
    """x of the top face's left or right edge at depth t (0 back, 1 front)."""
    if side < 0:
        return BOX["bl"] + (BOX["fl"] - BOX["bl"]) * t
    return BOX["br"] + (BOX["fr"] - BOX["br"]) * t


def box_closed_lid():
    b = poly(top_face(), YELLOW, BLACK, 4)
    y0, y1 = BOX["back"], BOX["front"]
    # The painted bee: head at the back, stripes with their small windows, wings, the knob at the tail.
    for t0, t1 in ((0.22, 0.36), (0.48, 0.62), (0.74, 0.88)):
        ya, yb = y0 + (y1 - y0) * t0, y0 + (y1 - y0) * t1
        b += poly([(face_x(t0, -1) + 3, ya), (face_x(t0, 1) - 3, ya), (face_x(t1, 1) - 3, yb), (face_x(t1, -1) + 3, yb)], BLACK)
        b += ellipse(265, (ya + yb) / 2, 15, 8, "#F6F1E4", "#BDB4A0", 2)
    b += ellipse(265, y0 + 6, 46, 16, BLACK)
    b += poly(top_face(), "none", BLACK, 4)
    b += rect(BOX["fl"] - 4, BOX["front"] - 2, BOX["fr"] - BOX["fl"] + 8, 26, YELLOW, BLACK, 3, rx=5)
    b += circle(265, BOX["front"] + 12, 11, WOOD, WOOD_DARK, 3)
    return b


def box_open_lid(broom):
    b = ""
    # The lid stands up on its hinges behind the opening; its plain wooden inside faces us.
    b += poly([(BOX["bl"] - 6, BOX["back"]), (BOX["br"] + 6, BOX["back"]), (BOX["br"] + 16, 160), (BOX["bl"] - 16, 160)], WOOD, WOOD_DARK, 4)
    for xx in (215, 265, 315):
        b += line(xx, 172, xx, BOX["back"] - 6, WOOD_DARK, 2.5)
    b += poly([(BOX["bl"] - 16, 160), (BOX["br"] + 16, 160), (BOX["br"] + 16, 176), (BOX["bl"] - 16, 176)], YELLOW, BLACK, 3)
    b += poly(top_face(), "#4A2E1A", WOOD_DARK, 4)
    b += poly([(BOX["bl"] + 8, BOX["back"] + 6), (BOX["br"] - 8, BOX["back"] + 6), (BOX["br"] - 4, BOX["back"] + 40), (BOX["bl"] + 4, BOX["back"] + 40)], "#6B4329")
    if broom:
        b += item(1, 268, 420, 300, -124)
    b += rect(BOX["fl"] - 4, BOX["front"] - 6, BOX["fr"] - BOX["fl"] + 8, 16, WOOD, WOOD_DARK, 3, rx=4)
    return b


def iron_lid_small(open_):
    cx, cy = 560, 600
    if not open_:
        return small_iron_lid(cx, cy, 110, 46)
    b = ellipse(cx, cy, 104, 42, "#2E1F14", SOIL_DARK, 4)
    b += ellipse(cx, cy - 12, 90, 26, SOIL)
    b += ellipse(cx, cy + 6, 88, 28, "#2E1F14")
    b += small_iron_lid(615, 735, 100, 40)
    return b


def boxlid(box, iron_open=False):
    b = rect(0, 0, 720, 900, "url(#lawn)") + house_foot()
    b += grass_tufts([(60, 300), (120, 760), (470, 260), (660, 330), (600, 850), (380, 820), (60, 520)])
    b += box_body()
    b += box_closed_lid() if box == "closed" else box_open_lid(box == "broom")
    b += iron_lid_small(iron_open)
    return svg(b, defs=lawn_defs())


LID_C = (360, 430)


def hexagon(cx, cy, r, angle=0):
    return [(cx + r * math.cos(math.radians(angle + 60 * i)), cy + r * math.sin(math.radians(angle + 60 * i))) for i in range(6)]


def big_iron_lid(cx, cy, r, bolt_angle=0):
    b = circle(cx + 6, cy + 10, r + 6, "#000000", extra=' opacity="0.22"')
    b += circle(cx, cy, r, IRON, IRON_DARK, 6)
    b += circle(cx, cy, r * 0.86, "none", IRON_LIGHT, 4)
    b += circle(cx, cy, r * 0.5, "none", IRON_DARK, 4)
    for i in range(12):
        a = math.radians(i * 30 + 15)
        b += line(cx + math.cos(a) * r * 0.52, cy + math.sin(a) * r * 0.52, cx + math.cos(a) * r * 0.84, cy + math.sin(a) * r * 0.84, IRON_DARK, 5)
        b += circle(cx + math.cos(a - 0.26) * r * 0.93, cy + math.sin(a - 0.26) * r * 0.93, 7, IRON_LIGHT, IRON_DARK, 2.5)
    b += circle(cx, cy, 74, IRON_DARK)
    b += poly(hexagon(cx, cy, 58, bolt_angle), "#A9B2B8", IRON_DARK, 5)
    b += circle(cx, cy, 24, "#C5CDD3", IRON_DARK, 4)
    return b


def lid_ground():
    b = rect(0, 0, 720, 900, "url(#lawn)")
    b += grass_tufts([(60, 80), (650, 120), (90, 820), (640, 800), (360, 860), (200, 40), (520, 60), (40, 500), (690, 560)])
    return b


def hole(cx, cy, r):
    b = circle(cx, cy, r + 10, SOIL_DARK)
    b += circle(cx, cy, r, "#2E1F14", SOIL_DARK, 4)
    b += path(f"M{n(cx - r)} {n(cy)} A{n(r)} {n(r)} 0 0 1 {n(cx + r)} {n(cy)} A{n(r)} {n(r * 0.75)} 0 0 0 {n(cx - r)} {n(cy)} Z", SOIL)
    return b


def lid_closed():
    return svg(lid_ground() + big_iron_lid(*LID_C, 250), defs=lawn_defs())


def lid_turning():
    b = lid_ground() + group(big_iron_lid(*LID_C, 250, bolt_angle=25), "rotate(8 360 430)")
    b += item(10, 360 + 0.24 * 380, 430 - 0.24 * 380, 380, 0)
    b += path("M560 560 A220 220 0 0 1 420 650", stroke=WHITE, sw=8, extra=' opacity="0.8"')
    b += path("M420 650 l26 -2 m-26 2 l12 -22", stroke=WHITE, sw=8, extra=' opacity="0.8"')
    return svg(b, defs=lawn_defs())


def lid_moved_aside():
    return group(big_iron_lid(640, 130, 250), "rotate(-14 640 130)")


def lid_open_sickle():
    b = lid_ground() + hole(360, 500, 210) + item(11, 360, 530, 300, -10) + lid_moved_aside()
    return svg(b, defs=lawn_defs())


def lid_open():
    b = lid_ground() + hole(360, 500, 210) + lid_moved_aside()
    return svg(b, defs=lawn_defs())


# ------------------------------------------------------------------ the box's colour lock

BEE_BODY = (360, 470, 200, 320)
STRIPES_Y = (280, 420, 560)


def ellipse_band(cx, cy, rx, ry, ya, yb, steps=10):
    """The part of an ellipse between two heights, as a polygon."""
    def half(y):
        t = max(-1.0, min(1.0, (y - cy) / ry))
        return rx * math.sqrt(1 - t * t)
    left = [(cx - half(ya + (yb - ya) * i / steps), ya + (yb - ya) * i / steps) for i in range(steps + 1)]
    right = [(cx + half(yb - (yb - ya) * i / steps), yb - (yb - ya) * i / steps) for i in range(steps + 1)]
    return left + right


def bee_lid(window_colors=None, dials=True):
    """The box's lid painted like the bee, head at the top, the windows down its stripes."""
    cx, cy, rx, ry = BEE_BODY
    b = rect(60, 20, 600, 860, WOOD, WOOD_DARK, 5, rx=40)
    b += rect(84, 44, 552, 812, shade(WOOD, 1.08), WOOD_DARK, 3, rx=28)
    for x in (200, 360, 520):
        b += line(x, 60, x, 840, WOOD_DARK, 2, ' opacity="0.35"')
    # Wings behind the body.
    b += ellipse(185, 300, 120, 70, WHITE, "#9FB6C4", 4, ' opacity="0.9" transform="rotate(-25 185 300)"')
    b += ellipse(535, 300, 120, 70, WHITE, "#9FB6C4", 4, ' opacity="0.9" transform="rotate(25 535 300)"')
    b += ellipse(205, 400, 80, 44, WHITE, "#9FB6C4", 4, ' opacity="0.85" transform="rotate(-10 205 400)"')
    b += ellipse(515, 400, 80, 44, WHITE, "#9FB6C4", 4, ' opacity="0.85" transform="rotate(10 515 400)"')
    b += poly([(330, 780), (390, 780), (360, 845)], BLACK)
    b += ellipse(cx, cy, rx, ry, YELLOW, BLACK, 5)
    for y in STRIPES_Y:
        b += poly(ellipse_band(cx, cy, rx - 2, ry - 2, y - 42, y + 42), BLACK)
    b += ellipse(cx, cy, rx, ry, "none", BLACK, 5)
    # The head and its antennae.
    b += path("M330 90 Q300 40 260 46", stroke=BLACK, sw=7) + circle(258, 46, 12, BLACK)
    b += path("M390 90 Q420 40 460 46", stroke=BLACK, sw=7) + circle(462, 46, 12, BLACK)
    b += circle(360, 140, 78, BLACK)
    b += circle(325, 125, 17, WHITE) + circle(395, 125, 17, WHITE)
    b += circle(330, 128, 8, BLACK) + circle(400, 128, 8, BLACK)
    b += path("M335 170 Q360 188 385 170", stroke=WHITE, sw=5)
    for i, y in enumerate(STRIPES_Y):
        b += circle(360, y, 61, "#F6F1E4", "#BDB4A0", 4)
        if window_colors:
            b += circle(360, y, 52, window_colors[i], shade(window_colors[i], 0.7), 3)
            b += "  " + colour_mark(window_colors[i], 360, y, 50) + "\n"
    if not dials:
        b += circle(360, 720, 44, WOOD, WOOD_DARK, 4)
    return b


def box_lock():
    return svg(rect(0, 0, 720, 900, "url(#lawn)") + bee_lid(), defs=lawn_defs())


def box_lock_open():
    """The lid lifting: seen from above it leans back, and the broom shows in the box."""
    b = rect(0, 0, 720, 900, "url(#lawn)")
    b += rect(70, 470, 580, 400, WOOD_DARK, WOOD_DARK, 5, rx=30)
    b += rect(100, 490, 520, 350, "#4A2E1A", None, rx=16)
    b += rect(100, 490, 520, 60, "#6B4329", None, rx=16)
    b += item(1, 360, 690, 420, -124)
    b += group(bee_lid([PURPLE, ORANGE, BLUE], dials=False), "translate(0 20) scale(1 0.55)")
    for x, y in ((140, 120), (590, 160), (600, 420), (120, 430)):
        b += sparkle(x, y, 22, "#FFF6B0")
    return svg(b, defs=lawn_defs())


def stripe_dial(colour):
    """The window's gem in one of its colours, with that colour's mark in the middle."""
    b = circle(55, 55, 50, colour, shade(colour, 0.7), 4)
    b += poly(hexagon(55, 55, 36, 30), shade(colour, 1.12), shade(colour, 0.8), 3)
    for i in range(6):
        a = math.radians(30 + 60 * i)
        b += line(55 + math.cos(a) * 36, 55 + math.sin(a) * 36, 55 + math.cos(a) * 48, 55 + math.sin(a) * 48, shade(colour, 0.8), 2.5)
    b += path("M26 40 Q34 22 52 16", stroke="#FFFFFF", sw=6, extra=' opacity="0.7"')
    b += "  " + colour_mark(colour, 55, 57, 44) + "\n"
    return svg(b, 110, 110)


def check_knob():
    b = circle(62, 64, 54, "#000000", extra=' opacity="0.2"')
    b += circle(60, 60, 54, WOOD, WOOD_DARK, 5)
    b += circle(60, 60, 38, shade(WOOD, 1.12), WOOD_DARK, 4)
    b += circle(60, 60, 16, WOOD_DARK)
    b += path("M34 40 Q44 26 62 24", stroke="#D9AE7E", sw=6)
    return svg(b, 120, 120)

# ------------------------------------------------------------------ the house door and its handle

DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 190, 70, 340, 700


def hall_inside(x, y, w, h):
    """The hall seen through the open door: wall, far door, floor and rug."""
    b = path(door_shape(x, y, w, h), "#E9D6AE")
    b += rect(x + w * 0.36, y + h * 0.34, w * 0.28, h * 0.5, WOOD, WOOD_DARK, 3, rx=6)
    b += circle(x + w * 0.6, y + h * 0.6, 4, BRASS)
    b += rect(x + w * 0.08, y + h * 0.3, w * 0.18, h * 0.14, "#F6EBD0", WOOD_DARK, 3)
    b += poly([(x, y + h * 0.84), (x + w, y + h * 0.84), (x + w, y + h), (x, y + h)], "#8A5C3C")
    b += line(x, y + h * 0.84, x + w, y + h * 0.84, "#6B452C", 4)
    b += ellipse(x + w / 2, y + h * 0.93, w * 0.34, h * 0.05, "#9C4F3F")
    return b


def door_wall():
    b = board_wall(0, 0, 720, 790, step=46)
    b += rect(0, 770, 720, 130, "url(#lawn)")
    b += rect(150, 766, 420, 34, STONE, STONE_DARK, 3, rx=8)
    return b


def door_handle_small(lowered=False):
    return group(door_handle_parts(lowered), "translate(470 430) scale(1.35) translate(-470 -430)")


def door_handle_parts(lowered):
    hx, hy = 470, 430
    b = rect(hx - 14, hy - 30, 28, 120, IRON, IRON_DARK, 3, rx=12)
    a = -18 if lowered else 0
    b += group(line(hx, hy, hx - 70, hy, IRON_DARK, 16) + line(hx, hy, hx - 70, hy, IRON, 9), f"rotate({a} {hx} {hy})")
    b += circle(hx, hy, 14, IRON, IRON_DARK, 3)
    b += circle(hx, hy + 56, 6, BLACK) + poly([(hx - 4, hy + 58), (hx + 4, hy + 58), (hx + 6, hy + 74), (hx - 6, hy + 74)], BLACK)
    return b


def door_wire_small():
    return group(door_wire_parts(), "translate(470 430) scale(1.35) translate(-470 -430)")


def door_wire_parts():
    b = ""
    for dx in (-36, -26, -16):
        b += ellipse(470 + dx, 430, 6, 14, "none", WIRE_DARK, 3)
    # the nail on the door frame, as the handle's close view has it
    b += path("M440 420 Q490 400 519 408", stroke=WIRE_DARK, sw=3)
    b += path("M440 440 Q490 432 519 414", stroke=WIRE_DARK, sw=3)
    b += circle(519, 410, 4.5, IRON, IRON_DARK, 2)
    return b


def door_view(state):
    b = door_wall()
    x, y, w, h = DOOR_X, DOOR_Y, DOOR_W, DOOR_H
    if state in ("opening1", "opening2"):
        b += path(door_shape(x - 12, y - 12, w + 24, h + 12), WOOD, WOOD_DARK, 4)
        b += hall_inside(x, y, w, h)
        leaf_w = 190 if state == "opening1" else 46
        d = 20 if state == "opening1" else 34
        b += poly([(x, y + w / 2 - 30), (x + leaf_w, y + w / 2 - 30 + d), (x + leaf_w, y + h - d * 0.6), (x, y + h)], DOOR, DOOR_DARK, 4)
        if state == "opening1":
            b += rect(x + 24, y + 260, 120, 150, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
            b += rect(x + 24, y + 450, 120, 170, shade(DOOR, 1.1), DOOR_DARK, 3, rx=6)
            b += circle(x + 160, y + 380, 9, IRON, IRON_DARK, 3)
        return svg(b, defs=lawn_defs())
    b += front_door(x, y, w, h, handle=False)
    b += door_handle_small()
    if state == "wired":
        b += door_wire_small()
    else:
        b += circle(536, 403, 6, IRON, IRON_DARK, 2.5)
        b += path("M520 784 q10 -14 22 -4 q10 10 22 -2 q8 -10 18 0", stroke=WIRE_DARK, sw=3)
    if state == "unlocked":
        b += rect(x + w - 10, y + w / 2, 10, h - w / 2, "#2A1A12")
        b += rect(x + w - 22, y + w / 2, 12, h - w / 2, "#000000", extra=' opacity="0.15"')
    return svg(b, defs=lawn_defs())


HANDLE = (360, 320)
KEYHOLE = (360, 580)


def handle_base(ajar=False):
    b = rect(0, 0, 600, 900, DOOR)
    b += rect(40, 60, 180, 300, shade(DOOR, 1.08), DOOR_DARK, 4, rx=10)
    b += rect(40, 440, 180, 400, shade(DOOR, 1.08), DOOR_DARK, 4, rx=10)
    b += rect(500, 60, 140, 300, shade(DOOR, 1.08), DOOR_DARK, 4, rx=10)
    b += rect(500, 440, 140, 400, shade(DOOR, 1.08), DOOR_DARK, 4, rx=10)
    b += rect(590, 0, 130, 900, WOOD, WOOD_DARK, 4)
    b += line(640, 0, 640, 900, WOOD_DARK, 3)
    b += rect(660, 0, 60, 900, CREAM, "#C9B68E", 3)
    if ajar:
        b += rect(586, 0, 14, 900, "#2A1A12")
    b += rect(300, 190, 120, 520, IRON, IRON_DARK, 5, rx=50)
    b += rect(316, 210, 88, 480, "none", IRON_LIGHT, 3, rx=40)
    b += circle(360, 230, 8, IRON_DARK) + circle(360, 670, 8, IRON_DARK)
    return b


def handle_lever(lowered=False):
    hx, hy = HANDLE
    a = -16 if lowered else 0
    lev = path(f"M{hx} {hy - 26} L{hx - 200} {hy - 20} Q{hx - 236} {hy} {hx - 200} {hy + 20} L{hx} {hy + 26} Z", IRON, IRON_DARK, 5)
    lev += path(f"M{hx - 20} {hy - 12} L{hx - 190} {hy - 8}", stroke=IRON_LIGHT, sw=6)
    b = group(lev, f"rotate({a} {hx} {hy})")
    b += circle(hx, hy, 46, IRON, IRON_DARK, 5) + circle(hx, hy, 26, IRON_LIGHT, IRON_DARK, 3)
    return b


def keyhole():
    kx, ky = KEYHOLE
    b = circle(kx, ky, 40, IRON_LIGHT, IRON_DARK, 4)
    b += circle(kx, ky - 6, 14, BLACK) + poly([(kx - 7, ky), (kx + 7, ky), (kx + 11, ky + 28), (kx - 11, ky + 28)], BLACK)
    return b


def wire_loops():
    b = ""
    for x in (210, 236, 262, 288):
        b += ellipse(x, HANDLE[1], 12, 34, "none", WIRE_DARK, 7)
        b += ellipse(x, HANDLE[1], 12, 34, "none", WIRE, 3)
    for dy in (-14, 12):
        d = f"M292 {HANDLE[1] + dy} C400 {HANDLE[1] + dy - 60} 520 {HANDLE[1] + dy - 50} 612 {290 + dy / 3}"
        b += path(d, stroke=WIRE_DARK, sw=11) + path(d, stroke=WIRE, sw=5)
    for i in range(5):
        x = 420 + i * 36
        b += line(x, 266 + i * 2, x + 10, 300 - i * 3, WIRE_DARK, 4)
    b += circle(612, 290, 26, "none", WIRE_DARK, 8) + circle(612, 290, 26, "none", WIRE, 3.5)
    b += circle(612, 290, 12, IRON, IRON_DARK, 3)
    return b


def wire_fallen():
    b = circle(612, 290, 12, IRON, IRON_DARK, 3)
    b += path("M612 300 q-8 20 4 34 q10 12 -2 26", stroke=WIRE_DARK, sw=6)
    for d in ("M110 830 q20 -30 44 -8 q22 20 44 -6 q18 -22 40 0", "M480 850 q16 -26 36 -8 q18 16 38 -4"):
        b += path(d, stroke=WIRE_DARK, sw=8) + path(d, stroke=WIRE, sw=3.5)
    return b


def key_bow(cx, cy, angle):
    """The house key's bow sticking out of the keyhole, its blade inside the lock."""
    b = rect(-8, -4, 16, 40, BRASS, BRASS_DARK, 3, rx=3)
    b += circle(0, -38, 30, "none", BRASS_DARK, 20) + circle(0, -38, 30, "none", BRASS, 13)
    b += circle(0, -38, 30, "none", BRASS_LIGHT, 4)
    for a in (-50, 0, 50):
        r = math.radians(a - 90)
        b += circle(math.cos(r) * 58, -38 + math.sin(r) * 58, 11, BRASS, BRASS_DARK, 3)
    return group(b, f"translate({n(cx)} {n(cy)}) rotate({n(angle)}) scale(1.6)")


def handle_view(state):
    b = handle_base(ajar=state == "unlocked")
    b += handle_lever(lowered=state == "unlocked")
    b += keyhole()
    if state == "wired":
        b += wire_loops()
    else:
        b += wire_fallen()
    if state == "key_turn":
        b += key_bow(KEYHOLE[0], KEYHOLE[1] - 6, 0)
    if state == "unlocked":
        b += key_bow(KEYHOLE[0], KEYHOLE[1] - 6, 90)
        b += path("M430 500 A90 90 0 0 1 440 640", stroke=WHITE, sw=8, extra=' opacity="0.85"')
        b += path("M440 640 l-24 -6 m24 6 l4 -24", stroke=WHITE, sw=8, extra=' opacity="0.85"')
    return svg(b)

# ------------------------------------------------------------------ the flower beds

TALL = "#E85A71"  # the tall flower, as the flower item
TALL_DARK = "#A8344A"


def bed_ground():
    b = board_wall(0, 0, 720, 230, step=46)
    b += rect(0, 215, 720, 14, "#C9B68E")
    b += rect(0, 229, 720, 671, "url(#lawn)")
    b += rect(10, 240, 700, 600, SOIL, SOIL_DARK, 5, rx=40)
    for i in range(7):
        y = 300 + i * 80
        b += path(f"M50 {y} Q360 {y + 18} 670 {y}", stroke=SOIL_DARK, sw=3, extra=' opacity="0.5"')
    b += stones_edge(20, 720, 846, 16)
    return b


# The left bed: the flowers the bee visits, in flight order, then the rest.
BEE_LEAF = (130, 610)
VISITED = [(230, 330, PURPLE), (380, 560, ORANGE), (590, 360, BLUE)]
OTHERS = [(380, 280, RED), (505, 255, YELLOW), (688, 318, PINK), (80, 400, PURPLE), (290, 745, BLUE),
          (610, 620, ORANGE), (480, 730, RED), (170, 790, YELLOW), (250, 505, PINK), (665, 470, YELLOW),
          (60, 250, RED)]


def leftbed(bee_at=None, asleep=False):
    b = bed_ground()
    b += path("M80 840 Q100 720 118 640", stroke=GRASS_DARK, sw=8) + path("M80 840 Q100 720 118 640", stroke=GRASS, sw=4)
    b += group(path("M0 0 Q30 -40 90 -24 Q50 14 0 0 Z", GRASS, GRASS_DARK, 4), f"translate(100 {BEE_LEAF[1] + 30}) rotate(-14)")
    flowers = sorted(VISITED + OTHERS, key=lambda f: f[1])
    for x, y, c in flowers:
        b += flower(x, y, c, r=36, stem=840 - y - 10, marked=True)
    if bee_at is None:
        b += bee(BEE_LEAF[0] + 8, BEE_LEAF[1] - 6, 1.1)
    else:
        x, y, _ = VISITED[bee_at]
        b += bee(x + 4, y - 58, 0.85, asleep=asleep)
        if asleep:
            for i, (dx, dy, r) in enumerate(((46, -86, 7), (64, -110, 9), (86, -136, 11))):
                b += circle(x + dx, y + dy, r, WHITE, "#9FB6C4", 2.5)
        else:
            b += path(f"M{x - 44} {y - 70} q-20 -14 -40 -4", stroke=WHITE, sw=5, extra=' opacity="0.9"')
            b += path(f"M{x - 40} {y - 50} q-20 -6 -36 6", stroke=WHITE, sw=5, extra=' opacity="0.9"')
    return svg(b, defs=lawn_defs())


def quad_points(p0, p1, bend, step=26):
    """Points along a gentle curve from p0 to p1, `step` apart, ending short of p1."""
    (x0, y0), (x1, y1) = p0, p1
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    cx, cy = mx - dy / length * bend, my + dx / length * bend
    pts = []
    k = 400
    for i in range(k + 1):
        t = i / k
        pts.append(((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1, (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1))
    out, acc = [pts[0]], 0.0
    for a, c in zip(pts, pts[1:]):
        acc += math.hypot(c[0] - a[0], c[1] - a[1])
        if acc >= step:
            out.append(c)
            acc = 0.0
    return out


def bee_trail():
    """The bee's flight, dotted from the leaf to each flower in turn, an arrowhead at each."""
    b = ""
    stops = [(BEE_LEAF[0] + 10, BEE_LEAF[1] - 10)] + [(x, y) for x, y, _ in VISITED]
    for i, (p0, p1) in enumerate(zip(stops, stops[1:])):
        pts = quad_points(p0, p1, 40 if i % 2 == 0 else -40)
        # Leave the flower heads and the leaf free; the arrowhead sits just before the flower.
        pts = [p for p in pts if math.hypot(p[0] - p0[0], p[1] - p0[1]) > 50 and math.hypot(p[0] - p1[0], p[1] - p1[1]) > 62]
        for x, y in pts[:-1]:
            b += circle(x, y, 7, WHITE, INK, 2.5)
        (ax, ay), (bx, by) = pts[-2], pts[-1]
        a = math.degrees(math.atan2(by - ay, bx - ax))
        head = poly([(14, 0), (-12, -13), (-6, 0), (-12, 13)], WHITE, INK, 3)
        b += group(head, f"translate({n(bx)} {n(by)}) rotate({n(a)})")
    return svg(b)


def tall_flower(x, top, bottom, tilt=0):
    b = path(f"M{x} {bottom} Q{x - 14} {(top + bottom) / 2} {x} {top}", stroke="#2E6B38", sw=20)
    b += path(f"M{x} {bottom} Q{x - 14} {(top + bottom) / 2} {x} {top}", stroke="#5DB86A", sw=11)
    b += group(path("M0 0 Q-50 0 -80 -50 Q-30 -54 0 -14 Z", "#5DB86A", "#2E6B38", 4), f"translate({x - 6} {top + (bottom - top) * 0.62})")
    b += group(path("M0 0 Q50 -10 84 -56 Q30 -54 0 -14 Z", "#5DB86A", "#2E6B38", 4), f"translate({x - 2} {top + (bottom - top) * 0.4})")
    head = ""
    for i in range(6):
        head += ellipse(0, -40, 26, 34, TALL, TALL_DARK, 4, f' transform="rotate({i * 60})"')
    # Drawn as the flower item Item012: two petals lit, five seeds in the yellow heart.
    head += ellipse(0, -40, 9, 16, "#F39AAB", extra=' opacity="0.8"')
    head += ellipse(0, -40, 9, 16, "#F39AAB", extra=' opacity="0.8" transform="rotate(-60)"')
    head += circle(0, 0, 26, "#F6C445", "#B8860B", 4)
    for k in range(5):
        a = math.radians(72 * k)
        head += circle(13 * math.cos(a), 13 * math.sin(a), 4, "#D9941E")
    b += group(head, f"translate({x} {top}) rotate({tilt})")
    return b


def rightbed_view(pliers=False, flower_state="whole"):
    b = bed_ground()
    b += bush(150, 380, 180, 70) + bush(630, 420, 140, 60) + bush(300, 800, 200, 50) + bush(620, 790, 160, 50)
    b += bush(140, 820, 160, 40)
    if flower_state == "whole":
        b += tall_flower(500, 210, 760)
    elif flower_state == "cutting":
        b += tall_flower(500, 210, 760, tilt=-10)
        b += item(11, 470, 520, 240, -20)
    else:
        b += path("M500 760 Q494 700 498 640", stroke="#2E6B38", sw=20) + path("M500 760 Q494 700 498 640", stroke="#5DB86A", sw=11)
        b += ellipse(498, 640, 10, 5, "#A8E0B0", "#2E6B38", 3)
    if pliers:
        b += shadow(212, 668, 90, 18)
        b += item(2, 210, 650, 210, 65)
    return svg(b, defs=lawn_defs())

# ------------------------------------------------------------------ the gate on the left of the garden

GATE_X, GATE_Y, GATE_W, GATE_H = 150, 200, 310, 570
SOCKET = (565, 450)


def hedge(y0, y1):
    b = ""
    for i in range(10):
        b += circle(i * 80 + 20, y0 + 30 + (i % 3) * 8, 58, HEDGE, HEDGE_DARK, 4)
    b += rect(0, y0 + 30, 720, y1 - y0 - 30, HEDGE)
    for i in range(40):
        x = (i * 137) % 700 + 10
        y = y0 + 60 + (i * 89) % max(1, (y1 - y0 - 80))
        b += path(f"M{x} {y} q8 -10 16 0", stroke=HEDGE_DARK, sw=4)
    return b


# Where the meadow seen through the open gateway has the marked tree's foot (the dig).
GATE_MEADOW_DIG = (GATE_X + GATE_W * 0.22 + 24, GATE_Y + GATE_H * 0.55 + 22)


def gate_meadow_dug():
    """The dug hole and its heap at the far tree's foot, once the meadow's dig is done; over the
    open gate's view."""
    x, y = GATE_MEADOW_DIG
    b = ellipse(x, y - 7, 11, 9, "#8FD071")  # the tuft dug away: the meadow's grass over it
    b += ellipse(x + 13, y - 1, 8, 4, "#C9A27A", SOIL_DARK, 1.5)
    b += ellipse(x, y - 2, 12, 5, SOIL, SOIL_DARK, 1.5) + ellipse(x, y - 1.5, 9, 3, SOIL_DARK)
    return svg(b)


def meadow_through(x, y, w, h):
    """The sunny meadow seen through the gateway."""
    b = path(door_shape(x, y, w, h), "#D6F0FA")
    b += circle(x + w * 0.75, y + w * 0.32, 26, "#FFE27A", "#F2B33A", 3)
    hill = y + h * 0.55
    b += path(f"M{x} {hill + 30} Q{x + w * 0.3} {hill - 30} {x + w * 0.6} {hill + 10} Q{x + w * 0.8} {hill - 10} {x + w} {hill + 20} "
              f"L{x + w} {y + h} L{x} {y + h} Z", "#8FD071")
    b += rect(x + w * 0.22, hill - 50, 14, 70, WOOD_DARK)
    b += circle(x + w * 0.22 + 7, hill - 70, 42, GRASS, GRASS_DARK, 3)
    # the marked tree's foot, its tuft of grass where the dig will be (gate_meadow_dug over it)
    b += grass_tufts([GATE_MEADOW_DIG], GRASS_DARK)
    b += path(f"M{x + w * 0.4} {y + h} Q{x + w * 0.5} {hill + 80} {x + w * 0.5} {hill + 40}", stroke="#E3D6B8", sw=18)
    b += grass_tufts([(x + 40, hill + 120), (x + w - 50, hill + 150), (x + w * 0.6, hill + 200)])
    return b


def gate_leaf(x0, x1, y_top, y_bot, hinge_left, open_frac):
    """One wooden leaf of the gate; open_frac 0 shut, near 1 swung right back."""
    if open_frac == 0:
        b = rect(x0, y_top, x1 - x0, y_bot - y_top, WOOD, WOOD_DARK, 4)
        for i in range(1, 4):
            xx = x0 + (x1 - x0) * i / 4
            b += line(xx, y_top + 4, xx, y_bot - 4, WOOD_DARK, 3)
        b += rect(x0 + 4, y_top + 70, x1 - x0 - 8, 26, shade(WOOD, 0.92), WOOD_DARK, 3)
        b += rect(x0 + 4, y_bot - 110, x1 - x0 - 8, 26, shade(WOOD, 0.92), WOOD_DARK, 3)
        if hinge_left:
            b += line(x0 + 10, y_bot - 96, x1 - 10, y_top + 96, WOOD_DARK, 16) + line(x0 + 10, y_bot - 96, x1 - 10, y_top + 96, shade(WOOD, 0.92), 10)
        else:
            b += line(x1 - 10, y_bot - 96, x0 + 10, y_top + 96, WOOD_DARK, 16) + line(x1 - 10, y_bot - 96, x0 + 10, y_top + 96, shade(WOOD, 0.92), 10)
        for yy in (y_top + 83, y_bot - 97):
            hx = x0 if hinge_left else x1
            b += rect(hx - 14 if hinge_left else hx - 46, yy - 8, 60, 16, IRON, IRON_DARK, 2.5, rx=5)
        return b
    w = (x1 - x0) * (1 - open_frac)
    if hinge_left:
        pts = [(x0, y_top), (x0 + w, y_top + 30 * open_frac), (x0 + w, y_bot - 20 * open_frac), (x0, y_bot)]
    else:
        pts = [(x1 - w, y_top + 30 * open_frac), (x1, y_top), (x1, y_bot), (x1 - w, y_bot - 20 * open_frac)]
    b = poly(pts, shade(WOOD, 0.9), WOOD_DARK, 4)
    for i in (1, 2):
        if hinge_left:
            b += line(x0 + w * i / 3, y_top + 10 * open_frac * i, x0 + w * i / 3, y_bot - 7 * open_frac * i, WOOD_DARK, 3)
        else:
            b += line(x1 - w * i / 3, y_top + 10 * open_frac * i, x1 - w * i / 3, y_bot - 7 * open_frac * i, WOOD_DARK, 3)
    return b


def gate_post():
    b = rect(505, 250, 110, 530, STONE, STONE_DARK, 4, rx=6)
    b += rect(495, 230, 130, 34, STONE_DARK, "#6A655F", 3, rx=8)
    for y in (330, 560, 680):
        b += line(510, y, 610, y, STONE_DARK, 3)
    b += line(560, 264, 560, 330, STONE_DARK, 3) + line(540, 560, 540, 680, STONE_DARK, 3) + line(585, 680, 585, 778, STONE_DARK, 3)
    sx, sy = SOCKET
    b += rect(sx - 40, sy - 40, 80, 80, IRON, IRON_DARK, 4, rx=8)
    b += rect(sx - 22, sy - 22, 44, 44, "#1E2326", IRON_DARK, 3, rx=3)
    for dx, dy in ((-31, -31), (31, -31), (-31, 31), (31, 31)):
        b += circle(sx + dx, sy + dy, 4, IRON_LIGHT)
    return b


def lever_in_socket(pulled):
    sx, sy = SOCKET
    a = math.radians(-120 if not pulled else 65)
    ex, ey = sx + math.cos(a) * 130, sy + math.sin(a) * 130
    b = line(sx, sy, ex, ey, "#454C52", 22) + line(sx, sy, ex, ey, "#C5CDD3", 12)
    b += circle(sx, sy, 20, "#9AA4AA", "#454C52", 4)
    b += circle(ex, ey, 28, "#C0392B", "#8E1E16", 4) + circle(ex - 8, ey - 9, 8, "#FF9A8A")
    return b


def gate_view(state):
    defs = sky_defs() + lawn_defs()
    b = sky(0, 300) + cloud(600, 90, 1.1) + cloud(130, 130, 0.8)
    b += hedge(150, 790)
    b += rect(0, 770, 720, 130, "url(#lawn)")
    b += path("M200 900 L250 770 L370 770 L430 900 Z", "#E3D6B8", "#C9B68E", 3)
    x, y, w, h = GATE_X, GATE_Y, GATE_W, GATE_H
    b += path(door_shape(x - 22, y - 22, w + 44, h + 22), STONE, STONE_DARK, 4)
    open_frac = {"closed": 0, "lever": 0, "opening": 0.5, "open": 0.86}[state]
    top = y + w / 2 - 10
    if open_frac:
        b += meadow_through(x, y, w, h)
        b += gate_leaf(x, x + w / 2, top, y + h, True, open_frac)
        b += gate_leaf(x + w / 2, x + w, top, y + h, False, open_frac)
    else:
        b += path(door_shape(x, y, w, h), "#2E6B38")
        b += gate_leaf(x, x + w / 2, top, y + h, True, 0)
        b += gate_leaf(x + w / 2, x + w, top, y + h, False, 0)
        b += path(f"M{x} {top} A{w / 2} {w / 2} 0 0 1 {x + w} {top} Z", "none", IRON_DARK, 0)
        for i in range(7):
            a = math.radians(180 + i * 30)
            b += line(x + w / 2, top, x + w / 2 + math.cos(a) * (w / 2 - 4), top + math.sin(a) * (w / 2 - 4), IRON_DARK, 6)
        b += path(f"M{x + 4} {top} A{w / 2 - 4} {w / 2 - 4} 0 0 1 {x + w - 4} {top}", stroke=IRON_DARK, sw=8)
        b += line(x, top, x + w, top, IRON_DARK, 8)
        b += rect(x + w / 2 - 6, top + 200, 12, 120, IRON, IRON_DARK, 3, rx=4)
    b += gate_post()
    if state in ("lever", "opening", "open"):
        b += lever_in_socket(pulled=state != "lever")
    return svg(b, defs=defs)

# ------------------------------------------------------------------ the lake side

def water_defs(gid="water"):
    return vgrad(gid, "#8CCBE8", WATER)


def picket_fence(x0, x1, y, h, skip=None):
    b = rect(x0, y + h * 0.25, x1 - x0, 12, WOOD, WOOD_DARK, 2.5)
    b += rect(x0, y + h * 0.7, x1 - x0, 12, WOOD, WOOD_DARK, 2.5)
    x = x0 + 6
    while x < x1:
        if not (skip and skip[0] - 12 < x < skip[1]):
            b += path(f"M{n(x)} {n(y + h)} L{n(x)} {n(y + 10)} L{n(x + 9)} {n(y)} L{n(x + 18)} {n(y + 10)} L{n(x + 18)} {n(y + h)} Z", CREAM_LIGHT, "#B9A77E", 2.5)
        x += 30
    return b


def iron_gate_small(x, y, w, h):
    b = rect(x - 10, y - 10, 14, h + 10, IRON, IRON_DARK, 2.5)
    b += rect(x + w - 4, y - 10, 14, h + 10, IRON, IRON_DARK, 2.5)
    b += line(x, y + 6, x + w, y + 6, IRON_DARK, 5) + line(x, y + h - 8, x + w, y + h - 8, IRON_DARK, 5)
    k = max(3, int(w / 16))
    for i in range(k + 1):
        xx = x + i * w / k
        b += line(xx, y, xx, y + h, IRON_DARK, 4)
        b += circle(xx, y - 4, 4, IRON_DARK)
    return b


def jetty_planks(near_l, near_r, far_l, far_r, y_near, y_far, k=9):
    b = poly([(near_l, y_near), (near_r, y_near), (far_r, y_far), (far_l, y_far)], WOOD, WOOD_DARK, 4)
    for i in range(1, k):
        t = (i / k) ** 1.6
        y = y_near + (y_far - y_near) * (1 - (1 - i / k) ** 1.6)
        l = near_l + (far_l - near_l) * (y - y_near) / (y_far - y_near)
        r = near_r + (far_r - near_r) * (y - y_near) / (y_far - y_near)
        b += line(l, y, r, y, WOOD_DARK, max(1.5, 3 * (1 - t)))
    return b


def jetty_posts(points, h=50):
    b = ""
    for x, y in points:
        b += rect(x - 6, y, 12, h, WOOD_DARK, "#5A3A20", 2)
        b += ellipse(x, y + h, 14, 4, "#FFFFFF", extra=' opacity="0.5"')
    return b


def lakeside(horizon, clouds, island_at, waves, posts, jetty, shore, patch):
    """The lawn down to the lake, the jetty running out, and the fenced patch with its little
    iron gate on the left; the two lake-side views place these at their own distance."""
    defs = sky_defs() + water_defs() + lawn_defs()
    b = sky(0, horizon + 40) + "".join(cloud(*c) for c in clouds)
    b += rect(0, horizon, 720, shore[0] - horizon + 40, "url(#water)")
    b += island(*island_at)
    b += water_waves(horizon + 40, shore[0], waves, seed=waves)
    b += jetty_posts(posts[0], posts[1])
    b += jetty_planks(*jetty)
    line_d = f"M0 {shore[0]} Q{shore[1]} {shore[2]} {shore[3]} {shore[4]} Q{shore[5]} {shore[6]} 720 {shore[7]}"
    b += path(line_d + " L720 900 L0 900 Z", "url(#lawn)")
    b += path(line_d, stroke=SAND_DARK, sw=8)
    b += path(patch, "#7FBF6A")
    return b, defs


def garden_lake():
    b, defs = lakeside(240, [(140, 100, 1.0), (600, 70, 0.8)], (470, 252, 0.8), 6,
                       ([(468, 392), (538, 392), (452, 470), (556, 470)], 44), (432, 566, 478, 534, 560, 380, 8),
                       (540, 200, 500, 400, 540, 560, 568, 520), "M0 430 Q140 400 330 460 L330 560 L0 560 Z")
    b += bush(90, 440, 170, 46) + bush(250, 450, 110, 40)
    b += picket_fence(0, 330, 470, 90, skip=(170, 262))
    b += iron_gate_small(176, 474, 80, 86)
    b += path("M300 900 Q320 700 230 562", stroke="#E3D6B8", sw=60)
    b += path("M330 760 Q460 660 500 562", stroke="#E3D6B8", sw=46)
    b += grass_tufts([(80, 700), (600, 640), (660, 800), (160, 840), (500, 840)])
    return svg(b, defs=defs)


def lake_shore():
    b, defs = lakeside(160, [(200, 80, 0.9), (600, 110, 0.7)], (560, 172, 0.6), 8,
                       ([(488, 392), (584, 392), (462, 500), (612, 500)], 56), (410, 660, 478, 594, 660, 380, 10),
                       (640, 200, 600, 380, 640, 560, 672, 630),
                       "M0 250 Q120 220 250 240 Q360 260 380 330 L380 640 L0 640 Z")
    b += jetty_planks(380, 690, 410, 660, 900, 660, 4)
    b += bush(90, 300, 180, 60) + bush(280, 300, 150, 56)
    b += picket_fence(0, 370, 360, 250, skip=(130, 320))
    b += iron_gate_small(136, 280, 180, 330)
    # The glint of the house key behind the gate is drawn over this view until the key is taken
    # (lake_shore_glint).
    b += path("M150 900 Q220 760 226 610", stroke="#E3D6B8", sw=90)
    b += grass_tufts([(60, 720), (330, 760), (60, 860), (330, 860)])
    return svg(b, defs=defs)


def lake_shore_glint():
    return svg(sparkle(262, 380, 18, "#FFF6B0"))


# The gate near the lake, close: the bars in front, the hook and the key behind, in a gap.
KEY = (472, 372)
HOOK_TIP = (472, 300)


def lakegate_base():
    defs = lawn_defs()
    b = rect(0, 0, 720, 900, "#7FBF6A")
    b += bush(180, 200, 360, 140) + bush(560, 260, 320, 120)
    b += rect(0, 700, 720, 200, "url(#lawn)")
    b += rect(440, 110, 110, 650, WOOD, WOOD_DARK, 4)
    b += line(495, 130, 495, 740, WOOD_DARK, 2.5)
    b += circle(HOOK_TIP[0], 240, 9, IRON, IRON_DARK, 3)
    b += path(f"M{HOOK_TIP[0]} 240 L{HOOK_TIP[0]} 290 Q{HOOK_TIP[0]} 312 {HOOK_TIP[0] - 16} 304", stroke=IRON_DARK, sw=8)
    return b, defs


def lake_bars():
    b = rect(40, 60, 640, 22, IRON, IRON_DARK, 4, rx=6)
    b += rect(40, 640, 640, 22, IRON, IRON_DARK, 4, rx=6)
    for i in range(9):
        x = 60 + i * 75
        b += rect(x - 9, 30, 18, 720, IRON, IRON_DARK, 4, rx=6)
        b += path(f"M{x - 14} 36 L{x} 6 L{x + 14} 36 Z", IRON, IRON_DARK, 3)
    for x in range(97, 660, 75):
        b += circle(x, 600, 20, "none", IRON_DARK, 7) + circle(x, 600, 20, "none", IRON, 3)
    return b


def hanging_key(x, y, size=200):
    """The house key hanging by its bow, blade down; (x, y) is the top of the bow."""
    return item(3, x + 0.05 * size, y + 0.36 * size, size, 130)


def broom_reaching(tip, size=520):
    """The broom held from the bottom left, its handle's end at `tip`."""
    theta = math.atan2(tip[1] - 960, tip[0] - 20)
    cx = tip[0] - 0.432 * size * math.cos(theta)
    cy = tip[1] - 0.432 * size * math.sin(theta)
    return item(1, cx, cy, size, math.degrees(theta) + 55)


def lakegate_view(state):
    b, defs = lakegate_base()
    if state in ("key", "broom1"):
        b += hanging_key(HOOK_TIP[0] - 4, HOOK_TIP[1] - 6, 170)
    elif state == "broom2":
        b += hanging_key(318, 430, 190)
    b += lake_bars()
    if state == "reach":
        arm = path("M200 900 Q220 720 360 560 L392 584 Q270 740 290 900 Z", "#F2C9A0", "#B98A62", 4)
        hand = ellipse(390, 548, 40, 30, "#F2C9A0", "#B98A62", 4, ' transform="rotate(-40 390 548)"')
        for dx, dy in ((26, -42), (42, -28), (54, -10)):
            hand += line(390 + dx * 0.6, 548 + dy * 0.6, 390 + dx, 548 + dy, "#B98A62", 18) + line(390 + dx * 0.6, 548 + dy * 0.6, 390 + dx, 548 + dy, "#F2C9A0", 11)
        b += arm + hand
        b += path("M452 488 l18 -18 m-2 30 l24 -6", stroke=WHITE, sw=6, extra=' opacity="0.9"')
    if state == "broom1":
        b += broom_reaching((HOOK_TIP[0] - 2, HOOK_TIP[1] + 6))
    elif state == "broom2":
        b += broom_reaching((322, 428))
    return svg(b, defs=defs)

# ------------------------------------------------------------------ the jetty and the sea lion


def rock(cx, cy, rx, ry):
    b = ellipse(cx, cy + ry * 0.5, rx * 1.05, ry * 0.4, "#FFFFFF", extra=' opacity="0.35"')
    b += path(f"M{n(cx - rx)} {n(cy + ry * 0.4)} Q{n(cx - rx * 0.9)} {n(cy - ry)} {n(cx - rx * 0.2)} {n(cy - ry * 0.9)} "
              f"Q{n(cx + rx * 0.4)} {n(cy - ry * 1.2)} {n(cx + rx * 0.9)} {n(cy - ry * 0.4)} Q{n(cx + rx * 1.05)} {n(cy + ry * 0.2)} "
              f"{n(cx + rx)} {n(cy + ry * 0.5)} Z", STONE, STONE_DARK, 4)
    b += path(f"M{n(cx - rx * 0.5)} {n(cy - ry * 0.5)} Q{n(cx)} {n(cy - ry * 0.8)} {n(cx + rx * 0.5)} {n(cy - ry * 0.45)}", stroke="#CFCAC2", sw=6)
    return b


def sealion_sitting(x, y, s=1.0, pose="sit"):
    """The sea lion sitting up; (x, y) is where it sits, s its scale. Poses: sit, talk1, talk2, eat."""
    b = ""
    # Tail flippers behind.
    b += ellipse(-70, -6, 60, 18, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(12 -70 -6)"')
    b += ellipse(70, -6, 60, 18, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-12 70 -6)"')
    b += path("M-110 0 Q-120 -150 -50 -250 L50 -250 Q120 -150 110 0 Z", SEAL, "#4A3628", 4)
    b += path("M-60 -10 Q-70 -130 -20 -220 L20 -220 Q70 -130 60 -10 Z", SEAL_LIGHT)
    # Front flippers.
    if pose == "talk1":
        b += ellipse(-22, -140, 22, 60, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(30 -22 -140)"')
        b += ellipse(22, -140, 22, 60, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-30 22 -140)"')
        for d in ("M-60 -210 l-24 -16", "M60 -210 l24 -16", "M-66 -180 l-28 -2", "M66 -180 l28 -2"):
            b += path(d, stroke=WHITE, sw=6)
    elif pose == "talk2":
        b += ellipse(-110, -160, 22, 60, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-40 -110 -160)"')
        b += ellipse(110, -160, 22, 60, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(40 110 -160)"')
    else:
        b += ellipse(-96, -40, 24, 62, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(28 -96 -40)"')
        b += ellipse(96, -40, 24, 62, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-28 96 -40)"')
    # The head.
    b += ellipse(0, -300, 66, 58, SEAL, "#4A3628", 4)
    b += ellipse(0, -268, 40, 26, SEAL_LIGHT, "#4A3628", 3)
    happy = pose in ("eat", "talk2")
    if happy:
        b += path("M-36 -318 q12 -14 24 0", stroke=BLACK, sw=5) + path("M12 -318 q12 -14 24 0", stroke=BLACK, sw=5)
    else:
        b += circle(-24, -316, 9, BLACK) + circle(24, -316, 9, BLACK)
        b += circle(-21, -319, 3, WHITE) + circle(27, -319, 3, WHITE)
    b += ellipse(0, -282, 13, 9, BLACK)
    for sx in (-1, 1):
        for dy in (-6, 4):
            b += line(sx * 22, -268 + dy, sx * 58, -274 + dy * 1.6, "#3E2C21", 2.5)
    if pose in ("talk1", "talk2"):
        b += ellipse(0, -250, 20, 16 if pose == "talk1" else 10, "#5A1E1E", "#3E2C21", 3)
        b += ellipse(0, -244, 11, 6, "#E88A9A")
    elif pose == "eat":
        b += item(9, 0, -246, 70, -20)
        b += circle(-40, -262, 10, "#E8A0A0", extra=' opacity="0.6"') + circle(40, -262, 10, "#E8A0A0", extra=' opacity="0.6"')
    else:
        b += path("M-14 -256 Q0 -246 14 -256", stroke="#3E2C21", sw=3.5)
    return group(b, f"translate({n(x)} {n(y)}) scale({n(s)})")


def saddle_patch(x, y, s=1.0):
    """The red saddle cloth the fed sea lion wears, as on the island."""
    b = path("M-80 -6 Q-60 -40 0 -42 Q60 -40 80 -6 Q40 10 0 8 Q-40 10 -80 -6 Z", SADDLE, SADDLE_DARK, 4)
    b += path("M-62 -10 Q0 -32 62 -10", stroke=CREAM_LIGHT, sw=3.5, extra=' stroke-dasharray="8 8"')
    return group(b, f"translate({n(x)} {n(y)}) scale({n(s)})")


def sealion_swimming(x, y, s=1.0):
    """The sea lion in the water, side on, head up and beaming, its back offered to ride."""
    b = ellipse(0, 30, 230, 26, "#FFFFFF", extra=' opacity="0.4"')
    b += path("M-220 20 Q-200 -60 -60 -70 Q80 -76 150 -60 Q200 -40 190 20 Z", SEAL, "#4A3628", 4)
    b += ellipse(-236, 6, 36, 14, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-30 -236 6)"')
    b += ellipse(60, 14, 26, 46, SEAL_DARK, "#3E2C21", 3, ' transform="rotate(-50 60 14)"')
    b += path("M120 -50 Q150 -150 200 -170 Q250 -160 240 -110 Q200 -60 170 10 Z", SEAL, "#4A3628", 4)
    b += ellipse(210, -170, 56, 48, SEAL, "#4A3628", 4)
    b += ellipse(244, -150, 32, 22, SEAL_LIGHT, "#4A3628", 3)
    b += ellipse(262, -162, 10, 7, BLACK)
    b += path("M196 -190 q12 -14 24 0", stroke=BLACK, sw=5)
    b += path("M232 -136 Q248 -120 268 -138", "#5A1E1E", "#3E2C21", 3)
    for dy in (-6, 4):
        b += line(252, -148 + dy, 288, -150 + dy * 1.6, "#3E2C21", 2.5)
    b += circle(214, -150, 9, "#E8A0A0", extra=' opacity="0.6"')
    b += saddle_patch(-20, -58, 1.3)
    b += path("M-250 4 Q0 24 230 4 L230 60 L-250 60 Z", WATER, extra=' opacity="0.7"')
    b += path("M-250 4 Q0 24 230 4", stroke=WHITE, sw=5, extra=' opacity="0.8"')
    return group(b, f"translate({n(x)} {n(y)}) scale({n(s)})")


# Where the jetty's views seat the sea lion: (x, y, scale) as sealion_sitting takes them.
SEALION_ON = {"jetty": (470, 330, 0.22), "jetty_end": (520, 540, 0.62)}


def sealion_saddled(view):
    """The red saddle cloth over the sitting sea lion of a jetty view, once it has been fed and
    carries its rider; over that view."""
    x, y, s = SEALION_ON[view]
    return svg(group(saddle_patch(0, -22, 1.3), f"translate({n(x)} {n(y)}) scale({n(s)})"))


def sea_view(horizon=200, island_at=(190, 195), island_s=0.8):
    defs = sky_defs() + water_defs()
    b = sky(0, horizon + 10) + cloud(560, 80, 0.9)
    b += rect(0, horizon, 720, 900 - horizon, "url(#water)")
    b += island(*island_at, island_s)
    b += water_waves(horizon + 30, 880, 9, seed=3)
    return b, defs


# Where the jetty's views draw the bubbles over the shell: (cx, cy, rx, ry, bubbles), as
# bubbles_ring takes them; the bubbles are a picture of their own over the view, gone once the
# shell is taken.
BUBBLES_ON = {"jetty": (236, 360, 46, 14, 7), "jetty_end": (220, 580, 96, 30, 10)}


def jetty_bubbles(view):
    return svg(bubbles_ring(*BUBBLES_ON[view]))


def jetty():
    b, defs = sea_view(210, (520, 212), 0.7)
    b += ripple_ring(*BUBBLES_ON["jetty"][:4])
    b += rock(470, 340, 50, 26) + sealion_sitting(470, 330, 0.22)
    b += jetty_posts([(318, 330), (402, 330)], 36)
    b += jetty_planks(40, 680, 310, 410, 900, 320, 14)
    return svg(b, defs=defs)


def jetty_end():
    b, defs = sea_view(190, (360, 192), 1.0)
    b += ripple_ring(*BUBBLES_ON["jetty_end"][:4])
    b += rock(520, 560, 120, 60) + sealion_sitting(520, 540, 0.62)
    b += jetty_posts([(120, 760), (600, 760)], 60)
    b += rect(0, 720, 720, 180, WOOD, WOOD_DARK, 4)
    for x in range(0, 720, 90):
        b += line(x, 724, x, 900, WOOD_DARK, 3)
    b += rect(0, 716, 720, 16, shade(WOOD, 0.85), WOOD_DARK, 3)
    return svg(b, defs=defs)


def sealion_scene(pose):
    b, defs = sea_view(170, (140, 172), 0.7)
    b += rect(-10, 760, 180, 160, WOOD, WOOD_DARK, 4) + line(80, 760, 80, 900, WOOD_DARK, 3)
    if pose == "happy":
        b += rock(520, 660, 150, 60)
        b += sealion_swimming(320, 690, 1.05)
    else:
        b += rock(380, 720, 230, 80)
        b += sealion_sitting(380, 700, 1.02, pose)
    return svg(b, defs=defs)


def balloon_candy():
    """A speech balloon with the pink candy, pointing down to the right (the sea lion)."""
    b = path("M30 20 Q30 8 44 8 L276 8 Q290 8 290 20 L290 160 Q290 172 276 172 L230 172 L262 212 L190 172 L44 172 Q30 172 30 160 Z",
             WHITE, "#8FA6B2", 5)
    b += item(9, 160, 92, 150, -15)
    return svg(b, 300, 220)


# The swim, seen from the sea lion's back with the island ahead.
SPLASH_AT = {"left": (120, 420), "up": (360, 205), "right": (600, 420), "down": (360, 736)}


def sealion_back(x, y):
    """The sea lion from behind and above, as its rider sees it: head ahead, flippers out."""
    wake = ""
    for d in (30, 80, 130):
        wake += path(f"M{x - 30 - d * 0.7} {y + 250 + d} L{x} {y + 230 + d * 0.2} L{x + 30 + d * 0.7} {y + 250 + d}", stroke=WHITE, sw=5)
    b = group(wake, opacity=0.7)
    b += ellipse(x - 92, y + 90, 62, 20, SEAL_DARK, "#3E2C21", 3, f' transform="rotate(-24 {x - 92} {y + 90})"')
    b += ellipse(x + 92, y + 90, 62, 20, SEAL_DARK, "#3E2C21", 3, f' transform="rotate(24 {x + 92} {y + 90})"')
    b += ellipse(x - 26, y + 250, 20, 44, SEAL_DARK, "#3E2C21", 3, f' transform="rotate(24 {x - 26} {y + 250})"')
    b += ellipse(x + 26, y + 250, 20, 44, SEAL_DARK, "#3E2C21", 3, f' transform="rotate(-24 {x + 26} {y + 250})"')
    b += path(f"M{x} {y + 10} C{x + 90} {y + 20} {x + 80} {y + 180} {x} {y + 240} C{x - 80} {y + 180} {x - 90} {y + 20} {x} {y + 10} Z", SEAL, "#4A3628", 4)
    b += rect(x - 46, y + 80, 92, 74, SADDLE, SADDLE_DARK, 4, rx=22)
    b += rect(x - 34, y + 92, 68, 50, "none", CREAM_LIGHT, 3.5, rx=14, extra=' stroke-dasharray="8 8"')
    b += ellipse(x, y - 4, 50, 46, SEAL, "#4A3628", 4)
    b += ellipse(x, y - 40, 24, 14, SEAL_LIGHT, "#4A3628", 3)
    for sx in (-1, 1):
        b += line(x + sx * 38, y - 24, x + sx * 74, y - 38, "#3E2C21", 2.5)
        b += line(x + sx * 38, y - 16, x + sx * 76, y - 20, "#3E2C21", 2.5)
    return b


def splash(cx, cy, r=80):
    b = ellipse(cx, cy + r * 0.3, r * 1.1, r * 0.4, "#E8F6FC", "#FFFFFF", 3)
    for i in range(9):
        a = math.radians(-170 + i * 20)
        tx, ty = cx + math.cos(a) * r * 1.1, cy + math.sin(a) * r * 1.3
        b += path(f"M{n(cx + math.cos(a) * r * 0.3)} {n(cy)} Q{n((cx + tx) / 2 + 8)} {n((cy + ty) / 2)} {n(tx)} {n(ty)} "
                  f"Q{n((cx + tx) / 2 - 8)} {n((cy + ty) / 2 + 6)} {n(cx + math.cos(a) * r * 0.1)} {n(cy + 6)} Z", WHITE, "#CFEAF5", 2.5)
        b += circle(cx + math.cos(a) * r * 1.35, cy + math.sin(a) * r * 1.55, 8 + (i % 3) * 3, WHITE, "#CFEAF5", 2)
    b += ellipse(cx, cy + r * 0.2, r * 0.7, r * 0.25, WHITE)
    return b


SEAL_AT = (360, 330)
# The splashes of the swim to the island, in order: the island keypad's clue. Each leaves its
# arrow on the water, in a row that the arrival and the island's beach keep in sight.
SPLASH_ORDER = ("left", "up", "right", "down", "left")


def splash_trail(count):
    """The first `count` splashes' arrows left on the water, in the row along the bottom."""
    if not count:
        return ""
    return arrow_row(SPLASH_ORDER[:count], 130, 590, 830, 64)


def swim_view(splash_side=None, stage="swim", trail=0):
    defs = water_defs("sea") + sky_defs()
    if stage == "arrive":
        b = rect(0, 0, 720, 900, "url(#sea)")
        b += path("M0 0 L720 0 L720 220 Q540 300 360 270 Q180 250 0 300 Z", SAND, SAND_DARK, 4)
        b += path("M0 300 Q180 250 360 270 Q540 300 720 220", stroke=WHITE, sw=10, extra=' opacity="0.7"')
        b += bush(200, 120, 220, 60) + bush(560, 90, 260, 60)
        for x, y, s in ((120, 200, 1.8), (470, 170, 2.2), (640, 150, 1.6)):
            b += group(palm(), f"translate({x} {y}) scale({s})")
    else:
        b = rect(0, 0, 720, 900, "url(#sea)")
        b += island(360, 70, 1.1)
    b += water_waves(120, 880, 10, seed=4 if stage == "swim" else 5)
    if stage == "start":
        b += rect(0, 790, 720, 110, WOOD, WOOD_DARK, 4)
        for x in range(0, 720, 90):
            b += line(x, 794, x, 900, WOOD_DARK, 3)
    b += sealion_back(*SEAL_AT)
    if splash_side:
        b += splash(*SPLASH_AT[splash_side], {"down": 66, "up": 72}.get(splash_side, 80))
    b += splash_trail(trail)
    return svg(b, defs=defs)


# ------------------------------------------------------------------ the bubbling water

SHELL_NODE = (320, 600, 260, 340)  # picture centre and size of the ShellBubbles node


def water_base():
    """Clear water over the sandy bottom, seen from the jetty's edge (the planks at the top)."""
    defs = vgrad("clear", "#A6DCEB", "#5FA8D3")
    b = rect(0, 0, 720, 900, "url(#clear)")
    for i in range(5):
        y = 280 + i * 130
        b += path(f"M40 {y} Q200 {y - 30} 360 {y} T680 {y}", stroke="#C4E6EC", sw=10, extra=' opacity="0.8"')
    for x, y, r in ((120, 300, 30), (560, 380, 24), (620, 760, 36), (90, 760, 22), (460, 820, 18), (260, 240, 16)):
        b += ellipse(x, y, r * 1.3, r, "#86B9C9", "#6A9FB2", 3)
    b += path("M640 900 Q620 760 660 640 Q690 560 650 470", stroke="#3E8A6A", sw=14)
    b += path("M600 900 Q590 800 612 720", stroke="#3E8A6A", sw=12)
    for i in range(7):
        x = 60 + i * 100
        b += path(f"M{x} {200 + (i % 3) * 170} q30 -16 60 0 q30 16 60 0", stroke=WHITE, sw=4, extra=' opacity="0.6"')
    b += rect(0, 0, 720, 110, WOOD, WOOD_DARK, 4)
    for x in range(0, 720, 120):
        b += line(x, 0, x, 110, WOOD_DARK, 3)
    b += rect(0, 100, 720, 20, shade(WOOD, 0.8), WOOD_DARK, 3)
    return b, defs


def shell_in_water(cx, cy):
    return item(8, cx, cy, 140)


def water():
    b, defs = water_base()
    return svg(b, defs=defs)


def water_bottle():
    b, defs = water_base()
    cx, cy = SHELL_NODE[0], SHELL_NODE[1] + 100
    b += shell_in_water(cx, cy)
    b += item(5, 470, 380, 320, -60)
    for i, (x, y, r) in enumerate(((330, 360, 14), (300, 320, 10), (280, 280, 12), (250, 240, 8))):
        b += circle(x, y, r, "#E8F6FC", WHITE, 2.5)
    b += ellipse(480, 330, 160, 30, "none", WHITE, 4, ' opacity="0.7"')
    return svg(b, defs=defs)


def water_net():
    b, defs = water_base()
    cx, cy = SHELL_NODE[0], SHELL_NODE[1] + 60
    b += item(7, cx + 60, cy - 40, 380, 0)
    b += item(8, cx - 34, cy + 20, 120, 10)
    b += ellipse(cx - 30, cy - 60, 120, 30, "none", WHITE, 4, ' opacity="0.6"')
    return svg(b, defs=defs)


def bubbles(frame):
    w, h = SHELL_NODE[2], SHELL_NODE[3]
    b = item(8, w / 2, h - 70, 140)
    shift = 0 if frame == 1 else 40
    for i, (dx, y, r) in enumerate(((-10, 190, 12), (14, 150, 9), (-16, 110, 14), (10, 70, 10), (-6, 30, 13), (18, 250, 8))):
        yy = (y - shift) % 260 + 10
        x = w / 2 + dx + (8 if frame == 2 and i % 2 else 0)
        b += circle(x, yy, r, "#E8F6FC", WHITE, 3, ' opacity="0.9"')
        b += circle(x - r * 0.35, yy - r * 0.35, r * 0.25, WHITE)
    return svg(b, w, h)

# ------------------------------------------------------------------ writing


def alone(draw):
    """draw, numbering its item copies from the first: a picture's ids are the same whichever
    pictures are drawn before it."""
    def drawn():
        _item_count[0] = 0
        return draw()
    return drawn


def main():
    write_pictures(__doc__, OUT, {name: alone(draw) for name, draw in PICTURES.items()})


PICTURES = {
    "garden_house": garden_house,
    "front_of_house": front_of_house,
    **{f"{view}_{part}_{state}": (lambda v=view, p=part, s=state: lawn_part(v, p, s))
       for view in LAWN_PARTS
       for part, states in (("door", ("wired", "cut", "ajar")), ("flower", ("whole", "cut")),
                            ("box", ("closed", "broom", "empty")),
                            ("lid", ("closed", "sickle", "open")))
       for state in states},
    "boxlid_closed": lambda: boxlid("closed"),
    "boxlid_broom": lambda: boxlid("broom"),
    "boxlid_empty": lambda: boxlid("empty"),
    "boxlid_open": lambda: boxlid("empty", iron_open=True),
    "lid_closed": lid_closed,
    "lid_turning": lid_turning,
    "lid_open_sickle": lid_open_sickle,
    "lid_open": lid_open,
    "box_lock": box_lock,
    "box_lock_open": box_lock_open,
    "stripe_dial_red": lambda: stripe_dial(RED),
    "stripe_dial_orange": lambda: stripe_dial(ORANGE),
    "stripe_dial_yellow": lambda: stripe_dial(YELLOW),
    "stripe_dial_pink": lambda: stripe_dial(PINK),
    "stripe_dial_purple": lambda: stripe_dial(PURPLE),
    "stripe_dial_blue": lambda: stripe_dial(BLUE),
    "check_knob": check_knob,
    "door_wired": lambda: door_view("wired"),
    "door_cut": lambda: door_view("cut"),
    "door_unlocked": lambda: door_view("unlocked"),
    "door_opening1": lambda: door_view("opening1"),
    "door_opening2": lambda: door_view("opening2"),
    "handle_wired": lambda: handle_view("wired"),
    "handle_cut": lambda: handle_view("cut"),
    "handle_key_turn": lambda: handle_view("key_turn"),
    "handle_unlocked": lambda: handle_view("unlocked"),
    "leftbed_bee": lambda: leftbed(),
    "leftbed_after": lambda: leftbed(2, asleep=True),
    "bee_fly1": lambda: leftbed(0),
    "bee_fly2": lambda: leftbed(1),
    "bee_fly3": lambda: leftbed(2),
    "bee_trail": bee_trail,
    "rightbed_pliers": lambda: rightbed_view(pliers=True),
    "rightbed": lambda: rightbed_view(),
    "rightbed_cutting": lambda: rightbed_view(flower_state="cutting"),
    "rightbed_cut": lambda: rightbed_view(flower_state="cut"),
    "gate_closed": lambda: gate_view("closed"),
    "gate_lever": lambda: gate_view("lever"),
    "gate_opening": lambda: gate_view("opening"),
    "gate_open": lambda: gate_view("open"),
    "gate_meadow_dug": gate_meadow_dug,
    "garden_lake": garden_lake,
    "lake_shore": lake_shore,
    "lake_shore_glint": lake_shore_glint,
    "lakegate_key": lambda: lakegate_view("key"),
    "lakegate": lambda: lakegate_view("empty"),
    "lakegate_reach": lambda: lakegate_view("reach"),
    "lakegate_broom1": lambda: lakegate_view("broom1"),
    "lakegate_broom2": lambda: lakegate_view("broom2"),
    "jetty": jetty,
    "jetty_end": jetty_end,
    "jetty_bubbles": lambda: jetty_bubbles("jetty"),
    "jetty_end_bubbles": lambda: jetty_bubbles("jetty_end"),
    "jetty_saddle": lambda: sealion_saddled("jetty"),
    "jetty_end_saddle": lambda: sealion_saddled("jetty_end"),
    "sealion": lambda: sealion_scene("sit"),
    "sealion_talk1": lambda: sealion_scene("talk1"),
    "sealion_talk2": lambda: sealion_scene("talk2"),
    "sealion_eating": lambda: sealion_scene("eat"),
    "sealion_happy": lambda: sealion_scene("happy"),
    "balloon_candy": balloon_candy,
    "swim_start": lambda: swim_view(stage="start"),
    "swim": lambda: swim_view(),
    "swim_splash_left": lambda: swim_view("left", trail=1),
    "swim_splash_up": lambda: swim_view("up", trail=2),
    "swim_splash_right": lambda: swim_view("right", trail=3),
    "swim_splash_down": lambda: swim_view("down", trail=4),
    "swim_splash_left2": lambda: swim_view("left", trail=5),
    "swim_arrive": lambda: swim_view(stage="arrive", trail=5),
    "water": water,
    "water_bottle": water_bottle,
    "water_net": water_net,
    "bubbles1": lambda: bubbles(1),
    "bubbles2": lambda: bubbles(2),
}

if __name__ == "__main__":
    main()
