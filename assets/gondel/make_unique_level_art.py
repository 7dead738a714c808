#!/usr/bin/env python3
"""Writes the placeholder art of the unique levels' difficulties into
unique_levels/: one badge per difficulty (96 x 96 RGBA, a ring around a
filled disc in the difficulty's colour) for the end-game summary and the
play button, and the difficulty templates of the quit and revive popups
and of the pre-game popup under templates/gondel/unique_levels/. Their
catalogue keys are "{location}_{difficulty}" (QuitPopup_HARD); the badge is
keyed for the end-game summary only, since "PlayButton_{difficulty}" names
the play button's background template (make_pregame_popup.py).
Run from anywhere: python3 assets/gondel/make_unique_level_art.py"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

SIZE = 96
HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "templates", "gondel", "unique_levels")

# The difficulties that have art (NORMAL has none), their colour and title.
LEVELS = {
    "HARD": ((214, 64, 52), "Hard"),
    "SUPER_HARD": ((142, 68, 173), "Super Hard"),
    "BLITZ": ((241, 196, 15), "Blitz"),
    "FREEZE": ((93, 173, 226), "Freeze"),
}


def png(pixels):
    return pngfile.from_rows(pixels)


def badge(colour):
    centre = (SIZE - 1) / 2
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if r <= 34:
                row.append(colour + (255,))
            elif 38 <= r <= 46:
                row.append((255, 255, 255, 230))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def rect(anchor_min, anchor_max, size, position=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": [0.5, 0.5],
            "size": list(size), "pos": list(position)}


def text(value, size, colour="#FFFFFFFF"):
    return {"type": "engine.Text",
            "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                       "color": colour}}


def quit_popup(level, title):
    return {"format": "gondel-template/1", "root": {
        "name": "QuitPopup_" + level, "id": "root",
        "rect": rect((0.5, 0.5), (0.5, 0.5), (600, 160)),
        "components": [{"type": "QuitAndRevivePopupUniqueLevelView",
                        "fields": {"titleText": {"ref": "#title", "component": "engine.Text"}}}],
        "children": [
            {"name": "Badge", "rect": rect((0, 0.5), (0, 0.5), (96, 96), (60, 0)),
             "components": [{"type": "engine.Image",
                             "fields": {"sprite": {"asset": "EndGameSummaryScreen_" + level}}}]},
            {"name": "Title", "id": "title", "rect": rect((0, 0), (1, 1), (-140, 0), (70, 0)),
             "components": [text(title, 56)]},
        ]}}


def pre_game_popup(level, title):
    return {"format": "gondel-template/1", "root": {
        "name": "PreGamePopup_" + level, "id": "root",
        "rect": rect((0.5, 0.5), (0.5, 0.5), (600, 200)),
        "components": [{"type": "PreGamePopupUniqueLevelView", "fields": {
            "levelTitleText": {"ref": "#title", "component": "engine.Text"},
            "multiplierHolder": {"ref": "#multiplier"},
            "multiplierText": {"ref": "#multiplierText", "component": "engine.Text"}}}],
        "children": [
            {"name": "Title", "id": "title", "rect": rect((0, 0.5), (1, 1), (0, 0)),
             "components": [text(title, 56)]},
            {"name": "Multiplier", "id": "multiplier", "rect": rect((0.5, 0), (0.5, 0.5),
                                                                   (200, 0)),
             "components": [{"type": "engine.Image",
                             "fields": {"sprite": {"asset": "EndGameSummaryScreen_" + level}}}],
             "children": [
                 {"name": "MultiplierText", "id": "multiplierText",
                  "rect": rect((0, 0), (1, 1), (0, 0)),
                  "components": [text("x2", 48, "#FCA311FF")]}]},
        ]}}


def write_json(path, document):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "unique_levels"), exist_ok=True)
    os.makedirs(TEMPLATES, exist_ok=True)
    for level, (colour, title) in LEVELS.items():
        with open(os.path.join(HERE, "unique_levels", level + ".png"), "wb") as out:
            out.write(png(badge(colour)))
        write_json(os.path.join(TEMPLATES, "QuitPopup_" + level + ".tpl.json"),
                   quit_popup(level, title))
        write_json(os.path.join(TEMPLATES, "PreGamePopup_" + level + ".tpl.json"),
                   pre_game_popup(level, title))
