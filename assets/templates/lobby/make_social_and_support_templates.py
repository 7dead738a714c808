#!/usr/bin/env python3
"""Writes the lobby's social connect popups ("SocialConnectPopup",
"SocialDisconnectPopup", "SocialConnectFailedPopup"), the support popup
("SupportPopup") with its toast's clip (under ../../anim), and merges their
catalogue entries into ../../catalog.json. The side menu's entries and social
panel are written by make_bonus_and_menu_templates.py. Run it again after
editing it; its output is committed.
Run from anywhere: python3 assets/templates/lobby/make_social_and_support_templates.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_bonus_and_menu_templates import (  # noqa: E402
    ASSETS, GOLD, HERE, NAVY, WHITE, document, image, merge_into_catalog, node, rect, ref,
    text, write_json)

BLUE = "#2E5A8AFF"
RED = "#B23A3AFF"
GREY = "#6B6B6BFF"
# The privacy page's address: a placeholder host until the studio names one.
PRIVACY_URL = "https://privacy.gondel.example/policy"


def bound_button(name, r, caption, color=BLUE, caption_color=WHITE, size=34, path=None,
                 extra=(), active=True):
    """A button whose click the view binds in code (no onClick here)."""
    path = path or name
    return node(name, r, [image(color), {"type": "engine.Button",
                                         "fields": {"targetGraphic": ref(path, "engine.Image")}}]
                + list(extra),
                [node("Caption", rect(stretch=True), [text(caption, size, caption_color)])],
                active)


def social_button(path, name, service, x, y, width=300):
    """One service's button: its label and click come from the sign-in."""
    return bound_button(name, rect((0.5, 1), (x, y), (width, 90), (0.5, 1)), service, BLUE,
                        path=path, extra=[{"type": "SocialConnectButtonView", "fields": {
                            "button": ref(path, "engine.Button"),
                            "buttonText": ref(path + "/Caption", "engine.Text"),
                            "socialService": service}}])


# Which services each list holds: general ones everywhere, the rest by store.
GENERAL = [("Facebook", "Facebook")]
ANDROID_ONLY = [("Google", "Google")]
IOS_ONLY = [("Apple", "Apple"), ("GameCenter", "AppleGameCenter")]


def social_lists(prefix, y0, step):
    """The three lists' buttons under prefix, one row each, and their refs."""
    buttons, fields = [], {}
    y = y0
    for field, services in (("_generalButtons", GENERAL), ("_androidOnlyButtons", ANDROID_ONLY),
                            ("_iosOnlyButtons", IOS_ONLY)):
        refs = []
        count = len(services)
        for i, (name, service) in enumerate(services):
            x = (i - (count - 1) / 2.0) * 320
            path = prefix + "/" + name
            buttons.append(social_button(path, name, service, x, y))
            refs.append(ref(path, "SocialConnectButtonView"))
        fields[field] = refs
        y -= step
    return buttons, fields


def popup_root(view, fields, size, children):
    fields = dict(fields)
    fields.update({"block": True, "darken": True})
    return node("", rect(stretch=True), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
        {"type": view, "fields": fields}], [
        node("Panel", rect((0.5, 0.5), (0, 0), size), [image(NAVY)], children)])


def connect_popup():
    buttons, fields = social_lists("Panel/Buttons", 0, 110)
    fields["_closeButton"] = ref("Panel/CloseButton", "engine.Button")
    root = popup_root("SocialConnectPopupView", {}, (860, 640), [
        node("Title", rect((0.5, 1), (0, -20), (760, 80), (0.5, 1)),
             [text("Connect your account", 52, GOLD)]),
        node("Subtitle", rect((0.5, 1), (0, -100), (760, 60), (0.5, 1)),
             [text("Keep your progress on every device", 32)]),
        node("Buttons", rect((0.5, 1), (0, -180), (760, 330), (0.5, 1)), [], buttons),
        bound_button("CloseButton", rect((0.5, 0), (0, 30), (360, 90), (0.5, 0)), "Close", GOLD,
                     NAVY, path="Panel/CloseButton"),
    ])
    for field in ("_generalButtons", "_androidOnlyButtons", "_iosOnlyButtons", "_closeButton"):
        root["components"][1]["fields"][field] = fields[field]
    return document("SocialConnectPopup", root)


def disconnect_popup():
    root = popup_root("SocialDisconnectPopupView", {
        "subHeaderText": ref("Panel/SubHeader", "engine.Text"),
        "warningText": ref("Panel/Warning", "engine.Text"),
        "_confirmButton": ref("Panel/ConfirmButton", "engine.Button"),
        "_closeButton": ref("Panel/CloseButton", "engine.Button")}, (860, 560), [
        node("Title", rect((0.5, 1), (0, -20), (760, 80), (0.5, 1)),
             [text("Disconnect", 52, GOLD)]),
        node("SubHeader", rect((0.5, 1), (0, -110), (760, 60), (0.5, 1)),
             [text("Are you sure you want to disconnect?", 34)]),
        node("Warning", rect((0.5, 1), (0, -180), (760, 120), (0.5, 1)),
             [text("Your progress stays on this device only.", 30)]),
        bound_button("ConfirmButton", rect((0.5, 0), (-200, 30), (360, 90), (0.5, 0)),
                     "Disconnect", RED, path="Panel/ConfirmButton"),
        bound_button("CloseButton", rect((0.5, 0), (200, 30), (360, 90), (0.5, 0)), "Cancel",
                     GOLD, NAVY, path="Panel/CloseButton"),
    ])
    return document("SocialDisconnectPopup", root)


def connect_failed_popup():
    root = popup_root("SocialConnectFailedPopupView", {
        "failureMessageText": ref("Panel/Message", "engine.Text"),
        "_closeButton": ref("Panel/CloseButton", "engine.Button")}, (860, 480), [
        node("Title", rect((0.5, 1), (0, -20), (760, 80), (0.5, 1)),
             [text("Connection failed", 52, GOLD)]),
        node("Message", rect((0.5, 1), (0, -120), (760, 160), (0.5, 1)),
             [text("We could not connect your account.\nPlease try again later.", 32)]),
        bound_button("CloseButton", rect((0.5, 0), (0, 30), (360, 90), (0.5, 0)), "OK", GOLD,
                     NAVY, path="Panel/CloseButton"),
    ])
    return document("SocialConnectFailedPopup", root)


def support_row(name, y, caption, color=BLUE):
    return bound_button(name, rect((0.5, 1), (0, y), (640, 80), (0.5, 1)), caption, color,
                        path="Panel/Rows/" + name)


def support_popup():
    rows = [support_row("PrivacyConsent", 0, "Privacy settings"),
            support_row("PrivacyPolicy", -95, "Privacy policy"),
            support_row("TermsOfService", -190, "Terms of service"),
            node("DeleteAccount", rect((0.5, 1), (0, -285), (640, 80), (0.5, 1)), [], [
                bound_button("Button", rect(stretch=True), "Delete account", RED,
                             path="Panel/Rows/DeleteAccount/Button")], active=False)]
    root = popup_root("SupportPopupView", {
        "_userIDText": ref("Panel/UserId/Value", "engine.Text"),
        "_appVersionText": ref("Panel/Version", "engine.Text"),
        "_copyToast": ref("Panel/CopyToast", "engine.ClipPlayer"),
        "_deleteAccountHolder": ref("Panel/Rows/DeleteAccount"),
        "_privacyUrl": PRIVACY_URL,
        "_gdprButton": ref("Panel/Rows/PrivacyConsent", "engine.Button"),
        "_privacyPolicyButton": ref("Panel/Rows/PrivacyPolicy", "engine.Button"),
        "_termsOfServiceButton": ref("Panel/Rows/TermsOfService", "engine.Button"),
        "_deleteAccountButton": ref("Panel/Rows/DeleteAccount/Button", "engine.Button"),
        "_copyIdButton": ref("Panel/UserId/CopyButton", "engine.Button"),
        "_closeButton": ref("Panel/CloseButton", "engine.Button")}, (860, 860), [
        node("Title", rect((0.5, 1), (0, -20), (760, 80), (0.5, 1)), [text("Support", 56, GOLD)]),
        node("UserId", rect((0.5, 1), (0, -110), (760, 70), (0.5, 1)), [], [
            node("Label", rect((0, 0.5), (0, 0), (140, 60), (0, 0.5)),
                 [text("ID:", 32, GOLD, "MiddleLeft")]),
            node("Value", rect((0, 0.5), (140, 0), (420, 60), (0, 0.5)),
                 [text("000000", 30, WHITE, "MiddleLeft")]),
            bound_button("CopyButton", rect((1, 0.5), (0, 0), (180, 60), (1, 0.5)), "Copy",
                         GOLD, NAVY, 30, path="Panel/UserId/CopyButton")]),
        node("Version", rect((0.5, 1), (0, -185), (760, 50), (0.5, 1)), [text("", 28)]),
        node("Rows", rect((0.5, 1), (0, -250), (760, 380), (0.5, 1)), [], rows),
        node("CopyToast", rect((0.5, 1), (0, -120), (300, 60), (0.5, 1)), [
            image("#000000C0", raycast=False),
            {"type": "engine.CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "engine.ClipPlayer", "fields": {
                "clipsFrom": {"asset": "Anim/SupportPopupCopyToast"},
                "defaultClip": "CopyToast", "playAutomatically": False}}],
            [node("Caption", rect(stretch=True), [text("Copied!", 30)])]),
        bound_button("CloseButton", rect((0.5, 0), (0, 30), (360, 90), (0.5, 0)), "Close", GOLD,
                     NAVY, path="Panel/CloseButton"),
    ])
    return document("SupportPopup", root)


def copy_toast_clip():
    return {"format": "gondel-animator/1", "parameters": [],
            "clips": [{"name": "CopyToast", "length": 1.5, "loop": False, "tracks": [
                {"path": "", "property": "canvasGroupAlpha",
                 "keys": [[0, 0], [0.15, 1], [1.2, 1], [1.5, 0]]}]}],
            "layers": []}


def main():
    entries = []
    write_json(os.path.join(ASSETS, "anim", "SupportPopupCopyToast.anim.json"), copy_toast_clip())
    entries.append({"key": "Anim/SupportPopupCopyToast", "type": "AnimatorController",
                    "file": "anim/SupportPopupCopyToast.anim.json"})
    for key, doc in [("SocialConnectPopup", connect_popup()),
                     ("SocialDisconnectPopup", disconnect_popup()),
                     ("SocialConnectFailedPopup", connect_failed_popup()),
                     ("SupportPopup", support_popup())]:
        write_json(os.path.join(HERE, key + ".tpl.json"), doc)
        entries.append({"key": key, "type": "Template", "file": "templates/lobby/%s.tpl.json" % key})
    # The configuration names the how-to-play popup "TutorialPopup": the
    # game's how-to-play template under that key.
    entries.append({"key": "TutorialPopup", "type": "Template",
                    "file": "templates/gondel/HowToPlay.tpl.json"})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
