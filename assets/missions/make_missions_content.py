#!/usr/bin/env python3
"""Writes the missions content container (MissionsContentContainer.data.json)
and its default token map from the challenge kinds of
src/missions/model/ChallengeTypes.h, and adds their catalogue entries.
Placeholder art and sounds: the shipped placeholder image and popup clips."""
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
for key in ("Missions/ChallengeIcon", "Missions/AwardedIcon", "Missions/LockedIcon", "Missions/Token"):
    entries.append({"key": key, "type": "Sprite", "file": "goods/placeholder.png"})
sounds = ["OpenPopup", "ClosePopup"]
for i, key in enumerate(clips.values()):
    entries.append({"key": key, "type": "AudioClip",
                    "file": "sounds/%s.wav" % sounds[i % 2], "length": 0.12})

catalog_path = os.path.join(ROOT, "assets/catalog.json")
catalog = json.load(open(catalog_path))
keys = {e["key"] for e in entries}
catalog["entries"] = [e for e in catalog["entries"] if e["key"] not in keys] + entries
with open(catalog_path, "w") as out:
    json.dump(catalog, out, indent=2)
    out.write("\n")
