#!/usr/bin/env python3
"""Writes the goods views' content: one base template per view class (the
Medium size), Small and Large variants as nested instances of it, the
animator controller they share, the content container's data asset, and
their catalogue entries (merged into ../catalog.json). Run it again after
editing the tables below; its output is committed."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOG = os.path.join(HERE, "..", "catalog.json")
CONTROLLER_KEY = "GoodsViews/GoodViewStates"
PLACEHOLDER = "goods/placeholder.png"

# View class -> (text fields, image fields, object fields, extra values).
VIEWS = {
    "QuarloGenericGoodView": (["_quantityText"], [], [], {"textFormatting": "XQuantity"}),
    "QuarloGenericCurrencyGoodView": (["_quantityText"], [], [],
                                      {"textFormatting": "QuantityOnly",
                                       "hiddenIconFormatting": "DefaultAbbreviation"}),
    "QuarloGoodProgressView": (["_quantityText"], ["_image"], ["_loadingIndicator"],
                               {"textFormatting": "XQuantity"}),
    "QuarloGoodCoinsView": (["coinsBalanceText"], [], [], {}),
    "QuarloGoodGemsView": (["coinsBalanceText"], [], [], {}),
    "QuarloGoodCraftingTokenView": (["craftingTokenBalanceText"], [], [], {}),
    "QuarloGoodEnergyView": (["rewardedEnergyAmount"], [], [], {}),
    "QuarloGoodCrownsView": (["balanceText"], [], [], {}),
    "QuarloGoodTycoraRollView": (["balanceText"], [], [], {}),
    "QuarloGoodXpView": (["rewardedXpAmount"], [], [], {}),
    "QuarloGoodGenieTokenView": (["_rewardedGenieTokenAmount"], [], [], {}),
    "QuarloGoodPromoView": (["_balanceText"], [], [], {}),
    "QuarloGoodTicketView": (["quantityText"], [], [], {}),
    "QuarloGoodVoucherView": (["quantityText", "voucherValue"],
                              ["defaultVoucherImage", "partyVoucherImage"], [], {}),
    "QuarloGoodBagView": (["textAmount"], ["image"], [],
                          {"bagsSpritesView": [{"asset": "GoodsViews/Bag/%d" % i}
                                               for i in range(5)]}),
    "QuarloGoodCollectiblePackView": (["quantityText", "notificationText"],
                                      ["packImage", "notificationImage"],
                                      ["notificationHolder"],
                                      {"packSprites": [{"asset": "GoodsViews/Pack/%d" % i}
                                                       for i in range(8)]}),
    "QuarloGoodFakeView": (["quantityText"], ["goodImage"], [], {}),
    "QuarloGoodGameItemView": (["quantityText"], ["goodImage"], [], {}),
    "QuarloGoodGameItemTimeLimitedView": (["quantityText"], ["goodImage"], [],
                                          {"infinityIconIndex": 0}),
    "QuarloGoodBoosterView": (["quantityText"], ["image"], [], {}),
    "QuarloGoodBoosterTimeLimitedView": (["quantityText"], ["image"], [],
                                         {"infinityIconIndex": 0}),
    "QuarloGoodMissionItemView": (["balanceText"], ["image"], [], {}),
    "QuarloGoodAdsRemovalView": (["hoursText"], [], [], {}),
    "QuarloGoodAvatarItemView": ([], ["avatarItemImage"], [], {}),
    "QuarloGoodCardDeckSkinView": (["skinNameText"], ["skinImage"], [], {}),
    "QuarloGoodBattlePassActivationView": ([], [], [], {}),
}

# Every type code -> its view class.
CODES = {
    "C": "QuarloGoodCoinsView", "G": "QuarloGoodGemsView", "E": "QuarloGoodGemsView",
    "CK": "QuarloGoodCraftingTokenView", "EG": "QuarloGoodEnergyView",
    "PP": "QuarloGoodCrownsView", "MR": "QuarloGoodTycoraRollView", "X": "QuarloGoodXpView",
    "GT": "QuarloGoodGenieTokenView", "PG": "QuarloGoodPromoView", "T": "QuarloGoodTicketView",
    "V": "QuarloGoodVoucherView", "CT": "QuarloGoodBagView", "K": "QuarloGoodCollectiblePackView",
    "BF": "QuarloGoodFakeView", "GI": "QuarloGoodGameItemView",
    "TGI": "QuarloGoodGameItemTimeLimitedView", "BX": "QuarloGoodBoosterView",
    "TBX": "QuarloGoodBoosterTimeLimitedView", "MI": "QuarloGoodMissionItemView",
    "AR": "QuarloGoodAdsRemovalView", "I": "QuarloGoodAvatarItemView",
    "CD": "QuarloGoodCardDeckSkinView", "BT": "QuarloGoodBattlePassActivationView",
    "PS": "QuarloGoodProgressView", "AC": "QuarloGenericCurrencyGoodView",
    "BB": "QuarloGenericGoodView", "BI": "QuarloGenericGoodView", "B": "QuarloGenericGoodView",
    "BR": "QuarloGenericGoodView", "CB": "QuarloGenericGoodView", "D": "QuarloGenericGoodView",
    "LB": "QuarloGenericGoodView", "PR": "QuarloGenericGoodView", "CS": "QuarloGenericGoodView",
    "PB": "QuarloGenericGoodView", "MissionToken": "QuarloGenericGoodView",
}

SIZES = {"Medium": 120, "Small": 64, "Large": 180}
FAKE_GOOD_IDS = range(62, 72)
GAME_ITEM_IDS = range(1, 6)

CLIPS = [("PreEntry", 0.1, False), ("Entry", 0.5, False), ("Idle", 1.0, True),
         ("FinalState", 0.25, False), ("Exit_Special", 0.75, False),
         ("Exit_Special_Negative", 0.75, False)]


def rect(anchor_min, anchor_max, size, pos=(0, 0, 0)):
    return {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": [0.5, 0.5],
            "pos": list(pos), "size": size}


def base_template(view):
    texts, images, objects, extra = VIEWS[view]
    fields = {"animator": {"ref": "#root", "component": "engine.Animator"},
              "iconHolder": {"ref": "Icon"}}
    fields.update(extra)
    children = [{"name": "Icon", "rect": rect([0.5, 0.5], [0.5, 0.5], [80, 80]),
                 "components": [{"type": "engine.Image", "fields": {"color": "#F2C14E"}}]}]
    for i, name in enumerate(images):
        children.append({"name": name, "rect": rect([0.5, 0.5], [0.5, 0.5], [72, 72]),
                         "components": [{"type": "engine.Image", "fields": {"color": "#8FB8DE"}}]})
        fields[name] = {"ref": name, "component": "engine.Image"}
    for name in objects:
        children.append({"name": name, "rect": rect([1, 1], [1, 1], [28, 28]),
                         "components": [{"type": "engine.Image", "fields": {"color": "#D1495B"}}]})
        fields[name] = {"ref": name}
    for i, name in enumerate(texts):
        children.append({"name": name,
                         "rect": rect([0, 0], [1, 0], [0, 30], (0, 15 + 30 * i, 0)),
                         "components": [{"type": "engine.Text",
                                         "fields": {"text": "", "fontSize": 24,
                                                    "alignment": "MiddleCenter"}}]})
        fields[name] = {"ref": name, "component": "engine.Text"}
    return {"format": "gondel-template/1",
            "root": {"name": view, "id": "root",
                     "rect": rect([0.5, 0.5], [0.5, 0.5], [SIZES["Medium"]] * 2),
                     "components": [{"type": view, "fields": fields},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": CONTROLLER_KEY}}}],
                     "children": children}}


def size_template(view, size):
    return {"format": "gondel-template/1",
            "root": {"instance": "GoodsViews/Medium/" + view, "name": view,
                     "rect": rect([0.5, 0.5], [0.5, 0.5], [SIZES[size]] * 2)}}


def controller():
    return {"format": "gondel-animator/1",
            "parameters": [{"name": n, "type": "trigger"} for n, _, _ in CLIPS[1:]],
            "clips": [{"name": n, "length": l, "loop": loop} for n, l, loop in CLIPS],
            "layers": [{"name": "Base Layer", "default": "PreEntry",
                        "states": [{"name": n, "clip": n} for n, _, _ in CLIPS],
                        "transitions": [{"from": "Any", "to": n,
                                         "conditions": [{"param": n, "op": "trigger"}],
                                         "duration": 0} for n, _, _ in CLIPS[1:]]}]}


def pattern(*pulses):
    return {"haptics": [{"amplitude": a, "time": t, "frequency": f} for a, t, f in pulses]}


def container():
    templates = {"keys": list(SIZES), "values": []}
    for size in SIZES:
        codes = sorted(CODES)
        templates["values"].append({"keys": codes, "values": [
            {"asset": "GoodsViews/%s/%s" % (size, CODES[c])} for c in codes]})
    # The clips are the sounds of ../sounds/make_goods_sounds.py.
    entry = {"secondaryTrailEntryClip": {"asset": "Sounds/GoodTrail"},
             "secondaryTrailEntryHaptic": pattern((0.4, 0.05, 0.6)),
             "sequentialEntryClips": [{"asset": "Sounds/GoodEntry%d" % (i + 1)} for i in range(5)],
             "sequentialEntryHaptics": [pattern((0.3 + 0.1 * i, 0.04, 0.5)) for i in range(5)],
             "sequentialThreshold": 5,
             "simultaneousEntryClip": {"asset": "Sounds/GoodsEntryAll"},
             "simultaneousEntryHaptic": pattern((0.8, 0.08, 0.7))}
    return {"format": "gondel-data/1", "type": "QuarloGoodsViewBuiltInContentContainer",
            "fields": {
                "goodsEntryConfig": entry,
                "_fakeGoodSpriteMap": {"keys": list(FAKE_GOOD_IDS), "values": [
                    {"asset": "GoodsViews/FakeGood/%d" % i} for i in FAKE_GOOD_IDS]},
                "_gameItemGoodSpriteMap": {"keys": list(GAME_ITEM_IDS), "values": [
                    {"asset": "GoodsViews/GameItem/%d" % i} for i in GAME_ITEM_IDS]},
                "goodViewTemplates": templates,
                "_globalTooltipButtonsDictionary": {"keys": list(SIZES), "values": [
                    {"asset": "GoodsTooltips/Button/" + size} for size in SIZES]}}}


def placeholder_png():
    # One light grey pixel: the sprites are placeholders.
    return pngfile.from_rows([[(0xcc, 0xcc, 0xcc, 0xff)]], level=-1)


def write(path, value):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def main():
    entries = [{"key": "QuarloGoodsViewContentContainer", "type": "DataAsset",
                "file": "goods/QuarloGoodsViewContentContainer.data.json"},
               {"key": CONTROLLER_KEY, "type": "AnimatorController",
                "file": "goods/GoodViewStates.anim.json"}]
    write("QuarloGoodsViewContentContainer.data.json", container())
    write("GoodViewStates.anim.json", controller())
    with open(os.path.join(HERE, "placeholder.png"), "wb") as out:
        out.write(placeholder_png())
    for view in VIEWS:
        write("templates/%s.tpl.json" % view, base_template(view))
        entries.append({"key": "GoodsViews/Medium/" + view, "type": "Template",
                        "file": "goods/templates/%s.tpl.json" % view})
        for size in ("Small", "Large"):
            write("templates/%s.%s.tpl.json" % (view, size), size_template(view, size))
            entries.append({"key": "GoodsViews/%s/%s" % (size, view), "type": "Template",
                            "file": "goods/templates/%s.%s.tpl.json" % (view, size)})
    for kind, ids in (("FakeGood", FAKE_GOOD_IDS), ("GameItem", GAME_ITEM_IDS),
                      ("Bag", range(5)), ("Pack", range(8))):
        for i in ids:
            entries.append({"key": "GoodsViews/%s/%d" % (kind, i), "type": "Sprite",
                            "file": PLACEHOLDER})
    with open(CATALOG) as f:
        catalog = json.load(f)
    kept = [e for e in catalog["entries"] if not e["key"].startswith("GoodsViews/")
            and e["key"] != "QuarloGoodsViewContentContainer"]
    catalog["entries"] = kept + entries
    with open(CATALOG, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
