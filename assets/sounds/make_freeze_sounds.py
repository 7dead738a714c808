#!/usr/bin/env python3
"""Writes the card freeze sounds: a falling sweep for the freeze, a rising
one for the unfreeze and a short low buzz for the reject shake, mono 16-bit
44.1 kHz, so the ice overlay makes a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "Freeze_Card_Freeze.wav", 2400.0, 900.0, 0.25)
    sweep(here / "Freeze_Card_UnFreeze.wav", 900.0, 2400.0, 0.2)
    sweep(here / "Freeze_Reject.wav", 220.0, 180.0, 0.12)
