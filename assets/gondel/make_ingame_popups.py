#!/usr/bin/env python3
"""Writes the match's popups with placeholder art: the how-to-play pages
"HowToPlay" (four pages, the locks of the meta features driven by the
"Unlock_{feature}" bools, a "SuperCube" entry onto the booster's page) and
"KelmoHowToPlay" (two pages) with their animator controllers (../anim/), the
quit question "QuitGameQuestionPopup" with its screens GiveOpponentCard,
MomentumPanel and AreYouSure, the game's failed-purchase popup
"Gondel/PurchaseFailedPopup" (the platform's layout with a failed and a
cancelled look) and the game's avatar selection popup
"VoskAvatarSelectionPopup" (the lobby's layout), and their catalogue entries
(merged into ../catalog.json: entries already listed keep their place, new
ones go at the end). The shapes and writers are the booster button's. Run it
again after editing it; its output is committed."""
import copy
import json
import os

from make_booster_button import (merge_into_catalog, node, rect, ref, text, write_animators,
                                 write_json, write_templates)
from make_revive_popup import image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
DISC = "SuperCube/Disc"
CARD = "SuperCube/CardBack"
RING = "SuperCube/Ring"
# Opaque: the table's cards must not show through a popup's frame.
FRAME_COLOR = "#14213DFF"
# The popups manager's darkening (its strength of 100/255 over black).
DIMMER_COLOR = "#00000064"
DIMMER_SIZE = 10000

# The meta features the pages show, by page (1-based), as the lobby names
# them; each gets a tile with a lock that its "Unlock_{feature}" bool hides.
FEATURES = {2: ("Lucky", "Freeze", "WildDiscardAll"), 3: ("Phases", "Momentum"),
            4: ("SuperCube",)}


def click(component, method):
    return {"type": "engine.Button", "fields": {"onClick": [
        {"target": "#root", "component": component, "method": method}]}}


def button(name, r, color, label, component, method, label_id=None, size=44,
           caption_name="Label"):
    caption = node(caption_name, rect((0, 0), r["size"]), [text(label, size)])
    if label_id:
        caption["id"] = label_id
    return node(name, r, [image(color), click(component, method)], [caption])


def line(value, pos, size=40, color="#EDF2F4FF", box=(900, 70), name="Text"):
    return node(name, rect(pos, box), [text(value, size, color)])


# --- how-to-play -----------------------------------------------------------

def feature_tile(feature, pos):
    return node(feature, rect(pos, (220, 240)), [image("#264653FF")], [
        node("Icon", rect((0, 30), (120, 150)), [image("#FFFFFFFF", CARD, preserveAspect=True)]),
        line(feature, (0, -90), 26, box=(215, 50), name="Name"),
        node("Lock", rect((0, 0), (220, 240)), [image("#000000B0")], [
            line("LOCKED", (0, 0), 34, "#FFB703FF", box=(210, 60))])])


def page(number, title, lines, children=()):
    body = [line(title, (0, 250), 54, "#FFB703FF", box=(960, 80), name="Title")]
    body += [line(t, (0, -180 - 56 * i), 36, box=(960, 56), name="Line%d" % (i + 1))
             for i, t in enumerate(lines)]
    tiles = FEATURES.get(number, ())
    for i, feature in enumerate(tiles):
        body.append(feature_tile(feature, ((i - (len(tiles) - 1) / 2) * 260, 40)))
    return node("Page%d" % number, rect((0, 0), (1000, 640)), [], body + list(children),
                active=number == 1)


def rules_cards():
    colours = ("#E63946FF", "#2A9D8FFF", "#3A86FFFF")
    return [node("Card%d" % i, rect((-140 + 140 * i, 40), (120, 180)), [image(c)],
                 [line(str(7 + i % 2), (0, 0), 64, box=(120, 100), name="Value")])
            for i, c in enumerate(colours)]


def dots(count):
    return node("Dots", rect((0, -330), (40 * count, 30)), [], [
        node("Dot%d" % (i + 1), rect((-20 * (count - 1) + 40 * i, 0), (22, 22)),
             [image("#8D99AEFF", DISC)],
             [node("On", rect((0, 0), (22, 22)), [image("#FFB703FF", DISC)], active=i == 0)])
        for i in range(count)])


def show_page(number, count, length):
    """A clip that shows page `number` of `count` and its dot."""
    tracks = []
    for i in range(1, count + 1):
        on = [[0, 1 if i == number else 0]]
        tracks.append({"path": "Pages/Page%d" % i, "property": "active", "keys": on})
        tracks.append({"path": "Dots/Dot%d/On" % i, "property": "active", "keys": on})
    return {"name": "ShowPage%d" % number, "length": length, "loop": False, "tracks": tracks}


def pages_animator(count, entries, features=()):
    """Layer 0 walks the pages (Next, Previous); each entry trigger of
    `entries` (trigger -> first page) opens on its page; "Exit" leaves. One
    layer per feature shows its lock while its bool is false."""
    triggers = list(entries) + ["Next", "Previous", "Exit"]
    params = [{"name": t, "type": "trigger"} for t in triggers]
    params += [{"name": "Unlock_" + f, "type": "bool"} for f in features]
    clips = [{"name": "PopupExit", "length": 0.2, "loop": False}]
    states = [{"name": "Idle", "clip": None}, {"name": "Exit", "clip": "PopupExit"}]
    transitions = [{"from": "Any", "to": "Exit", "duration": 0,
                    "conditions": [{"param": "Exit", "op": "trigger"}]}]
    for i in range(1, count + 1):
        clips.append(show_page(i, count, 0.2))
        states.append({"name": "Page%d" % i, "clip": "ShowPage%d" % i})
        # Past the first and the last page a turn stays where it is, so that
        # its trigger is used up and does not turn a later page.
        transitions.append({"from": "Page%d" % i, "to": "Page%d" % min(i + 1, count),
                            "duration": 0, "conditions": [{"param": "Next", "op": "trigger"}]})
        transitions.append({"from": "Page%d" % i, "to": "Page%d" % max(i - 1, 1),
                            "duration": 0,
                            "conditions": [{"param": "Previous", "op": "trigger"}]})
    for trigger, first in entries.items():
        entry = dict(show_page(first, count, 0.25), name="Enter" + trigger)
        clips.append(entry)
        states.append({"name": trigger, "clip": entry["name"]})
        transitions.append({"from": "Any", "to": trigger, "duration": 0,
                            "conditions": [{"param": trigger, "op": "trigger"}]})
        transitions.append({"from": trigger, "to": "Page%d" % first, "exitTime": 1.0,
                            "duration": 0})
    layers = [{"name": "Pages", "default": "Idle", "states": states,
               "transitions": transitions}]
    for number, names in FEATURES.items():
        for f in names:
            if f not in features:
                continue
            lock = "Pages/Page%d/%s/Lock" % (number, f)
            for state, shown in (("Locked", 1), ("Unlocked", 0)):
                clips.append({"name": "%s%s" % (f, state), "length": 0.1, "loop": False,
                              "tracks": [{"path": lock, "property": "active",
                                          "keys": [[0, shown]]}]})
            layers.append({"name": "Unlock_" + f, "default": "Locked", "states": [
                {"name": "Locked", "clip": f + "Locked"},
                {"name": "Unlocked", "clip": f + "Unlocked"}], "transitions": [
                {"from": "Locked", "to": "Unlocked", "duration": 0,
                 "conditions": [{"param": "Unlock_" + f, "op": "true"}]},
                {"from": "Unlocked", "to": "Locked", "duration": 0,
                 "conditions": [{"param": "Unlock_" + f, "op": "false"}]}]})
    return {"format": "gondel-animator/1", "parameters": params, "clips": clips,
            "layers": layers}


def how_to_play(name, component, animator, pages):
    fields = {"darken": True, "block": True, "_animator": ref("#root", "engine.Animator")}
    children = [
        # The match opens these pages without the popups manager's darkening,
        # so the popup brings its own: far larger than any screen, under the
        # frame, as dark as the manager's.
        node("Dimmer", rect((0, 0), (DIMMER_SIZE, DIMMER_SIZE)),
             [image(DIMMER_COLOR, raycastTarget=False)]),
        node("Frame", rect((0, 0), (1100, 820)), [image(FRAME_COLOR)]),
        node("Pages", rect((0, 20), (1000, 640)), [], pages),
        dots(len(pages)),
        # Over the pages and under the buttons: a drag anywhere but on a
        # button turns a page.
        node("SwipeArea", rect((0, 0), (1100, 820)), [image("#00000000"),
                                                      {"type": "SwipeHandler"}]),
        button("Previous", rect((-470, 0), (110, 110)), "#457B9DFF", "<", component,
               "PreviousPage"),
        button("Next", rect((470, 0), (110, 110)), "#457B9DFF", ">", component, "NextPage"),
        button("Close", rect((500, 360), (90, 90)), "#8D99AEFF", "X", component,
               "CloseButtonPressed", size=40),
    ]
    root = {"name": name, "id": "root", "rect": rect((0, 0), (1100, 820)),
            "components": [{"type": "engine.Animator", "fields": {
                "controller": {"asset": "Anim/" + animator}}},
                {"type": component, "fields": fields}],
            "children": children}
    return {"format": "gondel-template/1", "root": root}


def gondel_pages():
    return [
        page(1, "Match colour or value", ["Play a card of the same colour or value",
                                          "as the top card of the pile"], rules_cards()),
        page(2, "Special cards", ["Special cards change the game", "and unlock as you level up"]),
        page(3, "Phases and streaks", ["Empty your hand to complete a phase",
                                       "and win in a row to build your streak"]),
        page(4, "Super Cube", ["Fill the cube while you play", "and tap it for a booster card"],
             [node("Cube", rect((300, 40), (180, 180)), [image("#FFB703FF", RING)])]),
    ]


def kelmo_pages():
    return [
        page(1, "Kelmo!", ["Down to your last card?", "Call Kelmo before you play it"],
             [node("Card", rect((0, 40), (140, 210)), [image("#FFFFFFFF", CARD)])]),
        page(2, "Be quick", ["Tap the Kelmo button in time", "or draw two cards"],
             [node("Button", rect((0, 40), (200, 200)), [image("#E63946FF", DISC)])]),
    ]


# --- quit question -----------------------------------------------------------

def quit_screen(name, component, children):
    return node(name, rect((0, 40), (900, 420)), [{"type": component, "fields": {
        "screenType": name, "delayAfterClosing": 0.2}}], children, active=False)


def quit_popup():
    component = "GondelQuitQuestionPopup"
    screens = [
        quit_screen("GiveOpponentCard", "ReviveScreenView", [
            node("Cards", rect((0, 70), (420, 200)), [], [
                node("Card%d" % i, rect((-90 + 60 * i, 0), (120, 180)),
                     [image("#FFFFFFFF", CARD)]) for i in range(4)]),
            line("Your opponent wins this match", (0, -110), 40),
            line("and everything you put in", (0, -165), 36)]),
        quit_screen("MomentumPanel", "MomentumPanelReviveScreen", [
            node("Streak", rect((0, 70), (220, 220)), [image("#FFB703FF", RING)]),
            line("Your win streak will be lost", (0, -130), 40)]),
        quit_screen("AreYouSure", "ReviveScreenView", [
            node("Mark", rect((0, 70), (200, 200)), [image("#E63946FF", DISC)], [
                line("?", (0, 0), 120, box=(200, 200))]),
            line("This is your last chance to play on", (0, -130), 40)]),
    ]
    fields = {
        "darken": True, "block": True,
        "TitleText": ref("#title", "engine.Text"),
        "MessageText": ref("#message", "engine.Text"),
        "AcceptBtnText": ref("#acceptText", "engine.Text"),
        "DeclineBtnText": ref("#declineText", "engine.Text"),
        "screenViews": [ref("Screens/" + s["name"], s["components"][0]["type"])
                        for s in screens],
        "uniqueLevelBgHolder": ref("UniqueLevel"),
    }
    title = line("", (0, 420), 64, "#FFB703FF", box=(900, 100), name="Title")
    title["id"] = "title"
    message = line("", (0, -230), 40, box=(900, 70), name="Message")
    message["id"] = "message"
    children = [
        node("Frame", rect((0, 0), (1000, 1040)), [image(FRAME_COLOR)]),
        title,
        node("UniqueLevel", rect((0, 310), (600, 160))),
        node("Screens", rect((0, 0), (900, 420)), [], screens),
        message,
        # The quit button walks the screens; "Play on!" keeps the match.
        button("Accept", rect((-230, -400), (400, 130)), "#8D99AEFF", "", component,
               "QuitGameClicked", "acceptText", caption_name="AcceptLabel"),
        button("Decline", rect((230, -400), (400, 130)), "#2A9D8FFF", "", component,
               "DeclinePressed", "declineText", caption_name="DeclineLabel"),
        button("Close", rect((450, 470), (90, 90)), "#8D99AEFF", "X", component,
               "CloseButtonPressed", size=40),
    ]
    root = {"name": "QuitGameQuestionPopup", "id": "root", "rect": rect((0, 0), (1000, 1040)),
            "components": [{"type": "engine.Animator", "fields": {
                "controller": {"asset": "Anim/GenericPopup"}}},
                {"type": component, "fields": fields}],
            "children": children}
    return {"format": "gondel-template/1", "root": root}


# --- variants of the platform's popups ---------------------------------------

def read_json(path):
    with open(os.path.join(ASSETS, path)) as f:
        return json.load(f)


def variant(path, name, old_type, new_type, more_fields=None):
    """The template at path with its view of old_type made new_type."""
    document = copy.deepcopy(read_json(path))
    document["root"]["name"] = name
    for c in document["root"]["components"]:
        if c["type"] == old_type:
            c["type"] = new_type
            c.setdefault("fields", {}).update(more_fields or {})
    return document


def purchase_failed():
    document = variant("platform/popups/PurchaseFailedPopup.tpl.json", "Gondel/PurchaseFailedPopup",
                       "QuarloPurchaseFailedPopupView", "GondelPurchaseFailedPopupView", {
                           "purchaseFailedContainer": ref("Panel/Failed", "engine.RectTransform"),
                           "purchaseCancelledContainer": ref("Panel/Cancelled",
                                                             "engine.RectTransform")})
    panel = next(c for c in document["root"]["children"] if c["name"] == "Panel")
    panel["children"] += [
        node("Failed", rect((-360, 200), (120, 120)), [image("#E63946FF", DISC)], [
            line("!", (0, 0), 80, box=(120, 120))], active=False),
        node("Cancelled", rect((-360, 200), (120, 120)), [image("#8D99AEFF", DISC)], [
            line("X", (0, 0), 64, box=(120, 120))], active=False)]
    return document


def avatar_selection():
    return variant("templates/lobby/avatar/AvatarSelectionPopup.tpl.json",
                   "VoskAvatarSelectionPopup", "QuarloFlatAvatarSelectionPopup",
                   "VoskFlatAvatarSelectionPopup")


def main():
    features = [f for names in FEATURES.values() for f in names]
    entries = write_animators({
        "GondelHowToPlay": pages_animator(4, {"Entry": 1, "SuperCube": 4}, features),
        "KelmoHowToPlay": pages_animator(2, {"Entry": 1})})
    entries += write_templates((
        ("HowToPlay", how_to_play("HowToPlay", "GondelHowToPlayPopup", "GondelHowToPlay",
                                  gondel_pages())),
        ("KelmoHowToPlay", how_to_play("KelmoHowToPlay", "KelmoHowToPlayPopup", "KelmoHowToPlay",
                                       kelmo_pages())),
        ("QuitGameQuestionPopup", quit_popup()),
        ("VoskAvatarSelectionPopup", avatar_selection())))
    write_json(os.path.join(ASSETS, "templates", "gondel", "PurchaseFailedPopup.tpl.json"),
               purchase_failed())
    entries.append({"key": "Gondel/PurchaseFailedPopup", "type": "Template",
                    "file": "templates/gondel/PurchaseFailedPopup.tpl.json"})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
