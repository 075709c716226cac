#!/usr/bin/env python3
"""Screenshots as a player with red-green colour blindness sees them.

Simulates deuteranopia and protanopia with the matrices of Machado, Oliveira and Fernandes, "A
Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009),
at severity 1.0, applied to linear RGB. For each screenshot it writes one picture: the original,
then the deuteranopia and the protanopia simulation side by side, so that a colour puzzle's
pieces can be compared in all three at a glance.

    python3 tools/colour_vision.py [--out DIR] [--only deuteranopia|protanopia] PNG...
    python3 tools/colour_vision.py --palette

--palette prints, for each colour the stage's puzzles tell apart, how far apart every pair
stands for normal vision and in each simulation (CIE76 delta E): pairs that come close in a
simulation need their marks to be told apart.

Needs Pillow and numpy (Debian: python3-pil, python3-numpy).
"""

import argparse
import itertools
import sys
from pathlib import Path

try:
    import numpy as np
    from PIL import Image
except ImportError as missing:
    sys.exit(f"colour_vision: {missing.name} is missing: apt-get install python3-pil python3-numpy, "
             "and run it with that Python (/usr/bin/python3)")

# Machado et al. 2009, severity 1.0, linear RGB to linear RGB.
MATRICES = {
    "deuteranopia": np.array([[0.367322, 0.860646, -0.227968],
                              [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    "protanopia": np.array([[0.152286, 1.052583, -0.204868],
                            [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
}

# The colour sets whose members a puzzle's answer tells apart.
PUZZLE_COLOURS = {
    "flowers and the bee's dials": ["#E0524F", "#F2A33A", "#F2D04A", "#F08FC0", "#9B6FD3",
                                    "#5B8FE0"],
    "books and the den box's dials": ["#E0524F", "#5DAA55", "#5B8FE0", "#9B6FD3"],
    "floor animals and test tubes": ["#E0524F", "#5B8FE0", "#5DAA55", "#F2D04A"],
    "candies": ["#5B8FE0", "#E0524F", "#F2D04A"],
}


def to_linear(srgb):
    """sRGB values in 0..1 to linear light."""
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    """Linear light in 0..1 to sRGB values."""
    linear = np.clip(linear, 0.0, 1.0)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def simulate(rgb, kind):
    """An array of 8-bit RGB pixels (..., 3) as seen with the named deficiency."""
    linear = to_linear(rgb.astype(np.float64) / 255.0)
    seen = linear @ MATRICES[kind].T
    return np.rint(to_srgb(seen) * 255.0).astype(np.uint8)


def sheet(path, kinds):
    """The original picture and its simulations in a row, a thin white gap between them."""
    with Image.open(path) as picture:
        rgb = np.asarray(picture.convert("RGB"))
    panels = [rgb] + [simulate(rgb, kind) for kind in kinds]
    height, width, _ = rgb.shape
    gap = 8
    out = np.full((height, width * len(panels) + gap * (len(panels) - 1), 3), 255, np.uint8)
    for k, panel in enumerate(panels):
        out[:, k * (width + gap):k * (width + gap) + width] = panel
    return Image.fromarray(out)


def lab(rgb):
    """8-bit sRGB (..., 3) to CIELAB under D65."""
    linear = to_linear(np.asarray(rgb, np.float64) / 255.0)
    xyz = linear @ np.array([[0.4124, 0.3576, 0.1805],
                             [0.2126, 0.7152, 0.0722],
                             [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def hex_rgb(colour):
    return np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)], np.uint8)


def palette_report():
    lines = []
    for name, colours in PUZZLE_COLOURS.items():
        lines.append(f"{name}:")
        lines.append(f"  {'pair':<19} {'normal':>7} {'deuteranopia':>13} {'protanopia':>11}")
        for a, b in itertools.combinations(colours, 2):
            pair = np.stack([hex_rgb(a), hex_rgb(b)])
            row = [np.linalg.norm(np.subtract(*lab(pair)))]
            for kind in MATRICES:
                row.append(np.linalg.norm(np.subtract(*lab(simulate(pair, kind)))))
            lines.append(f"  {a} {b}  {row[0]:7.1f} {row[1]:13.1f} {row[2]:11.1f}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("pictures", nargs="*", type=Path, help="PNG screenshots")
    parser.add_argument("--out", type=Path, default=Path("build/colour_vision"),
                        help="folder for the sheets (build/colour_vision)")
    parser.add_argument("--only", choices=sorted(MATRICES), help="one simulation, not both")
    parser.add_argument("--palette", action="store_true",
                        help="print the puzzle colours' distances in each simulation")
    args = parser.parse_args()
    if args.palette:
        print(palette_report())
        return 0
    if not args.pictures:
        parser.error("name at least one PNG, or --palette")
    kinds = [args.only] if args.only else list(MATRICES)
    args.out.mkdir(parents=True, exist_ok=True)
    failed = 0
    for path in args.pictures:
        try:
            target = args.out / f"{path.stem}-cvd.png"
            sheet(path, kinds).save(target)
            print(target)
        except (OSError, ValueError) as error:
            print(f"colour_vision: {path}: {error}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
