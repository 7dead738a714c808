#!/usr/bin/env python3
"""Writes the trump selection's test content into trump_select_test/, with a
catalogue of its own that the tests add (the game's catalogue does not list
it): an overlay "TrumpSelectTest/Overlay" of four suit cards whose chosen
card lights up, the same overlay without its presenter
("TrumpSelectTest/OverlayWithoutPresenter"), its animator controller
"TrumpSelectTest/Anim" (the shipped controller's triggers and states, each
suit's clip lighting that card), and "TrumpSelectTest/Holder", an object
with the TrumpSelect component that loads the overlay. Run it again after
editing it; its output is committed."""
import json
import os

from make_booster_button import node, rect, text

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "trump_select_test")
PREFIX = "TrumpSelectTest/"

# (object name, suit letter, symbol, card colour, trigger, state)
SUITS = [
    ("Clubs", "C", "\u2663", "#14532DFF", "ClubSelected", "TrumpClub"),
    ("Hearts", "H", "\u2665", "#B91C1CFF", "HeartsSelected", "TrumpHearts"),
    ("Diamonds", "D", "\u2666", "#C2410CFF", "DiamondSelected", "TrumpDiamond"),
    ("Spades", "S", "\u2660", "#0F172AFF", "SpadesSelected", "TrumpSpades"),
]
CARD = (110, 160)


def flat(color):
    return {"type": "engine.Image", "fields": {"color": color, "raycastTarget": False}}


def card(name, letter, symbol, color, x):
    glow = node("Glow", rect((0, 0), (CARD[0] + 20, CARD[1] + 20)), [flat("#FACC15FF")],
                active=False)
    face = node("Face", rect((0, 0), CARD), [flat(color)], [
        node("Symbol", rect((0, 10), (CARD[0], 90)), [text(symbol, 64)]),
        node("Letter", rect((0, -52), (CARD[0], 40)), [text(letter, 26)]),
    ])
    return node(name, rect((x, -40), CARD),
                [{"type": "TrumpSelectCard", "fields": {"Trump": letter}}], [glow, face])


def overlay(name, with_presenter):
    components = [
        {"type": "engine.Animator", "fields": {"controller": {"asset": PREFIX + "Anim"}}},
        {"type": "TrumpSelectView", "fields": {
            "_animator": {"ref": "#root", "component": "engine.Animator"},
            "_clubSelectedAnimationTrigger": "ClubSelected",
            "_diamondSelectedAnimationTrigger": "DiamondSelected",
            "_heartsSelectedAnimationTrigger": "HeartsSelected",
            "_spadesSelectedAnimationTrigger": "SpadesSelected"}},
    ]
    if with_presenter:
        components.append({"type": "TrumpSelectPresenter",
                           "fields": {"View": {"ref": "#root", "component": "TrumpSelectView"}}})
    cards = [card(n, letter, symbol, color, -195 + 130 * i)
             for i, (n, letter, symbol, color, _, _) in enumerate(SUITS)]
    root = node(name, rect((0, 0), (560, 360)), [flat("#1E293BEE")] + components, [
        node("Title", rect((0, 130), (520, 60)), [text("Trump", 40)]),
        node("Cards", rect((0, 0), (560, 360)), [], cards),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def holder():
    root = node("TrumpSelectHolder", rect((0, 0), (0, 0)), [
        {"type": "TrumpSelect", "fields": {"_trumpSelectAsset": {"key": PREFIX + "Overlay"}}}])
    return {"format": "gondel-template/1", "root": root}


def animator():
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": s[4], "type": "trigger"} for s in SUITS],
        "clips": [{"name": s[5], "length": 1.0, "loop": False, "tracks": [
            {"path": "Cards/%s/Glow" % s[0], "property": "active", "keys": [[0, 1]]}]}
            for s in SUITS],
        "layers": [{
            "name": "Base Layer",
            "default": "Hidden",
            "states": [{"name": "Hidden", "clip": None}] +
                      [{"name": s[5], "clip": s[5]} for s in SUITS],
            "transitions": [{"from": "Any", "to": s[5],
                             "conditions": [{"param": s[4], "op": "trigger"}],
                             "duration": 0} for s in SUITS],
        }],
    }


def write_json(name, document):
    with open(os.path.join(FOLDER, name), "w") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    os.makedirs(FOLDER, exist_ok=True)
    files = [
        ("Overlay", "Template", "TrumpSelectOverlay.tpl.json", overlay("TrumpSelectTest", True)),
        ("OverlayWithoutPresenter", "Template", "TrumpSelectOverlayWithoutPresenter.tpl.json",
         overlay("TrumpSelectTestWithoutPresenter", False)),
        ("Holder", "Template", "TrumpSelectHolder.tpl.json", holder()),
        ("Anim", "AnimatorController", "TrumpSelectTest.anim.json", animator()),
    ]
    entries = []
    for key, kind, file, document in files:
        write_json(file, document)
        entries.append({"key": PREFIX + key, "type": kind, "file": file})
    write_json("catalog.json", {"format": "gondel-catalog/1", "entries": entries})


if __name__ == "__main__":
    main()
