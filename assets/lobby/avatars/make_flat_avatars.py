#!/usr/bin/env python3
"""Writes the placeholder flat avatars: the sprite atlas FlatAvatar.png
(6 x 2 cells of 128 x 128 RGBA) and its data FlatAvatar.atlas.json with the
sprites Avatar_F_1 .. Avatar_F_6 (top row) and Avatar_M_1 .. Avatar_M_6
(bottom row). Each is a round badge with a head-and-shoulders figure; the
gender sets the hue family, the id the shade and the number of dots under
the chin, so that every avatar can be told apart without drawn art.
Run from anywhere: python3 assets/lobby/avatars/make_flat_avatars.py"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
import pngfile  # noqa: E402

CELL = 128
COLUMNS = 6
GENDERS = ["F", "M"]
HERE = os.path.dirname(os.path.abspath(__file__))

BACKGROUNDS = {
    "F": [(222, 96, 140), (236, 130, 92), (196, 92, 200), (230, 170, 70), (210, 80, 90),
          (160, 110, 220)],
    "M": [(70, 130, 210), (60, 170, 150), (90, 100, 190), (80, 160, 90), (50, 140, 190),
          (120, 120, 140)],
}
SKIN = (244, 210, 180)
SHIRT = {"F": (250, 240, 245), "M": (235, 240, 250)}


def png(width, height, pixels):
    return pngfile.from_rows(pixels)


def cell(gender, index):
    back = BACKGROUNDS[gender][index]
    rows = []
    c = CELL / 2
    for y in range(CELL):
        row = []
        for x in range(CELL):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            if dx * dx + dy * dy > (c - 2) ** 2:
                row.append((0, 0, 0, 0))
                continue
            px = back + (255,)
            # Shoulders: the lower part of a wide ellipse.
            sx, sy = dx / 44.0, (y + 0.5 - 122) / 36.0
            if sx * sx + sy * sy <= 1:
                px = SHIRT[gender] + (255,)
            # Head.
            hx, hy = dx, y + 0.5 - 52
            if hx * hx + hy * hy <= 24 * 24:
                px = SKIN + (255,)
            # Hair: long for "F", short for "M".
            if gender == "F" and hx * hx + hy * hy <= 28 * 28 and (hy < -8 or abs(hx) > 20) \
                    and y < 80:
                px = (90, 50, 30, 255)
            if gender == "M" and hx * hx + hy * hy <= 26 * 26 and hy < -12:
                px = (60, 40, 30, 255)
            # Eyes.
            for ex in (-9, 9):
                if (hx - ex) ** 2 + (hy + 2) ** 2 <= 9:
                    px = (40, 40, 60, 255)
            # The id as dots on the shirt.
            for d in range(index + 1):
                cx = c + (d - index / 2.0) * 10
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - 104) ** 2 <= 12:
                    px = back + (255,)
            row.append(px)
        rows.append(row)
    return rows


def main():
    width, height = CELL * COLUMNS, CELL * len(GENDERS)
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sprites = {}
    for g, gender in enumerate(GENDERS):
        for i in range(COLUMNS):
            art = cell(gender, i)
            for y in range(CELL):
                pixels[g * CELL + y][i * CELL:(i + 1) * CELL] = art[y]
            # Rectangles count from the bottom left; row 0 of the image is the top.
            sprites["Avatar_%s_%d" % (gender, i + 1)] = {
                "rect": [i * CELL, height - (g + 1) * CELL, CELL, CELL], "pivot": [0.5, 0.5]}
    with open(os.path.join(HERE, "FlatAvatar.png"), "wb") as out:
        out.write(png(width, height, pixels))
    with open(os.path.join(HERE, "FlatAvatar.atlas.json"), "w") as out:
        json.dump({"texture": "FlatAvatar.png", "sprites": sprites}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
