#!/usr/bin/env python3
"""Writes the pass popup's stage list pieces with placeholder art: the stage
tiles ("BattlePass/StageTile", "BattlePass/PremiumStageTile"), the stage row
("BattlePass/StageRow": a tile per tier, the bar segment and the stage
lines) and the list ("BattlePass/StageList": a scroll view whose content
builds the rows), with the animator controllers they play (under anim/) and
their catalogue entries (merged into ../catalog.json). Run it again after
editing it; its output is committed."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
sys.path.insert(0, HERE)
from make_booster_button import merge_into_catalog, node, ref, rect, write_animators, write_json  # noqa: E402
from make_views import COIN, CROWN, DARK, DIM, GOLD, GREEN, GREY, PURPLE, WHITE, image, label  # noqa: E402

TEMPLATES = os.path.join(ASSETS, "templates", "battlepass")
TILE_CONTROLLER, ROW_CONTROLLER = "Anim/BattlePassStageTile", "Anim/BattlePassStageRow"
TILE_W, TILE_H, ROW_W, ROW_H, BAR_W = 300, 180, 760, 200, 90

# The tile's looks: each state shows its badges and hides the others.
LOOKS = ["Dim", "Glow", "Check", "Loading", "Claim"]
STATES = {
    "Locked": ["Dim"],
    "InProgress": ["Dim"],
    "Pending": ["Dim"],
    "Claimable": ["Glow", "Claim"],
    "ClaimableImmediate": ["Glow", "Claim"],
    "Loading": ["Glow", "Loading", "Claim"],
    "Collected": ["Check"],
}
TRIGGERS = {"L": "Locked", "I": "InProgress", "P": "Pending", "C": "Claimable",
            "CI": "ClaimableImmediate", "LoadingKey": "Loading", "A": "Collected"}


def looks_clip(state, length):
    shown = STATES[state]
    return {"name": state, "length": length, "loop": False,
            "tracks": [{"path": "Looks/" + look, "property": "active",
                        "keys": [[0, 1 if look in shown else 0]]} for look in LOOKS]}


def tile_controller():
    states = list(STATES)
    lengths = {s: (0.0 if s == "ClaimableImmediate" else 0.25) for s in states}
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": s, "type": "trigger"} for s in states],
        "clips": [looks_clip(s, lengths[s]) for s in states],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None}] +
                              [{"name": s, "clip": s} for s in states],
                    "transitions": [{"from": "Any", "to": s, "duration": 0,
                                     "conditions": [{"param": s, "op": "trigger"}]}
                                    for s in states]}]}


def row_controller():
    lines = {"ShowLines": (0.5, 1), "ShowLinesImmediate": (0.0, 1), "RemoveLines": (0.4, 0)}
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": s, "type": "trigger"} for s in lines],
        "clips": [{"name": s, "length": length, "loop": False,
                   "tracks": [{"path": "Lines", "property": "active", "keys": [[0, shown]]}]}
                  for s, (length, shown) in lines.items()],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None}] +
                              [{"name": s, "clip": s} for s in lines],
                    "transitions": [{"from": "Any", "to": s, "duration": 0,
                                     "conditions": [{"param": s, "op": "trigger"}]}
                                    for s in lines]}]}


def text_tooltip(at=""):
    return node("TextTooltip", rect((0, 0), (300, 90)), [
        image(DARK),
        {"type": "QuarloTextTooltipView", "fields": {
            "_text": ref(at + "TextTooltip/Text", "engine.Text"),
            "_config": {"SelfClosingTimer": 2, "OffsetDistanceFromTarget": 110}}}], [
        node("Text", rect((0, 0), (280, 80)), [label("", 26)])], active=False)


def tile(premium):
    view = "BattlePassPremiumTierStepView" if premium else "BattlePassTierStepView"
    fields = {
        "_actionButton": ref("#root", "engine.Button"),
        "_claimButton": ref("Looks/Claim", "engine.Button"),
        "_genericPunchAnimation": ref("#root", "GenericPunchAnimation"),
        "_goodsListTooltipView": ref("GoodsTooltip", "QuarloGoodsListTooltipView"),
        "_textTooltipView": ref("TextTooltip", "QuarloTextTooltipView"),
        "_tooltipCooldown": 1,
        "_regularStepIncompletedTooltipText": "Reach this stage to unlock its prize",
        "_tooltipCompletedText": "Prize collected",
        "_tooltipUnlockedText": "Stage unlocked!",
        "animatior": ref("#root", "engine.Animator"),
        "goodsHolder": ref("Goods"),
        "_goodsListView": ref("Goods", "QuarloGoodsListView"),
        "tierStepStateToAnimationTrigger": {"KeyValuePairs": [
            {"Key": k, "Value": v} for k, v in TRIGGERS.items()]},
    }
    if premium:
        fields["_lockGO"] = ref("Lock")
    children = [
        node("Goods", rect((0, 10), (260, 120)), [
            {"type": "QuarloGoodsListView", "fields": {"config": {"gridDimensions": {"x": 2, "y": 1}}}}]),
        node("Looks", rect((0, 0), (TILE_W, TILE_H)), [], [
            node("Dim", rect((0, 0), (TILE_W, TILE_H)), [image("#00000078")], active=False),
            node("Glow", rect((0, TILE_H / 2 - 4), (TILE_W, 8)), [image(GOLD)], active=False),
            node("Check", rect((TILE_W / 2 - 28, TILE_H / 2 - 28), (40, 40)), [image(GREEN)],
                 active=False),
            node("Loading", rect((0, 0), (80, 80)), [image(GREY)], active=False),
            node("Claim", rect((0, -TILE_H / 2 + 26), (150, 44)), [
                image(GREEN, raycast=True),
                {"type": "engine.Button", "fields": {
                    "targetGraphic": ref("Looks/Claim", "engine.Image")}}], [
                node("Label", rect((0, 0), (150, 44)), [label("Claim", 26)])], active=False),
        ]),
        text_tooltip(),
        {"instance": "GoodsTooltips/Tooltip", "name": "GoodsTooltip", "active": False},
    ]
    if premium:
        children.insert(2, node("Lock", rect((TILE_W / 2 - 34, TILE_H / 2 - 30), (48, 36)),
                                [image(WHITE, CROWN)]))
    root = node("BattlePassPremiumStageTile" if premium else "BattlePassStageTile",
                rect((0, 0), (TILE_W, TILE_H)), [
                    image(PURPLE if premium else "#3A2A5CFF", raycast=True),
                    # Before the animator: a disabled tile reads the
                    # animator's state before the animator resets it.
                    {"type": view, "fields": fields},
                    {"type": "engine.Animator", "fields": {"controller": {"asset": TILE_CONTROLLER}}},
                    {"type": "engine.Button", "fields": {"targetGraphic": ref("#root", "engine.Image")}},
                    {"type": "GenericPunchAnimation", "fields": {"_button": ref("#root", "engine.Button")}}],
                children)
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def stage_row():
    bar = node("Bar", rect((0, 0), (BAR_W, ROW_H)), [
        image("#00000000", raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("Bar", "engine.Image"),
                                             "onClick": [{"target": "Bar",
                                                          "component": "BattlePassStepProgressBarView",
                                                          "method": "OnClick"}]}},
        {"type": "GenericPunchAnimation", "fields": {"_button": ref("Bar", "engine.Button")}},
        {"type": "BattlePassStepProgressBarView", "fields": {
            "_fillImage": ref("Bar/Track/Fill"),
            "_fillStartingPoint": ref("Bar/Track/FillStart"),
            "_genericPunchAnimation": ref("Bar", "GenericPunchAnimation"),
            "_stageCompletedSprite": {"asset": COIN},
            "_stageText": ref("Bar/StageBG/Number", "engine.Text"),
            "_stageTextBG": ref("Bar/StageBG", "engine.Image"),
            "_tooltipCompletedText": "Stage complete",
            "_tooltipCooldown": 1,
            "_tooltipIncompletedText": "Earn pass points to complete this stage",
            "_tooltipView": ref("Bar/TextTooltip", "QuarloTextTooltipView")}}], [
        node("Track", rect((0, 0), (24, ROW_H)), [image(GREY), {"type": "engine.RectMask2D"}], [
            node("FillStart", rect((0, 0), (24, 0)), []),
            node("Fill", rect((0, ROW_H), (24, ROW_H)), [image(GOLD)])]),
        node("StageBG", rect((0, 0), (64, 64)), [image(DARK)], [
            node("Number", rect((0, 0), (64, 64)), [label("", 30)])]),
        text_tooltip("Bar/"),
    ])
    fields = {
        "_animator": ref("#root", "engine.Animator"),
        "_progressBarView": ref("Bar", "BattlePassStepProgressBarView"),
        "_removeStageLines": "RemoveLines",
        "_showStageLines": "ShowLines",
        "_showStageLinesClip": "ShowLines",
        "_showStageLinesExitClip": "RemoveLines",
        "_showStageLinesImmediate": "ShowLinesImmediate",
        "_tiles": [ref("FreeTile", "BattlePassTierStepView"),
                   ref("PremiumTile", "BattlePassPremiumTierStepView")],
    }
    offset = (BAR_W + TILE_W) / 2 + 20
    root = node("BattlePassStageRow", rect((0, 0), (ROW_W, ROW_H), pivot=(0.5, 1)), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": ROW_CONTROLLER}}},
        {"type": "BattlePassStageView", "fields": fields}], [
        node("Lines", rect((0, 0), (ROW_W, ROW_H)), [image("#F4C43030")], active=False),
        {"instance": "BattlePass/StageTile", "name": "FreeTile",
         "rect": rect((-offset, 0), (TILE_W, TILE_H))},
        bar,
        {"instance": "BattlePass/PremiumStageTile", "name": "PremiumTile",
         "rect": rect((offset, 0), (TILE_W, TILE_H))},
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def stage_list():
    content = node("Content", rect((0, 0), (ROW_W, 0), anchor=(0.5, 1), pivot=(0.5, 1)), [
        {"type": "engine.VerticalLayoutGroup", "fields": {
            "childAlignment": "UpperCenter", "childControlWidth": False,
            "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}},
        {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
        {"type": "BattlesPassStagesGenerator", "fields": {
            "_stageHolderViewComp": {"asset": "BattlePass/StageRow"}}}])
    root = node("BattlePassStageList", rect((0, 0), (ROW_W + 40, 1000)), [
        image(DIM, raycast=True),
        {"type": "engine.ScrollRect", "fields": {
            "horizontal": False, "vertical": True, "movementType": "Clamped",
            "content": ref("Viewport/Content"), "viewport": ref("Viewport")}},
        {"type": "ScrollBarPositionSnap", "fields": {
            "_selfRectTransform": ref("#root"),
            "elementsParent": ref("Viewport/Content"),
            "scrollRect": ref("#root", "engine.ScrollRect"),
            "scrollRectContent": ref("Viewport/Content")}}], [
        node("Viewport", rect((0, 0), (ROW_W + 40, 1000)), [{"type": "engine.RectMask2D"}],
             [content])])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def main():
    entries = write_animators({"BattlePassStageTile": tile_controller(),
                               "BattlePassStageRow": row_controller()})
    for key, name, document in [
            ("BattlePass/StageTile", "StageTile", tile(False)),
            ("BattlePass/PremiumStageTile", "PremiumStageTile", tile(True)),
            ("BattlePass/StageRow", "StageRow", stage_row()),
            ("BattlePass/StageList", "StageList", stage_list())]:
        write_json(os.path.join(TEMPLATES, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "templates/battlepass/%s.tpl.json" % name})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
