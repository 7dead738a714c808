#!/usr/bin/env python3
"""Writes the platform's small popups with placeholder art: the rate-us popup
("RateUsPopup", its two star sprites in stars/ and its animator
../../anim/RateUsPopup.anim.json, whose entry ends with EntryAnimDone), the
goods controller's failed-exchange popup ("PurchaseFailedPopup"), the
purchasing content container's result popups (the classic failed-purchase
look "Purchasing/PurchaseFailedPopup", the newer look
"Purchasing/NewPurchaseFailedPopup" and "Purchasing/PurchaseSuccessfulPopup")
and "SocialNetworkPopup", with their catalogue entries (merged into
../../catalog.json: entries already listed keep their place, new ones go at
the end). Run it again after editing it; its output is committed."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (CLEAR, merge_into_catalog, node, ref, rect,  # noqa: E402
                                 text, write_json, write_sprites)

NAVY, ORANGE, WHITE, GREY, RED, TEAL = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#E5E5E5FF",
                                        "#E63946FF", "#2A9D8FFF")
STAR_ON, STAR_OFF = "RateUs/StarOn", "RateUs/StarOff"
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def star(fill):
    """A five-pointed star of 96 x 96 pixels in fill."""
    size = 96
    points = []
    for k in range(10):
        radius = (0.48 if k % 2 == 0 else 0.2) * size
        angle = math.pi / 2 + k * math.pi / 5
        points.append((size / 2 + radius * math.cos(angle), size / 2 - radius * math.sin(angle)))

    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return (size, size, lambda x, y: fill if inside(x + 0.5, y + 0.5) else CLEAR)


def image(color, raycast=True):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "engine.Image", "fields": fields}


def label(value, size, color=WHITE, rich=False):
    t = text(value, size, color, rich)
    t["fields"]["raycastTarget"] = False
    t["fields"]["wordWrap"] = True
    return t


def listener(component, method, arg=None):
    call = {"target": "#root", "component": component, "method": method}
    if arg is not None:
        call["arg"] = arg
    return call


def button(name, path, caption, r, color=ORANGE, on_click=(), protected=False):
    fields = {"targetGraphic": ref(path, "engine.Image")}
    if on_click:
        fields["onClick"] = list(on_click)
    components = [image(color), {"type": "engine.Button", "fields": fields}]
    if protected:
        components.append({"type": "ButtonDoubleClickProtection"})
    return node(name, r, components, [node("Caption", STRETCH, [label(caption, 36, NAVY)])])


def bottom(pos_y, size):
    return rect((0, pos_y), size, (0.5, 0), (0.5, 0))


CORNER = rect((-20, -20), (80, 80), (1, 1), (1, 1))


def template(root):
    return {"format": "gondel-template/1", "root": root}


def root(name, components, children):
    return {"name": name, "id": "root", "rect": STRETCH, "components": components,
            "children": children}


# --- the rate-us popup -------------------------------------------------------
RATE_US = "RateUsPopupView"


def rate_us():
    stars = [node("Star%d" % (i + 1), rect((-240 + 120 * i, 0), (96, 96)),
                  [{"type": "engine.Image", "fields": {"color": WHITE,
                                                       "sprite": {"asset": STAR_OFF}}},
                   {"type": "engine.Button", "fields": {
                       "targetGraphic": ref("Panel/Stars/Star%d" % (i + 1), "engine.Image"),
                       "onClick": [listener(RATE_US, "RateStarClicked", i)]}}])
             for i in range(5)]
    panel = node("Panel", rect((0, 0), (900, 640)), [image(NAVY)], [
        node("Title", rect((0, -30), (820, 80), (0.5, 1), (0.5, 1)),
             [label("Enjoying Gondel?", 52)]),
        node("TopText", rect((0, -120), (820, 60), (0.5, 1), (0.5, 1)),
             [label("Tell us how we can make the game better!", 32, GREY)], active=False),
        node("BottomText", rect((0, -120), (820, 60), (0.5, 1), (0.5, 1)),
             [label("Rate us and collect your reward", 32, GREY)]),
        node("Stars", rect((0, 40), (700, 110)), [], stars),
        node("Reward", rect((0, -80), (420, 70)), [image("#FFFFFF14", False)], [
            node("Amount", STRETCH, [label("", 40, ORANGE, rich=True)])]),
        button("SubmitButton", "Panel/SubmitButton", "Submit", bottom(50, (420, 100)),
               on_click=[listener(RATE_US, "SubmitButtonClicked")]),
        node("CloseButtonHolder", CORNER, [], [
            button("CloseButton", "Panel/CloseButtonHolder/CloseButton", "X", STRETCH, RED,
                   [listener(RATE_US, "CloseButtonPressed")])]),
        node("ClaimScreen", STRETCH, [], [
            node("Title", rect((0, -30), (820, 80), (0.5, 1), (0.5, 1)),
                 [label("Thank you!", 52)]),
            node("Good", rect((0, 40), (160, 190)), []),
            button("ClaimButton", "Panel/ClaimScreen/ClaimButton", "Claim", bottom(50, (420, 100)),
                   TEAL, [listener(RATE_US, "ClaimButtonClicked")]),
        ], active=False),
    ])
    # The preview's amount draws the coin from the goods' inline sprite set.
    amount = panel["children"][4]["children"][0]["components"][0]["fields"]
    amount["spriteSet"] = {"asset": "GoodsTextSprites"}
    fields = {
        "block": True, "darken": True,
        "bonusSpriteIndex": 0,
        "buttonCaptionText": ref("Panel/SubmitButton/Caption", "engine.Text"),
        "claimedGoodViewParent": ref("Panel/ClaimScreen/Good"),
        "claimScreenHolder": ref("Panel/ClaimScreen"),
        "closeButtonHolder": ref("Panel/CloseButtonHolder"),
        "initialNumStars": 5,
        "mainScreenHolders": [ref("Panel/Title"), ref("Panel/TopText"), ref("Panel/BottomText")],
        "notSelectedStar": {"asset": STAR_OFF},
        "popupBottomText": ref("Panel/BottomText", "engine.Text"),
        "popupTopText": ref("Panel/TopText", "engine.Text"),
        "previewAmountText": ref("Panel/Reward/Amount", "engine.Text"),
        "rewardHolder": ref("Panel/Reward"),
        "secondsDelayBeforeShowingAwards": 2.5,
        "selectedStar": {"asset": STAR_ON},
        "stars": [ref("Panel/Stars/Star%d" % (i + 1), "engine.Image") for i in range(5)],
        "starsHolder": ref("Panel/Stars"),
        "submitButton": ref("Panel/SubmitButton", "engine.Button"),
        "claimButton": ref("Panel/ClaimScreen/ClaimButton", "engine.Button"),
    }
    return template(root("RateUsPopup", [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/RateUsPopup"}}},
        {"type": RATE_US, "fields": fields}], [panel]))


def rate_us_animator():
    # The generic popup's entry and exit; the entry's end lights the stars.
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Entry", "type": "trigger"},
                           {"name": "Exit", "type": "trigger"}],
            "clips": [{"name": "PopupEntry", "length": 0.25, "loop": False,
                       "events": [{"time": 0.25, "method": "EntryAnimDone"}]},
                      {"name": "PopupExit", "length": 0.2, "loop": False}],
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None},
                                   {"name": "Entry", "clip": "PopupEntry"},
                                   {"name": "Shown", "clip": None},
                                   {"name": "Exit", "clip": "PopupExit"}],
                        "transitions": [
                            {"from": "Any", "to": "Entry",
                             "conditions": [{"param": "Entry", "op": "trigger"}], "duration": 0},
                            {"from": "Entry", "to": "Shown", "exitTime": 1.0, "duration": 0},
                            {"from": "Any", "to": "Exit",
                             "conditions": [{"param": "Exit", "op": "trigger"}],
                             "duration": 0}]}]}


# --- the failed-purchase popups ---------------------------------------------
FAILED = "QuarloPurchaseFailedPopupView"


def failed_panel(close_name, try_name, complete_name):
    # The view binds its buttons itself: the host shows a copy of it.
    return node("Panel", rect((0, 0), (900, 600)), [image(NAVY)], [
        node("Title", rect((0, -40), (820, 80), (0.5, 1), (0.5, 1)),
             [label("Purchase failed", 52)]),
        node("UpText", rect((0, 70), (820, 110)), [label("Something went wrong.", 36)]),
        node("DownText", rect((0, -40), (820, 110)), [label("Please try again.", 32, GREY)]),
        node("QAText", rect((0, -120), (820, 40)), [label("", 22, GREY)], active=False),
        button(close_name, "Panel/" + close_name, "X", CORNER, RED),
        button(try_name, "Panel/" + try_name, "Try again", bottom(50, (460, 100))),
        button(complete_name, "Panel/" + complete_name, "Complete purchase",
               bottom(50, (460, 100)), TEAL),
    ])


def failed_fields(close_name, try_name, complete_name):
    return {"buttonClose": ref("Panel/" + close_name, "engine.Button"),
            "buttonTryAgain": ref("Panel/" + try_name, "engine.Button"),
            "buttonCompletePurchase": ref("Panel/" + complete_name, "engine.Button"),
            "title": ref("Panel/Title", "engine.Text"),
            "failReasonUpperText": ref("Panel/UpText", "engine.Text"),
            "failReasonLowerText": ref("Panel/DownText", "engine.Text"),
            "QAFailReasonText": ref("Panel/QAText", "engine.Text")}


def exchange_failed():
    # The goods controller opens it by key: its root is the popup, with the
    # view beside it.
    names = ("CloseButton", "TryAgainButton", "CompletePurchaseButton")
    return template(root("PurchaseFailedPopup", [
        {"type": "PopupView", "fields": {"block": True, "darken": True}},
        {"type": FAILED, "fields": failed_fields(*names)}], [failed_panel(*names)]))


def classic_failed():
    names = ("Close", "TryAgain", "CompletePurchase")
    return template(root("PurchaseFailedPopup", [{"type": FAILED,
                                                  "fields": failed_fields(*names)}],
                         [failed_panel(*names)]))


def new_failed():
    def panel(name, title, up, down):
        return node(name, STRETCH, [], [
            node("Title", rect((0, -40), (820, 80), (0.5, 1), (0.5, 1)), [label(title, 52)]),
            node("UpText", rect((0, 70), (820, 110)), [label(up, 36)]),
            node("DownText", rect((0, -40), (820, 110)), [label(down, 32, GREY)]),
        ], active=False)
    return template(root("NewPurchaseFailedPopup", [
        {"type": "NewQuarloPurchaseFailedPopupView", "fields": {
            "_closeButton": ref("Panel/CloseButton", "ButtonDoubleClickProtection"),
            "_tryAgainButton": ref("Panel/TryAgainButton", "ButtonDoubleClickProtection"),
            "_cancelledPanel": ref("Panel/CancelledPanel"),
            "_failedPanel": ref("Panel/FailedPanel"),
            "_qaFailReasonText": ref("Panel/QAText", "engine.Text")}}], [
        node("Panel", rect((0, 0), (900, 600)), [image(NAVY)], [
            panel("CancelledPanel", "Purchase Canceled", "Your account wasn't charged.",
                  "You can still complete your purchase!"),
            panel("FailedPanel", "Something Went Wrong", "Your account wasn't charged.",
                  "Please try again to complete your purchase."),
            node("QAText", rect((0, -120), (820, 40)), [label("", 22, GREY)]),
            button("CloseButton", "Panel/CloseButton", "X", CORNER, RED, protected=True),
            button("TryAgainButton", "Panel/TryAgainButton", "Try again", bottom(50, (460, 100)),
                   protected=True),
        ])]))


# --- the successful-purchase popup ------------------------------------------
def successful():
    return template(root("PurchaseSuccessfulPopup", [
        {"type": "QuarloPurchaseSuccessfulPopupView", "fields": {
            "title": ref("Panel/Title", "engine.Text"),
            "quarloGoodsPanelHolder": ref("Panel/Goods", "GoodsPanelGroupView"),
            "button": ref("Panel/Button", "engine.Button")}}], [
        node("Panel", rect((0, 0), (900, 600)), [image(NAVY)], [
            node("Title", rect((0, -40), (820, 80), (0.5, 1), (0.5, 1)),
                 [label("Purchase complete!", 52)]),
            node("Subtitle", rect((0, -120), (820, 50), (0.5, 1), (0.5, 1)),
                 [label("Your goods:", 32, GREY)]),
            node("Goods", rect((0, 20), (720, 200)), [
                {"type": "QuarloGoodsListView",
                 "fields": {"config": {"gridDimensions": {"x": 4, "y": 1}}}},
                {"type": "GoodsPanelGroupView",
                 "fields": {"goodsRewardedItemsHolder": ref("Panel/Goods",
                                                            "QuarloGoodsListView")}}]),
            button("Button", "Panel/Button", "Great!", bottom(50, (460, 110))),
        ])]))


# --- the social-network popup -----------------------------------------------
def social():
    def network(name, colour, invite):
        return node(name, STRETCH, [], [
            node("Badge", rect((0, 60), (160, 160)), [image(colour, False)],
                 [node("Letter", STRETCH, [label(name[0], 96)])]),
            node("Text", rect((0, -90), (820, 80)), [label(invite, 34)]),
        ], active=False)
    view = "SocialNetworkPopupView"
    return template(root("SocialNetworkPopup", [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
        {"type": view, "fields": {
            "block": True, "darken": True,
            "socialNetworks": [ref("Panel/Networks/Facebook"),
                               ref("Panel/Networks/Instagram")]}}], [
        node("Panel", rect((0, 0), (900, 600)), [image(NAVY)], [
            node("Title", rect((0, -40), (820, 80), (0.5, 1), (0.5, 1)),
                 [label("Join us!", 52)]),
            node("Networks", rect((0, 20), (820, 360)), [], [
                network("Facebook", "#1877F2FF", "Follow Gondel on Facebook for news and gifts"),
                network("Instagram", "#C13584FF", "Follow Gondel on Instagram for news and gifts"),
            ]),
            button("VisitButton", "Panel/VisitButton", "Visit", bottom(50, (420, 100)),
                   on_click=[listener(view, "OpenSocialNetworkSite")]),
            button("CloseButton", "Panel/CloseButton", "X", CORNER, RED,
                   [listener(view, "CloseButtonPressed")]),
        ])]))


def main():
    entries = write_sprites("platform/popups/stars", "RateUs/",
                            {"StarOn": star((255, 190, 11, 255)),
                             "StarOff": star((120, 128, 145, 255))})
    write_json(os.path.join(ASSETS, "anim", "RateUsPopup.anim.json"), rate_us_animator())
    entries.append({"key": "Anim/RateUsPopup", "type": "AnimatorController",
                    "file": "anim/RateUsPopup.anim.json"})
    for key, file, document in [
            ("RateUsPopup", "platform/popups/RateUsPopup.tpl.json", rate_us()),
            ("PurchaseFailedPopup", "templates/ui/PurchaseFailedPopup.tpl.json",
             exchange_failed()),
            ("Purchasing/PurchaseFailedPopup", "platform/popups/PurchaseFailedPopup.tpl.json",
             classic_failed()),
            ("Purchasing/NewPurchaseFailedPopup",
             "platform/popups/NewPurchaseFailedPopup.tpl.json", new_failed()),
            ("Purchasing/PurchaseSuccessfulPopup",
             "platform/popups/PurchaseSuccessfulPopup.tpl.json", successful()),
            ("SocialNetworkPopup", "platform/popups/SocialNetworkPopup.tpl.json", social())]:
        write_json(os.path.join(ASSETS, file), document)
        entries.append({"key": key, "type": "Template", "file": file})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
