#!/usr/bin/env python3
"""Writes the throw animations' sounds: the excited spin, the last card's
flight, the discard-all's returning card and the five variations of a
discarded card (each a little higher, so a long row climbs), mono 16-bit
44.1 kHz, so the throws make a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "SpinningThrowCard.wav", 900.0, 2400.0, 0.35)
    sweep(here / "LastCardFlight.wav", 500.0, 1500.0, 0.4)
    sweep(here / "DiscardLast.wav", 1600.0, 900.0, 0.2)
    for n in range(1, 6):
        sweep(here / f"Discard{n}.wav", 1000.0 + 150.0 * n, 700.0 + 150.0 * n, 0.1)
