#!/usr/bin/env python3
"""Writes the 2D village screen with placeholder art: the structure build
button ("Crafting/StructureButton": the press, the cost label naming the
token icon set, four level stars, the affordable, not-affordable and repair
icons, the attacker panel), the reminder pointer ("Crafting/ActionReminder"),
the screen itself ("Crafting/CraftingVillageScreen": the village view with
its picture, the village header, the no-plan and no-more-content headers,
the elements holder with the buttons' container, the comet; on its root
the village portal, hidden until the player enters, with its backdrop,
the leave button and the plan dialogue), the lobby's enter button
("Crafting/EnterButton": labels, darkening, no-plan mark, badge, progress
bar, reminder tooltip), their animators, the portal's and the reminder's
sounds in ../sounds/, the token icon set, their sprites in art/ and their
catalogue entries; then places the screen on the Lobby's canvas and the
enter button on the Lobby's interface.
It also writes the 3D village screen ("Crafting/CraftingVillage3DScreen",
with its own header "Crafting/VillageHeader3D" and static build buttons
"Crafting/StaticStructureButton", see the 3D section below), which development builds author in the Lobby in
the 2D screen's place (gondel --village-3d). Run it again after editing it;
its output is committed."""
import json
import math
import os
import sys
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (merge_into_catalog, node, png, rect, ref,  # noqa: E402
                                 text, write_animators, write_json, write_sprites)
sys.path.insert(0, os.path.join(ASSETS, "sounds"))
from make_popup_sounds import sweep  # noqa: E402

NAVY, ORANGE, WHITE, GREY, RED, TEAL = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#3D4A66FF",
                                        "#C0392BFF", "#2A9D8FFF")
ART = "crafting/templates/art"
PREFIX = "Crafting/Screen/"
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}
SPRITE_SET = "CraftingTokenTextSprites"
SPRITE_SET_FILE = "crafting/templates/CraftingTokenTextSprites.json"
SCREEN_KEY = "Crafting/CraftingVillageScreen"
ENTER_BUTTON_KEY = "Crafting/EnterButton"
SOUNDS = "crafting/sounds"
# Key, file name, sweep from and to (Hz), seconds.
PORTAL_SOUNDS = [("Crafting/VillageEnter", "VillageEnter", 440.0, 880.0, 0.35),
                 ("Crafting/VillageIdle", "VillageIdle", 196.0, 220.0, 1.5),
                 ("Crafting/VillageLeave", "VillageLeave", 880.0, 440.0, 0.3),
                 ("Crafting/EnterReminder", "EnterReminder", 990.0, 1320.0, 0.2)]


def disc_art(colour, rim, size=48):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if r > size / 2 - 1:
            return (0, 0, 0, 0)
        return rim if r > size / 2 - 6 else colour
    return size, size, pixel


def star_art(colour, size=40):
    """A five-pointed star."""
    points = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        radius = size / 2 - 1 if i % 2 == 0 else size / 5
        points.append((size / 2 + radius * math.cos(a), size / 2 - radius * math.sin(a)))

    def inside(px, py):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    def pixel(x, y):
        return colour if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0)
    return size, size, pixel


def pointer_art(w=56, h=72):
    """A downward arrow."""
    def pixel(x, y):
        if y < h / 2:
            return (252, 163, 17, 255) if abs(x + 0.5 - w / 2) < w / 6 else (0, 0, 0, 0)
        half = (h - y) * (w / 2) / (h / 2)
        return (252, 163, 17, 255) if abs(x + 0.5 - w / 2) < half else (0, 0, 0, 0)
    return w, h, pixel


def sprite(name):
    return {"asset": PREFIX + name}


def image(colour, name=None, raycast=False):
    fields = {"color": colour, "raycastTarget": raycast}
    if name:
        fields["sprite"] = sprite(name)
    return {"type": "engine.Image", "fields": fields}


def button_animator():
    clip = [{"name": "In", "length": 0.25, "loop": False},
            {"name": "Out", "length": 0.2, "loop": False}]
    return {
        "format": "gondel-animator/1",
        "clips": clip,
        "layers": [{"name": "Base Layer", "default": "BeforeShow",
                    "states": [{"name": "BeforeShow", "clip": None},
                               {"name": "Show", "clip": "In"},
                               {"name": "Hide", "clip": "Out"},
                               {"name": "Complete", "clip": None}],
                    "transitions": []}]}


def opponent_animator():
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": n, "type": "trigger"}
                       for n in ("OpenPanel", "ClosePanel", "ImmediateClosePanel")],
        "clips": [{"name": "Open", "length": 0.25, "loop": False},
                  {"name": "Close", "length": 0.2, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Closed",
                    "states": [{"name": "Closed", "clip": None},
                               {"name": "Opening", "clip": "Open"},
                               {"name": "Closing", "clip": "Close"}],
                    "transitions": [
                        {"from": "Any", "to": "Opening", "duration": 0,
                         "conditions": [{"param": "OpenPanel", "op": "trigger"}]},
                        {"from": "Any", "to": "Closing", "duration": 0,
                         "conditions": [{"param": "ClosePanel", "op": "trigger"}]},
                        {"from": "Any", "to": "Closed", "duration": 0,
                         "conditions": [{"param": "ImmediateClosePanel", "op": "trigger"}]}]}]}


def star(i):
    fill = node("Fill", STRETCH, [
        image(WHITE, "ButtonStarFull"),
        {"type": "engine.ClipPlayer", "fields": {
            "clips": [{"name": "StructureButtonStarFill", "length": 0.2, "wrapMode": "Once"},
                      {"name": "StructureButtonDamagedStarFill", "length": 0.2,
                       "wrapMode": "Once"}],
            "playAutomatically": False}}], active=False)
    return node("Star%d" % i, rect((-54 + 36 * i, 58), (32, 32)), [
        image(WHITE, "ButtonStarEmpty"),
        {"type": "CraftingStructureButtonStarView",
         "fields": {"enabledView": ref("Press/Stars/Star%d/Fill" % i, "engine.ClipPlayer")}}],
        [fill])


def structure_button():
    icons = [("SufficientIcon", TEAL), ("InsufficientIcon", GREY),
             ("RepairSufficientIcon", ORANGE), ("RepairInsufficientIcon", RED)]
    cost = text("", 30, rich=True)
    cost["fields"]["spriteSet"] = {"asset": SPRITE_SET}
    cost["fields"]["raycastTarget"] = False
    fields = {
        "animator": ref("#root", "engine.Animator"),
        "button": ref("Press", "engine.Button"),
        "starsIcons": [ref("Press/Stars/Star%d" % i, "CraftingStructureButtonStarView")
                       for i in range(4)],
        "buttonBeforeShowAnimationState": "BeforeShow",
        "buttonShowAnimationState": "Show",
        "buttonHideAnimationState": "Hide",
        "buttonCompleteAnimationState": "Complete",
        "buttonClickAndroidHapticPreset": {"amplitude": 0.4, "frequency": 0.5, "duration": 0.05},
        "buttonClickIOSHapticPreset": {"amplitude": 0.4, "frequency": 0.5, "duration": 0.05},
        "costText": ref("Press/Cost", "engine.Text"),
        "delayAfterBuildSuccessReturnInSeconds": 1.5,
        "insufficientIcon": ref("Press/InsufficientIcon"),
        "sufficientIcon": ref("Press/SufficientIcon"),
        "repairInsufficientIcon": ref("Press/RepairInsufficientIcon"),
        "repairSufficientIcon": ref("Press/RepairSufficientIcon"),
        "GoodTypeToSpritesheetKeyDict": {
            "keys": ["CT"],
            "values": [{"_sufficientKey": "token", "_insufficientKey": "token_grey"}]},
        "textSufficientTokenBalanceIconIndexInSpritesheet": 0,
        "textInsufficientTokenBalanceIconIndexInSpritesheet": 1,
        "opponentPanelAnimator": ref("Press/OpponentPanel", "engine.Animator"),
        "opponentImage": ref("Press/OpponentPanel/Picture", "engine.Image"),
    }
    press = node("Press", rect((0, 0), (180, 96)), [
        image(NAVY, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("Press", "engine.Image")}}], [
        node("Cost", rect((16, 0), (140, 48)), [cost]),
        *[node(name, rect((-64, 0), (36, 36)), [image(colour)], active=False)
          for name, colour in icons],
        node("Stars", STRETCH, [], [star(i) for i in range(4)]),
        node("OpponentPanel", rect((0, -78), (72, 72)), [
            image(GREY),
            {"type": "engine.Animator", "fields": {
                "controller": {"asset": "Anim/CraftingOpponentPanel"}}}], [
            node("Picture", dict(STRETCH, size=[-8, -8]), [image(WHITE)])],
            # Placeholder art has no opening clip: the panel stays hidden.
            active=False),
    ])
    root = node("CraftingStructureButton", rect((0, 0), (180, 96)), [
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingStructureButton"}}},
        {"type": "CraftingStructureButtonView", "fields": fields}], [press])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def action_reminder():
    root = node("CraftingActionReminder", rect((0, 120), (56, 72)),
                [image(WHITE, "ReminderPointer")])
    return {"format": "gondel-template/1", "root": root}


def header_plate(name, caption):
    return node(name, rect((0, -20), (900, 160), (0.5, 1), (0.5, 1)), [image(NAVY)], [
        node("Label", STRETCH, [text(caption, 44)])], active=False)


def village_screen():
    fields = {
        "actionReminderView": {"asset": "Crafting/ActionReminder"},
        "successfulBuildComet": {"asset": "Crafting/TokenComet"},
        "structureButtonTemplate": {"asset": "Crafting/StructureButton"},
        "delayUntilShowActionReminder": 2,
        "durationToTrackStructurePositionInSeconds": 3,
        "headerView": ref("Elements/Header", "CraftingVillageHeaderView"),
        "interactableOnStart": False,
        "noMoreContentHeaderView": ref("Elements/NoMoreContentHeader"),
        "noPlanHeaderView": ref("Elements/NoPlanHeader"),
        "structureButtonsContainer": ref("Elements/Buttons"),
        "villageView": ref("VillageView"),
        "_elementsHolder": ref("Elements"),
        "renderTextureWidth": 1920,
        "renderTextureHeight": 1080,
    }
    header = {"instance": "Crafting/VillageHeader", "name": "Header", "active": False}
    elements = node("Elements", STRETCH, [], [
        header,
        header_plate("NoPlanHeader", "No village to build right now"),
        header_plate("NoMoreContentHeader", "Every village is built"),
        node("Buttons", STRETCH, []),
    ])
    portal = {
        "enterAudioClip": {"asset": "Crafting/VillageEnter"},
        "enterDurationInSeconds": 0.5,
        "idleAudioClip": {"asset": "Crafting/VillageIdle"},
        "leaveAudioClip": {"asset": "Crafting/VillageLeave"},
        "leaveDurationInSeconds": 0.4,
    }
    # The portal's animator fades the screen in and out; the backdrop hides
    # the lobby and takes its taps only while the village is shown.
    root = node("CraftingVillageScreen", STRETCH, [
        {"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingVillagePortal"}}},
        {"type": "CraftingVillageUI", "fields": fields},
        {"type": "CraftingUIPortal", "fields": portal}], [
        node("Backdrop", STRETCH, [image("#1E3A2BFF", raycast=True)], active=False),
        node("VillageView", STRETCH, [], [
            node("VillagePicture", STRETCH,
                 [{"type": "engine.RawImage", "fields": {"raycastTarget": False}}])]),
        elements,
        plan_dialogue(),
        leave_button(),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


# The 3D village screen: the picture the 3D village's camera draws, over a
# backdrop that hides the lobby; the elements (the village header, a row of
# build buttons made for the placed village's structures, with the 3D screen
# on them, so that it lays them out when they first show over the placed
# village); the leave button and the plan dialogue; its portal on the root.
# Its animator fades it in and out and shows the elements only in the
# village.
SCREEN_3D_KEY = "Crafting/CraftingVillage3DScreen"
# The 3D village's own header (the village header, its title carrying the
# progress as a fraction) and its static build button (the build button
# with the picture of the structure's next level above it). The header is
# made from the committed village header: run make_village_header.py first
# when that changes.
HEADER_3D_KEY = "Crafting/VillageHeader3D"
STATIC_BUTTON_KEY = "Crafting/StaticStructureButton"


def village_header_3d():
    with open(os.path.join(HERE, "VillageHeader.tpl.json")) as f:
        header = f.read()
    return json.loads(header.replace('"CraftingVillageHeaderView"',
                                     '"CraftingVillageHeader3DView"'))


def static_structure_button():
    document = structure_button()
    root = document["root"]
    root["name"] = "CraftingStaticStructureButton"
    view = next(c for c in root["components"] if c["type"] == "CraftingStructureButtonView")
    view["type"] = "CraftingStaticStructureButtonView"
    view["fields"]["_structureLevelImage"] = ref("Press/LevelPicture", "engine.Image")
    # Above the press's stars; the view gives it the picture's native size.
    press = root["children"][0]
    picture = node("LevelPicture", rect((0, 78), (80, 80), (0.5, 0.5), (0.5, 0)), [image(WHITE)])
    press["children"].insert(0, picture)
    return document


def village_3d_screen():
    fields = {
        "actionReminderView": {"asset": "Crafting/ActionReminder"},
        "successfulBuildComet": {"asset": "Crafting/TokenComet"},
        "structureButtonTemplate": {"asset": STATIC_BUTTON_KEY},
        "delayUntilShowActionReminder": 2,
        "headerView": ref("Elements/Header", "CraftingVillageHeader3DView"),
        "interactableOnStart": True,
        "structureButtonsContainer": ref("Elements/Buttons"),
        "villageView": ref("VillageView"),
        "renderTextureWidth": 1920,
        "renderTextureHeight": 1080,
    }
    # Above the plan dialogue at the bottom.
    buttons = node("Buttons", rect((0, 270), (1500, 140), (0.5, 0), (0.5, 0.5)), [
        {"type": "engine.HorizontalLayoutGroup", "fields": {
            "spacing": 120, "childAlignment": "MiddleCenter"}}])
    elements = node("Elements", STRETCH, [{"type": "Crafting3DVillageUI", "fields": fields}], [
        {"instance": HEADER_3D_KEY, "name": "Header"},
        buttons,
    ], active=False)
    portal = {
        "enterAudioClip": {"asset": "Crafting/VillageEnter"},
        "enterDurationInSeconds": 0.5,
        "idleAudioClip": {"asset": "Crafting/VillageIdle"},
        "leaveAudioClip": {"asset": "Crafting/VillageLeave"},
        "leaveDurationInSeconds": 0.4,
    }
    root = node("CraftingVillage3DScreen", STRETCH, [
        {"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingVillage3DPortal"}}},
        {"type": "CraftingUIPortal3D", "fields": portal}], [
        node("Backdrop", STRETCH, [image("#1E3A2BFF", raycast=True)], active=False),
        node("VillageView", STRETCH, [], [
            node("VillagePicture", STRETCH,
                 [{"type": "engine.RawImage", "fields": {"raycastTarget": False}}])]),
        elements,
        plan_dialogue(),
        leave_button(),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def portal_3d_animator():
    """The 2D portal's fade, with the elements shown from the start of the
    entry to the end of the leave."""
    document = portal_animator()
    hidden, enter, leave = document["clips"]
    for clip in (hidden, enter, leave):
        clip["name"] = clip["name"].replace("Portal", "Portal3D")
    hidden["tracks"].append({"path": "Elements", "property": "active", "keys": [[0, 0]]})
    enter["tracks"].append({"path": "Elements", "property": "active", "keys": [[0, 1]]})
    leave["tracks"].append({"path": "Elements", "property": "active",
                            "keys": [[0, 1], [0.39, 1], [0.4, 0]]})
    states = document["layers"][0]["states"]
    for state in states:
        state["clip"] = state["clip"].replace("Portal", "Portal3D")
    return document


def leave_button():
    """Bottom left; its press shows only between the entry and the leave."""
    press = node("Press", dict(STRETCH), [
        image(ORANGE, raycast=True),
        {"type": "engine.Button", "fields": {
            "targetGraphic": ref("CraftingLeaveButton/Press", "engine.Image")}}], [
        node("Label", STRETCH, [text("Lobby", 40)])], active=False)
    return node("CraftingLeaveButton", rect((40, 40), (240, 96), (0, 0), (0, 0)), [
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingLeaveButton"}}},
        {"type": "CraftingLeaveButtonView", "fields": {
            "actionReminderView": {"asset": "Crafting/ActionReminder"},
            "animator": ref("CraftingLeaveButton", "engine.Animator"),
            "button": ref("CraftingLeaveButton/Press", "engine.Button"),
            "delayUntilShowActionReminder": 2}}], [press])


def plan_dialogue():
    panel = node("Panel", STRETCH, [image("#14213DE6")], [
        node("Label", dict(STRETCH, size=[-40, -20]),
             [text("Build every structure to complete the village and win its reward", 34)])])
    return node("CraftingPlanDialogue", rect((0, 40), (900, 110), (0.5, 0), (0.5, 0)), [
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingPlanDialogue"}}},
        {"type": "CraftingPlanDialogueView", "fields": {
            "dialogueContainer": ref("CraftingPlanDialogue/Panel"),
            "dialogueAnimator": ref("CraftingPlanDialogue", "engine.Animator"),
            "showDialogueState": "Show",
            "hideDialogueState": "Hide"}}], [panel])


def enter_button():
    """The lobby's button into the village, 378 x 150."""
    bar = node("Bar", rect((0, -34), (320, 34)), [
        image(GREY),
        {"type": "engine.Slider", "fields": {
            "interactable": False, "minValue": 0, "maxValue": 1, "value": 0,
            "fillRect": ref("Bar/Fill")}},
        {"type": "ProgressBarView", "fields": {
            "progressBar": ref("Bar", "engine.Slider"),
            "progressBarFillDuration": 1,
            "progressBarText": ref("Bar/Text", "engine.Text"),
            "showTextInPercentage": True}}], [
        node("Fill", STRETCH, [image(ORANGE)]),
        node("Text", STRETCH, [text("", 26)])], active=False)
    badge = node("Badge", rect((-12, -12), (56, 56), (1, 1), (0.5, 0.5)),
                 [image(RED, "BadgeDisc")], [node("Count", STRETCH, [text("", 30)])],
                 active=False)
    no_plan = node("NoPlanMark", rect((-12, -12), (56, 56), (1, 1), (0.5, 0.5)),
                   [image(GREY, "BadgeDisc")], [node("Mark", STRETCH, [text("!", 34)])],
                   active=False)
    tooltip = node("ReminderTooltip", rect((0, 130), (340, 84)), [
        image(WHITE, "TooltipBubble"),
        {"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/CraftingEnterReminderTooltip"}}}], [
        node("Label", dict(STRETCH, size=[-20, -16]),
             [text("You can build in your village!", 26, NAVY)])], active=False)
    fields = {
        "button": ref("#root", "engine.Button"),
        "buttonText": ref("Label", "engine.Text"),
        "buttonTextAlt": ref("AltLabel", "engine.Text"),
        "buttonClickHapticPreset": {"amplitude": 0.4, "frequency": 0.5, "duration": 0.05},
        "buttonTextFormat": "Village #{0}",
        "buttonTextNextVillage": "Next Village",
        "buttonTextNoMoreContent": "New Villages Coming Soon",
        "buttonTextServerError": "Server Error",
        "maxUserLevelForReminder": 25,
        "_darkenObject": ref("Darken"),
        "noPlanContainer": ref("NoPlanMark"),
        "notificationContainer": ref("Badge"),
        "notificationText": ref("Badge/Count", "engine.Text"),
        "progressBar": ref("Bar", "ProgressBarView"),
        "reminderAudioClip": {"asset": "Crafting/EnterReminder"},
        "reminderContainer": ref("TooltipHolder"),
        "reminderTooltip": ref("ReminderTooltip"),
        "secondsInactiveToShowReminder": 10,
        "secondsReminderVisible": 2,
        "tooltipAnimator": ref("ReminderTooltip", "engine.Animator"),
        "tooltipHideTrigger": "Hide",
        "tooltipShowTrigger": "Show",
    }
    root = node("CraftingEnterButton", rect((0, 0), (378, 150)), [
        image(TEAL, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("#root", "engine.Image")}},
        {"type": "CraftingEnterButtonView", "fields": fields}], [
        node("Label", rect((0, 24), (360, 60)), [text("", 40)]),
        node("AltLabel", rect((0, 0), (360, 110)), [text("", 34)], active=False),
        bar,
        node("Darken", STRETCH, [image("#000000A0")], active=False),
        no_plan,
        badge,
        node("TooltipHolder", rect((0, 0), (0, 0)), []),
        tooltip,
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def portal_animator():
    hidden = {"name": "PortalHidden", "length": 0.1, "loop": False, "tracks": [
        {"path": "", "property": "canvasGroupAlpha", "keys": [[0, 0]]},
        {"path": "Backdrop", "property": "active", "keys": [[0, 0]]}]}
    enter = {"name": "PortalEnter", "length": 0.5, "loop": False, "tracks": [
        {"path": "", "property": "canvasGroupAlpha", "keys": [[0, 0], [0.4, 1]]},
        {"path": "Backdrop", "property": "active", "keys": [[0, 1]]}]}
    leave = {"name": "PortalLeave", "length": 0.4, "loop": False, "tracks": [
        {"path": "", "property": "canvasGroupAlpha", "keys": [[0, 1], [0.35, 0]]},
        {"path": "Backdrop", "property": "active", "keys": [[0, 1], [0.39, 1], [0.4, 0]]}]}
    return {
        "format": "gondel-animator/1",
        "clips": [hidden, enter, leave],
        "layers": [{"name": "Base Layer", "default": "Hidden",
                    "states": [{"name": "Hidden", "clip": "PortalHidden"},
                               {"name": "EnterVillage", "clip": "PortalEnter"},
                               {"name": "LeaveVillage", "clip": "PortalLeave"}],
                    "transitions": []}]}


def leave_button_animator():
    idle = {"name": "LeaveButtonIdle", "length": 0.1, "loop": False, "tracks": [
        {"path": "Press", "property": "active", "keys": [[0, 0]]}]}
    enter = {"name": "LeaveButtonIn", "length": 0.3, "loop": False, "tracks": [
        {"path": "Press", "property": "active", "keys": [[0, 1]]},
        {"path": "Press", "property": "localScale", "keys": [[0, [0, 0, 1]], [0.3, [1, 1, 1]]]}]}
    leave = {"name": "LeaveButtonOut", "length": 0.25, "loop": False, "tracks": [
        {"path": "Press", "property": "active", "keys": [[0, 1], [0.24, 1], [0.25, 0]]},
        {"path": "Press", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.25, [0, 0, 1]]]}]}
    return {
        "format": "gondel-animator/1",
        "clips": [idle, enter, leave],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": "LeaveButtonIdle"},
                               {"name": "Enter", "clip": "LeaveButtonIn"},
                               {"name": "Leave", "clip": "LeaveButtonOut"}],
                    "transitions": []}]}


def scale_states(path, show_clip, hide_clip):
    """Show and Hide: path grows from nothing and shrinks back."""
    return [{"name": show_clip, "length": 0.25, "loop": False, "tracks": [
                {"path": path, "property": "localScale",
                 "keys": [[0, [0, 0, 1]], [0.25, [1, 1, 1]]]}]},
            {"name": hide_clip, "length": 0.2, "loop": False, "tracks": [
                {"path": path, "property": "localScale",
                 "keys": [[0, [1, 1, 1]], [0.2, [0, 0, 1]]]}]}]


def tooltip_animator():
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
        "clips": scale_states("", "TooltipIn", "TooltipOut"),
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Shown", "clip": "TooltipIn"},
                               {"name": "Hidden", "clip": "TooltipOut"}],
                    "transitions": [
                        {"from": "Any", "to": "Shown", "duration": 0,
                         "conditions": [{"param": "Show", "op": "trigger"}]},
                        {"from": "Any", "to": "Hidden", "duration": 0,
                         "conditions": [{"param": "Hide", "op": "trigger"}]}]}]}


def plan_dialogue_animator():
    return {
        "format": "gondel-animator/1",
        "clips": scale_states("Panel", "DialogueIn", "DialogueOut"),
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Show", "clip": "DialogueIn"},
                               {"name": "Hide", "clip": "DialogueOut"}],
                    "transitions": []}]}


def bubble_art(w=340, h=84):
    """A rounded white bubble."""
    radius = 20

    def pixel(x, y):
        cx = min(max(x + 0.5, radius), w - radius)
        cy = min(max(y + 0.5, radius), h - radius)
        if math.hypot(x + 0.5 - cx, y + 0.5 - cy) > radius:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255)
    return w, h, pixel


def write_sounds():
    folder = Path(ASSETS) / SOUNDS
    folder.mkdir(parents=True, exist_ok=True)
    entries = []
    for key, name, start, end, seconds in PORTAL_SOUNDS:
        sweep(folder / (name + ".wav"), start, end, seconds)
        entries.append({"key": key, "type": "AudioClip", "file": "%s/%s.wav" % (SOUNDS, name),
                        "length": seconds})
    return entries


def place_in_lobby():
    """Adds the screen to the Lobby's canvas (once), above the interface and
    below the raycast blocker, active: its portal hides it until the player
    enters; and the enter button to the Lobby's interface, below the offers
    carousel. The scene file is written by hand, so only those lines are
    added or replaced."""
    path = os.path.join(ASSETS, "scenes", "Lobby.scene.json")
    with open(path) as f:
        lines = f.read().split("\n")
    hidden = ('        { "instance": "%s", "name": "CraftingVillageScreen", "active": false },'
              % SCREEN_KEY)
    line = '        { "instance": "%s", "name": "CraftingVillageScreen" },' % SCREEN_KEY
    lines = [line if text_line == hidden else text_line for text_line in lines]
    if line not in lines:
        at = next(i for i, text_line in enumerate(lines)
                  if text_line.startswith('        { "name": "RaycastBlocker"'))
        lines.insert(at, line)
    button = ['            { "instance": "%s", "name": "CraftingEnterButton",' % ENTER_BUTTON_KEY,
              '              "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], '
              '"pivot": [0.5, 0.5], "pos": [-640, -440], "size": [378, 150] } },']
    if button[0] not in lines:
        at = next(i for i, text_line in enumerate(lines)
                  if text_line.startswith('            { "instance": "IMSRotatingBanner"'))
        lines[at + 2:at + 2] = button
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    gold, rim = (244, 196, 48, 255), (176, 122, 20, 255)
    entries = write_sprites(ART, PREFIX, {
        "ButtonToken": disc_art(gold, rim), "ButtonTokenGrey": disc_art((150, 150, 150, 255),
                                                           (90, 90, 90, 255)),
        "ButtonStarFull": star_art(gold), "ButtonStarEmpty": star_art((61, 74, 102, 255)),
        "ReminderPointer": pointer_art(), "BadgeDisc": disc_art((255, 255, 255, 255),
                                                             (255, 255, 255, 255)),
        "TooltipBubble": bubble_art()})
    entries += write_animators({"CraftingStructureButton": button_animator(),
                                "CraftingOpponentPanel": opponent_animator(),
                                "CraftingVillagePortal": portal_animator(),
                                "CraftingVillage3DPortal": portal_3d_animator(),
                                "CraftingLeaveButton": leave_button_animator(),
                                "CraftingEnterReminderTooltip": tooltip_animator(),
                                "CraftingPlanDialogue": plan_dialogue_animator()})
    entries += write_sounds()
    # The index names are the fallback of a balance type the button lacks.
    write_json(os.path.join(ASSETS, SPRITE_SET_FILE), {"sprites": [
        {"name": "token", "sprite": PREFIX + "ButtonToken"},
        {"name": "token_grey", "sprite": PREFIX + "ButtonTokenGrey"},
        {"name": "0", "sprite": PREFIX + "ButtonToken"},
        {"name": "1", "sprite": PREFIX + "ButtonTokenGrey"}]})
    entries.append({"key": SPRITE_SET, "type": "TextSpriteSet", "file": SPRITE_SET_FILE})
    for key, name, document in [("Crafting/StructureButton", "StructureButton",
                                 structure_button()),
                                ("Crafting/ActionReminder", "ActionReminder", action_reminder()),
                                (SCREEN_KEY, "CraftingVillageScreen", village_screen()),
                                (HEADER_3D_KEY, "VillageHeader3D", village_header_3d()),
                                (STATIC_BUTTON_KEY, "StaticStructureButton",
                                 static_structure_button()),
                                (SCREEN_3D_KEY, "CraftingVillage3DScreen", village_3d_screen()),
                                (ENTER_BUTTON_KEY, "EnterButton", enter_button())]:
        write_json(os.path.join(HERE, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "crafting/templates/%s.tpl.json" % name})
    merge_into_catalog(entries)
    place_in_lobby()


if __name__ == "__main__":
    main()
