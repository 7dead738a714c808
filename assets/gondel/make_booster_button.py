#!/usr/bin/env python3
"""Writes the booster bar's button with placeholder art: its sprites in
boosters/ (the ring, the disc, a divider, the card back, the coin and gem
icons of the price line), the animator controllers of the button, its
inventory and the super cube balance widget (../anim/), the templates of the
button, one divider and the balance widget (../templates/gondel/), and their
catalogue entries (merged into ../catalog.json: entries already listed keep
their place, new ones go at the end). Run it again after editing it; its
output is committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
CATALOG = os.path.join(ASSETS, "catalog.json")
ART = "gondel/boosters"
SPRITE_PREFIX = "SuperCube/"


def png(width, height, pixel):
    """A PNG whose pixel(x, y) gives (r, g, b, a)."""
    return pngfile.from_function(width, height, pixel)


WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def ring(x, y, size=256, inner=0.72):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    return WHITE if inner <= r <= 1.0 else CLEAR


def disc(x, y, size=128):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    return WHITE if r <= 1.0 else CLEAR


def card_back(x, y, w=96, h=144):
    if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
        return (250, 250, 250, 255)
    return (58, 12, 163, 255) if (x // 12 + y // 12) % 2 else (72, 30, 190, 255)


def coin(x, y, size=48):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    if r > 1.0:
        return CLEAR
    return (255, 183, 3, 255) if r > 0.7 or r < 0.45 else (251, 133, 0, 255)


def gem(x, y, size=48):
    d = abs(x + 0.5 - size / 2) + abs(y + 0.5 - size / 2)
    if d > size / 2:
        return CLEAR
    return (76, 201, 240, 255) if x < size / 2 else (67, 97, 238, 255)


SPRITES = {
    "Ring": (256, 256, ring),
    "Disc": (128, 128, disc),
    "Divider": (8, 32, lambda x, y: WHITE),
    "CardBack": (96, 144, card_back),
    "CoinIcon": (48, 48, coin),
    "GemIcon": (48, 48, gem),
}


def sprite(name):
    return {"asset": SPRITE_PREFIX + name}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "pos": list(pos), "size": list(size)}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def image(color, name=None, **more):
    fields = {"color": color}
    if name:
        fields["sprite"] = sprite(name)
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color="#FFFFFFFF", rich=False):
    return {"type": "engine.Text", "fields": {
        "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
        "richText": rich}}


def price_text(size):
    """A price line: rich text whose sprite tags show the currency icons."""
    label = text("", size, rich=True)
    label["fields"]["spriteSet"] = {"asset": "GoodsTextSprites"}
    return label


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def label(value, size, color="#FFFFFFFF", pos=(0, 0), box=(200, 60)):
    return node("Label", rect(pos, box), [text(value, size, color)])


def pill(name, color, children, active=True, size=(220, 64)):
    return node(name, rect((0, 0), size), [image(color)], children, active)


INVENTORY_FIELDS = {
    "_bannerLocation": "L201",
    "_superCubeInventory": ref("Inventory/Count"),
    "_superCubeInventoryText": ref("Inventory/Count/Label", "engine.Text"),
    "_superCubePurchasePanel": ref("Inventory/Offer"),
    "_superCubeRvPanel": ref("Inventory/Video"),
    "_directExchangePanel": ref("Inventory/Exchange"),
    "_directExchangePanelText": ref("Inventory/Exchange/Price", "engine.Text"),
    "_directExchangePanelTextSizePercent": "80",
    "_directExchangeGoodsListView": ref("Inventory/Exchange/Goods", "QuarloGoodsListView"),
    "_secondaryTrailParent": ref("Inventory/Trails"),
    "_loadingGemHolder": ref("Inventory/Exchange/Loading"),
    "_animator": ref("Inventory", "engine.Animator"),
    "_animatorlayerName": "Panels",
    "_timerPanelAnimationClip": {"name": "TimerOut", "length": 0.4},
    "_timeHideTrigger": "TimedGood_Exit",
    "_timeHideTriggerExchange": "TimeGood_Exchange",
}

BUTTON_FIELDS = {
    "_activeButton": ref("Button", "engine.Button"),
    "_animator": ref("#root", "engine.Animator"),
    "_fillSlider": ref("Ring", "engine.Image"),
    "_dividerGO": {"asset": "SuperCubeDivider"},
    "_dividerParent": ref("Dividers"),
    "_dividercolorEnabled": "#FFFFFFFF",
    "_dividercolorDisabled": "#8D99AE80",
    "_cardInsideButton": ref("Button/Card", "engine.Image"),
    "_infoButton": ref("Info"),
    "_superCubeTimerPanel": ref("TimerPanel"),
    "_superCubeDurationText": ref("TimerPanel/Duration", "engine.Text"),
    "_superCubeInventoryView": ref("Inventory", "SuperCubeInventoryView"),
    "_freeButton": ref("Free", "ButtonDoubleClickProtection"),
    "FULL_BAR_ANIMATION_DURATION": 2,
    "PARTS_OF_BAR_FILL_ANIMATION_DURATION": 1,
}

RING = (0, 50)


def button_template():
    ring_rect = rect(RING, (240, 240))
    inventory = node("Inventory", rect((0, -130), (220, 64)), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/SuperCubeInventory"}}},
        {"type": "SuperCubeInventoryView", "fields": INVENTORY_FIELDS}], [
        pill("Count", "#1D3557EE", [label("0", 38)], size=(130, 64)),
        pill("Offer", "#E63946FF", [label("+ GET", 34)], active=False),
        pill("Video", "#2A9D8FFF", [label("WATCH", 34)], active=False),
        pill("Exchange", "#1D3557EE", [
            dict(node("Goods", rect((-92, 0), (120, 120)), [
                {"type": "QuarloGoodsListView", "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
                rect=dict(rect((-92, 0), (120, 120)), scale=[0.45, 0.45, 1])),
            node("Price", rect((30, 0), (180, 60)), [price_text(36)]),
            node("Loading", rect((30, 0), (44, 44)), [image("#FFB703FF", "Disc")], active=False)],
            active=False, size=(250, 64)),
        node("Trails", rect((0, 0), (0, 0)))])
    root = {
        "name": "SuperCubeButton", "id": "root", "rect": rect((0, 0), (300, 400)),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/SuperCubeButton"}}},
            {"type": "GondelSuperCubeButtonView", "fields": BUTTON_FIELDS}],
        "children": [
            node("RingBack", ring_rect, [image("#1D3557FF", "Ring")]),
            node("Ring", ring_rect, [image("#FFB703FF", "Ring", type="Filled", fillMethod="Radial360",
                                           fillOrigin=2, fillClockwise=True, fillAmount=0)]),
            node("Dividers", rect(RING, (0, 0))),
            node("Button", rect(RING, (166, 166)), [
                image("#3A86FFFF", "Disc"), {"type": "engine.Button"},
                {"type": "ButtonDoubleClickProtection"}], [
                node("Card", rect((0, 0), (80, 120)), [
                    image("#FFFFFFFF", "CardBack", preserveAspect=True, raycastTarget=False)])]),
            node("Info", rect((112, 160), (56, 56)), [
                image("#8D99AEFF", "Disc"), {"type": "engine.Button"}], [
                label("i", 36, box=(56, 56))]),
            node("Free", rect(RING, (166, 166)), [
                image("#00000000"), {"type": "engine.Button"},
                {"type": "ButtonDoubleClickProtection"}], active=False),
            inventory,
            # Over the inventory: while a timed super cube runs it hides the count.
            node("TimerPanel", rect((0, -130), (220, 64)), [image("#7209B7FF")], [
                node("Duration", rect((0, 0), (220, 64)), [text("", 38)])], active=False)]}
    return {"format": "gondel-template/1", "root": root}


def divider_template():
    # The pivot lies at the ring's centre (the parent's origin), so that the
    # rotation the button gives it turns the line around the ring.
    root = {"name": "SuperCubeDivider", "id": "root",
            "rect": rect((0, 0), (8, 34), pivot=(0.5, -2.55)),
            "components": [image("#8D99AE80", "Divider", raycastTarget=False)]}
    return {"format": "gondel-template/1", "root": root}


def balance_template():
    root = {
        "name": "GondelSuperCubeBalance", "id": "root", "rect": rect((0, 0), (320, 90)),
        "components": [
            image("#14213DE0"),
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GondelSuperCubeBalance"}}},
            {"type": "GondelSuperCubeBalance", "fields": {
                "balanceText": ref("Balance", "engine.Text"), "CurrencyType": "SC",
                "showLastSeenBalanceOnInit": False, "updateUsingAnimations": False,
                "_infinityIcon": ref("Infinity"), "_plusIcon": ref("Plus"),
                "_timerText": ref("Timer", "engine.Text"),
                "_swapToBalanceTrigger": "SwapToBalance"}}],
        "children": [
            node("Icon", rect((-120, 0), (64, 64)), [image("#7209B7FF", "Disc")]),
            node("Balance", rect((10, 0), (180, 70)), [text("", 44)]),
            node("Timer", rect((10, 0), (180, 70)), [text("", 40)], active=False),
            node("Infinity", rect((-120, 0), (64, 64)), [text("\u221e", 48, "#FFB703FF")], active=False),
            node("Plus", rect((125, 0), (50, 50)), [image("#2A9D8FFF", "Disc")], [
                label("+", 40, box=(50, 50))])]}
    return {"format": "gondel-template/1", "root": root}


def animators():
    button = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Button_GenerateBooster", "type": "trigger"},
                       {"name": "isPlayerTurn", "type": "bool"}],
        "clips": [{"name": "Generate", "length": 0.6, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "GenerateBooster", "clip": "Generate"}],
                    "transitions": [
                        {"from": "Any", "to": "GenerateBooster", "duration": 0,
                         "conditions": [{"param": "Button_GenerateBooster", "op": "trigger"}]},
                        {"from": "GenerateBooster", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    inventory = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "TimedGood_Exit", "type": "trigger"},
                       {"name": "TimeGood_Exchange", "type": "trigger"}],
        "clips": [{"name": "TimerOut", "length": 0.4, "loop": False},
                  {"name": "PanelEnter", "length": 0.3, "loop": False},
                  {"name": "PanelExit", "length": 0.3, "loop": False}],
        "layers": [
            {"name": "Base Layer", "default": "Idle",
             "states": [{"name": "Idle", "clip": None},
                        {"name": "TimerExit", "clip": "TimerOut"},
                        {"name": "TimerExitToExchange", "clip": "TimerOut"}],
             "transitions": [
                 {"from": "Any", "to": "TimerExit", "duration": 0,
                  "conditions": [{"param": "TimedGood_Exit", "op": "trigger"}]},
                 {"from": "Any", "to": "TimerExitToExchange", "duration": 0,
                  "conditions": [{"param": "TimeGood_Exchange", "op": "trigger"}]},
                 {"from": "TimerExit", "to": "Idle", "exitTime": 1.0, "duration": 0},
                 {"from": "TimerExitToExchange", "to": "Idle", "exitTime": 1.0, "duration": 0}]},
            {"name": "Panels", "default": "Idle",
             "states": [{"name": "Idle", "clip": None},
                        {"name": "Enter", "clip": "PanelEnter"},
                        {"name": "Exit", "clip": "PanelExit"},
                        {"name": "Exit_to_TimerPanel", "clip": "PanelExit"}],
             "transitions": [
                 {"from": "Exit", "to": "Idle", "exitTime": 1.0, "duration": 0},
                 {"from": "Exit_to_TimerPanel", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    balance = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "SwapToBalance", "type": "trigger"}],
        "clips": [{"name": "BalanceIn", "length": 0.25, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "SwapToBalance", "clip": "BalanceIn"}],
                    "transitions": [
                        {"from": "Any", "to": "SwapToBalance", "duration": 0,
                         "conditions": [{"param": "SwapToBalance", "op": "trigger"}]},
                        {"from": "SwapToBalance", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}
    return {"SuperCubeButton": button, "SuperCubeInventory": inventory,
            "GondelSuperCubeBalance": balance}


def write_json(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_sprites(art, prefix, sprites):
    """Writes each sprite (name -> (width, height, pixel)) as art/<name>.png
    under the assets and returns their catalogue entries, keyed prefix+name."""
    os.makedirs(os.path.join(ASSETS, art), exist_ok=True)
    entries = []
    for name, (w, h, pixel) in sprites.items():
        with open(os.path.join(ASSETS, art, name + ".png"), "wb") as out:
            out.write(png(w, h, pixel))
        entries.append({"key": prefix + name, "type": "Sprite",
                        "file": "%s/%s.png" % (art, name)})
    return entries


def write_animators(documents):
    """Writes each {name: controller} under anim/; returns their catalogue entries."""
    entries = []
    for name, document in documents.items():
        write_json(os.path.join(ASSETS, "anim", name + ".anim.json"), document)
        entries.append({"key": "Anim/" + name, "type": "AnimatorController",
                        "file": "anim/%s.anim.json" % name})
    return entries


def write_templates(documents, folder=""):
    """Writes each (key, template) under templates/gondel/<folder>; returns their entries."""
    entries = []
    for name, document in documents:
        write_json(os.path.join(ASSETS, "templates", "gondel", folder + name + ".tpl.json"),
                   document)
        entries.append({"key": name, "type": "Template",
                        "file": "templates/gondel/%s%s.tpl.json" % (folder, name)})
    return entries


def merge_into_catalog(entries):
    """Replaces the catalogue's entries of the same keys in place and adds the
    new ones at the end, so a rerun leaves the catalogue's order alone."""
    with open(CATALOG) as f:
        catalog = json.load(f)
    by_key = {e["key"]: e for e in entries}
    kept = [by_key.pop(e["key"], e) for e in catalog["entries"]]
    catalog["entries"] = kept + [e for e in entries if e["key"] in by_key]
    with open(CATALOG, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_animators(animators())
    entries += write_templates((("SuperCubeButton", button_template()),
                                ("SuperCubeDivider", divider_template()),
                                ("GondelSuperCubeBalance", balance_template())))

    # The bar's sounds, written by ../sounds/make_booster_sounds.py.
    for name, length in (("BoosterBarFill", 0.4), ("BoosterBarFull", 0.6)):
        entries.append({"key": name, "type": "AudioClip", "file": "sounds/%s.wav" % name,
                        "length": length})

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
