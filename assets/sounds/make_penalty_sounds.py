#!/usr/bin/env python3
"""Writes the draw penalty's sounds: the burst of +2, +4, +6 and +8 and
more (each longer and higher) and the sting of four penalty cards at once,
mono 16-bit 44.1 kHz, so the penalty makes a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "PlusTwoVFX.wav", 400.0, 900.0, 0.25)
    sweep(here / "PlusFourVFX.wav", 450.0, 1100.0, 0.3)
    sweep(here / "PlusSixVFX.wav", 500.0, 1300.0, 0.35)
    sweep(here / "PlusEightVFX.wav", 550.0, 1500.0, 0.4)
    sweep(here / "IGB_PlusFour_Play.wav", 1500.0, 600.0, 0.45)
    sweep(here / "SingleCardReturnToDeck.wav", 900.0, 500.0, 0.2)
