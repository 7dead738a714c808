#!/usr/bin/env python3
"""Writes the placeholder endless offer popup that the tests' content host
serves (bundles/endless_popup/): a whole popup template whose root is an
EndlessOffersPlaceholderStrip over a strip of four tiles ("Tile0" to
"Tile3"), each with a label the strip fills from the offer's model.
Placeholder art: flat colours."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY, WHITE, TEAL, GOLD = "#14213DFF", "#FFFFFFFF", "#0F766EFF", "#F59E0BFF"
TILE_W, TILE_H, SPACING, TILES = 200, 240, 24, 4


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def image(color):
    return {"type": "engine.Image", "fields": {"color": color, "raycastTarget": False}}


def text(value, size):
    return {"type": "engine.Text", "fields": {"text": value, "fontSize": size,
                                             "alignment": "MiddleCenter", "color": WHITE,
                                             "wordWrap": True, "raycastTarget": False}}


def node(name, r, components=None, children=None):
    n = {"name": name, "rect": r}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def tile(i):
    x = (i - (TILES - 1) / 2) * (TILE_W + SPACING)
    return node("Tile%d" % i, rect((TILE_W - 20, TILE_H - 20), (x, 0)), [image(TEAL)],
                [node("Label", rect((TILE_W - 20, 80)), [text("", 30)])])


popup = {"format": "gondel-template/1",
         "root": node("PlaceholderEndlessOffersPopup", rect((1000, 420)),
                      [{"type": "EndlessOffersPlaceholderStrip", "fields": {}}, image(NAVY)],
                      [node("Title", rect((900, 70), (0, -16), (0.5, 1)), [text("ENDLESS OFFER", 44)]),
                       node("Strip", rect((960, TILE_H), (0, -30)), [image(GOLD)],
                            [tile(i) for i in range(TILES)])])}

folder = os.path.join(HERE, "bundles", "endless_popup")
os.makedirs(folder, exist_ok=True)
for name, data in (("popup.json", popup),
                   ("bundle.json", {"format": "gondel-bundle/1", "name": "endless_offer_popup",
                                    "assets": [{"name": "EndlessOffersPopup", "type": "Template",
                                                "file": "popup.json"}]})):
    with open(os.path.join(folder, name), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
