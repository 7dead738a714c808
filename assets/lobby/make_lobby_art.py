#!/usr/bin/env python3
"""Writes the lobby's placeholder background tile, LobbyBackgroundTile.png
(120 x 120 RGBA): a faint diamond lattice on a transparent ground, which the
Lobby scene tiles over its card-table green, so that the lobby has a
backdrop without drawn art. A tile keeps every drawn quad small, as the
software renderer of headless runs draws large textured quads wrongly.
Run from anywhere: python3 assets/lobby/make_lobby_art.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

SIZE = 120
HERE = os.path.dirname(os.path.abspath(__file__))


def png(pixels):
    return pngfile.from_rows(pixels)


def tile():
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # The two diagonals of the tile: tiled, they make a lattice.
            on_line = min((x - y) % SIZE, (x + y + 1) % SIZE) < 2
            # A small diamond where the lines cross, at the tile's corners.
            corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y) < 6
            row.append((120, 200, 150, 40) if on_line or corner else (0, 0, 0, 0))
        pixels.append(row)
    return pixels


if __name__ == "__main__":
    with open(os.path.join(HERE, "LobbyBackgroundTile.png"), "wb") as out:
        out.write(png(tile()))
