#!/usr/bin/env python3
"""Writes the seat's sounds: the chime of the playable cards lifting and the
win-call button's entry, mono 16-bit 44.1 kHz, so the seat makes a sound
without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "PlayableCardHighlight.wav", 900.0, 1500.0, 0.12)
    sweep(here / "WinGameButtonAppear.wav", 600.0, 1800.0, 0.35)
