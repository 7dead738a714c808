#!/usr/bin/env python3
"""Writes the in-game booster row with placeholder art: its lock sprite in
ingame_boosters/, the animator controllers of the row's throw, of a booster
button, of its stock and of the booster-deal layouts (../anim/), the row's
template (../templates/gondel/), the throw's fallback sound (../sounds/), and
their catalogue entries (merged into ../catalog.json: entries already listed
keep their place, new ones go at the end). The booster-deal template with its
layouts is written by make_deal_templates.py from deal_layouts() here. Run it
again after editing it; its output is committed."""
import math
import os
import sys

from make_booster_button import (merge_into_catalog, node, price_text, rect, ref, text,
                                 write_animators, write_sprites, write_templates)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounds"))
from make_popup_sounds import sweep  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
ART = "gondel/ingame_boosters"
SPRITE_PREFIX = "InGameBoosters/"
CLEAR = (0, 0, 0, 0)

# The boosters of the row: card code, the game item whose key is its banner
# location, the button's tint.
BOOSTERS = (("LD4", "GI7", "#E63946FF"), ("LFR", "GI8", "#4CC9F0FF"), ("LKP", "GI9", "#FFB703FF"))
BUTTON_SIZE = 120
BUTTON_GAP = 140
THROW_SECONDS = 0.5
EASE_OUT = {"curve": [[0, 0, 0, 2], [1, 1, 0, 0]]}
EASE_IN_OUT = {"curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
           "size": [0, 0]}


def lock(x, y, w=48, h=56):
    """A padlock: a ring on top of a block."""
    if y >= 24:
        return (240, 240, 240, 255) if 4 <= x < w - 4 and y < h - 2 else CLEAR
    r = math.hypot(x + 0.5 - w / 2, y + 0.5 - 24) / 16
    return (240, 240, 240, 255) if 0.65 <= r <= 1.0 and y < 24 else CLEAR


SPRITES = {"Lock": (48, 56, lock)}


def image(color, sprite_key=None, **more):
    fields = {"color": color}
    if sprite_key:
        fields["sprite"] = {"asset": sprite_key}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def booster_button(index, card, location, tint):
    path = "Buttons/" + card
    x = (index - (len(BOOSTERS) - 1) / 2) * BUTTON_GAP
    inventory_fields = {
        "_animator": ref(path + "/Stock", "engine.Animator"),
        "_balanceUpdateAnimationTrigger": "InventoryUpdate",
        "_directExchangePanel": ref(path + "/Stock/Exchange", "InGameBoostersDirectExchange"),
        "_bannerLocation": location,
        "_plusButtonContainer": ref(path + "/Stock/Plus"),
        "_balanceText": ref(path + "/Stock/Count/Label", "engine.Text"),
        "_costText": ref(path + "/Stock/Exchange/Price", "engine.Text"),
    }
    exchange_fields = {
        "_directExchangeTextPanel": ref(path + "/Stock/Exchange/Price"),
        "_directExchangeCostTmp": ref(path + "/Stock/Exchange/Price", "engine.Text"),
        "_directExchangePanelTextSizeInPrecetntage": 90,
        "_directExchangeGoodsListView": ref(path + "/Stock/Exchange/Goods", "QuarloGoodsListView"),
        "_secondaryTrailParent": ref(path + "/Stock/Trails"),
        "_loadingGemHolder": ref(path + "/Stock/Exchange/Loading"),
    }
    item_fields = {
        "_boosterCardId": card,
        "_animator": ref(path, "engine.Animator"),
        "_boosterButton": ref(path, "engine.Button"),
        "_boosterIcon": ref(path + "/Icon", "engine.Image"),
        "_boosterMinLevel": ref(path + "/Locked/Level", "engine.Text"),
        "_lockedOverlay": ref(path + "/Locked"),
        "_inGameBoosterInventoryView": ref(path + "/Stock"),
        "_entryAnimationState": "Entry",
        "_hintAnimationState": "Hint",
        "_clickAnimationState": "OnClick",
    }
    stock = node("Stock", rect((0, -BUTTON_SIZE / 2 - 6), (150, 48)), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/InGameBoosterStock"}}},
        {"type": "InGameBoosterInventoryView", "fields": inventory_fields}], [
        node("Count", rect((0, 0), (70, 48)), [image("#1D3557EE", "SuperCube/Disc",
                                                     raycastTarget=False)], [
            node("Label", rect((0, 0), (70, 48)), [text("0", 32)])]),
        node("Plus", rect((52, 0), (40, 40)), [image("#2A9D8FFF", "SuperCube/Disc",
                                                     raycastTarget=False)], [
            node("Label", rect((0, 0), (40, 40)), [text("+", 30)])], active=False),
        node("Exchange", rect((0, 0), (170, 48)), [
            image("#1D3557EE", raycastTarget=False),
            {"type": "InGameBoostersDirectExchange", "fields": exchange_fields}], [
            dict(node("Goods", rect((-62, 0), (100, 100)), [
                {"type": "QuarloGoodsListView",
                 "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
                rect=dict(rect((-62, 0), (100, 100)), scale=[0.4, 0.4, 1])),
            node("Price", rect((18, 0), (130, 44)), [price_text(30)]),
            node("Loading", rect((18, 0), (36, 36)), [image("#FFB703FF", "SuperCube/Disc",
                                                            raycastTarget=False)],
                 active=False)], active=False),
        node("Trails", rect((0, 0), (0, 0)))])
    # Hidden until its booster's first record shows it.
    button = {
        "name": card, "rect": rect((x, 0), (BUTTON_SIZE, BUTTON_SIZE)), "active": False,
        "components": [
            image(tint, "SuperCube/Disc"),
            {"type": "engine.Button", "fields": {"onClick": [
                {"target": path, "component": "InGameBoosterItemView",
                 "method": "OnInGameBoosterButtonClicked"}]}},
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/InGameBoosterButton"}}},
            {"type": "InGameBoosterItemView", "fields": item_fields}],
        "children": [
            node("Icon", rect((0, 6), (58, 84)), [
                image("#FFFFFFFF", "GondelCards/%s.icon" % card, preserveAspect=True,
                      raycastTarget=False)]),
            stock,
            # Over the stock too: a locked booster shows its level, no count.
            node("Locked", rect((0, 0), (BUTTON_SIZE, BUTTON_SIZE)), [
                image("#14213DCC", "SuperCube/Disc", raycastTarget=False)], [
                node("Padlock", rect((0, 18), (40, 46)), [
                    image("#FFFFFFFF", SPRITE_PREFIX + "Lock", raycastTarget=False)]),
                node("Level", rect((0, -30), (120, 44)), [text("", 34)]),
                node("StockCover", rect((0, -BUTTON_SIZE / 2 - 6), (76, 50)), [
                    image("#14213DFF", "SuperCube/Disc", raycastTarget=False)])],
                 active=False)]}
    return button


def row_template():
    view_fields = {
        "_throwCardTrigger": "Entry",
        "_throwCardAnimator": ref("#root", "engine.Animator"),
        "_throwCard": ref("#root", "BoostersThrowCard"),
        "_throwCardAnimatorLayerName": "Base Layer",
        "_boosterItemsList": [ref("Buttons/" + card, "InGameBoosterItemView")
                              for card, _, _ in BOOSTERS],
    }
    throw_fields = {
        "_baseCardPresenterPrefab": {"asset": "GondelCard"},
        "_boosterParent": ref("ThrowParent"),
        "_overrideSoundCardToClipName": {"keys": ["LD4"], "values": ["IGB_PlusFour_Play"]},
    }
    root = {
        "name": "InGameBoosters", "id": "root",
        "rect": rect((160, 500), (len(BOOSTERS) * BUTTON_GAP, 240)),
        "components": [
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/InGameBoostersThrow"}}},
            {"type": "PlayerInGameBoosterView", "fields": view_fields},
            {"type": "BoostersThrowCard", "fields": throw_fields},
            {"type": "PlayerInGameBoosterPresenter",
             "fields": {"View": ref("#root", "PlayerInGameBoosterView")}}],
        "children": [
            node("Buttons", rect((0, 0), (0, 0)),
                 children=[booster_button(i, *b) for i, b in enumerate(BOOSTERS)]),
            # Where a thrown card appears; the throw lifts it over the row.
            node("ThrowParent", rect((0, 0), (0, 0)))]}
    return {"format": "gondel-template/1", "root": root}


def deal_layouts():
    """The booster-deal layouts for one to three cards (children of the
    booster-deal object) and the InGameBoostersView that picks one."""
    layouts = []
    for count in (1, 2, 3):
        name = "Layout%d" % count
        slots = []
        for i in range(count):
            x = (i - (count - 1) / 2) * 260
            slots.append(node("Slot%d" % (i + 1), rect((x, 60), (0, 0))))
        fields = {
            "_cardAsset": {"key": "GondelCard"},
            "_cardsHolder": [ref("%s/Slot%d" % (name, i + 1)) for i in range(count)],
            "_delayBetweenCardsTween": 0.5, "_moveToHandDuration": 0.5,
            "_moveToHandCurve": EASE_IN_OUT, "_rotateToHandCurve": EASE_OUT,
        }
        layouts.append(node(name, STRETCH, [
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/BoosterCardDeal"}}},
            {"type": "BoosterCardDealView", "fields": fields}], slots, active=False))
    view = {"type": "InGameBoostersView", "fields": {
        "boostersHolder": [ref("Layout%d" % c, "BoosterCardDealView") for c in (1, 2, 3)]}}
    return view, layouts


def animators():
    throw = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Entry", "type": "trigger"}],
        "clips": [{"name": "Throw", "length": THROW_SECONDS, "loop": False, "tracks": [
            {"path": "ThrowParent", "property": "anchoredPosition",
             "keys": [[0, [0, 0]], [THROW_SECONDS, [0, 420]]]}]}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Throw", "clip": "Throw"}],
                    "transitions": [
                        {"from": "Any", "to": "Throw", "duration": 0,
                         "conditions": [{"param": "Entry", "op": "trigger"}]},
                        {"from": "Throw", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    button = {
        "format": "gondel-animator/1",
        "parameters": [],
        "clips": [{"name": "BoosterEntry", "length": 0.4, "loop": False, "tracks": [
                      {"path": "", "property": "localScale",
                       "keys": [[0, [0.2, 0.2, 1]], [0.4, [1, 1, 1]]]}]},
                  {"name": "BoosterHint", "length": 0.8, "loop": True, "tracks": [
                      {"path": "", "property": "localScale",
                       "keys": [[0, [1, 1, 1]], [0.4, [1.12, 1.12, 1]], [0.8, [1, 1, 1]]]}]},
                  {"name": "BoosterClick", "length": 0.2, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Entry", "clip": "BoosterEntry"},
                               {"name": "Hint", "clip": "BoosterHint"},
                               {"name": "OnClick", "clip": "BoosterClick"}],
                    "transitions": [
                        {"from": "Entry", "to": "Idle", "exitTime": 1.0, "duration": 0},
                        {"from": "OnClick", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    stock = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "InventoryUpdate", "type": "trigger"}],
        "clips": [{"name": "StockUpdate", "length": 0.3, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Update", "clip": "StockUpdate"}],
                    "transitions": [
                        {"from": "Any", "to": "Update", "duration": 0,
                         "conditions": [{"param": "InventoryUpdate", "op": "trigger"}]},
                        {"from": "Update", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    deal = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Entry", "type": "trigger"}],
        "clips": [{"name": "DealEntry", "length": 0.4, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Entry", "clip": "DealEntry"}],
                    "transitions": [
                        {"from": "Any", "to": "Entry", "duration": 0,
                         "conditions": [{"param": "Entry", "op": "trigger"}]}]}]}
    return {"InGameBoostersThrow": throw, "InGameBoosterButton": button,
            "InGameBoosterStock": stock, "BoosterCardDeal": deal}


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_animators(animators())
    entries += write_templates((("GondelInGameBoosters", row_template()),))
    sweep(os.path.join(ASSETS, "sounds", "BoosterCardAppear.wav"), 900.0, 1800.0, 0.35)
    entries.append({"key": "BoosterCardAppear", "type": "AudioClip",
                    "file": "sounds/BoosterCardAppear.wav", "length": 0.35})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
