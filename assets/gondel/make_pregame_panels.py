#!/usr/bin/env python3
"""Writes the pre-game popup's booster panel (three booster buttons at the
banner locations "RV10" to "RV12") and momentum panel with placeholder art:
their sprites in pregame/, the animator controllers of a booster button and the
momentum panel (../anim/; the info popup uses the generic popup's), the templates of the
two panels, the bar's divider and the "GondelMomentumInfo" popup
(../templates/gondel/), their sounds (../sounds/) and their catalogue entries
(merged into ../catalog.json: entries already listed keep their place, new
ones go at the end). Run it again after editing it; its output is
committed."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ASSETS, "sounds"))
from make_booster_button import (merge_into_catalog, node, png, price_text, ref, text,  # noqa: E402
                                 write_animators, write_templates)
from make_popup_sounds import sweep  # noqa: E402

ART = "gondel/pregame"
SPRITE_PREFIX = "PreGame/"

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def rounded(w, h, radius, colour):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), w - radius)
        cy = min(max(y + 0.5, radius), h - radius)
        return colour if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius else CLEAR
    return pixel


def check(x, y, size=48):
    # Two strokes of a tick.
    u, v = x / size, y / size
    near = abs(v - (0.55 + (u - 0.2))) < 0.09 and 0.18 < u < 0.42
    far = abs(v - (0.77 - (u - 0.42) * 1.2)) < 0.09 and 0.4 < u < 0.82
    return WHITE if near or far else CLEAR


def plus(x, y, size=48):
    mid = size / 2
    bar = size * 0.12
    return WHITE if (abs(x + 0.5 - mid) < bar or abs(y + 0.5 - mid) < bar) and \
        6 <= x < size - 6 and 6 <= y < size - 6 else CLEAR


def lock(x, y, w=64, h=80):
    body = 30 <= y < h - 4 and 6 <= x < w - 6
    r = math.hypot(x + 0.5 - w / 2, y + 0.5 - 30)
    shackle = 14 <= r <= 22 and y < 30
    return (230, 230, 240, 255) if body or shackle else CLEAR


SPRITES = {
    "Slot": (120, 150, rounded(120, 150, 18, WHITE)),
    "Pill": (96, 40, rounded(96, 40, 20, WHITE)),
    "Check": (48, 48, check),
    "Plus": (48, 48, plus),
    "Lock": (64, 80, lock),
    "Divider": (6, 32, lambda x, y: WHITE),
}


def sprite(name):
    return {"asset": SPRITE_PREFIX + name}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def image(color, name=None, **more):
    fields = {"color": color}
    if name:
        fields["sprite"] = sprite(name)
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def button(target, component, method):
    return {"type": "engine.Button", "fields": {
        "onClick": [{"target": target, "component": component, "method": method}]}}


# --- the booster panel -------------------------------------------------------

SLOT_W, SLOT_H = 180, 230
LOCATIONS = ["RV10", "RV11", "RV12"]
# Background sprites: locked, available and exchange, chosen.
BG_COLOURS = ["#6C757DFF", "#3A86FFFF", "#2A9D8FFF"]
COUNT_COLOURS = ["#1D3557FF", "#E76F51FF"]


def booster_slot(index):
    name = "Slot%d" % index
    here = name + "/"
    fields = {
        "_bannerLocation": LOCATIONS[index],
        # One sprite tinted by the part's colour would give one look for all
        # states: the states' sprites are their own coloured copies.
        "_bgSprites": [sprite("SlotLocked"), sprite("SlotAvailable"), sprite("SlotSelected")],
        "_countBgSprites": [sprite("CountAvailable"), sprite("CountChosen")],
        "_countIconSprites": [sprite("Check"), sprite("Plus"), sprite("Check")],
        "_boosterSpriteLockIcon": sprite("Lock"),
        "bgImage": ref(here + "Bg", "engine.Image"),
        "boosterButton": ref(here + "Bg", "engine.Button"),
        "boosterCountBg": ref(here + "CountBg", "engine.Image"),
        "boosterCountIcon": ref(here + "CountBg/CountIcon", "engine.Image"),
        "boosterCountText": ref(here + "CountBg/Count", "engine.Text"),
        "boosterDurationBg": ref(here + "DurationBg"),
        "boosterDurationText": ref(here + "DurationBg/Duration", "engine.Text"),
        "boosterIcon": ref(here + "Icon", "engine.Image"),
        "boosterLockLevel": ref(here + "LockLevel", "engine.Text"),
        "_animator": ref(name, "engine.Animator"),
        "_exchangeBG": ref(here + "ExchangeBg"),
        "_exchangeBGButton": ref(here + "ExchangeBg", "engine.Button"),
        "_directExchange": ref(here + "DirectExchange"),
        "_gemHolder": ref(here + "DirectExchange/Loading"),
        "_directExchangeGemsText": ref(here + "DirectExchange/Price", "engine.Text"),
        "_directExchangeGoodsListView": ref(here + "DirectExchange/Goods", "QuarloGoodsListView"),
        "lockIconYOffset": 20,
        "_directExchangeSizeInPrecentage": "80",
    }
    x = (index - 1) * (SLOT_W + 20)
    click = button(name, "PreGameBoosterView", "BoosterClicked")
    return node(name, rect((x, 0), (SLOT_W, SLOT_H)), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/PreGameBooster"}}},
        {"type": "PreGameBoosterView", "fields": fields}], [
        node("Bg", rect((0, 0), (SLOT_W, SLOT_H)), [image("#FFFFFFFF", "SlotAvailable"), click]),
        node("Icon", rect((0, 18), (96, 144)), [
            image("#FFFFFFFF", preserveAspect=True, raycastTarget=False)]),
        node("LockLevel", rect((0, -30), (120, 50)), [text("", 34)], active=False),
        node("CountBg", rect((0, -SLOT_H / 2 + 4), (110, 44)), [
            image("#FFFFFFFF", "CountAvailable", raycastTarget=False)], [
            node("CountIcon", rect((0, 0), (34, 34)), [image("#FFFFFFFF", "Check", raycastTarget=False)],
                 active=False),
            node("Count", rect((0, 0), (100, 44)), [text("", 30)])]),
        node("DurationBg", rect((0, -SLOT_H / 2 + 4), (140, 44)), [
            image("#7209B7FF", "Pill", raycastTarget=False)], [
            node("Duration", rect((0, 0), (140, 44)), [text("", 28)])], active=False),
        node("ExchangeBg", rect((0, 0), (SLOT_W, SLOT_H)), [
            image("#00000066", "Slot"), button(name, "PreGameBoosterView", "BoosterClicked")],
            active=False),
        node("DirectExchange", rect((0, -20), (SLOT_W, 60)), [], [
            dict(node("Goods", rect((-58, 0), (120, 120)), [
                {"type": "QuarloGoodsListView",
                 "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
                rect=dict(rect((-58, 0), (120, 120)), scale=[0.4, 0.4, 1])),
            node("Price", rect((16, 0), (130, 50)), [price_text(30)]),
            node("Loading", rect((16, 0), (40, 40)), [image("#FFB703FF", "Pill")],
                 active=False)], active=False)])


def booster_panel_template():
    root = {
        "name": "PreGameBoosterPanel", "id": "root", "rect": rect((0, 0), (3 * SLOT_W + 40, SLOT_H)),
        "components": [{"type": "PreGameBoosterPanelView", "fields": {
            "boostersHolder": [ref("Slot%d" % i, "PreGameBoosterView") for i in range(3)]}}],
        "children": [booster_slot(i) for i in range(3)]}
    return {"format": "gondel-template/1", "root": root}


# --- the momentum panel and its info popup -----------------------------------

BAR_W = 420


def momentum_panel_template():
    fields = {
        "_lockedView": ref("Locked"),
        "_lockLevelText": ref("Locked/Level", "engine.Text"),
        "_noDataView": ref("NoData"),
        "_activeView": ref("Active"),
        "_inActiveView": ref("InProgress"),
        "_infoButtonObject": ref("Info"),
        "_animator": ref("#root", "engine.Animator"),
        "_winStreakProgressBar": ref("Bar", "PreGamePopupProgressBarView"),
        "_popupEntryAnimDelay": 0.3,
    }
    bar = node("Bar", rect((0, -16), (BAR_W, 36)), [
        {"type": "engine.Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                             "interactable": False, "fillRect": ref("Bar/Fill")}},
        {"type": "PreGamePopupProgressBarView", "fields": {
            "progressBar": ref("Bar", "engine.Slider"), "progressBarFillDuration": 1,
            "_ease": "OutSine", "_dividerPrefab": {"asset": "PreGameBarDivider"},
            "_dividersContainer": ref("Bar/Dividers")}}], [
        node("Back", rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)), [image("#1D3557FF")]),
        node("Fill", rect((0, 0), (0, 0), (0, 0), anchor_max=(0, 1)), [image("#FFB703FF")]),
        node("Dividers", rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)))])
    root = {
        "name": "MomentumPanel", "id": "root", "rect": rect((0, 0), (BAR_W + 80, 120)),
        "components": [
            image("#14213DE0"),
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/MomentumPanel"}}},
            {"type": "MomentumPanelView", "fields": fields}],
        "children": [
            node("InProgress", rect((0, 30), (360, 40)), [text("WIN STREAK", 28)], active=False),
            node("Active", rect((0, 30), (360, 40)), [text("MOMENTUM ACTIVE!", 28, "#FFB703FF")],
                 active=False),
            bar,
            node("Info", rect((BAR_W / 2 + 16, 30), (40, 40)), [
                image("#8D99AEFF", "Pill"), button("#root", "MomentumPanelView", "InfoButtonClicked")],
                [node("Label", rect((0, 0), (40, 40)), [text("i", 28)])], active=False),
            node("Locked", rect((0, 0), (BAR_W + 80, 120)), [image("#14213DFF")], [
                node("Icon", rect((-120, 0), (48, 60)), [image("#FFFFFFFF", "Lock")]),
                node("Level", rect((30, 0), (240, 50)), [text("", 32)])], active=False),
            node("NoData", rect((0, 0), (BAR_W + 80, 120)), [image("#14213DFF")], [
                node("Label", rect((0, 0), (360, 50)), [text("MOMENTUM", 28, "#8D99AEFF")])],
                active=False)]}
    return {"format": "gondel-template/1", "root": root}


def divider_template():
    root = {"name": "PreGameBarDivider", "id": "root", "rect": rect((0, 0), (6, 36)),
            "components": [image("#FFFFFFCC", "Divider", raycastTarget=False)]}
    return {"format": "gondel-template/1", "root": root}


def info_popup_template():
    root = {
        "name": "GondelMomentumInfo", "id": "root", "rect": rect((0, 0), (640, 420)),
        "components": [
            image("#14213DFF"),
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
            {"type": "MomentumInfoPopupView", "fields": {"darken": True, "block": True}}],
        "children": [
            node("Title", rect((0, 150), (560, 60)), [text("MOMENTUM", 44, "#FFB703FF")]),
            node("Body", rect((0, 20), (560, 160)), [
                text("Win games in a row to fill the bar.\nA full bar makes momentum active "
                     "for your next game.", 28)]),
            node("Close", rect((0, -150), (220, 70)), [
                image("#2A9D8FFF", "Pill"), button("#root", "MomentumInfoPopupView", "Close")],
                [node("Label", rect((0, 0), (220, 70)), [text("OK", 34)])])]}
    return {"format": "gondel-template/1", "root": root}


# --- animators ---------------------------------------------------------------

def trigger(name):
    return {"name": name, "type": "trigger"}


def on(param, to, source="Any"):
    return {"from": source, "to": to, "duration": 0,
            "conditions": [{"param": param, "op": "trigger"}]}


def after(source, to="Idle"):
    return {"from": source, "to": to, "exitTime": 1.0, "duration": 0}


def animators():
    booster = {
        "format": "gondel-animator/1",
        "parameters": [trigger("Click"), trigger("Idle"), trigger("TimedGood_Exit"),
                       trigger("TimeGood_Exchange")],
        "clips": [{"name": "Press", "length": 0.25, "loop": False},
                  {"name": "ExchangeOut", "length": 0.4, "loop": False},
                  # The timer's exit look brings the active look back at its end.
                  {"name": "TimerOut", "length": 0.4, "loop": False,
                   "events": [{"time": 0.4, "method": "HideTimerTask"}]},
                  {"name": "TimerOutToExchange", "length": 0.4, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Click", "clip": "Press"},
                               {"name": "Exchange Exit", "clip": "ExchangeOut"},
                               {"name": "TimerExit", "clip": "TimerOut"},
                               {"name": "TimerExitToExchange", "clip": "TimerOutToExchange"}],
                    "transitions": [
                        on("Click", "Click"), on("TimedGood_Exit", "TimerExit"),
                        on("TimeGood_Exchange", "TimerExitToExchange"),
                        # An "Idle" that comes while idle is spent here, so a
                        # later click still plays whole.
                        on("Idle", "Idle", "Idle"), on("Idle", "Idle", "Click"),
                        after("Click"), after("Exchange Exit"), after("TimerExit"),
                        after("TimerExitToExchange")]}]}
    momentum = {
        "format": "gondel-animator/1",
        "parameters": [trigger("Active"), trigger("InProgress")],
        "clips": [{"name": "ActiveIn", "length": 0.5, "loop": False},
                  {"name": "InProgressIn", "length": 0.3, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Active", "clip": "ActiveIn"},
                               {"name": "InProgress", "clip": "InProgressIn"}],
                    "transitions": [on("Active", "Active"), on("InProgress", "InProgress")]}]}
    return {"PreGameBooster": booster, "MomentumPanel": momentum}


SOUNDS = {
    "PreGame_Booster_On": (600.0, 1100.0, 0.15),
    "PreGame_Booster_Off": (900.0, 500.0, 0.15),
    "MomentumPreGameProgressBarFillingUp": (400.0, 900.0, 0.5),
    "MomentumPreGameBarEmptying": (800.0, 300.0, 0.4),
    "MomentumPreGameBarFull": (700.0, 2000.0, 0.6),
    "Momentum_Info_Button": (650.0, 850.0, 0.1),
    "MomentumInfoEntry": (500.0, 1000.0, 0.3),
}

# Coloured copies of one shape, by state.
TINTED = {
    "SlotLocked": ("Slot", BG_COLOURS[0]), "SlotAvailable": ("Slot", BG_COLOURS[1]),
    "SlotSelected": ("Slot", BG_COLOURS[2]),
    "CountAvailable": ("Pill", COUNT_COLOURS[0]), "CountChosen": ("Pill", COUNT_COLOURS[1]),
}


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4, 6))


def main():
    entries = []
    os.makedirs(os.path.join(ASSETS, ART), exist_ok=True)

    def write_sprite(name, w, h, pixel):
        with open(os.path.join(ASSETS, ART, name + ".png"), "wb") as out:
            out.write(png(w, h, pixel))
        entries.append({"key": SPRITE_PREFIX + name, "type": "Sprite",
                        "file": "%s/%s.png" % (ART, name)})

    for name, (w, h, pixel) in SPRITES.items():
        write_sprite(name, w, h, pixel)
    for name, (shape, colour) in TINTED.items():
        w, h, pixel = SPRITES[shape]
        tint = rgba(colour)
        write_sprite(name, w, h, lambda x, y, p=pixel, t=tint: t if p(x, y)[3] else CLEAR)
    entries += write_animators(animators())
    entries += write_templates((("PreGameBoosterPanel", booster_panel_template()),
                                ("MomentumPanel", momentum_panel_template()),
                                ("PreGameBarDivider", divider_template()),
                                ("GondelMomentumInfo", info_popup_template())))
    for name, (start, end, seconds) in SOUNDS.items():
        sweep(os.path.join(ASSETS, "sounds", name + ".wav"), start, end, seconds)
        entries.append({"key": name, "type": "AudioClip", "file": "sounds/%s.wav" % name,
                        "length": seconds})

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
