#!/usr/bin/env python3
"""Writes the generic popups' two icons (placeholder art, 128 x 128 RGBA):
NoConnectionErrorIcon.png, a signal mark struck through, and
ServerErrorIcon.png, an exclamation mark on an amber disc.
Run from anywhere: python3 assets/ui/popups/make_popup_icons.py"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
import pngfile  # noqa: E402

SIZE = 128
HERE = os.path.dirname(os.path.abspath(__file__))


def png(pixels):
    return pngfile.from_rows(pixels)


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def disc(pixels, colour, radius):
    c = (SIZE - 1) / 2
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x - c, y - c) <= radius:
                pixels[y][x] = colour


def box(pixels, colour, x0, y0, x1, y1):
    for y in range(y0, y1):
        for x in range(x0, x1):
            pixels[y][x] = colour


def no_connection():
    pixels = canvas()
    disc(pixels, (44, 62, 90, 255), 62)
    white = (236, 240, 245, 255)
    # Four signal bars, rising to the right.
    for i in range(4):
        height = 16 + 14 * i
        x0 = 30 + i * 18
        box(pixels, white, x0, 96 - height, x0 + 12, 96)
    # The strike, top left to bottom right.
    red = (226, 61, 61, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            if abs(x - y) <= 6 and 20 <= x <= 107 and math.hypot(x - 63.5, y - 63.5) <= 58:
                pixels[y][x] = red
    return pixels


def server_error():
    pixels = canvas()
    disc(pixels, (242, 163, 40, 255), 62)
    white = (255, 255, 255, 255)
    box(pixels, white, 56, 22, 72, 82)
    disc_centre = (64, 100)
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x - disc_centre[0], y - disc_centre[1]) <= 9:
                pixels[y][x] = white
    return pixels


for name, make in (("NoConnectionErrorIcon", no_connection), ("ServerErrorIcon", server_error)):
    with open(os.path.join(HERE, name + ".png"), "wb") as out:
        out.write(png(make()))
