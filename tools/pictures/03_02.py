#!/usr/bin/env python3
"""Draws the den's pictures (area file 03_02) into content/pictures/stage/03_02/.

The den holds most of the stage's clues, and several of its pictures share parts: the pointer
motif of the book spines and the den box's dials, the desk under the crystal ball's vision, the
basement wall inside the vision, the items drawn in the recipe book and the photo. Drawing them
from one script keeps every copy of a part the same. The items are copied from
content/pictures/items/, so the book and the photo show exactly what the item bar shows, and the
book cover's vine and four symbols are the emblem box's: the vine drawn by tools/pictures/03_03.py
itself, the symbol tiles copied from content/pictures/stage/03_03/ (run that script first when
they change).

    python3 tools/pictures/03_02.py [--out DIR] [PICTURE...]

Only the standard library is used; every run writes the same bytes.
"""

import math
import re
from pathlib import Path

from areas import area
from shared import (BLACK, BLUE, CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, GREEN, INK, ORANGE, PINK,
                    PURPLE, RED, SKY, STONE, STONE_DARK, WATER, WATER_DARK, WOOD, WOOD_DARK, YELLOW,
                    colour_mark)
from shared import inner_svg, num, sparkle_outline, write_pictures

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "pictures" / "stage" / "03_02"
ITEMS = ROOT / "content" / "pictures" / "items"
SYMBOLS = ROOT / "content" / "pictures" / "stage" / "03_03"  # the emblem box's symbol tiles
KITCHEN = area("03_03")  # the emblem box's vine, for the recipe book's cover

# Besides the stage's shared palette.
BRASS, BRASS_DARK = "#D9A93F", "#9A7222"
WHITE = "#FFFFFF"

# The book spines' colours, left to right, and the angle each spine's pointer shows (degrees
# clockwise from straight up). The den box's dials take the same colours and angles.
BOOKS = [(RED, 45), (GREEN, 180), (BLUE, 270), (PURPLE, 90)]


def shade(colour, factor):
    """The colour with each channel multiplied by factor (below 1 darker, above 1 lighter)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        r, g, b = (round(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02X%02X%02X" % (min(r, 255), min(g, 255), min(b, 255))


def dark(colour):
    return shade(colour, 0.68)


def copied(file, x, y, size, natural):
    """Another area's picture (one without gradients) copied in, its box's top left at (x, y)
    and size wide; natural is its own width."""
    lines = "\n".join(line for line in inner_svg(file).strip().splitlines() if line.strip())
    return (f'<g transform="translate({num(x)} {num(y)}) scale({num(size / natural)})">\n'
            f"{lines}\n</g>")


class Pic:
    """One SVG picture: its size, its gradient definitions and its shapes in drawing order."""

    def __init__(self, width=720, height=900):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self.ids = set()

    def add(self, *shapes):
        self.body.extend(shapes)

    def gradient(self, name, stops, vertical=True):
        """A two-or-more-stop linear gradient, top to bottom (or left to right)."""
        if name not in self.ids:
            self.ids.add(name)
            x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
            s = "".join(f'<stop offset="{o}%" stop-color="{c}"/>' for o, c in stops)
            self.defs.append(f'<linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
                             f'{s}</linearGradient>')
        return f"url(#{name})"

    def radial(self, name, stops, cx="50%", cy="50%", r="50%"):
        if name not in self.ids:
            self.ids.add(name)
            s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>'
                        for o, c, a in stops)
            self.defs.append(f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">'
                             f'{s}</radialGradient>')
        return f"url(#{name})"

    def item(self, number, x, y, size):
        """Item picture NNN copied in, its 100 x 100 box placed at (x, y) with the given size."""
        inner = inner_svg(ITEMS / f"Item{number}.svg")
        prefix = f"i{number}"
        inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
        inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
        defs = re.search(r"<defs>(.*?)</defs>", inner, flags=re.S)
        if defs:
            if prefix not in self.ids:
                self.ids.add(prefix)
                self.defs.append(defs.group(1).strip())
            inner = inner.replace(defs.group(0), "")
        lines = "\n".join(line for line in inner.strip().splitlines() if line.strip())
        self.add(f'<g transform="translate({num(x)} {num(y)}) scale({num(size / 100)})">\n'
                 f"{lines}\n</g>")

    def text(self):
        defs = ""
        if self.defs:
            defs = "  <defs>\n" + "".join(f"    {d}\n" for d in self.defs) + "  </defs>\n"
        body = "".join(f"  {s}\n" for s in self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
                f"{defs}{body}</svg>\n")


# ------------------------------------------------------------------ small shapes


def rect(x, y, w, h, fill, stroke=None, sw=3, rx=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    r = f' rx="{num(rx)}"' if rx else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
            f'fill="{fill}"{s}{extra}/>')


def circle(cx, cy, r, fill, stroke=None, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}"{s}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{num(sw)}"' if stroke else ""
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'fill="{fill}"{s}{extra}/>')


def path(d, fill, stroke=None, sw=3, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round" '
         f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def line(x1, y1, x2, y2, stroke, sw=3, extra=""):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'stroke="{stroke}" stroke-width="{num(sw)}" stroke-linecap="round"{extra}/>')


def poly(points, fill, stroke=None, sw=3, extra=""):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw, extra)


def group(shapes, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>\n" + "\n".join(shapes) + "\n</g>"


def polar(cx, cy, r, degrees):
    """The point at distance r from (cx, cy), degrees clockwise from straight up."""
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


# ------------------------------------------------------------------ the shared motifs


def pointer_shapes(cx, cy, length, width, degrees):
    """The pointer of the spines and the dials: an ink bar through (cx, cy), a yellow dot at the
    end it points to."""
    half = length / 2
    dot = width * 0.95
    shapes = [
        rect(cx - width / 2, cy - half + dot * 0.6, width, length - dot * 0.6, INK,
             rx=width / 2),
        circle(cx, cy - half + dot * 0.55, dot, YELLOW, dark(YELLOW), max(2, width * 0.22)),
        circle(cx, cy, width * 0.42, BRASS, BRASS_DARK, 2),
    ]
    return group(shapes, f"rotate({num(degrees)} {num(cx)} {num(cy)})")


def dial_face(cx, cy, r, rim, degrees=None):
    """A round dial with a rim of its colour, eight ticks, and (when given) its pointer."""
    shapes = [
        circle(cx, cy + r * 0.06, r, "#000000", extra=' opacity="0.18"'),
        circle(cx, cy, r, rim, dark(rim), max(2, r * 0.05)),
        circle(cx, cy, r * 0.74, CREAM_LIGHT, dark(rim), max(1.5, r * 0.03)),
    ]
    for k in range(8):
        x1, y1 = polar(cx, cy, r * 0.66, k * 45)
        x2, y2 = polar(cx, cy, r * 0.56, k * 45)
        shapes.append(line(x1, y1, x2, y2, INK, max(1.5, r * 0.045)))
    if degrees is not None:
        shapes.append(pointer_shapes(cx, cy, r * 1.2, r * 0.17, degrees))
    return "\n".join(shapes)


def crystal_ball(p, cx, cy, r, glow=False):
    """The crystal ball as the item shows it: pale blue glass, a golden collar."""
    shapes = []
    if glow:
        halo = p.radial("halo", [(0, "#E9D8FF", 0.95), (55, "#B89AF0", 0.55),
                                 (100, "#9B6FD3", 0)])
        shapes.append(circle(cx, cy, r * 2.1, halo))
    ball = p.radial("ballglass", [(0, "#F4FBFF", 1), (55, "#9ED6F2", 1), (100, "#4A9ED0", 1)],
                    cx="40%", cy="35%", r="70%")
    shapes += [
        circle(cx, cy, r, ball, "#3F7FB0", r * 0.085),
        path(f"M{num(cx - r * 0.62)} {num(cy + r * 0.34)} Q{num(cx - r * 0.28)} {num(cy + r * 0.07)} "
             f"{num(cx + r * 0.07)} {num(cy + r * 0.28)} Q{num(cx + r * 0.41)} {num(cy + r * 0.48)} "
             f"{num(cx + r * 0.69)} {num(cy + r * 0.14)}", "none", WHITE, r * 0.1,
             ' opacity="0.45"'),
        ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.31, r * 0.19, WHITE,
                extra=f' opacity="0.85" transform="rotate(-35 {num(cx - r * 0.38)} {num(cy - r * 0.45)})"'),
        circle(cx - r * 0.65, cy - r * 0.07, r * 0.086, WHITE, extra=' opacity="0.8"'),
    ]
    if glow:
        shapes.append(circle(cx, cy, r * 0.55, "#FFFFFF", extra=' opacity="0.35"'))
    return "\n".join(shapes)


def ball_stand(cx, base_y, w):
    """The brass stand on the desk: a wooden foot, a brass collar that holds the ball."""
    h = w * 0.55
    return "\n".join([
        ellipse(cx, base_y + 4, w * 0.62, w * 0.09, "#000000", extra=' opacity="0.2"'),
        rect(cx - w * 0.5, base_y - w * 0.2, w, w * 0.2, "#B07A48", WOOD_DARK, 3, rx=w * 0.09),
        poly([(cx - w * 0.27, base_y - h * 0.62), (cx + w * 0.27, base_y - h * 0.62),
              (cx + w * 0.33, base_y - w * 0.2), (cx - w * 0.33, base_y - w * 0.2)],
             "#B07A48", WOOD_DARK, 3),
        path(f"M{num(cx - w * 0.42)} {num(base_y - h * 1.05)} Q{cx} {num(base_y - h * 0.45)} "
             f"{num(cx + w * 0.42)} {num(base_y - h * 1.05)} L{num(cx + w * 0.36)} "
             f"{num(base_y - h * 0.6)} Q{cx} {num(base_y - h * 0.3)} {num(cx - w * 0.36)} "
             f"{num(base_y - h * 0.6)} Z", BRASS, BRASS_DARK, 3),
    ])


def wallpaper(p, y0, y1, x0=0, x1=720, dots="#E2CB9C"):
    """The den's wallpaper: cream with rows of small diamonds."""
    shapes = [rect(x0, y0, x1 - x0, y1 - y0,
                   p.gradient("wallpaper", [(0, "#F4E6C6"), (100, "#E3CC9E")]))]
    for row, y in enumerate(range(int(y0) + 40, int(y1) - 8, 70)):
        for x in range(x0 + 30 + (row % 2) * 45, x1 - 8, 90):
            shapes.append(poly([(x, y - 9), (x + 7, y), (x, y + 9), (x - 7, y)], dots))
    return shapes


def leaf(cx, cy, length, degrees, fill=GREEN, stroke=None):
    """A pointed leaf from (cx, cy) towards the angle."""
    tx, ty = polar(cx, cy, length, degrees)
    lx, ly = polar(cx, cy, length * 0.5, degrees - 40)
    rx_, ry_ = polar(cx, cy, length * 0.5, degrees + 40)
    return path(f"M{num(cx)} {num(cy)} Q{num(lx)} {num(ly)} {num(tx)} {num(ty)} "
                f"Q{num(rx_)} {num(ry_)} {num(cx)} {num(cy)} Z", fill, stroke or dark(fill), 2)


# ------------------------------------------------------------------ the basement wall in the vision

# The painted wall of the basement (Room03_04_01_01_01), in room units: painting, centre.
WALL = [("flame", -200, -180), ("wave", 0, -180), ("leaf", 200, -180),
        ("mountain", -130, 130), ("cloud", 130, 130)]
VISION_ORDER = ["leaf", "flame", "cloud", "wave", "mountain"]


def painting_motif(kind, cx, cy, s):
    """One of the five wall paintings, its canvas s wide, centred at (cx, cy)."""
    h = s / 2
    if kind == "flame":
        return "\n".join([
            path(f"M{num(cx)} {num(cy - h * 0.8)} Q{num(cx + h * 0.75)} {num(cy - h * 0.05)} "
                 f"{num(cx + h * 0.5)} {num(cy + h * 0.45)} Q{num(cx + h * 0.3)} {num(cy + h * 0.8)} "
                 f"{num(cx)} {num(cy + h * 0.8)} Q{num(cx - h * 0.3)} {num(cy + h * 0.8)} "
                 f"{num(cx - h * 0.5)} {num(cy + h * 0.45)} Q{num(cx - h * 0.7)} {num(cy)} "
                 f"{num(cx - h * 0.2)} {num(cy - h * 0.3)} Q{num(cx - h * 0.1)} {num(cy - h * 0.5)} "
                 f"{num(cx)} {num(cy - h * 0.8)} Z", ORANGE, dark(ORANGE), max(2, s * 0.03)),
            path(f"M{num(cx)} {num(cy - h * 0.15)} Q{num(cx + h * 0.35)} {num(cy + h * 0.3)} "
                 f"{num(cx + h * 0.2)} {num(cy + h * 0.55)} Q{num(cx)} {num(cy + h * 0.72)} "
                 f"{num(cx - h * 0.2)} {num(cy + h * 0.55)} Q{num(cx - h * 0.3)} {num(cy + h * 0.25)} "
                 f"{num(cx)} {num(cy - h * 0.15)} Z", YELLOW),
        ])
    if kind == "wave":
        shapes = []
        for k, dy in enumerate((-0.35, 0.05, 0.45)):
            y = cy + h * dy
            shapes.append(path(
                f"M{num(cx - h * 0.8)} {num(y)} Q{num(cx - h * 0.4)} {num(y - h * 0.35)} "
                f"{num(cx)} {num(y)} T{num(cx + h * 0.8)} {num(y)}", "none",
                BLUE, max(3, s * 0.09)))
        return "\n".join(shapes)
    if kind == "leaf":
        return "\n".join([
            leaf(cx - h * 0.45, cy + h * 0.55, s * 0.8, 45, GREEN),
            line(cx - h * 0.45, cy + h * 0.55, cx + h * 0.2, cy - h * 0.1, dark(GREEN),
                 max(2, s * 0.03)),
        ])
    if kind == "mountain":
        return "\n".join([
            poly([(cx - h * 0.85, cy + h * 0.6), (cx - h * 0.15, cy - h * 0.6),
                  (cx + h * 0.25, cy), (cx + h * 0.45, cy - h * 0.3),
                  (cx + h * 0.85, cy + h * 0.6)], STONE, STONE_DARK, max(2, s * 0.03)),
            poly([(cx - h * 0.15, cy - h * 0.6), (cx - h * 0.35, cy - h * 0.26),
                  (cx - h * 0.2, cy - h * 0.32), (cx - h * 0.08, cy - h * 0.2),
                  (cx + h * 0.05, cy - h * 0.32)], WHITE),
        ])
    # cloud
    return "\n".join([
        path(f"M{num(cx - h * 0.7)} {num(cy + h * 0.35)} "
             f"A{num(h * 0.28)} {num(h * 0.28)} 0 0 1 {num(cx - h * 0.45)} {num(cy - h * 0.1)} "
             f"A{num(h * 0.36)} {num(h * 0.36)} 0 0 1 {num(cx + h * 0.2)} {num(cy - h * 0.25)} "
             f"A{num(h * 0.3)} {num(h * 0.3)} 0 0 1 {num(cx + h * 0.7)} {num(cy + h * 0.35)} Z",
             WHITE, "#8A98A8", max(2, s * 0.03)),
    ])


def basement_wall(p, cx, cy, scale):
    """The painted basement wall at scale, its room centre at (cx, cy): stones, the five
    paintings in their frames, the round keystone."""
    shapes = []
    size = 160 * scale
    for kind, x, y in WALL:
        px, py = cx + x * scale, cy + y * scale
        shapes.append(rect(px - size / 2, py - size / 2, size, size, WOOD, WOOD_DARK,
                           max(2, 4 * scale), rx=8 * scale))
        canvas = SKY if kind == "cloud" else CREAM_LIGHT
        shapes.append(rect(px - size * 0.4, py - size * 0.4, size * 0.8, size * 0.8, canvas,
                           dark(CREAM), max(1.5, 2 * scale), rx=4 * scale))
        shapes.append(painting_motif(kind, px, py, size * 0.8))
    kx, ky = cx, cy + 270 * scale
    shapes.append(circle(kx, ky, 60 * scale, "#9C968D", "#6E6962", max(2, 4 * scale)))
    shapes.append(circle(kx, ky, 38 * scale, "#ADA79E", "#6E6962", max(1.5, 3 * scale)))
    # carved in it, as on the wall: the crystal ball on its stand
    shapes.append(circle(kx, ky - 8 * scale, 20 * scale, STONE, INK, max(1.5, 4 * scale)))
    shapes.append(poly([(kx - 14 * scale, ky + 12 * scale), (kx + 14 * scale, ky + 12 * scale),
                        (kx + 20 * scale, ky + 26 * scale), (kx - 20 * scale, ky + 26 * scale)],
                       STONE, INK, max(1.5, 4 * scale)))
    return shapes


def clip_to_circle(points, cx, cy, r, segments=96):
    """The part of a convex polygon inside a circle (the circle taken as a fine polygon)."""
    ring = [polar(cx, cy, r, k * 360 / segments) for k in range(segments)]
    out = points
    for k in range(segments):
        (ax, ay), (bx, by) = ring[k], ring[(k + 1) % segments]

        def inside(pt):
            return (bx - ax) * (pt[1] - ay) - (by - ay) * (pt[0] - ax) >= 0

        def cross(p1, p2):
            x1, y1 = p1
            x2, y2 = p2
            dx, dy = x2 - x1, y2 - y1
            ex, ey = bx - ax, by - ay
            t = (ex * (y1 - ay) - ey * (x1 - ax)) / (ey * dx - ex * dy)
            return x1 + t * dx, y1 + t * dy

        clipped = []
        for i, cur in enumerate(out):
            prev = out[i - 1]
            if inside(cur):
                if not inside(prev):
                    clipped.append(cross(prev, cur))
                clipped.append(cur)
            elif inside(prev):
                clipped.append(cross(prev, cur))
        out = clipped
        if not out:
            break
    return out


def stones_in_circle(cx, cy, r, step_x, step_y, fill, stroke, sw=2):
    """A round piece of stone wall: rows of blocks, cut off at the circle."""
    shapes = [circle(cx, cy, r, shade(fill, 0.85))]
    y, row = cy - r, 0
    while y < cy + r:
        x = cx - r - (step_x / 2 if row % 2 else 0)
        while x < cx + r:
            x0, y0, x1, y1 = x + 2, y + 2, x + step_x - 2, y + step_y - 2
            corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
            colour = shade(fill, 1.08 if (row + int(x // step_x)) % 3 else 0.96)
            if all(math.hypot(px - cx, py - cy) <= r for px, py in corners):
                shapes.append(rect(x0, y0, x1 - x0, y1 - y0, colour, stroke, sw, rx=5))
            else:
                piece = clip_to_circle(corners, cx, cy, r)
                if len(piece) >= 3:
                    shapes.append(poly(piece, colour, stroke, sw))
            x += step_x
        y += step_y
        row += 1
    return shapes


def white_arrow(tip_x, tip_y, degrees, length, width, opacity=1.0):
    """A bold white arrow whose tip is at (tip_x, tip_y), pointing towards the angle."""
    hw, head = width / 2, width * 1.35
    pts = [(0, 0), (head, head * 1.05), (hw, head * 1.05), (hw, length), (-hw, length),
           (-hw, head * 1.05), (-head, head * 1.05)]
    shape = poly(pts, WHITE, "#3B2A5E", max(3, width * 0.22))
    op = f' opacity="{num(opacity)}"' if opacity < 1 else ""
    return group([shape], f"translate({num(tip_x)} {num(tip_y)}) rotate({num(degrees)})", op)


# ------------------------------------------------------------------ the hall: the den door


def hall_wall(p):
    """The hall's wall, wainscot and floor, drawn alike on its three walls (the others in
    tools/pictures/03_01.py and 03_03.py): the floor meets the wall at y 640."""
    shapes = [rect(0, 0, 720, 640, p.gradient("hallwall", [(0, "#F6E9CB"), (100, "#E3CDA0")]))]
    for x in range(30, 720, 90):
        shapes.append(rect(x, 0, 18, 520, "#E6D2A8", extra=' opacity="0.6"'))
    shapes += [rect(0, 520, 720, 120, "#B48456"), rect(0, 520, 720, 10, "#8E623B")]
    for x in (15, 195, 375, 555):
        shapes.append(rect(x, 545, 150, 70, WOOD, rx=6))
    shapes.append(rect(0, 640, 720, 260, p.gradient("hallfloor", [(0, "#8A5C3C"), (100, "#6B452C")])))
    for x1, y1, x2, y2 in ((0, 710, 720, 710), (0, 800, 720, 800), (150, 640, 150, 710),
                           (560, 710, 560, 800), (330, 800, 330, 900)):
        shapes.append(line(x1, y1, x2, y2, "#5C3B25", 3))
    shapes.append(rect(0, 630, 720, 12, "#6E4A2E"))
    return shapes


def hall_decor():
    """The lamp and the plant beside the den door."""
    return [
        # the wall lamp
        rect(148, 250, 14, 70, BRASS, BRASS_DARK, 2, rx=4),
        path("M120 250 L190 250 L172 200 L138 200 Z", "#F6E6A8", BRASS_DARK, 3),
        circle(155, 265, 30, "#FFF3B0", extra=' opacity="0.35"'),
        # the plant
        path("M560 660 L640 660 L628 735 L572 735 Z", "#C96B4A", "#8E4630", 3),
        rect(552, 648, 96, 18, "#D9805C", "#8E4630", 3, rx=6),
        leaf(600, 648, 95, -35, GRASS), leaf(600, 648, 110, 5, GRASS_DARK),
        leaf(600, 648, 90, 40, GRASS), leaf(600, 648, 70, -70, GRASS_DARK),
        # the small framed picture
        rect(545, 240, 110, 90, WOOD_DARK, rx=6),
        rect(555, 250, 90, 70, SKY),
        poly([(555, 320), (585, 282), (608, 305), (622, 292), (645, 320)], GRASS),
        circle(625, 268, 8, "#FFF2A8"),
    ]


def den_door_frame():
    return [
        rect(218, 150, 284, 496, WOOD_DARK, rx=10),
        rect(232, 164, 256, 476, WOOD, "#6A4226", 3),
    ]


def den_door_panels():
    shapes = []
    for x, y, w, h in ((254, 190, 96, 180), (370, 190, 96, 180),
                       (254, 400, 96, 210), (370, 400, 96, 210)):
        shapes.append(rect(x, y, w, h, "#9A6A3F", "#6A4226", 3, rx=6))
        shapes.append(rect(x + 10, y + 10, w - 20, h - 20, "#B0814F", extra=' opacity="0.7"',
                           rx=4))
    shapes += [
        circle(455, 420, 15, BRASS, BRASS_DARK, 3),
        circle(451, 416, 5, "#F6D77A"),
        rect(447, 440, 16, 26, BRASS, BRASS_DARK, 2, rx=4),
        circle(455, 450, 3, BRASS_DARK),
    ]
    return shapes


def den_plaque():
    return [
        circle(360, 116, 34, BRASS, BRASS_DARK, 3),
        path("M336 106 Q348 100 360 108 Q372 100 384 106 L384 128 Q372 122 360 130 "
             "Q348 122 336 128 Z", CREAM_LIGHT, INK, 2.5),
        line(360, 108, 360, 130, INK, 2.5),
    ]


def hall_dendoor():
    p = Pic()
    p.add(*hall_wall(p), *hall_decor())
    p.add(ellipse(360, 800, 250, 56, "#4F6FA8"), ellipse(360, 800, 214, 40, "none", "#E0B070", 5))
    p.add(*den_door_frame(), *den_door_panels(), *den_plaque())
    return p


def den_glimpse(p):
    """What shows through the open den door: the den's warm light, its shelf and desk."""
    return [
        rect(232, 164, 256, 476, p.gradient("denlight", [(0, "#F6E2B0"), (100, "#D9B27A")])),
        rect(232, 540, 256, 100, "#8A5C3C"),
        rect(250, 190, 80, 350, WOOD_DARK),
        rect(258, 260, 64, 8, "#5C3B25"), rect(258, 360, 64, 8, "#5C3B25"),
        rect(262, 224, 12, 36, RED), rect(276, 228, 12, 32, GREEN), rect(290, 222, 12, 38, BLUE),
        rect(304, 230, 12, 30, PURPLE),
        rect(380, 300, 90, 70, SKY, WOOD_DARK, 4),
        rect(360, 440, 128, 16, WOOD, WOOD_DARK, 3),
        rect(372, 456, 12, 84, WOOD_DARK), rect(462, 456, 12, 84, WOOD_DARK),
    ]


def hall_dendoor_open():
    p = Pic()
    p.add(*hall_wall(p), *hall_decor())
    p.add(ellipse(360, 800, 250, 56, "#4F6FA8"), ellipse(360, 800, 214, 40, "none", "#E0B070", 5))
    p.add(rect(218, 150, 284, 496, WOOD_DARK, rx=10), *den_glimpse(p))
    # the door swung into the den, seen edge-on at its hinges
    p.add(poly([(232, 164), (282, 196), (282, 614), (232, 640)], "#9A6A3F", "#6A4226", 3),
          rect(268, 400, 8, 18, BRASS, BRASS_DARK, 2, rx=3))
    p.add(*den_plaque())
    return p


# ------------------------------------------------------------------ the den


def den_bookshelf_small():
    """The bookshelf on the den's left wall, as it stands in the den."""
    x0, x1 = 112, 278
    shapes = [
        rect(x0 - 6, 70, x1 - x0 + 12, 14, WOOD_DARK, rx=4),
        rect(x0, 80, x1 - x0, 660, WOOD, WOOD_DARK, 4),
        rect(x0 + 12, 92, x1 - x0 - 24, 636, "#6A4226"),
    ]
    for y in (250, 420, 590, 728):
        shapes.append(rect(x0 + 6, y, x1 - x0 - 12, 14, WOOD, WOOD_DARK, 2))
    # top: the clock
    shapes += [circle(195, 178, 52, WOOD_DARK), circle(195, 178, 44, CREAM_LIGHT, INK, 2)]
    for k in range(12):
        a, b = polar(195, 178, 40, k * 30), polar(195, 178, 34, k * 30)
        shapes.append(line(*a, *b, INK, 2))
    shapes += [line(*polar(195, 178, 30, 300), *polar(195, 178, 30, 120), INK, 3),
               circle(*polar(195, 178, 30, 300), 5, BLACK)]
    # middle: the four books
    for k, (colour, angle) in enumerate(BOOKS):
        bx = 136 + k * 32
        shapes.append(rect(bx, 300, 28, 120, colour, dark(colour), 2, rx=3))
        shapes.append(circle(bx + 14, 360, 9, CREAM_LIGHT))
        shapes.append(pointer_shapes(bx + 14, 360, 14, 3, angle))
    # lower: the tubes and the flasks
    for k, (colour, level) in enumerate(TUBES):
        tx = 136 + k * 14
        shapes.append(rect(tx, 510, 10, 80, "#E8F4F6", "#5E8D9A", 1.5, rx=5))
        shapes.append(rect(tx + 1, 588 - 70 * level / 5, 8, 70 * level / 5, colour, rx=4))
    shapes.append(rect(130, 560, 62, 10, WOOD_DARK, rx=2))
    # the flask ornaments as the shelf's close-up draws them, in their sizes
    for (kind, size), cx in zip(FLASKS, (212, 244, 261)):
        shapes += flask_shape(kind, cx, 590, 58 * size, sw=2)
    # The bottom shelf stays bare: its close-up shows nothing there to look at.
    return shapes


def den_box_small():
    """The den box standing on the floor on the right, its four dials on the front."""
    shapes = [
        ellipse(630, 826, 86, 12, "#000000", extra=' opacity="0.22"'),
        poly([(566, 700), (694, 700), (706, 730), (554, 730)], "#B98A5A", WOOD_DARK, 3),
        rect(554, 730, 152, 94, WOOD, WOOD_DARK, 3, rx=4),
        rect(554, 730, 152, 10, WOOD_DARK),
    ]
    for k, (colour, _) in enumerate(BOOKS):
        shapes.append(dial_face(578 + k * 35, 782, 14, colour, 0))
    return shapes


def den_desk_small():
    return [
        ellipse(430, 706, 160, 14, "#000000", extra=' opacity="0.2"'),
        rect(282, 455, 296, 26, WOOD, WOOD_DARK, 3, rx=5),
        rect(296, 481, 26, 222, WOOD_DARK, rx=4),
        rect(538, 481, 26, 222, WOOD_DARK, rx=4),
        # the apron under the top, plain: no drawer to pull
        rect(330, 481, 200, 60, WOOD, WOOD_DARK, 3, rx=4),
        # the book, the photo, a candle
        rect(380, 436, 90, 20, "#8E5B36", "#5C3B25", 2, rx=3),
        line(386, 440, 464, 440, GREEN, 2.5),
        rect(306, 392, 46, 62, WOOD_DARK, rx=4),
        rect(312, 398, 34, 50, SKY),
        circle(329, 416, 8, "#F3C9A6"),
        poly([(321, 410), (329, 396), (337, 410)], BLACK),
        # the crystal ball's stand, as the desk's close-up has it (the ball is den_ball's)
        ball_stand(DEN_BALL[0], 454, 34),
    ]


# Where the den draws the crystal ball on its stand: centre and radius.
DEN_BALL = (523, 428, 15)


def den_ball():
    """The crystal ball on its stand in the den, once it is placed there; over den()."""
    p = Pic()
    p.add(crystal_ball(p, *DEN_BALL))
    return p


def den_box(state):
    """The den box on the floor: closed with its four dials, or its lid up on the kitchen key
    ("key") or on nothing ("empty"); over den()."""
    p = Pic()
    if state == "closed":
        p.add(*den_box_small())
        return p
    p.add(ellipse(630, 826, 86, 12, "#000000", extra=' opacity="0.22"'),
          # the lid stands open behind the box
          poly([(558, 700), (702, 700), (712, 640), (548, 640)], "#B98A5A", WOOD_DARK, 3),
          rect(554, 730, 152, 94, WOOD, WOOD_DARK, 3, rx=4),
          poly([(566, 700), (694, 700), (706, 730), (554, 730)], "#3E2718", WOOD_DARK, 3))
    if state == "key":
        p.item("004", 600, 676, 56)
    p.add(rect(554, 730, 152, 10, WOOD_DARK))
    for k, (colour, _) in enumerate(BOOKS):
        p.add(dial_face(578 + k * 35, 782, 14, colour, 0))
    return p


def den():
    p = Pic()
    p.add(*wallpaper(p, 0, 640))
    p.add(rect(0, 600, 720, 40, WOOD), rect(0, 596, 720, 8, WOOD_DARK),
          rect(0, 640, 720, 260, p.gradient("denfloor", [(0, "#8A5C3C"), (100, "#6B452C")])),
          rect(0, 634, 720, 10, "#6E4A2E"))
    for y in (710, 800):
        p.add(line(0, y, 720, y, "#5C3B25", 3))
    p.add(ellipse(420, 800, 230, 54, "#7A5A9E"), ellipse(420, 800, 196, 38, "none", "#E9C46A", 5))
    # the window above the desk
    p.add(rect(318, 96, 224, 250, WOOD_DARK, rx=8),
          rect(332, 110, 196, 222, p.gradient("densky", [(0, SKY), (100, "#E4F3FA")])),
          ellipse(470, 300, 80, 50, GRASS), ellipse(370, 312, 60, 36, GRASS_DARK),
          circle(368, 150, 18, "#FFF2A8"),
          rect(426, 110, 8, 222, WOOD_DARK), rect(332, 218, 196, 8, WOOD_DARK),
          path("M300 86 L560 86 L560 100 L300 100 Z", BRASS_DARK),
          path("M300 96 Q326 220 300 360 L336 360 Q352 220 336 96 Z", "#C0504D", "#8E3836", 3),
          path("M560 96 Q534 220 560 360 L524 360 Q508 220 524 96 Z", "#C0504D", "#8E3836", 3))
    # The den box and the ball on the desk are drawn over this view as the progress has left them
    # (den_box, den_ball).
    p.add(*den_desk_small(), *den_bookshelf_small())
    # a hanging lamp over the room's right side
    p.add(line(630, 0, 630, 120, INK, 3),
          path("M596 150 L664 150 L648 118 L612 118 Z", "#7A5A9E", "#4E3A6A", 3),
          circle(630, 158, 10, "#FFF3B0"))
    return p


# ------------------------------------------------------------------ the desk and the vision

DESK_TOP = 380
BALL_X, BALL_Y, BALL_R = 540, 455, 58
STAND_BASE = 565
VISION_X, VISION_Y, VISION_R = 330, 235, 232


def photo_frame_small(p, x, y, w, h):
    """The framed photo standing on the desk, in small."""
    return [
        poly([(x + w * 0.55, y + h), (x + w * 0.8, y + h + 14), (x + w * 0.62, y + h - 20)],
             WOOD_DARK),
        rect(x, y, w, h, WOOD, WOOD_DARK, 4, rx=8),
        rect(x + 12, y + 12, w - 24, h - 24, "#F3E3C4", "#B8A98C", 2),
        # witch at the desk, ball, panel box
        rect(x + 12, y + h * 0.56, w - 24, h * 0.1, WOOD_DARK),
        circle(x + w * 0.4, y + h * 0.36, w * 0.11, "#F3C9A6"),
        poly([(x + w * 0.24, y + h * 0.3), (x + w * 0.4, y + h * 0.1), (x + w * 0.56, y + h * 0.3)],
             BLACK),
        rect(x + w * 0.28, y + h * 0.44, w * 0.24, h * 0.12, PURPLE, rx=4),
        circle(x + w * 0.72, y + h * 0.49, w * 0.08, "#9ED6F2", "#3F7FB0", 1.5),
        rect(x + w * 0.66, y + h * 0.54, w * 0.12, h * 0.03, BRASS),
        rect(x + w * 0.2, y + h * 0.7, w * 0.6, h * 0.18, STONE, STONE_DARK, 2, rx=3),
        rect(x + w * 0.25, y + h * 0.74, w * 0.14, h * 0.1, "#2F8A72"),
        rect(x + w * 0.43, y + h * 0.74, w * 0.14, h * 0.1, "#1F3E7A"),
        rect(x + w * 0.61, y + h * 0.74, w * 0.14, h * 0.1, "#6B3FA0"),
    ]


def leaf_emblem(cx, cy, r):
    """The round leaf emblem: a cream medallion with a green leaf."""
    return [
        circle(cx, cy, r, CREAM_LIGHT, GRASS_DARK, max(3, r * 0.1)),
        circle(cx, cy, r * 0.8, "none", GRASS, max(2, r * 0.04)),
        leaf(cx - r * 0.38, cy + r * 0.42, r * 1.15, 45, GRASS),
        line(cx - r * 0.38, cy + r * 0.42, cx + r * 0.25, cy - r * 0.2, GRASS_DARK, max(2, r * 0.06)),
    ]


COVER_SYMBOLS = ["clover", "triangle", "heart", "diamond"]
COVER = "#8E5B36"


def book_cover_shapes(x, y, w, h, detail=True):
    """The recipe book's cover: wood-brown leather, the vine border, the leaf emblem at the top,
    the four symbols in a row of cream windows (the emblem box's own symbol tiles)."""
    shapes = [
        rect(x + 8, y + 10, w, h, "#000000", rx=14, extra=' opacity="0.22"'),
        rect(x, y, w, h, COVER, "#5C3B25", 4, rx=14),
        rect(x, y, w * 0.08, h, "#6E4428", rx=10),
        line(x + w * 0.08, y + 6, x + w * 0.08, y + h - 6, "#5C3B25", 3),
    ]
    bx = x + w * 0.08
    bw = w - w * 0.08
    inset = min(bw, h) * 0.06
    if detail:
        # The emblem box's own vine (its lid is 560 wide inside the vine), drawn to this size.
        k = min(bw, h) / 560
        x0, y0, x1, y1 = bx + inset, y + inset, bx + bw - inset, y + h - inset
        shapes.append(group([KITCHEN.vine_border(x0 / k, y0 / k, x1 / k, y1 / k)],
                            f"scale({num(k)})"))
    else:  # too small for leaves: the vine as a green line
        shapes.append(rect(bx + inset, y + inset, bw - 2 * inset, h - 2 * inset, "none", GRASS_DARK,
                           max(1.5, inset * 0.4), rx=inset))
    shapes += leaf_emblem(bx + bw / 2, y + h * 0.27, min(bw, h) * 0.14)
    win = bw * 0.17
    gap = bw * 0.04
    total = win * 4 + gap * 3
    wx = bx + (bw - total) / 2
    wy = y + h * 0.6
    for k, kind in enumerate(COVER_SYMBOLS):
        shapes.append(copied(SYMBOLS / f"symbol_{kind}.svg", wx + k * (win + gap), wy, win, 130))
    return shapes


def desk_base(p):
    shapes = wallpaper(p, 0, DESK_TOP)
    # the lower half of the window the desk stands under
    shapes += [
        rect(196, 0, 328, 318, WOOD_DARK, rx=8),
        rect(212, 0, 296, 292, p.gradient("desksky", [(0, SKY), (100, "#E4F3FA")])),
        path("M212 292 L212 250 Q290 214 370 244 Q440 200 508 236 L508 292 Z", GRASS),
        path("M212 292 L212 268 Q270 246 330 270 Q360 280 380 292 Z", GRASS_DARK),
        rect(354, 0, 12, 292, WOOD_DARK), rect(212, 120, 296, 12, WOOD_DARK),
        rect(180, 300, 360, 24, WOOD, WOOD_DARK, 3, rx=5),
        path("M168 0 Q196 160 172 330 L214 330 Q232 160 214 0 Z", "#C0504D", "#8E3836", 3),
        path("M552 0 Q524 160 548 330 L506 330 Q488 160 506 0 Z", "#C0504D", "#8E3836", 3),
    ]
    shapes += [
        rect(0, DESK_TOP - 14, 720, 18, WOOD_DARK),
        rect(0, DESK_TOP, 720, 900 - DESK_TOP, p.gradient("desktop", [(0, "#B98A5A"), (100, WOOD)])),
    ]
    for y, x0, x1 in ((470, 0, 300), (520, 420, 720), (610, 0, 160), (700, 560, 720),
                      (830, 0, 720), (760, 120, 200)):
        shapes.append(path(f"M{x0} {y} Q{(x0 + x1) / 2} {y - 8} {x1} {y}", "none", "#946638", 3))
    # the book, cover up, lying a little askew
    shapes.append(group(book_cover_shapes(222, 612, 276, 176),
                        "rotate(-3 360 700)"))
    shapes += photo_frame_small(p, 112, 392, 150, 200)
    # pens and an ink pot on the right
    shapes += [
        ellipse(630, 700, 34, 12, "#000000", extra=' opacity="0.2"'),
        rect(600, 650, 60, 50, "#3F4E7A", "#26304E", 3, rx=10),
        rect(616, 638, 28, 14, "#26304E", rx=4),
        line(632, 640, 668, 560, "#F3ECDD", 5), line(668, 560, 676, 548, INK, 3),
    ]
    return shapes


def desk(with_ball):
    p = Pic()
    p.add(*desk_base(p))
    p.add(ball_stand(BALL_X, STAND_BASE, 120))
    if with_ball:
        p.add(crystal_ball(p, BALL_X, BALL_Y, BALL_R))
    else:
        # the place the ball belongs, faintly outlined over the empty stand
        p.add(circle(BALL_X, BALL_Y, BALL_R, "none", BRASS_DARK, 3,
                     ' stroke-dasharray="10 8" opacity="0.6"'))
    return p


def order_dots(cx, cy, count):
    """A dark badge centred at (cx, cy) with `count` white dots in a row: a tile's place in the
    vision's order, read the way the swim's arrows give theirs."""
    r, step, pad = 4.5, 12, 7
    w = (count - 1) * step + 2 * r + 2 * pad
    shapes = [rect(cx - w / 2, cy - r - pad, w, 2 * (r + pad), "#3B2A5E", WHITE, 2.5, rx=r + pad)]
    for k in range(count):
        shapes.append(circle(cx + (k - (count - 1) / 2) * step, cy, r, WHITE))
    return shapes


def vision(arrows):
    """The ball glowing, the basement wall in a round vision over the desk; arrows at the first
    `arrows` paintings of the order, the newest bright and the earlier ones faded until all five
    are drawn, each tile with its place in the order as dots."""
    p = desk(False)
    p.add(rect(0, 0, 720, 900, "#2B1F4A", extra=' opacity="0.28"'))
    glow = p.radial("visionglow", [(0, "#D9C7FF", 0.0), (86, "#B89AF0", 0.0),
                                   (92, "#B89AF0", 0.75), (100, "#9B6FD3", 0)])
    # the beam from the ball up into the vision
    p.add(poly([(BALL_X - 30, BALL_Y - 30), (BALL_X + 22, BALL_Y - 40),
                (VISION_X + 120, VISION_Y + 150), (VISION_X + 40, VISION_Y + 200)],
               "#D9C7FF", extra=' opacity="0.55"'))
    p.add(circle(VISION_X, VISION_Y, VISION_R * 1.1, glow))
    p.add(circle(VISION_X, VISION_Y, VISION_R, "#9C968D", "#C9B6F5", 8))
    s = 0.5
    p.add(*stones_in_circle(VISION_X, VISION_Y, VISION_R, 70, 44, STONE, STONE_DARK, 1.5))
    p.add(*basement_wall(p, VISION_X, VISION_Y - 10, s))
    centres = {kind: (VISION_X + x * s, VISION_Y - 10 + y * s) for kind, x, y in WALL}
    for k, kind in enumerate(VISION_ORDER[:arrows]):
        cx, cy = centres[kind]
        half = 80 * s
        if kind in ("flame", "wave", "leaf"):
            tip, angle = (cx, cy - half - 4), 180
        elif kind == "mountain":
            tip, angle = (cx - half - 4, cy), 90
        else:
            tip, angle = (cx + half + 4, cy), 270
        # The newest arrow stands out while the order is being shown; once it is whole, every
        # arrow is drawn alike, and each tile's dots keep its place in the order readable.
        newest = k == arrows - 1 and arrows < len(VISION_ORDER)
        p.add(white_arrow(tip[0], tip[1], angle, 62 if newest else 54, 24 if newest else 20,
                          1.0 if newest or arrows == len(VISION_ORDER) else 0.6))
        p.add(*order_dots(cx, cy + half + 2, k + 1))
    p.add(circle(VISION_X, VISION_Y, VISION_R, "none", "#E9DDFF", 7))
    p.add(crystal_ball(p, BALL_X, BALL_Y, BALL_R, glow=True))
    return p


# ------------------------------------------------------------------ the photo

PANEL_ORDER = ["021", "015", "020"]  # star, sun, moon


def witch(cx, top):
    """The little witch smiling, from the waist up, behind the desk."""
    head_y = top + 150
    return [
        # hair behind
        ellipse(cx, head_y + 18, 62, 66, "#D9733A", "#9E4E24", 3),
        # body
        path(f"M{cx - 78} {top + 330} Q{cx - 70} {top + 215} {cx} {top + 205} "
             f"Q{cx + 70} {top + 215} {cx + 78} {top + 330} Z", PURPLE, dark(PURPLE), 4),
        path(f"M{cx - 16} {top + 208} L{cx} {top + 236} L{cx + 16} {top + 208} Z", CREAM_LIGHT,
             dark(PURPLE), 2),
        circle(cx, head_y, 52, "#F6D2B4", "#C98F6E", 3),
        # face: smiling eyes, smile, cheeks
        path(f"M{cx - 26} {head_y - 2} Q{cx - 18} {head_y - 12} {cx - 10} {head_y - 2}", "none",
             INK, 4),
        path(f"M{cx + 10} {head_y - 2} Q{cx + 18} {head_y - 12} {cx + 26} {head_y - 2}", "none",
             INK, 4),
        path(f"M{cx - 18} {head_y + 18} Q{cx} {head_y + 34} {cx + 18} {head_y + 18}", "none",
             "#A8344A", 4),
        circle(cx - 30, head_y + 14, 8, "#F2A0A0", extra=' opacity="0.7"'),
        circle(cx + 30, head_y + 14, 8, "#F2A0A0", extra=' opacity="0.7"'),
        # fringe
        path(f"M{cx - 52} {head_y - 8} Q{cx - 30} {head_y - 40} {cx} {head_y - 36} "
             f"Q{cx + 30} {head_y - 40} {cx + 52} {head_y - 8} Q{cx + 40} {head_y - 52} {cx} "
             f"{head_y - 54} Q{cx - 40} {head_y - 52} {cx - 52} {head_y - 8} Z", "#D9733A",
             "#9E4E24", 3),
        # the hat
        ellipse(cx, head_y - 44, 96, 20, "#3A2E4A", BLACK, 3),
        path(f"M{cx - 50} {head_y - 48} Q{cx - 20} {head_y - 130} {cx + 30} {head_y - 180} "
             f"Q{cx + 20} {head_y - 120} {cx + 50} {head_y - 48} Z", "#3A2E4A", BLACK, 3),
        path(f"M{cx - 48} {head_y - 56} Q{cx} {head_y - 70} {cx + 49} {head_y - 56} L{cx + 47} "
             f"{head_y - 72} Q{cx} {head_y - 84} {cx - 45} {head_y - 72} Z", ORANGE, dark(ORANGE),
             2),
        # a hand waving
        circle(cx + 96, top + 250, 16, "#F6D2B4", "#C98F6E", 3),
        path(f"M{cx + 66} {top + 300} Q{cx + 88} {top + 280} {cx + 92} {top + 262}", "none",
             PURPLE, 14),
    ]


def island_chest(cx, bottom, w):
    """The island's little chest, closed, w wide, standing at (cx, bottom)."""
    k = w / 180
    return group([
        ellipse(90, 140, 96, 10, STONE_DARK, extra=' opacity="0.5"'),
        rect(4, 58, 172, 80, WOOD, WOOD_DARK, 4, rx=8),
        path("M2 62 C2 10 178 10 178 62 Z", "#C0915E", WOOD_DARK, 4),
        rect(30, 20, 14, 118, BRASS, BRASS_DARK, 2.5, rx=3),
        rect(136, 20, 14, 118, BRASS, BRASS_DARK, 2.5, rx=3),
        rect(76, 50, 28, 30, BRASS, BRASS_DARK, 2.5, rx=5),
    ], f"translate({num(cx - w / 2)} {num(bottom - 140 * k)}) scale({num(k)})")


def photo():
    p = Pic()
    p.add(rect(0, 0, 720, 900, p.gradient("photobg", [(0, "#5C3B25"), (100, "#3E2718")])))
    # the frame and the picture inside it
    p.add(rect(34, 46, 652, 744, WOOD, WOOD_DARK, 5, rx=18),
          rect(52, 64, 616, 708, "#C79A62", WOOD_DARK, 3, rx=10))
    x0, y0, x1, y1 = 76, 88, 644, 748
    p.add(*wallpaper(p, y0, y1, x0, x1))
    # the window behind her
    p.add(rect(410, 120, 180, 150, WOOD_DARK, rx=6), rect(420, 130, 160, 130, SKY),
          ellipse(520, 250, 60, 30, GRASS), rect(496, 130, 8, 130, WOOD_DARK))
    p.add(*witch(280, 110))
    # the desk
    desk_y = 440
    p.add(rect(x0, desk_y, x1 - x0, 24, "#B98A5A", WOOD_DARK, 3),
          rect(x0, desk_y + 24, x1 - x0, 120, WOOD, WOOD_DARK, 3),
          rect(x0 + 40, desk_y + 44, 200, 70, "#9A6A3F", "#6A4226", 3, rx=6),
          rect(x1 - 240, desk_y + 44, 200, 70, "#9A6A3F", "#6A4226", 3, rx=6),
          rect(x0 + 120, desk_y + 72, 40, 10, BRASS, BRASS_DARK, 2, rx=4),
          rect(x1 - 160, desk_y + 72, 40, 10, BRASS, BRASS_DARK, 2, rx=4))
    # on the desk: the crystal ball on its stand, the book beside it
    p.add(group(book_cover_shapes(120, desk_y - 34, 130, 40, False), ""))
    # the ball sits in its stand's brass cup as on the desk (stand 120 wide there)
    stand_w, stand_base = 84, desk_y + 6
    p.add(ball_stand(505, stand_base, stand_w))
    p.add(crystal_ball(p, 505, stand_base - (STAND_BASE - BALL_Y) * stand_w / 120,
                       BALL_R * stand_w / 120))
    # the floor and the island's panel box in front of the desk
    p.add(rect(x0, desk_y + 144, x1 - x0, y1 - desk_y - 144, "#8A5C3C"))
    bx0, bx1, by0, by1 = 150, 570, 600, 742
    p.add(ellipse(360, by1, 230, 14, "#000000", extra=' opacity="0.25"'))
    # its top face with the narrow slit on the left half, as on the island
    p.add(poly([(bx0 - 4, by0 + 4), (bx0 + 14, by0 - 20), (bx1 - 14, by0 - 20), (bx1 + 4, by0 + 4)],
               shade(STONE, 1.3), STONE_DARK, 3),
          poly([(192, by0 - 4), (200, by0 - 15), (339, by0 - 15), (347, by0 - 4)], "none",
               STONE_DARK, 2.5))
    # the little chest on the right half of the top: domed lid, two brass bands, a clasp
    p.add(island_chest(469, by0 - 6, 108))
    p.add(rect(bx0, by0, bx1 - bx0, by1 - by0, STONE, STONE_DARK, 4, rx=8))
    for kx in (170, 250, 330, 410, 490):
        p.add(line(kx, by0 + 8, kx + 40, by0 + 8, shade(STONE, 1.2), 3))
    for k, number in enumerate(PANEL_ORDER):
        cx = 235 + k * 125
        p.add(rect(cx - 56, 616, 112, 112, STONE_DARK, "#5F5A54", 3, rx=10))
        p.item(number, cx - 52, 620, 104)
    # a corner mount on each of the photo's corners
    for cx, cy, r in ((x0, y0, 0), (x1, y0, 90), (x1, y1, 180), (x0, y1, 270)):
        p.add(group([poly([(0, 0), (40, 0), (0, 40)], "#E9DDC4", "#B8A98C", 2)],
                    f"translate({cx} {cy}) rotate({r})"))
    return p


# ------------------------------------------------------------------ the recipe book


def open_book(p):
    """The open book filling the view: the cover behind, two cream pages."""
    return [
        rect(0, 0, 720, 900, p.gradient("deskfar", [(0, "#B98A5A"), (100, WOOD)])),
        rect(30, 96, 660, 700, "#000000", rx=18, extra=' opacity="0.22"'),
        rect(22, 84, 676, 700, COVER, "#5C3B25", 4, rx=18),
        path("M40 104 Q200 86 356 112 L356 770 Q200 748 40 766 Z", CREAM_LIGHT, "#B8A98C", 3),
        path("M680 104 Q520 86 364 112 L364 770 Q520 748 680 766 Z", CREAM_LIGHT, "#B8A98C", 3),
        rect(350, 110, 20, 662, p.gradient("gutter", [(0, "#E2D2AC"), (50, "#C9B68A"),
                                                     (100, "#E2D2AC")], vertical=False)),
        line(60, 720, 330, 720, "#E4D6B4", 2), line(390, 720, 660, 720, "#E4D6B4", 2),
    ]


def ink_arrow(x1, y1, x2, y2, sw=6):
    """An ink arrow from one point to another, its head at the second."""
    a = math.atan2(y2 - y1, x2 - x1)
    hl = sw * 3.2
    left = (x2 - hl * math.cos(a - 0.5), y2 - hl * math.sin(a - 0.5))
    right = (x2 - hl * math.cos(a + 0.5), y2 - hl * math.sin(a + 0.5))
    back = (x2 - hl * 0.7 * math.cos(a), y2 - hl * 0.7 * math.sin(a))
    return "\n".join([line(x1, y1, back[0], back[1], INK, sw),
                      poly([(x2, y2), left, right], INK, INK, 2)])


def pips(x, y, count, r=7):
    """Small ink dots counting the step of a recipe."""
    return "\n".join(circle(x, y + k * r * 2.6, r, INK) for k in range(count))


def drawn_pot(cx, cy, w, brew=None):
    """The basement pot: a black iron pot with handles and three little feet."""
    h = w * 0.72
    shapes = [
        ellipse(cx - w * 0.3, cy + h * 0.5, w * 0.06, w * 0.09, "#3A3A40"),
        ellipse(cx + w * 0.3, cy + h * 0.5, w * 0.06, w * 0.09, "#3A3A40"),
        path(f"M{num(cx - w * 0.62)} {num(cy - h * 0.35)} Q{num(cx - w * 0.74)} {num(cy - h * 0.1)} "
             f"{num(cx - w * 0.52)} {num(cy)}", "none", "#3A3A40", w * 0.05),
        path(f"M{num(cx + w * 0.62)} {num(cy - h * 0.35)} Q{num(cx + w * 0.74)} {num(cy - h * 0.1)} "
             f"{num(cx + w * 0.52)} {num(cy)}", "none", "#3A3A40", w * 0.05),
        path(f"M{num(cx - w / 2)} {num(cy - h * 0.4)} Q{num(cx - w * 0.56)} {num(cy + h * 0.45)} "
             f"{num(cx)} {num(cy + h * 0.5)} Q{num(cx + w * 0.56)} {num(cy + h * 0.45)} "
             f"{num(cx + w / 2)} {num(cy - h * 0.4)} Z", "#4A4A52", "#2A2A30", 3),
        ellipse(cx, cy - h * 0.4, w / 2, w * 0.12, "#3A3A40", "#2A2A30", 3),
    ]
    if brew:
        shapes.append(ellipse(cx, cy - h * 0.38, w * 0.42, w * 0.08, brew))
        shapes.append(circle(cx - w * 0.12, cy - h * 0.4, w * 0.03, shade(brew, 1.5)))
        shapes.append(circle(cx + w * 0.15, cy - h * 0.37, w * 0.025, shade(brew, 1.5)))
    shapes.append(path(f"M{num(cx - w * 0.32)} {num(cy - h * 0.1)} Q{num(cx - w * 0.36)} {num(cy + h * 0.2)} "
                       f"{num(cx - w * 0.2)} {num(cy + h * 0.35)}", "none", "#6A6A74", w * 0.035))
    return shapes


def water_drop(cx, cy, s):
    h = s / 2
    return "\n".join([
        path(f"M{num(cx)} {num(cy - h)} Q{num(cx + h * 0.75)} {num(cy + h * 0.05)} "
             f"{num(cx + h * 0.62)} {num(cy + h * 0.45)} A{num(h * 0.63)} {num(h * 0.63)} 0 0 1 "
             f"{num(cx - h * 0.62)} {num(cy + h * 0.45)} Q{num(cx - h * 0.75)} {num(cy + h * 0.05)} "
             f"{num(cx)} {num(cy - h)} Z", "#3D8FE0", "#2A63A8", 3),
        ellipse(cx - h * 0.25, cy + h * 0.25, h * 0.12, h * 0.22, WHITE, extra=' opacity="0.7"'),
    ])


def flames(cx, base, w):
    return [
        path(f"M{num(cx - w / 2)} {num(base)} Q{num(cx - w * 0.45)} {num(base - w * 0.4)} "
             f"{num(cx - w * 0.2)} {num(base - w * 0.55)} Q{num(cx - w * 0.15)} {num(base - w * 0.25)} "
             f"{num(cx)} {num(base - w * 0.7)} Q{num(cx + w * 0.15)} {num(base - w * 0.25)} "
             f"{num(cx + w * 0.22)} {num(base - w * 0.55)} Q{num(cx + w * 0.45)} {num(base - w * 0.4)} "
             f"{num(cx + w / 2)} {num(base)} Z", ORANGE, dark(ORANGE), 3),
        path(f"M{num(cx - w * 0.25)} {num(base)} Q{num(cx - w * 0.15)} {num(base - w * 0.3)} "
             f"{num(cx)} {num(base - w * 0.4)} Q{num(cx + w * 0.15)} {num(base - w * 0.3)} "
             f"{num(cx + w * 0.25)} {num(base)} Z", YELLOW),
        rect(cx - w * 0.55, base - 4, w * 1.1, 14, WOOD_DARK, rx=6),
    ]


def sparkle(cx, cy, s, fill="#FFF3B0", stroke="#E2A012"):
    return path(sparkle_outline(cx, cy, s / 2), fill, stroke, 1.5)


def chain_page(p, steps, vessel):
    """The left page of a recipe: the three ingredients from top to bottom, each with its count
    of dots, joined by arrows, the last arrow into the vessel at the bottom."""
    x = 215
    ys = [185, 335, 485]
    for k, (draw, y) in enumerate(zip(steps, ys)):
        p.add(pips(128, y - 13 * k, k + 1))
        draw(x, y)
        p.add(ink_arrow(x, y + 52, x, y + 94))
    p.add(ink_arrow(x, ys[-1] + 52, x, ys[-1] + 96))
    vessel(x, 650)


def book_pot():
    p = Pic()
    p.add(*open_book(p))
    steps = [lambda x, y: p.item("008", x - 55, y - 55, 110),
             lambda x, y: p.item("012", x - 55, y - 58, 110),
             lambda x, y: p.add(water_drop(x, y, 96))]
    chain_page(p, steps, lambda x, y: p.add(*drawn_pot(x, y + 10, 190)))
    # the right page: the filled pot boiling over the fire, its brew into the flask
    p.add(*flames(520, 420, 150))
    p.add(*drawn_pot(520, 330, 200, brew="#6E8B3D"))
    for k, (dx, dy) in enumerate(((-40, -60), (0, -90), (40, -64))):
        p.add(path(f"M{520 + dx} {250 + dy + 40} q-12 -18 0 -36 q12 -18 0 -36", "none", "#B8A98C",
                   5, ' opacity="0.8"'))
    p.add(ink_arrow(520, 470, 520, 530))
    p.item("030", 445, 540, 150)
    p.add(*page_curl())
    return p


def page_curl():
    """The right page's lower corner lifted and folded back, with an arrow round it: this page
    turns to another. The fold runs from (680, 650) to (570, 762); the flap is the corner folded
    over that line, its tip at (564, 652)."""
    return [
        # the corner lifted off: the cover shows where it lay
        poly([(684, 647), (684, 768), (568, 765)], COVER),
        path("M681 650 L570 763", "none", "#5C3B25", 3),
        # the flap, its back a shade darker than the page, its shadow on the page
        poly([(676, 656), (574, 760), (556, 660)], "#000000", extra=' opacity="0.18"'),
        poly([(680, 650), (570, 762), (564, 652)], "#E9DDBE", "#B8A98C", 3),
        path("M664 664 Q620 676 584 662", "none", "#FFFFFF", 4, ' opacity="0.6"'),
        # a curved ink arrow over the corner, turning the page to the left
        path("M668 618 Q640 582 586 600", "none", INK, 6),
        poly([(570, 606), (592, 586), (594, 614)], INK, INK, 2),
    ]


# The cat in the front garden (file 01): a ginger tabby with a cream muzzle and chest.
FUR, FUR_STRIPE, FUR_LINE, FUR_CREAM = "#F0A550", "#D9822B", "#A8601E", "#FFF3DF"


def happy_cat(cx, cy, s):
    """The stage's ginger cat, well again: no scarf, a small pink nose, smiling with closed eyes,
    a heart above."""
    k = s / 200
    return group([
        path("M60 100 Q120 90 110 40 Q104 20 92 34", "none", FUR_LINE, 22),
        path("M60 100 Q120 90 110 40 Q104 20 92 34", "none", FUR, 14),
        path("M104 62 L118 58 M108 40 L121 44", "none", FUR_STRIPE, 5),
        ellipse(0, 70, 80, 58, FUR, FUR_LINE, 5),
        ellipse(0, 78, 40, 42, FUR_CREAM),
        path("M-72 56 L-56 60 M-76 78 L-58 80 M72 56 L56 60 M76 78 L58 80", "none", FUR_STRIPE, 5),
        poly([(-52, -40), (-46, -96), (-12, -66)], FUR, FUR_LINE, 5),
        poly([(52, -40), (46, -96), (12, -66)], FUR, FUR_LINE, 5),
        poly([(-44, -52), (-42, -80), (-22, -62)], "#F5B3B8"),
        poly([(44, -52), (42, -80), (22, -62)], "#F5B3B8"),
        circle(0, -10, 62, FUR, FUR_LINE, 5),
        path("M-12 -66 L-10 -46 M0 -70 L0 -48 M12 -66 L10 -46", "none", FUR_STRIPE, 6),
        path("M-62 -4 L-46 -2 M-60 12 L-46 10 M62 -4 L46 -2 M60 12 L46 10", "none", FUR_STRIPE, 5),
        ellipse(0, 16, 30, 20, FUR_CREAM),
        path("M-34 -12 Q-24 -24 -14 -12", "none", "#3A3A40", 5),
        path("M14 -12 Q24 -24 34 -12", "none", "#3A3A40", 5),
        poly([(-5, 3), (5, 3), (0, 9)], "#F08FA8"),
        path("M-14 14 Q-7 22 0 14 Q7 22 14 14", "none", "#3A3A40", 4),
        circle(-38, 8, 9, "#F2A0A0", extra=' opacity="0.7"'),
        circle(38, 8, 9, "#F2A0A0", extra=' opacity="0.7"'),
        path("M0 -118 C-22 -136 -36 -112 0 -92 C36 -112 22 -136 0 -118 Z", RED, dark(RED), 3),
    ], f"translate({num(cx)} {num(cy)}) scale({num(k)})")


def book_flask():
    p = Pic()
    p.add(*open_book(p))
    steps = [lambda x, y: p.item("027", x - 50, y - 50, 100),
             lambda x, y: p.item("028", x - 50, y - 50, 100),
             lambda x, y: p.item("029", x - 50, y - 50, 100)]
    chain_page(p, steps, lambda x, y: p.item("030", x - 80, y - 70, 160))
    # the right page: the potion, sparkling, and the cat it cures
    p.item("033", 440, 150, 160)
    p.add(sparkle(430, 170, 30), sparkle(615, 210, 24), sparkle(600, 130, 18))
    p.add(ink_arrow(520, 330, 520, 400))
    p.add(happy_cat(520, 560, 220))
    return p


def book_cover():
    p = Pic()
    p.add(rect(0, 0, 720, 900, p.gradient("deskfar", [(0, "#B98A5A"), (100, WOOD)])))
    p.add(*book_cover_shapes(80, 76, 560, 700))
    # the page edges on the book's right and bottom
    p.add(rect(636, 96, 10, 664, CREAM, "#B8A98C", 2, rx=3))
    return p


# ------------------------------------------------------------------ the bookshelf and its clues

# Left to right the liquids rise, so that the rack reads the same by place as by height.
TUBES = [(BLUE, 2), (RED, 3), (YELLOW, 4), (GREEN, 5)]
CLOCK_HANDS = [(10, "circle"), (4, "cross")]


def clock_shapes(cx, cy, r):
    shapes = [
        circle(cx, cy + r * 0.05, r * 1.08, "#000000", extra=' opacity="0.2"'),
        circle(cx, cy, r * 1.08, WOOD, WOOD_DARK, max(3, r * 0.03)),
        circle(cx, cy, r * 0.94, CREAM_LIGHT, INK, max(2, r * 0.02)),
    ]
    for hour in range(12):
        outer = r * 0.86
        inner = r * (0.68 if hour == 0 else 0.74)
        width = r * (0.07 if hour == 0 else 0.035)
        a, b = polar(cx, cy, outer, hour * 30), polar(cx, cy, inner, hour * 30)
        shapes.append(line(*a, *b, INK, width))
    for hour, tip in CLOCK_HANDS:
        end = polar(cx, cy, r * 0.5, hour * 30)
        shapes.append(line(cx, cy, *end, INK, r * 0.045))
        tx, ty = polar(cx, cy, r * 0.58, hour * 30)
        if tip == "circle":
            shapes.append(circle(tx, ty, r * 0.1, BLACK))
        else:
            d = r * 0.085
            shapes.append(group([line(tx - d, ty - d, tx + d, ty + d, BLACK, r * 0.05),
                                 line(tx - d, ty + d, tx + d, ty - d, BLACK, r * 0.05)]))
    shapes.append(circle(cx, cy, r * 0.07, BRASS, BRASS_DARK, max(2, r * 0.015)))
    return shapes


def test_tube(cx, top, bottom, w, colour, level, full_y):
    """A glass tube with five marks up its side, the top one at full_y; its liquid stands at
    mark `level` and carries its colour's mark near the bottom."""
    r = w / 2
    inner_bottom = bottom - r * 0.35
    step = (inner_bottom - full_y) / 5
    liquid_top = inner_bottom - step * level
    shapes = [
        path(f"M{num(cx - r)} {num(top)} L{num(cx - r)} {num(bottom - r)} A{num(r)} {num(r)} 0 0 0 "
             f"{num(cx + r)} {num(bottom - r)} L{num(cx + r)} {num(top)} Z", "#E8F4F6", None,
             extra=' opacity="0.8"'),
        path(f"M{num(cx - r + 3)} {num(liquid_top)} L{num(cx - r + 3)} {num(bottom - r)} "
             f"A{num(r - 3)} {num(r - 3)} 0 0 0 {num(cx + r - 3)} {num(bottom - r)} "
             f"L{num(cx + r - 3)} {num(liquid_top)} Z", colour),
        ellipse(cx, liquid_top, r - 3, max(3, w * 0.08), shade(colour, 1.35)),
    ]
    for k in range(1, 6):
        y = inner_bottom - step * k
        shapes.append(line(cx - r + 2, y, cx + r * 0.3, y, INK, max(2, w * 0.05)))
        shapes.append(line(cx - r - w * 0.16, y, cx - r - 2, y, CREAM, max(2, w * 0.05)))
    # the colour's mark below the lowest tick, where every liquid covers it
    shapes.append(colour_mark(colour, cx, inner_bottom - step * 0.45, min(w * 0.55, step * 0.72)))
    shapes += [
        path(f"M{num(cx - r)} {num(top)} L{num(cx - r)} {num(bottom - r)} A{num(r)} {num(r)} 0 0 0 "
             f"{num(cx + r)} {num(bottom - r)} L{num(cx + r)} {num(top)}", "none", "#5E8D9A",
             max(2, w * 0.05)),
        ellipse(cx, top, r + 3, max(3, w * 0.09), "#E8F4F6", "#5E8D9A", max(2, w * 0.04)),
        rect(cx + r * 0.35, top + w * 0.4, w * 0.14, (bottom - top) * 0.6, WHITE, rx=w * 0.07,
             extra=' opacity="0.7"'),
    ]
    return shapes


def rack(x0, x1, top_y, base_y):
    return [
        rect(x0, top_y, 18, base_y - top_y + 30, WOOD_DARK, rx=4),
        rect(x1 - 18, top_y, 18, base_y - top_y + 30, WOOD_DARK, rx=4),
        rect(x0 - 10, base_y, x1 - x0 + 20, 34, WOOD, WOOD_DARK, 3, rx=6),
    ]


def rack_top(x0, x1, y, tube_xs, w):
    shapes = [rect(x0 - 6, y, x1 - x0 + 12, 30, WOOD, WOOD_DARK, 3, rx=6)]
    for tx in tube_xs:
        shapes.append(ellipse(tx, y + 8, w / 2 + 6, 7, "#5C3B25"))
    return shapes


# The flask ornaments: shape, relative size (1 large, 0.75 medium, 0.5 small).
FLASKS = [("round", 1.0), ("cone", 0.5), ("tall", 0.75)]


# The flask ornaments' glass is the dark blue of the flasks in the stump box's windows, so that
# the two read as one clue.
FLASK_GLASS, FLASK_EDGE, FLASK_SHINE = "#3E6C7A", "#24424C", "#BFE3F2"


def flask_shape(kind, cx, base, height, sw=None):
    """A glass flask standing on `base`, `height` tall: round-bottomed, cone or tall narrow."""
    h = height
    glass, edge = FLASK_GLASS, FLASK_EDGE
    sw = sw or max(3, h * 0.014)
    if kind == "round":
        r = h * 0.33
        neck = h * 0.085
        cy = base - r
        d = (f"M{num(cx - neck)} {num(base - h)} L{num(cx - neck)} {num(cy - r * 0.94)} "
             f"A{num(r)} {num(r)} 0 1 0 {num(cx + neck)} {num(cy - r * 0.94)} "
             f"L{num(cx + neck)} {num(base - h)} Z")
        shine = (f"M{num(cx - r * 0.7)} {num(cy + r * 0.1)} Q{num(cx - r * 0.7)} {num(cy - r * 0.5)} "
                 f"{num(cx - r * 0.3)} {num(cy - r * 0.72)}")
    elif kind == "cone":
        wb = h * 0.42
        neck = h * 0.09
        d = (f"M{num(cx - neck)} {num(base - h)} L{num(cx - neck)} {num(base - h * 0.62)} "
             f"L{num(cx - wb)} {num(base - h * 0.06)} Q{num(cx - wb)} {num(base)} {num(cx - wb * 0.85)} {num(base)} "
             f"L{num(cx + wb * 0.85)} {num(base)} Q{num(cx + wb)} {num(base)} {num(cx + wb)} {num(base - h * 0.06)} "
             f"L{num(cx + neck)} {num(base - h * 0.62)} L{num(cx + neck)} {num(base - h)} Z")
        shine = (f"M{num(cx - neck * 0.3)} {num(base - h * 0.55)} L{num(cx - wb * 0.6)} {num(base - h * 0.15)}")
    else:
        wb = h * 0.14
        neck = h * 0.06
        d = (f"M{num(cx - neck)} {num(base - h)} L{num(cx - neck)} {num(base - h * 0.78)} "
             f"Q{num(cx - wb)} {num(base - h * 0.72)} {num(cx - wb)} {num(base - h * 0.6)} "
             f"L{num(cx - wb)} {num(base - wb * 0.6)} Q{num(cx - wb)} {num(base)} {num(cx)} {num(base)} "
             f"Q{num(cx + wb)} {num(base)} {num(cx + wb)} {num(base - wb * 0.6)} "
             f"L{num(cx + wb)} {num(base - h * 0.6)} Q{num(cx + wb)} {num(base - h * 0.72)} "
             f"{num(cx + neck)} {num(base - h * 0.78)} L{num(cx + neck)} {num(base - h)} Z")
        shine = f"M{num(cx - wb * 0.55)} {num(base - h * 0.58)} L{num(cx - wb * 0.55)} {num(base - h * 0.12)}"
    return [
        ellipse(cx, base + 3, h * 0.3 if kind != "tall" else h * 0.16, h * 0.03, "#000000",
                extra=' opacity="0.2"'),
        path(d, glass, None),
        path(d, "none", edge, sw),
        path(shine, "none", FLASK_SHINE, sw * 1.6, ' opacity="0.8"'),
        rect(cx - (h * 0.12 if kind == "round" else h * 0.13 if kind == "cone" else h * 0.085),
             base - h - sw, (h * 0.24 if kind == "round" else h * 0.26 if kind == "cone" else h * 0.17),
             sw * 2.4, FLASK_SHINE, edge, sw * 0.8, rx=sw),
    ]


def shelf_back(p):
    return [rect(0, 0, 720, 900, p.gradient("shelfback", [(0, "#6A4226"), (100, "#4E2F1A")]))]


def bookshelf():
    p = Pic()
    p.add(*wallpaper(p, 0, 900))
    p.add(rect(50, 24, 620, 830, WOOD, WOOD_DARK, 5, rx=10),
          rect(70, 44, 580, 790, p.gradient("shelfback", [(0, "#6A4226"), (100, "#4E2F1A")])))
    for y in (292, 556, 818):
        p.add(rect(62, y, 596, 22, WOOD, WOOD_DARK, 3, rx=4))
    # top shelf: the clock, a candle, a potted sprout
    p.add(*clock_shapes(360, 170, 100))
    p.add(rect(140, 226, 26, 66, "#F3ECDD", "#B8A98C", 2, rx=4),
          path("M153 226 Q145 212 153 198 Q161 212 153 226 Z", ORANGE),
          rect(126, 282, 54, 12, BRASS, BRASS_DARK, 2, rx=4))
    p.add(path("M540 292 L600 292 L592 244 L548 244 Z", "#C96B4A", "#8E4630", 3),
          leaf(570, 244, 52, -30, GRASS), leaf(570, 244, 60, 10, GRASS_DARK),
          leaf(570, 244, 44, 50, GRASS))
    # middle shelf: the four books with their pointers, between two bookends
    for k, (colour, angle) in enumerate(BOOKS):
        x = 186 + k * 90
        p.add(rect(x, 330, 78, 226, colour, dark(colour), 3, rx=6),
              rect(x, 350, 78, 8, dark(colour)), rect(x, 526, 78, 8, dark(colour)),
              circle(x + 39, 442, 28, CREAM_LIGHT, dark(colour), 3),
              pointer_shapes(x + 39, 442, 44, 7, angle),
              colour_mark(colour, x + 39, 497, 30))
    p.add(poly([(150, 556), (150, 420), (176, 420), (176, 556)], STONE, STONE_DARK, 3),
          poly([(544, 556), (544, 420), (570, 420), (570, 556)], STONE, STONE_DARK, 3))
    # lower shelf: the tube rack on the left, the flask ornaments on the right
    tube_xs = [128 + k * 52 for k in range(4)]
    p.add(*rack(100, 330, 606, 782))
    for tx, (colour, level) in zip(tube_xs, TUBES):
        p.add(*test_tube(tx, 588, 784, 34, colour, level, 648))
    p.add(*rack_top(100, 330, 604, tube_xs, 34))
    for (kind, size), cx in zip(FLASKS, (440, 540, 612)):
        p.add(*flask_shape(kind, cx, 818, 220 * size))
    return p


def spines():
    p = Pic()
    p.add(*shelf_back(p))
    p.add(rect(0, 760, 720, 60, WOOD, WOOD_DARK, 3), rect(0, 820, 720, 80, WOOD_DARK))
    for k, (colour, angle) in enumerate(BOOKS):
        x = 78 + k * 146
        w = 130
        p.add(rect(x + 6, 126, w, 640, "#000000", rx=10, extra=' opacity="0.25"'),
              rect(x, 120, w, 640, colour, dark(colour), 4, rx=10),
              rect(x, 168, w, 14, dark(colour)), rect(x, 190, w, 5, shade(colour, 1.3)),
              rect(x, 700, w, 14, dark(colour)), rect(x, 686, w, 5, shade(colour, 1.3)),
              rect(x + 10, 128, 10, 624, shade(colour, 1.25), rx=5, extra=' opacity="0.6"'),
              circle(x + w / 2, 440, 56, CREAM_LIGHT, dark(colour), 5),
              pointer_shapes(x + w / 2, 440, 92, 15, angle),
              colour_mark(colour, x + w / 2, 590, 70))
    return p


def clock():
    p = Pic()
    p.add(*shelf_back(p))
    p.add(rect(0, 770, 720, 40, WOOD, WOOD_DARK, 3), rect(0, 810, 720, 90, WOOD_DARK))
    p.add(*clock_shapes(360, 420, 270))
    return p


def testtubes():
    p = Pic()
    p.add(*shelf_back(p))
    p.add(rect(0, 760, 720, 40, WOOD, WOOD_DARK, 3), rect(0, 800, 720, 100, WOOD_DARK))
    tube_xs = [180 + k * 120 for k in range(4)]
    p.add(*rack(100, 620, 150, 726))
    for tx, (colour, level) in zip(tube_xs, TUBES):
        p.add(*test_tube(tx, 120, 730, 84, colour, level, 232))
    p.add(*rack_top(100, 620, 148, tube_xs, 84))
    return p


def flasks():
    p = Pic()
    p.add(*shelf_back(p))
    p.add(rect(0, 720, 720, 40, WOOD, WOOD_DARK, 3), rect(0, 760, 720, 140, WOOD_DARK))
    for (kind, size), cx in zip(FLASKS, (190, 442, 612)):
        p.add(*flask_shape(kind, cx, 722, 500 * size))
    return p


# ------------------------------------------------------------------ the den box

BOX = dict(x0=70, x1=650, top=300, lid=420, bottom=730)


def box_body(dial_angles, open_state):
    """The den box standing on the floor: its front with the four dials, its lid shut or up."""
    x0, x1, top, lid, bottom = BOX["x0"], BOX["x1"], BOX["top"], BOX["lid"], BOX["bottom"]
    shapes = [ellipse(360, bottom + 10, 300, 26, "#000000", extra=' opacity="0.25"')]
    if open_state:
        # the lid stands up behind the box, its inside facing us
        shapes += [
            poly([(x0 + 30, top), (x1 - 30, top), (x1 - 10, 100), (x0 + 10, 100)], "#8E6038",
                 WOOD_DARK, 4),
            poly([(x0 + 52, top - 8), (x1 - 52, top - 8), (x1 - 34, 122), (x0 + 34, 122)],
                 "#B98A5A", WOOD_DARK, 3),
        ]
        shapes += lid_boards(x0, x1, top)
        # the box's open top: its dark inside with a cushion
        shapes += [
            poly([(x0 + 30, top), (x1 - 30, top), (x1, lid), (x0, lid)], WOOD_DARK, "#5C3B25", 4),
            poly([(x0 + 56, top + 14), (x1 - 56, top + 14), (x1 - 30, lid - 12), (x0 + 30, lid - 12)],
                 "#7A3E58", "#4E2438", 3),
        ]
    else:
        shapes += [
            poly([(x0 + 30, top), (x1 - 30, top), (x1, lid), (x0, lid)], "#B98A5A", WOOD_DARK, 4),
            poly([(x0 + 70, top + 22), (x1 - 70, top + 22), (x1 - 48, lid - 22), (x0 + 48, lid - 22)],
                 "none", "#946638", 3),
        ]
    shapes += [
        rect(x0, lid, x1 - x0, bottom - lid, WOOD, WOOD_DARK, 4, rx=6),
        rect(x0, lid, x1 - x0, 14, WOOD_DARK),
        rect(x0 + 24, lid + 36, x1 - x0 - 48, bottom - lid - 66, "#9A6A3F", "#6A4226", 3, rx=10),
    ]
    for cx, cy in ((x0 + 8, lid + 8), (x1 - 8, lid + 8), (x0 + 8, bottom - 8), (x1 - 8, bottom - 8)):
        shapes.append(circle(cx, cy, 14, BRASS, BRASS_DARK, 3))
    step = (x1 - x0 - 48) / 4
    for k, (colour, _) in enumerate(BOOKS):
        cx = x0 + 24 + step * (k + 0.5)
        shapes.append(dial_face(cx, (lid + bottom) / 2 + 4, 52, colour, dial_angles[k]))
        shapes.append(colour_mark(colour, cx, bottom - 56, 24))
    return shapes


def lid_boards(x0, x1, top):
    """The boards' seams on the inside of the raised lid."""
    return [line(x0 + 80, top - 40, x1 - 80, top - 40, "#946638", 3),
            line(x0 + 70, top - 110, x1 - 70, top - 110, "#946638", 3)]


def den_floor(p):
    return wallpaper(p, 0, 520) + [
        rect(0, 490, 720, 34, WOOD), rect(0, 486, 720, 8, WOOD_DARK),
        rect(0, 524, 720, 376, p.gradient("denfloor", [(0, "#8A5C3C"), (100, "#6B452C")])),
        line(0, 620, 720, 620, "#5C3B25", 3), line(0, 760, 720, 760, "#5C3B25", 3),
    ]


SOLVED = [angle for _, angle in BOOKS]


def denbox_closed():
    p = Pic()
    p.add(*den_floor(p), *box_body([0, 0, 0, 0], False))
    return p


def denbox_key():
    p = Pic()
    p.add(*den_floor(p), *box_body(SOLVED, True))
    p.item("004", 360 - 75, 378 - 75, 150)
    p.add(sparkle(430, 352, 26, WHITE, "#9AA6AE"))
    return p


def denbox_empty():
    p = Pic()
    p.add(*den_floor(p), *box_body(SOLVED, True))
    return p


# The dial view: the box's front close, room units -> picture: x + 360, y + 450.
DIAL_Y, DIAL_XS, DIAL_SIZE = -170, (-240, -80, 80, 240), 140


def denbox_front(p):
    shapes = [rect(0, 0, 720, 900, p.gradient("boxfront", [(0, "#B0804F"), (100, "#9A6A3F")]))]
    for y in (90, 180, 640, 760, 850):
        shapes.append(path(f"M0 {y} Q360 {y - 12} 720 {y}", "none", "#8A5C34", 3))
    shapes += [
        rect(30, 120, 660, 500, "#8E6038", "#6A4226", 4, rx=24),
        rect(46, 136, 628, 468, "none", "#B0804F", 3, rx=18),
    ]
    for cx, cy in ((60, 60), (660, 60), (60, 840), (660, 840)):
        shapes.append(circle(cx, cy, 26, BRASS, BRASS_DARK, 4))
        shapes.append(circle(cx, cy, 8, BRASS_DARK))
    for (colour, _), x in zip(BOOKS, DIAL_XS):
        shapes.append(circle(x + 360, DIAL_Y + 450, DIAL_SIZE / 2 + 6, "#5C3B25"))
        shapes += little_book(x + 360, 164, colour)
    # the slot the check button sits in
    shapes.append(rect(230, 510, 260, 140, "#5C3B25", rx=30))
    return shapes


def little_book(cx, cy, colour):
    """A small upright book in the dial's colour, inlaid above it."""
    return [rect(cx - 22, cy - 34, 44, 68, colour, dark(colour), 3, rx=5),
            rect(cx - 22, cy - 25, 44, 5, dark(colour)), rect(cx - 22, cy + 20, 44, 5, dark(colour)),
            colour_mark(colour, cx, cy, 30)]


def denbox_lock():
    p = Pic()
    p.add(*denbox_front(p))
    return p


def denbox_lock_open():
    """The solve: the dials stand at the answer, glowing, and the lid springs open."""
    p = Pic()
    p.add(*denbox_front(p))
    for (colour, angle), x in zip(BOOKS, DIAL_XS):
        p.add(circle(x + 360, DIAL_Y + 450, DIAL_SIZE / 2 + 18, "#B6F0A0", extra=' opacity="0.8"'))
        p.add(dial_face(x + 360, DIAL_Y + 450, DIAL_SIZE / 2, colour, angle))
    p.add(rect(230, 510, 260, 140, "#5C3B25", rx=30),
          rect(250, 525, 220, 110, "#7BC46A", "#4E9A4E", 4, rx=24))
    p.add(*check_mark(360, 580, 60, WHITE))
    for x, y, s in ((120, 130, 40), (600, 120, 34), (360, 90, 46), (200, 680, 30), (540, 700, 36)):
        p.add(sparkle(x, y, s))
    return p


def check_mark(cx, cy, s, colour):
    return [path(f"M{num(cx - s * 0.5)} {num(cy)} L{num(cx - s * 0.12)} {num(cy + s * 0.38)} "
                 f"L{num(cx + s * 0.55)} {num(cy - s * 0.4)}", "none", colour, s * 0.2)]


def dial_rim(colour):
    p = Pic(140, 140)
    p.add(circle(70, 70, 66, colour, dark(colour), 4),
          circle(70, 70, 50, CREAM_LIGHT, dark(colour), 3))
    for k in range(8):
        a, b = polar(70, 70, 46, k * 45), polar(70, 70, 39, k * 45)
        p.add(line(*a, *b, INK, 4))
    for k in range(16):
        x, y = polar(70, 70, 58, k * 22.5 + 11.25)
        p.add(circle(x, y, 2.5, shade(colour, 1.35)))
    return p


def pointer():
    p = Pic(20, 110)
    p.add(rect(4, 14, 12, 92, INK, rx=6),
          circle(10, 11, 9, YELLOW, dark(YELLOW), 2.5),
          circle(10, 55, 6, BRASS, BRASS_DARK, 2))
    return p


def check_button():
    p = Pic(220, 110)
    p.add(rect(4, 8, 212, 100, "#3E2718", rx=26),
          rect(4, 2, 212, 98, p.gradient("checkbtn", [(0, "#F0CB6A"), (100, BRASS)]), BRASS_DARK, 4,
               rx=26),
          rect(18, 12, 184, 30, WHITE, rx=14, extra=' opacity="0.25"'))
    p.add(*check_mark(110, 52, 54, INK))
    return p


PICTURES = {
    "hall_dendoor": hall_dendoor,
    "hall_dendoor_open": hall_dendoor_open,
    "den": den,
    "den_ball": den_ball,
    "den_box_closed": lambda: den_box("closed"),
    "den_box_key": lambda: den_box("key"),
    "den_box_empty": lambda: den_box("empty"),
    "desk": lambda: desk(False),
    "desk_ball": lambda: desk(True),
    "vision_wall": lambda: vision(0),
    "vision_1": lambda: vision(1),
    "vision_2": lambda: vision(2),
    "vision_3": lambda: vision(3),
    "vision_4": lambda: vision(4),
    "vision_5": lambda: vision(5),
    "photo": photo,
    "book_cover": book_cover,
    "book_pot": book_pot,
    "book_flask": book_flask,
    "bookshelf": bookshelf,
    "spines": spines,
    "clock": clock,
    "testtubes": testtubes,
    "flasks": flasks,
    "denbox_closed": denbox_closed,
    "denbox_key": denbox_key,
    "denbox_empty": denbox_empty,
    "denbox_lock": denbox_lock,
    "denbox_lock_open": denbox_lock_open,
    "dial_rim_red": lambda: dial_rim(RED),
    "dial_rim_green": lambda: dial_rim(GREEN),
    "dial_rim_blue": lambda: dial_rim(BLUE),
    "dial_rim_purple": lambda: dial_rim(PURPLE),
    "pointer": pointer,
    "check_button": check_button,
}


def main():
    write_pictures(__doc__, OUT, {name: lambda draw=draw: draw().text()
                                  for name, draw in PICTURES.items()})


if __name__ == "__main__":
    main()
