#!/usr/bin/env python3
"""Writes the 2D village screen with placeholder art: the structure build
button ("Crafting/StructureButton": the press, the cost label naming the
token icon set, four level stars, the affordable, not-affordable and repair
icons, the attacker panel), the reminder pointer ("Crafting/ActionReminder"),
the screen itself ("Crafting/CraftingVillageScreen": the village view with
its picture, the village header, the no-plan and no-more-content headers,
the elements holder with the buttons' container, the comet), the button's
animator, the token icon set, their sprites in art/ and their catalogue
entries; then places the screen, inactive, on the Lobby's canvas. Run it
again after editing it; its output is committed."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (merge_into_catalog, node, png, rect, ref,  # noqa: E402
                                 text, write_animators, write_json, write_sprites)

NAVY, ORANGE, WHITE, GREY, RED, TEAL = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#3D4A66FF",
                                        "#C0392BFF", "#2A9D8FFF")
ART = "crafting/templates/art"
PREFIX = "Crafting/Screen/"
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}
SPRITE_SET = "CraftingTokenTextSprites"
SPRITE_SET_FILE = "crafting/templates/CraftingTokenTextSprites.json"
SCREEN_KEY = "Crafting/CraftingVillageScreen"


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
    root = node("CraftingVillageScreen", STRETCH, [
        {"type": "CraftingVillageUI", "fields": fields}], [
        node("VillageView", STRETCH, [], [
            node("VillagePicture", STRETCH,
                 [{"type": "engine.RawImage", "fields": {"raycastTarget": False}}])]),
        elements,
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def place_in_lobby():
    """Adds the screen to the Lobby's canvas (once), above the interface and
    below the raycast blocker; the scene file is written by hand, so only
    that line is added."""
    path = os.path.join(ASSETS, "scenes", "Lobby.scene.json")
    with open(path) as f:
        lines = f.read().split("\n")
    line = ('        { "instance": "%s", "name": "CraftingVillageScreen", "active": false },'
            % SCREEN_KEY)
    if line in lines:
        return
    at = next(i for i, text_line in enumerate(lines)
              if text_line.startswith('        { "name": "RaycastBlocker"'))
    lines.insert(at, line)
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    gold, rim = (244, 196, 48, 255), (176, 122, 20, 255)
    entries = write_sprites(ART, PREFIX, {
        "ButtonToken": disc_art(gold, rim), "ButtonTokenGrey": disc_art((150, 150, 150, 255),
                                                           (90, 90, 90, 255)),
        "ButtonStarFull": star_art(gold), "ButtonStarEmpty": star_art((61, 74, 102, 255)),
        "ReminderPointer": pointer_art()})
    entries += write_animators({"CraftingStructureButton": button_animator(),
                                "CraftingOpponentPanel": opponent_animator()})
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
                                (SCREEN_KEY, "CraftingVillageScreen", village_screen())]:
        write_json(os.path.join(HERE, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "crafting/templates/%s.tpl.json" % name})
    merge_into_catalog(entries)
    place_in_lobby()


if __name__ == "__main__":
    main()
