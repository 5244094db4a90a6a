#!/usr/bin/env python3
"""Synthesizes the short sounds of Ondravel into ../data (run once; the files are committed)."""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data")


def tone(freq, ms, volume=0.5, shape="sine"):
    n = int(RATE * ms / 1000)
    samples = []
    for i in range(n):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "tri":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * freq * t)
        # Short fades at both ends keep the sound free of clicks.
        fade = min(1.0, i / (RATE * 0.004), (n - i) / (RATE * 0.01))
        samples.append(v * volume * fade)
    return samples


def glide(f1, f2, ms, volume=0.5):
    n = int(RATE * ms / 1000)
    samples, phase = [], 0.0
    for i in range(n):
        f = f1 + (f2 - f1) * i / n
        phase += f / RATE
        fade = min(1.0, i / (RATE * 0.004), (n - i) / (RATE * 0.01))
        samples.append(math.sin(2 * math.pi * phase) * volume * fade)
    return samples


def rest(ms):
    return [0.0] * int(RATE * ms / 1000)


def write(name, samples):
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def notes(*pairs, shape="sine"):
    out = []
    for f, ms in pairs:
        out += tone(f, ms, shape=shape) if f else rest(ms)
    return out


SOUNDS = {
    "command.wav": tone(880, 45, 0.4),
    "soundon.wav": notes((660, 80), (990, 120)),
    "gameend.wav": notes((784, 120), (659, 120), (523, 260)),
    "gamestart.wav": notes((523, 90), (659, 90), (784, 90), (1047, 200)),
    "givehint.wav": glide(600, 1200, 180, 0.4),
    "error.wav": tone(180, 220, 0.4, "square"),
    "cardplaced.wav": tone(440, 60, 0.5, "tri"),
    "unoswap.wav": glide(900, 400, 160) + glide(400, 900, 160),
    "placeinlounge.wav": notes((392, 70), (523, 110), shape="tri"),
    "1nationtablemade.wav": notes((523, 80), (659, 80), (784, 80), (659, 80), (1047, 240)),
    "nextmove.wav": notes((700, 50), (0, 30), (700, 50)),
    "player1won.wav": notes((523, 120), (659, 120), (784, 120), (1047, 400)),
    "player1lost.wav": notes((392, 160), (370, 160), (349, 160), (330, 420)),
    "undo.wav": glide(800, 350, 140, 0.4),
}

if __name__ == "__main__":
    for name, samples in SOUNDS.items():
        write(name, samples)
