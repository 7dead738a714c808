#!/usr/bin/env python3
"""Writes the missions content container (MissionsContentContainer.data.json)
and its default token map from the challenge kinds of
src/missions/model/ChallengeTypes.h, and adds their catalogue entries.
Also writes the claim popups of the daily and ad-hoc missions, the three
claim failure popups (time-out, fail, network error), a claim view with its
animator, the completion widget's animator, a test mission template with
every mission widget, a test mission banner (ring, badge, collect panel,
timer and a token comet on animator layer 1) with its animator and a test
static banner, and a test challenge panel with its four state panels and
its animator, and the daily missions tab of four challenge slots with the
tab's and the slots' animators, and the basic mission template with its
per-kind challenge view and its three animators, the lava mission template
with its stage layouts and its four animators (templates/*.tpl.json; the
basic template also as the bundle of gondel-peer's mission zone,
bundles/basic_mission, the lava template as that of its lava mission zone,
bundles/lava_mission), the simple mission templates: a test template of
the simple base and the single-challenge template with their animators (the
latter also as the bundle of another mission zone of gondel-peer,
bundles/single_challenge_mission), and the scrolling mission template with
its challenge views, divider and two animators (also the bundle of another
mission zone, bundles/scrolling_mission); the test templates' view types are
registered by their tests. Placeholder art and sounds: the shipped placeholder
image and popup clips, and the shared avatar view as the mission avatar."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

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
fields["weeklyChallengePopup"] = {"asset": "Missions/WeeklyClaimPopup"}
fields["claimTimeoutPopupView"] = {"asset": "Missions/ClaimTimeoutPopup"}
fields["claimFailPopupView"] = {"asset": "Missions/ClaimFailPopup"}
fields["claimNetworkErrorFailPopup"] = {"asset": "Missions/ClaimNetworkErrorPopup"}
fields["missionAvatarPrefab"] = {"asset": "SharedContent/AvatarView"}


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


def button(name, caption, r, on_click, parent="Panel"):
    fields = {"targetGraphic": {"ref": parent + "/" + name, "component": "engine.Image"}}
    if on_click is not None:
        fields["onClick"] = [on_click]
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": "#FCA311FF"}},
                           {"type": "engine.Button", "fields": fields}],
            "children": [text("Caption", caption, rect((0, 0), (1, 1), (0, 0)), 42,
                              "#14213DFF")]}


def goods(r=None, columns=4):
    # The goods group: the goods adapter fills its list view.
    return {"name": "Goods", "rect": r or rect((0.5, 0.5), (0.5, 0.5), (720, 200), (0, 20)),
            "components": [{"type": "QuarloGoodsListView",
                            "fields": {"config": {"gridDimensions": {"x": columns, "y": 1}}}}]}


def panel(title, close_button, extra=()):
    return {"name": "Panel", "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 600)),
            "components": [{"type": "engine.Image", "fields": {"color": "#14213DFF"}}],
            "children": [
                {"name": "Art", "rect": rect((0.5, 1), (0.5, 1), (160, 160), (0, -20), (0.5, 1)),
                 "components": [{"type": "engine.Image",
                                 "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                            "preserveAspect": True}}]},
                text("Title", title, rect((0, 1), (1, 1), (-80, 80), (0, -190), (0.5, 1)), 48),
                goods(),
                close_button] + list(extra)}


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


def failure_popup(name, kind, title, try_again, container=False):
    # A claim failure popup: its opener binds the buttons through the
    # component once the popup is shown.
    bottom = rect((0.5, 0), (0.5, 0), (360, 110), (-200, 50), (0.5, 0))
    close = button("CloseButton", "Close", bottom, None)
    fields = {"closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"}}
    extra = []
    if try_again:
        again_rect = rect((0.5, 0), (0.5, 0), (360, 110), (200, 50), (0.5, 0))
        if container:
            holder = {"name": "ActionButtonContainer", "rect": rect((0, 0), (1, 1), (0, 0)),
                      "children": [button("TryAgainButton", "Try again", again_rect, None,
                                          "Panel/ActionButtonContainer")]}
            extra.append(holder)
            fields["actionButton"] = {"ref": "Panel/ActionButtonContainer/TryAgainButton",
                                      "component": "engine.Button"}
            fields["actionButtonContainer"] = {"ref": "Panel/ActionButtonContainer"}
        else:
            extra.append(button("TryAgainButton", "Try again", again_rect, None))
            fields["actionButton"] = {"ref": "Panel/TryAgainButton", "component": "engine.Button"}
    else:
        close["rect"] = rect((0.5, 0), (0.5, 0), (460, 110), (0, 50), (0.5, 0))
    document = {"format": "gondel-template/1",
                "root": {"name": name, "id": "root", "rect": rect((0, 0), (1, 1), (0, 0)),
                         "components": [{"type": kind, "fields": fields}],
                         "children": [panel(title, close, extra)]}}
    # No prize to show: the failure popups keep no goods group.
    document["root"]["children"][0]["children"] = [
        c for c in document["root"]["children"][0]["children"] if c["name"] != "Goods"]
    return document


def completion_animator():
    # The completion widget idles complete or not and plays the completion.
    return {"format": "gondel-animator/1",
            "parameters": [{"name": n, "type": "trigger"}
                           for n in ("Completed", "CompleteIdle", "IncompleteIdle")],
            "clips": [{"name": "MissionCompleted", "length": 0.5, "loop": False}],
            "layers": [{"name": "Base Layer", "default": "Incomplete",
                        "states": [{"name": "Incomplete", "clip": None},
                                   {"name": "Complete", "clip": None},
                                   {"name": "Completed", "clip": "MissionCompleted"}],
                        "transitions": [
                            # To itself too, so that an idle set in its own state
                            # is used up rather than left to fire later.
                            {"from": "Any", "to": to, "duration": 0, "toSelf": True,
                             "conditions": [{"param": param, "op": "trigger"}]}
                            for param, to in (("Completed", "Completed"),
                                              ("CompleteIdle", "Complete"),
                                              ("IncompleteIdle", "Incomplete"))] +
                            [{"from": "Completed", "to": "Complete", "exitTime": 1.0,
                              "duration": 0}]}]}


def image(name, r, color, children=(), components=()):
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": color}}] + list(components),
            "children": list(children)}


def mission_template():
    # The test mission template: every widget of a mission template over one
    # mission, with the final-claim overlay hidden until the last claim.
    top = (0.5, 1)

    def row(name, y, height=150):
        return rect(top, top, (860, height), (0, y), (0.5, 1))

    challenges = []
    for i in range(3):
        name = "Challenge%d" % (i + 1)
        challenges.append(image(name, rect((0, 0.5), (0, 0.5), (270, 150), (150 + 290 * i, 0)),
                                "#1F3A68FF",
                                [text("Label", "Challenge %d" % (i + 1),
                                      rect((0, 1), (1, 1), (0, 40), (0, -4), (0.5, 1)), 28),
                                 goods(rect((0.5, 0.5), (0.5, 0.5), (240, 100), (0, -12)), 2)],
                                [{"type": "ChallengeRewardView",
                                  "fields": {"challengeIndex": i,
                                             "goodsView": {"ref": "Panel/Challenges/%s/Goods" % name}}}]))
    bar = {"name": "Bar", "rect": rect((0.5, 1), (0.5, 1), (760, 36), (0, -50), (0.5, 1)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False,
                                      "fillRect": {"ref": "Panel/Progress/Bar/Fill"}}}],
           "children": [image("Fill", rect((0, 0), (1, 1), (0, 0)), "#FCA311FF")]}
    progress = {"name": "Progress", "rect": row("Progress", -290, 110),
                "components": [{"type": "ScrollingProgressView",
                                "fields": {"progressSlider": {"ref": "Panel/Progress/Bar",
                                                              "component": "engine.Slider"},
                                           "accumulatedProgress": {
                                               "ref": "Panel/Progress/Counter",
                                               "component": "engine.Text"}}}],
                "children": [text("Counter", "0", rect(top, top, (300, 44), (0, 0), (0.5, 1)), 32),
                             bar]}
    info_panel = image("InfoPanel", rect((0.5, 0.5), (0.5, 0.5), (700, 400)), "#000000E0",
                       [text("Text", "Win challenges to fill the bar.",
                             rect((0, 1), (1, 1), (-40, 200), (0, -30), (0.5, 1)), 34),
                        button("CloseInfoButton", "OK",
                               rect((0.5, 0), (0.5, 0), (300, 90), (0, 30), (0.5, 0)), None,
                               "Panel/InfoPanel")])
    info_panel["active"] = False
    children = [
        text("Title", "Daily mission", row("Title", -20, 70), 52),
        {"name": "Timer", "rect": row("Timer", -95, 50),
         "components": [{"type": "engine.Text",
                         "fields": {"text": "", "fontSize": 36, "alignment": "MiddleCenter",
                                    "color": "#FCA311FF"}},
                        {"type": "MissionTimerView",
                         "fields": {"timerText": {"ref": "Panel/Timer", "component": "engine.Text"}}}]},
        {"name": "Avatar", "rect": rect((0, 1), (0, 1), (150, 150), (100, -160), (0.5, 1)),
         "components": [{"type": "MissionAvatarView",
                         "fields": {"avatarHolder": {"ref": "Panel/Avatar/Holder"}}}],
         "children": [{"name": "Holder", "rect": rect((0, 0), (1, 1), (0, 0))}]},
        {"name": "Completion", "rect": rect((1, 1), (1, 1), (150, 150), (-100, -160), (0.5, 1)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/AwardedIcon"},
                                    "preserveAspect": True}},
                        {"type": "engine.Animator",
                         "fields": {"controller": {"asset": "Anim/MissionCompletion"}}},
                        {"type": "GenericMissionCompletionView",
                         "fields": {"animator": {"ref": "Panel/Completion",
                                                 "component": "engine.Animator"},
                                    "completedTrigger": "Completed",
                                    "completeIdleTrigger": "CompleteIdle",
                                    "incompleteIdleTrigger": "IncompleteIdle"}}]},
        progress,
        {"name": "Challenges", "rect": row("Challenges", -400, 150),
         "children": challenges},
        {"name": "Reward", "rect": row("Reward", -560, 130),
         "components": [{"type": "MissionRewardView",
                         "fields": {"goodsView": {"ref": "Panel/Reward/Goods"}}}],
         "children": [text("Label", "Mission reward",
                           rect((0, 0.5), (0, 0.5), (300, 60), (160, 0)), 32),
                      goods(rect((1, 0.5), (1, 0.5), (520, 120), (-270, 0)), 4)]},
        {"name": "FinalRewards", "rect": row("FinalRewards", -700, 130),
         "components": [{"type": "MissionFinalChallengeRewardsView",
                         "fields": {"_rewardsContainer": {"ref": "Panel/FinalRewards/Goods"}}}],
         "children": [text("Label", "Grand prize",
                           rect((0, 0.5), (0, 0.5), (300, 60), (160, 0)), 32),
                      goods(rect((1, 0.5), (1, 0.5), (520, 120), (-270, 0)), 4)]},
        button("InfoButton", "?", rect((1, 1), (1, 1), (80, 80), (-20, -20), (1, 1)), None),
        button("CloseButton", "Close", rect((0.5, 0), (0.5, 0), (360, 100), (0, 30), (0.5, 0)),
               None),
        info_panel,
    ]
    overlay = claim_view()["root"]
    overlay["name"] = "FinalClaim"
    del overlay["id"]
    overlay["id"] = "overlay"
    overlay["active"] = False
    overlay["components"][1]["fields"] = {
        "_animator": {"ref": "#overlay", "component": "engine.Animator"},
        "_closeButton": {"ref": "FinalClaim/Panel/CloseButton", "component": "engine.Button"},
        "_goodsViewContainer": {"ref": "FinalClaim/Panel/Goods"}}
    overlay_panel = overlay["children"][0]
    for child in overlay_panel["children"]:
        if child["name"] == "CloseButton":
            child["components"][1]["fields"]["targetGraphic"]["ref"] = "FinalClaim/Panel/CloseButton"
    view = {"closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
            "_openInfoButton": {"ref": "Panel/InfoButton", "component": "engine.Button"},
            "_closeInfoButton": {"ref": "Panel/InfoPanel/CloseInfoButton",
                                 "component": "engine.Button"},
            "_finalChallengeClaimView": {"ref": "FinalClaim",
                                         "component": "FinalChallengeClaimView"},
            "_infoEntryAudioClip": {"asset": "Missions/Entry"},
            "infoPanel": {"ref": "Panel/InfoPanel"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestTemplate", "id": "root",
                     "rect": rect((0, 0), (1, 1), (0, 0)),
                     "components": [{"type": "TestMissionTemplateView", "fields": view}],
                     "children": [image("Panel", rect((0.5, 0.5), (0.5, 0.5), (920, 1000)),
                                        "#14213DFF", children),
                                  overlay]}}


def banner_animator():
    # Layer 0 holds the collect look, layer 1 the token comet: the banner
    # waits for the length of the state playing on layer 1.
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Comet", "type": "trigger"},
                           {"name": "ShowCollect", "type": "bool"}],
            "clips": [{"name": "CollectPulse", "length": 1.0, "loop": True,
                       "tracks": [{"path": "Container/CollectPanel", "property": "localScale",
                                   "keys": [[0, [1, 1, 1]], [0.5, [1.08, 1.08, 1]],
                                            [1.0, [1, 1, 1]]]}]},
                      {"name": "TokenComet", "length": 0.8, "loop": False,
                       "tracks": [{"path": "Container/GoodContainer", "property": "active",
                                   "keys": [[0, 1], [0.8, 0]]}]}],
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None},
                                   {"name": "Collect", "clip": "CollectPulse"}],
                        "transitions": [
                            {"from": "Idle", "to": "Collect", "duration": 0,
                             "conditions": [{"param": "ShowCollect", "op": "true"}]},
                            {"from": "Collect", "to": "Idle", "duration": 0,
                             "conditions": [{"param": "ShowCollect", "op": "false"}]}]},
                       {"name": "Comet", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None},
                                   {"name": "Comet", "clip": "TokenComet"}],
                        "transitions": [
                            {"from": "Any", "to": "Comet", "duration": 0, "toSelf": True,
                             "conditions": [{"param": "Comet", "op": "trigger"}]},
                            {"from": "Comet", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}


def mission_banner():
    # A lobby mission banner: the ring of one challenge, the badge, the
    # collect panel, the countdown and the comet's token holder.
    centre = (0.5, 0.5)
    ring_image = {"color": "#FCA311FF", "raycastTarget": False, "type": "Filled",
                  "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": True,
                  "fillAmount": 0}
    ring = {"name": "ProgressBar", "rect": rect(centre, centre, (220, 220), (0, 30)),
            "children": [image("RingBack", rect((0, 0), (1, 1), (0, 0)), "#0B1A33FF"),
                         {"name": "Ring", "rect": rect((0, 0), (1, 1), (0, 0)),
                          "components": [{"type": "engine.Image", "fields": ring_image}]},
                         image("Hole", rect(centre, centre, (170, 170)), "#1F3A68FF",
                               [{"name": "Icon", "rect": rect(centre, centre, (110, 110)),
                                 "components": [{"type": "engine.Image",
                                                 "fields": {"sprite": {"asset": "Missions/Token"},
                                                            "preserveAspect": True}}]}])]}
    badge = image("Badge", rect((1, 1), (1, 1), (70, 70), (-10, -10), (1, 1)), "#D62828FF",
                  [text("Text", "!", rect((0, 0), (1, 1), (0, 0)), 40)])
    collect = image("CollectPanel", rect((0.5, 0), (0.5, 0), (240, 60), (0, 70), (0.5, 0)),
                    "#2A9D8FFF", [text("Text", "Collect!", rect((0, 0), (1, 1), (0, 0)), 32)])
    collect["active"] = False
    timer = {"name": "Timer", "rect": rect((0.5, 0), (0.5, 0), (260, 44), (0, 16), (0.5, 0)),
             "components": [{"type": "engine.Text",
                             "fields": {"text": "", "fontSize": 30, "alignment": "MiddleCenter",
                                        "color": "#FFFFFFFF"}},
                            {"type": "MissionTimerView",
                             "fields": {"timerText": {"ref": "Container/Timer",
                                                      "component": "engine.Text"}}}]}
    token = {"name": "GoodContainer", "rect": rect(centre, centre, (160, 160), (0, 30)),
             "active": False,
             "children": [{"name": "Goods", "rect": rect((0, 0), (1, 1), (0, 0)),
                           "components": [{"type": "QuarloGoodsListView",
                                           "fields": {"config": {"gridDimensions":
                                                                 {"x": 1, "y": 1}}}}]}]}
    container = {"name": "Container", "rect": rect((0, 0), (1, 1), (0, 0)),
                 "components": [{"type": "engine.Image", "fields": {"color": "#2B4C7EFF"}},
                                {"type": "engine.Button",
                                 "fields": {"targetGraphic": {"ref": "Container",
                                                              "component": "engine.Image"}}}],
                 "children": [ring, collect, timer, token, badge]}
    view = {"container": {"ref": "Container"},
            "button": {"ref": "Container", "component": "engine.Button"},
            "animator": {"ref": "#root", "component": "engine.Animator"},
            "_goodsTrailAnimationTrigger": "Comet",
            "_goodContainer": {"ref": "Container/GoodContainer"},
            "_goodsListView": {"ref": "Container/GoodContainer/Goods",
                               "component": "QuarloGoodsListView"},
            "_hapticDelayFromCometStart": 0.4,
            "collectPanel": {"ref": "Container/CollectPanel"},
            "notificationPanel": {"ref": "Container/Badge"},
            "notificationText": {"ref": "Container/Badge/Text", "component": "engine.Text"},
            "radialProgressBar": {"ref": "Container/ProgressBar/Ring",
                                  "component": "engine.Image"},
            "showCollectAnimationBoolean": "ShowCollect",
            "_progressBarContainer": {"ref": "Container/ProgressBar"},
            "timerView": {"ref": "Container/Timer", "component": "MissionTimerView"},
            "_fakeTrailAudioClip": {"asset": "Missions/Comet"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestBanner", "id": "root",
                     "rect": rect(centre, centre, (320, 400)),
                     "components": [{"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/MissionBanner"}}},
                                    {"type": "MissionBannerView", "fields": view}],
                     "children": [container]}}


def static_banner():
    # The plain banner: a slider and a "progress/steps" text.
    centre = (0.5, 0.5)
    bar = {"name": "Slider", "rect": rect(centre, centre, (300, 40), (0, -20)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False,
                                      "fillRect": {"ref": "Container/Slider/Fill"}}}],
           "children": [image("Fill", rect((0, 0), (1, 1), (0, 0)), "#FCA311FF")]}
    container = image("Container", rect((0, 0), (1, 1), (0, 0)), "#2B4C7EFF",
                      [text("Title", "Daily mission", rect((0, 1), (1, 1), (0, 50), (0, -20),
                                                           (0.5, 1)), 34),
                       bar,
                       text("Progress", "", rect(centre, centre, (300, 44), (0, -70)), 32)])
    view = {"container": {"ref": "Container"},
            "_slider": {"ref": "Container/Slider", "component": "engine.Slider"},
            "_progressBarText": {"ref": "Container/Progress", "component": "engine.Text"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestStaticBanner", "id": "root",
                     "rect": rect(centre, centre, (360, 200)),
                     "components": [{"type": "MissionStaticBannerView", "fields": view}],
                     "children": [container]}}


def challenge_panel_animator():
    # The ready-to-collect panel's claim button pulses while it shows.
    return {"format": "gondel-animator/1",
            "parameters": [],
            "clips": [{"name": "ClaimPulse", "length": 1.2, "loop": True,
                       "tracks": [{"path": "ClaimButton", "property": "localScale",
                                   "keys": [[0, [1, 1, 1]], [0.6, [1.06, 1.06, 1]],
                                            [1.2, [1, 1, 1]]]}]}],
            "layers": [{"name": "Base Layer", "default": "Pulse",
                        "states": [{"name": "Pulse", "clip": "ClaimPulse"}],
                        "transitions": []}]}


def challenge_panel():
    # A lobby challenge panel of the ad-hoc mission: the main panel and its
    # four state panels, each filling the panel; the main panel turns one on.
    full = rect((0, 0), (1, 1), (0, 0))
    left = (0, 0.5)

    def base(name, extra_children, view_type, view_fields, components=()):
        path = "Panels/" + name
        fields = {"challengeText": {"ref": path + "/Text", "component": "engine.Text"},
                  "challengeTimer": {"ref": path + "/Timer", "component": "engine.Text"}}
        fields.update(view_fields)
        children = [text("Text", "", rect((0, 1), (1, 1), (-240, 60), (40, -20), (0.5, 1)), 32),
                    text("Timer", "", rect((1, 0), (1, 0), (300, 44), (-20, 16), (1, 0)), 28)]
        return {"name": name, "rect": full, "active": False,
                "components": list(components) + [{"type": view_type, "fields": fields}],
                "children": children + list(extra_children)}

    def icon(path):
        return {"name": "Icon", "rect": rect(left, left, (120, 120), (80, 0)),
                "components": [{"type": "engine.Image",
                                "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                           "preserveAspect": True}}]}

    def prizes(path):
        box = image("PrizesBox", rect((1, 1), (1, 1), (320, 140), (-20, 150), (1, 1)), "#0B1A33FF",
                    [{"name": "Goods", "rect": rect((0, 0), (1, 1), (-20, -20)),
                      "components": [{"type": "QuarloGoodsListView",
                                      "fields": {"config": {"gridDimensions":
                                                            {"x": 3, "y": 1}}}}]}])
        prize_button = {"name": "PrizesButton",
                        "rect": rect((1, 0.5), (1, 0.5), (90, 90), (-60, 10)),
                        "components": [{"type": "engine.Image",
                                        "fields": {"sprite": {"asset": "Missions/Token"},
                                                   "preserveAspect": True}},
                                       {"type": "engine.Button",
                                        "fields": {"targetGraphic": {
                                            "ref": path + "/PrizesButton",
                                            "component": "engine.Image"}}}]}
        fields = {"goodsTransform": {"ref": path + "/PrizesBox/Goods"},
                  "prizesBox": {"ref": path + "/PrizesBox"},
                  "prizesButton": {"ref": path + "/PrizesButton", "component": "engine.Button"},
                  "challengeIcon": {"ref": path + "/Icon", "component": "engine.Image"}}
        return [prize_button, box], fields

    progress_path = "Panels/InProgress"
    bar = {"name": "ProgressBar", "rect": rect((0.5, 0), (0.5, 0), (420, 40), (-40, 70)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False,
                                      "fillRect": {"ref": progress_path + "/ProgressBar/Fill"}}},
                          {"type": "ChallengeProgressBar",
                           "fields": {"progressBar": {"ref": progress_path + "/ProgressBar",
                                                      "component": "engine.Slider"},
                                      "progressionText": {
                                          "ref": progress_path + "/ProgressBar/Progress",
                                          "component": "engine.Text"}}}],
           "children": [image("Fill", full, "#FCA311FF"),
                        text("Progress", "", full, 28)]}
    prize_children, prize_fields = prizes(progress_path)
    prize_fields["challengeProgressBar"] = {"ref": progress_path + "/ProgressBar",
                                            "component": "ChallengeProgressBar"}
    prize_fields["challengeTitleText"] = {"ref": progress_path + "/Title",
                                          "component": "engine.Text"}
    in_progress = base("InProgress",
                       [icon(progress_path), bar,
                        text("Title", "", rect((0, 0), (1, 0), (-240, 40), (40, 120), (0.5, 0)),
                             26)] + prize_children,
                       "ChallengeInProgressPanelView", prize_fields)

    ready_path = "Panels/ReadyToCollect"
    prize_children, prize_fields = prizes(ready_path)
    prize_fields["claimButton"] = {"ref": ready_path + "/ClaimButton",
                                   "component": "engine.Button"}
    ready = base("ReadyToCollect",
                 [icon(ready_path),
                  button("ClaimButton", "Collect",
                         rect((0.5, 0), (0.5, 0), (260, 80), (-40, 60), (0.5, 0)), None,
                         parent=ready_path)] + prize_children,
                 "ChallengeReadyToCollectPanelView", prize_fields,
                 [{"type": "engine.Animator",
                   "fields": {"controller": {"asset": "Anim/ChallengePanel"}}}])

    awarded = base("Awarded", [image("Badge", rect(left, left, (120, 120), (80, 0)), "#2A9D8FFF")],
                   "ChallengeAwardedPanelView", {})

    error_path = "Panels/Error"
    error = base("Error", [button("TryAgainButton", "Try again",
                                  rect((0.5, 0), (0.5, 0), (260, 80), (0, 40), (0.5, 0)), None,
                                  parent=error_path)],
                 "ChallengeErrorPanelView",
                 {"tryAgainButton": {"ref": error_path + "/TryAgainButton",
                                     "component": "engine.Button"}})

    panels = {"name": "Panels", "rect": full,
              "components": [{"type": "engine.Image", "fields": {"color": "#2B4C7EFF"}}],
              "children": [in_progress, ready, awarded, error]}
    view = {"_missionType": "AdHocPlay",
            "challengeInProgressPanel": {"ref": progress_path,
                                         "component": "ChallengeInProgressPanelView"},
            "challengeReadyToCollectPanel": {"ref": ready_path,
                                             "component": "ChallengeReadyToCollectPanelView"},
            "challengeAwardedPanel": {"ref": "Panels/Awarded",
                                      "component": "ChallengeAwardedPanelView"},
            "challengeErrorPanelView": {"ref": error_path, "component": "ChallengeErrorPanelView"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestChallengePanel", "id": "root",
                     "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 260)),
                     "components": [{"type": "ChallengesMainPanelView", "fields": view}],
                     "children": [panels]}}


def weekly_animator():
    # Layer 0 is the daily layer, layer 1 the weekly one: locked until the
    # mission shows, the first-time entry on its trigger, and the comet's end.
    # The entry is shorter than the tab's badge refresh after a tap, so that
    # the record it stores at its end is read by that refresh.
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "SpecialEntry_Challenges", "type": "trigger"}],
            "clips": [{"name": "WeeklyFTUE", "length": 1.2,
                       "tracks": [{"path": "Panel/Dash", "property": "localScale",
                                   "keys": [[0, [0.9, 0.9, 1]], [0.6, [1.05, 1.05, 1]],
                                            [1.2, [1, 1, 1]]]}]},
                      {"name": "CometEndMove", "length": 0.4,
                       "tracks": [{"path": "Panel/Dash/Last", "property": "localScale",
                                   "keys": [[0, [1, 1, 1]], [0.2, [1.15, 1.15, 1]],
                                            [0.4, [1, 1, 1]]]}]}],
            "layers": [{"name": "Daily", "default": "Idle", "states": [{"name": "Idle"}],
                        "transitions": []},
                       {"name": "Weekly", "default": "Locked",
                        "states": [{"name": "Locked"}, {"name": "Active"},
                                   {"name": "SpecialEntry", "clip": "WeeklyFTUE"},
                                   {"name": "CometEndMove", "clip": "CometEndMove"}],
                        "transitions": [{"from": "Any", "to": "SpecialEntry",
                                         "conditions": [{"param": "SpecialEntry_Challenges",
                                                         "op": "trigger"}]},
                                        {"from": "SpecialEntry", "to": "Active", "exitTime": 1},
                                        {"from": "CometEndMove", "to": "Active", "exitTime": 1}]}]}


def weekly_marker_animator():
    return {"format": "gondel-animator/1", "parameters": [],
            "clips": [{"name": "MarkerComplete", "length": 0.5,
                       "tracks": [{"path": "", "property": "localScale",
                                   "keys": [[0, [1, 1, 1]], [0.25, [1.3, 1.3, 1]],
                                            [0.5, [1, 1, 1]]]}]}],
            "layers": [{"name": "Base Layer", "default": "Active",
                        "states": [{"name": "Active"}, {"name": "Completed"},
                                   {"name": "ActiveToCompleted", "clip": "MarkerComplete"}],
                        "transitions": [{"from": "ActiveToCompleted", "to": "Completed",
                                         "exitTime": 1}]}]}


def weekly_claim_popup_animator():
    # The weekly claim popup enters on "Enter".
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Enter", "type": "trigger"}],
            "clips": [{"name": "PopupEnter", "length": 0.25,
                       "tracks": [{"path": "Panel", "property": "localScale",
                                   "keys": [[0, [0.8, 0.8, 1]], [0.25, [1, 1, 1]]]}]}],
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle"}, {"name": "Enter", "clip": "PopupEnter"},
                                   {"name": "Shown"}],
                        "transitions": [{"from": "Any", "to": "Enter",
                                         "conditions": [{"param": "Enter", "op": "trigger"}]},
                                        {"from": "Enter", "to": "Shown", "exitTime": 1}]}]}


def weekly_marker():
    # One challenge marker on the dash: its cumulative target over its reward.
    return {"format": "gondel-template/1",
            "root": {"name": "WeeklyChallengeMarker", "id": "root",
                     "rect": rect((0, 0.5), (0, 0.5), (110, 110)),
                     "components": [{"type": "engine.Image", "fields": {"color": "#1F3A68FF"}},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/WeeklyMarker"}}},
                                    {"type": "WeeklyChallengeView",
                                     "fields": {"challengeIndex": 0,
                                                "goodsView": {"ref": "Goods"},
                                                "_animator": {"ref": "#root",
                                                              "component": "engine.Animator"},
                                                "_text": {"ref": "Target",
                                                          "component": "engine.Text"}}}],
                     "children": [text("Target", "0", rect((0, 1), (1, 1), (0, 36), (0, 40), (0.5, 0)), 28),
                                  goods(rect((0.5, 0.5), (0.5, 0.5), (100, 100)), 1)]}}


def weekly_panel():
    # The weekly mission's panel of the missions tab: status text while
    # locked, the countdown, and the dash with its markers and prize chest.
    prize = button("PrizeButton", "Prize", rect((0.5, 0.5), (0.5, 0.5), (150, 150)), None,
                   "Panel/Dash/Last/Goods")
    last = image("Last", rect((1, 0.5), (1, 0.5), (170, 170), (60, 0)), "#FCA311FF",
                 [text("Target", "0", rect((0, 1), (1, 1), (0, 40), (0, 44), (0.5, 0)), 30),
                  dict(goods(rect((0, 0), (1, 1), (0, 0)), 1), children=[prize])],
                 [{"type": "engine.Animator",
                   "fields": {"controller": {"asset": "Anim/WeeklyMarker"}}},
                  {"type": "LastWeeklyChallengeView",
                   "fields": {"challengeIndex": 0, "goodsView": {"ref": "Panel/Dash/Last/Goods"},
                              "_animator": {"ref": "Panel/Dash/Last", "component": "engine.Animator"},
                              "_text": {"ref": "Panel/Dash/Last/Target",
                                        "component": "engine.Text"}}}])
    dash = {"name": "Dash", "rect": rect((0.5, 0.5), (0.5, 0.5), (860, 40), (-60, -40)),
            "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                           {"type": "engine.Slider",
                            "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                       "interactable": False,
                                       "fillRect": {"ref": "Panel/Dash/Fill"}}},
                           {"type": "WeeklyChallengesHolderView",
                            "fields": {"_slider": {"ref": "Panel/Dash", "component": "engine.Slider"},
                                       "_challengesParent": {"ref": "Panel/Dash/Markers"},
                                       "_weeklyChallengeViewPrefab": {
                                           "asset": "Missions/WeeklyChallengeMarker"},
                                       "_lastWeeklyChallengeViewPrefab": {
                                           "ref": "Panel/Dash/Last",
                                           "component": "LastWeeklyChallengeView"},
                                       "_cometEndPosition": {"ref": "Panel/Dash/Last"},
                                       "_progressAnimationDuration": 1.0,
                                       "_challengesYPos": 0.35}}],
            "children": [image("Fill", rect((0, 0), (1, 1), (0, 0)), "#FCA311FF"),
                         {"name": "Markers", "rect": rect((0, 0), (1, 1), (0, 0))}, last]}
    body = image("Panel", rect((0.5, 0.5), (0.5, 0.5), (1100, 420)), "#14213DFF", [
        text("Title", "Weekly mission", rect((0, 1), (1, 1), (0, 70), (0, -20), (0.5, 1)), 48),
        {"name": "Timer", "rect": rect((0, 1), (1, 1), (0, 44), (0, -90), (0.5, 1)),
         "components": [{"type": "engine.Text",
                         "fields": {"text": "", "fontSize": 32, "alignment": "MiddleCenter",
                                    "color": "#FCA311FF"}},
                        {"type": "MissionTimerView",
                         "fields": {"timerText": {"ref": "Panel/Timer", "component": "engine.Text"}}}]},
        text("Status", "", rect((0, 0), (1, 0), (0, 60), (0, 30), (0.5, 0)), 32),
        dash])
    return {"format": "gondel-template/1",
            "root": {"name": "WeeklyMissionPanel", "id": "root", "rect": rect((0, 0), (1, 1), (0, 0)),
                     "components": [
                         {"type": "engine.Animator",
                          "fields": {"controller": {"asset": "Anim/WeeklyMission"}}},
                         {"type": "WeeklyMissionView",
                          "fields": {"_animator": {"ref": "#root", "component": "engine.Animator"},
                                     "_FTUEAnimationClip": "WeeklyFTUE",
                                     "_statusText": {"ref": "Panel/Status", "component": "engine.Text"},
                                     "_errorLoadingDataText": "The weekly mission could not be loaded.",
                                     "_startingSoonLoadingDataText": "The weekly mission starts soon.",
                                     "_missionTimerView": {"ref": "Panel/Timer",
                                                           "component": "MissionTimerView"},
                                     "weeklyChallengesHolderView": {
                                         "ref": "Panel/Dash", "component": "WeeklyChallengesHolderView"},
                                     "_delayBeforeClaimingWeeklyChallenge": 1.5}}],
                     "children": [body]}}


def weekly_claim_popup():
    # The weekly claim popup: goods holders laid out for 1, 3 and 5 goods
    # (the holder of 5 is also the default), and the entry on "Enter".
    holders = [goods(rect((0.5, 0.5), (0.5, 0.5), (160 * n, 160), (0, -60)), n) for n in (1, 3, 5)]
    for n, holder in zip((1, 3, 5), holders):
        holder["name"] = "Goods%d" % n
    root = claim_popup("MissionsWeeklyClaimPopup", "Weekly challenge complete!")["root"]
    body = root["children"][0]
    body["children"] = [child for child in body["children"] if child["name"] != "Goods"] + holders
    root["components"] = [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/WeeklyClaimPopup"}}},
        {"type": "WeeklyDashChallengeClaimPopup",
         "fields": {"goodsPanelTransformGroupView": {"ref": "Panel/Goods5"},
                    "closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
                    "_animator": {"ref": "#root", "component": "engine.Animator"},
                    "_defaultGoodsHolder": {"ref": "Panel/Goods5"},
                    "_rewardsAmountToGoodsHolder": {
                        "keys": [1, 3, 5],
                        "values": [{"ref": "Panel/Goods%d" % n} for n in (1, 3, 5)]}}}]
    return {"format": "gondel-template/1", "root": root}


# --- the challenge genie and the lava opt-in counter --------------------------

GENIE_ART = {
    # key: (file name, size, colour, shape)
    "Missions/GenieTheme": ("GenieTheme", (240, 48), (124, 58, 237), "band"),
    "Missions/GenieBackground": ("GenieBackground", (96, 64), (30, 16, 64), "band"),
    "Missions/GeniePayTableBackground": ("GeniePayTableBackground", (96, 64), (20, 24, 52), "band"),
    "Missions/GenieGrandPrize": ("GenieGrandPrize", (64, 64), (252, 191, 73), "disc"),
    "Missions/GenieFinished": ("GenieFinished", (64, 64), (42, 157, 143), "disc"),
    "Missions/GenieEventWin": ("GenieEventWin", (48, 48), (230, 57, 70), "disc"),
    "Missions/GenieEventPhase": ("GenieEventPhase", (48, 48), (69, 123, 157), "disc"),
    "Missions/GenieEventSuper": ("GenieEventSuper", (48, 48), (244, 162, 97), "disc"),
}


def genie_art(size, colour, shape):
    # A flat band with a lighter rim, or a disc with a soft edge.
    width, height = size
    r, g, b = colour

    def pixel(x, y):
        if shape == "band":
            rim = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            lift = 40 if rim else int(24 * y / height)
            return (min(r + lift, 255), min(g + lift, 255), min(b + lift, 255), 255)
        cx, cy = (width - 1) / 2, (height - 1) / 2
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 / (width / 2)
        alpha = 255 if d < 0.9 else max(0, int(255 * (1 - d) / 0.1))
        shine = 50 if d < 0.45 else 0
        return (min(r + shine, 255), min(g + shine, 255), min(b + shine, 255), alpha)

    return pngfile.from_function(width, height, pixel)


def genie_progress_bar(path, r):
    # A slider with its fill and "progress / target" text, as the challenge
    # progress bar shows it.
    full = rect((0, 0), (1, 1), (0, 0))
    return {"name": "ProgressBar", "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                           {"type": "engine.Slider",
                            "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                       "interactable": False,
                                       "fillRect": {"ref": path + "/ProgressBar/Fill"}}},
                           {"type": "ChallengeProgressBar",
                            "fields": {"progressBar": {"ref": path + "/ProgressBar",
                                                       "component": "engine.Slider"},
                                       "progressionText": {"ref": path + "/ProgressBar/Progress",
                                                           "component": "engine.Text"},
                                       "progressBarFillDuration": 2.0}}],
            "children": [image("Fill", full, "#7C3AEDFF"), text("Progress", "", full, 28)]}


def genie_panel():
    # The lobby's genie panel: the token icon, the bar of the current genie
    # challenge and the countdown; the whole panel is its button.
    left = (0, 0.5)
    progression = {"name": "Progression", "rect": rect((0, 0), (1, 1), (-200, 0), (90, 0)),
                   "active": False,
                   "components": [{"type": "ChallengeGenieProgressionView",
                                   "fields": {"_progressBar": {
                                       "ref": "Progression/ProgressBar",
                                       "component": "ChallengeProgressBar"},
                                       "_missionTimer": {"ref": "Progression/Timer",
                                                         "component": "engine.Text"}}}],
                   "children": [
                       text("Title", "Challenge Genie",
                            rect((0, 1), (1, 1), (0, 60), (0, -20), (0.5, 1)), 36),
                       genie_progress_bar("Progression",
                                          rect((0.5, 0.5), (0.5, 0.5), (560, 44), (0, -10))),
                       text("Timer", "", rect((1, 0), (1, 0), (300, 44), (-20, 16), (1, 0)), 28,
                            "#FCBF49FF")]}
    token = {"name": "Token", "rect": rect(left, left, (140, 140), (90, 0)),
             "components": [{"type": "engine.Image",
                             "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                        "preserveAspect": True}}]}
    view = {"_challengeGenieProgressionView": {"ref": "Progression",
                                               "component": "ChallengeGenieProgressionView"},
            "_tokenImage": {"ref": "Token", "component": "engine.Image"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestGeniePanel", "id": "root",
                     "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 220)),
                     "components": [
                         {"type": "engine.Image", "fields": {"color": "#2E1065FF"}},
                         {"type": "engine.Button",
                          "fields": {"targetGraphic": {"ref": "#root",
                                                       "component": "engine.Image"},
                                     "onClick": [{"target": "#root",
                                                  "component": "ChallengeGenieMainView",
                                                  "method": "OnMissionPanelClick"}]}},
                         {"type": "ChallengeGenieMainView", "fields": view}],
                     "children": [token, progression]}}


def genie_prize():
    # One prize slot of the genie popup: the next challenge lit, the others
    # dimmed, each with its goods.
    full = rect((0, 0), (1, 1), (0, 0))
    return {"format": "gondel-template/1",
            "root": {"name": "GeniePrizeSlot", "id": "root",
                     "rect": rect((0.5, 0.5), (0.5, 0.5), (130, 180)),
                     "components": [{"type": "engine.Image", "fields": {"color": "#1F1147FF"}},
                                    {"type": "GeniePrizeView",
                                     "fields": {"_goodsViewContentContainer": {"ref": "Goods"},
                                                "_activeContainer": {"ref": "Active"},
                                                "_lockedContainer": {"ref": "Locked"}}}],
                     "children": [image("Active", full, "#7C3AEDFF"),
                                  image("Locked", full, "#3B2A63FF"),
                                  goods(rect((0.5, 0.5), (0.5, 0.5), (120, 150)), 1)]}}


def genie_qualifier():
    # One entry of the pay table: the event's picture, "description -
    # contribution" and the genie token after it.
    left = (0, 0.5)
    return {"format": "gondel-template/1",
            "root": {"name": "GenieQualifierInfo", "id": "root",
                     "rect": rect((0.5, 1), (0.5, 1), (900, 90)),
                     "components": [{"type": "engine.Image", "fields": {"color": "#2E1065FF"}},
                                    {"type": "QualifierInfoView",
                                     "fields": {"_payTableInfoText": {"ref": "Info",
                                                                      "component": "engine.Text"},
                                                "_genieTokenObj": {"ref": "Token"},
                                                "_eventImage": {"ref": "Event",
                                                                "component": "engine.Image"}}}],
                     "children": [
                         {"name": "Event", "rect": rect(left, left, (70, 70), (50, 0)),
                          "components": [{"type": "engine.Image",
                                          "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                                     "preserveAspect": True}}]},
                         text("Info", "", rect((0, 0), (1, 1), (-240, 0), (-10, 0)), 32),
                         {"name": "Token", "rect": rect((1, 0.5), (1, 0.5), (60, 60), (-50, 0)),
                          "active": False,
                          "components": [{"type": "engine.Image",
                                          "fields": {"sprite": {"asset": "Missions/Token"},
                                                     "preserveAspect": True}}]}]}}


def genie_popup():
    # The genie popup: theme title, countdown, a row of up to ten challenge
    # prize slots (the popup fills as many as it shows), the jackpot, the info
    # button that opens the pay table and the exit button.
    full = rect((0, 0), (1, 1), (0, 0))

    def on(method, component="GeniePopupView", target="#root"):
        return {"target": target, "component": component, "method": method}

    prizes = {"name": "Prizes", "rect": rect((0.5, 0.5), (0.5, 0.5), (1400, 190), (0, 90)),
              "components": [{"type": "engine.HorizontalLayoutGroup",
                              "fields": {"spacing": 10, "childAlignment": "MiddleCenter",
                                         "childControlWidth": False,
                                         "childControlHeight": False,
                                         "childForceExpandWidth": False,
                                         "childForceExpandHeight": False}}]}
    jackpot = image("Jackpot", rect((0.5, 0.5), (0.5, 0.5), (760, 230), (0, -170)), "#4C1D95FF", [
        {"name": "GrandPrize", "rect": rect((0, 0.5), (0, 0.5), (170, 170), (110, 0)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/GenieGrandPrize"},
                                    "preserveAspect": True}}]},
        text("GrandPrizeText", "JACKPOT", rect((0, 0.5), (0, 0.5), (200, 80), (110, 0)), 40,
             "#FCBF49FF"),
        goods(rect((0.5, 0.5), (0.5, 0.5), (400, 180), (80, 0)), 3),
        {"name": "Finished", "rect": rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)),
         "active": False,
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/GenieFinished"},
                                    "preserveAspect": True}}]}],
        [{"type": "GenieJackpotView",
          "fields": {"_grandPrizeImage": {"ref": "Panel/Jackpot/GrandPrize",
                                          "component": "engine.Image"},
                     "_grandPrizeText": {"ref": "Panel/Jackpot/GrandPrizeText",
                                         "component": "engine.Text"},
                     "_prizesContainer": {"ref": "Panel/Jackpot/Goods"},
                     "_finishJackpotIcon": {"ref": "Panel/Jackpot/Finished"}}}])
    close_pay_table = button("CloseButton", "Close",
                             rect((0.5, 0), (0.5, 0), (300, 90), (0, 40), (0.5, 0)),
                             on("ClosePopup", "GeniePayTableInfoView", "Panel/PayTable"),
                             parent="Panel/PayTable")
    pay_table = {"name": "PayTable", "rect": full, "active": False,
                 "components": [{"type": "engine.Image",
                                 "fields": {"sprite": {"asset": "Missions/GeniePayTableBackground"},
                                            "type": "Sliced"}},
                                {"type": "GeniePayTableInfoView",
                                 "fields": {"_payTableData": {"asset": "Missions/GeniePayTable"},
                                            "_infoContainer": {"ref": "Panel/PayTable/Entries"},
                                            "_qualifierInfoTemplate": {
                                                "asset": "Missions/GenieQualifierInfo"},
                                            "_closePopupButton": {
                                                "ref": "Panel/PayTable/CloseButton",
                                                "component": "engine.Button"},
                                            "_bgImage": {"ref": "Panel/PayTable",
                                                         "component": "engine.Image"}}}],
                 "children": [
                     text("Title", "Pay table", rect((0, 1), (1, 1), (0, 80), (0, -30), (0.5, 1)),
                          52),
                     {"name": "Entries", "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 420), (0, 20)),
                      "components": [{"type": "engine.VerticalLayoutGroup",
                                      "fields": {"spacing": 16, "childAlignment": "UpperCenter",
                                                 "childControlWidth": False,
                                                 "childControlHeight": False,
                                                 "childForceExpandWidth": False,
                                                 "childForceExpandHeight": False}}]},
                     close_pay_table]}
    body = {"name": "Panel", "rect": rect((0.5, 0.5), (0.5, 0.5), (1560, 900)),
            "components": [{"type": "engine.Image",
                            "fields": {"sprite": {"asset": "Missions/GenieBackground"},
                                       "type": "Sliced"}}],
            "children": [
                {"name": "ThemeTitle", "rect": rect((0.5, 1), (0.5, 1), (720, 130), (0, -24),
                                                    (0.5, 1)),
                 "components": [{"type": "engine.Image",
                                 "fields": {"sprite": {"asset": "Missions/GenieTheme"},
                                            "type": "Sliced"}}],
                 "children": [text("Title", "Challenge Genie", full, 60)]},
                text("Timer", "", rect((0.5, 1), (0.5, 1), (600, 60), (0, -170), (0.5, 1)), 40,
                     "#FCBF49FF"),
                prizes,
                jackpot,
                button("InfoButton", "Pay table",
                       rect((0, 0), (0, 0), (300, 90), (40, 40), (0, 0)), on("InfoClick"),
                       parent="Panel"),
                button("ExitButton", "X", rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)),
                       on("Close"), parent="Panel"),
                pay_table]}
    view = {"_amountOfChallengesToShow": 5,
            "_exitButton": {"ref": "Panel/ExitButton", "component": "engine.Button"},
            "_infoButton": {"ref": "Panel/InfoButton", "component": "engine.Button"},
            "_timerText": {"ref": "Panel/Timer", "component": "engine.Text"},
            "_themeTitleImage": {"ref": "Panel/ThemeTitle", "component": "engine.Image"},
            "_backgroundImage": {"ref": "Panel", "component": "engine.Image"},
            "_challengePrizesContainer": {"ref": "Panel/Prizes"},
            "_payTableInfoView": {"ref": "Panel/PayTable", "component": "GeniePayTableInfoView"},
            "_genieJackpotView": {"ref": "Panel/Jackpot", "component": "GenieJackpotView"},
            "_geniePrizeViewTemplate": {"asset": "Missions/GeniePrizeSlot"}}
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestGeniePopup", "id": "root", "rect": full,
                     "components": [{"type": "GeniePopupView", "fields": view}],
                     "children": [body]}}


def genie_congratulations():
    # The congratulations popup of a genie challenge won: the event theme's
    # icon, the genie token, the prizes and a collect button that closes it.
    centre = (0.5, 0.5)
    body = image("Panel", rect(centre, centre, (900, 640)), "#2E1065FF", [
        {"name": "EventTheme", "rect": rect((0.5, 1), (0.5, 1), (520, 110), (0, -30), (0.5, 1)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/GenieTheme"},
                                    "type": "Sliced"}}]},
        text("Title", "Congratulations!", rect((0, 1), (1, 1), (0, 70), (0, -150), (0.5, 1)), 52),
        {"name": "Genie", "rect": rect(centre, centre, (120, 120), (-300, 20)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/Token"},
                                    "preserveAspect": True}}]},
        goods(rect(centre, centre, (480, 180), (60, 20)), 3),
        button("CloseButton", "Collect", rect((0.5, 0), (0.5, 0), (460, 110), (0, 40), (0.5, 0)),
               {"target": "#root", "component": "QuarloGenieCongratulationsPopup",
                "method": "Close"})])
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestGenieCongratulationsPopup", "id": "root",
                     "rect": rect((0, 0), (1, 1), (0, 0)),
                     "components": [{"type": "QuarloGenieCongratulationsPopup",
                                     "fields": {"_prizesContainer": {"ref": "Panel/Goods"},
                                                "_eventThemeIcon": {"ref": "Panel/EventTheme",
                                                                    "component": "engine.Image"},
                                                "_genieIcon": {"ref": "Panel/Genie",
                                                               "component": "engine.Image"}}}],
                     "children": [body]}}


def opt_in_counter():
    # The lava mission's opt-in counter: players joined of the players the
    # round starts with.
    centre = (0.5, 0.5)
    body = image("Panel", rect(centre, centre, (640, 260)), "#14213DFF", [
        text("Caption", "Players joining", rect((0, 1), (1, 1), (0, 60), (0, -20), (0.5, 1)), 36),
        text("Count", "", rect(centre, centre, (560, 110), (0, -30)), 84, "#FCA311FF")])
    return {"format": "gondel-template/1",
            "root": {"name": "MissionsTestOptInCounter", "id": "root",
                     "rect": rect(centre, centre, (640, 260)),
                     "components": [{"type": "MissionOptInView",
                                     "fields": {"_countText": {"ref": "Panel/Count",
                                                               "component": "engine.Text"}}}],
                     "children": [body]}}


GENIE_PAY_TABLE = {
    # event id: (picture, description)
    1: ("Missions/GenieEventWin", "Win a game"),
    2: ("Missions/GenieEventPhase", "Complete a phase"),
    3: ("Missions/GenieEventSuper", "Play a super card"),
}



# --- the daily missions tab ----------------------------------------------------

DAILY_SLOTS = 4
DAILY_STATES = ("Locked", "Active", "Completed", "Awarded")


def daily_tab_animator():
    # The tab's entry (once per process), its showing state, the exit when
    # the day's mission ended, and the no-missions and error screens.
    triggers = ("Entry_Challenges", "ChallengesShowing", "Exit_Challenges", "Show_Screens")
    states = {"Entry_Challenges": "Entry", "ChallengesShowing": "Showing",
              "Exit_Challenges": "Exit", "Show_Screens": "Screens"}
    return {"format": "gondel-animator/1",
            "parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "clips": [{"name": "DailyEntry", "length": 0.5,
                       "tracks": [{"path": "Main/Slots", "property": "localScale",
                                   "keys": [[0, [0.9, 0.9, 1]], [0.5, [1, 1, 1]]]}]},
                      {"name": "DailyExit", "length": 0.3,
                       "tracks": [{"path": "Main/Slots", "property": "localScale",
                                   "keys": [[0, [1, 1, 1]], [0.3, [0.95, 0.95, 1]]]}]}],
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle"}, {"name": "Entry", "clip": "DailyEntry"},
                                   {"name": "Showing"}, {"name": "Exit", "clip": "DailyExit"},
                                   {"name": "Screens"}],
                        "transitions": [{"from": "Any", "to": states[t],
                                         "conditions": [{"param": t, "op": "trigger"}]}
                                        for t in triggers] +
                                       [{"from": "Entry", "to": "Showing", "exitTime": 1}]}]}


def daily_slot_animator():
    # Layer 0 shows the state view of the slot's trigger; layer 1 opens and
    # closes the prize boxes of the active and completed views.
    triggers = {"Locked": "Locked", "Unlocked": "Active", "Completed": "Completed",
                "Awarded": "Awarded"}

    def show(view):
        return {"name": "Show" + view, "length": 0.05,
                "tracks": [{"path": other, "property": "active",
                            "keys": [[0, 1 if other == view else 0]]} for other in DAILY_STATES]}

    def box(name, value):
        return {"name": name, "length": 0.05,
                "tracks": [{"path": view + "/PrizesBox", "property": "active", "keys": [[0, value]]}
                           for view in ("Active", "Completed")]}

    return {"format": "gondel-animator/1",
            "parameters": [{"name": t, "type": "trigger"}
                           for t in list(triggers) + ["PrizeBoxIn", "PrizeBoxOut"]],
            "clips": [show(view) for view in DAILY_STATES] +
                     [box("PrizesOpen", 1), box("PrizesClosed", 0)],
            "layers": [{"name": "Base Layer", "default": "Empty",
                        "states": [{"name": "Empty"}] +
                                  [{"name": t, "clip": "Show" + v} for t, v in triggers.items()],
                        "transitions": [{"from": "Any", "to": t,
                                         "conditions": [{"param": t, "op": "trigger"}]}
                                        for t in triggers]},
                       {"name": "Prizes", "default": "Closed",
                        "states": [{"name": "Closed", "clip": "PrizesClosed"},
                                   {"name": "Open", "clip": "PrizesOpen"}],
                        "transitions": [{"from": "Any", "to": "Open",
                                         "conditions": [{"param": "PrizeBoxIn", "op": "trigger"}]},
                                        {"from": "Any", "to": "Closed",
                                         "conditions": [{"param": "PrizeBoxOut",
                                                         "op": "trigger"}]}]}]}


def daily_slot(i):
    # One slot: its four state views over the same card, the slot's animator
    # turning one on.
    path = "Main/Slots/Slot%d" % i
    full = rect((0, 0), (1, 1), (0, 0))

    def ref(sub, component=None):
        made = {"ref": path + "/" + sub if sub else path}
        if component:
            made["component"] = component
        return made

    def icon(view):
        return {"name": "Icon", "rect": rect((0.5, 1), (0.5, 1), (120, 120), (0, -30), (0.5, 1)),
                "components": [{"type": "engine.Image",
                                "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                           "preserveAspect": True}}]}

    def prizes(view):
        box = image("PrizesBox", rect((0.5, 0), (0.5, 0), (240, 120), (0, 200), (0.5, 0)),
                    "#0B1A33FF",
                    [{"name": "Goods", "rect": rect((0, 0), (1, 1), (-16, -16)),
                      "components": [{"type": "QuarloGoodsListView",
                                      "fields": {"config": {"gridDimensions": {"x": 2, "y": 1}}}}]}])
        prize_button = {"name": "PrizesButton",
                        "rect": rect((1, 1), (1, 1), (64, 64), (-12, -12), (1, 1)),
                        "components": [{"type": "engine.Image",
                                        "fields": {"sprite": {"asset": "Missions/Token"},
                                                   "preserveAspect": True}},
                                       {"type": "engine.Button",
                                        "fields": {"targetGraphic": ref(view + "/PrizesButton",
                                                                        "engine.Image")}}]}
        fields = {"goodsTransform": ref(view + "/PrizesBox/Goods"),
                  "prizesBox": ref(view + "/PrizesBox"),
                  "prizesButton": ref(view + "/PrizesButton", "engine.Button"),
                  "challengeAnimator": ref("", "engine.Animator"),
                  "iconImage": ref(view + "/Icon", "engine.Image")}
        return [prize_button, box], fields

    def challenge_text(view):
        return text("Text", "", rect((0, 0.5), (1, 0.5), (-24, 90), (0, -10)), 24)

    locked = {"name": "Locked", "rect": full, "active": False,
              "components": [{"type": "DailyChallengeLockedView",
                              "fields": {"iconImage": ref("Locked/Icon", "engine.Image")}}],
              "children": [icon("Locked"),
                           text("Caption", "Locked", rect((0, 0.5), (1, 0.5), (0, 50), (0, -20)),
                                28, "#9AA5B1FF")]}

    bar_path = "Active/ProgressBar"
    bar = {"name": "ProgressBar", "rect": rect((0.5, 0), (0.5, 0), (220, 36), (0, 40), (0.5, 0)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False,
                                      "fillRect": ref(bar_path + "/Fill")}}],
           "children": [image("Fill", full, "#FCA311FF"), text("Progress", "", full, 24)]}
    active_children, active_fields = prizes("Active")
    active_fields.update({"challengeText": ref("Active/Text", "engine.Text"),
                          "progressBarText": ref(bar_path + "/Progress", "engine.Text"),
                          "progressBarValue": ref(bar_path, "engine.Slider")})
    active = {"name": "Active", "rect": full, "active": False,
              "components": [{"type": "DailyChallengeActiveView", "fields": active_fields}],
              "children": [icon("Active"), challenge_text("Active"), bar] + active_children}

    completed_children, completed_fields = prizes("Completed")
    completed_fields.update({"claimButton": ref("Completed/ClaimButton", "engine.Button"),
                             "prizesOriginPosition": ref("Completed/PrizesBox",
                                                         "engine.RectTransform")})
    completed = {"name": "Completed", "rect": full, "active": False,
                 "components": [{"type": "DailyChallengeCompletedView",
                                 "fields": completed_fields}],
                 "children": [icon("Completed"),
                              text("Caption", "Completed!", rect((0, 0.5), (1, 0.5), (0, 50), (0, -10)),
                                   28, "#FCA311FF"),
                              button("ClaimButton", "Claim",
                                     rect((0.5, 0), (0.5, 0), (200, 70), (0, 30), (0.5, 0)), None,
                                     parent=path + "/Completed")] + completed_children}

    awarded = {"name": "Awarded", "rect": full, "active": False,
               "components": [{"type": "DailyChallengeAwardedView",
                               "fields": {"challengeText": ref("Awarded/Text", "engine.Text"),
                                          "iconImage": ref("Awarded/Icon", "engine.Image")}}],
               "children": [icon("Awarded"), challenge_text("Awarded"),
                            text("Caption", "Done", rect((0.5, 0), (0.5, 0), (200, 50), (0, 40), (0.5, 0)),
                                 28, "#2A9D8FFF")]}

    x = (i + 0.5) / DAILY_SLOTS
    return image("Slot%d" % i, rect((x, 0.5), (x, 0.5), (280, 440)), "#1F3A68FF",
                 [locked, active, completed, awarded],
                 [{"type": "engine.Animator",
                   "fields": {"controller": {"asset": "Anim/DailySlot"}}},
                  {"type": "DailyChallengeMainView",
                   "fields": {"activeView": ref("Active", "DailyChallengeActiveView"),
                              "awardedView": ref("Awarded", "DailyChallengeAwardedView"),
                              "completeView": ref("Completed", "DailyChallengeCompletedView"),
                              "lockedView": ref("Locked", "DailyChallengeLockedView"),
                              "challengeAnimator": ref("", "engine.Animator")}}])


def daily_tab():
    # The daily missions tab: four challenge slots under the countdown, the
    # no-missions screen and the error screen with its try-again button.
    full = rect((0, 0), (1, 1), (0, 0))
    slots = {"name": "Slots", "rect": rect((0.5, 0.5), (0.5, 0.5), (1200, 460), (0, -40)),
             "children": [daily_slot(i) for i in range(DAILY_SLOTS)]}
    timer_holder = {"name": "TimerHolder",
                    "rect": rect((0.5, 1), (0.5, 1), (600, 50), (0, -100), (0.5, 1)),
                    "children": [text("Timer", "", full, 32, "#FCA311FF")]}
    main = image("Main", full, "#14213DFF",
                 [text("Title", "Daily missions", rect((0, 1), (1, 1), (0, 70), (0, -24), (0.5, 1)),
                       48),
                  timer_holder, slots])
    no_missions = dict(image("NoMissions", full, "#14213DFF",
                             [text("Text", "No daily missions right now.",
                                   rect((0, 0.5), (1, 0.5), (0, 80)), 40)]), active=False)
    error = dict(image("Error", full, "#14213DFF",
                       [text("Text", "The daily missions could not be loaded.",
                             rect((0, 0.5), (1, 0.5), (0, 80), (0, 60)), 40),
                        button("TryAgainButton", "Try again",
                               rect((0.5, 0.5), (0.5, 0.5), (280, 80), (0, -60)), None,
                               parent="Error")]), active=False)
    view = {"mainPanel": {"ref": "Main"}, "noMissionsPanel": {"ref": "NoMissions"},
            "errorPanel": {"ref": "Error"},
            "errorButton": {"ref": "Error/TryAgainButton", "component": "engine.Button"},
            "challengeTimer": {"ref": "Main/TimerHolder/Timer", "component": "engine.Text"},
            "dailyChallengeMainViews": [{"ref": "Main/Slots/Slot%d" % i,
                                         "component": "DailyChallengeMainView"}
                                        for i in range(DAILY_SLOTS)],
            "mainAnimator": {"ref": "#root", "component": "engine.Animator"}}
    return {"format": "gondel-template/1",
            "root": {"name": "DailyMissionsTab", "id": "root", "rect": full,
                     "components": [{"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/DailyMissionsTab"}}},
                                    {"type": "DailyMissionMainView", "fields": view}],
                     "children": [main, no_missions, error]}}

# --- the basic mission template ------------------------------------------------
# A row of four challenge slots under the mission's progress view, the
# first-time and info overlays, the final claim overlay, and the animators
# behind every trigger. The template is also packed as the bundle that the
# peer's mission zone names (bundles/basic_mission).

BASIC_SOUNDS = {"_ftueEntrySound": "Missions/FtueEntry", "_ftueExitSound": "Missions/Exit",
                "_infoEntrySound": "Missions/Entry", "_infoExitSound": "Missions/Exit"}
BASIC_CHALLENGE_SOUNDS = {"_awardedSound": "Missions/ChestOpen", "_claimSound": "Missions/Comet",
                          "_completedSound": "Missions/ChallengeComplete",
                          "_lockInteractSound": "Missions/Exit",
                          "_unlockSound": "Missions/ProgressBar"}
BASIC_STATES = ("Locked", "Completed", "Awarded", "Loading")
BASIC_SLOTS = 4


def triggered_states_animator(states):
    """An animator controller of one layer whose states, each named after
    its trigger and playing its clip, are entered from any state (also
    again from themselves) by that trigger; states maps trigger -> clip."""
    return {"format": "gondel-animator/1",
            "parameters": [{"name": t, "type": "trigger"} for t in states],
            "clips": list(states.values()),
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None}] +
                                  [{"name": t, "clip": c["name"]} for t, c in states.items()],
                        "transitions": [{"from": "Any", "to": t, "duration": 0, "toSelf": True,
                                         "conditions": [{"param": t, "op": "trigger"}]}
                                        for t in states]}]}


def basic_challenge_animator():
    # One state per trigger; each sets which state overlays show, so that a
    # slot's look follows the last trigger alone.
    shown = {"locked": ("Locked",), "active": (), "completed": ("Completed",),
             "awarded": ("Awarded",), "interact": ("Locked",),
             "loading": ("Completed", "Loading"), "claimFailed": ("Completed",)}
    clips = {}
    for trigger, overlays in shown.items():
        tracks = [{"path": state, "property": "active", "keys": [[0, 1 if state in overlays else 0]]}
                  for state in BASIC_STATES]
        if trigger in ("interact", "claimFailed", "completed"):
            tracks.append({"path": "Card", "property": "localScale",
                           "keys": [[0, [1, 1, 1]], [0.12, [1.08, 1.08, 1]], [0.25, [1, 1, 1]]]})
        clips[trigger] = {"name": "Show_" + trigger, "length": 0.25, "loop": False,
                          "tracks": tracks}
    return triggered_states_animator(clips)


def basic_mission_animator():
    # The first-time and info overlays open and close on the template's
    # four triggers.
    def clip(name, path, keys):
        return {"name": name, "length": 0.3, "loop": False,
                "tracks": [{"path": path, "property": "active", "keys": keys},
                           {"path": path, "property": "localScale",
                            "keys": [[0, [0.9, 0.9, 1]], [0.3, [1, 1, 1]]]}]}
    moves = {"openFtue": clip("FtueOpen", "Panel/FtueOverlay", [[0, 1]]),
             "closeFtue": clip("FtueClose", "Panel/FtueOverlay", [[0, 1], [0.3, 0]]),
             "openInfo": clip("InfoOpen", "Panel/InfoPanel", [[0, 1]]),
             "closeInfo": clip("InfoClose", "Panel/InfoPanel", [[0, 1], [0.3, 0]])}
    return triggered_states_animator(moves)


def basic_progress_animator():
    # The current challenge shrinks away and grows back when it changes.
    def clip(name, start, end):
        return {"name": name, "length": 0.25, "loop": False,
                "tracks": [{"path": "Current", "property": "localScale",
                            "keys": [[0, [start, start, 1]], [0.25, [end, end, 1]]]}]}
    moves = {"swapOut": clip("SwapOut", 1, 0.2), "swapIn": clip("SwapIn", 0.2, 1)}
    return triggered_states_animator(moves)


def basic_challenge_view(path, name, card_colour, caption, r, index):
    # One challenge: a card that is its claim button, the kind's caption,
    # the progress bar, the reward, and the state overlays its animator
    # turns on. path is where the view sits in its document ("" for a
    # template of its own).
    full = rect((0, 0), (1, 1), (0, 0))

    def ref(sub, component=None):
        made = {"ref": (path + "/" + sub) if path else sub} if sub else \
            {"ref": path if path else "#root"}
        if component:
            made["component"] = component
        return made

    bar = {"name": "Bar", "rect": rect((0.5, 0), (0.5, 0), (270, 34), (0, 150), (0.5, 0)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False, "fillRect": ref("Card/Bar/Fill")}},
                          {"type": "ChallengeProgressBar",
                           "fields": {"progressBar": ref("Card/Bar", "engine.Slider"),
                                      "progressionText": ref("Card/Bar/Progress", "engine.Text"),
                                      "progressBarFillDuration": 1.5}}],
           "children": [image("Fill", full, "#2A9D8FFF"), text("Progress", "", full, 24)]}
    card = image("Card", full, card_colour, [
        {"name": "Icon", "rect": rect((0.5, 1), (0.5, 1), (96, 96), (0, -16), (0.5, 1)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                    "preserveAspect": True, "raycastTarget": False}}]},
        text("Caption", caption, rect((0, 1), (1, 1), (-20, 40), (0, -118), (0.5, 1)), 26),
        bar,
        goods(rect((0.5, 0), (0.5, 0), (280, 100), (0, 44), (0.5, 0)), 2)])
    card["components"][0]["fields"]["raycastTarget"] = False
    overlays = []
    for state, colour, label in (("Locked", "#000000B0", "Locked"),
                                 ("Completed", "#00000000", "Tap to claim!"),
                                 ("Awarded", "#0B1A33D0", "Claimed"),
                                 ("Loading", "#00000080", "...")):
        label_rect = rect((0.5, 0.5), (0.5, 0.5), (300, 60), (0, 15 if state == "Completed" else 0))
        made = image(state, full, colour, [text("Text", label, label_rect, 34,
                                                "#FCA311FF" if state == "Completed" else "#FFFFFFFF")])
        made["components"][0]["fields"]["raycastTarget"] = False
        made["active"] = False
        overlays.append(made)
    fields = {"goodsView": ref("Card/Goods"), "challengeIndex": index,
              "_animator": ref("", "engine.Animator"),
              "_challengeProgressBar": ref("Card/Bar", "ChallengeProgressBar"),
              "_claimButton": ref("", "engine.Button")}
    fields.update({field: {"asset": key} for field, key in BASIC_CHALLENGE_SOUNDS.items()})
    return {"name": name, "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": "#00000000"}},
                           {"type": "engine.Button",
                            "fields": {"targetGraphic": ref("", "engine.Image")}},
                           {"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/BasicChallenge"}}},
                           {"type": "BasicChallengeView", "fields": fields}],
            "children": [card] + overlays}


def basic_challenge_kind_view():
    # The view of a "win games" challenge: the same parts on another card.
    root = basic_challenge_view("", "BasicChallengeWinView", "#3A1F68FF", "Win games",
                                rect((0, 0), (1, 1), (0, 0)), 0)
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def basic_mission_template():
    top = (0.5, 1)
    full = rect((0, 0), (1, 1), (0, 0))
    slots = []
    for i in range(BASIC_SLOTS):
        name = "Slot%d" % (i + 1)
        path = "Panel/Challenges/" + name
        default = basic_challenge_view(path + "/Holder/ChallengeView", "ChallengeView",
                                       "#1F3A68FF", "Challenge %d" % (i + 1), full, i)
        slots.append({"name": name,
                      "rect": rect((0, 0.5), (0, 0.5), (320, 420), (175 + 350 * i, 0)),
                      "components": [{"type": "BasicChallengeParentView",
                                      "fields": {"_challengeViewHolder": {"ref": path + "/Holder"},
                                                 "_challengesTypesView": {
                                                     "keys": ["WinXGames"],
                                                     "values": [{"asset":
                                                                 "Missions/BasicChallengeWinView"}]}}}],
                      "children": [{"name": "Holder", "rect": full, "children": [default]}]})
    progress = {"name": "Progress", "rect": rect(top, top, (1300, 150), (0, -150), (0.5, 1)),
                "components": [{"type": "engine.Animator",
                                "fields": {"controller": {"asset": "Anim/BasicMissionProgress"}}},
                               {"type": "MissionProgressView",
                                "fields": {"_animator": {"ref": "Panel/Progress",
                                                         "component": "engine.Animator"},
                                           "_currentChallengeIcon": {
                                               "ref": "Panel/Progress/Current/Icon",
                                               "component": "engine.Image"},
                                           "_currentChallengeText": {
                                               "ref": "Panel/Progress/Current/Text",
                                               "component": "engine.Text"},
                                           "_isAccumulativeProgress": True,
                                           "_missionProgressBar": {"ref": "Panel/Progress/Bar",
                                                                   "component": "engine.Slider"},
                                           "_progressUpdateDuration": 1.0}}],
                "children": [
                    {"name": "Current", "rect": rect(top, top, (1000, 80), (0, 0), (0.5, 1)),
                     "children": [
                         {"name": "Icon", "rect": rect((0, 0.5), (0, 0.5), (80, 80), (40, 0)),
                          "components": [{"type": "engine.Image",
                                          "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                                     "preserveAspect": True}}]},
                         text("Text", "", rect((0, 0), (1, 1), (-120, 0), (60, 0)), 40)]},
                    {"name": "Bar", "rect": rect((0.5, 0), (0.5, 0), (1100, 40), (0, 10), (0.5, 0)),
                     "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                                    {"type": "engine.Slider",
                                     "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                                "interactable": False,
                                                "fillRect": {"ref": "Panel/Progress/Bar/Fill"}}}],
                     "children": [image("Fill", full, "#FCA311FF")]}]}

    def overlay(name, message, close_name, caption):
        made = image(name, rect((0.5, 0.5), (0.5, 0.5), (900, 460)), "#000000E8",
                     [text("Text", message, rect((0, 1), (1, 1), (-60, 240), (0, -40), (0.5, 1)), 38),
                      button(close_name, caption,
                             rect((0.5, 0), (0.5, 0), (320, 100), (0, 40), (0.5, 0)), None,
                             "Panel/" + name)])
        made["active"] = False
        return made

    children = [
        text("Title", "Daily mission", rect(top, top, (1000, 70), (0, -20), (0.5, 1)), 56),
        {"name": "Timer", "rect": rect(top, top, (600, 50), (0, -92), (0.5, 1)),
         "components": [{"type": "engine.Text",
                         "fields": {"text": "", "fontSize": 34, "alignment": "MiddleCenter",
                                    "color": "#FCA311FF"}},
                        {"type": "MissionTimerView",
                         "fields": {"timerText": {"ref": "Panel/Timer",
                                                  "component": "engine.Text"}}}]},
        progress,
        {"name": "Challenges", "rect": rect(top, top, (1400, 420), (0, -330), (0.5, 1)),
         "children": slots},
        button("InfoButton", "?", rect((0, 1), (0, 1), (90, 90), (20, -20), (0, 1)), None),
        button("CloseButton", "X", rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)), None),
        overlay("InfoPanel", "Complete the challenges in order and tap a finished one "
                             "to collect its prize.", "CloseInfoButton", "OK"),
        overlay("FtueOverlay", "New daily mission! Play to complete its challenges.",
                "CloseFtueButton", "Got it"),
    ]
    final = claim_view()["root"]
    final["name"] = "FinalClaim"
    final["id"] = "overlay"
    final["active"] = False
    final["components"][1]["fields"] = {
        "_animator": {"ref": "#overlay", "component": "engine.Animator"},
        "_closeButton": {"ref": "FinalClaim/Panel/CloseButton", "component": "engine.Button"},
        "_goodsViewContainer": {"ref": "FinalClaim/Panel/Goods"}}
    for child in final["children"][0]["children"]:
        if child["name"] == "CloseButton":
            child["components"][1]["fields"]["targetGraphic"]["ref"] = "FinalClaim/Panel/CloseButton"
    view = {"closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
            "_openInfoButton": {"ref": "Panel/InfoButton", "component": "engine.Button"},
            "_closeInfoButton": {"ref": "Panel/InfoPanel/CloseInfoButton",
                                 "component": "engine.Button"},
            "_finalChallengeClaimView": {"ref": "FinalClaim",
                                         "component": "FinalChallengeClaimView"},
            "_infoEntryAudioClip": {"asset": "Missions/Entry"},
            "_animator": {"ref": "#root", "component": "engine.Animator"},
            "_challengeParentViews": [{"ref": "Panel/Challenges/Slot%d" % (i + 1),
                                       "component": "BasicChallengeParentView"}
                                      for i in range(BASIC_SLOTS)],
            "_closeFtueButton": {"ref": "Panel/FtueOverlay/CloseFtueButton",
                                 "component": "engine.Button"},
            "_missionProgressView": {"ref": "Panel/Progress", "component": "MissionProgressView"},
            "_delayBeforeProgress": 1.0}
    view.update({field: {"asset": key} for field, key in BASIC_SOUNDS.items()})
    return {"format": "gondel-template/1",
            "root": {"name": "BasicMissionTemplate", "id": "root", "rect": full,
                     "components": [{"type": "engine.Image", "fields": {"color": "#00000080"}},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/BasicMission"}}},
                                    {"type": "BasicMissionView", "fields": view}],
                     "children": [image("Panel", rect((0.5, 0.5), (0.5, 0.5), (1500, 900)),
                                        "#14213DFF", children),
                                  final]}}


# --- the lava mission template -------------------------------------------------
# The elimination round: the start card (round length, grand prize, the
# players counter and the start button) over the field of stage tiles with
# the avatars, the header of the main screen, the lose and info screens, and
# the claim overlay of a won round; the animators behind every trigger. Stage
# layouts for rounds of 3 and 5 steps, each one tile more than steps (the
# shared starting tile in front). Also packed as the bundle of the peer's
# lava mission zone (bundles/lava_mission).

LAVA_OPPONENTS = 4
LAVA_DROPPING = 3
LAVA_STAGES = (3, 5)
LAVA_FIELD_WIDTH = 1120
LAVA_TILE_Y = -120
LAVA_LAVA_Y = -330
LAVA_TILE_SIZE = (200, 56)
LAVA_AVATAR_SIZE = (22, 40)
# Where on a tile each avatar stands (x from the tile's centre): the player
# in the middle, the opponents beside, those who will drop at the edges.
LAVA_OPPONENT_X = (-50, -25, 25, 50)
LAVA_DROPPING_X = (-88, 66, 88)


def lava_active_clip(name, length, shown, extra=()):
    # A screen state: which screens it shows (1) or hides (0), set at once.
    tracks = [{"path": path, "property": "active", "keys": [[0, on]]} for path, on in shown]
    return {"name": name, "length": length, "loop": False, "tracks": tracks + list(extra)}


def lava_layers(layers):
    # layers: [(layer name, {trigger or state: clip})]; each state is entered
    # from any state (also from itself) by the trigger of its name.
    parameters, clips, made = [], [], []
    for layer_name, states in layers:
        for state, clip in states.items():
            parameters.append({"name": state, "type": "trigger"})
            clips.append(clip)
        made.append({"name": layer_name, "default": "Idle",
                     "states": [{"name": "Idle", "clip": None}] +
                               [{"name": t, "clip": c["name"]} for t, c in states.items()],
                     "transitions": [{"from": "Any", "to": t, "duration": 0, "toSelf": True,
                                      "conditions": [{"param": t, "op": "trigger"}]}
                                     for t in states]})
    return {"format": "gondel-animator/1", "parameters": parameters, "clips": clips,
            "layers": made}


def lava_scale(path, keys):
    return {"path": path, "property": "localScale", "keys": [[t, [v, v, 1]] for t, v in keys]}


def lava_mission_animator():
    start, header, lose = "Panel/StartScreen", "Panel/Header", "Panel/LoseScreen"
    button, finding = "Panel/StartScreen/StartButton", "Panel/StartScreen/Finding"
    opt_in = [(start, 1), (button, 1), (finding, 0), (header, 0), (lose, 0)]
    screens = {
        "Opt-In": lava_active_clip("Lava_OptIn", 0.4, opt_in, [lava_scale(start, [(0, 0.9), (0.4, 1)])]),
        "Restart": lava_active_clip("Lava_Restart", 0.4, opt_in + [("FinalClaim", 0)],
                                    [lava_scale(start, [(0, 0.9), (0.4, 1)])]),
        "Matchmaking": lava_active_clip("Lava_Matchmaking", 0.4, [(button, 0), (finding, 1)]),
        "MainScreen": lava_active_clip("Lava_MainScreen", 1.0, [(start, 0), (header, 1), (lose, 0)],
                                       [lava_scale(header, [(0, 0.8), (0.3, 1)])]),
        "Lose": lava_active_clip("Lava_Lose", 0.8, [(lose, 1)], [lava_scale(lose, [(0, 0.6), (0.4, 1)])]),
    }
    first = "Panel/Field/FirstTile/Art"
    first_tile = {
        "FirstStage_Show": lava_active_clip("Lava_FirstShow", 0.1, [(first, 1)]),
        "FirstStage_Hide": lava_active_clip("Lava_FirstHide", 0.1, [(first, 0)]),
        "FirstStage_Exit": {"name": "Lava_FirstExit", "length": 0.3, "loop": False,
                            "tracks": [lava_scale(first, [(0, 1), (0.3, 0.01)]),
                                       {"path": first, "property": "active",
                                        "keys": [[0, 1], [0.3, 0]]}]},
    }
    players = {"LavaMain_PlayersPanel_Update": {
        "name": "Lava_PlayersUpdate", "length": 0.3, "loop": False,
        "tracks": [lava_scale("Panel/Header/Players", [(0, 1), (0.15, 1.2), (0.3, 1)])]}}
    info = {"ShowInfo": lava_active_clip("Lava_ShowInfo", 0.3, [("Panel/InfoScreen", 1)],
                                         [lava_scale("Panel/InfoScreen", [(0, 0.9), (0.3, 1)])]),
            "CloseInfo": {"name": "Lava_CloseInfo", "length": 0.3, "loop": False,
                          "tracks": [{"path": "Panel/InfoScreen", "property": "active",
                                      "keys": [[0, 1], [0.3, 0]]}]}}
    win = {"WinClose": {"name": "Lava_WinClose", "length": 0.3, "loop": False,
                        "tracks": [{"path": "FinalClaim", "property": "active",
                                    "keys": [[0, 1], [0.3, 0]]}]}}
    return lava_layers([("Base Layer", screens), ("FirstStage", first_tile),
                        ("PlayersPanel", players), ("Info", info), ("WinPanel", win)])


def lava_tile_animator():
    def clip(name, length, active_keys, scale_keys):
        return {"name": name, "length": length, "loop": False,
                "tracks": [{"path": "Art", "property": "active", "keys": active_keys},
                           lava_scale("Art", scale_keys)]}
    return lava_layers([("Base Layer", {
        "Show": clip("LavaTile_Show", 0.1, [[0, 1]], [(0, 1)]),
        "Enter": clip("LavaTile_Enter", 0.4, [[0, 1]], [(0, 0.01), (0.4, 1)]),
        "Hide": clip("LavaTile_Hide", 0.1, [[0, 0]], [(0, 1)]),
        "Exit": clip("LavaTile_Exit", 0.4, [[0, 1], [0.4, 0]], [(0, 1), (0.4, 0.01)])})])


def lava_avatar_animator():
    def clip(name, length, active_keys, scale_keys):
        return {"name": name, "length": length, "loop": False,
                "tracks": [{"path": "Art", "property": "active", "keys": active_keys},
                           lava_scale("Art", scale_keys)]}
    return lava_layers([("Base Layer", {
        "idle": clip("LavaAvatar_Idle", 0.1, [[0, 1]], [(0, 1)]),
        "spawn": clip("LavaAvatar_Spawn", 0.3, [[0, 1]], [(0, 0.01), (0.2, 1.2), (0.3, 1)]),
        "win": clip("LavaAvatar_Win", 0.7, [[0, 1]], [(0, 1), (0.35, 1.4), (0.7, 1)]),
        "jump": clip("LavaAvatar_Jump", 0.3, [[0, 1]], [(0, 1), (0.1, 0.8), (0.3, 1)]),
        "land": clip("LavaAvatar_Land", 0.2, [[0, 1]], [(0, 0.9), (0.2, 1)]),
        "drown": clip("LavaAvatar_Drown", 0.4, [[0, 1], [0.4, 0]], [(0, 1), (0.4, 0.2)])})])


def lava_overlay_animator():
    return lava_layers([("Base Layer", {
        "Entry": {"name": "LavaOverlay_Entry", "length": 0.3, "loop": False,
                  "tracks": [lava_scale("Panel", [(0, 0.7), (0.3, 1)])]}})])


def lava_anchor(name, pos):
    return {"name": name, "rect": rect((0.5, 0.5), (0.5, 0.5), (10, 10), pos)}


def lava_tile(path, name, x, y, colour, caption):
    # One stage tile: its art, and the places avatars land on, stand on and
    # drop from (those below the tile are over the lava).
    # The avatars stand on their feet: a landing place is the tile's top.
    top = LAVA_TILE_SIZE[1] / 2
    anchors = [lava_anchor("PlayerJump", (0, top))]
    anchors += [lava_anchor("Opp%d" % i, (x, top)) for i, x in enumerate(LAVA_OPPONENT_X)]
    anchors += [lava_anchor("Stand%d" % i, (x, top)) for i, x in enumerate(LAVA_DROPPING_X)]
    anchors += [lava_anchor("Drown%d" % i, (-50 + 50 * i, LAVA_LAVA_Y - y)) for i in range(LAVA_DROPPING)]

    def ref(child):
        return {"ref": path + "/" + child}
    fields = {"_playerJumpPos": ref("PlayerJump"),
              "_oppJumpPosList": [ref("Opp%d" % i) for i in range(LAVA_OPPONENTS)],
              "_drowningPlayersInitalPosList": [ref("Stand%d" % i) for i in range(LAVA_DROPPING)],
              "_playersDrownPosList": [ref("Drown%d" % i) for i in range(LAVA_DROPPING)],
              "_animator": {"ref": path, "component": "engine.Animator"}}
    art = image("Art", rect((0.5, 0.5), (0.5, 0.5), LAVA_TILE_SIZE), colour,
                [text("Caption", caption, rect((0, 0), (1, 1), (0, 0)), 26, "#14213DFF")])
    return {"name": name, "rect": rect((0.5, 0.5), (0.5, 0.5), LAVA_TILE_SIZE, (x, y)),
            "components": [{"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/LavaTile"}}},
                           {"type": "LavaMissionStageTile", "fields": fields}],
            "children": [art] + anchors}


def lava_tile_place(step, steps):
    x = -LAVA_FIELD_WIDTH / 2 + step * LAVA_FIELD_WIDTH / steps
    return x, LAVA_TILE_Y + 24 * step


def lava_stage(steps):
    # The tiles in the reverse of their order: the stage lists them from the
    # end of its tree.
    path = "Panel/Field/Stages/Stage%d" % steps
    tiles = []
    for step in range(steps, 0, -1):
        x, y = lava_tile_place(step, steps)
        tiles.append(lava_tile(path + "/Tile%d" % step, "Tile%d" % step, x, y,
                               "#FCA311FF" if step == steps else "#8D99AEFF",
                               "Prize" if step == steps else str(step)))
    made = {"name": "Stage%d" % steps, "rect": rect((0, 0), (1, 1), (0, 0)), "active": False,
            "components": [{"type": "LavaStageView",
                            "fields": {"_firstMissionStageTile": {
                                "ref": "Panel/Field/FirstTile", "component": "LavaMissionStageTile"}}}],
            "children": tiles}
    return made


def lava_avatar(path, name, colour, pos, hidden=True):
    art = image("Art", rect((0, 0), (1, 1), (0, 0)), colour)
    art["active"] = not hidden
    jump = {"_animator": {"ref": path, "component": "engine.Animator"},
            "_tweenSpeed": 0.4, "_delayBeforeJump": 0.1, "_landingTriggerTime": 0.4,
            "_tweenCurveX": {"curve": [[0, 0], [1, 1]]},
            "_targetOverTweenCurveY": {"curve": [[0, 0], [0.5, 1], [1, 1]]},
            "_targetBelowTweenCurveY": {"curve": [[0, 0], [0.5, 0], [1, 1]]},
            "_yThreshold": 40, "_jumpPowerUnderThreshold": 2.5, "_jumpPowerOverThreshold": 1.4,
            "_delayForSiblingChange": 0.1, "_hapticDelayFromAvatarProgressStart": 0.05,
            "_hapticDelayFromAvatarDrownStart": 0.05,
            "_playerRegularJumpAudioClip": {"asset": "Missions/Comet"},
            "_playerDrownAudioClip": {"asset": "Missions/Exit"}}
    return {"name": name, "rect": rect((0.5, 0.5), (0.5, 0.5), LAVA_AVATAR_SIZE, pos, (0.5, 0)),
            "components": [{"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/LavaAvatar"}}},
                           {"type": "LavaJumpTween", "fields": jump},
                           {"type": "LavaMissionAvatarView",
                            "fields": {"JumpTween": {"ref": path, "component": "LavaJumpTween"},
                                       "Animator": {"ref": path, "component": "engine.Animator"}}}],
            "children": [art]}


def lava_mission_template():
    top, centre, full = (0.5, 1), (0.5, 0.5), rect((0, 0), (1, 1), (0, 0))
    first_x, first_y = lava_tile_place(0, 1)
    first = lava_tile("Panel/Field/FirstTile", "FirstTile", first_x, first_y, "#2A9D8FFF", "Start")
    # The first tile stands outside the layouts: every layout puts it in front.
    players_path = "Panel/Field/Players"
    feet = first_y + LAVA_TILE_SIZE[1] / 2
    avatars = [lava_avatar(players_path + "/Player", "Player", "#FFD60AFF", (first_x, feet))]
    avatars += [lava_avatar(players_path + "/Opponent%d" % i, "Opponent%d" % i, "#4EA8DEFF",
                            (first_x + x, feet)) for i, x in enumerate(LAVA_OPPONENT_X)]
    avatars += [lava_avatar(players_path + "/Dropping%d" % i, "Dropping%d" % i, "#E5989BFF",
                            (first_x + x, feet)) for i, x in enumerate(LAVA_DROPPING_X)]
    field = {"name": "Field", "rect": rect((0.5, 0), (0.5, 0), (1400, 480), (0, 0), (0.5, 0)),
             "components": [{"type": "LavaMissionFieldView",
                             "fields": {"_listOfTiles": [{"ref": "Panel/Field/FirstTile"}],
                                        "_missionAnimationsHandler": {
                                            "ref": "#root", "component": "LavaMissionAnimationsHandler"}}}],
             "children": [image("Lava", rect((0, 0), (1, 0), (0, 120), (0, 0), (0.5, 0)), "#C1121FFF",
                                [text("Caption", "LAVA", rect((0, 0), (1, 1), (0, 0)), 40, "#FFB703FF")]),
                          first,
                          {"name": "Stages", "rect": full,
                           "components": [{"type": "LavaMissionStagesHolder",
                                           "fields": {"_stages": {
                                               "keys": list(LAVA_STAGES),
                                               "values": [{"ref": "Panel/Field/Stages/Stage%d" % n,
                                                           "component": "LavaStageView"}
                                                          for n in LAVA_STAGES]}}}],
                           "children": [lava_stage(n) for n in LAVA_STAGES]},
                          {"name": "Players", "rect": full, "children": avatars}]}
    header = {"name": "Header", "rect": rect(top, top, (1400, 190), (0, -20), (0.5, 1)),
              "children": [
                  text("Round", "", rect(top, top, (600, 60), (0, 0), (0.5, 1)), 52),
                  text("Type", "", rect(top, top, (800, 40), (0, -62), (0.5, 1)), 32, "#FCA311FF"),
                  text("Step", "", rect((0, 1), (0, 1), (300, 50), (160, -120), (0.5, 1)), 36),
                  text("Players", "", rect((1, 1), (1, 1), (340, 50), (-170, -120), (0.5, 1)), 36),
                  text("GrandPrize", "", rect(top, top, (500, 50), (0, -120), (0.5, 1)), 40,
                       "#FFD166FF")]}
    header["active"] = False
    finding = text("Finding", "Finding players...", rect((0.5, 0), (0.5, 0), (600, 80), (0, 40), (0.5, 0)),
                   40, "#FCA311FF")
    finding["active"] = False
    start_card = image("StartScreen", rect(top, top, (900, 400), (0, -20), (0.5, 1)), "#14213DF0", [
        text("Title", "Lava Rush", rect(top, top, (800, 70), (0, -20), (0.5, 1)), 60),
        text("Type", "", rect(top, top, (800, 44), (0, -95), (0.5, 1)), 34, "#FCA311FF"),
        text("Count", "", rect(centre, centre, (500, 80), (0, 10)), 64, "#FFFFFFFF"),
        text("CountCaption", "players joining", rect(centre, centre, (500, 40), (0, -45)), 28),
        button("StartButton", "Start", rect((0.5, 0), (0.5, 0), (320, 100), (0, 30), (0.5, 0)), None,
               "Panel/StartScreen"),
        finding],
        [{"type": "LavaMissionOptInView",
          "fields": {"_countText": {"ref": "Panel/StartScreen/Count", "component": "engine.Text"},
                     "_lavaMissionAnimationsHandler": {"ref": "#root",
                                                       "component": "LavaMissionAnimationsHandler"}}}])
    start_card["active"] = False
    lose = image("LoseScreen", rect(centre, centre, (800, 200), (0, 120)), "#000000D0",
                 [text("Text", "You fell into the lava!", rect((0, 0), (1, 1), (0, 0)), 48, "#FFB703FF")])
    lose["active"] = False
    info = image("InfoScreen", rect(centre, centre, (1000, 520)), "#000000EE", [
        text("Text", "Opt in to a round, then win games to jump from tile to tile. "
                     "Players who fall behind drop into the lava; the last ones standing "
                     "share the grand prize!", rect((0, 1), (1, 1), (-80, 300), (0, -40), (0.5, 1)), 36),
        button("CloseInfoButton", "OK", rect((0.5, 0), (0.5, 0), (320, 100), (0, 40), (0.5, 0)), None,
               "Panel/InfoScreen")])
    info["active"] = False
    children = [field, header, start_card, lose,
                button("InfoButton", "?", rect((0, 1), (0, 1), (90, 90), (20, -20), (0, 1)), None),
                button("CloseButton", "X", rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)), None),
                info]

    overlay = image("Panel", rect(centre, centre, (1000, 640)), "#14213DFF", [
        text("Title", "You won the round!", rect(top, top, (900, 70), (0, -30), (0.5, 1)), 56, "#FFD166FF"),
        text("Winners", "", rect(top, top, (900, 50), (0, -110), (0.5, 1)), 36),
        text("GrandPrize", "", rect(top, top, (900, 60), (0, -170), (0.5, 1)), 48, "#FCA311FF"),
        goods(rect(centre, centre, (720, 180), (0, -20))),
        button("CloseButton", "Collect", rect((0.5, 0), (0.5, 0), (420, 100), (0, 40), (0.5, 0)), None,
               "FinalClaim/Panel")])
    final = {"name": "FinalClaim", "rect": full, "active": False,
             "components": [{"type": "engine.Image", "fields": {"color": "#000000B0"}},
                            {"type": "engine.Animator",
                             "fields": {"controller": {"asset": "Anim/LavaClaimOverlay"}}},
                            {"type": "LavaFinalChallengeClaimPopupView",
                             "fields": {"_animator": {"ref": "FinalClaim", "component": "engine.Animator"},
                                        "_closeButton": {"ref": "FinalClaim/Panel/CloseButton",
                                                         "component": "engine.Button"},
                                        "_goodsViewContainer": {"ref": "FinalClaim/Panel/Goods"},
                                        "_middleScreenText": {"ref": "FinalClaim/Panel/Winners",
                                                              "component": "engine.Text"},
                                        "_grandPrizeText": {"ref": "FinalClaim/Panel/GrandPrize",
                                                            "component": "engine.Text"},
                                        "_hapticDelayFromEntryAnimation": 0.2,
                                        "_entryAudioClip": {"asset": "Missions/ChestOpen"}}}],
             "children": [overlay]}

    def comp(path, kind):
        return {"ref": path, "component": kind}
    handler = {"_templateAnimator": comp("#root", "engine.Animator"),
               "_playerAvatarAnimator": comp(players_path + "/Player", "engine.Animator"),
               "_oppAvatarsAnimators": [comp(players_path + "/Opponent%d" % i, "engine.Animator")
                                        for i in range(LAVA_OPPONENTS)],
               "_delayBetweenAvatarJumpToOpponentsJump": 0.3, "_delayBetweenJumpingOpponents": 0.15,
               "_delayBetweenDrowningPlayers": 0.1, "_showInfoScreen": "ShowInfo",
               "_closeInfoTrigger": "CloseInfo", "_winCloseTrigger": "WinClose",
               "_avatarSpawnAudioClip": {"asset": "Missions/Comet"},
               "_optInToMatchmakingAudioClip": {"asset": "Missions/Entry"},
               "_tileEnterAudioClip": {"asset": "Missions/ProgressBar"},
               "_headerShowUpAudioClip": {"asset": "Missions/Entry"},
               "_showLoseScreenAudioClip": {"asset": "Missions/Exit"},
               "_showAvatarWinAudioClip": {"asset": "Missions/ChallengeComplete"},
               "_hapticDelayAfterTileAnimationStart": 0.1}
    view = {"closeButton": comp("Panel/CloseButton", "engine.Button"),
            "_openInfoButton": comp("Panel/InfoButton", "engine.Button"),
            "_closeInfoButton": comp("Panel/InfoScreen/CloseInfoButton", "engine.Button"),
            "_finalChallengeClaimView": comp("FinalClaim", "LavaFinalChallengeClaimPopupView"),
            "_infoEntryAudioClip": {"asset": "Missions/Entry"},
            "_playerAvatarLavaView": comp(players_path + "/Player", "LavaMissionAvatarView"),
            "_stagesHolder": comp("Panel/Field/Stages", "LavaMissionStagesHolder"),
            "_missionAnimationsHandler": comp("#root", "LavaMissionAnimationsHandler"),
            "_opponentAvatarsLavaView": [comp(players_path + "/Opponent%d" % i, "LavaMissionAvatarView")
                                         for i in range(LAVA_OPPONENTS)],
            "_droppingAvatarsLavaView": [comp(players_path + "/Dropping%d" % i, "LavaMissionAvatarView")
                                         for i in range(LAVA_DROPPING)],
            "_playersContainer": {"ref": players_path},
            "_popupEntryDelay": 0.2,
            "_missionOptInView": comp("Panel/StartScreen", "LavaMissionOptInView"),
            "_startingPlayersAmount": 100,
            "_optInTotalDuration": 2.0,
            "_grandPrizeText": comp("Panel/Header/GrandPrize", "engine.Text"),
            "_playersCounter": comp("Panel/Header/Players", "engine.Text"),
            "_roundText": comp("Panel/Header/Round", "engine.Text"),
            "_stepInRoundText": comp("Panel/Header/Step", "engine.Text"),
            "_challengeTypeText": comp("Panel/Header/Type", "engine.Text"),
            "_startScreenChallengeTypeText": comp("Panel/StartScreen/Type", "engine.Text"),
            "_challengeTypeTextFormat": "Survive {0} steps to share the prize",
            "_startButtonClickAudioClip": {"asset": "Missions/Entry"},
            "_startButton": comp("Panel/StartScreen/StartButton", "engine.Button")}
    return {"format": "gondel-template/1",
            "root": {"name": "LavaMissionTemplate", "id": "root", "rect": full,
                     "components": [{"type": "engine.Image", "fields": {"color": "#00000080"}},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/LavaMission"}}},
                                    {"type": "LavaMissionAnimationsHandler", "fields": handler},
                                    {"type": "LavaMissionView", "fields": view}],
                     "children": [image("Panel", rect(centre, centre, (1500, 900)), "#3D0C02FF", children),
                                  final]}}


templates = {
    "Missions/DailyClaimPopup": ("DailyClaimPopup", claim_popup("MissionsDailyClaimPopup",
                                                                "Daily challenge complete!")),
    "Missions/ClaimPopup": ("ClaimPopup", claim_popup("MissionsClaimPopup",
                                                      "Challenge complete!")),
    "Missions/TestClaimView": ("TestClaimView", claim_view()),
    "Missions/ClaimTimeoutPopup": ("ClaimTimeoutPopup", failure_popup(
        "MissionsClaimTimeoutPopup", "ChallengeClaimTimeoutPopup", "The claim took too long.",
        True)),
    "Missions/ClaimFailPopup": ("ClaimFailPopup", failure_popup(
        "MissionsClaimFailPopup", "ChallengeClaimFailPopup", "The prize could not be claimed.",
        True, container=True)),
    "Missions/ClaimNetworkErrorPopup": ("ClaimNetworkErrorPopup", failure_popup(
        "MissionsClaimNetworkErrorPopup", "ChallengeNetworkErrorFailPopup",
        "No connection. Try again later.", False)),
    "Missions/TestMissionTemplate": ("TestMissionTemplate", mission_template()),
    "Missions/TestBanner": ("TestBanner", mission_banner()),
    "Missions/TestStaticBanner": ("TestStaticBanner", static_banner()),
    "Missions/TestChallengePanel": ("TestChallengePanel", challenge_panel()),
    "Missions/WeeklyMissionPanel": ("WeeklyMissionPanel", weekly_panel()),
    "Missions/WeeklyChallengeMarker": ("WeeklyChallengeMarker", weekly_marker()),
    "Missions/WeeklyClaimPopup": ("WeeklyClaimPopup", weekly_claim_popup()),
    "Missions/TestGeniePanel": ("TestGeniePanel", genie_panel()),
    "Missions/GeniePrizeSlot": ("GeniePrizeSlot", genie_prize()),
    "Missions/GenieQualifierInfo": ("GenieQualifierInfo", genie_qualifier()),
    "Missions/TestGeniePopup": ("TestGeniePopup", genie_popup()),
    "Missions/TestGenieCongratulationsPopup": ("TestGenieCongratulationsPopup",
                                               genie_congratulations()),
    "Missions/TestOptInCounter": ("TestOptInCounter", opt_in_counter()),
    "Missions/DailyMissionsTab": ("DailyMissionsTab", daily_tab()),
    "Missions/BasicMissionTemplate": ("BasicMissionTemplate", basic_mission_template()),
    "Missions/BasicChallengeWinView": ("BasicChallengeWinView", basic_challenge_kind_view()),
    "Missions/LavaMissionTemplate": ("LavaMissionTemplate", lava_mission_template()),
}
# --- the simple mission templates ------------------------------------------------
# A test template of the simple base (its view type registered by its tests)
# and the single-challenge template: one challenge at a time on a progress
# bar under a challenge animator, a path of dots that an additional animator
# lights by the shown challenge's order, the mission's texts and countdown,
# and the final prize preview. The single-challenge template is also packed
# as the bundle of the peer's second mission zone
# (bundles/single_challenge_mission). Its events are wired to its own
# widgets: each step shown refreshes the step text, each new challenge the
# challenge number.

SIMPLE_PATH_DOTS = 4


def simple_trigger_animator(clips):
    # triggered_states_animator, with "active" taken first: a trigger set
    # together with another one (SetView's and the flow's next wait) settles
    # before the awaited one.
    made = triggered_states_animator(clips)
    transitions = made["layers"][0]["transitions"]
    transitions.sort(key=lambda t: 0 if t["to"] == "active" else 1)
    return made


def single_challenge_animator():
    # The challenge card: "completed" shows the done stamp with a pulse,
    # "loading" shrinks the card away under the claimed stamp, "awarded"
    # grows the next challenge back, "active" shows the card plainly.
    def clip(name, length, done, claimed, scale):
        return {"name": name, "length": length, "loop": False,
                "tracks": [{"path": "Done", "property": "active", "keys": [[0, done]]},
                           {"path": "Claimed", "property": "active", "keys": [[0, claimed]]},
                           {"path": "Card", "property": "localScale",
                            "keys": [[0, [scale[0]] * 2 + [1]], [length, [scale[1]] * 2 + [1]]]}]}
    return simple_trigger_animator({
        "active": clip("ChallengeActive", 0.1, 0, 0, (1, 1)),
        "completed": clip("ChallengeCompleted", 0.4, 1, 0, (1.08, 1)),
        "loading": clip("ChallengeClaiming", 0.3, 0, 1, (1, 0.85)),
        "awarded": clip("ChallengeAwarded", 0.3, 0, 0, (0.85, 1))})


def simple_path_animator():
    # The path's dots: at order k the dots before k are lit; order N + 1
    # (past the last challenge) lights them all.
    states = [{"name": "Idle", "clip": None}]
    clips = []
    transitions = []
    for order in range(1, SIMPLE_PATH_DOTS + 2):
        name = "Order%d" % order
        clips.append({"name": "Path" + name, "length": 0.2, "loop": False,
                      "tracks": [{"path": "Dot%d/Lit" % dot, "property": "active",
                                  "keys": [[0, 1 if dot < order else 0]]}
                                 for dot in range(1, SIMPLE_PATH_DOTS + 1)]})
        states.append({"name": name, "clip": "Path" + name})
        transitions.append({"from": "Any", "to": name, "duration": 0,
                            "conditions": [{"param": "Order", "op": "eq", "value": order}]})
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Order", "type": "int", "default": 0},
                           {"name": "Progress", "type": "int", "default": 0}],
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": "Idle", "states": states,
                        "transitions": transitions}]}


def simple_info_animator():
    # The template's info panel on the base's two triggers.
    def clip(name, keys):
        return {"name": name, "length": 0.3, "loop": False,
                "tracks": [{"path": "Panel/InfoPanel", "property": "active", "keys": keys}]}
    return triggered_states_animator({"infoEntry": clip("SimpleInfoOpen", [[0, 1]]),
                                      "infoExit": clip("SimpleInfoClose", [[0, 1], [0.3, 0]])})


def simple_path(path):
    full = rect((0, 0), (1, 1), (0, 0))
    dots = [image("Dot%d" % dot, rect((0, 0.5), (0, 0.5), (56, 56), (60 + 130 * (dot - 1), 0)),
                  "#0B1A33FF", [dict(image("Lit", full, "#FCA311FF"), active=False)])
            for dot in range(1, SIMPLE_PATH_DOTS + 1)]
    return {"name": "Path", "rect": rect((0.5, 1), (0.5, 1), (540, 70), (0, -150), (0.5, 1)),
            "components": [{"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/SimpleMissionPath"}}}],
            "children": dots}


def simple_bar(path, r):
    full = rect((0, 0), (1, 1), (0, 0))
    return {"name": "Bar", "rect": r,
            "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                           {"type": "engine.Slider",
                            "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                       "interactable": False, "fillRect": {"ref": path + "/Fill"}}},
                           {"type": "ChallengeProgressBar",
                            "fields": {"progressBar": {"ref": path, "component": "engine.Slider"},
                                       "progressionText": {"ref": path + "/Progress",
                                                           "component": "engine.Text"},
                                       "progressBarFillDuration": 1.5}}],
            "children": [image("Fill", full, "#2A9D8FFF"), text("Progress", "", full, 30)]}


def simple_text_widget(name, kind, r, size, fmt, extra=None):
    fields = {"_text": {"ref": "Panel/" + name, "component": "engine.Text"}, "_textFormat": fmt}
    fields.update(extra or {})
    made = text(name, "", r, size)
    made["components"].append({"type": kind, "fields": fields})
    return made


def simple_common_children(title):
    # What both simple templates show around their progress: title,
    # countdown, challenge number, info and close buttons, the final prize
    # preview and the info panel.
    top = (0.5, 1)
    preview = image("FinalPreview", rect((1, 0), (1, 0), (300, 170), (-30, 30), (1, 0)), "#0B1A33FF",
                    [text("Caption", "Final prize", rect(top, top, (280, 40), (0, -8), (0.5, 1)), 26),
                     goods(rect((0.5, 0.5), (0.5, 0.5), (280, 100), (0, -20)), 2)],
                    [{"type": "MissionFinalChallengeRewardsView",
                      "fields": {"_rewardsContainer": {"ref": "Panel/FinalPreview/Goods"}}}])
    info = image("InfoPanel", rect((0.5, 0.5), (0.5, 0.5), (900, 420)), "#000000E8",
                 [text("Text", "Fill each challenge's bar to collect its prize; the last one "
                               "completes the mission.",
                       rect(top, top, (840, 220), (0, -40), (0.5, 1)), 36),
                  button("CloseInfoButton", "OK",
                         rect((0.5, 0), (0.5, 0), (320, 100), (0, 40), (0.5, 0)), None,
                         "Panel/InfoPanel")])
    info["active"] = False
    return [
        text("Title", title, rect(top, top, (1000, 70), (0, -20), (0.5, 1)), 56),
        {"name": "Timer", "rect": rect(top, top, (600, 50), (0, -92), (0.5, 1)),
         "components": [{"type": "engine.Text",
                         "fields": {"text": "", "fontSize": 34, "alignment": "MiddleCenter",
                                    "color": "#FCA311FF"}},
                        {"type": "SimpleMissionTimerView",
                         "fields": {"timerText": {"ref": "Panel/Timer", "component": "engine.Text"}}}]},
        simple_text_widget("ChallengeNumber", "ChallengeThresholdTextView",
                           rect(top, top, (600, 50), (0, -230), (0.5, 1)), 36,
                           "Challenge {0} of {1}"),
        {"name": "FinalRewardPreview", "rect": rect((0, 0), (1, 1), (0, 0)),
         "components": [{"type": "SimpleMissionFinalRewardView",
                         "fields": {"_rewardView": {"ref": "Panel/FinalPreview",
                                                    "component": "MissionFinalChallengeRewardsView"}}}]},
        preview,
        button("InfoButton", "?", rect((0, 1), (0, 1), (90, 90), (20, -20), (0, 1)), None),
        button("CloseButton", "X", rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)), None),
        info,
    ]


def simple_final_claim():
    final = claim_view()["root"]
    final["name"] = "FinalClaim"
    final["id"] = "overlay"
    final["active"] = False
    final["components"][1]["fields"] = {
        "_animator": {"ref": "#overlay", "component": "engine.Animator"},
        "_closeButton": {"ref": "FinalClaim/Panel/CloseButton", "component": "engine.Button"},
        "_goodsViewContainer": {"ref": "FinalClaim/Panel/Goods"}}
    for child in final["children"][0]["children"]:
        if child["name"] == "CloseButton":
            child["components"][1]["fields"]["targetGraphic"]["ref"] = "FinalClaim/Panel/CloseButton"
    return final


def simple_view_fields():
    return {"closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
            "_openInfoButton": {"ref": "Panel/InfoButton", "component": "engine.Button"},
            "_closeInfoButton": {"ref": "Panel/InfoPanel/CloseInfoButton",
                                 "component": "engine.Button"},
            "_finalChallengeClaimView": {"ref": "FinalClaim", "component": "FinalChallengeClaimView"},
            "_infoEntryAudioClip": {"asset": "Missions/Entry"},
            "_animator": {"ref": "#root", "component": "engine.Animator"},
            "_additionalAnimators": [{"_animator": {"ref": "Panel/Path", "component": "engine.Animator"},
                                      "_transitionDelay": 0.2}],
            "_challengeCompleteSfx": {"asset": "Missions/ChallengeComplete"},
            "_openPopupSfx": {"asset": "Missions/Entry"}}


def simple_root(name, view_type, view, children):
    full = rect((0, 0), (1, 1), (0, 0))
    return {"format": "gondel-template/1",
            "root": {"name": name, "id": "root", "rect": full,
                     "components": [{"type": "engine.Image", "fields": {"color": "#00000080"}},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/SimpleMissionInfo"}}},
                                    {"type": view_type, "fields": view}],
                     "children": [image("Panel", rect((0.5, 0.5), (0.5, 0.5), (1200, 820)),
                                        "#14213DFF", children),
                                  simple_final_claim()]}}


def single_challenge_template():
    challenge = "Panel/Challenge"
    full = rect((0, 0), (1, 1), (0, 0))
    card = image("Card", full, "#1F3A68FF", [
        {"name": "Icon", "rect": rect((0, 0.5), (0, 0.5), (140, 140), (110, 40)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/ChallengeIcon"},
                                    "preserveAspect": True, "raycastTarget": False}}]},
        simple_bar(challenge + "/Card/Bar",
                   rect((0.5, 0), (0.5, 0), (560, 44), (-40, 60), (0.5, 0))),
        simple_text_widget("Challenge/Card/Steps", "CurrentChallengeProgressTextView",
                           rect((0.5, 1), (0.5, 1), (560, 50), (-40, -40), (0.5, 1)), 34,
                           "{0} of {1} steps", {"isAccumulated": False}),
        goods(rect((1, 0.5), (1, 0.5), (220, 200), (-130, 0)), 1)])
    card["children"][2]["name"] = "Steps"
    stamps = []
    for name, colour, label in (("Done", "#2A9D8FD0", "Complete!"),
                                ("Claimed", "#0B1A33D0", "Claimed")):
        stamp = image(name, full, colour, [text("Text", label, full, 48)])
        stamp["active"] = False
        stamps.append(stamp)
    panel_children = simple_common_children("Daily mission")
    panel_children[3:3] = [
        simple_path("Panel/Path"),
        {"name": "Challenge", "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 300), (0, -40)),
         "components": [{"type": "engine.Animator",
                         "fields": {"controller": {"asset": "Anim/SingleChallenge"}}}],
         "children": [card] + stamps},
        dict(text("Welcome", "New mission! Fill the bar to win its prize.",
                  rect((0.5, 0), (0.5, 0), (760, 60), (-150, 60), (0.5, 0)), 30, "#FCA311FF"),
             active=False),
        dict(text("MissionComplete", "Mission complete!",
                  rect((0.5, 0), (0.5, 0), (760, 60), (-150, 60), (0.5, 0)), 40, "#FCA311FF"),
             active=False),
    ]
    view = simple_view_fields()
    steps = {"target": challenge + "/Card/Steps", "component": "CurrentChallengeProgressTextView",
             "method": "UpdateView"}
    view.update({
        "_challengeAnimator": {"ref": challenge, "component": "engine.Animator"},
        "_progressBar": {"ref": challenge + "/Card/Bar", "component": "ChallengeProgressBar"},
        "_challengeRewardContainer": {"ref": challenge + "/Card/Goods"},
        "_progressBarResetSfx": {"asset": "Missions/Exit"},
        "_finalChallengeEntrySfx": {"asset": "Missions/FtueEntry"},
        "_onChallengeProgressIncrement": [steps],
        "_onNewChallengeStarted": [steps, {"target": "Panel/ChallengeNumber",
                                           "component": "ChallengeThresholdTextView",
                                           "method": "UpdateView"}],
        "_onFtue": [{"target": "Panel/Welcome", "method": "SetActive", "arg": True}],
        "_onLastChallengeThresholdReached": [
            {"target": "Panel/MissionComplete", "method": "SetActive", "arg": True}],
    })
    return simple_root("SingleChallengeMissionTemplate",
                       "SimpleMissionSingleChallengeTemplateView", view, panel_children)


def test_simple_template():
    # The simple base alone: the texts (one accumulated, and a challenge
    # step text on a hidden child next to a reward widget that stays
    # unrefreshed there), two additional animators (the path, and a second
    # one under its own parameter names with a longer delay) and the info
    # panel.
    top = (0.5, 1)
    panel_children = simple_common_children("Simple mission")
    hidden = {"name": "Hidden", "active": False, "rect": rect((0, 0), (1, 1), (0, 0)),
              "children": [
                  simple_text_widget("Hidden/Steps", "CurrentChallengeProgressTextView",
                                     rect(top, top, (600, 50), (0, -400), (0.5, 1)), 30, "",
                                     {"isAccumulated": False}),
                  {"name": "Reward", "rect": rect(top, top, (300, 100), (0, -460), (0.5, 1)),
                   "components": [{"type": "MissionRewardView",
                                   "fields": {"goodsView": {"ref": "Panel/Hidden/Reward"}}}]}]}
    hidden["children"][0]["name"] = "Steps"
    second = {"name": "Stars", "rect": rect(top, top, (10, 10), (0, -10), (0.5, 1)),
              "components": [{"type": "engine.Animator",
                              "fields": {"controller": {"asset": "Anim/SimpleMissionStars"}}}]}
    panel_children[3:3] = [
        simple_path("Panel/Path"),
        simple_text_widget("Accumulated", "CurrentChallengeProgressTextView",
                           rect(top, top, (600, 50), (0, -300), (0.5, 1)), 36, "{0} of {1}"),
        hidden, second]
    view = simple_view_fields()
    view["_additionalAnimators"].append(
        {"_animator": {"ref": "Panel/Stars", "component": "engine.Animator"},
         "_transitionDelay": 0.5, "_challengeOrderParamName": "Stage",
         "_challengeProgressParamName": "Step"})
    return simple_root("TestSimpleMissionTemplate", "TestSimpleMissionTemplateView", view,
                       panel_children)


def simple_stars_animator():
    # Only the two integer parameters under other names.
    return {"format": "gondel-animator/1",
            "parameters": [{"name": "Stage", "type": "int", "default": 0},
                           {"name": "Step", "type": "int", "default": 0}],
            "clips": [], "layers": [{"name": "Base Layer", "default": "Idle",
                                     "states": [{"name": "Idle", "clip": None}],
                                     "transitions": []}]}


SIMPLE_ANIMATORS = {"SingleChallenge": single_challenge_animator(),
                    "SimpleMissionPath": simple_path_animator(),
                    "SimpleMissionInfo": simple_info_animator(),
                    "SimpleMissionStars": simple_stars_animator()}
templates["Missions/SingleChallengeMissionTemplate"] = ("SingleChallengeMissionTemplate",
                                                        single_challenge_template())
templates["Missions/TestSimpleMissionTemplate"] = ("TestSimpleMissionTemplate",
                                                   test_simple_template())


def write_template_bundle(bundle, template_name, template):
    """Writes bundles/<bundle> holding one template as content.json, the
    bundle of a peer's mission zone."""
    folder = os.path.join(HERE, "bundles", bundle)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "bundle.json"), "w") as out:
        json.dump({"format": "gondel-bundle/1", "name": bundle,
                   "assets": [{"name": template_name, "type": "Template",
                               "file": "content.json"}]}, out, indent=1)
        out.write("\n")
    with open(os.path.join(folder, "content.json"), "w") as out:
        json.dump(template, out, indent=1)
        out.write("\n")


os.makedirs(os.path.join(HERE, "templates"), exist_ok=True)
for key, (file_name, document) in templates.items():
    with open(os.path.join(HERE, "templates", file_name + ".tpl.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")

with open(os.path.join(HERE, "MissionsContentContainer.data.json"), "w") as out:
    json.dump({"format": "gondel-data/1", "type": "MissionsContentContainer", "fields": fields},
              out, indent=1)
    out.write("\n")

with open(os.path.join(HERE, "MissionCompletion.anim.json"), "w") as out:
    json.dump(completion_animator(), out, indent=1)
    out.write("\n")

with open(os.path.join(HERE, "MissionBanner.anim.json"), "w") as out:
    json.dump(banner_animator(), out, indent=1)
    out.write("\n")

tokens = {"format": "gondel-data/1", "type": "MissionTokenSpritesByChallenge",
          "fields": {"TokenAssets": {"keys": kinds,
                                     "values": [{"asset": "Missions/Token"} for _ in kinds]}}}
with open(os.path.join(HERE, "ChallengePanel.anim.json"), "w") as out:
    json.dump(challenge_panel_animator(), out, indent=1)
    out.write("\n")

for file_name, document in (("WeeklyMission", weekly_animator()),
                            ("WeeklyMarker", weekly_marker_animator()),
                            ("WeeklyClaimPopup", weekly_claim_popup_animator()),
                            ("DailyMissionsTab", daily_tab_animator()),
                            ("DailySlot", daily_slot_animator()),
                            ("BasicMission", basic_mission_animator()),
                            ("BasicChallenge", basic_challenge_animator()),
                            ("BasicMissionProgress", basic_progress_animator()),
                            ("LavaMission", lava_mission_animator()),
                            ("LavaTile", lava_tile_animator()),
                            ("LavaAvatar", lava_avatar_animator()),
                            ("LavaClaimOverlay", lava_overlay_animator())):
    with open(os.path.join(HERE, file_name + ".anim.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")

with open(os.path.join(HERE, "DefaultTokenMap.data.json"), "w") as out:
    json.dump(tokens, out, indent=1)
    out.write("\n")

pay_table = {"format": "gondel-data/1", "type": "PayTableData",
             "fields": {"PayTable": {
                 "keys": list(GENIE_PAY_TABLE),
                 "values": [{"EventSprite": {"asset": art}, "EventDescription": description}
                            for art, description in GENIE_PAY_TABLE.values()]}}}
with open(os.path.join(HERE, "GeniePayTable.data.json"), "w") as out:
    json.dump(pay_table, out, indent=1)
    out.write("\n")

# The basic template as the bundle of the peer's mission zone.
write_template_bundle("basic_mission", "BasicMissionTemplate", basic_mission_template())

# The lava template as the bundle of the peer's lava mission zone.
write_template_bundle("lava_mission", "LavaMissionTemplate", lava_mission_template())

os.makedirs(os.path.join(HERE, "art"), exist_ok=True)
for file_name, size, colour, shape in GENIE_ART.values():
    with open(os.path.join(HERE, "art", file_name + ".png"), "wb") as out:
        out.write(genie_art(size, colour, shape))

entries = [
    {"key": "MissionsContentContainer", "type": "DataAsset",
     "file": "missions/MissionsContentContainer.data.json"},
    {"key": "Missions/DefaultTokenMap", "type": "DataAsset",
     "file": "missions/DefaultTokenMap.data.json"},
]
for key, (file_name, _) in templates.items():
    entries.append({"key": key, "type": "Template",
                    "file": "missions/templates/%s.tpl.json" % file_name})
entries.append({"key": "Anim/MissionCompletion", "type": "AnimatorController",
                "file": "missions/MissionCompletion.anim.json"})
entries.append({"key": "Anim/MissionBanner", "type": "AnimatorController",
                "file": "missions/MissionBanner.anim.json"})
entries.append({"key": "Anim/ChallengePanel", "type": "AnimatorController",
                "file": "missions/ChallengePanel.anim.json"})
entries.append({"key": "Anim/WeeklyMission", "type": "AnimatorController",
                "file": "missions/WeeklyMission.anim.json"})
entries.append({"key": "Anim/WeeklyMarker", "type": "AnimatorController",
                "file": "missions/WeeklyMarker.anim.json"})
entries.append({"key": "Anim/WeeklyClaimPopup", "type": "AnimatorController",
                "file": "missions/WeeklyClaimPopup.anim.json"})
for name in ("DailyMissionsTab", "DailySlot", "BasicMission", "BasicChallenge",
             "BasicMissionProgress", "LavaMission", "LavaTile", "LavaAvatar", "LavaClaimOverlay"):
    entries.append({"key": "Anim/" + name, "type": "AnimatorController",
                    "file": "missions/%s.anim.json" % name})
for key in ("Missions/ChallengeIcon", "Missions/AwardedIcon", "Missions/LockedIcon", "Missions/Token"):
    entries.append({"key": key, "type": "Sprite", "file": "goods/placeholder.png"})
entries.append({"key": "Missions/GeniePayTable", "type": "DataAsset",
                "file": "missions/GeniePayTable.data.json"})
for key, (file_name, _, _, _) in GENIE_ART.items():
    entries.append({"key": key, "type": "Sprite", "file": "missions/art/%s.png" % file_name})
sounds = ["OpenPopup", "ClosePopup"]
for i, key in enumerate(clips.values()):
    entries.append({"key": key, "type": "AudioClip",
                    "file": "sounds/%s.wav" % sounds[i % 2], "length": 0.12})

# The simple templates' animators, and the single-challenge template as the
# bundle of the peer's second mission zone.
for file_name, document in SIMPLE_ANIMATORS.items():
    with open(os.path.join(HERE, file_name + ".anim.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")
    entries.append({"key": "Anim/" + file_name, "type": "AnimatorController",
                    "file": "missions/%s.anim.json" % file_name})
write_template_bundle("single_challenge_mission", "SingleChallengeMissionTemplate",
                      single_challenge_template())

# --- the scrolling mission template --------------------------------------------
# The mission as a path climbing a scroll view: one challenge view per
# challenge (the last one its own grand-prize view), a divider per step, the
# progress slider along the path, a parallax backdrop that follows the
# scrolling, the input blocker over the view while the flow scrolls, the
# completion widget and the info panel. Also packed as the bundle of the
# peer's second mission zone (bundles/scrolling_mission).

SCROLLING_CARD = (820, 220)
SCROLLING_SPACING = 40
SCROLLING_PADDING = 40
SCROLLING_BAND = 200  # the backdrop's period; the loop distance is twice it at half speed
SCROLLING_OVERLAYS = ("Locked", "Ready", "Loading", "Claimed")


def scrolling_challenge_animator():
    # One state per trigger of the challenge view, each turning on its
    # overlays; "Awarded Idle", where a claim jumps, looks claimed.
    shown = {"locked": ("Locked",), "active": (), "ReadyToClaim": ("Ready",),
             "LoadingClaim": ("Ready", "Loading"), "ClaimFailed": ("Ready",),
             "Claimed": ("Claimed",)}

    def clip(name, overlays, pulse):
        tracks = [{"path": o, "property": "active", "keys": [[0, 1 if o in overlays else 0]]}
                  for o in SCROLLING_OVERLAYS]
        if pulse:
            tracks.append({"path": "Target", "property": "localScale",
                           "keys": [[0, [1, 1, 1]], [0.15, [1.15, 1.15, 1]], [0.3, [1, 1, 1]]]})
        return {"name": name, "length": 0.3, "loop": False, "tracks": tracks}

    clips = {t: clip("Scrolling_" + t, o, t in ("active", "ReadyToClaim", "ClaimFailed"))
             for t, o in shown.items()}
    controller = triggered_states_animator(clips)
    awarded = clip("Scrolling_AwardedIdle", ("Claimed",), False)
    controller["clips"].append(awarded)
    controller["layers"][0]["states"].append({"name": "Awarded Idle", "clip": awarded["name"]})
    return controller


def scrolling_mission_animator():
    # The info panel opens and closes on the template's two triggers.
    def clip(name, keys):
        return {"name": name, "length": 0.3, "loop": False,
                "tracks": [{"path": "Panel/InfoPanel", "property": "active", "keys": keys},
                           {"path": "Panel/InfoPanel", "property": "localScale",
                            "keys": [[0, [0.9, 0.9, 1]], [0.3, [1, 1, 1]]]}]}
    return triggered_states_animator({"openInfo": clip("ScrollingInfoOpen", [[0, 1]]),
                                      "closeInfo": clip("ScrollingInfoClose", [[0, 1], [0.3, 0]])})


def scrolling_divider():
    return {"format": "gondel-template/1",
            "root": {"name": "Divider", "id": "root", "rect": rect((0, 0), (0, 0), (12, 24)),
                     "components": [{"type": "engine.Image",
                                     "fields": {"color": "#FCA311FF", "raycastTarget": False}}]}}


def scrolling_challenge_view(name, colour, label):
    full = rect((0, 0), (1, 1), (0, 0))

    def quiet(made):
        made["components"][0]["fields"]["raycastTarget"] = False
        return made

    target = quiet(image("Target", rect((0, 0.5), (0, 0.5), (150, 150), (100, 0)), "#FCA311FF",
                         [text("Value", "0", full, 52, "#14213DFF")]))
    dividers = quiet(image("Dividers", rect((0.5, 0), (0.5, 0), (420, 28), (40, 24), (0.5, 0)),
                           "#0B1A33FF", components=[
                               {"type": "engine.HorizontalLayoutGroup",
                                "fields": {"spacing": 6, "childAlignment": "MiddleLeft",
                                           "childControlWidth": True, "childControlHeight": True,
                                           "childForceExpandWidth": True,
                                           "childForceExpandHeight": True}}]))
    overlays = []
    for state, colour_, caption in (("Locked", "#000000A8", "Locked"),
                                    ("Ready", "#00000000", "Ready!"),
                                    ("Loading", "#00000070", "..."),
                                    ("Claimed", "#0B1A33D0", "Claimed")):
        at = rect((1, 1), (1, 1), (190, 44), (-20, -14), (1, 1)) if state == "Ready" \
            else rect((0.5, 0.5), (0.5, 0.5), (360, 60))
        made = quiet(image(state, full, colour_, [text("Text", caption, at, 36, "#FCA311FF"
                                                      if state == "Ready" else "#FFFFFFFF")]))
        made["active"] = False
        overlays.append(made)
    claim = button("ClaimButton", "Claim", rect((1, 0.5), (1, 0.5), (190, 90), (-115, 0)), None,
                   "")
    claim["components"][1]["fields"]["targetGraphic"]["ref"] = "ClaimButton"
    claim["active"] = False
    fields = {"goodsView": {"ref": "Goods"},
              "animator": {"ref": "#root", "component": "engine.Animator"},
              "challengeAccumulatedTarget": {"ref": "Target/Value", "component": "engine.Text"},
              "claimButton": {"ref": "ClaimButton", "component": "engine.Button"},
              "dividerTemplate": {"asset": "Missions/ScrollingDivider"},
              "dividersHolder": {"ref": "Dividers"}}
    root = {"name": name, "id": "root", "rect": rect((0.5, 0.5), (0.5, 0.5), SCROLLING_CARD),
            "components": [{"type": "engine.Image", "fields": {"color": colour,
                                                               "raycastTarget": False}},
                           {"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/ScrollingChallenge"}}},
                           {"type": "ScrollingChallengeView", "fields": fields}],
            "children": [target,
                         text("Label", label, rect((0.5, 1), (0.5, 1), (420, 44), (40, -14),
                                                   (0.5, 1)), 30),
                         goods(rect((0.5, 0.5), (0.5, 0.5), (420, 100), (40, 4)), 3),
                         dividers] + overlays + [claim]}
    return {"format": "gondel-template/1", "root": root}


def scrolling_mission_template():
    top = (0.5, 1)
    full = rect((0, 0), (1, 1), (0, 0))
    viewport = (1000, 700)
    bands = [image("Band%d" % i, rect((0, 1), (1, 1), (0, SCROLLING_BAND / 2),
                                      (0, -SCROLLING_BAND * i), (0.5, 1)), "#1B2D52FF")
             for i in range(6)]
    backdrop = image("Backdrop", rect((0.5, 1), (0.5, 1), (viewport[0], viewport[1] + 2 * SCROLLING_BAND),
                                      (0, 0), (0.5, 1)), "#14213DFF", bands,
                     [{"type": "ParallaxScrollElementView",
                       "fields": {"loop": True, "modifier": 0.5,
                                  "positionDiffUntilLoop": [0, 2 * SCROLLING_BAND],
                                  "referenceScrollRect": {"ref": "Panel/Scroll",
                                                          "component": "engine.ScrollRect"}}}])
    backdrop["components"][0]["fields"]["raycastTarget"] = False
    path = {"name": "Path", "rect": rect((0.5, 0), (0.5, 1), (24, -2 * SCROLLING_PADDING), (-455, 0)),
            "components": [{"type": "engine.LayoutElement", "fields": {"ignoreLayout": True}},
                           {"type": "engine.Image", "fields": {"color": "#0B1A33FF",
                                                               "raycastTarget": False}},
                           {"type": "engine.Slider",
                            "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                       "interactable": False, "direction": "BottomToTop",
                                       "fillRect": {"ref": "Panel/Scroll/Content/Path/Fill"}}}],
            "children": [quiet_image("Fill", full, "#2A9D8FFF")]}
    challenges = {"name": "Challenges", "rect": rect(top, top, (SCROLLING_CARD[0] + 100, 0), (0, 0), (0.5, 1)),
                  "components": [{"type": "engine.VerticalLayoutGroup",
                                  "fields": {"spacing": SCROLLING_SPACING,
                                             "padding": {"left": 0, "right": 0,
                                                         "top": SCROLLING_PADDING,
                                                         "bottom": SCROLLING_PADDING},
                                             "childAlignment": "LowerCenter",
                                             "reverseArrangement": True,
                                             "childControlWidth": False,
                                             "childControlHeight": False,
                                             "childForceExpandWidth": False,
                                             "childForceExpandHeight": False}},
                                 {"type": "engine.ContentSizeFitter",
                                  "fields": {"verticalFit": "PreferredSize"}}]}
    content = {"name": "Content", "rect": rect(top, top, (viewport[0], 0), (0, 0), (0.5, 1)),
               "components": [{"type": "engine.VerticalLayoutGroup",
                               "fields": {"childAlignment": "UpperCenter",
                                          "childControlWidth": False, "childControlHeight": False,
                                          "childForceExpandWidth": False,
                                          "childForceExpandHeight": False}},
                              {"type": "engine.ContentSizeFitter",
                               "fields": {"verticalFit": "PreferredSize"}}],
               "children": [challenges, path]}
    scroll = {"name": "Scroll", "rect": rect(top, top, viewport, (0, -200), (0.5, 1)),
              "components": [{"type": "engine.Image", "fields": {"color": "#0E1A30FF"}},
                             {"type": "engine.RectMask2D"},
                             {"type": "engine.ScrollRect",
                              "fields": {"horizontal": False, "vertical": True,
                                         "movementType": "Clamped",
                                         "content": {"ref": "Panel/Scroll/Content"}}}],
              "children": [backdrop, content]}
    blocker = quiet_image("Blocker", rect(top, top, viewport, (0, -200), (0.5, 1)), "#00000000")
    info = image("InfoPanel", rect((0.5, 0.5), (0.5, 0.5), (800, 420)), "#000000E8",
                 [text("Text", "Climb the path: each challenge done lights up its stop. Tap "
                               "Claim on a finished one to collect its prize.",
                       rect((0, 1), (1, 1), (-60, 240), (0, -40), (0.5, 1)), 34),
                  button("CloseInfoButton", "OK",
                         rect((0.5, 0), (0.5, 0), (300, 90), (0, 40), (0.5, 0)), None,
                         "Panel/InfoPanel")])
    info["active"] = False
    children = [
        text("Title", "Mission path", rect(top, top, (900, 70), (0, -20), (0.5, 1)), 56),
        {"name": "Timer", "rect": rect(top, top, (600, 46), (0, -92), (0.5, 1)),
         "components": [{"type": "engine.Text",
                         "fields": {"text": "", "fontSize": 32, "alignment": "MiddleCenter",
                                    "color": "#FCA311FF"}},
                        {"type": "MissionTimerView",
                         "fields": {"timerText": {"ref": "Panel/Timer",
                                                  "component": "engine.Text"}}}]},
        {"name": "Progress", "rect": rect(top, top, (400, 50), (0, -142), (0.5, 1)),
         "components": [{"type": "ScrollingProgressView",
                         "fields": {"progressSlider": {"ref": "Panel/Scroll/Content/Path",
                                                       "component": "engine.Slider"},
                                    "accumulatedProgress": {"ref": "Panel/Progress/Counter",
                                                            "component": "engine.Text"}}}],
         "children": [text("Counter", "0", rect((0, 0), (0.5, 1), (0, 0)), 38, "#2A9D8FFF"),
                      text("Label", "steps", rect((0.5, 0), (1, 1), (0, 0)), 32)]},
        {"name": "Completion", "rect": rect((1, 1), (1, 1), (110, 110), (-130, -20), (1, 1)),
         "components": [{"type": "engine.Image",
                         "fields": {"sprite": {"asset": "Missions/AwardedIcon"},
                                    "preserveAspect": True, "raycastTarget": False}},
                        {"type": "engine.Animator",
                         "fields": {"controller": {"asset": "Anim/MissionCompletion"}}},
                        {"type": "GenericMissionCompletionView",
                         "fields": {"animator": {"ref": "Panel/Completion",
                                                 "component": "engine.Animator"},
                                    "completedTrigger": "Completed",
                                    "completeIdleTrigger": "CompleteIdle",
                                    "incompleteIdleTrigger": "IncompleteIdle"}}]},
        scroll,
        blocker,
        button("InfoButton", "?", rect((0, 1), (0, 1), (90, 90), (20, -20), (0, 1)), None),
        button("CloseButton", "X", rect((1, 1), (1, 1), (90, 90), (-20, -20), (1, 1)), None),
        info,
    ]
    final = claim_view()["root"]
    final["name"] = "FinalClaim"
    final["id"] = "overlay"
    final["active"] = False
    final["components"][1]["fields"] = {
        "_animator": {"ref": "#overlay", "component": "engine.Animator"},
        "_closeButton": {"ref": "FinalClaim/Panel/CloseButton", "component": "engine.Button"},
        "_goodsViewContainer": {"ref": "FinalClaim/Panel/Goods"}}
    for child in final["children"][0]["children"]:
        if child["name"] == "CloseButton":
            child["components"][1]["fields"]["targetGraphic"]["ref"] = "FinalClaim/Panel/CloseButton"
    view = {"closeButton": {"ref": "Panel/CloseButton", "component": "engine.Button"},
            "_openInfoButton": {"ref": "Panel/InfoButton", "component": "engine.Button"},
            "_closeInfoButton": {"ref": "Panel/InfoPanel/CloseInfoButton",
                                 "component": "engine.Button"},
            "_finalChallengeClaimView": {"ref": "FinalClaim",
                                         "component": "FinalChallengeClaimView"},
            "_infoEntryAudioClip": {"asset": "Missions/Entry"},
            "challengesHolder": {"ref": "Panel/Scroll/Content/Challenges"},
            "challengeViewTemplate": {"asset": "Missions/ScrollingChallengeView"},
            "finalChallengeViewTemplate": {"asset": "Missions/ScrollingFinalChallengeView"},
            "_animator": {"ref": "#root", "component": "engine.Animator"},
            "_infoOpenAnimationState": "openInfo",
            "_infoCloseAnimationState": "closeInfo",
            "ftueEase": "InOutSine",
            "progressEase": "Linear",
            "progressView": {"ref": "Panel/Progress", "component": "ScrollingProgressView"},
            "scrollDirection": "Up",
            "scrollInteractionBlocker": {"ref": "Panel/Blocker", "component": "engine.Image"},
            "scrollRect": {"ref": "Panel/Scroll", "component": "engine.ScrollRect"}}
    return {"format": "gondel-template/1",
            "root": {"name": "ScrollingMissionTemplate", "id": "root", "rect": full,
                     "components": [{"type": "engine.Image", "fields": {"color": "#00000080"}},
                                    {"type": "engine.Animator",
                                     "fields": {"controller": {"asset": "Anim/ScrollingMission"}}},
                                    {"type": "ScrollingMissionView", "fields": view}],
                     "children": [image("Panel", rect((0.5, 0.5), (0.5, 0.5), (1100, 960)),
                                        "#14213DFF", children),
                                  final]}}


def quiet_image(name, r, colour, children=()):
    made = image(name, r, colour, children)
    made["components"][0]["fields"]["raycastTarget"] = False
    return made


scrolling_templates = {
    "Missions/ScrollingMissionTemplate": ("ScrollingMissionTemplate", scrolling_mission_template()),
    "Missions/ScrollingChallengeView": ("ScrollingChallengeView", scrolling_challenge_view(
        "ScrollingChallengeView", "#1F3A68FF", "Challenge")),
    "Missions/ScrollingFinalChallengeView": ("ScrollingFinalChallengeView", scrolling_challenge_view(
        "ScrollingFinalChallengeView", "#6A3A1FFF", "Grand prize")),
    "Missions/ScrollingDivider": ("ScrollingDivider", scrolling_divider()),
}
for key, (file_name, document) in scrolling_templates.items():
    with open(os.path.join(HERE, "templates", file_name + ".tpl.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")
    entries.append({"key": key, "type": "Template",
                    "file": "missions/templates/%s.tpl.json" % file_name})
for file_name, document in (("ScrollingMission", scrolling_mission_animator()),
                            ("ScrollingChallenge", scrolling_challenge_animator())):
    with open(os.path.join(HERE, file_name + ".anim.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")
    entries.append({"key": "Anim/" + file_name, "type": "AnimatorController",
                    "file": "missions/%s.anim.json" % file_name})
write_template_bundle("scrolling_mission", "ScrollingMissionTemplate",
                      scrolling_mission_template())

# --- the all-challenges mission template ---------------------------------------
# The whole mission on one bar: one challenge divider per challenge at the
# end of its equal share (the accumulated target above, the reward below, their look by
# the "Active", "Completed" and "ActiveToCompleted" triggers), the bar with
# its accumulated counter, the path of dots under its additional animator,
# the common texts and the final prize preview, and a completion widget.
# The catalogued template has three dividers; the bundle of the peer's
# all-challenges mission zone (bundles/all_challenges_mission) has four, as
# the peer's daily mission has four challenges.


def all_challenges_divider_animator():
    # "Active" shows the mark plainly, "ActiveToCompleted" dims it while its
    # claim is on the way, "Completed" shows the claimed stamp.
    def clip(name, length, loading, claimed):
        return {"name": name, "length": length, "loop": False,
                "tracks": [{"path": "Loading", "property": "active", "keys": [[0, loading]]},
                           {"path": "Claimed", "property": "active", "keys": [[0, claimed]]}]}
    return triggered_states_animator({
        "Active": clip("DividerActive", 0.1, 0, 0),
        "ActiveToCompleted": clip("DividerClaiming", 0.3, 1, 0),
        "Completed": clip("DividerClaimed", 0.3, 0, 1)})


def all_challenges_divider(i, count):
    path = "Panel/Bar/Divider%d" % (i + 1)
    x = (i + 1) / count
    full = rect((0, 0), (1, 1), (0, 0))
    loading = image("Loading", full, "#FCA31180")
    loading["active"] = False
    claimed = image("Claimed", rect((0.5, 0), (0.5, 0), (130, 40), (0, -10), (0.5, 1)), "#2A9D8FE0",
                    [text("Text", "Claimed", full, 26)])
    claimed["active"] = False
    return {"name": "Divider%d" % (i + 1),
            "rect": rect((x, 0.5), (x, 0.5), (16, 90), (-8 if i + 1 == count else 0, 0)),
            "components": [{"type": "engine.Image", "fields": {"color": "#FFFFFFFF"}},
                           {"type": "engine.Animator",
                            "fields": {"controller": {"asset": "Anim/AllChallengesDivider"}}},
                           {"type": "AllChallengesChallengeDivider",
                            "fields": {"challengeIndex": i,
                                       "goodsView": {"ref": path + "/Goods"},
                                       "_animator": {"ref": path, "component": "engine.Animator"},
                                       "_text": {"ref": path + "/Target",
                                                 "component": "engine.Text"}}}],
            "children": [text("Target", "", rect((0.5, 1), (0.5, 1), (120, 44), (0, 10), (0.5, 0)),
                              34, "#FCA311FF"),
                         goods(rect((0.5, 0), (0.5, 0), (200, 110), (0, -10), (0.5, 1)), 1),
                         loading, claimed]}


def all_challenges_template(dividers):
    full = rect((0, 0), (1, 1), (0, 0))
    bar = {"name": "Bar", "rect": rect((0.5, 0.5), (0.5, 0.5), (900, 44), (0, -20)),
           "components": [{"type": "engine.Image", "fields": {"color": "#0B1A33FF"}},
                          {"type": "engine.Slider",
                           "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                      "interactable": False,
                                      "fillRect": {"ref": "Panel/Bar/Fill"}}}],
           "children": [image("Fill", full, "#2A9D8FFF")] +
                       [all_challenges_divider(i, dividers) for i in range(dividers)]}
    progress = {"name": "Progress", "rect": rect((0.5, 0.5), (0.5, 0.5), (400, 50), (0, 105)),
                "components": [{"type": "ScrollingProgressView",
                                "fields": {"progressSlider": {"ref": "Panel/Bar",
                                                              "component": "engine.Slider"},
                                           "accumulatedProgress": {
                                               "ref": "Panel/Progress/Counter",
                                               "component": "engine.Text"}}}],
                "children": [text("Counter", "0", rect((0, 0), (0.5, 1), (0, 0)), 38, "#2A9D8FFF"),
                             text("Label", "steps", rect((0.5, 0), (1, 1), (0, 0)), 32)]}
    completion = {"name": "Completion", "rect": rect((0, 0), (0, 0), (110, 110), (40, 40), (0, 0)),
                  "components": [{"type": "engine.Image",
                                  "fields": {"sprite": {"asset": "Missions/AwardedIcon"},
                                             "preserveAspect": True, "raycastTarget": False}},
                                 {"type": "engine.Animator",
                                  "fields": {"controller": {"asset": "Anim/MissionCompletion"}}},
                                 {"type": "GenericMissionCompletionView",
                                  "fields": {"animator": {"ref": "Panel/Completion",
                                                          "component": "engine.Animator"}}}]}
    panel_children = simple_common_children("Daily mission")
    panel_children[3:3] = [
        simple_path("Panel/Path"), progress, bar, completion,
        dict(text("Welcome", "New mission! Fill the bar to win every prize.",
                  rect((0.5, 0), (0.5, 0), (760, 60), (-150, 60), (0.5, 0)), 30, "#FCA311FF"),
             active=False),
        dict(text("LastChallenge", "Last challenge!",
                  rect((0.5, 0), (0.5, 0), (760, 60), (-150, 60), (0.5, 0)), 36, "#FCA311FF"),
             active=False),
        dict(text("MissionComplete", "Mission complete!",
                  rect((0.5, 0), (0.5, 0), (760, 60), (-150, 110), (0.5, 0)), 40, "#FCA311FF"),
             active=False),
    ]
    view = simple_view_fields()
    view.update({
        "_dividers": [{"ref": "Panel/Bar/Divider%d" % (i + 1),
                       "component": "AllChallengesChallengeDivider"}
                      for i in range(dividers)],
        "_progressView": {"ref": "Panel/Progress", "component": "ScrollingProgressView"},
        "_progressUpdateDuration": 2.0,
        "_progressEase": "Linear",
        "_onNewChallengeStarted": [{"target": "Panel/ChallengeNumber",
                                    "component": "ChallengeThresholdTextView",
                                    "method": "UpdateView"}],
        "_onFtue": [{"target": "Panel/Welcome", "method": "SetActive", "arg": True}],
        "_onLastChallengeStarted": [
            {"target": "Panel/LastChallenge", "method": "SetActive", "arg": True}],
        "_onLastChallengeThresholdReached": [
            {"target": "Panel/LastChallenge", "method": "SetActive", "arg": False},
            {"target": "Panel/MissionComplete", "method": "SetActive", "arg": True}],
    })
    return simple_root("AllChallengesMissionTemplate", "SimpleMissionAllChallengesTemplateView",
                       view, panel_children)


with open(os.path.join(HERE, "templates", "AllChallengesMissionTemplate.tpl.json"), "w") as out:
    json.dump(all_challenges_template(3), out, indent=1)
    out.write("\n")
entries.append({"key": "Missions/AllChallengesMissionTemplate", "type": "Template",
                "file": "missions/templates/AllChallengesMissionTemplate.tpl.json"})
with open(os.path.join(HERE, "AllChallengesDivider.anim.json"), "w") as out:
    json.dump(all_challenges_divider_animator(), out, indent=1)
    out.write("\n")
entries.append({"key": "Anim/AllChallengesDivider", "type": "AnimatorController",
                "file": "missions/AllChallengesDivider.anim.json"})
write_template_bundle("all_challenges_mission", "AllChallengesMissionTemplate",
                      all_challenges_template(4))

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
