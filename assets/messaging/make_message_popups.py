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
                {"type": "IMSBuyPage", "fields": {"content": {"ref": "BuyPage/Content"}}}],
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
