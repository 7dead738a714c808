#!/usr/bin/env python3
"""Writes the matchmaking screen's placeholder art (the magnifying glass in
matchmaking/) and lists in ../catalog.json what the screen and the table
scene use: that sprite, the screen's animator, the in-game nav bar's and the
match director's templates, the search music and the opponent-found sound
(placeholders on existing sounds), and the scenes "MatchMaking" and
"GameScene". Entries already listed keep their place, new ones go at the
end. Run it again after editing it; its output is committed."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_booster_button import CATALOG, merge_into_catalog, write_sprites  # noqa: E402

ART = "gondel/matchmaking"
SPRITE_PREFIX = "MatchMaking/"
LENS = (255, 213, 74, 255)
HANDLE = (120, 72, 30, 255)
CLEAR = (0, 0, 0, 0)


def magnifying_glass(x, y, size=200):
    cx, cy, radius = size * 0.42, size * 0.42, size * 0.32
    r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if radius * 0.78 <= r <= radius:
        return LENS
    if r < radius * 0.78:
        return (255, 255, 255, 60)
    # The handle: a thick stroke from the rim to the lower right corner.
    t = ((x - cx) + (y - cy)) / 2
    d = abs((x - cx) - (y - cy)) / math.sqrt(2)
    if radius * 0.7 <= t <= size * 0.55 and d <= size * 0.06:
        return HANDLE
    return CLEAR


SPRITES = {"MagnifyingGlass": (200, 200, magnifying_glass)}

SCENES = [{"name": "MatchMaking", "file": "scenes/MatchMaking.scene.json"},
          {"name": "GameScene", "file": "scenes/GameScene.scene.json"}]


def add_scenes(scenes):
    with open(CATALOG) as f:
        catalog = json.load(f)
    known = {s["name"] for s in catalog["scenes"]}
    catalog["scenes"] += [s for s in scenes if s["name"] not in known]
    with open(CATALOG, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries.append({"key": "Anim/MatchMaking", "type": "AnimatorController",
                    "file": "anim/MatchMaking.anim.json"})
    for name in ("GondelInGameNavBar", "GondelMatchDirector"):
        entries.append({"key": name, "type": "Template",
                        "file": "templates/gondel/%s.tpl.json" % name})
    entries.append({"key": "SearchingForOpponent", "type": "AudioClip",
                    "file": "sounds/LobbyMusic.wav", "length": 4.0})
    entries.append({"key": "MatchMakingOpponentFound", "type": "AudioClip",
                    "file": "sounds/CometArrived.wav", "length": 0.07})
    # The table's music until it has its own: the lobby's loop.
    entries.append({"key": "GameplayMusic", "type": "AudioClip",
                    "file": "sounds/LobbyMusic.wav", "length": 4.0})
    merge_into_catalog(entries)
    add_scenes(SCENES)


if __name__ == "__main__":
    main()
