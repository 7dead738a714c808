#!/usr/bin/env python3
"""Writes the table overlays' sounds: the lucky draw's appear and pick for
both players, the trump selection's sting and the drawn card's throw, mono
16-bit 44.1 kHz, so the overlays make a sound without recorded art."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "LuckyDrawAppear.wav", 600.0, 1400.0, 0.3)
    sweep(here / "LuckyDrawSelected.wav", 1400.0, 2200.0, 0.15)
    sweep(here / "OpponentLuckyDrawAppear.wav", 500.0, 1100.0, 0.3)
    sweep(here / "OpponentLuckyDrawSelected.wav", 1100.0, 1800.0, 0.15)
    sweep(here / "TrumpSelectSoundEffect.wav", 700.0, 1600.0, 0.4)
    sweep(here / "PlayerThrowCard.wav", 1800.0, 1200.0, 0.1)
