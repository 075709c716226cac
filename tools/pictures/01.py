#!/usr/bin/env python3
"""Draws the pictures of area 01, the front of the house with the cat (content/pictures/stage/01/).

Every frame is the same scene, the front path inside the garden's low front wall, with the cat in
one pose: the default look, the opening (asleep, sneezing, shivering, dreaming of the recipe book
and the potion, looking at the house, looking at the player) and the ending (sipping the potion,
cured, jumping, happy). The cat is one drawing with parameters, so it stays the same cat from
frame to frame and always sits where the room's hot spot is. The recipe book in the cat's thought
bubble takes its vine and symbols from tools/pictures/03_03.py (the emblem box's), and the house
in the bubble is drawn as the garden shows it.

    python3 tools/pictures/01.py [--out DIR] [PICTURE...]

Only the standard library is used.
"""

import math
from pathlib import Path

from areas import area
from shared import (BLUE, CREAM, CREAM_LIGHT, GRASS, GRASS_DARK, GREEN, INK, PINK, PURPLE, RED, SKY,
                    STONE, STONE_DARK, WOOD, WOOD_DARK, YELLOW, colour_mark)
from shared import sparkle_outline, write_pictures

ROOT = Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "content" / "pictures" / "stage" / "01"

# The cat's own colours, besides the stage's shared palette.
FUR, FUR_STRIPE, FUR_LINE = "#F0A550", "#D9822B", "#A8601E"
BELLY = "#FFF3DF"
EAR_PINK = "#F5B3B8"
EYE, EYE_LINE, PUPIL = "#8ED06F", "#3F7F3A", "#2B2118"
SCARF, SCARF_LINE = PURPLE, "#6C4A9E"

# The cat stands with the middle of its front paws here (picture units); the room's hot spot
# CatPotionSpot covers the sitting cat around it.
CAT_X, CAT_Y = 360, 775


def f(v):
    """A number as short as SVG needs."""
    return f"{v:.1f}".rstrip("0").rstrip(".")


def svg(parts):
    body = "\n".join("  " + p for p in parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="900" '
            f'viewBox="0 0 720 900">\n{body}\n</svg>\n')


def group(parts, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{f(opacity)}"'
    return [f"<g{attrs}>"] + ["  " + p for p in parts] + ["</g>"]


def star4(cx, cy, r, fill=YELLOW, stroke="#D9A21E", width=3):
    """A four-pointed sparkle."""
    d = sparkle_outline(cx, cy, r, fmt=f)
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            'stroke-linejoin="round"/>')


def heart(cx, cy, s, fill=PINK, stroke="#C2557F", rotate=0):
    """A heart of width about 2s, its middle at (cx, cy)."""
    d = (f"M0 {f(s * 0.9)} C{f(-s * 1.3)} {f(s * 0.1)} {f(-s * 1.0)} {f(-s * 0.95)} 0 {f(-s * 0.4)} "
         f"C{f(s * 1.0)} {f(-s * 0.95)} {f(s * 1.3)} {f(s * 0.1)} 0 {f(s * 0.9)} Z")
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="3" stroke-linejoin="round" '
            f'transform="translate({f(cx)} {f(cy)}) rotate({f(rotate)})"/>')


def cloud_bubble(circles, fill=CREAM_LIGHT, stroke=INK, width=8):
    """A thought bubble: the union of circles (cx, cy, r) with one outline around it."""
    out = [f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{stroke}" stroke="{stroke}" '
           f'stroke-width="{width}"/>' for x, y, r in circles]
    out += [f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"/>' for x, y, r in circles]
    return out


# ------------------------------------------------------------------ the scene behind the cat

def flower(cx, cy, petal, centre=YELLOW, r=7):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(f'<circle cx="{f(cx + math.cos(a) * r)}" cy="{f(cy + math.sin(a) * r)}" '
                   f'r="{f(r * 0.75)}" fill="{petal}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.55)}" fill="{centre}"/>')
    return out


def bush(cx, cy, w):
    """A low rounded bush at the foot of the wall, with a few white and pink flowers."""
    lobes = [(cx - w * 0.36, cy + 6, w * 0.22), (cx - w * 0.12, cy - 8, w * 0.26),
             (cx + w * 0.14, cy - 4, w * 0.25), (cx + w * 0.37, cy + 8, w * 0.2)]
    out = cloud_bubble(lobes, fill=GREEN, stroke="#3F7F3A", width=6)
    out += [f'<path d="M{f(x - r * 0.5)} {f(y - r * 0.15)} Q{f(x)} {f(y - r * 0.55)} {f(x + r * 0.45)} '
            f'{f(y - r * 0.2)}" fill="none" stroke="#7CC46A" stroke-width="5" stroke-linecap="round"/>'
            for x, y, r in lobes]
    for i, (x, y, r) in enumerate(lobes):
        out += flower(x + r * 0.2, y + r * 0.25, "#FFFFFF" if i % 2 == 0 else PINK)
    return out


def path_stones():
    """The flagstones of the front path, larger towards the viewer."""
    rows = [(372, 14, [(-34, 30), (2, 34)]), (400, 18, [(-52, 40), (-6, 36), (34, 30)]),
            (440, 24, [(-66, 50), (-10, 46), (44, 40)]), (496, 30, [(-92, 62), (-22, 60), (52, 58)]),
            (570, 38, [(-118, 76), (-34, 72), (48, 74), (124, 50)]),
            (668, 46, [(-160, 86), (-64, 92), (36, 90), (134, 80)]),
            (792, 56, [(-210, 100), (-100, 108), (18, 104), (134, 100), (236, 70)])]
    out = []
    for y, h, stones in rows:
        for x, w in stones:
            out.append(f'<rect x="{f(360 + x)}" y="{f(y - h / 2)}" width="{f(w)}" height="{f(h)}" '
                       f'rx="{f(h * 0.35)}" fill="#ECE6D8" stroke="#B3A78C" stroke-width="3"/>')
    return out


def wall_stones():
    out = []
    for row, (y, h) in enumerate([(268, 40), (311, 42)]):
        x = -30 if row == 0 else 0
        i = 0
        while x < 720:
            w = 64 + (i * 23 % 3) * 10
            shade = "#BEB9B1" if (i + row) % 2 == 0 else "#ADA8A0"
            out.append(f'<rect x="{f(x + 3)}" y="{y}" width="{f(w - 6)}" height="{h}" rx="9" '
                       f'fill="{shade}" stroke="{STONE_DARK}" stroke-width="3"/>')
            x += w
            i += 1
    return out


def pillar(cx):
    return [
        f'<rect x="{cx - 26}" y="208" width="52" height="150" rx="6" fill="#C9C4BC" '
        f'stroke="{STONE_DARK}" stroke-width="4"/>',
        f'<rect x="{cx - 20}" y="240" width="40" height="26" rx="5" fill="#BEB9B1" '
        f'stroke="{STONE_DARK}" stroke-width="3"/>',
        f'<rect x="{cx - 20}" y="290" width="40" height="26" rx="5" fill="#BEB9B1" '
        f'stroke="{STONE_DARK}" stroke-width="3"/>',
        f'<rect x="{cx - 33}" y="198" width="66" height="16" rx="6" fill="#D3CEC6" '
        f'stroke="{STONE_DARK}" stroke-width="4"/>',
        f'<circle cx="{cx}" cy="180" r="20" fill="#D3CEC6" stroke="{STONE_DARK}" stroke-width="4"/>',
        f'<circle cx="{cx - 6}" cy="174" r="6" fill="#E4E0DA"/>',
    ]


def gate():
    """The garden's front gate, shut: wooden pickets rising to an arch."""
    out = []
    xs = [306, 330, 354, 378, 402]
    for x in xs:
        top = 246 - 26 * math.cos((x + 11 - 360) / 70 * math.pi / 2)
        out.append(f'<path d="M{x} {f(top + 12)} L{x + 11} {f(top)} L{x + 22} {f(top + 12)} L{x + 22} 352 '
                   f'L{x} 352 Z" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3" '
                   'stroke-linejoin="round"/>')
    for y in (266, 326):
        out.append(f'<rect x="298" y="{y}" width="124" height="14" rx="4" fill="#B8885A" '
                   f'stroke="{WOOD_DARK}" stroke-width="3"/>')
    out.append(f'<path d="M304 330 L416 272" stroke="{WOOD_DARK}" stroke-width="8" '
               'stroke-linecap="round"/>')
    out.append('<rect x="400" y="292" width="16" height="22" rx="4" fill="#5E5A55"/>')
    return out


def scene():
    """Sky, hills, the low front wall and its gate, the lawn and the front path."""
    out = [
        '<defs>',
        '  <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">',
        f'    <stop offset="0%" stop-color="{SKY}"/>',
        '    <stop offset="100%" stop-color="#E8F6FB"/>',
        '  </linearGradient>',
        '  <linearGradient id="lawn" x1="0%" y1="0%" x2="0%" y2="100%">',
        '    <stop offset="0%" stop-color="#86C96E"/>',
        f'    <stop offset="100%" stop-color="{GRASS}"/>',
        '  </linearGradient>',
        '</defs>',
        '<rect x="0" y="0" width="720" height="360" fill="url(#sky)"/>',
        '<circle cx="112" cy="92" r="62" fill="#FFF6C8" opacity="0.55"/>',
        '<circle cx="112" cy="92" r="40" fill="#FFE58A" stroke="#F2C94A" stroke-width="4"/>',
    ]
    out += cloud_bubble([(520, 110, 30), (552, 96, 38), (592, 112, 28), (560, 124, 24)],
                        fill="#FFFFFF", stroke="#D6EBF4", width=6)
    out += cloud_bubble([(250, 56, 20), (276, 46, 26), (304, 58, 18)],
                        fill="#FFFFFF", stroke="#D6EBF4", width=6)
    out += [
        '<path d="M0 250 Q170 196 360 240 T720 222 L720 360 L0 360 Z" fill="#A6D690"/>',
        '<path d="M0 286 Q210 246 430 280 T720 268 L720 360 L0 360 Z" fill="#8CC777"/>',
    ]
    for x, y, r in [(70, 232, 22), (640, 214, 20), (574, 246, 16), (180, 252, 14)]:
        out.append(f'<rect x="{x - 4}" y="{y + r - 6}" width="8" height="{r}" rx="3" fill="{WOOD_DARK}"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GRASS}" stroke="{GRASS_DARK}" stroke-width="3"/>')
    out += [
        '<rect x="0" y="350" width="720" height="550" fill="url(#lawn)"/>',
        f'<rect x="0" y="262" width="720" height="94" fill="{STONE}"/>',
    ]
    out += wall_stones()
    out += [f'<rect x="-10" y="248" width="740" height="20" rx="8" fill="#C9C4BC" '
            f'stroke="{STONE_DARK}" stroke-width="4"/>',
            f'<rect x="288" y="226" width="144" height="132" fill="#CDE9C2"/>',
            '<path d="M288 300 Q360 282 432 300 L432 358 L288 358 Z" fill="#A6D690"/>']
    out += gate()
    out += pillar(270) + pillar(450)
    out += bush(120, 352, 230) + bush(604, 352, 220)
    out += [
        '<path d="M300 354 L420 354 L650 900 L70 900 Z" fill="#D6CBB2" stroke="#B3A78C" '
        'stroke-width="4" stroke-linejoin="round"/>',
    ]
    out += path_stones()
    for x, y in [(36, 600), (684, 640), (20, 820), (700, 860), (200, 470), (540, 480)]:
        out.append(f'<path d="M{x - 14} {y} Q{x - 10} {y - 22} {x - 4} {y} Q{x} {y - 30} {x + 5} {y} '
                   f'Q{x + 10} {y - 20} {x + 15} {y}" fill="none" stroke="{GRASS_DARK}" '
                   'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    for x, y, petal in [(60, 700, "#FFFFFF"), (670, 760, PINK), (110, 840, PINK), (620, 560, "#FFFFFF")]:
        out += flower(x, y, petal, r=8)
    return out


# ------------------------------------------------------------------ the cat

def limb(x1, y1, x2, y2, width=34, fill=FUR, line=FUR_LINE, paw=BELLY):
    """A leg as a rounded bar from (x1, y1) to (x2, y2), a cream paw at its end."""
    return [
        f'<path d="M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}" stroke="{line}" stroke-width="{width + 8}" '
        'stroke-linecap="round"/>',
        f'<path d="M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}" stroke="{fill}" stroke-width="{width}" '
        'stroke-linecap="round"/>',
        f'<circle cx="{f(x2)}" cy="{f(y2)}" r="{f(width / 2 + 1)}" fill="{paw}" stroke="{line}" '
        'stroke-width="4"/>',
    ]


def tail(d, width=26):
    return [f'<path d="{d}" fill="none" stroke="{FUR_LINE}" stroke-width="{width + 8}" '
            'stroke-linecap="round"/>',
            f'<path d="{d}" fill="none" stroke="{FUR}" stroke-width="{width}" stroke-linecap="round"/>',
            f'<path d="{d}" fill="none" stroke="{FUR_STRIPE}" stroke-width="{width - 8}" '
            'stroke-linecap="round" stroke-dasharray="10 22"/>']


def scarf_band():
    """The knitted scarf round the neck, one end hanging down the chest."""
    stripes = "".join(f"M{x} -206 L{x + 4} -160 " for x in range(-62, 70, 22))
    return [
        f'<path d="M28 -178 L70 -186 L86 -98 L48 -92 Z" fill="{SCARF}" stroke="{SCARF_LINE}" '
        'stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M34 -150 L76 -156 M40 -122 L80 -128" stroke="{CREAM_LIGHT}" stroke-width="7"/>',
        f'<path d="M52 -92 L50 -78 M62 -94 L61 -80 M72 -95 L72 -81 M82 -97 L83 -83" '
        f'stroke="{SCARF_LINE}" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M-88 -208 Q0 -176 88 -208 L94 -176 Q0 -134 -94 -176 Z" fill="{SCARF}" '
        f'stroke="{SCARF_LINE}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="{stripes}" stroke="{CREAM_LIGHT}" stroke-width="7" opacity="0.9"/>',
    ]


def flying_scarf(cx, cy, rotate=-14):
    """The scarf blown away: a long rippling knitted strip, fringed at both ends."""
    wave = "M-150 0 Q-100 -40 -50 0 T50 0 T150 0"
    parts = [
        f'<path d="{wave}" fill="none" stroke="{SCARF_LINE}" stroke-width="44" stroke-linecap="butt"/>',
        f'<path d="{wave}" fill="none" stroke="{SCARF}" stroke-width="36" stroke-linecap="butt"/>',
        f'<path d="{wave}" fill="none" stroke="{CREAM_LIGHT}" stroke-width="36" stroke-dasharray="8 30"/>',
        f'<path d="M-150 -18 L-168 -22 M-150 -6 L-170 -6 M-150 6 L-170 8 M-150 18 L-166 24 '
        f'M150 -18 L168 -24 M150 -6 L170 -8 M150 6 L170 6 M150 18 L166 22" stroke="{SCARF_LINE}" '
        'stroke-width="5" stroke-linecap="round"/>',
    ]
    swoosh = [f'<path d="M{x} {y} L{x + 30} {y - 6}" stroke="#FFFFFF" stroke-width="6" '
              'stroke-linecap="round"/>' for x, y in ((-226, 4), (-236, 30), (-218, 56))]
    return group(parts + swoosh, f"translate({f(cx)} {f(cy)}) rotate({f(rotate)})")


def ear(side, pose):
    """One ear; side -1 left, 1 right. 'up', 'back' (flattened by a sneeze) or 'down' (sad)."""
    angle = {"up": 0, "back": 38, "down": 44, "perk": -8}[pose] * side
    outer = (f'<path d="M{-92 * side} -286 L{-100 * side} -382 Q{-98 * side} -394 {-86 * side} -388 '
             f'L{-30 * side} -340 Z" fill="{FUR}" stroke="{FUR_LINE}" stroke-width="4" '
             'stroke-linejoin="round"/>')
    inner = (f'<path d="M{-84 * side} -300 L{-90 * side} -366 L{-46 * side} -334 Z" fill="{EAR_PINK}" '
             'stroke-linejoin="round"/>')
    return group([outer, inner], f"rotate({angle} {-62 * side} -318)")


def eye(x, y, kind, look=(0, 0)):
    """One eye at (x, y); look moves the pupil."""
    lx, ly = look
    if kind in ("open", "hope", "wide", "sick"):
        r = {"open": 24, "hope": 27, "wide": 29, "sick": 23}[kind]
        pr = {"open": (12, 17), "hope": (15, 19), "wide": (8, 12), "sick": (11, 15)}[kind]
        out = [f'<circle cx="{x}" cy="{y}" r="{r}" fill="{EYE}" stroke="{EYE_LINE}" stroke-width="4"/>',
               f'<ellipse cx="{f(x + lx)}" cy="{f(y + ly)}" rx="{pr[0]}" ry="{pr[1]}" fill="{PUPIL}"/>',
               f'<circle cx="{f(x + lx - 7)}" cy="{f(y + ly - 8)}" r="{7 if kind != "wide" else 5}" '
               'fill="#FFFFFF"/>',
               f'<circle cx="{f(x + lx + 6)}" cy="{f(y + ly + 7)}" r="3" fill="#FFFFFF"/>']
        if kind == "hope":
            out.append(f'<circle cx="{f(x + lx + 8)}" cy="{f(y + ly - 10)}" r="4" fill="#FFFFFF"/>')
        if kind == "sick":
            # Heavy upper lids: tired and feverish.
            out.append(f'<path d="M{x - r - 3} {y - 4} Q{x} {y - 16} {x + r + 3} {y - 4} '
                       f'L{x + r + 3} {y - r - 6} L{x - r - 3} {y - r - 6} Z" fill="{FUR}"/>')
            out.append(f'<path d="M{x - r - 2} {y - 4} Q{x} {y - 16} {x + r + 2} {y - 4}" fill="none" '
                       f'stroke="{FUR_LINE}" stroke-width="4" stroke-linecap="round"/>')
        return out
    if kind == "closed":  # asleep: gentle downward arcs
        return [f'<path d="M{x - 18} {y} Q{x} {y + 12} {x + 18} {y}" fill="none" stroke="{INK}" '
                'stroke-width="5" stroke-linecap="round"/>']
    if kind == "happy":  # ^ ^
        return [f'<path d="M{x - 19} {y + 6} Q{x} {y - 16} {x + 19} {y + 6}" fill="none" stroke="{INK}" '
                'stroke-width="6" stroke-linecap="round"/>']
    if kind == "squeeze":  # > < of a sneeze
        s = 1 if x < 0 else -1
        return [f'<path d="M{x - 16 * s} {y - 14} L{x + 14 * s} {y} L{x - 16 * s} {y + 14}" fill="none" '
                f'stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>']
    raise ValueError(kind)


def mouth(kind):
    if kind == "w":
        return [f'<path d="M-20 -228 Q-10 -216 0 -230 Q10 -216 20 -228" fill="none" stroke="{FUR_LINE}" '
                'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>']
    if kind == "sad":
        return [f'<path d="M-14 -216 Q0 -228 14 -216" fill="none" stroke="{FUR_LINE}" stroke-width="4" '
                'stroke-linecap="round"/>']
    if kind == "sneeze":
        return ['<ellipse cx="0" cy="-218" rx="20" ry="16" fill="#9C3F45" stroke="#7A2E33" stroke-width="3"/>',
                '<ellipse cx="0" cy="-210" rx="10" ry="6" fill="#E88A9A"/>']
    if kind == "chatter":  # teeth chattering with cold
        return [f'<rect x="-20" y="-228" width="40" height="16" rx="6" fill="#FFFFFF" stroke="{FUR_LINE}" '
                'stroke-width="3"/>',
                f'<path d="M-10 -228 L-10 -212 M0 -228 L0 -212 M10 -228 L10 -212" stroke="{FUR_LINE}" '
                'stroke-width="2"/>']
    if kind == "smile":
        return ['<path d="M-24 -230 Q0 -194 24 -230 Q0 -222 -24 -230 Z" fill="#9C3F45" stroke="#7A2E33" '
                'stroke-width="3" stroke-linejoin="round"/>',
                '<ellipse cx="0" cy="-210" rx="9" ry="5" fill="#E88A9A"/>']
    if kind == "o":
        return ['<ellipse cx="0" cy="-218" rx="8" ry="9" fill="#9C3F45" stroke="#7A2E33" stroke-width="3"/>']
    if kind == "none":
        return []
    raise ValueError(kind)


def head(eyes="open", look=(0, 0), mouth_kind="w", nose="red", ears="up", blush="fever",
         drip=False, brows=None):
    """The head, its neck at (0, -200) of the cat's frame."""
    out = ear(-1, ears) + ear(1, ears)
    out.append(f'<ellipse cx="0" cy="-272" rx="110" ry="92" fill="{FUR}" stroke="{FUR_LINE}" '
               'stroke-width="4"/>')
    # Tabby marks: three on the forehead, two on each cheek.
    out.append(f'<path d="M-24 -356 L-16 -326 M0 -362 L0 -328 M24 -356 L16 -326 '
               f'M-108 -262 L-84 -258 M-106 -240 L-86 -240 M108 -262 L84 -258 M106 -240 L86 -240" '
               f'stroke="{FUR_STRIPE}" stroke-width="8" stroke-linecap="round"/>')
    # The cream muzzle and chin.
    out.append(f'<ellipse cx="-27" cy="-230" rx="38" ry="28" fill="{BELLY}"/>')
    out.append(f'<ellipse cx="27" cy="-230" rx="38" ry="28" fill="{BELLY}"/>')
    out.append(f'<ellipse cx="0" cy="-212" rx="30" ry="22" fill="{BELLY}"/>')
    if blush:
        colour, opacity = (RED, 0.5) if blush == "fever" else (PINK, 0.6)
        for x in (-70, 70):
            out.append(f'<ellipse cx="{x}" cy="-240" rx="19" ry="11" fill="{colour}" '
                       f'opacity="{opacity}"/>')
    if brows == "worried":
        out.append(f'<path d="M-64 -318 L-30 -328 M64 -318 L30 -328" stroke="{FUR_LINE}" stroke-width="5" '
                   'stroke-linecap="round"/>')
    out += eye(-44, -282, eyes, look) + eye(44, -282, eyes, look)
    out += mouth(mouth_kind)
    if nose == "red":
        out.append('<ellipse cx="0" cy="-248" rx="16" ry="13" fill="#E0524F" stroke="#A83431" '
                   'stroke-width="3"/>')
        out.append('<ellipse cx="-5" cy="-252" rx="5" ry="3.5" fill="#FFFFFF" opacity="0.8"/>')
    else:
        out.append('<path d="M-10 -252 L10 -252 L0 -240 Z" fill="#E88A9A" stroke="#B35E6C" '
                   'stroke-width="3" stroke-linejoin="round"/>')
    if drip:
        out.append('<path d="M8 -238 Q14 -226 13 -220 A6 6 0 1 1 3 -222 Q4 -228 8 -238 Z" fill="#CFEAF7" '
                   'stroke="#6FA8CF" stroke-width="2.5"/>')
    whiskers = "".join(f"M{44 * s} {y0} L{118 * s} {y1} " for s in (-1, 1)
                       for y0, y1 in ((-238, -256), (-230, -232), (-222, -208)))
    out.append(f'<path d="{whiskers}" stroke="#8A5A2E" stroke-width="3" stroke-linecap="round"/>')
    return out


def body(front="sit"):
    """The body sitting, front paws as given: 'sit' (together on the ground), 'hug' (held to the
    chest, shivering), 'point' (the right paw raised towards the house), 'hold' (holding the
    flask to the mouth), 'cheer' (both paws up, jumping)."""
    airborne = front == "cheer"
    bottom = ("C-118 24 -60 36 0 36 C60 36 118 24 124 -22" if airborne
              else "C-120 2 -92 6 -60 6 L60 6 C92 6 120 2 124 -22")
    out = [
        f'<path d="M-62 -206 C-104 -150 -134 -80 -124 -22 {bottom} '
        f'C134 -80 104 -150 62 -206 Z" fill="{FUR}" stroke="{FUR_LINE}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        f'<path d="M-124 -44 Q-108 -110 -62 -88 M124 -44 Q108 -110 62 -88" fill="none" '
        f'stroke="{FUR_LINE}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M-44 -200 C-60 -150 -52 -84 0 -46 C52 -84 60 -150 44 -200 Z" fill="{BELLY}"/>',
        f'<path d="M-118 -34 L-96 -32 M-124 -60 L-104 -60 M118 -34 L96 -32 M124 -60 L104 -60" '
        f'stroke="{FUR_STRIPE}" stroke-width="7" stroke-linecap="round"/>',
    ]
    if not airborne:  # the hind paws on the ground
        out += [f'<ellipse cx="{x}" cy="-4" rx="36" ry="14" fill="{BELLY}" stroke="{FUR_LINE}" '
                'stroke-width="4"/>' for x in (-84, 84)]
    if front == "sit":
        out += limb(-26, -140, -26, -12) + limb(26, -140, 26, -12)
        out.append(f'<path d="M-34 -6 L-34 -16 M-18 -6 L-18 -16 M18 -6 L18 -16 M34 -6 L34 -16" '
                   f'stroke="{FUR_LINE}" stroke-width="3" stroke-linecap="round"/>')
    elif front == "hug":
        out += limb(-40, -150, 22, -110) + limb(40, -150, -22, -104)
    elif front == "point":
        out += limb(26, -140, 26, -12)
    elif front == "hold":
        pass
    elif front == "cheer":
        out += limb(-56, -176, -162, -296) + limb(56, -176, 162, -296)
    else:
        raise ValueError(front)
    return out


def raised_paws(front):
    """Front legs raised in front of the head: pointing up at the house, holding the flask."""
    if front == "point":
        return limb(-40, -160, -150, -318)
    if front == "hold":
        return limb(-30, -150, 86, -198) + limb(50, -150, 146, -214)
    return []


TAIL_CURL = "M86 -28 C160 -26 176 -110 138 -164 C126 -182 108 -178 112 -160"
TAIL_UP = "M80 -50 C150 -80 170 -190 130 -250 C120 -266 100 -262 106 -246"
TAIL_WAG = "M86 -28 C170 -40 186 -140 168 -190 C162 -208 144 -206 146 -190"


def cat(dx=0, dy=0, tilt=0, front="sit", tail_path=TAIL_CURL, scarf=True, hind=False,
        shadow=1.0, held=(), **head_args):
    """The sitting cat, moved by (dx, dy), its head tilted by tilt degrees; held is drawn in the
    cat's frame between its head and paws raised in front of it."""
    held = list(held)
    out = []
    if shadow:
        out.append(f'<ellipse cx="{f(CAT_X + dx)}" cy="{CAT_Y + 4}" rx="{f(140 * shadow)}" '
                   f'ry="{f(20 * shadow)}" fill="#000000" opacity="0.16"/>')
    parts = tail(tail_path)
    if hind:  # the hind legs dangling below a jump
        parts += limb(-62, 0, -84, 62, width=38) + limb(62, 0, 84, 62, width=38)
    parts += body(front)
    if scarf:
        parts += scarf_band()
    hd = head(**head_args)
    parts += group(hd, f"rotate({f(tilt)} 0 -200)") if tilt else hd
    parts += held
    parts += raised_paws(front)
    out += group(parts, f"translate({f(CAT_X + dx)} {f(CAT_Y + dy)})")
    return out


def sleeping_cat(bubble):
    """The cat curled up asleep on the path, its head on its paws, a bubble at its nose of
    radius bubble."""
    p = ['<ellipse cx="0" cy="4" rx="170" ry="22" fill="#000000" opacity="0.16"/>']
    p += tail("M-130 -16 C-176 -40 -160 -112 -108 -112", width=28)
    p += [
        f'<path d="M-150 -10 C-160 -90 -60 -140 30 -130 C120 -122 160 -70 150 -14 C148 6 120 8 90 8 '
        f'L-120 8 C-140 8 -150 4 -150 -10 Z" fill="{FUR}" stroke="{FUR_LINE}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        f'<path d="M-110 -96 L-100 -66 M-70 -118 L-64 -86 M-30 -128 L-28 -96" '
        f'stroke="{FUR_STRIPE}" stroke-width="8" stroke-linecap="round"/>',
        f'<ellipse cx="-96" cy="0" rx="46" ry="13" fill="{BELLY}" stroke="{FUR_LINE}" stroke-width="4"/>',
        # The scarf round the neck, behind the resting head.
        f'<path d="M-10 -118 Q-30 -60 -6 2 L30 2 Q4 -60 26 -122 Z" fill="{SCARF}" '
        f'stroke="{SCARF_LINE}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M-14 -92 L18 -92 M-18 -60 L12 -60 M-14 -28 L16 -28" stroke="{CREAM_LIGHT}" '
        'stroke-width="6"/>',
    ]
    # The head rests on the front paws: its middle at (70, -62), a little smaller than sitting.
    p += group(head(eyes="closed", mouth_kind="w", nose="red", ears="up", blush="fever"),
               "translate(70 150) scale(0.78) rotate(8 0 -272)")
    p += [f'<ellipse cx="{x}" cy="0" rx="32" ry="13" fill="{BELLY}" stroke="{FUR_LINE}" stroke-width="4"/>'
          for x in (30, 112)]
    # The sleep bubble at the nose.
    nx, ny = 78, -44
    p.append(f'<circle cx="{f(nx + 8 + bubble)}" cy="{f(ny + 4)}" r="{f(bubble)}" fill="#E4F4FB" '
             'stroke="#7FB6D6" stroke-width="3" opacity="0.9"/>')
    p.append(f'<circle cx="{f(nx + 8 + bubble * 1.35)}" cy="{f(ny + 4 - bubble * 0.4)}" '
             f'r="{f(max(2.5, bubble * 0.2))}" fill="#FFFFFF"/>')
    return group(p, f"translate({CAT_X} {CAT_Y})")


def zzz(x, y, sizes):
    """The sleeper's z's, rising to the upper right."""
    out = []
    for i, s in enumerate(sizes):
        zx, zy = x + i * s * 1.3, y - i * s * 1.6
        out.append(f'<path d="M{f(zx)} {f(zy)} L{f(zx + s)} {f(zy)} L{f(zx)} {f(zy + s)} L{f(zx + s)} '
                   f'{f(zy + s)}" fill="none" stroke="{INK}" stroke-width="{f(max(3, s / 6))}" '
                   'stroke-linecap="round" stroke-linejoin="round"/>')
    return out


def burst(cx, cy, r_out, r_in, spikes=12):
    pts = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / spikes - math.pi / 2
        pts.append(f"{f(cx + math.cos(a) * r)},{f(cy + math.sin(a) * r)}")
    return (f'<polygon points="{" ".join(pts)}" fill="{CREAM_LIGHT}" stroke="#F2A33A" stroke-width="5" '
            'stroke-linejoin="round"/>')


def shiver_marks():
    out = []
    for s in (-1, 1):
        for y, x in ((540, 170), (610, 178), (680, 182)):
            bx = CAT_X + s * x
            out.append(f'<path d="M{f(bx)} {y - 18} Q{f(bx + s * 12)} {y} {f(bx)} {y + 18} '
                       f'M{f(bx + s * 16)} {y - 12} Q{f(bx + s * 26)} {y} {f(bx + s * 16)} {y + 12}" '
                       'fill="none" stroke="#5F8FB8" stroke-width="5" stroke-linecap="round"/>')
    return out


BOOK_COVER, BOOK_LINE, BOOK_SPINE = "#8E5B36", "#5C3B25", "#6E4428"
KITCHEN = area("03_03")  # the emblem box's vine and symbols, for the recipe book


def recipe_book(cx, cy, s=1.0):
    """The witch's recipe book as the den shows it: a wood-brown leather cover with a darker spine,
    the green vine border, the round leaf emblem and the row of four symbols."""
    p = [
        f'<rect x="-76" y="-88" width="156" height="184" rx="10" fill="{WOOD_DARK}"/>',
        f'<rect x="-80" y="-92" width="156" height="184" rx="10" fill="{BOOK_COVER}" stroke="{BOOK_LINE}" '
        'stroke-width="5"/>',
        f'<rect x="-80" y="-92" width="16" height="184" rx="6" fill="{BOOK_SPINE}" stroke="{BOOK_LINE}" '
        'stroke-width="4"/>',
    ]
    # The emblem box's vine (tools/pictures/03_03.py), drawn small.
    k = 0.45
    p += [f'<g transform="scale({f(k)})">', KITCHEN.vine_border(-52 / k, -80 / k, 64 / k, 80 / k), "</g>"]
    p += [
        f'<circle cx="6" cy="-34" r="24" fill="{CREAM_LIGHT}" stroke="{GRASS_DARK}" stroke-width="5"/>',
        f'<path d="M-6 -22 Q-8 -44 18 -46 Q20 -24 -6 -22 Z" fill="{GRASS}" stroke="{GRASS_DARK}" stroke-width="3"/>',
        f'<path d="M-10 -18 L12 -40" stroke="{GRASS_DARK}" stroke-width="3" stroke-linecap="round"/>',
    ]
    for k, kind in enumerate(("clover", "triangle", "heart", "diamond")):
        x = -41 + k * 27
        p.append(f'<rect x="{x}" y="22" width="24" height="24" rx="3" fill="{CREAM_LIGHT}" stroke="{BOOK_LINE}" '
                 'stroke-width="2.5"/>')
        p.append(KITCHEN.symbol(kind, x + 12, 34, 7.5))
    return group(p, f"translate({f(cx)} {f(cy)}) scale({f(s)})")


def potion_flask(cx, cy, s=1.0, rotate=0, glow=True, cork=True):
    """The finished potion, drawn as the potion item: a round flask of sparkling gold, corked
    until it is drunk."""
    p = []
    if glow:
        p.append('<circle cx="0" cy="16" r="68" fill="#FFE58A" opacity="0.45"/>')
    p += [
        '<path d="M-14 -70 L-14 -28 A52 52 0 1 0 14 -28 L14 -70 Z" fill="#FFF4C8" stroke="#C98A12" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<path d="M-48 16 A48 48 0 1 0 48 16 Z" fill="#F6C445"/>',
        '<ellipse cx="0" cy="16" rx="48" ry="7" fill="#FFE88A"/>',
        '<path d="M-14 -70 L-14 -28 A52 52 0 1 0 14 -28 L14 -70 Z" fill="none" stroke="#C98A12" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<path d="M-34 8 Q-34 -12 -20 -20" fill="none" stroke="#FFFFFF" stroke-width="6" '
        'stroke-linecap="round" opacity="0.85"/>',
        '<circle cx="-12" cy="40" r="4" fill="#FFF8D0"/>',
        '<circle cx="14" cy="28" r="3" fill="#FFF8D0"/>',
        star4(40, -52, 13, fill="#FFF8D0", stroke="#E2A012"),
        star4(-44, -34, 9, fill="#FFF8D0", stroke="#E2A012"),
    ]
    if cork:
        p.append('<path d="M-17 -96 L17 -96 L14 -68 L-14 -68 Z" fill="#C08A52" stroke="#7A5230" '
                 'stroke-width="4" stroke-linejoin="round"/>')
    return group(p, f"translate({f(cx)} {f(cy)}) rotate({f(rotate)}) scale({f(s)})")


def candy(cx, cy, colour, line, r=24):
    return [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="{colour}" stroke="{line}" stroke-width="4"/>',
            f'<path d="M{f(cx - r * 0.5)} {f(cy)} Q{f(cx)} {f(cy - r * 0.6)} {f(cx + r * 0.5)} {f(cy)} '
            f'Q{f(cx)} {f(cy + r * 0.6)} {f(cx - r * 0.5)} {f(cy)}" fill="none" stroke="#FFFFFF" '
            'stroke-width="3" opacity="0.5"/>',
            f'<ellipse cx="{f(cx - r * 0.4)}" cy="{f(cy - r * 0.45)}" rx="{f(r * 0.3)}" ry="{f(r * 0.18)}" '
            f'fill="#FFFFFF" opacity="0.8" transform="rotate(-35 {f(cx - r * 0.4)} {f(cy - r * 0.45)})"/>',
            colour_mark(colour, cx, cy + r * 0.05, r * 0.95)]


def arrow(x1, y, x2):
    return [f'<path d="M{x1} {y} L{x2} {y} M{x2 - 9} {y - 8} L{x2} {y} L{x2 - 9} {y + 8}" fill="none" '
            f'stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>']


# The thought bubble over the cat, and its trail of little circles down to the cat's head.
BUBBLE = [(360, 170, 118), (262, 190, 78), (458, 190, 78), (300, 104, 70), (420, 104, 70),
          (360, 250, 70)]
BUBBLE_TRAIL = [(300, 322, 14), (322, 348, 9)]


def little_house(cx, cy, s=1.0):
    """The witch's house as the garden shows it (file 02), small: a red roof with a stone
    chimney, cream board walls, two blue windows, the green arched door, a flower bed each side."""
    door = "M-12 62 L-12 16 A12 12 0 0 1 12 16 L12 62 Z"
    p = [
        f'<rect x="34" y="-86" width="14" height="30" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="3"/>',
        f'<rect x="-68" y="-40" width="136" height="102" fill="{CREAM}" stroke="#C9B68E" stroke-width="4"/>',
        '<path d="M-68 -12 L68 -12 M-68 16 L68 16 M-68 44 L68 44" stroke="#DCC89C" stroke-width="3"/>',
        '<path d="M-84 -36 L0 -94 L84 -36 Z" fill="#B5553C" stroke="#7E3524" stroke-width="4" '
        'stroke-linejoin="round"/>',
    ]
    for x in (-52, 28):
        p += [f'<rect x="{x - 3}" y="-25" width="30" height="30" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" '
              'stroke-width="2.5"/>',
              f'<rect x="{x}" y="-22" width="24" height="24" fill="#9FD0E8" stroke="{WOOD_DARK}" '
              'stroke-width="2.5"/>',
              f'<path d="M{x + 12} -22 L{x + 12} 2 M{x} -10 L{x + 24} -10" stroke="{WOOD_DARK}" '
              'stroke-width="3"/>']
    p += [
        f'<path d="{door}" fill="#3F8F5A" stroke="#2A6340" stroke-width="3" stroke-linejoin="round"/>',
        '<circle cx="0" cy="20" r="4" fill="#9FD0E8" stroke="#2A6340" stroke-width="2"/>',
        '<path d="M-62 54 L-20 54 L-22 64 L-60 64 Z M20 54 L62 54 L60 64 L22 64 Z" fill="#8A5A3B" '
        'stroke="#6B4329" stroke-width="2.5" stroke-linejoin="round"/>',
    ]
    for x, colour in ((-54, RED), (-42, YELLOW), (-30, PURPLE), (48, "#E85A71")):
        p.append(f'<circle cx="{x}" cy="51" r="5" fill="{colour}" stroke="{INK}" stroke-width="1.5"/>')
    return group(p, f"translate({f(cx)} {f(cy)}) scale({f(s)})")


# ------------------------------------------------------------------ the frames

def frames():
    sick = dict(nose="red", blush="fever")
    pics = {}
    # The room's own look: the cat sitting, sniffling, looking up hopefully.
    # A small thought bubble with the golden potion stays over it: what the cat waits for, shown
    # in the view where it is given.
    wish = [(540, 176, 84), (476, 196, 52), (604, 196, 52), (540, 118, 60), (446, 296, 14),
            (424, 326, 9)][::-1]
    pics["cat"] = (cat(eyes="hope", look=(0, -5), brows="worried", drip=True, **sick)
                   + cloud_bubble(wish) + potion_flask(540, 186, 0.78, glow=False)
                   + [star4(612, 120, 12), star4(466, 136, 9)])

    # The opening.
    pics["opening1"] = sleeping_cat(10) + zzz(470, 560, [18, 24])
    pics["opening1b"] = sleeping_cat(22) + zzz(480, 520, [18, 24, 32])
    pics["opening2"] = (cat(dy=-14, tilt=-14, eyes="squeeze", mouth_kind="sneeze", ears="back", **sick)
                        + [burst(196, 470, 92, 58)]
                        + [f'<circle cx="{x}" cy="{y}" r="{r}" fill="#CFEAF7" stroke="#6FA8CF" stroke-width="3"/>'
                           for x, y, r in ((130, 400, 9), (112, 470, 7), (140, 548, 8), (250, 392, 6))]
                        + [f'<path d="M{x} {y} L{x - 26} {y - 10}" stroke="{INK}" stroke-width="5" '
                           'stroke-linecap="round"/>' for x, y in ((520, 400), (530, 440), (520, 480))])
    pics["opening3"] = (cat(dx=-6, front="hug", eyes="sick", mouth_kind="chatter", ears="down",
                            brows="worried", **sick)
                        + shiver_marks())
    pics["opening4"] = (cat(tilt=6, eyes="open", look=(4, -9), mouth_kind="sad", brows="worried", **sick)
                        + cloud_bubble(BUBBLE_TRAIL + BUBBLE) + recipe_book(360, 176, 0.95))
    # The flask above, its recipe below: blue, red and yellow candy, then the potion.
    flask_idea = (potion_flask(362, 124, 0.9, glow=False)
                  + candy(262, 236, BLUE, "#3A64B0") + arrow(292, 236, 318)
                  + candy(350, 236, RED, "#A83431") + arrow(380, 236, 406)
                  + candy(438, 236, YELLOW, "#B8961F")
                  + [star4(470, 110, 16), star4(248, 112, 12)])
    pics["opening5"] = (cat(tilt=6, eyes="hope", look=(4, -9), mouth_kind="o", brows="worried", **sick)
                        + cloud_bubble(BUBBLE_TRAIL + BUBBLE) + flask_idea)
    pics["opening6"] = (cat(tilt=-12, front="point", eyes="open", look=(-10, -10), ears="perk",
                            mouth_kind="w", **sick)
                        + cloud_bubble([(176, 200, 74), (120, 220, 46), (232, 222, 46), (176, 150, 50),
                                        (246, 308, 12), (226, 282, 8)][::-1])
                        + little_house(176, 210, 0.72))
    pics["opening7"] = cat(tilt=8, eyes="hope", look=(0, -2), ears="perk", mouth_kind="w", **sick)

    # The ending.
    happy = dict(nose="pink", blush="pink")
    # The flask held to the mouth from the right, tipped up to drink.
    pics["ending1"] = cat(front="hold", eyes="closed", mouth_kind="o", ears="up",
                          held=potion_flask(106, -238, 0.95, rotate=260, glow=False, cork=False), **sick)
    glow = ['<circle cx="360" cy="560" r="230" fill="#FFE58A" opacity="0.35"/>',
            '<circle cx="360" cy="560" r="160" fill="#FFF6C8" opacity="0.45"/>']
    sparkles = [star4(x, y, r) for x, y, r in ((170, 420, 26), (548, 400, 30), (200, 640, 20),
                                               (530, 660, 24), (360, 330, 22), (110, 540, 16),
                                               (610, 540, 18), (270, 300, 14), (460, 290, 16))]
    pics["ending2"] = glow + cat(eyes="wide", mouth_kind="o", ears="perk", **sick) + sparkles
    pics["ending3"] = (glow[:1] + cat(eyes="open", look=(8, -10), tilt=-6, mouth_kind="smile", ears="perk",
                                      scarf=False, **happy)
                       + flying_scarf(566, 112, rotate=-16)
                       + [star4(x, y, r) for x, y, r in ((150, 460, 18), (600, 470, 16), (250, 320, 12))])
    pics["ending4"] = (cat(dy=-150, front="cheer", tail_path=TAIL_UP, hind=True, eyes="happy", tilt=4,
                           mouth_kind="smile", ears="perk", scarf=False, shadow=0.6, **happy)
                       + [f'<path d="M{x} {y} L{x} {y + 50}" stroke="#FFFFFF" stroke-width="6" '
                          'stroke-linecap="round"/>' for x, y in ((250, 700), (300, 720), (420, 720), (470, 700))]
                       + [star4(140, 300, 16), star4(590, 320, 18)])
    hearts = [heart(x, y, s, fill, line, rot) for x, y, s, fill, line, rot in (
        (180, 420, 30, PINK, "#C2557F", -15), (548, 400, 34, RED, "#A83431", 12),
        (250, 300, 22, RED, "#A83431", -8), (480, 280, 24, PINK, "#C2557F", 10),
        (130, 560, 20, PINK, "#C2557F", -20), (600, 560, 22, PINK, "#C2557F", 18))]
    pics["ending5"] = cat(tilt=-8, eyes="happy", mouth_kind="smile", ears="up", scarf=False,
                          tail_path=TAIL_WAG, **happy) + hearts
    purr = []
    for s in (-1, 1):
        for i, r in enumerate((40, 62)):
            cx = CAT_X + s * 150
            purr.append(f'<path d="M{f(cx + s * r * 0.2)} {610 - r} Q{f(cx + s * r)} 640 {f(cx + s * r * 0.2)} '
                        f'{670 + r}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
                        f'opacity="{f(0.9 - i * 0.3)}"/>')
    top_hearts = [heart(x, y, s, fill, line, rot) for x, y, s, fill, line, rot in (
        (200, 110, 26, PINK, "#C2557F", -12), (520, 80, 30, RED, "#A83431", 10),
        (360, 50, 20, PINK, "#C2557F", 0), (640, 170, 18, PINK, "#C2557F", 16))]
    pics["ending6"] = (cat(eyes="happy", mouth_kind="w", ears="up", scarf=False, tail_path=TAIL_WAG,
                           **happy) + purr + top_hearts)
    return pics


def pictures():
    """Every frame: the scene behind the cat with the frame's cat in front of it."""
    back = scene()
    return {name: svg(back + parts) for name, parts in frames().items()}


def main():
    write_pictures(__doc__, OUT, pictures)


if __name__ == "__main__":
    main()
