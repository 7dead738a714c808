#!/usr/bin/env python3
"""Writes the Gondel card art: the placeholder sprites in cards/ (a main face
and an icon for every value of every colour, and each colour's corner mark),
the card-art table GondelCardArt.data.json (the GondelAssetsProvider
document), and their catalogue entries (merged into ../catalog.json). Each
face shows its colour letter and its value. One file per sprite, so that the
table's sprites load as file records and the renderer decodes only what it
draws. Run it again after editing the tables below; its output is
committed."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOG = os.path.join(HERE, "..", "catalog.json")
SPRITE_PREFIX = "GondelCards/"
TABLE_KEY = "GondelCardArt"

# Colour letter -> (fill colours (two for a dual colour), text colour,
# matching colour, challenge kinds of every card of the colour).
WHITE = (250, 250, 250)
INK = (24, 24, 28)
RED, YELLOW = (214, 48, 49), (246, 200, 40)
GREEN, BLUE = (46, 160, 67), (40, 100, 220)
COLOURS = {
    "Y": ([YELLOW], INK, "S", ["WinAndPlayXYellowCards", "PlayXYellowCards",
                               "WinAndPlayXRedOrYellowCards", "PlayXRedOrYellowCards"]),
    "B": ([BLUE], WHITE, "F", ["WinAndPlayXBlueCards", "PlayXBlueCards",
                               "WinAndPlayXGreenOrBlueCards", "PlayXGreenOrBlueCards"]),
    "R": ([RED], WHITE, "S", ["WinAndPlayXRedCards", "PlayXRedCards",
                              "WinAndPlayXRedOrYellowCards", "PlayXRedOrYellowCards"]),
    "G": ([GREEN], WHITE, "F", ["WinAndPlayXGreenCards", "PlayXGreenCards",
                                "WinAndPlayXGreenOrBlueCards", "PlayXGreenOrBlueCards"]),
    "L": ([(30, 30, 34)], WHITE, "", []),
    "S": ([RED, YELLOW], WHITE, "", ["WinAndPlayXRedOrYellowCards", "PlayXRedOrYellowCards"]),
    "F": ([GREEN, BLUE], WHITE, "", ["WinAndPlayXGreenOrBlueCards", "PlayXGreenOrBlueCards"]),
}

SUPER = ["WinAndPlayXSuperCards", "PlayXSuperCards"]
# Special-card code -> the challenge kinds it counts towards beyond its colour's.
SPECIALS = {
    "D2": SUPER + ["WinAndPlayXPlusTwoCards"],
    "D4": SUPER,
    "D2C": SUPER + ["WinAndPlayXPlusTwoCards", "WinAndPlayXChangeColorSpecificCards"],
    "C": SUPER + ["WinAndPlayXChangeColorSpecificCards"],
    "DAC": SUPER + ["WinAndPlayXColorSweepCards", "WinAndPlayXChangeColorSpecificCards"],
    "K": SUPER + ["WinAndPlayXKingCards"],
    "P1": SUPER,
    "DA": SUPER + ["WinAndPlayXColorSweepCards"],
    "LD": SUPER + ["WinAndPlayXLuckyDrawCards"],
    "FR": SUPER,
    "DCS": SUPER + ["WinAndPlayXColorSweepCards"],
    "MCS": SUPER + ["WinAndPlayXColorSweepCards", "WinAndPlayXChangeColorSpecificCards"],
    "TCS": SUPER + ["WinAndPlayXColorSweepCards"],
    "KP": SUPER + ["WinAndPlayXKingCards"],
}
# The codes whose card shows the black art whatever colour it is played as
# (the colour it carries is the one chosen for it): their art is the black
# entry's, through the override map. The change-colour card "C" is not one:
# once played it is shown in the colour picked for it, so every colour entry
# holds its art.
BLACK_ART = ["D4", "D2C", "DAC", "MCS", "TCS"]
NUMBERS = [str(n) for n in range(1, 10)]


# The booster cards the booster bar's full ring gives (black cards): their
# pictures in the bar's button are the values "BOOSTER_" + code; the pre-game
# boosters (kings, plus two, change colour) show theirs in the pre-game popup.
BOOSTER_PREFIX = "BOOSTER_"
BOOSTERS = ["D4", "KP", "DAC", "LD", "C", "D2C", "K", "D2"]
GOLD = (236, 178, 42)


def values_of(letter):
    """The values the colour's entry holds art for."""
    coloured = NUMBERS + [code for code in SPECIALS if code not in BLACK_ART]
    if letter != "L":
        return coloured
    return coloured + BLACK_ART + [BOOSTER_PREFIX + code for code in BOOSTERS]


def shown_value(value):
    """What a face shows: a booster's picture shows its card's code."""
    return value[len(BOOSTER_PREFIX):] if value.startswith(BOOSTER_PREFIX) else value


def booster_frame(image, x0, y0, w, h):
    """A booster picture's gold frame and star badge."""
    for t in range(5):
        image.box(x0 + t, y0 + t, w - 2 * t, 1, GOLD)
        image.box(x0 + t, y0 + h - 1 - t, w - 2 * t, 1, GOLD)
        image.box(x0 + t, y0 + t, 1, h - 2 * t, GOLD)
        image.box(x0 + w - 1 - t, y0 + t, 1, h - 2 * t, GOLD)
    cx, cy = x0 + w - 18, y0 + 18
    for dy in range(-9, 10):
        for dx in range(-9, 10):
            if abs(dx) + abs(dy) <= 9:
                image.put(cx + dx, cy + dy, GOLD)


# A 5 x 7 pixel font of the characters the faces show.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
}

FACE_W, FACE_H = 96, 144
ICON = 48
CORNER = 32


class Image:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [bytearray(width * 4) for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            r, g, b = colour
            self.rows[y][4 * x:4 * x + 4] = bytes((r, g, b, 255))

    def box(self, x0, y0, w, h, colour):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, colour)

    def png(self):
        return pngfile.from_bytes_rows(self.rows, self.width)


def fill(image, x0, y0, w, h, fills):
    """The colour, or a dual colour split along the diagonal."""
    for y in range(h):
        for x in range(w):
            colour = fills[0] if len(fills) == 1 or x * h < (h - y) * w else fills[1]
            image.put(x0 + x, y0 + y, colour)


def text(image, cx, cy, chars, scale, colour, outline):
    width = len(chars) * 6 - 1
    left = cx - width * scale // 2
    top = cy - 7 * scale // 2
    for pass_colour, grow in ((outline, max(1, scale // 3)), (colour, 0)):
        for i, ch in enumerate(chars):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit != "1":
                        continue
                    x = left + (i * 6 + col) * scale
                    y = top + row * scale
                    image.box(x - grow, y - grow, scale + 2 * grow, scale + 2 * grow, pass_colour)


def outline_of(ink):
    return INK if ink == WHITE else WHITE


def face(image, x0, y0, letter, value):
    fills, ink, _, _ = COLOURS[letter]
    booster = value.startswith(BOOSTER_PREFIX)
    value = shown_value(value)
    image.box(x0, y0, FACE_W, FACE_H, WHITE)
    fill(image, x0 + 4, y0 + 4, FACE_W - 8, FACE_H - 8, fills)
    if booster:
        booster_frame(image, x0, y0, FACE_W, FACE_H)
    scale = min(8, (FACE_W - 16) // (len(value) * 6 - 1))
    text(image, x0 + FACE_W // 2, y0 + FACE_H // 2 + 8, value, scale, ink, outline_of(ink))
    text(image, x0 + 18, y0 + 20, letter, 3, ink, outline_of(ink))


def icon(image, x0, y0, letter, value):
    fills, ink, _, _ = COLOURS[letter]
    value = shown_value(value)
    image.box(x0, y0, ICON, ICON, WHITE)
    fill(image, x0 + 2, y0 + 2, ICON - 4, ICON - 4, fills)
    scale = min(4, (ICON - 8) // (len(value) * 6 - 1))
    text(image, x0 + ICON // 2, y0 + ICON // 2, value, scale, ink, outline_of(ink))


def corner(image, x0, y0, letter):
    fills, ink, _, _ = COLOURS[letter]
    image.box(x0, y0, CORNER, CORNER, WHITE)
    fill(image, x0 + 2, y0 + 2, CORNER - 4, CORNER - 4, fills)
    text(image, x0 + CORNER // 2, y0 + CORNER // 2, letter, 3, ink, outline_of(ink))


def sprite_key(name):
    return {"asset": SPRITE_PREFIX + name}


def main():
    sprites = []

    def write_png(name, width, height, draw):
        image = Image(width, height)
        draw(image)
        os.makedirs(os.path.join(HERE, "cards"), exist_ok=True)
        with open(os.path.join(HERE, "cards", name + ".png"), "wb") as out:
            out.write(image.png())
        sprites.append(name)

    for letter in COLOURS:
        for value in values_of(letter):
            write_png(letter + value, FACE_W, FACE_H,
                      lambda image: face(image, 0, 0, letter, value))
            write_png(letter + value + ".icon", ICON, ICON,
                      lambda image: icon(image, 0, 0, letter, value))
        write_png(letter + ".corner", CORNER, CORNER, lambda image: corner(image, 0, 0, letter))

    entries = []
    for letter, (_, _, matching, challenges) in COLOURS.items():
        values = values_of(letter)
        entries.append({
            "CornerSprite": sprite_key(letter + ".corner"),
            "MatchingColor": matching,
            "ValueSpriteMap": {"keys": values, "values": [
                {"MainSprite": sprite_key(letter + value),
                 "IconSprite": sprite_key(letter + value + ".icon"),
                 "CorrespondingChallenges": SPECIALS.get(value, [])} for value in values]},
            "RelatedChallengeTypes": challenges})
    table = {"format": "gondel-data/1", "type": "GondelAssetsProvider", "fields": {
        "ColorDataMap": {"keys": list(COLOURS), "values": entries},
        "KeyToOverridingColorDataMap": {"keys": BLACK_ART, "values": ["L"] * len(BLACK_ART)}}}
    with open(os.path.join(HERE, TABLE_KEY + ".data.json"), "w") as out:
        json.dump(table, out, indent=1)
        out.write("\n")

    with open(CATALOG) as f:
        catalog = json.load(f)
    # Entries already listed keep their place; new ones go at the end, so
    # that an addition is a small change of the catalogue.
    ours = [
        {"key": SPRITE_PREFIX + name, "type": "Sprite", "file": "gondel/cards/%s.png" % name}
        for name in sprites] + [
        {"key": TABLE_KEY, "type": "DataAsset", "file": "gondel/%s.data.json" % TABLE_KEY}]
    by_key = {e["key"]: e for e in ours}
    entries = [by_key.pop(e["key"], e) for e in catalog["entries"]
               if e["key"] in by_key or
               not (e["key"].startswith(SPRITE_PREFIX) or e["key"] == TABLE_KEY)]
    catalog["entries"] = entries + [e for e in ours if e["key"] in by_key]
    with open(CATALOG, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
