#!/usr/bin/env python3
"""Writes the battle pass's small views with placeholder art: the timer
panel ("BattlePass/TimerPanel"), the popup's purchase-pass button
("BattlePass/PurchasePassButton"), the activate button
("BattlePass/ActivateButton"), the popup's skin view ("BattlePass/PopupSkin"),
the popups that the content container names ("BattlePass/ActivatePopup",
"BattlePass/PurchaseSuccessfulPopup", "BattlePass/ThankYouPopup",
"BattlePass/RewardsPopup", "BattlePass/PassEndedPopup",
"BattlePass/PassEndedRewardsPopup", "BattlePass/BonusBankClaimPopup",
"BattlePass/HowToPlayPopup"), the vault tile ("BattlePass/VaultTile"), the
lobby vault ("BattlePass/LobbyVault") and the coin trail
("BattlePass/CoinTrail") with the animator controllers they play (under
anim/); their sprites in art/ and their catalogue entries
(merged into ../catalog.json: entries already listed keep their place, new
ones go at the end). Run it again after editing it; its output is committed."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (CLEAR, merge_into_catalog, node, ref, rect,  # noqa: E402
                                 text, write_animators, write_json, write_sprites)

ART = "battlepass/art"
TEMPLATES = os.path.join(ASSETS, "templates", "battlepass")
CLOCK, CROWN = "BattlePass/Art/Clock", "BattlePass/Art/Crown"
VAULT, COIN = "BattlePass/Art/Vault", "BattlePass/Art/Coin"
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
    """A button whose tap the screen of its popup binds when it is enabled:
    a copy of an instance keeps no listener that its template names."""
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


def thank_you_popup():
    return popup("BattlePassThankYouPopup", "Thank you!",
                 ["Your Premium Pass is active.", "Enjoy the premium prizes of the season."],
                 "Continue")


def close_button(path):
    return node("Close", rect((410, 300), (72, 72)),
                [image(GREY, raycast=True), unbound_button(path)], [
                    node("X", STRETCH, [label("X", 40)])])


def goods_holder(name, pos, size, backed=True, columns=4):
    """A holder the goods adapter fills: it carries its own goods list view,
    which the adapter uses instead of making one."""
    return node(name, rect(pos, size), ([image(DARK)] if backed else []) + [
        {"type": "QuarloGoodsListView",
         "fields": {"config": {"gridDimensions": {"x": columns, "y": 1}}}}])


def rewards_popup(name, title, lines, screen):
    """The goods of a tier or of an ended plan, in the holder sized for their
    number: up to 4 in the small row, more in the wide one."""
    fields = {
        "_defaultGoodsHolder": ref("Panel/GoodsWide", "engine.RectTransform"),
        "_rewardsAmountToGoodsHolder": {"KeyValuePairs": [
            {"Key": 4, "Value": ref("Panel/GoodsSmall", "engine.RectTransform")},
            {"Key": 8, "Value": ref("Panel/GoodsWide", "engine.RectTransform")}]},
        "_closeButton": ref("Panel/Button", "engine.Button"),
    }
    # The two rows share one backing, so the unused one hides nothing.
    document = popup(name, title, lines, "Collect", [
        node("GoodsBacking", rect((0, -60), (840, 200)), [image(DARK)]),
        goods_holder("GoodsSmall", (0, -60), (520, 200), backed=False),
        goods_holder("GoodsWide", (0, -60), (840, 200), backed=False, columns=8)])
    document["root"]["components"].append({"type": screen, "fields": fields})
    return document


def notice_popup(name, title, lines, view):
    document = popup(name, title, lines, "OK")
    document["root"]["components"].append(
        {"type": view, "fields": {"_closeButton": ref("Panel/Button", "engine.Button")}})
    return document


BANK_CONTROLLER = "Anim/BattlePassBonusBank"
VAULT_CONTROLLER = "Anim/BattlePassVaultTile"
CHEST_CONTROLLER = "Anim/BattlePassChest"
TRAIL_CLIP = "Anim/BattlePassCoinTrail"


def trigger_states(triggers, clips, default="Idle"):
    """A controller whose every trigger goes at once to the state of its
    name, which plays its clip of the given length and stays."""
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": t, "type": "trigger"} for t in triggers],
        "clips": [{"name": t, "length": clips[t], "loop": False} for t in triggers],
        "layers": [{"name": "Base Layer", "default": default,
                    "states": [{"name": default, "clip": None}] +
                              [{"name": t, "clip": t} for t in triggers],
                    "transitions": [
                        {"from": "Any", "to": t, "duration": 0,
                         "conditions": [{"param": t, "op": "trigger"}]} for t in triggers]}]}


def vault_tile_states():
    """The tile's looks. The reveal ("EndContent", as long as the tile waits
    for it) is left only for a revealed look, and a revealed look never goes
    back to a hidden one: the hidden look's trigger, fired by the refresh just
    before the reveal, stays unused instead of cutting the reveal short."""
    hidden, shown = ["Locked", "NotAvailable"], ["AvailableAndLocked", "Available"]
    document = trigger_states(["EndContent"] + hidden + shown,
                              {"EndContent": 1.1, "Locked": 0.3, "NotAvailable": 0.3,
                               "AvailableAndLocked": 0.3, "Available": 0.3})
    transitions = []
    for source in ["Idle"] + hidden:
        for target in ["EndContent"] + hidden + shown:
            if source != target:
                transitions.append((source, target))
    for source in ["EndContent"] + shown:
        for target in shown:
            if source != target:
                transitions.append((source, target))
    document["layers"][0]["transitions"] = [
        {"from": a, "to": b, "duration": 0, "conditions": [{"param": b, "op": "trigger"}]}
        for a, b in transitions]
    return document


def animators():
    bank = trigger_states(["Enter", "Open"], {"Enter": 0.6, "Open": 0.8})
    # The idle loop starts when the bank has entered: its event plays the
    # idle sound.
    bank["clips"][0]["events"] = [{"time": 0.6, "method": "StartIdleSound"}]
    tile = vault_tile_states()
    chest = trigger_states(["Deposit"], {"Deposit": 0.3})
    # The trail's own clip, for its clip player: its one event starts the
    # coins' flight.
    trail = {"format": "gondel-animator/1", "parameters": [], "layers": [],
             "clips": [{"name": "BattlePassCoinTrail", "length": 1.5, "loop": False,
                        "events": [{"time": 0.0, "method": "PlayLocalTween"}]}]}
    return {"BattlePassBonusBank": bank, "BattlePassVaultTile": tile,
            "BattlePassChest": chest, "BattlePassCoinTrail": trail}


def bonus_bank_popup():
    fields = {
        "_animator": ref("#root", "engine.Animator"),
        "_goodsHolder": ref("Panel/Goods"),
        "_tapButton": ref("#root", "engine.Button"),
    }
    # The animator sits by the screen, whose StartIdleSound its clip calls.
    root = node("BattlePassBonusBankClaimPopup", STRETCH, [
        image(DIM, raycast=True), unbound_button("#root"),
        {"type": "engine.Animator", "fields": {"controller": {"asset": BANK_CONTROLLER}}},
        {"type": "BattlePassBonusBankRewardScreen", "fields": fields}], [
        node("Panel", rect((0, 0), (900, 680)), [image(PURPLE)], [
            node("Crown", rect((0, 250), (120, 90)), [image(WHITE, CROWN)]),
            node("Title", rect((0, 170), (820, 80)), [label("Bonus Bank", 56, GOLD)]),
            node("Line0", rect((0, 100), (820, 56)),
                 [label("Your vault paid out at the end of the season", 34)]),
            node("Vault", rect((0, -40), (260, 200)), [image(GOLD, VAULT)]),
            goods_holder("Goods", (0, -200), (520, 140)),
            node("Tap", rect((0, -290), (820, 56)), [label("Tap to open", 34)])]),
    ])
    return template(root)


def activate_popup():
    goods = goods_holder("GoodsHolder", (0, -60), (760, 200))
    timer = {"instance": "BattlePass/TimerPanel", "name": "Timer",
             "rect": rect((-290, 290), (280, 64))}
    document = popup("BattlePassActivatePopup", "Premium Pass",
                     ["Unlock every premium prize of the season"], "Buy",
                     [goods, timer, close_button("Panel/Close")])
    document["root"]["components"].append({"type": "BattlePassDefaultPurchasePopup", "fields": {
        "_goodsHolder": ref("Panel/GoodsHolder", "engine.RectTransform"),
        "_orderId": 2,
        "_purchaseButtonText": ref("Panel/Button/Text", "engine.Text"),
        "_timerView": ref("Panel/Timer", "BattlePassTimerPanelView"),
        "_purchaseButton": ref("Panel/Button", "engine.Button"),
        "_closeButton": ref("Panel/Close", "engine.Button")}})
    return document


def purchase_successful_popup():
    goods = node("GoodsList", rect((0, -60), (760, 200)), [
        image(DARK), {"type": "QuarloGoodsListView",
                      "fields": {"config": {"gridDimensions": {"x": 4, "y": 1}}}}])
    document = popup("BattlePassPurchaseSuccessfulPopup", "Premium Pass unlocked!",
                     ["Your premium prizes are ready to collect"], "Continue", [goods])
    document["root"]["components"].append({"type": "BattlePassPurchaseSuccessScreen", "fields": {
        "_goodsListContainer": ref("Panel/GoodsList", "QuarloGoodsListView"),
        "_continueButton": ref("Panel/Button", "engine.Button")}})
    return document


def vault_tile():
    fields = {
        "_coinsAmountTexts": [ref("Amount", "engine.Text")],
        "_textFormat": "{0}",
        "_animator": ref("#root", "engine.Animator"),
        "_animationsMap": {"KeyValuePairs": [
            {"Key": s, "Value": s} for s in ("Locked", "NotAvailable", "AvailableAndLocked",
                                              "Available")]},
    }
    root = node("BattlePassVaultTile", rect((0, 0), (320, 360)), [
        image(DARK, raycast=True),
        {"type": "engine.Animator", "fields": {"controller": {"asset": VAULT_CONTROLLER}}},
        {"type": "BattlePassVaultStateView", "fields": fields},
        unbound_button("#root")], [
        node("Vault", rect((0, 60), (220, 170)), [image(GOLD, VAULT)]),
        node("Lock", rect((80, 110), (64, 64)), [image(WHITE, CROWN)]),
        node("Amount", rect((0, -90), (280, 64)), [label("0", 44, GOLD)]),
        node("Caption", rect((0, -145), (300, 40)), [label("Vault", 30)]),
    ])
    return template(root)


def lobby_vault():
    def counter(name, colour, active=True):
        return node(name, STRETCH, [
            {"type": "BattlePassVaultCounterView", "fields": {
                "_coinsAmountTexts": [ref(name + "/Amount", "engine.Text")],
                "_textFormat": "{0}"}}], [
            node("Vault", rect((-60, 0), (90, 70)), [image(colour, VAULT)]),
            node("Amount", rect((60, 0), (140, 56)), [label("0", 36, GOLD)])], active)
    root = node("BattlePassLobbyVault", rect((0, 0), (260, 90)), [
        image(DARK),
        {"type": "BattlePassVaultView", "fields": {
            "animationCountTime": 1.5,
            "stateLocked": ref("Locked", "BattlePassVaultCounterView"),
            "stateUnlocked": ref("Unlocked", "BattlePassVaultCounterView")}}], [
        counter("Locked", GREY), counter("Unlocked", GOLD)])
    return template(root)


def coin_trail():
    coins = [node("Coin%d" % i, rect((-300 + 40 * i, -40), (48, 48)), [image(GOLD, COIN)])
             for i in range(5)]
    chests = [node("Chest%d" % i, rect((200 + 120 * i, 60), (100, 80)), [
        image(PURPLE),
        {"type": "engine.Animator", "fields": {"controller": {"asset": CHEST_CONTROLLER}}}], [
        node("Coins", rect((0, -60), (100, 40)), [label("+", 30, GOLD)])]) for i in range(2)]
    fields = {
        "Duration": 0.5, "animDuration": 0.8, "delayDuration": 0.1, "scaleAmount": 0.2,
        "ScaleAmount": 1.2,
        "_animationComponent": ref("#root", "engine.ClipPlayer"),
        "ChestAnimators": [ref("Chest%d" % i, "engine.Animator") for i in range(2)],
        "ChestCoinTexts": [ref("Chest%d/Coins" % i) for i in range(2)],
        "CoinsArray": [ref("Coins/Coin%d" % i) for i in range(5)],
        "Endpoint": ref("Endpoint"),
        "DestroyOnComplete": True,
        # Across quickly and a late rise: the coins arc into the chests.
        "CurveX": {"curve": [[0, 0, 2, 2], [1, 1, 0, 0]]},
        "CurveY": {"curve": [[0, 0, 0, 0], [1, 1, 2, 2]]},
        "CurveScale": {"curve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, -2, -2]]},
        "ScaleCurve": {"curve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]},
    }
    root = node("BattlePassCoinTrail", rect((0, 0), (800, 300)), [
        {"type": "engine.ClipPlayer", "fields": {
            "clipsFrom": {"asset": TRAIL_CLIP}, "defaultClip": "BattlePassCoinTrail",
            "playAutomatically": False}},
        {"type": "PassChestCoinTrail", "fields": fields}], [
        node("Coins", rect((0, 0), (0, 0)), [], coins),
        node("Endpoint", rect((260, 60), (10, 10))),
    ] + chests)
    return template(root)


def vault_art(w=120, h=92):
    """A gold strongbox: a body with a darker door and a dial."""
    def pixel(x, y):
        if not (4 <= x < w - 4 and 10 <= y < h - 4):
            return CLEAR
        cx, cy = x - w / 2, y - h / 2 - 3
        if math.hypot(cx, cy) < 12:
            return (90, 60, 10, 255)
        if 14 <= x < w - 14 and 20 <= y < h - 14:
            return (200, 150, 30, 255)
        return (244, 196, 48, 255)
    return (w, h, pixel)


def coin_art(size=48):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if r > size / 2 - 1:
            return CLEAR
        return (200, 150, 30, 255) if r > size / 2 - 6 else (244, 196, 48, 255)
    return (size, size, pixel)


def main():
    entries = write_sprites(ART, "BattlePass/Art/", {"Clock": clock_art(), "Crown": crown_art(),
                                                     "Vault": vault_art(), "Coin": coin_art()})
    entries += write_animators(animators())
    for key, name, document in [
            ("BattlePass/TimerPanel", "TimerPanel", timer_panel()),
            ("BattlePass/PurchasePassButton", "PurchasePassButton", purchase_pass_button()),
            ("BattlePass/ActivateButton", "ActivateButton", activate_button()),
            ("BattlePass/PopupSkin", "PopupSkin", popup_skin()),
            ("BattlePass/ActivatePopup", "ActivatePopup", activate_popup()),
            ("BattlePass/PurchaseSuccessfulPopup", "PurchaseSuccessfulPopup",
             purchase_successful_popup()),
            ("BattlePass/ThankYouPopup", "ThankYouPopup", thank_you_popup()),
            ("BattlePass/RewardsPopup", "RewardsPopup",
             rewards_popup("BattlePassRewardsPopup", "Premium prizes",
                           ["The prizes of your new tier"], "BattlePassRewardsScreen")),
            ("BattlePass/PassEndedRewardsPopup", "PassEndedRewardsPopup",
             rewards_popup("BattlePassPassEndedRewardsPopup", "Season rewards",
                           ["The prizes you earned last season"],
                           "BattlePassEndedRewardsScreen")),
            ("BattlePass/PassEndedPopup", "PassEndedPopup",
             notice_popup("BattlePassPassEndedPopup", "The season ended",
                          ["A new pass starts soon.", "Come back for new prizes."],
                          "BattlePassEndedPopupView")),
            ("BattlePass/HowToPlayPopup", "HowToPlayPopup",
             notice_popup("BattlePassHowToPlayPopup", "How to play",
                          ["Win games to earn pass points.",
                           "Every stage holds a prize; premium stages hold more.",
                           "After the last stage your points fill the vault."],
                          "BattlePassHowToPlayView")),
            ("BattlePass/BonusBankClaimPopup", "BonusBankClaimPopup", bonus_bank_popup()),
            ("BattlePass/VaultTile", "VaultTile", vault_tile()),
            ("BattlePass/LobbyVault", "LobbyVault", lobby_vault()),
            ("BattlePass/CoinTrail", "CoinTrail", coin_trail())]:
        write_json(os.path.join(TEMPLATES, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "templates/battlepass/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
