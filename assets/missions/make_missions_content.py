#!/usr/bin/env python3
"""Writes the missions content container (MissionsContentContainer.data.json)
and its default token map from the challenge kinds of
src/missions/model/ChallengeTypes.h, and adds their catalogue entries.
Also writes the claim popups of the daily and ad-hoc missions and a claim view
with its animator (templates/*.tpl.json). Placeholder art and sounds: the
shipped placeholder image and popup clips."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

header = open(os.path.join(ROOT, "src/missions/model/ChallengeTypes.h")).read()
kinds = re.findall(r"^\s+(\w+) = \d+,", header, re.M)


def words(name):
    # "WinAndPlayXRedCards" -> "win and play X red cards"
    parts = re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|$)|[A-Z]?[a-z]+|\d+", name)
    return " ".join(p if p in ("X", "Y") else p.lower() for p in parts)


def text_of(kind):
    phrase = words(kind)
    singular = phrase.replace("X ", "1 ").replace(" Y", "")
    plural = phrase.replace("X", "{0}").replace("Y", "{1}")
    return {"singularText": singular[:1].upper() + singular[1:],
            "pluralText": plural[:1].upper() + plural[1:]}


ICON = {"asset": "Missions/ChallengeIcon"}
content = [{"challengeText": text_of(k),
            "challengeIcons": {"basicChallengeIcon": ICON, "adHocChallengeIcon": ICON,
                               "dailyChallengeIcons": {"activeIcon": ICON,
                                                       "awardedIcon": {"asset": "Missions/AwardedIcon"}}}}
           for k in kinds]

clips = {
    "weeklyMissionChestOpenAudioClip": "Missions/ChestOpen",
    "weeklyMissionChallengeCompleteAudioClip": "Missions/ChallengeComplete",
    "weeklyMissionCometAudioClip": "Missions/Comet",
    "weeklyMissionFTUEEntryAudioClip": "Missions/FtueEntry",
    "weeklyMissionEntryAudioClip": "Missions/Entry",
    "weeklyMissionExitAudioClip": "Missions/Exit",
    "progressBarAudioClip": "Missions/ProgressBar",
}

fields = {
    "challengesContent": {"keys": kinds, "values": content},
    "dailyChallengesLockedIcon": {"asset": "Missions/LockedIcon"},
    "errorText": "Missions are not available right now.",
    "loadingText": "Loading...",
    "missionStringListOfPossibleAvatars": ["lava_avatar_01", "lava_avatar_02", "lava_avatar_03",
                                           "lava_avatar_04", "lava_avatar_05", "lava_avatar_06"],
    "_missionTokenMapping": {"asset": "Missions/DefaultTokenMap"},
}
fields.update({field: {"asset": key} for field, key in clips.items()})
fields["dailyClaimPopupView"] = {"asset": "Missions/DailyClaimPopup"}
fields["claimPopupView"] = {"asset": "Missions/ClaimPopup"}


def rect(anchor_min, anchor_max, size, pos=None, pivot=(0.5, 0.5)):
    made = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "size": list(size)}
    if pos is not None:
        made["pos"] = list(pos) + [0]
    return made


def text(name, value, r, size, color="#FFFFFFFF"):
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Text",
                            "fields": {"text": value, "fontSize": size,
                                       "alignment": "MiddleCenter", "color": color}}]}


def button(name, caption, r, on_click):
    fields = {"targetGraphic": {"ref": "Panel/" + name, "component": "engine.Image"}}
    if on_click is not None:
        fields["onClick"] = [on_click]
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": "#FCA311FF"}},
                           {"type": "engine.Button", "fields": fields}],
            "children": [text("Caption", caption, rect((0, 0), (1, 1), (0, 0)), 42,
                              "#14213DFF")]}


def goods():
    # The goods group: the goods adapter fills its list view.
    return {"name": "Goods", "rect": rect((0.5, 0.5), (0.5, 0.5), (720, 200), (0, 20)),
            "components": [{"type": "QuarloGoodsListView",
                            "fields": {"config": {"gridDimensions": {"x": 4, "y": 1}}}}]}


def panel(title, close_button):
    return {"name": "Panel", "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 600)),
            "components": [{"type": "engine.Image", "fields": {"color": "#14213DFF"}}],
            "children": [
                {"name": "Art", "rect": rect((0.5, 1), (0.5, 1), (160, 160), (0, -20), (0.5, 1)),
                 "components": [{"type": "engine.Image",
                                 "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                            "preserveAspect": True}}]},
                text("Title", title, rect((0, 1), (1, 1), (-80, 80), (0, -190), (0.5, 1)), 48),
                goods(),
                close_button]}


def claim_popup(name, title):
    # A claim popup: the controller finds ChallengeClaimPopup on the shown
    # content, which binds its close control itself (the host shows a copy).
    return {"format": "gondel-template/1",
            "root": {"name": name, "id": "root", "rect": rect((0, 0), (1, 1), (0, 0)),
                     "components": [{"type": "ChallengeClaimPopup",
                                     "fields": {"goodsPanelTransformGroupView":
                                                {"ref": "Panel/Goods"},
                                                "closeButton": {"ref": "Panel/CloseButton",
                                                                "component": "engine.Button"}}}],
                     "children": [panel(title, button("CloseButton", "Collect", rect(
                         (0.5, 0), (0.5, 0), (460, 110), (0, 50), (0.5, 0)), None))]}}


def claim_view():
    # A final claim view with the popup animator's Entry and Exit triggers.
    view = {"_animator": {"ref": "#root", "component": "engine.Animator"},
            "_closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
            "_goodsViewContainer": {"ref": "Panel/Goods"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsClaimView", "id": "root",
                     "rect": rect((0, 0), (1, 1), (0, 0)),
                     "components": [
                         {"type": "engine.Animator",
                          "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
                         {"type": "FinalChallengeClaimView", "fields": view}],
                     "children": [panel("Mission complete!", button("CloseButton", "Collect", rect(
                         (0.5, 0), (0.5, 0), (460, 110), (0, 50), (0.5, 0)), None))]}}


templates = {
    "Missions/DailyClaimPopup": ("DailyClaimPopup", claim_popup("MissionsDailyClaimPopup",
                                                                "Daily challenge complete!")),
    "Missions/ClaimPopup": ("ClaimPopup", claim_popup("MissionsClaimPopup",
                                                      "Challenge complete!")),
    "Missions/TestClaimView": ("TestClaimView", claim_view()),
}
os.makedirs(os.path.join(HERE, "templates"), exist_ok=True)
for key, (file_name, document) in templates.items():
    with open(os.path.join(HERE, "templates", file_name + ".tpl.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")

with open(os.path.join(HERE, "MissionsContentContainer.data.json"), "w") as out:
    json.dump({"format": "gondel-data/1", "type": "MissionsContentContainer", "fields": fields},
              out, indent=1)
    out.write("\n")

tokens = {"format": "gondel-data/1", "type": "MissionTokenSpritesByChallenge",
          "fields": {"TokenAssets": {"keys": kinds,
                                     "values": [{"asset": "Missions/Token"} for _ in kinds]}}}
with open(os.path.join(HERE, "DefaultTokenMap.data.json"), "w") as out:
    json.dump(tokens, out, indent=1)
    out.write("\n")

entries = [
    {"key": "MissionsContentContainer", "type": "DataAsset",
     "file": "missions/MissionsContentContainer.data.json"},
    {"key": "Missions/DefaultTokenMap", "type": "DataAsset",
     "file": "missions/DefaultTokenMap.data.json"},
]
for key, (file_name, _) in templates.items():
    entries.append({"key": key, "type": "Template",
                    "file": "missions/templates/%s.tpl.json" % file_name})
for key in ("Missions/ChallengeIcon", "Missions/AwardedIcon", "Missions/LockedIcon", "Missions/Token"):
    entries.append({"key": key, "type": "Sprite", "file": "goods/placeholder.png"})
sounds = ["OpenPopup", "ClosePopup"]
for i, key in enumerate(clips.values()):
    entries.append({"key": key, "type": "AudioClip",
                    "file": "sounds/%s.wav" % sounds[i % 2], "length": 0.12})

catalog_path = os.path.join(ROOT, "assets/catalog.json")
catalog = json.load(open(catalog_path))
# Entries already catalogued keep their place; new ones follow the last of
# them, so that the catalogue's order does not churn.
by_key = {e["key"]: e for e in entries}
kept = []
last = -1
for e in catalog["entries"]:
    if e["key"] in by_key:
        kept.append(by_key.pop(e["key"]))
        last = len(kept) - 1
    else:
        kept.append(e)
new = [e for e in entries if e["key"] in by_key]
catalog["entries"] = kept[:last + 1] + new + kept[last + 1:] if last >= 0 else kept + new
with open(catalog_path, "w") as out:
    json.dump(catalog, out, indent=2)
    out.write("\n")
