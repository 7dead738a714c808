#!/usr/bin/env python3
"""Writes the message popups' object templates (templates/messaging/): the
bundle popup (also carrying the video popup), the mission, bonus, open-table
and open-cashier popups (the last also carrying the interstitial popup), and
the cashier popup with its buy page. Adds the catalogue entries that are
missing. Placeholder art: flat colours."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
WHITE, NAVY = "#FFFFFFFF", "#14213DCC"


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def centred(size):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "size": list(size)}


def text(value, size):
    return {"type": "engine.Text", "fields": {"text": value, "fontSize": size,
                                             "alignment": "MiddleCenter", "color": WHITE}}


def close_button(component):
    return {
        "name": "CloseButton",
        "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                 "pos": [-40, -40, 0], "size": [90, 90]},
        "components": [
            {"type": "engine.Image", "fields": {"color": NAVY}},
            {"type": "engine.Button", "fields": {
                "targetGraphic": {"ref": "CloseButton", "component": "engine.Image"},
                "onClick": [{"target": "#root", "component": component,
                             "method": "CloseButtonClicked"}]}}],
        "children": [{"name": "X", "rect": stretch(), "components": [text("X", 48)]}],
    }


def bundle_fields():
    return {"block": True, "darken": True, "m_content": {"ref": "Content"},
            "m_loader": {"ref": "Loader"},
            "m_close_button": {"ref": "CloseButton", "component": "engine.Button"}}


def bundle_popup(name, kind, extra_components=(), extra_children=()):
    """A popup whose content is the zone's downloaded bundle, placed under
    "Content"; the loader shows until it arrives."""
    return {"format": "gondel-template/1", "root": {
        "name": name, "id": "root", "rect": stretch(),
        "components": [
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
            {"type": kind, "fields": bundle_fields()},
            *extra_components],
        "children": [
            {"name": "Content", "rect": stretch()},
            {"name": "Loader", "rect": centred((400, 80)), "components": [text("Loading...", 40)]},
            *extra_children,
            close_button(kind)],
    }}


# The video popup lives on the bundle popup's object: the picture is a
# transparent layer until the player has prepared the video.
VIDEO = [{"type": "IMSVideoPopup", "fields": {
    "block": True, "darken": True, "m_loader": {"ref": "Loader"},
    "m_player": {"ref": "Video", "component": "engine.VideoPlayer"},
    "m_videoContent": {"ref": "Video"}}}]
VIDEO_CHILD = [{"name": "Video", "rect": stretch(), "components": [
    {"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
    {"type": "engine.VideoPlayer"}]}]

INTERSTITIAL = [{"type": "IMSInterstitialPopup", "fields": {"block": True, "darken": True}}]


def cashier_popup():
    return {"format": "gondel-template/1", "root": {
        "name": "IMSCashierPopup", "id": "root", "rect": stretch(),
        "components": [
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
            {"type": "IMSCashierPopup", "fields": {
                "block": True, "darken": True, "m_content": {"ref": "BuyPage"},
                "container": {"ref": "BuyPage/Content"}}}],
        "children": [
            {"name": "BuyPage", "rect": stretch(), "components": [
                {"type": "engine.Image", "fields": {"color": NAVY}},
                {"type": "QuarloIMSBuyPage", "fields": {"content": {"ref": "BuyPage/Content"}}}],
             "children": [{"name": "Content", "rect": stretch()}]},
            close_button("IMSCashierPopup")],
    }}


TEMPLATES = {
    "IMSBundlePopup": bundle_popup("IMSBundlePopup", "IMSBundlePopup", VIDEO, VIDEO_CHILD),
    "IMSMissionPopup": bundle_popup("IMSMissionPopup", "IMSMissionPopup"),
    "IMSBonusPopup": bundle_popup("IMSBonusPopup", "IMSBonusPopup"),
    "IMSOpenTablePopup": bundle_popup("IMSOpenTablePopup", "IMSOpenTablePopup"),
    "IMSOpenCashierPopup": bundle_popup("IMSOpenCashierPopup", "IMSOpenCashierPopup",
                                        INTERSTITIAL),
    "IMSCashierPopup": cashier_popup(),
}

for key, template in TEMPLATES.items():
    path = os.path.join(ASSETS, "templates", "messaging", key + ".tpl.json")
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")

catalog_path = os.path.join(ASSETS, "catalog.json")
with open(catalog_path) as f:
    catalog = json.load(f)
known = {e["key"] for e in catalog["entries"]}
catalog["entries"] += [{"key": key, "type": "Template",
                        "file": "templates/messaging/" + key + ".tpl.json"}
                       for key in TEMPLATES if key not in known]
with open(catalog_path, "w") as f:
    json.dump(catalog, f, indent=2)
    f.write("\n")


# --- the peer's bonus popup bundle (bundles/ims_bonus_popup) --------------------
def panel(name, coins, children=()):
    kids = [{"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "pos": [0, -20, 0], "size": [0, 80]},
             "components": [text("WELCOME BONUS", 44)]}]
    if coins:
        coins_text = text("", 56)
        # The coins' "<sprite=0>" tag draws from the shipped goods sprites.
        coins_text["fields"].update({"richText": True, "spriteSet": {"asset": "GoodsTextSprites"}})
        kids.append({"name": "CoinsAmount", "rect": centred((500, 80)),
                     "components": [coins_text]})
    kids.append({"name": "GV_Placeholder",
                 "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                          "pos": [0, -110, 0], "size": [520, 140]},
                 "components": [{"type": "engine.HorizontalLayoutGroup",
                                 "fields": {"spacing": 16, "childAlignment": "MiddleCenter"}}],
                 "children": [{"name": "GV3X1_Dummy", "rect": centred((0, 0))}]})
    kids.append({"name": "Button",
                 "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                          "pos": [0, 30, 0], "size": [260, 80]},
                 "components": [{"type": "engine.Image", "fields": {"color": "#16A34AFF"}},
                                {"type": "engine.Button", "fields": {}}],
                 "children": [{"name": "Label", "rect": stretch(),
                               "components": [text("CLAIM", 40)]}]})
    return {"name": name, "active": False, "rect": stretch(), "children": list(kids) + list(children)}


BONUS_CONTENT = {"format": "gondel-template/1", "root": {
    "name": "BonusPopup", "rect": centred((720, 560)),
    "components": [{"type": "engine.Image", "fields": {"color": "#7C3AEDFF"}}],
    "children": [
        {"name": "Version", "rect": centred((0, 0)),
         "children": [{"name": "3", "rect": centred((0, 0))}]},
        {"name": "Panels", "rect": stretch(), "children": [
            panel("Coins", True), panel("Coins_Goods_Large", True),
            panel("Coins_Goods_Small", True), panel("Goods_Large", False),
            panel("Goods_Small", False)]},
        {"name": "closeBtn",
         "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                  "pos": [-16, -16, 0], "size": [72, 72]},
         "components": [{"type": "engine.Image", "fields": {"color": NAVY}},
                        {"type": "engine.Button", "fields": {}}],
         "children": [{"name": "X", "rect": stretch(), "components": [text("X", 40)]}]}],
}}

bundle_dir = os.path.join(ASSETS, "bundles", "ims_bonus_popup")
os.makedirs(bundle_dir, exist_ok=True)
with open(os.path.join(bundle_dir, "bundle.json"), "w") as f:
    json.dump({"format": "gondel-bundle/1", "name": "ims_bonus_popup",
               "assets": [{"name": "BonusPopup", "type": "Template", "file": "content.json"}]},
              f, indent=1)
    f.write("\n")
with open(os.path.join(bundle_dir, "content.json"), "w") as f:
    json.dump(BONUS_CONTENT, f, indent=1)
    f.write("\n")
