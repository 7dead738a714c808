#!/usr/bin/env python3
"""Writes the album views' keyed sprites into keyed/: the rarity stars (the
default "StarRarity" and the ace's "StarRarity_6"), the regular and ace card
frames and labels, the joker-pick titles "JokerTitle_4" to "JokerTitle_6"
and the jokers' pictures "Joker_4" to "Joker_6".
Placeholder art: flat shapes; the same on every run.

    python3 assets/album/make_album_sprites.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import pngfile  # noqa: E402

OUT = os.path.join(HERE, "keyed")


def star_shape(size):
    """Whether a point lies inside a five-pointed star filling a square of
    that size."""
    c = (size - 1) / 2
    outer, inner = size * 0.48, size * 0.2
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append((c + r * math.cos(a), c - r * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    return inside


def star(size, colour):
    """A five-pointed star on a clear ground."""
    inside = star_shape(size)
    return pngfile.from_function(
        size, size, lambda x, y: colour + (255,) if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0))


def framed(width, height, fill, border, frame):
    def pixel(x, y):
        edge = x < frame or y < frame or x >= width - frame or y >= height - frame
        return (border if edge else fill) + (255,)
    return pngfile.from_function(width, height, pixel)


def joker(fill, border):
    """A joker card: a framed card with a large star in its middle."""
    width, height, frame = 63, 84, 4
    mark = star_shape(40)

    def pixel(x, y):
        if x < frame or y < frame or x >= width - frame or y >= height - frame:
            return border + (255,)
        sx, sy = x - (width - 40) // 2, y - (height - 40) // 2
        if 0 <= sx < 40 and 0 <= sy < 40 and mark(sx + 0.5, sy + 0.5):
            return border + (255,)
        return fill + (255,)
    return pngfile.from_function(width, height, pixel)


def sprites():
    gold, silver = (250, 204, 21), (203, 213, 225)
    out = {
        "StarRarity": star(32, gold),
        "StarRarity_6": star(32, (244, 63, 94)),
        "CardRegularFrame": framed(75, 84, (241, 245, 249), (71, 85, 105), 4),
        "CardAceFrame": framed(75, 84, (254, 243, 199), (202, 138, 4), 5),
        "CardRegularLabel": framed(70, 16, (51, 65, 85), silver, 2),
        "CardAceLabel": framed(70, 16, (146, 64, 14), gold, 2),
    }
    for rarity, shade in ((4, (124, 58, 237)), (5, (147, 51, 234)), (6, (192, 38, 211))):
        out["JokerTitle_%d" % rarity] = framed(128, 32, shade, gold, 3)
        out["Joker_%d" % rarity] = joker(shade, gold)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for key, data in sprites().items():
        with open(os.path.join(OUT, key + ".png"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
