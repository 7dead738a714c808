#!/usr/bin/env python3
"""Writes the templates of the start of a round with placeholder art: the
face-down picture card (its card back in deal/), the shuffle, the deal, the
first discard, the draw-pile card, the booster-card deal and the dark
background of the end of a round (../templates/gondel/), and their catalogue
entries with the deal's sound (merged into ../catalog.json: entries already
listed keep their place, new ones go at the end). Run it again after editing
it; its output is committed."""
from make_booster_button import merge_into_catalog, node, rect, write_sprites, write_templates
from make_in_game_boosters import deal_layouts

ART = "gondel/deal"
SPRITE_PREFIX = "Deal/"


def card_back(x, y, w=112, h=160):
    if x < 5 or y < 5 or x >= w - 5 or y >= h - 5:
        return (245, 245, 245, 255)
    if abs((x - w / 2) / (w / 2 - 5)) + abs((y - h / 2) / (h / 2 - 5)) < 0.55:
        return (250, 204, 21, 255)
    return (30, 64, 175, 255) if (x // 14 + y // 14) % 2 else (37, 99, 235, 255)


SPRITES = {"CardBack": (112, 160, card_back)}


def flat_image(color, sprite_name=None):
    """An image that takes no pointer: a tint, or one of this art's sprites."""
    fields = {"color": color, "raycastTarget": False}
    if sprite_name:
        fields["sprite"] = {"asset": SPRITE_PREFIX + sprite_name}
    return {"type": "engine.Image", "fields": fields}

EASE_OUT = {"curve": [[0, 0, 0, 2], [1, 1, 0, 0]]}
EASE_IN_OUT = {"curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
           "size": [0, 0]}


def template(root):
    return {"format": "gondel-template/1", "root": root}


def picture_card():
    return template(node("DealPictureCard", rect(size=(112, 160)),
                         [flat_image("#FFFFFFFF", "CardBack")]))


def shuffle():
    fields = {
        "cardAnimLenght": 0.35, "cardFinalPosOffset": 1.5,
        "CardTemplate": {"asset": "GondelDealPictureCard"}, "cardScaleEndValue": 1.0,
        "cardsToDeal": 8, "deckStartPos": {"ref": "#start", "component": "engine.RectTransform"},
        "delayBetweenCards": 0.08, "startMinRotation": -40, "startMaxRotation": 40,
        "endMinRotation": -6, "endMaxRotation": 6, "rotateTimeModifier": 0.1,
        "xPositionCurve": EASE_OUT, "yPositionCurve": EASE_OUT, "ScaleCurve": EASE_IN_OUT,
        "RotationCurve": EASE_OUT,
    }
    start = node("DeckStart", rect(pos=(-420, 0), size=(160, 220)))
    start["id"] = "start"
    root = node("Shuffle", STRETCH, [{"type": "ShuffleAnimation", "fields": fields}], [start])
    return template(root)


def deal():
    fields = {
        "_cardAnimLenght": 0.4, "_o_cardAnimLenght": 0.4, "_cardScaleAnimLenghtOffset": 0.1,
        "_cardScaleEndValue": 1.1, "_o_cardScaleEndValue": 0.6,
        "_playerMinRotationOffset": -8, "_playerMaxRotationOffset": 8,
        "_opponentMinRotationOffset": 172, "_opponentMaxRotationOffset": 188,
        "_xPositionCurve": EASE_OUT, "_xPositionCurveOpponent": EASE_OUT,
        "_yPositionCurve": EASE_IN_OUT, "_yPositionCurveOpponent": EASE_IN_OUT,
        "_rotationCurve": EASE_OUT, "_o_RotationCurve": EASE_OUT,
        "_scaleCurve": EASE_IN_OUT, "_o_ScaleCurve": EASE_IN_OUT,
        "CardTemplate": {"asset": "GondelDealPictureCard"}, "cardsToDeal": 5,
        "delayBetweenCards": 0.1, "ShuffleTemplate": {"asset": "GondelShuffle"},
    }
    return template(node("DealCards", STRETCH, [{"type": "GondelDealAnimation",
                                                  "fields": fields}]))


def first_discard():
    fields = {
        "cardAnimLenght": 0.5, "cardFlipDelay": 0.1, "CardTemplate": {"asset": "GondelCard"},
        "cardScaleEndValue": 1.0, "minRotationOffset": -12, "maxRotationOffset": 12,
        "xPositionCurve": EASE_OUT, "yPositionCurve": EASE_OUT, "ScaleCurve": EASE_IN_OUT,
        "RotationCurve": EASE_IN_OUT,
    }
    return template(node("FirstDiscard", STRETCH, [{"type": "DiscardAnimation",
                                                     "fields": fields}]))


def draw_pile_card():
    return template({"instance": "GondelCard", "name": "DrawPileCard"})


def booster_deal():
    # The layouts for one to three booster cards and the view that picks one.
    view, layouts = deal_layouts()
    return template(node("BoosterCardsDeal", STRETCH, [view], layouts))


def dark_background():
    return template(node("EndRoundDarkBackground", STRETCH,
                         [flat_image("#000000A6")]))


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_templates((("GondelDealPictureCard", picture_card()),
                                ("GondelShuffle", shuffle()),
                                ("GondelDealCards", deal()),
                                ("GondelFirstDiscard", first_discard()),
                                ("GondelDrawPileCard", draw_pile_card()),
                                ("GondelBoosterCardsDeal", booster_deal()),
                                ("GondelEndRoundDarkBackground", dark_background())))
    # The deal's sound, written by ../sounds/make_deal_sounds.py.
    entries.append({"key": "DealCards", "type": "AudioClip", "file": "sounds/DealCards.wav",
                    "length": 0.6})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
