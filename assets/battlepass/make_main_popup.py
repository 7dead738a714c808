#!/usr/bin/env python3
"""Writes the pass popup ("BattlePass/MainPopup": the stage list, the level
bar, the vault tile, the timer, the purchase button (the activate button), the skin, the close
button, the input blocker of the opening and the tutorial overlay) with
placeholder art, the tutorial overlay's animator controller (under anim/)
and their catalogue entries (merged into ../catalog.json). Run it again
after editing it; its output is committed."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_views import (DARK, DIM, GOLD, GREEN, GREY, STRETCH, TEMPLATES, WHITE, button,  # noqa: E402
                        image, label, merge_into_catalog, node, ref, rect, template,
                        write_animators, write_json)

TUTORIAL_CONTROLLER = "Anim/BattlePassTutorial"
ENTER, EXIT = 0.3, 0.3  # seconds: a step's look coming in, and going
# The overlay's states in the order the seven "Next" triggers reach them,
# each with the hint it shows and the events its clip calls: the element is
# lifted above the overlay as the step comes in and becomes pressable at
# its end (with the dark area too where the argument is 1).
STEPS = [
    ("Step1", ENTER, "Hint1", 0),
    ("Step1Exit", EXIT, None, None),
    ("Step2", ENTER, "Hint2", 1),
    ("Step2Exit", EXIT, "Hint3", None),
    ("Step3Exit", EXIT, None, None),
    ("Step4", ENTER, "Hint4", 1),
    ("Done", EXIT, None, None),
]
HINTS = {"Hint1": "Claim your first free prize!",
         "Hint2": "Win games to fill your pass level",
         "Hint3": "Here is how the pass works",
         "Hint4": "Premium prizes are even better: take a look!"}


def tutorial_controller():
    clips = []
    for name, length, hint, clicks in STEPS:
        clip = {"name": name, "length": length, "loop": False,
                "tracks": [{"path": "Blocker/" + h, "property": "active",
                            "keys": [[0, 1 if h == hint else 0]]} for h in HINTS]}
        if clicks is not None:
            clip["events"] = [
                {"time": 0.0, "method": "TurnOnCurrentStepObjects"},
                {"time": length, "method": "EnableClickOnButtonAfterAnimationEndFromEvent",
                 "arg": clicks}]
        clips.append(clip)
    names = ["Idle"] + [name for name, _, _, _ in STEPS]
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Next", "type": "trigger"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None}] +
                              [{"name": name, "clip": name} for name, _, _, _ in STEPS],
                    "transitions": [{"from": a, "to": b, "duration": 0,
                                     "conditions": [{"param": "Next", "op": "trigger"}]}
                                    for a, b in zip(names, names[1:])]}]}


def tutorial():
    """The overlay: the dark blocker that takes the taps outside the step's
    element, its hints, and the parent the element is lifted into."""
    hints = [node(h, rect((0, -470), (1400, 70)), [label(text, 44, GOLD)], active=False)
             for h, text in HINTS.items()]
    blocker = node("Blocker", STRETCH, [
        image(DIM, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("Tutorial/Blocker",
                                                                  "engine.Image")}}],
        hints, active=False)
    fields = {
        "_animator": ref("Tutorial", "engine.Animator"),
        "_firstStepExitAnimationClip": {"name": "Step1Exit", "length": EXIT},
        "_progressBarExitAnimationClip": {"name": "Step2Exit", "length": EXIT},
        "_interactionBlocker": ref("Tutorial/Blocker"),
        "_interActionBlockerButton": ref("Tutorial/Blocker", "engine.Button"),
        "_overlayParentPostion": ref("Tutorial/Lifted"),
    }
    # The controller sits by the animator, whose clips call it.
    return node("Tutorial", STRETCH, [
        {"type": "engine.Animator", "fields": {"controller": {"asset": TUTORIAL_CONTROLLER}}},
        {"type": "BattlePassFTUEController", "fields": fields}], [
        blocker, node("Lifted", STRETCH)])


def purchase_button():
    """The premium offer while the player lacks the premium tier: the
    activate button, whose tap offers the purchase over the popup."""
    fields = {"_availablePurchaseButton": ref("Purchase/Activate", "engine.Button"),
              "_notAvailableGO": ref("Purchase/NotAvailable")}
    return node("Purchase", rect((620, 250), (360, 96)), [
        {"type": "BattlePassPopupPurchasePassButtonView", "fields": fields}], [
        {"instance": "BattlePass/ActivateButton", "name": "Activate",
         "rect": rect((0, 0), (360, 96))},
        node("NotAvailable", STRETCH, [image(GREEN)], [
            node("Text", STRETCH, [label("Premium active", 36)])], active=False)])


def main_popup():
    fields = {
        "_battlePassFtueController": ref("Tutorial", "BattlePassFTUEController"),
        "_blockInteractionGO": ref("Blocker"),
        "_delayBeforeAnimating": 0.5,
        "_delayBeforeAnimatingBarWithLevel": 0.3,
        "_delayBeforeAnimatingFTUE": 0.5,
        "_progressBarWithLevelView": ref("BarHolder/Bar",
                                         "BattlePassPopupProgressBarWithLevelView"),
        "_scrollBarPositionSnap": ref("Stages", "ScrollBarPositionSnap"),
        "_stageProgressBarFillDelay": 0.4,
        "_stagesController": ref("Stages/Viewport/Content", "BattlesPassStagesGenerator"),
        "_stageScrollDurationFTUE": 1.0,
        "_vaultStageView": ref("Vault", "BattlePassVaultStateView"),
    }
    close = node("Close", rect((890, 495), (80, 80)), [
        image(GREY, raycast=True),
        button("Close", "BattlePassPopupView", "CloseButtonPressed")], [
        node("X", STRETCH, [label("X", 44)])])
    root = node("BattlePassMainPopup", STRETCH, [
        image(DIM, raycast=True),
        {"type": "BattlePassPopupView", "fields": fields}], [
        {"instance": "BattlePass/PopupSkin", "name": "Skin", "rect": STRETCH},
        node("Header", rect((0, 495), (1920, 90)), [image(DARK)]),
        node("Title", rect((-740, 495), (400, 80)), [label("Battle Pass", 52, GOLD)]),
        # The bar's own holder: the tutorial puts the bar back under it as
        # its last child, which keeps it below the overlay.
        node("BarHolder", rect((-200, 495), (560, 70)), [], [
            {"instance": "BattlePass/PopupProgressBar", "name": "Bar", "rect": STRETCH}]),
        {"instance": "BattlePass/TimerPanel", "name": "Timer",
         "rect": rect((330, 495), (300, 72))},
        close,
        {"instance": "BattlePass/StageList", "name": "Stages",
         "rect": rect((-160, -45), (800, 1000))},
        purchase_button(),
        {"instance": "BattlePass/VaultTile", "name": "Vault",
         "rect": rect((620, -160), (320, 360))},
        node("Caption", rect((620, 100), (420, 60)), [label("Reach the end to open the vault",
                                                             28, WHITE)]),
        # Over everything but the tutorial while the opening plays.
        node("Blocker", STRETCH, [image("#00000001", raycast=True)], active=False),
        tutorial()])
    return template(root)


def main():
    entries = write_animators({"BattlePassTutorial": tutorial_controller()})
    write_json(os.path.join(TEMPLATES, "MainPopup.tpl.json"), main_popup())
    entries.append({"key": "BattlePass/MainPopup", "type": "Template",
                    "file": "templates/battlepass/MainPopup.tpl.json"})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
