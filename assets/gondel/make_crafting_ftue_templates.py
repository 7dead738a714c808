#!/usr/bin/env python3
"""Writes the tutorial's two templates and their catalogue entries (merged
into ../catalog.json):

- "CraftingFtueLobbyPopup": the lobby popup that hands the new player over to
  the crafting village (FTUETransferToCraftingView), with a placeholder
  village picture drawn here;
- "FTUEGondelTable": the tutorial match's table placement
  (FTUETableObjectPlacementController) on the match table's spots, its throw
  catalogue and its draw pile, taken from "GondelTable" so both tables match.

Run it again after editing it; its output is committed."""
import copy
import json
import math
import os

from make_booster_button import merge_into_catalog, write_sprites, write_templates

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
ART = "gondel/tutorial"
SPRITE_PREFIX = "Tutorial/"
POPUP_KEY = "CraftingFtueLobbyPopup"
TABLE_KEY = "FTUEGondelTable"
TABLE_SOURCE = os.path.join(ASSETS, "templates", "gondel", "GondelTable.tpl.json")
# The nodes of the match table that the tutorial's placement uses.
TABLE_NODES = ("BG", "Panel")


def village(x, y, w=320, h=220):
    """Three houses with red roofs on a green hill, under a pale sky."""
    hill = h - 40 - 18 * math.cos((x / w - 0.5) * math.pi)
    if y > hill:
        return (76, 153, 80, 255)
    for left, width, wall_top in ((40, 70, 120), (130, 80, 100), (230, 60, 130)):
        if left <= x < left + width:
            roof_peak = wall_top - 40
            mid = left + width / 2
            roof_y = roof_peak + abs(x - mid) * 40 / (width / 2)
            if wall_top <= y <= hill:
                return (236, 222, 196, 255)
            if roof_y <= y < wall_top:
                return (196, 64, 52, 255)
    return (190, 222, 246, 255)


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "pos": list(pos), "size": list(size)}


def text(value, size, color="#FFFFFFFF"):
    return {"type": "engine.Text",
            "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                       "color": color, "richText": False, "raycastTarget": False,
                       "wordWrap": True}}


def popup_template():
    return {
        "format": "gondel-template/1",
        "root": {
            "name": POPUP_KEY, "id": "root", "rect": rect((0, 0), (900, 1000)),
            "components": [
                {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
                {"type": "FTUETransferToCraftingView", "fields": {"darken": True, "block": True}},
            ],
            "children": [
                {"name": "Frame", "rect": rect((0, 0), (900, 1000)),
                 "components": [{"type": "engine.Image", "fields": {"color": "#14213DFF"}}]},
                {"name": "Title", "rect": rect((0, 400), (820, 100)),
                 "components": [text("Your village awaits!", 60, "#FFB703FF")]},
                {"name": "Village", "rect": rect((0, 110), (640, 440)),
                 "components": [{"type": "engine.Image",
                                 "fields": {"sprite": {"asset": SPRITE_PREFIX + "Village"},
                                            "raycastTarget": False}}]},
                {"name": "Message", "rect": rect((0, -220), (800, 140)),
                 "components": [text("Build your own village, one structure at a time.",
                                     36)]},
                {"name": "OpenCrafting", "id": "openCrafting", "rect": rect((0, -390), (520, 120)),
                 "components": [
                     {"type": "engine.Image", "fields": {"color": "#2A9D8FFF"}},
                     {"type": "engine.Button",
                      "fields": {"targetGraphic": {"ref": "#openCrafting",
                                                   "component": "engine.Image"},
                                 "onClick": [{"target": "#root",
                                              "component": "FTUETransferToCraftingView",
                                              "method": "OnOpenCraftingClicked"}]}},
                 ],
                 "children": [{"name": "Caption", "rect": {"anchorMin": [0, 0],
                                                           "anchorMax": [1, 1],
                                                           "pivot": [0.5, 0.5],
                                                           "size": [0, 0]},
                               "components": [text("Go to the village", 40, "#14213DFF")]}]},
            ],
        },
    }


def table_template():
    with open(TABLE_SOURCE) as f:
        source = copy.deepcopy(json.load(f))
    root = source["root"]
    placement = next(c for c in root["components"]
                     if c["type"] == "GondelTableObjectPlacementController")
    fields = {k: v for k, v in placement["fields"].items() if k != "_cardAsset"}
    root["name"] = TABLE_KEY
    root["components"] = [{"type": "FTUETableObjectPlacementController", "fields": fields}]
    root["children"] = [c for c in root["children"] if c["name"] in TABLE_NODES]
    return source


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, {"Village": (320, 220, village)})
    entries += write_templates(((POPUP_KEY, popup_template()), (TABLE_KEY, table_template())))
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
