#!/usr/bin/env python3
"""Writes the popups' open and close sounds and the switches' toggle click: short sine sweeps, mono 16-bit
44.1 kHz, so the shipped popups make a sound without recorded art."""
import math
import struct
import wave
from pathlib import Path

RATE = 44100


def sweep(path: Path, start_hz: float, end_hz: float, seconds: float) -> None:
    frames = int(RATE * seconds)
    phase = 0.0
    data = bytearray()
    for i in range(frames):
        t = i / frames
        phase += 2 * math.pi * (start_hz + (end_hz - start_hz) * t) / RATE
        # A quick attack and a linear fade keep the ends free of clicks.
        envelope = min(1.0, i / (RATE * 0.005)) * (1.0 - t)
        data += struct.pack("<h", int(0.35 * 32767 * envelope * math.sin(phase)))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(data))


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "OpenPopup.wav", 520.0, 880.0, 0.12)
    sweep(here / "ClosePopup.wav", 700.0, 420.0, 0.12)
    sweep(here / "Toggle.wav", 1200.0, 900.0, 0.05)
