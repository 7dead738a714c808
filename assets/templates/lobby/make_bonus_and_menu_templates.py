#!/usr/bin/env python3
"""Writes the lobby's timed-bonus widgets, the daily bonus popup, the side
menu and the settings popup: their templates (here), their animators (under
../../anim) and their placeholder art (under ../../lobby/bonus), and merges
their catalogue entries into ../../catalog.json (an entry already listed
keeps its place, a new one goes at the end). Run it again after editing it;
its output is committed.
Run from anywhere: python3 assets/templates/lobby/make_bonus_and_menu_templates.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
CATALOG = os.path.join(ASSETS, "catalog.json")
ART = os.path.join(ASSETS, "lobby", "bonus")
sys.path.insert(0, ASSETS)
import pngfile  # noqa: E402

NAVY = "#14213DFF"
DEEP = "#0B1A2CE6"
GOLD = "#FCA311FF"
WHITE = "#FFFFFFFF"
CELL = "#1F3A5FFF"


# --- placeholder art ---------------------------------------------------------

def menu_icon(x, y):
    """Three rounded bars on a transparent ground."""
    for top in (20, 46, 72):
        if top <= y < top + 14 and 16 <= x < 80:
            return (255, 255, 255, 255)
    return (0, 0, 0, 0)


def day_tile(color):
    def pixel(x, y):
        edge = min(x, y, 63 - x, 63 - y)
        if edge < 3:
            return color + (255,)
        return tuple(int(c * 0.55) for c in color) + (255,)
    return pixel


def gift(x, y):
    """A small gift box: a gold box with a white ribbon."""
    if 28 <= x < 36 or 28 <= y < 36:
        return (255, 255, 255, 255) if 8 <= x < 56 and 14 <= y < 58 else (0, 0, 0, 0)
    if 8 <= x < 56 and 14 <= y < 58:
        return (252, 163, 17, 255)
    return (0, 0, 0, 0)


SPRITES = {
    "MenuIcon": (96, 96, menu_icon),
    "DaySelected": (64, 64, day_tile((252, 163, 17))),
    "DayNormal": (64, 64, day_tile((70, 110, 160))),
    "Day7Bottom": (64, 64, gift),
    "Day7Background": (64, 64, day_tile((180, 90, 200))),
}


def write_sprites():
    os.makedirs(ART, exist_ok=True)
    entries = []
    for name, (w, h, pixel) in SPRITES.items():
        with open(os.path.join(ART, name + ".png"), "wb") as out:
            out.write(pngfile.from_function(w, h, pixel))
        entries.append({"key": "Lobby/Bonus/" + name, "type": "Sprite",
                        "file": "lobby/bonus/%s.png" % name})
    return entries


# --- animators ---------------------------------------------------------------

def trigger_states(states, parameters, default):
    """A layer whose triggers lead from any state to theirs."""
    return {
        "name": "Base Layer", "default": default,
        "states": [{"name": name, "clip": clip} for name, clip in states],
        "transitions": [{"from": "Any", "to": to, "duration": 0,
                         "conditions": [{"param": param, "op": "trigger"}]}
                        for param, to in parameters],
    }


def active_clip(name, shown, hidden):
    tracks = [{"path": p, "property": "active", "keys": [[0, 1]]} for p in shown]
    tracks += [{"path": p, "property": "active", "keys": [[0, 0]]} for p in hidden]
    return {"name": name, "length": 0.1, "loop": False, "tracks": tracks}


def animators():
    side_menu = {
        "format": "gondel-animator/1", "parameters": [],
        "clips": [
            {"name": "SlideIn", "length": 0.5, "loop": False, "tracks": [
                {"path": "Panel", "property": "active", "keys": [[0, 1]]},
                {"path": "Panel", "property": "anchoredPosition",
                 "keys": [[0, [-560, 0]], [0.3, [0, 0]]]}]},
            {"name": "SlideOut", "length": 0.4, "loop": False, "tracks": [
                {"path": "Panel", "property": "anchoredPosition",
                 "keys": [[0, [0, 0]], [0.3, [-560, 0]]]},
                {"path": "Panel", "property": "active", "keys": [[0, 1], [0.35, 0]]}]},
        ],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Entry", "clip": "SlideIn"},
                               {"name": "Exit", "clip": "SlideOut"}],
                    "transitions": []}],
    }
    hourly = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "ReadyToClaim", "type": "trigger"},
                       {"name": "Cooldown", "type": "trigger"}],
        "clips": [active_clip("Ready", ["Glow", "ClaimButton/Caption"], ["Timer"]),
                  active_clip("Counting", ["Timer"], ["Glow", "ClaimButton/Caption"])],
        "layers": [trigger_states([("Idle", None), ("Ready", "Ready"), ("Cooldown", "Counting")],
                                  [("ReadyToClaim", "Ready"), ("Cooldown", "Cooldown")], "Idle")],
    }
    tooltip = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "OpenToolTip", "type": "trigger"},
                       {"name": "CloseToolTip", "type": "trigger"}],
        "clips": [active_clip("TooltipOpen", ["Bubble"], []),
                  active_clip("TooltipClosed", [], ["Bubble"])],
        "layers": [trigger_states([("Closed", None), ("Open", "TooltipOpen"),
                                   ("Closing", "TooltipClosed")],
                                  [("OpenToolTip", "Open"), ("CloseToolTip", "Closing")],
                                  "Closed")],
    }
    return {"LobbySideMenu": side_menu, "LobbyHourlyBonus": hourly,
            "LobbyHourlyBonusTooltip": tooltip}


# --- template helpers --------------------------------------------------------

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=None, stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor),
         "pivot": list(pivot if pivot else anchor), "pos": [pos[0], pos[1], 0],
         "size": list(size)}
    return r


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(color, sprite=None, raycast=True, enabled=True):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    c = {"type": "engine.Image", "fields": fields}
    if not enabled:
        c["enabled"] = False
    return c


def text(value, size=36, color=WHITE, align="MiddleCenter"):
    return {"type": "engine.Text",
            "fields": {"text": value, "fontSize": size, "alignment": align, "color": color}}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def button(name, path, r, caption, color=GOLD, caption_color=NAVY, size=36, active=True):
    return node(name, r, [image(color), {"type": "engine.Button",
                                          "fields": {"targetGraphic": ref(path, "engine.Image")}}],
                [node("Caption", rect(stretch=True), [text(caption, size, caption_color)])],
                active)


def goods_panel(name, path, r, columns=1):
    return node(name, r, [
        {"type": "QuarloGoodsListView",
         "fields": {"config": {"gridDimensions": {"x": columns, "y": 1}}}},
        {"type": "GoodsPanelGroupView",
         "fields": {"goodsRewardedItemsHolder": ref(path, "QuarloGoodsListView")}}])


def document(name, root):
    root["name"] = name
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


# --- the daily bonus popup ---------------------------------------------------

def day_cell(big):
    fields = {
        "title": ref("TitleBG/Title", "engine.Text"),
        "titleBGImage": ref("TitleBG", "engine.Image"),
        "selectedIndication": ref("Selected"),
        "claimButton": ref("ClaimButton", "engine.Button"),
        "collectedGroup": ref("Collected"),
        "_innerGlow": ref("InnerGlow"),
        "_gondelInnerGlow": ref("TodayGlow"),
        "quarloGoodsPanelHolder": ref("Goods", "GoodsPanelGroupView"),
        "extraImage": ref("ExtraImage", "engine.Image"),
        "extraBGImage": ref("ExtraBackground", "engine.Image"),
        "extraMaskImage": ref("ExtraBackground/Mask", "engine.Image"),
        "todayColor": NAVY,
        "normalDayColor": WHITE,
    }
    if big:
        # The popup is shorter than the default big day: the seventh day
        # is taller than the others within it.
        fields.update({"BIG_DAY_HEIGHT": 380, "BIG_DAY_COINS_POS": 10,
                       "BIG_DAY_COINS_SCALE": 1.2})
    # Sized, not stretched over its holder: the big day's height is the
    # cell's own.
    size = (190, 300)
    return node("Day", rect((0.5, 0.5), (0, 0), size), [
        image(CELL), {"type": "GondelDailyBonusDayView", "fields": fields}], [
        node("ExtraBackground", rect(stretch=True), [image("#B45AC8FF", enabled=False)],
             [node("Mask", rect(stretch=True), [image("#00000000", raycast=False)])]),
        node("InnerGlow", rect(stretch=True), [image("#FCA31126", raycast=False)], active=False),
        node("TodayGlow", rect(stretch=True), [image("#FCA31126", raycast=False)], active=False),
        node("Selected", rect(stretch=True), [image("#FCA31160", raycast=False)], active=False),
        node("TitleBG", rect((0.5, 1), (0, 0), (180, 56), (0.5, 1)),
             [image("#2E5A8AFF", raycast=False)],
             [node("Title", rect(stretch=True), [text("Day", 34)])]),
        node("ExtraImage", rect((0.5, 0), (0, 70), (64, 64), (0.5, 0)),
             [image(WHITE, raycast=False, enabled=False)]),
        goods_panel("Goods", "Goods", rect((0.5, 0.5), (0, 0), (170, 150)), 2 if big else 1),
        # Off until the cell is today's and claimable.
        node("ClaimButton", rect(stretch=True), [image("#00000000"), {
            "type": "engine.Button", "fields": {"targetGraphic": ref("ClaimButton", "engine.Image"),
                                                "interactable": False}}]),
        node("Collected", rect(stretch=True), [image("#00000099", raycast=False)],
             [node("Tick", rect((0.5, 0.5), (0, -20), (120, 120)), [text("\u2714", 96, GOLD)])],
             active=False),
    ])


def daily_popup():
    holders = []
    for i in range(7):
        big = i == 6
        holders.append(node("Day%d" % (i + 1),
                            rect((0.5, 0.5), (-600 + i * 200, 0), (190, 380 if big else 300)),
                            [image("#FFFFFF20", raycast=False)]))
    fields = {
        "block": True, "darken": True,
        "dailyBonusDays": [ref("Panel/Days/Day%d" % (i + 1)) for i in range(7)],
        "dailyBonusDayTemplate": {"asset": "DailyBonusDay"},
        "dailyBonusDay7Template": {"asset": "DailyBonusDay7"},
        "selectedBGImage": {"asset": "Lobby/Bonus/DaySelected"},
        "notSelectedBGImage": {"asset": "Lobby/Bonus/DayNormal"},
        "day7BottomImage": {"asset": "Lobby/Bonus/Day7Bottom"},
        "day7BGImage": {"asset": "Lobby/Bonus/Day7Background"},
        "claimButton": ref("Panel/TapToCollect/ClaimButton", "engine.Button"),
        "tapToCollectText": ref("Panel/TapToCollect"),
        "_closeButtonObject": ref("Panel/CloseButton"),
        "closeButton": ref("Panel/CloseButton", "engine.Button"),
        "finalCloseButton": ref("Panel/FinalPrize/CloseButton", "engine.Button"),
        "timerText": ref("Panel/Timer", "engine.Text"),
        "_timerPrefixText": "Next in:",
        "mainHolder": ref("Panel/Days"),
        "claimHolder": ref("Panel/FinalPrize"),
        "quarloGoodsPanelHolder": ref("Panel/FinalPrize/Goods", "GoodsPanelGroupView"),
        "rvButton": ref("Panel/VideoButton", "RewardedVideoButtonView"),
    }
    root = node("", rect(stretch=True), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
        {"type": "DailyBonusPopupView", "fields": fields}], [
        node("Panel", rect((0.5, 0.5), (0, 0), (1500, 860)), [image(NAVY)], [
            node("Title", rect((0.5, 1), (0, -20), (900, 80), (0.5, 1)),
                 [text("Daily Bonus", 56, GOLD)]),
            node("Days", rect((0.5, 0.5), (0, 40), (1420, 420)), [], holders),
            node("FinalPrize", rect((0.5, 0.5), (0, 40), (1200, 520)), [], [
                node("Caption", rect((0.5, 1), (0, 0), (900, 80), (0.5, 1)),
                     [text("Your week's prize!", 48, GOLD)]),
                goods_panel("Goods", "Panel/FinalPrize/Goods",
                            rect((0.5, 0.5), (0, 20), (900, 240)), 4),
                button("CloseButton", "Panel/FinalPrize/CloseButton",
                       rect((0.5, 0), (0, 10), (360, 100), (0.5, 0)), "Collect"),
            ], active=False),
            node("TapToCollect", rect((0.5, 0), (0, 40), (900, 160), (0.5, 0)), [], [
                node("Label", rect((0.5, 1), (0, 0), (900, 50), (0.5, 1)),
                     [text("Tap to collect today's prize", 34)]),
                button("ClaimButton", "Panel/TapToCollect/ClaimButton",
                       rect((0.5, 0), (0, 0), (420, 100), (0.5, 0)), "Collect"),
            ]),
            node("Timer", rect((0.5, 0), (0, 150), (900, 60), (0.5, 0)),
                 [text("Next in:", 40, GOLD)], active=False),
            button("CloseButton", "Panel/CloseButton",
                   rect((0.5, 0), (0, 40), (360, 100), (0.5, 0)), "Close", active=False),
            node("VideoButton", rect((1, 0), (-40, 40), (300, 100), (1, 0)), [
                image("#3A7D44FF"),
                {"type": "engine.Button",
                 "fields": {"targetGraphic": ref("Panel/VideoButton", "engine.Image")}},
                {"type": "RewardedVideoButtonView",
                 "fields": {"bannerLocation": "DailyBonus",
                            "multiplierText": ref("Panel/VideoButton/Caption", "engine.Text"),
                            "textPanel": ref("Panel/VideoButton/Caption")}}],
                 [node("Caption", rect(stretch=True), [text("Watch for more", 30)])],
                 active=False),
        ]),
    ])
    return document("DailyBonusPopup", root)


# --- the lobby widgets -------------------------------------------------------

def hourly_bonus():
    fields = {
        "_claimButton": ref("ClaimButton", "engine.Button"),
        "_tooltipButton": ref("TooltipButton", "engine.Button"),
        "_timerText": ref("Timer", "engine.Text"),
        "_tooltipPanel": ref("Tooltip"),
        "_tooltipAnimator": ref("Tooltip", "engine.Animator"),
        "_rewardsView": ref("Rewards", "QuarloGoodsListView"),
        "_panelAnimator": ref("#root", "engine.Animator"),
        "_currentGoodType": "C",
    }
    root = node("", rect((1, 1), (0, 0), (300, 120), (1, 1)), [
        image(DEEP),
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/LobbyHourlyBonus"}}},
        {"type": "LobbyHourlyBonusView", "fields": fields}], [
        node("Glow", rect(stretch=True), [image("#FCA31140", raycast=False)], active=False),
        node("Title", rect((0, 1), (110, -6), (180, 36), (0, 1)),
             [text("Hourly bonus", 26, GOLD, "MiddleLeft")]),
        node("Rewards", rect((0, 0.5), (10, 0), (96, 96), (0, 0.5)), [
            {"type": "QuarloGoodsListView",
             "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
        node("ClaimButton", rect((0, 0), (110, 10), (180, 60), (0, 0)), [
            image("#FCA311D0"),
            {"type": "engine.Button", "fields": {"targetGraphic": ref("ClaimButton", "engine.Image")}}],
            [node("Caption", rect(stretch=True), [text("Claim", 32, NAVY)])]),
        node("Timer", rect((0, 0), (110, 10), (180, 60), (0, 0)),
             [text("Next in 00:00", 26, WHITE)], active=False),
        button("TooltipButton", "TooltipButton", rect((0, 1), (6, -6), (40, 40), (0, 1)), "?",
               "#2E5A8AFF", WHITE, 28, active=False),
        node("Tooltip", rect((0.5, 0), (0, -10), (300, 110), (0.5, 1)), [
            {"type": "engine.Animator",
             "fields": {"controller": {"asset": "Anim/LobbyHourlyBonusTooltip"}}}], [
            node("Bubble", rect(stretch=True), [image(NAVY, raycast=False)], [
                node("Text", rect(stretch=True),
                     [text("Free coins every hour.\nCome back when the timer ends.", 24)])],
                 active=False)]),
    ])
    return document("LobbyHourlyBonus", root)


def daily_button():
    root = node("", rect((1, 1), (0, 0), (300, 90), (1, 1)), [
        image("#2E5A8AFF"),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("#root", "engine.Image")}},
        {"type": "DailyBonusButtonView",
         "fields": {"_buttonClickProtection": ref("#root", "engine.Button"),
                    "_buttonText": ref("Caption", "engine.Text"),
                    "_collectButtonBg": ref("CollectBackground")}}], [
        node("CollectBackground", rect(stretch=True), [image(GOLD, raycast=False)], active=False),
        node("Icon", rect((0, 0.5), (10, 0), (70, 70), (0, 0.5)),
             [image(WHITE, "Lobby/Bonus/Day7Bottom", raycast=False)]),
        node("Caption", rect((0, 0), (90, 0), (200, 90), (0, 0)), [text("Daily bonus", 32)]),
    ])
    return document("DailyBonusButton", root)


def menu_icon_template():
    root = node("", rect((1, 1), (0, 0), (110, 110), (1, 1)), [
        image("#FFFFFF00"),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("#root", "engine.Image")}},
        {"type": "OpenMenuPanelButton"},
        {"type": "MenuPanelButtonSocialNotificationComponent",
         "fields": {"notification": ref("SocialMark")}}], [
        node("Icon", rect((0.5, 0.5), (0, 0), (80, 80)),
             [image(WHITE, "Lobby/Bonus/MenuIcon", raycast=False)]),
        node("SocialMark", rect((1, 1), (-12, -12), (28, 28), (1, 1)),
             [image("#E63946FF", raycast=False)], active=False)])
    return document("LobbyMenuIcon", root)


ENTRY_HEIGHT = 72


def menu_entry(name, kind, label, term, extra=None):
    fields = {"_buttonText": ref("Panel/Entries/%s/Caption" % name, "engine.Text"),
              "_buttonTextTranslationKey": term}
    component = {"type": kind, "fields": fields}
    if extra is not None:
        component = {"type": kind, "fields": extra}
    return node(name, rect((0.5, 1), (0, 0), (440, ENTRY_HEIGHT), (0.5, 1)), [
        image("#2E5A8AFF"),
        {"type": "engine.Button",
         "fields": {"targetGraphic": ref("Panel/Entries/" + name, "engine.Image")}},
        {"type": "engine.LayoutElement",
         "fields": {"preferredHeight": ENTRY_HEIGHT, "preferredWidth": 440}},
        component], [node("Caption", rect(stretch=True), [text(label, 34)])])


def social_panel_button(name, service, x, y, width):
    path = "Panel/Entries/Social/" + name
    return node(name, rect((0.5, 1), (x, y), (width, 60), (0.5, 1)), [
        image("#3B5998FF"),
        {"type": "engine.Button", "fields": {"targetGraphic": ref(path, "engine.Image")}},
        {"type": "SocialConnectButtonView",
         "fields": {"button": ref(path, "engine.Button"),
                    "buttonText": ref(path + "/Caption", "engine.Text"),
                    "socialService": service}}],
        [node("Caption", rect(stretch=True), [text(service, 28)])])


def social_panel():
    """The connect buttons: Facebook everywhere, Google on Android, Apple and
    Game Center on iOS (one row of the two store rows shows on a device)."""
    base = "Panel/Entries/Social/"
    return node("Social", rect((0.5, 1), (0, 0), (440, 180), (0.5, 1)), [
        image("#1F3A5FFF"),
        {"type": "engine.LayoutElement", "fields": {"preferredHeight": 180, "preferredWidth": 440}},
        {"type": "MenuPanelSocialPanelView",
         "fields": {"_container": ref("Panel/Entries/Social"),
                    "_generalButtons": [ref(base + "Facebook", "SocialConnectButtonView")],
                    "_androidOnlyButtons": [ref(base + "Google", "SocialConnectButtonView")],
                    "_iosOnlyButtons": [ref(base + "Apple", "SocialConnectButtonView"),
                                        ref(base + "GameCenter", "SocialConnectButtonView")]}}], [
        # The title opens the connect popup with every service of the device.
        node("Title", rect((0.5, 1), (0, -5), (420, 40), (0.5, 1)), [
            image("#FFFFFF00"),
            {"type": "engine.Button",
             "fields": {"targetGraphic": ref(base + "Title", "engine.Image")}},
            {"type": "OpenSocialConnectButtonView",
             "fields": {"_button": ref(base + "Title", "engine.Button")}}],
             [node("Caption", rect(stretch=True), [text("Connect your account", 28, GOLD)])]),
        social_panel_button("Facebook", "Facebook", -107, -50, 205),
        social_panel_button("Google", "Google", 107, -50, 205),
        social_panel_button("Apple", "Apple", -107, -115, 205),
        social_panel_button("GameCenter", "AppleGameCenter", 107, -115, 205)])


def side_menu():
    entries = [
        social_panel(),
        menu_entry("Settings", "MenuPanelSettingsButtonView", "Settings",
                   "Lobby/MenuPanel/Settings"),
        menu_entry("Support", "MenuPanelSupportButtonView", "Support", "Lobby/MenuPanel/Support"),
        menu_entry("HowToPlay", "MenuPanelTutorialButtonView", "How to play",
                   "Lobby/MenuPanel/HowToPlay"),
        menu_entry("DailyBonus", "MenuPanelDailyBonusButtonView", "Daily bonus",
                   "Lobby/MenuPanel/DailyBonus"),
        menu_entry("ContactUs", "MenuPanelContactUsButtonView", "Contact us",
                   "Lobby/MenuPanel/ContactUs"),
        menu_entry("FAQ", "MenuPanelFAQsButtonView", "FAQ", "Lobby/MenuPanel/FAQ"),
        menu_entry("SendLogs", "MenuPanelSendLogsButtonView", "Send logs",
                   "Lobby/MenuPanel/SendLogs"),
        menu_entry("Language", "OpenLanguageSelectionButtonView", "Language", None,
                   {"_button": ref("Panel/Entries/Language", "engine.Button")}),
        node("Cheats", rect((0.5, 1), (0, 0), (440, ENTRY_HEIGHT), (0.5, 1)), [
            image("#8A2E2EFF"),
            {"type": "engine.Button",
             "fields": {"targetGraphic": ref("Panel/Entries/Cheats", "engine.Image")}},
            {"type": "engine.LayoutElement",
             "fields": {"preferredHeight": ENTRY_HEIGHT, "preferredWidth": 440}}],
             [node("Caption", rect(stretch=True), [text("Cheats", 34)])]),
    ]
    root = node("", rect(stretch=True), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/LobbySideMenu"}}},
        {"type": "MenuPanelView",
         "fields": {"_menuClickBlock": ref("ClickBlock", "engine.Image"),
                    "_menuOptionsLayoutGroup": ref("Panel/Entries", "engine.VerticalLayoutGroup"),
                    "_cheatsButton": ref("Panel/Entries/Cheats", "engine.Button"),
                    "_cheatsKeyName": "LobbyCheatsPopup"}},
        {"type": "MenuPanelPopupCloser"}], [
        node("ClickBlock", rect(stretch=True), [
            image("#00000000"),
            {"type": "engine.Button", "fields": {"targetGraphic": ref("ClickBlock", "engine.Image")}}]),
        node("Panel", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                       "pos": [-560, 0, 0], "size": [520, 0]}, [image(DEEP)], [
            node("Title", rect((0.5, 1), (0, -20), (440, 60), (0.5, 1)), [text("Menu", 44, GOLD)]),
            node("Entries", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "pos": [0, -95, 0], "size": [0, -115]}, [
                {"type": "engine.VerticalLayoutGroup",
                 "fields": {"spacing": 12, "childAlignment": "UpperCenter",
                            "childControlWidth": False, "childControlHeight": False,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}}],
                entries),
        ], active=False),
    ])
    return document("LobbySideMenu", root)


# --- the settings popup ------------------------------------------------------

def toggle(name, kind, label, y):
    path = "Panel/Toggles/" + name
    return node(name, rect((0.5, 1), (0, y), (700, 100), (0.5, 1)), [
        image("#2E5A8AFF"),
        {"type": "engine.Toggle", "fields": {"targetGraphic": ref(path, "engine.Image")}},
        {"type": kind, "fields": {"_onVisuals": ref(path + "/Switch/On"),
                                  "_offVisuals": ref(path + "/Switch/Off"),
                                  "_toggleSoundEffect": {"asset": "Toggle"}}}], [
        node("Label", rect((0, 0.5), (30, 0), (400, 80), (0, 0.5)),
             [text(label, 38, WHITE, "MiddleLeft")]),
        node("Switch", rect((1, 0.5), (-30, 0), (160, 70), (1, 0.5)), [], [
            node("On", rect(stretch=True), [image("#3A7D44FF", raycast=False)],
                 [node("Text", rect(stretch=True), [text("ON", 34)])]),
            node("Off", rect(stretch=True), [image("#6B6B6BFF", raycast=False)],
                 [node("Text", rect(stretch=True), [text("OFF", 34)])], active=False)]),
    ])


def settings_popup():
    root = node("", rect(stretch=True), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
        {"type": "SettingsPopupView", "fields": {"block": True, "darken": True}}], [
        node("Panel", rect((0.5, 0.5), (0, 0), (860, 760)), [image(NAVY)], [
            node("Title", rect((0.5, 1), (0, -20), (700, 80), (0.5, 1)),
                 [text("Settings", 56, GOLD)]),
            node("Toggles", rect((0.5, 1), (0, -120), (700, 480), (0.5, 1)), [], [
                toggle("Haptics", "HapticsSettingsToggleView", "Vibration", 0),
                toggle("Music", "MusicSettingsToggleView", "Music", -120),
                toggle("Sound", "SoundSettingsToggleView", "Sound effects", -240),
                toggle("Notifications", "NotificationsSettingsToggleView", "Notifications",
                       -360)]),
            node("CloseButton", rect((0.5, 0), (0, 30), (360, 100), (0.5, 0)), [
                image(GOLD),
                {"type": "engine.Button", "fields": {
                    "targetGraphic": ref("Panel/CloseButton", "engine.Image"),
                    "onClick": [{"target": "#root", "component": "SettingsPopupView",
                                 "method": "CloseButtonPressed"}]}}],
                [node("Caption", rect(stretch=True), [text("Close", 36, NAVY)])]),
        ]),
    ])
    return document("SettingsPopup", root)


# --- output ------------------------------------------------------------------

def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def merge_into_catalog(entries):
    with open(CATALOG) as f:
        catalog = json.load(f)
    by_key = {e["key"]: e for e in entries}
    kept = [by_key.pop(e["key"], e) for e in catalog["entries"]]
    catalog["entries"] = kept + [e for e in entries if e["key"] in by_key]
    with open(CATALOG, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


def main():
    entries = write_sprites()
    for name, doc in animators().items():
        write_json(os.path.join(ASSETS, "anim", name + ".anim.json"), doc)
        entries.append({"key": "Anim/" + name, "type": "AnimatorController",
                        "file": "anim/%s.anim.json" % name})
    templates = [("DailyBonusPopup", daily_popup()),
                 ("DailyBonusDay", document("DailyBonusDay", day_cell(False))),
                 ("DailyBonusDay7", document("DailyBonusDay7", day_cell(True))),
                 ("LobbyHourlyBonus", hourly_bonus()),
                 ("DailyBonusButton", daily_button()),
                 ("LobbyMenuIcon", menu_icon_template()),
                 ("LobbySideMenu", side_menu()),
                 ("SettingsPopup", settings_popup())]
    for key, doc in templates:
        write_json(os.path.join(HERE, key + ".tpl.json"), doc)
        entries.append({"key": key, "type": "Template", "file": "templates/lobby/%s.tpl.json" % key})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
