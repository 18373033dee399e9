#!/usr/bin/env python3
"""Writes the birthday greeting's two small sounds (mono, 16-bit, 22050 Hz):
assets/sounds/estouro.wav, a fireworks bang, and assets/sounds/parabens.wav,
a short rising tune. Run from the repository's root; the output is fixed
(seeded), so the files only change when this script does."""
import math
import random
import struct
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def bang():
    rng = random.Random(7)
    out, low = [], 0.0
    for i in range(int(RATE * 0.7)):
        t = i / RATE
        low += 0.08 * (rng.uniform(-1, 1) - low)  # a dull, low noise
        thump = math.sin(2 * math.pi * 60 * t) * math.exp(-t * 12)
        crackle = rng.uniform(-1, 1) * 0.25 * math.exp(-t * 6) if rng.random() < 0.02 else 0
        out.append((low * 3.0 * math.exp(-t * 7) + thump * 0.6 + crackle) * 0.8)
    return out


def tune():
    notes = [(523.25, 0.16), (659.25, 0.16), (783.99, 0.16), (1046.5, 0.42)]
    out = []
    for freq, length in notes:
        for i in range(int(RATE * length)):
            t = i / RATE
            env = min(1.0, t / 0.01) * math.exp(-t * 5)
            out.append(0.35 * env * (math.sin(2 * math.pi * freq * t) +
                                     0.3 * math.sin(4 * math.pi * freq * t)))
    return out


write("assets/sounds/estouro.wav", bang())
write("assets/sounds/parabens.wav", tune())
