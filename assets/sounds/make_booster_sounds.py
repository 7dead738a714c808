#!/usr/bin/env python3
"""Writes the booster bar's sounds: the rising sweep of a ring stage filling
and the longer, higher one of a full ring's booster, mono 16-bit 44.1 kHz,
so the bar makes its sounds without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "BoosterBarFill.wav", 500.0, 1200.0, 0.4)
    sweep(here / "BoosterBarFull.wav", 700.0, 2400.0, 0.6)
