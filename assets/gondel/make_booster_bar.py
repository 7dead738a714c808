#!/usr/bin/env python3
"""Writes the booster bar of a match with placeholder art: the bar's
template (presenter, model, view and its animator, the button of
make_booster_button.py, the overlay with its booster card and cancel button,
the card throw, the tutorial's container and free panel), the booster
tutorial's template, the table's darkening screen, their animator
controllers (../anim/), the card switch sound (../sounds/) and their catalogue
entries (merged into ../catalog.json at the end). Run it again after
editing it; its output is committed."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "sounds"))
import make_booster_button as kit  # noqa: E402
from make_popup_sounds import sweep  # noqa: E402

rect, node, image, text, label, ref = kit.rect, kit.node, kit.image, kit.text, kit.label, kit.ref

# The bar sits on the table's booster anchor, 400 right of and 560 below the
# table's centre; the overlay and the throw are placed from the centre.
TABLE_CENTRE = (-400, 560)
OVERLAY = (TABLE_CENTRE[0], TABLE_CENTRE[1] + 170)
BAR_OFFSET = (0, -200)


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
            "size": [0, 0]}


def active_track(path, keys):
    return {"path": path, "property": "active", "keys": [[t, v] for t, v in keys]}


def clip(name, length, tracks=(), loop=False):
    c = {"name": name, "length": length, "loop": loop}
    if tracks:
        c["tracks"] = list(tracks)
    return c


def quiet(component):
    """A graphic that never takes a press (the hand below must)."""
    component["fields"]["raycastTarget"] = False
    return component


def on_trigger(state, trigger=None):
    return {"from": "Any", "to": state, "duration": 0,
            "conditions": [{"param": trigger or state, "op": "trigger"}]}


def back_to(state, target="Idle"):
    return {"from": state, "to": target, "exitTime": 1.0, "duration": 0}


BAR_TRIGGERS = ["Button_Inventory_Entry", "Button_Clicked", "Remove_Cancel",
                "Overlay_ReceiveBooster", "Overlay_Close_Update_Elements", "Overlay_Canceled",
                "Overlay_Close", "EntryV2"]


def bar_animator():
    # Layer 0 names its states after the triggers that enter them. The open
    # overlay stays in "Button_Clicked" (its clip ends, the state stays), so a
    # cancel waits for the opening to finish.
    overlay_on = active_track("Overlay", [(0, 1)])
    cancel_on = active_track("Overlay/Cancel", [(0, 1)])
    clips = [
        clip("BarEntry", 0.3),
        clip("OverlayOpen", 0.35, [overlay_on, cancel_on]),
        clip("CardPicked", 0.2, [active_track("Overlay/Cancel", [(0, 0)])]),
        clip("GetBoosters", 0.5),
        clip("OverlayClose", 0.3, [active_track("Overlay", [(0, 1), (0.3, 0)])]),
        clip("CancelOverlay", 0.4, [active_track("Overlay", [(0, 1), (0.4, 0)])]),
        clip("OverlayCloseNow", 0.05, [active_track("Overlay", [(0, 0)])]),
        # The free panel brings the button's free button: a tap on the bar
        # during the tutorial reaches the bar even while its button is locked.
        clip("FreePanelIn", 0.25, [active_track("Boosters/FreePanel", [(0, 1)]),
                                   active_track("Boosters/Button/Free", [(0, 1)])]),
        clip("FreePanelOut", 0.25, [active_track("Boosters/FreePanel", [(0, 1), (0.25, 0)]),
                                    active_track("Boosters/Button/Free", [(0, 0)])]),
        clip("ThrowV2", 0.6),
    ]
    base_states = [{"name": "Idle", "clip": None},
                   {"name": "Button_Inventory_Entry", "clip": "BarEntry"},
                   {"name": "Button_Clicked", "clip": "OverlayOpen"},
                   {"name": "Remove_Cancel", "clip": "CardPicked"},
                   {"name": "Overlay_ReceiveBooster", "clip": "GetBoosters"},
                   {"name": "Overlay_Close_Update_Elements", "clip": "OverlayClose"},
                   {"name": "Overlay_Canceled", "clip": "CancelOverlay"},
                   {"name": "Overlay_Close", "clip": "OverlayCloseNow"}]
    base_transitions = [on_trigger(t) for t in BAR_TRIGGERS if t != "EntryV2"]
    # The closing states stay current, so that their last keys (the overlay
    # off) hold.
    base_transitions += [back_to("Button_Inventory_Entry")]
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": t, "type": "trigger"} for t in BAR_TRIGGERS],
        "clips": clips,
        "layers": [
            {"name": "Base Layer", "default": "Idle", "states": base_states,
             "transitions": base_transitions},
            {"name": "Free Panel", "default": "None",
             "states": [{"name": "None", "clip": None},
                        {"name": "Show_Free_Panel", "clip": "FreePanelIn"},
                        {"name": "Hide_Free_Panel", "clip": "FreePanelOut"}],
             "transitions": []},
            {"name": "Boosters V2", "default": "Idle",
             "states": [{"name": "Idle", "clip": None}, {"name": "EntryV2", "clip": "ThrowV2"}],
             "transitions": [on_trigger("EntryV2"), back_to("EntryV2")]}]}


def ftue_animator():
    # Each "BoosterFTUE_Next" moves one step: hidden, shown, done.
    nxt = [{"param": "BoosterFTUE_Next", "op": "trigger"}]
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "BoosterFTUE_Next", "type": "trigger"}],
        "clips": [clip("FtueShow", 0.3, [active_track("Panel", [(0, 1)])]),
                  clip("FtueDone", 0.2, [active_track("Panel", [(0, 1), (0.2, 0)])])],
        "layers": [{"name": "Base Layer", "default": "Hidden",
                    "states": [{"name": "Hidden", "clip": None},
                               {"name": "Shown", "clip": "FtueShow"},
                               {"name": "Done", "clip": "FtueDone"}],
                    "transitions": [
                        {"from": "Hidden", "to": "Shown", "duration": 0, "conditions": nxt},
                        {"from": "Shown", "to": "Done", "duration": 0, "conditions": nxt}]}]}


def darkening_animator():
    alpha = 0.72
    dim_in = [active_track("Dim", [(0, 1)]),
              {"path": "Dim", "property": "colorAlpha", "keys": [[0, 0], [0.3, alpha]]}]
    dim_out = [{"path": "Dim", "property": "colorAlpha", "keys": [[0, alpha], [0.3, 0]]},
               active_track("Dim", [(0, 1), (0.3, 0)])]
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Darkning_Entry", "type": "trigger"},
                       {"name": "Darkning_Exit", "type": "trigger"}],
        "clips": [clip("DarkenIn", 0.3, dim_in), clip("DarkenOut", 0.3, dim_out)],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Darkened", "clip": "DarkenIn"},
                               {"name": "Cleared", "clip": "DarkenOut"}],
                    "transitions": [on_trigger("Darkened", "Darkning_Entry"),
                                    on_trigger("Cleared", "Darkning_Exit")]}]}


def bar_template():
    overlay = node("Overlay", rect(OVERLAY, (760, 560)), [
        image("#14213DE6", raycastTarget=False),
        {"type": "BoostersOverlayView", "fields": {
            "_baseCardTemplate": {"asset": "GondelCard"},
            "_boosterParent": ref("Overlay/BoosterParent"),
            "_cancelButton": ref("Overlay/Cancel", "engine.Button"),
            "_chosenCardPosition": ref("Overlay/ChosenCardPosition"),
            "_cardSizeMultiplier": 1.5}}], [
        node("Title", rect((0, 230), (720, 60)), [quiet(text("SWAP A CARD FOR YOUR BOOSTER", 34))]),
        node("BoosterParent", rect((-180, 20), (0, 0))),
        node("Swap", rect((0, 20), (100, 100)), [quiet(text("\u21c4", 80, "#FFB703FF"))]),
        node("ChosenCardPosition", rect((180, 20), (176, 248)), [
            image("#FFFFFF33", raycastTarget=False)], [
            node("Hint", rect((0, 0), (170, 120)), [quiet(text("PICK A\nCARD", 30, "#FFFFFFB0"))])]),
        node("Cancel", rect((0, -220), (260, 80)), [
            image("#E63946FF"), {"type": "engine.Button"}], [label("CANCEL", 34, box=(260, 80))],
            active=False)], active=False)
    root = {
        "name": "PlayerSuperCube", "id": "root", "rect": rect((0, 0), (300, 400)),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/PlayerSuperCube"}}},
            {"type": "PlayerSuperCubeView", "fields": {
                "_animator": ref("#root", "engine.Animator"),
                "_buttonView": ref("Boosters/Button", "GondelSuperCubeButtonView"),
                "_overlayView": ref("Overlay", "BoostersOverlayView"),
                "throwCard": ref("Throw", "BoostersThrowCard"),
                "_cancelOverlayAnimationClip": {"name": "CancelOverlay", "length": 0.4},
                "_getBoostersAnimationClip": {"name": "GetBoosters", "length": 0.5},
                "_boostersFTUEContainer": ref("Boosters/Ftue"),
                # The whole bar is lifted above the darkening and goes back to
                # the table's booster area it was made under.
                "_boostersContainer": ref("#root"),
                "CARD_MOVE_DURATION": 0.25}},
            {"type": "PlayerSuperCubePresenter", "fields": {
                "View": ref("#root", "PlayerSuperCubeView")}}],
        "children": [
            overlay,
            node("Throw", rect(TABLE_CENTRE, (0, 0)), [
                {"type": "BoostersThrowCard", "fields": {
                    "_baseCardPresenterPrefab": {"asset": "GondelCard"},
                    "_boosterParent": ref("Throw")}}]),
            # Below the client's fanned hand, which reaches the booster anchor.
            node("Boosters", rect(BAR_OFFSET, (300, 400)), children=[
                {"instance": "SuperCubeButton", "name": "Button", "rect": rect((0, 0), (300, 400))},
                # The inventory's plus, at the right end of the button's count.
                node("Plus", rect((96, -130), (56, 56)), [
                    image("#2A9D8FFF", "Disc"),
                    {"type": "engine.Button", "fields": {"onClick": [
                        {"target": "#root", "component": "PlayerSuperCubePresenter",
                         "method": "PlusButtonClicked"}]}}], [label("+", 40, box=(56, 56))]),
                node("FreePanel", rect((0, 235), (150, 56)), [image("#2A9D8FFF")], [
                    node("Label", rect((0, 0), (150, 56)), [quiet(text("FREE", 34))])], active=False),
                node("Ftue", rect((0, 0), (0, 0)))])]}
    return {"format": "gondel-template/1", "root": root}


def ftue_template():
    root = {
        "name": "BoostersFtue", "id": "root", "rect": rect((0, 0), (0, 0)),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/BoostersFtue"}}},
            {"type": "BoostersFtueView", "fields": {"_animator": ref("#root", "engine.Animator")}}],
        "children": [
            # Left of the cube and below the client's hand, which the tip
            # must leave in sight: between the hand and the client's seat.
            node("Panel", rect((-340, -30), (400, 130)),
                 [image("#FFFFFFFF", raycastTarget=False)], [
                node("Text", rect((0, 0), (380, 116)), [
                    quiet(text("Your booster is ready!\nTap the super cube to use it.", 25,
                               "#14213DFF"))]),
                # At the panel's right end, towards the cube.
                node("Pointer", rect((215, 0), (40, 40)), [
                    image("#FFB703FF", "Disc", raycastTarget=False)])], active=False)]}
    return {"format": "gondel-template/1", "root": root}


def darkening_template():
    root = {
        "name": "DarkeningBackground", "id": "root", "rect": stretch(),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/DarkeningBackground"}}},
            {"type": "DarkeningBackground", "fields": {"_animator": ref("#root", "engine.Animator")}}],
        "children": [node("Dim", stretch(), [image("#00000000")], active=False)]}
    return {"format": "gondel-template/1", "root": root}


# "BoosterCardAppear" is the card throw's, written with the in-game booster row.
SOUNDS = (("BoosterCardSwitch", 1200.0, 600.0, 0.3),)


def main():
    entries = kit.write_animators({"PlayerSuperCube": bar_animator(),
                                   "BoostersFtue": ftue_animator(),
                                   "DarkeningBackground": darkening_animator()})
    entries += kit.write_templates((("PlayerSuperCube", bar_template()),
                                    ("BoostersFtue", ftue_template()),
                                    ("DarkeningBackground", darkening_template())))
    for name, low, high, length in SOUNDS:
        sweep(os.path.join(kit.ASSETS, "sounds", name + ".wav"), low, high, length)
        entries.append({"key": name, "type": "AudioClip", "file": "sounds/%s.wav" % name,
                        "length": length})
    kit.merge_into_catalog(entries)


if __name__ == "__main__":
    main()
