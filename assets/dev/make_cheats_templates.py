#!/usr/bin/env python3
"""Writes the development tools' templates with placeholder art, beside
this script: the match cheats popup over the table ("VoskInGameCheatsPopup")
with its general panel and card selector, one card selector button and its
colour backgrounds (cheats/), the lobby cheats panels of the side menu's
cheats entry ("LobbyCheatsPopup"), and the in-app-message data viewer
("QuarloIMSDataView") with its list lines and detail panels; and their
catalogue (catalog.json here), which only development builds read, as only
they register the types these templates name. Run it again after editing it;
its output is committed."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gondel"))
sys.path.insert(0, os.path.join(HERE, ".."))
from make_booster_button import node, rect, ref, text, write_json  # noqa: E402
import pngfile  # noqa: E402

ART = "cheats"
BG_PREFIX = "CheatsCardBg/"
FRAME = "#14213DF0"
PANEL = "#1D3557FF"
BUTTON = "#457B9DFF"
ACCENT = "#FFB703FF"
LIGHT = "#EDF2F4FF"

CARD_COLOURS = {
    "Y": (255, 209, 102),
    "B": (17, 138, 178),
    "R": (239, 71, 111),
    "G": (6, 214, 160),
}


def card_bg(rgb, size=64):
    def pixel(x, y):
        edge = x < 3 or y < 3 or x >= size - 3 or y >= size - 3
        shade = 0.75 if edge else 1.0
        return tuple(int(c * shade) for c in rgb) + (255,)
    return (size, size, pixel)


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
            "size": [0, 0]}


def img(color, **more):
    fields = {"color": color}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def txt(value, size, color=LIGHT, align="MiddleCenter", rich=False):
    component = text(value, size, color, rich)
    component["fields"]["alignment"] = align
    return component


def call(component, method, arg=None, target="#root"):
    entry = {"target": target, "component": component, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def button(name, pos, size, label, calls, color=BUTTON, font=28, children=(), node_id=None):
    n = node(name, rect(pos, size), [
        img(color),
        {"type": "engine.Button", "fields": {"onClick": list(calls)}},
    ], [node("Label", stretch(), [txt(label, font)])] + list(children))
    if node_id:
        n["id"] = node_id
    return n


def caption(value, pos, size=(300, 50), font=30, color=ACCENT, align="MiddleLeft"):
    return node("Caption", rect(pos, size), [txt(value, font, color, align)])


def input_field(name, pos, size, node_id, placeholder=""):
    field = node(name, rect(pos, size), [
        img("#F8F9FAFF"),
        {"type": "engine.InputField", "fields": {
            "textComponent": ref("#%sText" % node_id),
            "placeholder": ref("#%sPlaceholder" % node_id),
        }},
    ], [
        dict(node("Text", stretch(), [txt("", 26, "#14213DFF", "MiddleLeft")]),
             id=node_id + "Text"),
        dict(node("Placeholder", stretch(), [txt(placeholder, 26, "#ADB5BDFF", "MiddleLeft")]),
             id=node_id + "Placeholder"),
    ])
    field["id"] = node_id
    return field


def popup_root(name, size, components, children):
    return {"format": "gondel-template/1", "root": {
        "name": name, "id": "root", "rect": rect((0, 0), size),
        "components": [{"type": "engine.Animator",
                        "fields": {"controller": {"asset": "Anim/GenericPopup"}}}] +
        list(components),
        "children": [node("Frame", stretch(), [img(FRAME)])] + list(children)}}


# --- match cheats -----------------------------------------------------------

GENERAL = "GondelInGameGeneralCheatsView"
SELECTOR = "GondelInGameCheatsCardsSelectorView"
COLOUR_NAMES = ["Yellow", "Blue", "Red", "Green", "Black"]
COLOUR_SWATCHES = ["#FFD166FF", "#118AB2FF", "#EF476FFF", "#06D6A0FF", "#222222FF"]


def general_panel():
    def row(y, title, buttons):
        return [caption(title, (-700, y), (280, 60))] + buttons

    children = []
    colours = []
    for i, (colour, swatch) in enumerate(zip(COLOUR_NAMES, COLOUR_SWATCHES)):
        x = -420 + i * 190
        # The selected colour's bar under its button; only one is enabled.
        colours.append(dict(node("Highlight" + colour, rect((x, -40), (160, 10)), [
            dict(img(ACCENT), enabled=False)]), id="highlight%d" % i))
        colours.append(button(colour, (x, 0), (160, 60), colour,
                              [call(GENERAL, "SelectColor", i, "#general")], swatch))
    children += row(330, "Colour", [node("Colours", rect((0, 330), (1, 1)), [], colours)])
    children += row(240, "Set colour", [
        button("SetColor" + c, (-420 + i * 190, 240), (160, 60), "Play " + c,
               [call(GENERAL, "SetColor", c, "#general")])
        for i, c in enumerate(["Y", "B", "R", "G"])])
    quick = ["LK", "LC", "SZ", "FZ", "P1", "D2", "DA", "Random"]
    children += row(150, "Quick add", [
        button("QuickAdd" + c, (-420 + i * 150, 150), (130, 60), c,
               [call(GENERAL, "QuickAdd", c, "#general")])
        for i, c in enumerate(quick)])
    children += row(60, "As last card", [
        button("LastCardOn", (-420, 60), (160, 60), "On",
               [call(GENERAL, "ToggleQuickLastCard", True, "#general")]),
        button("LastCardOff", (-230, 60), (160, 60), "Off",
               [call(GENERAL, "ToggleQuickLastCard", False, "#general")]),
    ])
    children += row(-40, "My hand", [
        input_field("MyHand", (-250, -40), (500, 60), "myHand", "Cards, as Y7|Y7|LK"),
        button("SetMyHand", (110, -40), (180, 60), "Set",
               [call(GENERAL, "SetPlayerHand", "", "#general")]),
        button("EditMyHand", (320, -40), (200, 60), "Choose cards",
               [call(GENERAL, "OnPlayerHandEditorClicked", None, "#general")]),
    ])
    children += row(-130, "Opponent hand", [
        input_field("OppHand", (-250, -130), (500, 60), "oppHand", "Cards, as R5|B7"),
        button("SetOppHand", (110, -130), (180, 60), "Set",
               [call(GENERAL, "SetOpponentHand", "", "#general")]),
        button("EditOppHand", (320, -130), (200, 60), "Choose cards",
               [call(GENERAL, "OnBotHandEditorClicked", None, "#general")]),
    ])
    ends = ["WinRound", "LoseRound", "WinGame", "LoseGame", "TieGame"]
    children += row(-220, "End round", [
        button(e, (-420 + i * 190, -220), (170, 60), e,
               [call(GENERAL, "EndGame", e, "#general")], font=24)
        for i, e in enumerate(ends)])
    children += row(-310, "Phase winner", [
        button("PhaseMine", (-420, -310), (170, 60), "Me",
               [call(GENERAL, "SetPhaseWinner", 0, "#general")]),
        button("PhaseOpponent", (-230, -310), (170, 60), "Opponent",
               [call(GENERAL, "SetPhaseWinner", 1, "#general")]),
        button("LogTasks", (120, -310), (200, 60), "Log tasks",
               [call(GENERAL, "LogTasks", None, "#general")]),
    ])
    panel = node("General", rect((0, -40), (1700, 820)), [
        img(PANEL),
        {"type": GENERAL, "fields": {
            "_cardsSelectorWindow": ref("#selector", SELECTOR),
            "_myHandInputField": ref("#myHand", "engine.InputField"),
            "_oppHandInputField": ref("#oppHand", "engine.InputField"),
            "_selectedHighlights": [ref("#highlight%d" % i, "engine.Image") for i in range(5)],
        }},
    ], children)
    panel["id"] = "general"
    return panel


def cards_selector():
    holder = node("Buttons", rect((0, 10), (1640, 640)), [
        {"type": "engine.GridLayoutGroup", "fields": {
            "cellSize": [128, 96], "spacing": [8, 8], "constraint": "FixedColumnCount",
            "constraintCount": 12, "childAlignment": "UpperCenter"}}])
    holder["id"] = "buttons"
    selector = node("CardsSelector", rect((0, -40), (1700, 820)), [
        img("#0B132BF8"),
        {"type": SELECTOR, "fields": {
            "_colorsBGs": [{"asset": BG_PREFIX + c} for c in CARD_COLOURS],
            "_cardSelectorButton": {"asset": "GondelInGameCheatsCardSelectorButton"},
            "_buttonsHolder": ref("#buttons"),
        }},
    ], [
        node("Title", rect((-560, 375), (560, 50)), [txt("Choose the hand", 34, ACCENT)]),
        holder,
        button("Confirm", (-220, -350), (200, 64), "Set hand",
               [call(SELECTOR, "SetHand", None, "#selector")], "#2A9D8FFF"),
        button("Reset", (0, -350), (200, 64), "Reset",
               [call(SELECTOR, "Reset", None, "#selector")]),
        button("Close", (220, -350), (200, 64), "Close",
               [call(SELECTOR, "Close", None, "#selector")], "#E63946FF"),
    ])
    selector["id"] = "selector"
    return selector


def in_game_cheats_popup():
    return popup_root("VoskInGameCheatsPopup", (1800, 1000), [
        {"type": "GondelInGameCheatsPopup", "fields": {
            "darken": True, "block": True, "panelsList": [ref("#general")]}},
    ], [
        node("Title", rect((0, 440), (900, 80)), [txt("Match cheats", 48, ACCENT)]),
        button("CloseButton", (830, 430), (90, 90), "X",
               [call("GondelInGameCheatsPopup", "CloseButtonPressed")], "#E63946FF", 44),
        general_panel(),
        cards_selector(),
    ])


def card_selector_button():
    component = "GondelInGameCheatsCardSelectorButtonView"
    return {"format": "gondel-template/1", "root": {
        "name": "CardSelectorButton", "id": "root", "rect": rect((0, 0), (128, 96)),
        "components": [
            img("#8D99AEFF"),
            {"type": component, "fields": {
                "_cardName": ref("#name", "engine.Text"),
                "_amountText": ref("#amount", "engine.Text"),
                "_bg": ref("#root", "engine.Image"),
            }},
        ],
        "children": [
            dict(node("Name", rect((0, 22), (124, 44)), [txt("", 26, "#14213DFF")]), id="name"),
            dict(node("Amount", rect((0, -26), (44, 40)), [txt("0", 28, "#14213DFF")]),
                 id="amount"),
            button("Subtract", (-42, -26), (38, 38), "-", [call(component, "Subtract")],
                   "#14213DCC", 28),
            button("Add", (42, -26), (38, 38), "+", [call(component, "Add")], "#14213DCC", 28),
        ]}}


# --- lobby cheats -----------------------------------------------------------


def lobby_cheats():
    bp = node("BattlePass", rect((0, 140), (860, 160)), [
        img(PANEL), {"type": "GondelBPCheatsView"}], [
        caption("Battle pass", (-250, 40), (340, 50)),
        button("RestorePlans", (0, -30), (560, 64), "Restore ended plans",
               [call("GondelBPCheatsView", "TryRestoreBattlePassPlan", None, "#bp")]),
    ])
    bp["id"] = "bp"
    momentum = node("Momentum", rect((0, -50), (860, 200)), [
        img(PANEL),
        {"type": "GondelMomentumLobbyCheatsView", "fields": {
            "_inputSetMomentum": ref("#momentumInput", "engine.InputField")}},
    ], [
        caption("Momentum wins in a row", (-150, 60), (540, 50)),
        input_field("WinGames", (-200, -20), (360, 64), "momentumInput", "12"),
        button("SetMomentum", (200, -20), (300, 64), "Set streak",
               [call("GondelMomentumLobbyCheatsView", "SetMomentumWinStreak", None,
                     "#momentum")]),
    ])
    momentum["id"] = "momentum"
    messages = button("InAppMessages", (0, -250), (560, 64), "In-app message data",
                      [call("IMSDataViewOpener", "Open")])
    return {"format": "gondel-template/1", "root": {
        "name": "LobbyCheatsPopup", "id": "root", "rect": rect((0, 0), (900, 580)),
        "components": [{"type": "IMSDataViewOpener"}],
        "children": [node("Frame", stretch(), [img(FRAME)]),
                     node("Title", rect((0, 250), (600, 60)), [txt("Lobby cheats", 40, ACCENT)]),
                     bp, momentum, messages]}}


# --- in-app-message data viewer ---------------------------------------------

VIEW = "QuarloIMSDataView"
ZONE_FIELDS = ["ZoneID", "Location", "TemplateID", "Source", "MetaData", "OriginMetaData",
               "CloseBtnType", "Order", "Action", "ChildIds", "DynamicContent", "Languages",
               "ViewLimit", "UseLimit", "TrackImpressions", "TrackingData", "PopupIndex",
               "IsAssetBundle", "IsBanner"]
BONUS_FIELDS = ["bonusType", "IsEntitled", "Interval", "NextBonusTime", "Steps", "NextStep",
                "BonusToken"]


def vertical_list(name, r, node_id, spacing=6):
    holder = node(name, r, [
        {"type": "engine.VerticalLayoutGroup", "fields": {
            "spacing": spacing, "childAlignment": "UpperCenter", "childControlWidth": False,
            "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}}])
    holder["id"] = node_id
    return holder


def column(title, x, node_id):
    return node(title.replace(" ", ""), rect((x, 100), (280, 640)), [img(PANEL)], [
        node("Title", rect((0, 290), (280, 50)), [txt(title, 28, ACCENT)]),
        vertical_list("Content", rect((0, -30), (270, 570)), node_id),
    ])


def field_text(name, pos, size=(400, 88)):
    fields = node(name, rect(pos, size), [
        img("#0B132BFF"),
        {"type": "engine.Button", "fields": {
            "onClick": [call("IMSZoneViewer", "FieldClicked", name, "#zonePanel")]}},
    ], [dict(node(name, rect((0, 0), (size[0] - 10, size[1] - 6)), [
        txt("", 20, LIGHT, "UpperLeft", rich=True)]), id="zone" + name)])
    return fields


def plain_field(name, pos, size, node_id, font=22):
    return node(name + "Box", rect(pos, size), [img("#0B132BFF")], [
        dict(node(name, rect((0, 0), (size[0] - 10, size[1] - 6)),
                  [txt("", font, LIGHT, "UpperLeft", rich=True)]), id=node_id)])


def list_panel(name, pos, size, node_id, title):
    panel = node(name, rect(pos, size), [
        img("#0B132BFF"),
        {"type": "IMSListItemViewer", "fields": {
            "contentRoot": ref("#%sContent" % node_id),
            "imsGoodsItem": {"asset": "QuarloIMSDataViewGoodsItem"}}},
    ], [
        node("Title", rect((0, size[1] / 2 - 20), (size[0], 36)), [txt(title, 22, ACCENT)]),
        vertical_list("Content", rect((0, -20), (size[0] - 10, size[1] - 50)),
                      node_id + "Content", 2),
    ])
    panel["id"] = node_id
    return panel


def close_bg(component, target):
    return button("Back", (800, 430), (120, 60), "Back", [call(component, "BGClicked", None,
                                                                 target)], "#E63946FF", 26)


def zone_panel():
    children = []
    for i, name in enumerate(ZONE_FIELDS):
        col, line = i % 4, i // 4
        children.append(field_text(name, (-630 + col * 420, 330 - line * 96)))
    children.append(list_panel("Actions", (210, -280), (820, 220), "zoneActions", "Actions"))
    expander = node("Expander", rect((0, 0), (1400, 700)), [img("#000000F0")], [
        input_field("ExpanderText", (0, 40), (1300, 520), "expanderText"),
        button("CloseExpander", (0, -300), (220, 64), "Close",
               [call("IMSZoneViewer", "ExpanderClicked", None, "#zonePanel")], "#E63946FF"),
    ], active=False)
    expander["id"] = "expander"
    children += [expander, close_bg("IMSZoneViewer", "#zonePanel")]
    fields = {name: ref("#zone" + name, "engine.Text") for name in ZONE_FIELDS}
    fields.update({
        "actionList": ref("#zoneActions", "IMSListItemViewer"),
        "bundleViewerView": ref("#bundleViewer", "BundleViewerView"),
        "expanderObject": ref("#expander"),
        "expanderText": ref("#expanderText", "engine.InputField"),
    })
    panel = node("ZonePanel", rect((0, -20), (1760, 920)), [
        img("#1D3557FA"), {"type": "IMSZoneViewer", "fields": fields}], children, active=False)
    panel["id"] = "zonePanel"
    return panel


def decision_panel():
    panel = node("DecisionPanel", rect((0, -20), (1760, 920)), [
        img("#1D3557FA"),
        {"type": "IMSDecisionViewer", "fields": {
            "ID": ref("#decisionID", "engine.Text"),
            "Weight": ref("#decisionWeight", "engine.Text"),
            "valuesListViewer": ref("#decisionValues", "IMSListItemViewer"),
            "zonesListViewer": ref("#decisionZones", "IMSListItemViewer")}},
    ], [
        plain_field("ID", (-400, 330), (700, 90), "decisionID", 26),
        plain_field("Weight", (400, 330), (700, 90), "decisionWeight", 26),
        list_panel("Values", (-400, -100), (700, 600), "decisionValues", "Values"),
        list_panel("Zones", (400, -100), (700, 600), "decisionZones", "Zones"),
        close_bg("IMSDecisionViewer", "#decisionPanel"),
    ], active=False)
    panel["id"] = "decisionPanel"
    return panel


def bonus_panel():
    children = []
    for i, name in enumerate(BONUS_FIELDS):
        col, line = i % 4, i // 4
        children.append(plain_field(name, (-630 + col * 420, 330 - line * 100), (400, 90),
                                    "bonus" + name))
    children += [
        list_panel("Goods", (-420, -180), (800, 460), "bonusGoods", "Goods"),
        list_panel("PayTable", (420, -180), (800, 460), "bonusPayTable", "Pay table"),
        close_bg("IMSBonusViewer", "#bonusPanel"),
    ]
    fields = {name: ref("#bonus" + name, "engine.Text") for name in BONUS_FIELDS}
    fields.update({"listItemListViewer": ref("#bonusGoods", "IMSListItemViewer"),
                   "payTableListViewer": ref("#bonusPayTable", "IMSListItemViewer")})
    panel = node("BonusPanel", rect((0, -20), (1760, 920)), [
        img("#1D3557FA"), {"type": "IMSBonusViewer", "fields": fields}], children, active=False)
    panel["id"] = "bonusPanel"
    return panel


def bundle_viewer():
    holder = node("Holder", rect((0, 0), (1000, 600)), [])
    holder["id"] = "bundleHolder"
    viewer = node("BundleViewer", rect((0, -20), (1760, 920)), [
        img("#000000F5"),
        {"type": "BundleViewerView", "fields": {
            "cashierCustomeBundle": ref("#customBundle", "engine.InputField"),
            "message": ref("#bundleMessage", "engine.Text"),
            "objHolder": ref("#bundleHolder")}},
    ], [
        dict(node("Message", rect((0, 400), (1400, 60)), [txt("", 30, ACCENT)]),
             id="bundleMessage"),
        holder,
        button("CloseViewer", (0, -400), (220, 64), "Close",
               [call("BundleViewerView", "CloseBundleViewerClicked", None, "#bundleViewer")],
               "#E63946FF"),
    ], active=False)
    viewer["id"] = "bundleViewer"
    return viewer


def data_view():
    columns = [("Banners", "banners"), ("Popup zones", "zones"), ("Events", "events"),
               ("Decisions", "decisions"), ("Bonuses", "bonuses"), ("Packages", "packages")]
    children = [node("Title", rect((0, 470), (900, 56)), [txt("In-app messages", 38, ACCENT)]),
                button("CloseButton", (830, 450), (90, 70), "X",
                       [call(VIEW, "ButtonCloseClicked")], "#E63946FF", 40)]
    for i, (title, node_id) in enumerate(columns):
        children.append(column(title, -740 + i * 296, node_id))
    goods = list_panel("PackageGoods", (520, -340), (700, 200), "packageGoods", "Goods")
    goods["active"] = False
    children += [
        caption("Bundle path", (-730, -260), (240, 50), 26),
        input_field("CustomBundle", (-260, -260), (660, 60), "customBundle", "path.bundle"),
        button("Preview", (200, -260), (200, 60), "Preview",
               [call(VIEW, "CustomeBundlePathClicked")]),
        dict(node("GoodsIndication", rect((-300, -340), (800, 50)),
                  [txt("", 26, LIGHT, "MiddleLeft")]), id="goodsIndication"),
        goods, zone_panel(), decision_panel(), bonus_panel(), bundle_viewer(),
    ]
    fields = {
        "darken": True, "block": True,
        "bannerGroupContent": ref("#banners"),
        "bonusesGroupContent": ref("#bonuses"),
        "cashierGroupContent": ref("#packages"),
        "decisionsGroupContent": ref("#decisions"),
        "eventsGroupContent": ref("#events"),
        "izoneGroupContent": ref("#zones"),
        "bonusViewer": ref("#bonusPanel", "IMSBonusViewer"),
        "bundleViewerView": ref("#bundleViewer", "BundleViewerView"),
        "decisionViewer": ref("#decisionPanel", "IMSDecisionViewer"),
        "zoneViewer": ref("#zonePanel", "IMSZoneViewer"),
        "imsGoodsViewerView": ref("#packageGoods", "IMSListItemViewer"),
        "cashierCustomeBundle": ref("#customBundle", "engine.InputField"),
        "goodsIndicationText": ref("#goodsIndication", "engine.Text"),
        "imsListItem": {"asset": "QuarloIMSDataViewItem"},
    }
    return popup_root("QuarloIMSDataView", (1800, 1040), [{"type": VIEW, "fields": fields}],
                      children)


def list_item(name, component, method, size=(260, 44)):
    return {"format": "gondel-template/1", "root": {
        "name": name, "id": "root", "rect": rect((0, 0), size),
        "components": [
            img(BUTTON),
            {"type": component, "fields": {"caption": ref("#caption", "engine.Text")}},
            {"type": "engine.Button", "fields": {"onClick": [call(component, method)]}},
        ],
        "children": [dict(node("Caption", rect((0, 0), (size[0] - 10, size[1] - 4)),
                               [txt("", 20, LIGHT, "MiddleLeft")]), id="caption")]}}


def write(name, document):
    write_json(os.path.join(HERE, name + ".tpl.json"), document)
    return {"key": name, "type": "Template", "file": name + ".tpl.json"}


def write_sprites(sprites):
    os.makedirs(os.path.join(HERE, ART), exist_ok=True)
    entries = []
    for name, (w, h, pixel) in sprites.items():
        with open(os.path.join(HERE, ART, name + ".png"), "wb") as out:
            out.write(pngfile.from_function(w, h, pixel))
        entries.append({"key": BG_PREFIX + name, "type": "Sprite",
                        "file": "%s/%s.png" % (ART, name)})
    return entries


def main():
    entries = write_sprites({c: card_bg(rgb) for c, rgb in CARD_COLOURS.items()})
    entries += [
        write("VoskInGameCheatsPopup", in_game_cheats_popup()),
        write("GondelInGameCheatsCardSelectorButton", card_selector_button()),
        write("LobbyCheatsPopup", lobby_cheats()),
        write("QuarloIMSDataView", data_view()),
        write("QuarloIMSDataViewItem",
              list_item("QuarloIMSDataViewItem", "QuarloIMSItemDataView", "ItemClicked")),
        write("QuarloIMSDataViewGoodsItem",
              list_item("QuarloIMSDataViewGoodsItem", "QuarloIMSGoodsItemDataView",
                        "ButtonClicked", (680, 40))),
    ]
    with open(os.path.join(HERE, "catalog.json"), "w") as out:
        json.dump({"format": "gondel-catalog/1", "entries": entries}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
