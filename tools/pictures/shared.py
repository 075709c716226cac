"""What the area picture scripts share: the stage's palette, the SVG document frame with its
gradient definitions, and the short number text of coordinates. A script imports the names it
uses; a change here changes every area's pictures, so rerun them all after one.

Only the standard library is used.
"""

# The stage's shared palette.
WOOD, WOOD_DARK = "#A77749", "#7A4E2D"
CREAM, CREAM_LIGHT = "#F1E2C0", "#FFF8D8"
INK = "#5B4030"
GRASS, GRASS_DARK = "#6FB35A", "#4E9A4E"
SKY = "#BFE3F2"
WATER, WATER_DARK = "#5FA8D3", "#3E79C4"
STONE, STONE_DARK = "#B5B0A8", "#837E77"
RED, ORANGE, YELLOW = "#E0524F", "#F2A33A", "#F2D04A"
PINK, PURPLE, BLUE, GREEN = "#F08FC0", "#9B6FD3", "#5B8FE0", "#5DAA55"
BLACK = "#2B2118"


def num(v):
    """A coordinate as short text, to two decimals: 12, 12.5, 12.25."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


def svg(body, width=720, height=900, defs=""):
    """The picture file's text: body (indented lines) inside the <svg> element, defs (the
    gradients' lines) in a <defs> block before it when there are any."""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + body + "</svg>\n"


def vgradient(gid, top, bottom):
    """A top-to-bottom linear gradient from colour top to colour bottom, as lines for svg()'s
    defs."""
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0%" stop-color="{top}"/>\n'
            f'      <stop offset="100%" stop-color="{bottom}"/>\n'
            f"    </linearGradient>\n")


# Colour marks: every colour that a puzzle's answer depends on also carries a shape, the same
# shape wherever that colour is drawn, so that the puzzles can be solved without telling the
# colours apart. docs/content.md lists them.
import math

MARKS = {RED: "circle", ORANGE: "plus", YELLOW: "star", PINK: "heart", PURPLE: "diamond",
         BLUE: "triangle", GREEN: "square"}
MARK_FILL, MARK_LINE = "#FFFFFF", BLACK


def _points(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def mark_outline(shape, cx, cy, size):
    """The path data of a mark's shape, size wide, centred on (cx, cy)."""
    h = size / 2
    if shape == "circle":
        r = h * 0.84
        return (f"M{num(cx - r)} {num(cy)} A{num(r)} {num(r)} 0 1 0 {num(cx + r)} {num(cy)} "
                f"A{num(r)} {num(r)} 0 1 0 {num(cx - r)} {num(cy)} Z")
    if shape == "square":
        s = h * 0.78
        return _points([(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)])
    if shape == "diamond":
        return _points([(cx, cy - h * 1.05), (cx + h * 0.8, cy), (cx, cy + h * 1.05),
                        (cx - h * 0.8, cy)])
    if shape == "triangle":
        return _points([(cx, cy - h * 0.95), (cx + h, cy + h * 0.8), (cx - h, cy + h * 0.8)])
    if shape == "plus":
        t = h * 0.36
        return _points([(cx - t, cy - h), (cx + t, cy - h), (cx + t, cy - t), (cx + h, cy - t),
                        (cx + h, cy + t), (cx + t, cy + t), (cx + t, cy + h), (cx - t, cy + h),
                        (cx - t, cy + t), (cx - h, cy + t), (cx - h, cy - t), (cx - t, cy - t)])
    if shape == "star":
        outer, inner = h * 1.08, h * 0.46
        return _points([(cx + (outer if k % 2 == 0 else inner) * math.sin(math.pi * k / 5),
                         cy + h * 0.08 - (outer if k % 2 == 0 else inner) * math.cos(math.pi * k / 5))
                        for k in range(10)])
    if shape == "heart":
        top, bottom = cy - h * 0.45, cy + h * 0.9
        return (f"M{num(cx)} {num(bottom)} "
                f"C{num(cx - h * 0.35)} {num(cy + h * 0.55)} {num(cx - h * 1.05)} {num(cy + h * 0.15)} "
                f"{num(cx - h * 1.0)} {num(top)} "
                f"C{num(cx - h * 0.95)} {num(cy - h * 1.0)} {num(cx - h * 0.15)} {num(cy - h * 1.0)} "
                f"{num(cx)} {num(top)} "
                f"C{num(cx + h * 0.15)} {num(cy - h * 1.0)} {num(cx + h * 0.95)} {num(cy - h * 1.0)} "
                f"{num(cx + h * 1.0)} {num(top)} "
                f"C{num(cx + h * 1.05)} {num(cy + h * 0.15)} {num(cx + h * 0.35)} {num(cy + h * 0.55)} "
                f"{num(cx)} {num(bottom)} Z")
    raise ValueError(f"no mark shape {shape!r}")


def colour_mark(colour, cx, cy, size, fill=MARK_FILL, stroke=MARK_LINE, opacity=None):
    """The mark of a puzzle colour as one <path> element: a white shape with a dark outline,
    size wide, centred on (cx, cy). A colour without a mark is an error, not a blank."""
    if colour not in MARKS:
        raise ValueError(f"colour {colour} has no mark")
    sw = max(1.5, size * 0.1)
    extra = f' opacity="{num(opacity)}"' if opacity is not None else ""
    return (f'<path d="{mark_outline(MARKS[colour], cx, cy, size)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round"{extra}/>')


def foam_arrow(cx, cy, direction, length, fill="#FFFFFF", stroke="#CFEAF5", opacity=0.95):
    """A white foam arrow on water, centred at (cx, cy), `length` long, pointing "left", "up",
    "right" or "down": the mark a splash leaves. Returned as one <path> element's line."""
    h, w = length / 2, length * 0.22
    head = length * 0.42
    # Drawn pointing right around (0, 0), then turned.
    d = (f"M{num(-h)} {num(-w / 2)} L{num(h - head)} {num(-w / 2)} L{num(h - head)} {num(-w * 1.5)} "
         f"L{num(h)} 0 L{num(h - head)} {num(w * 1.5)} L{num(h - head)} {num(w / 2)} "
         f"L{num(-h)} {num(w / 2)} Z")
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    return (f'  <path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="3" stroke-linejoin="round" '
            f'opacity="{num(opacity)}" transform="translate({num(cx)} {num(cy)}) rotate({turn})"/>\n')


def arrow_row(directions, x0, x1, y, length, pip_fill="#FFFFFF"):
    """The arrows of `directions` left to right between x0 and x1 at height y, each with as many
    small dots under it as its place in the row, so that the row reads in one order only."""
    out = ""
    step = (x1 - x0) / max(1, len(directions) - 1)
    for i, d in enumerate(directions):
        x = x0 + i * step
        out += foam_arrow(x, y, d, length)
        for k in range(i + 1):
            px = x + (k - i / 2) * length * 0.2
            out += f'  <circle cx="{num(px)}" cy="{num(y + length * 0.62)}" r="{num(length * 0.06)}" fill="{pip_fill}"/>\n'
    return out


# The command line every area script takes:
#
#     python3 tools/pictures/NN.py [--out DIR] [PICTURE...]
#
# It writes the named pictures (every one when none is named) as DIR/NAME.svg, DIR being the
# area's own folder unless given, and says in one line what it wrote. Nothing is written until
# the arguments, the names and every drawing have turned out good: --help, a bad option, an
# unknown name or a drawing that fails leaves the folder as it was.
import argparse
import difflib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def _shown(folder):
    """A folder as the summary names it: from the project's root when it lies inside."""
    folder = folder.resolve()
    return str(folder.relative_to(ROOT)) if folder.is_relative_to(ROOT) else str(folder)


def _parser(doc, out):
    """The command line of a script whose docstring is doc and whose pictures go to the folder
    out unless --out says otherwise."""
    parser = argparse.ArgumentParser(description=" ".join(doc.split("\n\n")[0].split()))
    parser.add_argument("--out", type=Path, default=out, metavar="DIR",
                        help=f"the folder to write into (default: {_shown(out)})")
    parser.add_argument("names", nargs="*", metavar="PICTURE",
                        help="a picture to write, by its file name without .svg "
                             "(default: every picture)")
    return parser


def _unknown(name, known):
    close = difflib.get_close_matches(name, known, n=3)
    if close:
        return f"no picture '{name}' (did you mean {', '.join(close)}?)"
    return f"no picture '{name}'; the pictures are: {', '.join(known)}"


def write_pictures(doc, out, pictures, prune=False):
    """Runs the command line: doc is the script's docstring, out the area's folder. pictures is
    either a mapping from each picture's name to a function that draws it (SVG text), so that
    only the named ones are drawn, or a function returning a mapping from name to SVG text, for
    a script that draws its pictures together. With prune, writing every picture into the
    area's own folder also removes the SVG files there that no picture has any more."""
    parser = _parser(doc, out)
    args = parser.parse_args()
    drawn = pictures() if callable(pictures) else pictures
    known = list(drawn)
    for name in args.names:
        if name not in drawn:
            parser.error(_unknown(name, known))
    wanted = list(dict.fromkeys(args.names)) or known
    texts = {name: drawn[name]() if callable(drawn[name]) else drawn[name] for name in wanted}
    removed = []
    try:
        args.out.mkdir(parents=True, exist_ok=True)
        for name, text in texts.items():
            (args.out / f"{name}.svg").write_text(text, encoding="utf-8")
        if prune and not args.names and args.out.resolve() == out.resolve():
            removed = sorted(old.name for old in out.glob("*.svg") if old.stem not in drawn)
            for old in removed:
                (out / old).unlink()
    except OSError as e:
        parser.exit(1, f"{parser.prog}: {e}\n")
    count = f"{len(texts)} picture{'' if len(texts) == 1 else 's'}"
    gone = f"; removed {', '.join(removed)} (no longer drawn)" if removed else ""
    print(f"wrote {count} to {_shown(args.out)}{gone}")


# Shapes that several areas draw alike.
import re


def sparkle_outline(cx, cy, r, bend=0.18, fmt=num):
    """The path data of a four-pointed glint centred on (cx, cy), its points r away: each side
    bows in towards the centre, through a control point bend * r from it along both axes. fmt
    writes each number, in the calling script's own number text."""
    k = r * bend
    points = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
              (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k), (cx, cy - r)]
    text = [f"{fmt(x)} {fmt(y)}" for x, y in points]
    return (f"M{text[0]} Q{text[1]} {text[2]} Q{text[3]} {text[4]} Q{text[5]} {text[6]} "
            f"Q{text[7]} {text[8]} Z")


def inner_svg(file):
    """What the picture file holds inside its outer <svg> element, as written: the shapes (and
    definitions) that another picture takes over when it draws this one in place."""
    found = re.search(r"<svg[^>]*>(.*)</svg>", file.read_text(encoding="utf-8"), re.S)
    if not found:
        raise ValueError(f"{file}: no <svg> element")
    return found.group(1)
