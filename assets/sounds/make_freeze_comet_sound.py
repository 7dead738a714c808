#!/usr/bin/env python3
"""Writes the freeze comet's whoosh: a fast falling sweep, mono 16-bit
44.1 kHz, so the freeze effect makes a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "Freeze_Comet.wav", 3200.0, 600.0, 0.5)
