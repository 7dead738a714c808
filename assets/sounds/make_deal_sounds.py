#!/usr/bin/env python3
"""Writes the hand deal's card sound: a short falling sweep, mono 16-bit
44.1 kHz, so each dealt card makes a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "Deal_5_Card_Reveal.wav", 1600.0, 1100.0, 0.08)
    # The round's opening shuffle and deal.
    sweep(here / "DealCards.wav", 900.0, 1500.0, 0.6)
