#!/usr/bin/env python3
"""Writes the crafting jackpot popups with placeholder art and sounds, which
the crafting content container names:
  - "Crafting/TierCompletedPopup": the popup of a completed tier, with its
    background, the village-completed screen (its loading indicator), the
    rewards screen (the jackpot goods list), the transition screen (its
    progress bar and TransitionScreen, whose clip calls the three sound
    methods) and one button over all; each screen has an animator that
    takes "Entry" and "Exit"; the tier sound and two haptic patterns;
  - "Crafting/TierAssignJackpotCollectPopup": the popup of a jackpot granted
    with a tier, its goods list and its button, on an animator that takes
    "Entry" and "Exit";
their animators in ../../anim/, their sounds in ../sounds/ and their
catalogue entries. Run it again after editing it; its output is committed."""
import os
import sys
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (merge_into_catalog, node, rect, ref, text,  # noqa: E402
                                 write_animators, write_json)
sys.path.insert(0, os.path.join(ASSETS, "sounds"))
from make_popup_sounds import sweep  # noqa: E402

NAVY, ORANGE, WHITE, TEAL, SHADE = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#2A9D8FFF",
                                    "#000000B0")
CLEAR = "#FFFFFF00"
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}
SOUNDS = "crafting/sounds"
TIER_POPUP_KEY = "Crafting/TierCompletedPopup"
ASSIGN_POPUP_KEY = "Crafting/TierAssignJackpotCollectPopup"
SCREEN_ANIMATOR = "CraftingTierPopupScreen"
TRANSITION_ANIMATOR = "CraftingTierTransition"
# Key, file name, sweep from and to (Hz), seconds.
POPUP_SOUNDS = [("Crafting/TierCompleted", "TierCompleted", 523.0, 1046.0, 0.6),
                ("Crafting/TransitionStart", "TransitionStart", 330.0, 660.0, 0.3),
                ("Crafting/TransitionLoop", "TransitionLoop", 262.0, 294.0, 1.0),
                ("Crafting/TransitionEnd", "TransitionEnd", 660.0, 990.0, 0.3)]


def panel(colour, raycast=False):
    return {"type": "engine.Image", "fields": {"color": colour, "raycastTarget": raycast}}


def label(name, value, size, pos, box, colour=WHITE):
    shown = text(value, size, colour)
    shown["fields"]["raycastTarget"] = False
    return node(name, rect(pos, box), [shown])


def animator(name):
    return {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/" + name}}}


def triggers():
    return [{"name": "Entry", "type": "trigger"}, {"name": "Exit", "type": "trigger"}]


def screen_states(events_in=(), events_out=(), length_in=0.4, length_out=0.3):
    """Hidden until "Entry", then In; "Exit" plays Out, from any state."""
    clip_in = {"name": "In", "length": length_in, "loop": False}
    clip_out = {"name": "Out", "length": length_out, "loop": False}
    if events_in:
        clip_in["events"] = list(events_in)
    if events_out:
        clip_out["events"] = list(events_out)
    return {
        "format": "gondel-animator/1",
        "parameters": triggers(),
        "clips": [clip_in, clip_out],
        "layers": [{"name": "Base Layer", "default": "Hidden",
                    "states": [{"name": "Hidden", "clip": None},
                               {"name": "Shown", "clip": "In"},
                               {"name": "Gone", "clip": "Out"}],
                    "transitions": [
                        {"from": "Any", "to": "Shown", "duration": 0,
                         "conditions": [{"param": "Entry", "op": "trigger"}]},
                        {"from": "Any", "to": "Gone", "duration": 0,
                         "conditions": [{"param": "Exit", "op": "trigger"}]}]}]}


def goods_list(name, pos, box):
    return node(name, rect(pos, box), [
        {"type": "QuarloGoodsListView",
         "fields": {"config": {"goodViewConfig": {"goodSize": "Medium"},
                               "gridDimensions": {"x": 3, "y": 1}}}}])


def pattern(*presets):
    return {"presets": [{"amplitude": a, "frequency": f, "duration": d} for a, f, d in presets]}


def progress_bar():
    fill_area = node("FillArea", dict(STRETCH, size=[-12, -12]), [], [
        node("Fill", STRETCH, [panel(ORANGE)])])
    return node("ProgressBar", rect((0, -120), (600, 48)), [
        panel(NAVY),
        {"type": "engine.Slider", "fields": {
            "interactable": False, "minValue": 0, "maxValue": 1, "value": 0,
            "fillRect": ref("Transition/ProgressBar/FillArea/Fill")}},
        {"type": "ProgressBarView", "fields": {
            "progressBar": ref("Transition/ProgressBar", "engine.Slider"),
            "progressBarFillDuration": 0.5,
            "progressBarText": ref("Transition/ProgressBar/Text", "engine.Text"),
            "showTextInPercentage": True}}], [
        fill_area,
        label("Text", "", 28, (0, 0), (600, 48))], active=False)


def tier_completed_popup():
    fields = {
        "background": ref("Background"),
        "villageCompletedScreen": ref("VillageCompleted"),
        "villageCompletedLoadingIndicationHolder": ref("VillageCompleted/Loading"),
        "tierRewardsScreen": ref("Rewards"),
        "rewardGoodsContainer": ref("Rewards/Goods"),
        "transitionScreen": ref("Transition"),
        "progressBarView": ref("Transition/ProgressBar", "ProgressBarView"),
        "progressButton": ref("Button", "engine.Button"),
        "screenEntryTriggerName": "Entry",
        "screenExitTriggerName": "Exit",
        "delayUntilShowProgressBar": 2,
        "tierCompletedAudioClip": {"asset": "Crafting/TierCompleted"},
        "entryAnimationHapticPattern": pattern((0.5, 0.5, 0.05), (0.8, 0.8, 0.08)),
        "tierAwardedHapticPattern": pattern((1.0, 1.0, 0.1)),
        "_showAwardedScreen": True,
        "_shouldCloseVillageAfterTrasition": False,
    }
    completed = node("VillageCompleted", rect((0, 0), (820, 480)), [
        panel(NAVY), animator(SCREEN_ANIMATOR)], [
        label("Title", "Village completed!", 64, (0, 110), (780, 100), ORANGE),
        label("Subtitle", "Every structure is built", 36, (0, 10), (780, 60)),
        label("Hint", "Tap to continue", 30, (0, -170), (780, 50)),
        node("Loading", rect((0, -90), (400, 60)), [], [
            label("Text", "Loading...", 30, (0, 0), (400, 60))], active=False)])
    rewards = node("Rewards", rect((0, 0), (820, 480)), [
        panel(NAVY), animator(SCREEN_ANIMATOR)], [
        label("Title", "Village reward", 56, (0, 160), (780, 90), ORANGE),
        goods_list("Goods", (0, 0), (700, 200)),
        label("Hint", "Tap to continue", 30, (0, -170), (780, 50))], active=False)
    transition = node("Transition", STRETCH, [
        panel(TEAL), animator(TRANSITION_ANIMATOR),
        {"type": "TransitionScreen", "fields": {
            "transitionStartAudioClip": {"asset": "Crafting/TransitionStart"},
            "transitiongAudioClip": {"asset": "Crafting/TransitionLoop"},
            "transitionEndAudioClip": {"asset": "Crafting/TransitionEnd"}}}], [
        label("Title", "On to the next village", 56, (0, 40), (900, 90)),
        progress_bar()], active=False)
    button = node("Button", STRETCH, [
        panel(CLEAR, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("Button", "engine.Image")}}])
    return {"format": "gondel-template/1", "root": {
        "name": "TierCompletedPopup", "rect": STRETCH,
        "components": [{"type": "TierCompletedPopupView", "fields": fields}],
        "children": [node("Background", STRETCH, [panel(SHADE), animator(SCREEN_ANIMATOR)]),
                     completed, rewards, transition, button]}}


def tier_assign_popup():
    fields = {
        "_animator": ref("", "engine.Animator"),
        "rewardGoodsContainer": ref("Panel/Goods"),
        "progressButton": ref("Panel/Collect", "engine.Button"),
        "_entryTrigger": "Entry",
        "_exitTrigger": "Exit",
        "entryAnimationHapticPattern": pattern((0.5, 0.5, 0.05), (0.8, 0.8, 0.08)),
    }
    collect = node("Collect", rect((0, -170), (320, 90)), [
        panel(ORANGE, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("Panel/Collect",
                                                                  "engine.Image")}}], [
        label("Label", "Collect", 40, (0, 0), (320, 90), NAVY)])
    return {"format": "gondel-template/1", "root": {
        "name": "TierAssignJackpotCollectPopup", "rect": STRETCH,
        "components": [panel(SHADE, raycast=True), animator(SCREEN_ANIMATOR),
                       {"type": "TierAssignJackpotCollectPopupView", "fields": fields}],
        "children": [node("Panel", rect((0, 0), (820, 520)), [panel(NAVY)], [
            label("Title", "Village jackpot!", 60, (0, 180), (780, 90), ORANGE),
            goods_list("Goods", (0, 20), (700, 200)),
            collect])]}}


def write_sounds():
    folder = Path(ASSETS) / SOUNDS
    folder.mkdir(parents=True, exist_ok=True)
    entries = []
    for key, name, start, end, seconds in POPUP_SOUNDS:
        sweep(folder / (name + ".wav"), start, end, seconds)
        entries.append({"key": key, "type": "AudioClip", "file": "%s/%s.wav" % (SOUNDS, name),
                        "length": seconds})
    return entries


def main():
    entries = write_animators({
        SCREEN_ANIMATOR: screen_states(),
        # The start sound as the screen comes in, the loop once it is in,
        # the end as it goes.
        TRANSITION_ANIMATOR: screen_states(
            events_in=[{"time": 0.01, "method": "PlayTransitionStartAudio"},
                       {"time": 0.5, "method": "PlayTransitioningAudioOnLoop"}],
            events_out=[{"time": 0.01, "method": "PlayTransitionEndAudio"}],
            length_in=0.6, length_out=0.4)})
    entries += write_sounds()
    for key, name, document in [(TIER_POPUP_KEY, "TierCompletedPopup", tier_completed_popup()),
                                (ASSIGN_POPUP_KEY, "TierAssignJackpotCollectPopup",
                                 tier_assign_popup())]:
        write_json(os.path.join(HERE, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "crafting/templates/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
