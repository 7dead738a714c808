#!/usr/bin/env python3
"""Writes the in-game momentum reward's two sounds: rising sweeps, mono 16-bit
44.1 kHz, the first-time one longer and higher, so the reward makes a sound
without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "InGameMomentumFirst.wav", 440.0, 1760.0, 0.9)
    sweep(here / "InGameMomentumRegular.wav", 520.0, 1320.0, 0.5)
