#!/usr/bin/env python3
"""Writes the in-match token sounds: a bright rise when new tokens appear
above the bag, a falling swish for a token's flight and a short low blip
when the bag takes it, mono 16-bit 44.1 kHz."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    sweep(here / "IGMI_Token_Entry.wav", 900.0, 1800.0, 0.25)
    sweep(here / "IGMI_Token_Comet.wav", 1400.0, 600.0, 0.3)
    sweep(here / "IGMI_Bag_Receive.wav", 400.0, 250.0, 0.2)
