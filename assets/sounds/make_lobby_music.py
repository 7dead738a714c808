#!/usr/bin/env python3
"""Writes the lobby's placeholder music, LobbyMusic.wav: four soft chords of
one second each (mono 16-bit 22.05 kHz) that loop without a click, so that
the lobby plays music without a recorded track."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
CHORD_SECONDS = 1.0
# C major, A minor, F major, G major: root, third and fifth in Hz.
CHORDS = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63),
          (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]


def music(path: Path) -> None:
    frames = int(RATE * CHORD_SECONDS)
    data = bytearray()
    for chord in CHORDS:
        for i in range(frames):
            t = i / RATE
            # Each chord swells in and fades out, so the loop's seam is silent.
            envelope = math.sin(math.pi * i / frames) ** 2
            sample = sum(math.sin(2 * math.pi * f * t) for f in chord) / len(chord)
            data += struct.pack("<h", int(0.25 * 32767 * envelope * sample))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(data))


if __name__ == "__main__":
    music(Path(__file__).resolve().parent / "LobbyMusic.wav")
