#!/usr/bin/env python3
"""Writes the self-contained deal-and-discard table animation with
placeholder art, and the on/off sprites of the in-game nav bar's switches
(navbar/): the discard indicator's sprite (deal/), its card template
and its own template with two clip players (../templates/gondel/), the clip
files whose events drive the handler (../anim/), its four sounds
(../sounds/), and their catalogue entries (merged into ../catalog.json:
entries already listed keep their place, new ones go at the end). The card
reuses the deal's card back. Run it again after editing it; its output is
committed."""
import os
import sys
from pathlib import Path

from make_booster_button import (merge_into_catalog, node, rect, write_animators, write_sprites,
                                 write_templates)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounds"))
from make_popup_sounds import sweep  # noqa: E402

ART = "gondel/deal"
SPRITE_PREFIX = "Deal/"
KEY = "GondelDealAndDiscard"
CARD_KEY = "GondelDealAndDiscardCard"
BASE_CLIP = "Deal_SlideIn"
START_CLIP = "Deal_Start"
SOUNDS = {"Deal_1_Slide In": ("Deal_1_Slide_In", 700.0, 1200.0, 0.3),
          "Deal_2_Shuffle": ("Deal_2_Shuffle", 900.0, 1500.0, 0.45),
          "Deal_3_Dealing Single": ("Deal_3_Dealing_Single", 1500.0, 1000.0, 0.07),
          "Deal_4_Discard Pile Single": ("Deal_4_Discard_Pile_Single", 1200.0, 800.0, 0.08)}


def indicator(x, y, w=200, h=56):
    """A rounded amber tag; its label is a text over it."""
    r = 14
    cx = min(max(x, r), w - 1 - r)
    cy = min(max(y, r), h - 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return (0, 0, 0, 0)
    edge = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
    return (255, 255, 255, 255) if edge else (245, 158, 11, 255)


SPRITES = {"DiscardIndicator": (200, 56, indicator)}


def switch(on):
    """A round switch face: green when on, grey with a red slash when off."""
    def pixel(x, y, size=72):
        d = ((x - size / 2 + 0.5) ** 2 + (y - size / 2 + 0.5) ** 2) ** 0.5
        if d > size / 2 - 1:
            return (0, 0, 0, 0)
        if d > size / 2 - 5:
            return (255, 255, 255, 255)
        if not on and abs(x - y) < 5:
            return (220, 38, 38, 255)
        return (34, 197, 94, 255) if on else (107, 114, 128, 255)
    return (72, 72, pixel)


SWITCH_SPRITES = {"SwitchOn": switch(True), "SwitchOff": switch(False)}

EASE_OUT = {"curve": [[0, 0, 0, 2], [1, 1, 0, 0]]}
EASE_IN_OUT = {"curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}
LINEAR = {"curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}


def template(root):
    return {"format": "gondel-template/1", "root": root}


def flat_image(color, sprite_name=None):
    fields = {"color": color, "raycastTarget": False}
    if sprite_name:
        fields["sprite"] = {"asset": SPRITE_PREFIX + sprite_name}
    return {"type": "engine.Image", "fields": fields}


def card():
    return template(node(CARD_KEY, rect(size=(112, 160)),
                         [{"type": "engine.CanvasGroup", "fields": {"alpha": 1}},
                          flat_image("#FFFFFFFF", "CardBack")]))


def animators():
    # The base clip: the deck slides in, then its events run the handler.
    base = {
        "format": "gondel-animator/1",
        "parameters": [],
        "clips": [{"name": BASE_CLIP, "length": 3.6, "loop": False,
                   "events": [{"time": 0.5, "method": "PlayDiscardIndicatorEntry"},
                              {"time": 0.7, "method": "DealCards"},
                              {"time": 2.2, "method": "DiscardCards"},
                              {"time": 3.0, "method": "PlayDiscardIndicatorExit"}],
                   "tracks": [{"path": "Deck", "property": "anchoredPosition",
                               "keys": [[0, [-1300, 0]], [0.4, [0, 0]]]}]}],
        "layers": []}
    # The indicator's clips; the start clip plays on its own when the object
    # starts and begins the base animation.
    indicator_clips = {
        "format": "gondel-animator/1",
        "parameters": [],
        "clips": [{"name": START_CLIP, "length": 0.05, "loop": False,
                   "events": [{"time": 0, "method": "PlayBaseAnimation"}],
                   "tracks": [{"path": "DiscardIndicator", "property": "canvasGroupAlpha",
                               "keys": [[0, 0], [0.05, 0]]}]},
                  {"name": "Entry_DiscardIndicator_Ingame", "length": 0.3, "loop": False,
                   "tracks": [{"path": "DiscardIndicator", "property": "canvasGroupAlpha",
                               "keys": [[0, 0], [0.3, 1]]},
                              {"path": "DiscardIndicator", "property": "localScale",
                               "keys": [[0, [0.6, 0.6, 1]], [0.3, [1, 1, 1]]]}]},
                  {"name": "Exit_DiscardIndicator_Ingame", "length": 0.3, "loop": False,
                   "tracks": [{"path": "DiscardIndicator", "property": "canvasGroupAlpha",
                               "keys": [[0, 1], [0.3, 0]]}]}],
        "layers": []}
    return {"GondelDealAndDiscardBase": base,
            "GondelDealAndDiscardIndicator": indicator_clips}


def handler():
    handler_fields = {
        "_animationComponent": {"ref": "#root", "component": "engine.ClipPlayer", "index": 0},
        "_discardIndicatorAnimComponent": {"ref": "#root", "component": "engine.ClipPlayer",
                                           "index": 1},
        "_shuffleTime": 0.45,
        "cardAnimationLenght": 0.35,
        "CardTemplate": {"asset": CARD_KEY},
        "deckPosition": {"ref": "#deck"},
        "playerPosition": {"ref": "#player"},
        "opponentPosition": {"ref": "#opponent"},
        "discardPile": {"ref": "#pile"},
        "cardsToDeal": 5,
        "cardsToDiscard": 3,
        "delayBetweenCards": 0.2,
        "delayBetweenDiscardCards": 0.25,
        "delayBetweenPlayers": 0.1,
        "playerScaleAmount": 1.0,
        "opponentScaleAmount": 0.7,
        "discardCardScaleAmount": 0.9,
        "playerMinRotationOffset": -8,
        "playerMaxRotationOffset": 8,
        "opponentMinRotationOffset": -6,
        "opponentMaxRotationOffset": 6,
        "discardMinRotationOffset": -25,
        "discardMaxRotationOffset": 25,
        "xPositionOffest": 0,
        "yPositionOffest": 20,
        "fadeTo": 0.9,
        "xPositionCurve": EASE_OUT,
        "yPositionCurve": EASE_OUT,
        "ScaleCurve": EASE_IN_OUT,
        "RotationCurve": EASE_IN_OUT,
        "FadeCurve": LINEAR,
        "discardScaleCurve": EASE_IN_OUT,
    }
    root = node(KEY, rect(anchor=(0, 0), size=(0, 0)), [
        {"type": "engine.ClipPlayer", "fields": {
            "clipsFrom": {"asset": "Anim/GondelDealAndDiscardBase"},
            "defaultClip": BASE_CLIP, "playAutomatically": False}},
        {"type": "engine.ClipPlayer", "fields": {
            "clipsFrom": {"asset": "Anim/GondelDealAndDiscardIndicator"},
            "defaultClip": START_CLIP, "playAutomatically": True}},
        {"type": "GondelDealAndDiscardAnimationHandler", "fields": handler_fields}],
        [node("OpponentSeat", rect(pos=(0, 380), size=(112, 160))),
         node("PlayerSeat", rect(pos=(0, -380), size=(112, 160))),
         node("DiscardPile", rect(pos=(260, 0), size=(124, 172)),
              [flat_image("#FFFFFF33")]),
         node("Deck", rect(pos=(0, 0), size=(112, 160)),
              [flat_image("#FFFFFFFF", "CardBack")]),
         node("DiscardIndicator", rect(pos=(260, 130), size=(200, 56)),
              [{"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
               flat_image("#FFFFFFFF", "DiscardIndicator")],
              [node("Label", rect(anchor=(0.5, 0.5), size=(200, 56)),
                    [{"type": "engine.Text", "fields": {
                        "text": "Discard", "fontSize": 30, "alignment": "MiddleCenter",
                        "color": "#1B2631FF", "richText": False,
                        "raycastTarget": False}}])])])
    # Referenced by id from the handler's fields.
    root["id"] = "root"
    for child, ident in zip(root["children"], ("opponent", "player", "pile", "deck", "indicator")):
        child["id"] = ident
    root["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                    "size": [0, 0]}
    return template(root)


def write_sounds():
    here = Path(__file__).resolve().parent.parent / "sounds"
    entries = []
    for key, (file, start, end, seconds) in SOUNDS.items():
        sweep(here / (file + ".wav"), start, end, seconds)
        entries.append({"key": key, "type": "AudioClip", "file": "sounds/%s.wav" % file,
                        "length": seconds})
    return entries


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_sprites("gondel/navbar", "NavBar/", SWITCH_SPRITES)
    entries += write_animators(animators())
    entries += write_templates(((CARD_KEY, card()), (KEY, handler())))
    entries += write_sounds()
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
