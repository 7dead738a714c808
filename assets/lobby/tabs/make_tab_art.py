#!/usr/bin/env python3
"""Writes the lobby tab row's placeholder art: one 72 x 72 RGBA icon per tab
(Missions, Albums, Tables, IMSBuyPage, Leaderboard), each a plain shape in
its own colour so that the tabs tell apart without drawn art, and the page
separator, a 6 x 96 faint bar.
Run from anywhere: python3 assets/lobby/tabs/make_tab_art.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
import pngfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ICON = 72


def png(pixels):
    return pngfile.from_rows(pixels)


def icon(inside, colour):
    return [[colour if inside(x, y) else (0, 0, 0, 0) for x in range(ICON)] for y in range(ICON)]


def missions(x, y):
    # A check mark in a ring.
    d = ((x - 36) ** 2 + (y - 36) ** 2) ** 0.5
    ring = 28 <= d <= 34
    tick = (abs((y - 40) - (x - 22)) < 4 and 22 <= x <= 32) or \
           (abs((y - 50) + (x - 32)) < 4 and 32 <= x <= 52)
    return ring or tick


def albums(x, y):
    # Two overlapping cards.
    back = 10 <= x <= 44 and 8 <= y <= 56
    front = 26 <= x <= 62 and 16 <= y <= 64
    return (back and not (28 <= x <= 60 and 18 <= y <= 62)) or front


def tables(x, y):
    # A round table top on a stem.
    top = ((x - 36) / 32) ** 2 + ((y - 28) / 14) ** 2 <= 1
    stem = 32 <= x <= 40 and 38 <= y <= 62
    foot = 20 <= x <= 52 and 60 <= y <= 66
    return top or stem or foot


def buy_page(x, y):
    # A gem: a diamond.
    return abs(x - 36) + abs(y - 36) <= 30


def leaderboard(x, y):
    # A podium of three bars.
    return (8 <= x <= 26 and 34 <= y <= 66) or (27 <= x <= 45 and 10 <= y <= 66) or \
           (46 <= x <= 64 and 46 <= y <= 66)


ICONS = {
    "TabMissions.png": (missions, (250, 204, 21, 255)),
    "TabAlbums.png": (albums, (96, 165, 250, 255)),
    "TabTables.png": (tables, (74, 222, 128, 255)),
    "TabIMSBuyPage.png": (buy_page, (244, 114, 182, 255)),
    "TabLeaderboard.png": (leaderboard, (251, 146, 60, 255)),
}


if __name__ == "__main__":
    for name, (shape, colour) in ICONS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(png(icon(shape, colour)))
    separator = [[(255, 255, 255, 60)] * 6 for _ in range(96)]
    with open(os.path.join(HERE, "TabSeparator.png"), "wb") as out:
        out.write(png(separator))
