#!/usr/bin/env python3
"""Writes the revive offer's sounds: a rising call when the offer opens and
a short bright rise when the player chooses to play on, mono 16-bit
44.1 kHz. Their catalogue entries are in ../catalog.json."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "RevivePopupOpen.wav", 500.0, 1100.0, 0.4)
    sweep(here / "ReviveClicked.wav", 1000.0, 2200.0, 0.2)
