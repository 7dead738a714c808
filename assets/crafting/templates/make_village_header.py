#!/usr/bin/env python3
"""Writes the village screen's header pieces with placeholder art: the
village header ("Crafting/VillageHeader": title, progress bar with its text,
reward button with its tooltip, comet target), the attack screen's header
("Crafting/VillageAttackHeader": opponent picture and name, multiplier
panel), the token comet ("Crafting/TokenComet": three token items, their
curves and times), their sprites in art/ and their catalogue entries (merged
into ../../catalog.json: entries already listed keep their place, new ones
go at the end). Run it again after editing it; its output is committed."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (CLEAR, merge_into_catalog, node, ref, rect,  # noqa: E402
                                 text, write_json, write_sprites)

NAVY, ORANGE, WHITE, GREY, TEAL, GOLD = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#3D4A66FF",
                                         "#2A9D8FFF", "#F4C430FF")
ART = "crafting/templates/art"
TOKEN, CHEST, AVATAR = "Crafting/Header/Token", "Crafting/Header/Chest", "Crafting/Header/Avatar"
# Paths in references start at the template's root.
TOOLTIP = "RewardButton/Tooltip"
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4, 6))


def token_art(size=64):
    """A gold hammer token: a disc with a darker ring."""
    gold, rim = rgba(GOLD), (176, 122, 20, 255)

    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if r > size / 2 - 1:
            return CLEAR
        return rim if r > size / 2 - 7 else gold
    return (size, size, pixel)


def chest_art(w=96, h=80):
    """A chest: a brown box with a gold band and lock."""
    brown, band = (140, 82, 40, 255), rgba(GOLD)

    def pixel(x, y):
        if y < 4 or y >= h - 2 or x < 2 or x >= w - 2:
            return CLEAR
        if abs(x - w / 2) < 8 and abs(y - h * 0.45) < 10:
            return (60, 40, 20, 255)
        if abs(y - h * 0.45) < 4:
            return band
        return brown
    return (w, h, pixel)


def avatar_art(size=128):
    """A grey head and shoulders on teal."""
    teal, grey = rgba(TEAL), (220, 224, 230, 255)

    def pixel(x, y):
        cx = x + 0.5 - size / 2
        head = math.hypot(cx, y + 0.5 - size * 0.38) < size * 0.2
        body = math.hypot(cx / 1.4, y + 0.5 - size * 1.0) < size * 0.38
        return grey if head or body else teal
    return (size, size, pixel)


def image(colour, sprite=None, raycast=False):
    fields = {"color": colour}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "engine.Image", "fields": fields}


def label(value, size, colour=WHITE):
    t = text(value, size, colour)
    t["fields"]["raycastTarget"] = False
    return t


def linear():
    return {"curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}


def ease_out():
    return {"curve": [[0, 0, 2, 2], [1, 1, 0, 0]]}


def tooltip():
    """The reward tooltip: a goods list tooltip below the reward button."""
    fields = {
        "_bottomTip": ref(TOOLTIP + "/BottomTip"),
        "_topTip": ref(TOOLTIP + "/TopTip"),
        "_container": ref(TOOLTIP + "/Container"),
        "goodsListView": ref(TOOLTIP + "/Container/GoodsList", "QuarloGoodsListView"),
        "config": {"SelfClosingTimer": 3, "OffsetDistanceFromTarget": 70,
                   "maxGoodsPerRow": 5},
        "_minimumWidth": 320,
        "_shouldAlign": True,
    }
    tip = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
           "pos": [0, 12, 0], "size": [40, 24]}
    bottom_tip = dict(tip, anchorMin=[0.5, 0], anchorMax=[0.5, 0], pos=[0, -12, 0])
    container = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                 "size": [360, 253]}
    goods = node("GoodsList", rect((0, 0), (320, 213)), [
        {"type": "QuarloGoodsListView",
         "fields": {"config": {"goodViewConfig": {"goodSize": "Medium"},
                               "gridDimensions": {"x": 1, "y": 1}}}}])
    root = node("Tooltip", rect((0, -70), (360, 253), pivot=(0.5, 1)), [
        {"type": "engine.CanvasGroup"},
        {"type": "CraftingTierRewardTooltipView", "fields": fields}], [
        node("BottomTip", bottom_tip, [image(NAVY)]),
        node("TopTip", tip, [image(NAVY)]),
        node("Container", container, [image(NAVY)], [goods]),
    ], active=False)
    return root


def village_header():
    header_fields = {
        "cometTarget": ref("Bar/CometTarget"),
        "progressBar": ref("Bar", "ProgressBarView"),
        "title": ref("Title", "engine.Text"),
        "titleFormat": "{1}",
        "tooltipView": ref(TOOLTIP, "CraftingTierRewardTooltipView"),
    }
    fill_area = node("FillArea", dict(STRETCH, size=[-16, -16]), [], [
        node("Fill", STRETCH, [image(ORANGE)])])
    bar = node("Bar", rect((-40, -150), (720, 56)), [
        image(GREY),
        {"type": "engine.Slider", "fields": {
            "interactable": False, "minValue": 0, "maxValue": 1, "value": 0,
            "fillRect": ref("Bar/FillArea/Fill")}},
        {"type": "ProgressBarView", "fields": {
            "progressBar": ref("Bar", "engine.Slider"),
            "progressBarFillDuration": 1,
            "progressBarText": ref("Bar/Text", "engine.Text"),
            "showTextInPercentage": True}}], [
        fill_area,
        node("Text", STRETCH, [label("", 34)]),
        node("CometTarget", rect((-360, 0), (72, 72)), [image(WHITE, TOKEN)]),
    ])
    button = node("RewardButton", rect((390, -150), (96, 80)), [
        image(WHITE, CHEST, raycast=True),
        {"type": "engine.Button", "fields": {
            "targetGraphic": ref("RewardButton", "engine.Image"),
            "onClick": [{"target": "#root", "component": "CraftingVillageHeaderView",
                         "method": "OnTooltipButtonClicked"}]}}], [tooltip()])
    root = node("CraftingVillageHeader", rect((0, -20), (900, 200), (0.5, 1), (0.5, 1)), [
        image(NAVY),
        {"type": "CraftingVillageHeaderView", "fields": header_fields}], [
        node("Title", rect((0, -50), (860, 70)), [label("", 48)]),
        bar,
        button,
    ])
    root["id"] = "root"
    # The children are laid out from the header's top edge.
    for child in root["children"]:
        child["rect"]["anchorMin"] = [0.5, 1]
        child["rect"]["anchorMax"] = [0.5, 1]
    return {"format": "gondel-template/1", "root": root}


def attack_header():
    fields = {
        "_opponentImage": ref("Avatar", "engine.Image"),
        "_opponentName": ref("Name", "engine.Text"),
        "_opponentNameSuffix": "Village",
        "_attackMultiplierText": ref("Multiplier/Text", "engine.Text"),
        "_attackMultiplierFormatText": "X{0}",
        "_attackMultiplierPanel": ref("Multiplier"),
    }
    root = node("CraftingVillageAttackHeader", rect((0, -20), (900, 160), (0.5, 1), (0.5, 1)), [
        image(NAVY),
        {"type": "CraftingVillageAttackHeaderView", "fields": fields}], [
        node("Avatar", rect((-370, 0), (128, 128)), [image(WHITE, AVATAR)]),
        node("Name", rect((20, 0), (560, 70)), [label("", 44)]),
        node("Multiplier", rect((370, 0), (120, 72)), [image(ORANGE)], [
            node("Text", STRETCH, [label("X2", 40, NAVY)])], active=False),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def token_comet():
    items = []
    for i, (x, y) in enumerate([(-40, 0), (0, 36), (40, 0)]):
        items.append(node("Item%d" % i, rect((x, y), (64, 64)),
                          [{"type": "engine.CanvasGroup"}, image(WHITE, TOKEN)], active=False))
    fields = {
        "curveLeftX": ease_out(),
        "curveRightX": linear(),
        "curveScale": linear(),
        "curveSelectionOffset": 0.3,
        "curveY": {"curve": [[0, 0, 0, 0], [1, 1, 2, 2]]},
        "goodsItems": [ref("Item%d" % i) for i in range(len(items))],
        "tweenStartDelay": 0.1,
        "animDuration": 0.6,
        "additionalAnimDuration": 0.05,
        "delayDuration": 0.08,
        "fadeDuration": 0.2,
        "scaleAmount": -0.4,
        "delayBeforeDestroy": 0.3,
        "punchScale": 1.2,
        "punchDuration": 0.25,
    }
    root = node("CraftingTokenComet", rect((0, 0), (10, 10)),
                [{"type": "CraftingComet", "fields": fields}], items)
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def main():
    entries = write_sprites(ART, "Crafting/Header/", {
        "Token": token_art(), "Chest": chest_art(), "Avatar": avatar_art()})
    for key, name, document in [("Crafting/VillageHeader", "VillageHeader", village_header()),
                                ("Crafting/VillageAttackHeader", "VillageAttackHeader",
                                 attack_header()),
                                ("Crafting/TokenComet", "TokenComet", token_comet())]:
        write_json(os.path.join(HERE, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "crafting/templates/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
