#!/usr/bin/env python3
"""Writes the tutorial match: the scene "FTUE" (../scenes/FTUE.scene.json),
its overlay's animator, the win declaration and the summary overlay with
their animators, and their catalogue entries and the scene's (merged into
../catalog.json):

- the table (TablePresenter) holds the tutorial placement ("FTUEGondelTable")
  first, an empty seat holder second and the dark panel third, which the
  director finds by that place;
- the two hands are the match's hand-deck templates, drawn over the panel;
- the overlay (its animator "Anim/FTUEOverlay") shows one page per step and
  moves on at each "Next"; the welcome page's button starts the lesson, the
  pages after the first throw and after the colour change start the next
  step from an animation event; the lesson view reports each page;
- the director lives on the overlay's object, so that the overlay's events
  reach it; its card lists: entry 0 a colour change, entry 1 playable on the
  yellow 6, entry 2 a discard-all playable on the green 5.

Run it again after editing it; its output is committed."""
import json
import os

from make_booster_button import merge_into_catalog, write_animators, write_json, write_templates

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
SCENE = "FTUE"
DECLARATION_KEY = "FTUEEndGameDeclaration"
SUMMARY_KEY = "FTUESummaryOverlay"
OVERLAY_PATH = "FTUEServices/DefaultCanvas/Overlay"

PLAYER_CARDS = [("C", "L"), ("2", "Y"), ("DA", "G"), ("3", "G"), ("8", "G"), ("4", "R"),
                ("9", "B")]
OPPONENT_CARDS = [("1", "R"), ("4", "B"), ("8", "Y"), ("2", "G"), ("6", "R"), ("K", "B"),
                  ("7", "G")]

# The lesson's sounds: (clip key, file, length).
SOUNDS = [("Card Pick", "PlayerThrowCard", 0.1), ("Card_Move", "PlayableCardHighlight", 0.12),
          ("Discard 1", "Discard1", 0.1), ("Discard 2", "Discard2", 0.1),
          ("Discard 3", "Discard3", 0.1), ("Discard 4", "Discard4", 0.1),
          ("Discard 5", "Discard5", 0.1), ("Discard 6", "Discard5", 0.1),
          ("Discard 7", "Discard5", 0.1), ("Discard Last Card Flip", "DiscardLast", 0.2)]

# The overlay's pages: (text, button caption or None, method of the animation
# event that starts the next step or None).
PAGES = [
    ("Welcome to Gondel!\nMatch the card on the table by colour or by number "
     "and be the first to empty your hand.", "Let's play", None),
    ("Your opponent played a yellow 6.\nYou can play a yellow card or any 6.", None,
     "Step2ButtonAction"),
    ("Well played!", None, None),
    ("A yellow 7 this time.\nPlay your colour change card: it can go on any card.", None, None),
    ("You changed the colour to green!", None, "Step7ButtonAction"),
    ("Green 5.\nPlay your discard-all card and watch your hand go!", None, None),
    ("Your hand is empty: you win!", None, None),
]
PAGE_LENGTH = 2.5
STEP_EVENT_TIME = 2.0


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def rect(pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "pos": list(pos), "size": list(size)}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def image(color, raycast=False, **more):
    fields = {"color": color, "raycastTarget": raycast}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color="#FFFFFFFF", alignment="MiddleCenter"):
    return {"type": "engine.Text",
            "fields": {"text": value, "fontSize": size, "alignment": alignment, "color": color,
                       "richText": False, "raycastTarget": False, "wordWrap": True}}


def node(name, r, components=(), children=(), active=True, id=None):
    n = {"name": name, "rect": r, "components": list(components)}
    if id:
        n["id"] = id
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def button(name, r, caption, target, component, method, color="#FFB703FF", id=None):
    path = id and "#" + id
    return node(name, r, [image(color, True),
                          {"type": "engine.Button",
                           "fields": {"targetGraphic": ref(path or "", "engine.Image"),
                                      "onClick": [{"target": target, "component": component,
                                                   "method": method}]}}],
                [node("Label", stretch(), [text(caption, 44, "#14213DFF")])], id=id)


def canvas_layer(name, order):
    return {"name": name, "rect": stretch(),
            "components": [
                {"type": "engine.Canvas", "fields": {"sortingOrder": order}},
                {"type": "engine.CanvasScaler",
                 "fields": {"uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}]}


# --- the overlay -------------------------------------------------------------------


def overlay_controller():
    clips = []
    states = []
    transitions = []
    for i, (_, _, method) in enumerate(PAGES):
        tracks = [{"path": "Page%d" % j, "property": "active", "keys": [[0, 1 if i == j else 0]]}
                  for j in range(len(PAGES))]
        events = []
        if i > 0:
            events.append({"time": 0, "method": "EventStep"})
        if method:
            events.append({"time": STEP_EVENT_TIME, "method": method})
        clip = {"name": "Page%d" % i, "length": PAGE_LENGTH, "loop": False, "tracks": tracks}
        if events:
            clip["events"] = events
        clips.append(clip)
        states.append({"name": "Page%d" % i, "clip": "Page%d" % i})
        if i + 1 < len(PAGES):
            transitions.append({"from": "Page%d" % i, "to": "Page%d" % (i + 1), "duration": 0,
                                "conditions": [{"param": "Next", "op": "trigger"}]})
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Next", "type": "trigger"}],
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": "Page0", "states": states,
                        "transitions": transitions}]}


def overlay_page(i, caption_text, caption):
    children = [node("Bubble", rect((0, 0), (900, 300)), [image("#14213DE6")],
                     [node("Text", rect((0, 0), (840, 260)), [text(caption_text, 44)])])]
    if caption:
        children.append(button("Button", rect((0, -230), (420, 110)), caption,
                               OVERLAY_PATH, "FTUEGameDirector", "Step1ButtonAction",
                               id="page%dButton" % i))
    # Between the opponent's hand and the discard pile, clear of both.
    return node("Page%d" % i, rect((0, 300), (900, 560)), [], children, active=(i == 0))


def director():
    return {"type": "FTUEGameDirector", "fields": {
        "baseCardTemplate": {"asset": "GondelCard"},
        "discardAllTemplate": {"asset": "DiscardAllSpecialCard"},
        "endGame": {"asset": DECLARATION_KEY},
        "summaryPopup": {"asset": SUMMARY_KEY},
        "FTUEPopupText": "Leave the tutorial? You can always learn as you play.",
        "FTUEsounds": [{"asset": key} for key, _, _ in SOUNDS],
        "playerAvatar": ref("FTUEServices/DefaultCanvas/PlayerAvatarRoot/PlayerAvatarAnim/"
                            "PlayerAvatar", "engine.CanvasGroup"),
        "opponentAvatar": ref("FTUEServices/DefaultCanvas/OpponentAvatarRoot/"
                              "OpponentAvatarAnim/OpponentAvatar", "engine.CanvasGroup"),
        "playerCards": [{"Type": t, "Value": v} for v, t in PLAYER_CARDS],
        "opponentCards": [{"Type": t, "Value": v} for v, t in OPPONENT_CARDS],
        "playerDeck": ref("FTUEServices/DefaultCanvas/PlayerHand/Deck", "GondelCardDeck"),
        "opponentDeck": ref("FTUEServices/DefaultCanvas/OpponentHand/Deck", "GondelCardDeck"),
        "placementController": ref("FTUEServices/DefaultCanvas/Table/Placement",
                                   "FTUETableObjectPlacementController"),
        "gondelFTUEAnimator": ref(OVERLAY_PATH, "engine.Animator"),
        "tablePresenter": ref("FTUEServices/DefaultCanvas/Table", "TablePresenter")}}


def overlay():
    pages = [overlay_page(i, t, c) for i, (t, c, _) in enumerate(PAGES)]
    quit_button = button("QuitButton", rect((-40, -40), (200, 90), (1, 1), (1, 1)), "Quit",
                         OVERLAY_PATH, "FTUEGameDirector", "ShowFTUEQuitQuestionPopup",
                         color="#E63946FF", id="quitButton")
    return node("Overlay", stretch(), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/FTUEOverlay"}}},
        director(),
        {"type": "VoskFTUEManagerView"},
    ], pages + [quit_button])


# --- the table, hands and avatars ---------------------------------------------------


def avatar(prefix, pos, anchor, name_text, player):
    if player:
        picture = node("AvatarMask", rect((0, 25), (150, 150)), [image("#FFFFFFFF")], [
            node("GondelFlatAvatar", stretch(),
                 [image("#FFFFFFFF"), {"type": "FlatAvatarView"}])])
        label = node("UserName", rect((0, -80), (260, 50)), [], [
            node("UserNameText", stretch(), [text(name_text, 32)])])
    else:
        picture = node("AvatarMask", rect((0, 25), (150, 150)), [image("#8D99AEFF")])
        label = node("UserName", rect((0, -80), (260, 50)), [], [
            node("UserNameText", stretch(), [text(name_text, 32)])])
    winner = "Avatar_InGame_WinDecleration_Winner"
    loser = "Avatar_InGame_WinDecleration_Loser"
    group = node(prefix + "Avatar", stretch(),
                 [{"type": "engine.CanvasGroup", "fields": {"alpha": 1}}], [picture, label])
    anim = node(prefix + "AvatarAnim", stretch(),
                [{"type": "engine.ClipPlayer",
                  "fields": {"clips": [{"name": winner, "length": 1.0},
                                       {"name": loser, "length": 1.0}],
                             "playAutomatically": False}}], [group])
    return node(prefix + "AvatarRoot", rect(pos, (260, 260), anchor, anchor),
                [{"type": "engine.Canvas",
                  "fields": {"overrideSorting": True, "sortingOrder": 1}}], [anim])


def hand(name, template, pos, anchor, overrides):
    return {"instance": template, "name": name, "rect": rect(pos, (1000, 420), anchor),
            "overrides": [{"path": "Deck", "component": "GondelCardDeck", "fields": overrides}]}


def table():
    return node("Table", stretch(), [
        {"type": "TableView"},
        {"type": "TablePresenter", "fields": {
            "View": ref("FTUEServices/DefaultCanvas/Table", "TableView"),
            "_rectTransform": ref("FTUEServices/DefaultCanvas/Table", "engine.RectTransform")}},
    ], [
        {"instance": "FTUEGondelTable", "name": "Placement", "rect": stretch()},
        node("Seats", stretch()),
        node("DarkPanel", stretch(), [image("#000000B3")]),
    ])


def services():
    default_canvas = canvas_layer("DefaultCanvas", 1)
    default_canvas["children"] = [
        table(),
        avatar("Opponent", (40, -40), (0, 1), "Kira", False),
        hand("OpponentHand", "GondelOpponentHandDeck", (0, -260), (0.5, 1), {}),
        hand("PlayerHand", "GondelClientHandDeck", (0, 330), (0.5, 0),
             # The lesson lifts its cards itself: no idle lift, no browsing.
             {"_resetDeckIdleTime": 0, "_cardCountBrowsingThreshold": 20}),
        avatar("Player", (40, 560), (0, 0), "You", True),
        overlay(),
    ]
    back = canvas_layer("BackCanvas", 0)
    back["children"] = [node("Felt", stretch(), [image("#165C3CFF")])]
    front = canvas_layer("FrontCanvas", 2)
    provider = {"type": "ServiceProvider", "fields": {
        "TaskService": ref("FTUEServices", "TaskService"),
        "TimerService": ref("FTUEServices", "TimerService"),
        "AssetsService": ref("FTUEServices", "AssetsService"),
        "CameraService": ref("FTUEServices", "CameraService"),
        "InputService": ref("FTUEServices", "InputService")}}
    return {"name": "FTUEServices", "components": [
        {"type": "TaskService"},
        {"type": "TimerService"},
        {"type": "AssetsService", "fields": {"_gameAssetsProvider": {"asset": "GondelCardArt"}}},
        {"type": "CameraService", "fields": {
            "_backCanvas": ref("FTUEServices/BackCanvas", "engine.Canvas"),
            "_defaultCanvas": ref("FTUEServices/DefaultCanvas", "engine.Canvas"),
            "_frontCanvas": ref("FTUEServices/FrontCanvas", "engine.Canvas")}},
        # The cards judge a tap on the table's global pointer release.
        {"type": "InputService"},
        provider,
    ], "children": [back, default_canvas, front]}


def scene():
    return {"format": "gondel-scene/1", "name": SCENE, "roots": [
        {"name": "EventSystem", "components": [{"type": "engine.EventSystem"}]},
        services(),
    ]}


# --- the declaration and the summary ------------------------------------------------


def declaration_template():
    return {"format": "gondel-template/1", "root": node(DECLARATION_KEY, stretch(), [
        {"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/" + DECLARATION_KEY}}},
        {"type": "FTUEPlayAnimationSound"},
    ], [node("Banner", rect((0, 120), (900, 260)), [image("#FFB703FF")], [
        node("Text", stretch(), [text("You win!", 110, "#14213DFF")])])])}


def declaration_controller():
    return {"format": "gondel-animator/1", "parameters": [],
            "clips": [{"name": "Hidden", "length": 0.1, "loop": False,
                       "tracks": [{"path": "", "property": "canvasGroupAlpha", "keys": [[0, 0]]}]},
                      {"name": "Win", "length": 2.0, "loop": False,
                       "events": [{"time": 0.1, "method": "PlayAnimationSound",
                                   "arg": "WinGameButtonAppear"}],
                       "tracks": [{"path": "", "property": "canvasGroupAlpha",
                                   "keys": [[0, 0], [0.3, 1]]},
                                  {"path": "Banner", "property": "localScale",
                                   "keys": [[0, [0.4, 0.4, 1]], [0.3, [1.1, 1.1, 1]],
                                            [0.45, [1, 1, 1]]]}]}],
            "layers": [{"name": "Base Layer", "default": "Hidden",
                        "states": [{"name": "Hidden", "clip": "Hidden"},
                                   {"name": "EndGameDecleration_Win", "clip": "Win"}],
                        "transitions": []}]}


def summary_template():
    root_path = ""
    return {"format": "gondel-template/1", "root": node(SUMMARY_KEY, stretch(), [
        {"type": "engine.CanvasGroup", "fields": {"alpha": 1}},
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/" + SUMMARY_KEY}}},
        {"type": "FTUESummaryOverlayView", "fields": {
            "animator": ref(root_path, "engine.Animator"),
            "button": ref("Panel/Button", "engine.Button"),
            "buttonText": ref("Panel/Button/Label", "engine.Text"),
            "summaryText": ref("Panel/Summary", "engine.Text")}},
    ], [
        node("Backdrop", stretch(), [image("#000000CC", True)]),
        node("Panel", rect((0, 0), (920, 900)), [image("#14213DFF")], [
            node("Title", rect((0, 330), (840, 120)), [text("Lesson complete!", 72, "#FFB703FF")]),
            node("Summary", rect((0, 60), (820, 260)), [text("", 48)]),
            node("Button", rect((0, -290), (520, 130)), [
                image("#2A9D8FFF", True),
                {"type": "engine.Button",
                 "fields": {"targetGraphic": ref("Panel/Button", "engine.Image")}}],
                [node("Label", stretch(), [text("", 52, "#FFFFFFFF")])]),
        ]),
    ])}


def summary_controller():
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Exit", "type": "trigger"}],
            "clips": [{"name": "Enter", "length": 0.3, "loop": False,
                       "tracks": [{"path": "Panel", "property": "localScale",
                                   "keys": [[0, [0.6, 0.6, 1]], [0.3, [1, 1, 1]]]}]},
                      {"name": "Exit", "length": 0.5, "loop": False,
                       "tracks": [{"path": "", "property": "canvasGroupAlpha",
                                   "keys": [[0, 1], [0.5, 0]]}]}],
            "layers": [{"name": "Base Layer", "default": "Enter",
                        "states": [{"name": "Enter", "clip": "Enter"},
                                   {"name": "Exit", "clip": "Exit"}],
                        "transitions": [{"from": "Any", "to": "Exit", "duration": 0,
                                         "conditions": [{"param": "Exit", "op": "trigger"}]}]}]}


def register_scene():
    catalog_path = os.path.join(ASSETS, "catalog.json")
    with open(catalog_path) as f:
        catalog = json.load(f)
    entry = {"name": SCENE, "file": "scenes/%s.scene.json" % SCENE}
    scenes = [s for s in catalog["scenes"] if s["name"] != SCENE]
    catalog["scenes"] = scenes + [entry]
    with open(catalog_path, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


def main():
    write_json(os.path.join(ASSETS, "scenes", SCENE + ".scene.json"), scene())
    entries = write_animators({"FTUEOverlay": overlay_controller(),
                               DECLARATION_KEY: declaration_controller(),
                               SUMMARY_KEY: summary_controller()})
    entries += write_templates(((DECLARATION_KEY, declaration_template()),
                                (SUMMARY_KEY, summary_template())))
    entries += [{"key": key, "type": "AudioClip", "file": "sounds/%s.wav" % stem, "length": length}
                for key, stem, length in SOUNDS]
    merge_into_catalog(entries)
    register_scene()


if __name__ == "__main__":
    main()
