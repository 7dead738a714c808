#!/usr/bin/env python3
"""Writes the goods' entry sounds and the comets' arrival sound, made like the
popups' sounds (make_popup_sounds.py): five rising notes for goods that enter
one by one, a chord-like sweep for goods that enter together, a short rise
for a good's quantity trail and a bright blip for a comet reaching its
counter."""
from pathlib import Path

from make_popup_sounds import sweep

if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    for i in range(5):
        base = 660.0 * (2 ** (i / 6))  # a whole tone higher each good
        sweep(here / ("GoodEntry%d.wav" % (i + 1)), base, base * 1.25, 0.09)
    sweep(here / "GoodsEntryAll.wav", 440.0, 990.0, 0.16)
    sweep(here / "GoodTrail.wav", 780.0, 1040.0, 0.1)
    sweep(here / "CometArrived.wav", 1320.0, 1760.0, 0.07)
