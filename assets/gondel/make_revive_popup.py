#!/usr/bin/env python3
"""Writes the two revive popups with placeholder art: the templates
"RevivePopup" and "RevivePopupV2" (../templates/gondel/) with their screens
GiveOpponentCard, MomentumPanel, AreYouSure and Backpack, the upper banner's
animator controller (../anim/), and their catalogue entries (merged into
../catalog.json: entries already listed keep their place, new ones go at the
end). The shapes and writers are the booster button's; the about-to-lose
screen of the second popup is the one make_revive_and_trail.py writes. Run it
again after editing it; its output is committed."""
import os

from make_booster_button import merge_into_catalog, node, rect, ref, text, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
SIZE = (1000, 1500)


def image(color, key=None, **more):
    fields = {"color": color}
    if key:
        fields["sprite"] = {"asset": key}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def price_text(size):
    label = text("", size, rich=True)
    label["fields"]["spriteSet"] = {"asset": "GoodsTextSprites"}
    return label


def click(method, component):
    return {"type": "engine.Button", "fields": {"onClick": [
        {"target": "#root", "component": component, "method": method}]}}


def button(name, r, color, label, method, component, children=()):
    parts = [node("Label", rect((0, 0), r["size"]), [text(label, 44, rich=True)])]
    return node(name, r, [image(color, "SuperCube/Disc", type="Sliced"), click(method, component)],
                parts + list(children))


def screen(name, kind, component, children, extra=None):
    fields = {"screenType": kind, "delayAfterClosing": 0.2}
    fields.update(extra or {})
    return node(name, rect((0, 120), (900, 760)), [{"type": component, "fields": fields}],
                children, active=False)


def line(value, pos, size=40, color="#EDF2F4FF", box=(860, 70)):
    return node("Text", rect(pos, box), [text(value, size, color)])


def give_opponent_card_v1():
    cards = [node("Card%d" % i, rect((-90 + i * 60, 0), (120, 180)),
                  [image("#FFFFFFFF", "SuperCube/CardBack")]) for i in range(4)]
    return screen("GiveOpponentCard", "GiveOpponentCard", "ReviveScreenView", [
        node("Cards", rect((0, 60), (420, 200)), [], cards),
        line("Your opponent takes these cards", (0, -120)),
        line("and you play on", (0, -180))])


def give_opponent_card_v2(component):
    inner = {"instance": "ReviveAboutToLoseScreenV2", "name": "AboutToLose",
             "rect": rect((0, 0), (900, 640)), "overrides": [
                 {"path": "RequestRevive", "component": "engine.Button", "fields": {"onClick": [
                     {"target": "#root", "component": component,
                      "method": "PlayerClickedShowGemsReviveFromV2Screen"}]}},
                 {"path": "GiveUp", "component": "engine.Button", "fields": {"onClick": [
                     {"target": "#root", "component": component,
                      "method": "PopupClosedClicked"}]}}]}
    return screen("GiveOpponentCard", "GiveOpponentCard", "ReviveScreenView", [inner])


def momentum_panel():
    return screen("MomentumPanel", "MomentumPanel", "MomentumPanelReviveScreen", [
        node("Streak", rect((0, 80), (260, 260)), [image("#FFB703FF", "SuperCube/Ring")]),
        line("Your win streak will be lost", (0, -140))])


def are_you_sure():
    return screen("AreYouSure", "AreYouSure", "ReviveScreenView", [
        line("You are about to lose this game", (0, 40)),
        line("Play on and keep your progress", (0, -40), 34)])


def row(spacing):
    return {"type": "engine.HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childAlignment": "MiddleCenter", "childControlWidth": False,
        "childControlHeight": False, "childForceExpandWidth": False,
        "childForceExpandHeight": False}}


def backpack():
    return screen("Backpack", "Backpack", "BackpackReviveScreen", [
        line("You will lose what you won", (0, 260)),
        node("TwoOrLess", rect((0, 20), (600, 240)), [row(40)]),
        node("ThreeOrMore", rect((0, 20), (860, 240)), [row(16)], active=False)], {
        "_twoOrLessGoodsContainer": ref("Screens/Backpack/TwoOrLess"),
        "_threeOrMoreGoodsContainer": ref("Screens/Backpack/ThreeOrMore")})


def currency(name, icon, active):
    return node(name, rect((-360, 690), (220, 70)), [image("#0B1A2CCC", "SuperCube/Disc",
                                                          type="Sliced")], [
        node("Icon", rect((-70, 0), (56, 56)), [image("#FFFFFFFF", "SuperCube/" + icon,
                                                      preserveAspect=True)])], active)


def popup(name, component, v2):
    screens = [give_opponent_card_v2(component) if v2 else give_opponent_card_v1(),
               momentum_panel(), are_you_sure(), backpack()]
    one = [] if v2 else [button("Pay", rect((0, 0), (520, 130)), "#2A9D8FFF", "",
                                "GemsRevivePressed", component,
                                [node("Price", rect((0, 0), (500, 120)), [price_text(48)])])]
    two = [button("Video", rect((-230 if not v2 else 0, 0), (420, 130)), "#E76F51FF",
                  "WATCH VIDEO", "RvRevivePressed", component)]
    if not v2:
        two.append(button("Pay", rect((230, 0), (420, 130)), "#2A9D8FFF", "", "GemsRevivePressed",
                          component, [node("Price", rect((0, 0), (400, 120)), [price_text(48)])]))
    fields = {
        "darken": True, "block": True,
        "_bannerLocation": "RV9",
        "_headerText": ref("Header", "engine.Text"),
        "_lowerImsBannerViewV2": ref("LowerBanner", "QuarloIMSBannerView"),
        "_upperImsBannerParentView": ref("UpperBanner", "ReviveUpperBannerViewStateHandler"),
        "_oneButton": ref("Buttons/One"),
        "_twoButtons": ref("Buttons/Two"),
        "_screenTemplates": [ref("Screens/" + s["name"], s["components"][0]["type"])
                             for s in screens],
        "_somethingWentWrongText": ref("SomethingWrong/Text", "engine.Text"),
        "_somethingWentWrongTextContainer": ref("SomethingWrong"),
        "uniqueLevelBgHolder": ref("UniqueLevel"),
        "_gemsCurrencyPanel": ref("Gems"),
        "_coinsCurrencyPanel": ref("Coins"),
    }
    if not v2:
        fields["_oneButtonGemsText"] = ref("Buttons/One/Pay/Price", "engine.Text")
        fields["_twoButtonGemsText"] = ref("Buttons/Two/Pay/Price", "engine.Text")
    else:
        fields["_reviveAboutToLoseScreenViewV2"] = ref(
            "Screens/GiveOpponentCard/AboutToLose", "ReviveAboutToLoseScreenViewV2")
    children = [
        node("UniqueLevel", rect((0, 0), SIZE)),
        node("UpperBanner", rect((0, 600), (900, 120)), [
            image("#FFB703FF", "SuperCube/Disc", type="Sliced"),
            {"type": "engine.Animator", "fields": {"controller": {"asset":
                                                                  "Anim/ReviveUpperBanner"}}},
            {"type": "ReviveUpperBannerViewStateHandler", "fields": {
                "_animator": ref("UpperBanner", "engine.Animator")}}], [
            line("PLAY ON AND KEEP YOUR STREAK", (0, 0), 40, "#14213DFF")]),
        node("Header", rect((0, 480), (900, 100)), [text("About To Lose!", 64, "#FFB703FF")]),
        currency("Gems", "GemIcon", True),
        currency("Coins", "CoinIcon", False),
        node("Screens", rect((0, 0), SIZE), [], screens),
        node("SomethingWrong", rect((0, -330), (900, 90)), [image("#9D0208CC")], [
            node("Text", rect((0, 0), (880, 90)), [text("", 34)])], active=False),
        node("Buttons", rect((0, -460), (900, 140)), [], [
            node("One", rect((0, 0), (900, 140)), [], one, active=False),
            node("Two", rect((0, 0), (900, 140)), [], two, active=False)]),
        button("Close", rect((420, 690), (90, 90)), "#8D99AEFF", "X", "PopupClosedClicked",
               component),
        node("LowerBanner", rect((0, -640), (900, 160)), [
            {"type": "QuarloIMSBannerView", "fields": {
                "_location": "RV10", "_loaderTemplate": {"asset": "IMSBannerLoader"}}}]),
    ]
    root = {"name": name, "id": "root", "rect": rect((0, 0), SIZE),
            "components": [image("#14213DF2"), {"type": component, "fields": fields}],
            "children": children}
    return {"format": "gondel-template/1", "root": root}


def banner_animator():
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Exit", "type": "trigger"}],
        "clips": [{"name": "UpperBannerExit", "length": 0.25, "loop": False, "tracks": [
            {"path": "", "property": "localScale",
             "keys": [[0, [1, 1, 1]], [0.25, [1, 0, 1]]]}]}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Exit", "clip": "UpperBannerExit"}],
                    "transitions": [
                        {"from": "Any", "to": "Exit", "duration": 0,
                         "conditions": [{"param": "Exit", "op": "trigger"}]}]}]}


def main():
    entries = []
    write_json(os.path.join(ASSETS, "anim", "ReviveUpperBanner.anim.json"), banner_animator())
    entries.append({"key": "Anim/ReviveUpperBanner", "type": "AnimatorController",
                    "file": "anim/ReviveUpperBanner.anim.json"})
    for name, component, v2 in (("RevivePopup", "ReviveFlowView", False),
                                ("RevivePopupV2", "ReviveFlowViewV2", True)):
        write_json(os.path.join(ASSETS, "templates", "gondel", name + ".tpl.json"),
                   popup(name, component, v2))
        entries.append({"key": name, "type": "Template",
                        "file": "templates/gondel/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
