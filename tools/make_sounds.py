#!/usr/bin/env python3
"""Writes the game's sounds to content/sounds/ as short mono WAV files.

Every sound is synthesised from a few tones and a little noise, so the files are
small (a few KB each) and the same bytes come out on every run. Run it from
anywhere:

    python3 tools/make_sounds.py            # writes every sound
    python3 tools/make_sounds.py chime      # writes only the named ones

Only the standard library is used.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 11025  # samples a second; enough for tones below 4 kHz
PEAK = 0.6  # of full scale, leaving headroom for sounds played together

OUT = Path(__file__).resolve().parent.parent / "content" / "sounds"


class Noise:
    """A small linear congruential generator, so noise is the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def envelope(t, length, attack=0.005, release=None):
    """Rises over `attack` seconds, then decays to silence at `length`."""
    if t < attack:
        return t / attack
    release = length - attack if release is None else release
    left = length - t
    if left < release:
        return max(left / release, 0.0)
    return 1.0


def tone(freq, length, shape="sine", glide=0.0, attack=0.005, release=None):
    """One note; `glide` moves the pitch by that many Hz over the note."""
    samples = []
    phase = 0.0
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        f = freq + glide * t / length
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            raise ValueError(shape)
        samples.append(v * envelope(t, length, attack, release))
    return samples


def noise(length, seed, smooth=0.0, attack=0.01, release=None):
    """Noise, low-passed by `smooth` (0 = bright hiss, near 1 = dull rumble)."""
    rng = Noise(seed)
    samples = []
    last = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = smooth * last + (1 - smooth) * rng.next()
        samples.append(last * envelope(t, length, attack, release))
    return samples


def mix(*parts):
    """Adds parts given as (start seconds, samples, gain)."""
    end = max(int(start * RATE) + len(s) for start, s, _ in parts)
    out = [0.0] * end
    for start, s, gain in parts:
        offset = int(start * RATE)
        for i, v in enumerate(s):
            out[offset + i] += v * gain
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = PEAK / peak * 32767
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# Each sound, by the name the scenes and scripts play it by.
SOUNDS = {
    # A dial or order button stepping on: a short tick.
    "input": lambda: tone(1500, 0.05, "triangle", release=0.04),
    # A tap on an item slot: a soft pop.
    "item": lambda: tone(660, 0.09, "sine", glide=220, release=0.07),
    # A puzzle solved: a rising major arpeggio.
    "correct": lambda: mix(
        (0.00, tone(523, 0.12, "triangle"), 1.0),
        (0.10, tone(659, 0.12, "triangle"), 1.0),
        (0.20, tone(784, 0.28, "triangle"), 1.0),
    ),
    # A wrong answer: two low buzzes.
    "incorrect": lambda: mix(
        (0.00, tone(196, 0.12, "square"), 1.0),
        (0.15, tone(185, 0.18, "square"), 1.0),
    ),
    # A capsule or switch clicking open.
    "switch": lambda: mix(
        (0.00, noise(0.02, 7), 0.8),
        (0.00, tone(2200, 0.03, "square", release=0.02), 0.5),
        (0.06, noise(0.02, 8), 0.6),
    ),
    # Something catching fire: a crackling whoosh.
    "fire": lambda: mix(
        (0.00, noise(0.45, 11, smooth=0.85, attack=0.08), 1.0),
        (0.05, noise(0.02, 12), 0.5),
        (0.16, noise(0.02, 13), 0.4),
        (0.31, noise(0.02, 14), 0.4),
    ),
    # Pouring water: bubbling, falling tones over a wash.
    "water": lambda: mix(
        (0.00, noise(0.40, 21, smooth=0.7, attack=0.04), 0.5),
        (0.02, tone(900, 0.06, "sine", glide=-400), 0.6),
        (0.12, tone(1100, 0.06, "sine", glide=-500), 0.6),
        (0.22, tone(800, 0.06, "sine", glide=-350), 0.6),
    ),
    # Hot spots' own click sounds.
    # Picking something up: a bright rising blip.
    "pickup": lambda: tone(880, 0.12, "triangle", glide=660, release=0.1),
    # A key turning in a lock: two metallic clicks.
    "unlock": lambda: mix(
        (0.00, tone(1800, 0.03, "square", release=0.025), 0.6),
        (0.00, noise(0.03, 31), 0.5),
        (0.10, tone(1200, 0.04, "square", release=0.035), 0.7),
        (0.10, noise(0.03, 32), 0.5),
    ),
    # Setting something down on a plate: a dull knock.
    "place": lambda: mix(
        (0.00, tone(220, 0.10, "sine", glide=-80), 1.0),
        (0.00, noise(0.03, 41, smooth=0.5), 0.4),
    ),
    # A clock's bell.
    "chime": lambda: mix(
        (0.00, tone(1046, 0.45, "sine", attack=0.002), 1.0),
        (0.00, tone(2093, 0.30, "sine", attack=0.002), 0.3),
    ),
    # A lever pulled: a low clunk and a short rumble.
    "lever": lambda: mix(
        (0.00, tone(110, 0.08, "square", release=0.07), 0.6),
        (0.02, noise(0.25, 51, smooth=0.9), 0.8),
    ),
    # A door swinging open: a creak that rises, then a soft thud.
    "door": lambda: mix(
        (0.00, tone(180, 0.35, "triangle", glide=140, attack=0.03), 0.5),
        (0.00, noise(0.35, 61, smooth=0.8, attack=0.03), 0.4),
        (0.36, tone(90, 0.10, "sine", glide=-30), 0.9),
    ),
    # Snipping with pliers or a sickle: two quick, bright cuts.
    "cut": lambda: mix(
        (0.00, noise(0.03, 63), 0.8),
        (0.00, tone(3000, 0.02, "square", release=0.015), 0.3),
        (0.08, noise(0.04, 64), 0.9),
    ),
    # A broom's strokes: three soft swishes.
    "sweep": lambda: mix(
        (0.00, noise(0.14, 65, smooth=0.4, attack=0.05), 0.8),
        (0.18, noise(0.14, 66, smooth=0.4, attack=0.05), 0.8),
        (0.36, noise(0.14, 67, smooth=0.4, attack=0.05), 0.8),
    ),
    # A shovel biting into earth: two dull crunches.
    "dig": lambda: mix(
        (0.00, noise(0.12, 68, smooth=0.75), 1.0),
        (0.00, tone(120, 0.08, "sine", glide=-40), 0.7),
        (0.22, noise(0.14, 69, smooth=0.75), 1.0),
        (0.22, tone(110, 0.08, "sine", glide=-40), 0.7),
    ),
    # A bee taking off: a buzz that wavers and fades away.
    "buzz": lambda: mix(
        (0.00, tone(220, 0.50, "square", glide=60, attack=0.03), 0.45),
        (0.00, tone(226, 0.50, "square", glide=70, attack=0.03), 0.35),
    ),
    # Someone speaking: three friendly syllables.
    "talk": lambda: mix(
        (0.00, tone(440, 0.08, "triangle", glide=60), 1.0),
        (0.11, tone(523, 0.08, "triangle", glide=-40), 1.0),
        (0.22, tone(494, 0.12, "triangle", glide=80), 1.0),
    ),
    # A splash into water: a burst of spray that settles.
    "splash": lambda: mix(
        (0.00, noise(0.45, 70, smooth=0.55, attack=0.005), 1.0),
        (0.05, tone(600, 0.10, "sine", glide=-300), 0.4),
    ),
    # A page turning: a quick papery flick.
    "page": lambda: mix(
        (0.00, noise(0.12, 71, smooth=0.2, attack=0.04), 0.7),
        (0.10, noise(0.03, 72), 0.4),
    ),
    # The cat: a short, rising meow.
    "meow": lambda: mix(
        (0.00, tone(620, 0.35, "triangle", glide=260, attack=0.03), 0.8),
        (0.00, tone(1240, 0.35, "sine", glide=520, attack=0.03), 0.2),
    ),
    # Iron bars shaken: quick metallic knocks.
    "rattle": lambda: mix(
        (0.00, tone(700, 0.05, "square", release=0.04), 0.5),
        (0.00, noise(0.04, 75), 0.5),
        (0.07, tone(650, 0.05, "square", release=0.04), 0.45),
        (0.07, noise(0.04, 76), 0.45),
        (0.14, tone(720, 0.05, "square", release=0.04), 0.4),
        (0.14, noise(0.04, 77), 0.4),
        (0.21, tone(680, 0.08, "square", release=0.07), 0.35),
    ),
    # Something starting to glow: a shimmering rising chime.
    "glow": lambda: mix(
        (0.00, tone(880, 0.50, "sine", glide=440, attack=0.08), 0.6),
        (0.05, tone(1320, 0.45, "sine", glide=660, attack=0.08), 0.35),
        (0.10, tone(1760, 0.40, "sine", glide=880, attack=0.08), 0.2),
    ),
}


def main(names):
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit(f"unknown sound(s): {', '.join(unknown)}; known: {', '.join(SOUNDS)}")
    for name in names or SOUNDS:
        write(name, SOUNDS[name]())
        size = (OUT / f"{name}.wav").stat().st_size
        print(f"{name}.wav  {size} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
