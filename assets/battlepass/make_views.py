#!/usr/bin/env python3
"""Writes the battle pass's small views with placeholder art: the timer
panel ("BattlePass/TimerPanel"), the popup's purchase-pass button
("BattlePass/PurchasePassButton"), the activate button
("BattlePass/ActivateButton"), the popup's skin view ("BattlePass/PopupSkin"),
and the activate, purchase-successful and thank-you popups that the content
container names ("BattlePass/ActivatePopup", "BattlePass/PurchaseSuccessfulPopup",
"BattlePass/ThankYouPopup"); their sprites in art/ and their catalogue entries
(merged into ../catalog.json: entries already listed keep their place, new
ones go at the end). Run it again after editing it; its output is committed."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (CLEAR, merge_into_catalog, node, ref, rect,  # noqa: E402
                                 text, write_json, write_sprites)

ART = "battlepass/art"
TEMPLATES = os.path.join(ASSETS, "templates", "battlepass")
CLOCK, CROWN = "BattlePass/Art/Clock", "BattlePass/Art/Crown"
PURPLE, DARK, GOLD, WHITE, GREY, GREEN, DIM = ("#4B2A7BFF", "#1E1233FF", "#F4C430FF",
                                               "#FFFFFFFF", "#6C6480FF", "#2A9D5FFF",
                                               "#000000B4")
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def clock_art(size=64):
    """A white clock face with two hands."""
    def pixel(x, y):
        cx, cy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(cx, cy)
        if r > size / 2 - 1:
            return CLEAR
        if r > size / 2 - 7:
            return (255, 255, 255, 255)
        if (abs(cx) < 3 and -size * 0.32 < cy < 0) or (abs(cy) < 3 and 0 < cx < size * 0.25):
            return (255, 255, 255, 255)
        return CLEAR
    return (size, size, pixel)


def crown_art(w=96, h=72):
    """A gold crown: a band with three points."""
    def pixel(x, y):
        if y >= h - 20 and 6 <= x < w - 6:
            return (244, 196, 48, 255)
        for peak in (w * 0.18, w * 0.5, w * 0.82):
            if abs(x - peak) < (y - 4) * 0.45 and y < h - 20:
                return (244, 196, 48, 255)
        return CLEAR
    return (w, h, pixel)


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


def button(path, component, method):
    return {"type": "engine.Button", "fields": {
        "targetGraphic": ref(path, "engine.Image"),
        "onClick": [{"target": "#root", "component": component, "method": method}]}}


def unbound_button(path):
    """A button whose tap the screen of its popup binds."""
    return {"type": "engine.Button", "fields": {"targetGraphic": ref(path, "engine.Image")}}


def template(root):
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def timer_panel():
    fields = {
        "_timerActive": ref("Active"),
        "_timerEnded": ref("Ended"),
        "timerText": ref("Active/Time", "engine.Text"),
    }
    root = node("BattlePassTimerPanel", rect((0, 0), (300, 72)), [
        image(DARK, raycast=True),
        {"type": "BattlePassTimerPanelView", "fields": fields},
        button("#root", "BattlePassTimerPanelView", "OnClick")], [
        node("Active", STRETCH, [], [
            node("Clock", rect((-110, 0), (52, 52)), [image(WHITE, CLOCK)]),
            node("Time", rect((30, 0), (210, 64)), [label("", 40)]),
        ]),
        # Shown over the running look: the template hides nothing of it.
        node("Ended", STRETCH, [image(GREY)], [
            node("Text", STRETCH, [label("Ended", 38)])], active=False),
    ])
    return template(root)


def purchase_pass_button():
    fields = {
        "_availablePurchaseButton": ref("Button", "engine.Button"),
        "_notAvailableGO": ref("NotAvailable"),
    }
    root = node("BattlePassPurchasePassButton", rect((0, 0), (360, 96)), [
        {"type": "BattlePassPopupPurchasePassButtonView", "fields": fields}], [
        node("Button", STRETCH, [image(GOLD, raycast=True), unbound_button("Button")], [
            node("Crown", rect((-130, 0), (64, 48)), [image(WHITE, CROWN)]),
            node("Text", rect((30, 0), (260, 80)), [label("Get Premium", 38, DARK)])]),
        node("NotAvailable", STRETCH, [image(GREEN)], [
            node("Text", STRETCH, [label("Premium active", 36)])], active=False),
    ])
    return template(root)


def activate_button():
    root = node("BattlePassActivateButton", rect((0, 0), (320, 96)), [
        image(GOLD, raycast=True),
        {"type": "GenericPunchAnimation", "fields": {
            "_button": ref("#root", "engine.Button"), "punchDuration": 0.3,
            "punchEase": "OutCubic", "punchPower": 0.1}},
        {"type": "BattlePassActivateButtonView", "fields": {
            "_genericPunchAnimation": ref("#root", "GenericPunchAnimation")}},
        button("#root", "BattlePassActivateButtonView", "OnClick")], [
        node("Crown", rect((-115, 0), (64, 48)), [image(WHITE, CROWN)]),
        node("Text", rect((30, 0), (230, 80)), [label("Activate", 40, DARK)]),
    ])
    return template(root)


def popup_skin():
    fields = {"_bundleHolder": ref("Holder"), "_defaultContainer": ref("Default")}
    root = node("BattlePassPopupSkin", STRETCH, [
        {"type": "BattlePassPopupSkinView", "fields": fields}], [
        node("Default", STRETCH, [image(PURPLE)]),
        node("Holder", STRETCH),
    ])
    return template(root)


def popup(name, title, lines, button_text, extra=()):
    """A dimmed full-screen popup with a panel: a title, lines of text, the
    given extra pieces and one button at the bottom."""
    children = [node("Crown", rect((0, 250), (120, 90)), [image(WHITE, CROWN)]),
                node("Title", rect((0, 170), (820, 80)), [label(title, 56, GOLD)])]
    for i, line in enumerate(lines):
        children.append(node("Line%d" % i, rect((0, 100 - 56 * i), (820, 56)), [label(line, 34)]))
    children += list(extra)
    children.append(node("Button", rect((0, -260), (400, 100)),
                         [image(GOLD, raycast=True), unbound_button("Panel/Button")], [
                             node("Text", STRETCH, [label(button_text, 42, DARK)])]))
    root = node(name, STRETCH, [image(DIM, raycast=True)], [
        node("Panel", rect((0, 0), (900, 680)), [image(PURPLE)], children)])
    return template(root)


def activate_popup():
    goods = node("GoodsHolder", rect((0, -60), (760, 200)), [image(DARK)])
    timer = {"instance": "BattlePass/TimerPanel", "name": "Timer",
             "rect": rect((-290, 290), (280, 64))}
    close = node("Close", rect((410, 300), (72, 72)),
                 [image(GREY, raycast=True), unbound_button("Panel/Close")], [
                     node("X", STRETCH, [label("X", 40)])])
    return popup("BattlePassActivatePopup", "Premium Pass",
                 ["Unlock every premium prize of the season"], "Buy",
                 [goods, timer, close])


def purchase_successful_popup():
    goods = node("GoodsList", rect((0, -60), (760, 200)), [image(DARK)])
    return popup("BattlePassPurchaseSuccessfulPopup", "Premium Pass unlocked!",
                 ["Your premium prizes are ready to collect"], "Continue", [goods])


def thank_you_popup():
    return popup("BattlePassThankYouPopup", "Thank you!",
                 ["Your Premium Pass is active.", "Enjoy the premium prizes of the season."],
                 "Continue")


def main():
    entries = write_sprites(ART, "BattlePass/Art/", {"Clock": clock_art(), "Crown": crown_art()})
    for key, name, document in [
            ("BattlePass/TimerPanel", "TimerPanel", timer_panel()),
            ("BattlePass/PurchasePassButton", "PurchasePassButton", purchase_pass_button()),
            ("BattlePass/ActivateButton", "ActivateButton", activate_button()),
            ("BattlePass/PopupSkin", "PopupSkin", popup_skin()),
            ("BattlePass/ActivatePopup", "ActivatePopup", activate_popup()),
            ("BattlePass/PurchaseSuccessfulPopup", "PurchaseSuccessfulPopup",
             purchase_successful_popup()),
            ("BattlePass/ThankYouPopup", "ThankYouPopup", thank_you_popup())]:
        write_json(os.path.join(TEMPLATES, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "templates/battlepass/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
