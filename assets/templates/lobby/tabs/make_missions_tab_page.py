#!/usr/bin/env python3
"""Writes the lobby's missions tab page (TabMissionsContent.tpl.json), its
reward comet (MissionsComet.tpl.json) and the comet's placeholder star
(assets/lobby/MissionsCometStar.png), and adds their catalogue entries.

The page scrolls one column: the lobby's daily missions tab (the missions
feature's daily tab of four slots, with the lobby's daily views, tooltip
buttons for the prizes and a locked state), the lobby's challenge panel of
the ad-hoc mission (the missions feature's test panel with the lobby's state
panels), the weekly mission panel and the challenge genie panel (nested
instances of the missions feature's templates). The daily tab and the
challenge panel are copied from the missions feature's generated templates,
so run assets/missions/make_missions_content.py first when those change."""
import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, ASSETS)
import pngfile  # noqa: E402

PAGE = (1100, 560)
TOOLTIP_BUTTON = "GoodsTooltips/Button/Medium"


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5), scale=None):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
         "pos": list(pos), "size": list(size)}
    if scale is not None:
        r["scale"] = [scale, scale, 1]
    return r


FULL = rect((0, 0), (1, 1), (0, 0))


def text(name, value, r, size, colour="#FFFFFFFF"):
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Text",
                            "fields": {"text": value, "fontSize": size,
                                       "alignment": "MiddleCenter", "color": colour,
                                       "richText": False}}]}


def image(name, r, colour, children=(), active=True):
    node = {"name": name, "rect": r,
            "components": [{"type": "engine.Image",
                            "fields": {"color": colour, "raycastTarget": False}}],
            "children": list(children)}
    if not active:
        node["active"] = False
    return node


def load_root(name):
    path = os.path.join(ASSETS, "missions", "templates", name + ".tpl.json")
    return copy.deepcopy(json.load(open(path))["root"])


def rebase(node, prefix):
    """The references of a copied template, rewritten to start at prefix
    (its place in the page); its root's id becomes that path."""
    if isinstance(node, dict):
        for key, value in list(node.items()):
            if key in ("ref", "target") and isinstance(value, str):
                if value in ("#root", ""):
                    node[key] = prefix
                elif not value.startswith("#"):
                    node[key] = prefix + "/" + value
            else:
                rebase(value, prefix)
    elif isinstance(node, list):
        for item in node:
            rebase(item, prefix)


def find(node, path):
    for part in path.split("/"):
        node = next(c for c in node["children"] if c.get("name") == part)
    return node


def component(node, type_name):
    return next(c for c in node["components"] if c["type"] == type_name)


def tooltip_button(r):
    return {"instance": TOOLTIP_BUTTON, "name": "TooltipButton", "rect": r}


def lobby_prizes(view_node, view, lobby_type, path):
    """Turns a panel's prizes into one tooltip button where its prize button
    was: the box of goods views and the prize button stay for the animator's
    tracks, hidden and unbound."""
    view["type"] = lobby_type
    fields = view["fields"]
    for unbound in ("goodsTransform", "prizesBox", "prizesButton"):
        fields.pop(unbound, None)
    prize_button = find(view_node, "PrizesButton")
    prize_button["active"] = False
    find(view_node, "PrizesBox")["active"] = False
    button_rect = copy.deepcopy(prize_button["rect"])
    button_rect["size"] = [max(button_rect["size"][0], 80), max(button_rect["size"][1], 80)]
    view_node["children"].append(tooltip_button(button_rect))
    fields["tooltipButton"] = {"ref": path + "/TooltipButton",
                               "component": "QuarloGoodsTooltipButton"}


# --- the daily tab ---------------------------------------------------------

DAILY = "Scroll/Content/Daily"
DAILY_SCALE = 0.66
DAILY_SIZE = (1240, 630)


def daily_tab():
    root = load_root("DailyMissionsTab")
    root.pop("id", None)
    rebase(root, DAILY)
    root["name"] = "Daily"
    root["rect"] = rect((0.5, 1), (0.5, 1), DAILY_SIZE, (0, 0), (0.5, 1), DAILY_SCALE)
    tab = component(root, "DailyMissionMainView")
    tab["type"] = "LobbyDailyMissionMainView"
    tab["fields"].update({
        "_missionsLockedObject": {"ref": DAILY + "/Locked"},
        "_weeklyMissionsObject": {"ref": "Scroll/Content/Weekly"},
        "_unlockText": {"ref": DAILY + "/Locked/Level", "component": "engine.Text"},
        "_unlockString": "Level {0}",
    })
    slots = find(root, "Main/Slots")
    for slot in slots["children"]:
        slot_path = DAILY + "/Main/Slots/" + slot["name"]
        for state, lobby_type in (("Active", "LobbyDailyChallengeActiveView"),
                                  ("Completed", "LobbyDailyChallengeCompletedView")):
            node = find(slot, state)
            base_type = lobby_type[len("Lobby"):]
            lobby_prizes(node, component(node, base_type), lobby_type, slot_path + "/" + state)
    # The feature's locked state: shown instead of the slots while the
    # player's level is below the feature's.
    root["children"].append(image("Locked", FULL, "#14213DF2", [
        text("Title", "Missions", rect((0, 1), (1, 1), (0, 80), (0, -60), (0.5, 1)), 52,
             "#FCA311FF"),
        text("Caption", "Unlocks at", rect((0, 0.5), (1, 0.5), (0, 60), (0, 30)), 36),
        text("Level", "Level", rect((0, 0.5), (1, 0.5), (0, 80), (0, -40)), 48, "#FCA311FF"),
    ], active=False))
    return root


# --- the challenge panel ---------------------------------------------------

CHALLENGE = "Scroll/Content/Challenge"


def challenge_panel():
    root = load_root("TestChallengePanel")
    root.pop("id", None)
    rebase(root, CHALLENGE)
    root["name"] = "Challenge"
    # Below the daily tab, both in the page's first view.
    root["rect"] = rect((0.5, 1), (0.5, 1), (900, 260), (0, -420), (0.5, 1), 0.52)
    for state, lobby_type in (("InProgress", "LobbyChallengeInProgressPanelView"),
                              ("ReadyToCollect", "LobbyChallengeReadyToCollectPanelView")):
        node = find(root, "Panels/" + state)
        base_type = lobby_type[len("Lobby"):]
        lobby_prizes(node, component(node, base_type), lobby_type,
                     CHALLENGE + "/Panels/" + state)
    main = component(root, "ChallengesMainPanelView")["fields"]
    main["challengeInProgressPanel"]["component"] = "LobbyChallengeInProgressPanelView"
    main["challengeReadyToCollectPanel"]["component"] = "LobbyChallengeReadyToCollectPanelView"
    return root


# --- the page --------------------------------------------------------------

def page():
    content_height = 1280
    content = {"name": "Content",
               "rect": rect((0, 1), (1, 1), (0, content_height), (0, 0), (0.5, 1)),
               "children": [
                   daily_tab(),
                   challenge_panel(),
                   {"name": "Weekly",
                    "rect": rect((0.5, 1), (0.5, 1), (1100, 440), (0, -580), (0.5, 1)),
                    "children": [{"instance": "Missions/WeeklyMissionPanel", "name": "Panel",
                                  "rect": FULL}]},
                   {"instance": "Missions/TestGeniePanel", "name": "Genie",
                    "rect": rect((0.5, 1), (0.5, 1), (900, 220), (0, -1040), (0.5, 1))},
               ]}
    scroll = {"name": "Scroll", "rect": FULL,
              "components": [{"type": "engine.Image", "fields": {"color": "#00000000"}},
                             {"type": "engine.RectMask2D"},
                             {"type": "engine.ScrollRect",
                              "fields": {"horizontal": False, "vertical": True,
                                         "content": {"ref": "Scroll/Content",
                                                     "component": "engine.RectTransform"}}}],
              "children": [content]}
    # The comet flies over the whole page; it is active only while it flies.
    comet = {"name": "Comet", "active": False, "rect": FULL,
             "components": [{"type": "DailyDashCometView", "fields": {
                 "_animDuration": 0.9, "_fadeDuration": 0.25, "_scaleAmount": 1.0,
                 "_onCometCompleteDelay": 0.8, "_delayBeforeStart": 0.1,
                 "_delayBeforeDestroy": 0.4,
                 "_cometItem": {"asset": "Lobby/Tabs/MissionsComet"},
                 # Straight across, rising early, the goods grown by a third
                 # of the way.
                 "_curveX": {"curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                 "_curveY": {"curve": [[0, 0, 2, 2], [1, 1, 0, 0]]},
                 "_curveScale": {"curve": [[0, 0, 3, 3], [0.33, 1, 0, 0], [1, 1, 0, 0]]},
                 "_onStartEffect": {"ref": "Comet/StartEffect",
                                    "component": "engine.ParticleSystem"}}}],
             "children": [{"name": "StartEffect", "rect": rect((0.5, 0.5), (0.5, 0.5), (0, 0)),
                           "components": [{"type": "engine.ParticleSystem", "fields": {
                               "duration": 0.4, "loop": False, "playOnAwake": False,
                               "bursts": [{"time": 0, "count": 16}],
                               "startLifetime": {"min": 0.3, "max": 0.6},
                               "startSpeed": {"min": 120, "max": 260},
                               "startSize": {"min": 10, "max": 22},
                               "startColor": {"min": "#FCA311FF", "max": "#FFE8A3FF"},
                               "gravity": [0, 0, 0],
                               "sprite": {"asset": "Lobby/Tabs/MissionsCometStar"}}}]}]}
    view = {"_dailyMissionMainView": {"ref": DAILY, "component": "LobbyDailyMissionMainView"},
            "_weeklyMissionMainView": {"ref": "Scroll/Content/Weekly/Panel",
                                       "component": "WeeklyMissionView"},
            "_dailyDashCometView": {"ref": "Comet", "component": "DailyDashCometView"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsContent", "id": "root",
                     "rect": rect((0.5, 0.5), (0.5, 0.5), PAGE),
                     "components": [{"type": "engine.Image",
                                     "fields": {"color": "#3F2E0ACC", "raycastTarget": False}},
                                    {"type": "MissionTabView", "fields": view}],
                     "children": [scroll, comet]}}


def comet_template():
    # The second child holds the goods: it grows in flight, then fades.
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsComet", "rect": rect((0.5, 0.5), (0.5, 0.5), (90, 90)),
                     "children": [
                         {"name": "Star", "rect": rect((0.5, 0.5), (0.5, 0.5), (70, 70)),
                          "components": [{"type": "engine.Image", "fields": {
                              "sprite": {"asset": "Lobby/Tabs/MissionsCometStar"},
                              "raycastTarget": False}}]},
                         {"name": "Goods", "rect": rect((0.5, 0.5), (0.5, 0.5), (90, 90)),
                          "components": [{"type": "engine.CanvasGroup"}],
                          "children": [{"name": "Token",
                                        "rect": rect((0.5, 0.5), (0.5, 0.5), (80, 80)),
                                        "components": [{"type": "engine.Image", "fields": {
                                            "sprite": {"asset": "Missions/Token"},
                                            "preserveAspect": True,
                                            "raycastTarget": False}}]}]}]}}


def star_png(size=64):
    rows = []
    centre = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - centre, y - centre
            angle = math.atan2(dy, dx)
            reach = size * (0.22 + 0.26 * abs(math.cos(2.5 * angle)))
            distance = math.hypot(dx, dy)
            alpha = max(0.0, min(1.0, (reach - distance) / 2.0))
            row.append((255, 214, 102, int(255 * alpha)))
        rows.append(row)
    return pngfile.from_rows(rows)


def write_json(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


write_json(os.path.join(HERE, "TabMissionsContent.tpl.json"), page())
write_json(os.path.join(HERE, "MissionsComet.tpl.json"), comet_template())
with open(os.path.join(ASSETS, "lobby", "MissionsCometStar.png"), "wb") as out:
    out.write(star_png())

entries = [
    {"key": "Lobby/Tabs/MissionsContent", "type": "Template",
     "file": "templates/lobby/tabs/TabMissionsContent.tpl.json"},
    {"key": "Lobby/Tabs/MissionsComet", "type": "Template",
     "file": "templates/lobby/tabs/MissionsComet.tpl.json"},
    {"key": "Lobby/Tabs/MissionsCometStar", "type": "Sprite",
     "file": "lobby/MissionsCometStar.png"},
]
catalog_path = os.path.join(ASSETS, "catalog.json")
catalog = json.load(open(catalog_path))
# Catalogued entries keep their place; new ones follow the page's entry.
by_key = {e["key"]: e for e in entries}
kept = [by_key.pop(e["key"], e) for e in catalog["entries"]]
at = next(i for i, e in enumerate(kept) if e["key"] == "Lobby/Tabs/MissionsContent") + 1
catalog["entries"] = kept[:at] + [e for e in entries if e["key"] in by_key] + kept[at:]
with open(catalog_path, "w") as out:
    json.dump(catalog, out, indent=2)
    out.write("\n")
