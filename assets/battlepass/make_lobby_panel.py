#!/usr/bin/env python3
"""Writes the battle pass progress bars and lobby panel with placeholder art:
the lobby panel's bar ("BattlePass/LobbyProgressBar"), the pass popup's bar
("BattlePass/PopupProgressBar"), the pass's own lobby panel
("BattlePass/LobbyPanel") and the game's lobby panel that the Lobby scene
places under its top bar ("Gondel/BattlePassLobbyPanel"), with the animator
controllers they play (under anim/) and their catalogue entries (merged into
../catalog.json). Run it again after editing it; its output is committed."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_views import (CROWN, DARK, GOLD, GREY, GREEN, PURPLE, STRETCH,  # noqa: E402
                        TEMPLATES, WHITE, image, label, merge_into_catalog, node, ref, rect,
                        template, write_animators, write_json)

BAR_CONTROLLER = "Anim/BattlePassProgressBar"
PANEL_CONTROLLER = "Anim/BattlePassLobbyPanel"
GONDEL_PANEL_CONTROLLER = "Anim/GondelBattlePassLobbyPanel"
BONUS_BANK_STATE = "BattlePassCurrentStageProgressBar_BonusBankPrize"
# The panel's looks, one trigger each (Loading is never triggered).
PANEL_STATES = ["CompletedPremium", "CompletedFreemium", "InCompletedFirstTimeRewards",
                "InCompletedNoFirstTimeRewards", "SimpleProgression", "Reload",
                "LoadingFailed", "LevelUp", "Exit"]
EXIT_LENGTH = 0.5
FTUE_CLIPS = [{"name": "BattlePassLobbyFTUEOpen", "length": 0.4},
              {"name": "BattlePassLobbyFTUEClose", "length": 0.3}]


def bar_controller():
    """The bar's vault look: "BonusBank" goes to the bonus-bank prize state,
    which stays; the level indicator's "LevelUp" is its own."""
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": "BonusBank", "type": "trigger"}],
        "clips": [{"name": BONUS_BANK_STATE, "length": 0.4, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Regular",
                    "states": [{"name": "Regular", "clip": None},
                               {"name": BONUS_BANK_STATE, "clip": BONUS_BANK_STATE}],
                    "transitions": [{"from": "Regular", "to": BONUS_BANK_STATE, "duration": 0,
                                     "conditions": [{"param": "BonusBank",
                                                     "op": "trigger"}]}]}]}


def panel_controller():
    lengths = {state: 0.3 for state in PANEL_STATES}
    lengths["Exit"] = EXIT_LENGTH
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": t, "type": "trigger"} for t in PANEL_STATES],
        "clips": [{"name": t, "length": lengths[t], "loop": False} for t in PANEL_STATES],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None}] +
                              [{"name": t, "clip": t} for t in PANEL_STATES],
                    "transitions": [
                        {"from": "Any", "to": t, "duration": 0,
                         "conditions": [{"param": t, "op": "trigger"}]}
                        for t in PANEL_STATES]}]}


def gondel_panel_controller():
    """The game's panel plays the same looks; their clips call the panel at
    their end: every look asks for the animation after a match (which runs
    once, when the match sent battle-pass data), and the completed looks
    start the second phase into the vault when it is due."""
    document = panel_controller()
    for clip in document["clips"]:
        events = []
        if clip["name"] in ("SimpleProgression", "InCompletedNoFirstTimeRewards",
                            "CompletedPremium", "CompletedFreemium"):
            events.append({"time": clip["length"], "method": "PlayPanelAnimationAfterComet"})
        if clip["name"] in ("CompletedPremium", "CompletedFreemium"):
            events.append({"time": clip["length"], "method": "GondelInitSecondPhaseAnimation"})
        if events:
            clip["events"] = events
    return document


def progress_bar(name, component, extra_fields=None, extra_components=(), extra_children=(),
                 size=(360, 64)):
    """The bar: the stage number on the left, the fill over its background,
    the "points/threshold" text over both, the vault's prize per fill."""
    width = size[0] - 80
    fields = {
        "_animator": ref("#root", "engine.Animator"),
        "progressFill": ref("Track/Fill", "engine.RectTransform"),
        "progressBackground": ref("Track", "engine.RectTransform"),
        "progressText": ref("Track/Text", "engine.Text"),
        "levelIndicatorView": ref("Level", "BattlePassLevelIndicationView"),
        "BattlePassVaultLevelIndicationView": ref("VaultPrize",
                                                  "BattlePassVaultLevelIndicationView"),
        "_progressBarAnimTime": 1.5,
        "emptyWidth": 0,
    }
    fields.update(extra_fields or {})
    root = node(name, rect((0, 0), size), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": BAR_CONTROLLER}}},
        {"type": component, "fields": fields}] + list(extra_components), [
        node("Track", rect((40, 0), (width, 30)), [image(DARK)], [
            node("Fill", rect((0, 0), (0, 30), anchor=(0, 0.5), pivot=(0, 0.5)),
                 [image(GREEN)]),
            node("Text", STRETCH, [label("0/0", 24)])]),
        node("Level", rect((-size[0] / 2 + 32, 0), (64, 64)), [
            image(GOLD),
            {"type": "BattlePassLevelIndicationView", "fields": {
                "levelIndicatorText": ref("Level/Number", "engine.Text"),
                "_levelUpTrigger": "LevelUp"}}], [
            node("Number", STRETCH, [label("1", 32, DARK)])]),
        node("VaultPrize", rect((size[0] / 2 + 40, 0), (80, 30)), [
            {"type": "BattlePassVaultLevelIndicationView", "fields": {
                "text": ref("VaultPrize/Text", "engine.Text")}}], [
            node("Text", STRETCH, [label("", 22, GOLD)])])] + list(extra_children))
    return template(root)


def lobby_bar():
    return progress_bar("BattlePassLobbyProgressBar", "LobbyBattlePassProgressBarWithLevelView")


def popup_bar():
    tooltip = node("TextTooltip", rect((0, 80), (320, 80)), [
        image(DARK),
        {"type": "QuarloTextTooltipView", "fields": {
            "_text": ref("TextTooltip/Text", "engine.Text")}}], [
        node("Text", STRETCH, [label("", 24)])], active=False)
    return progress_bar(
        "BattlePassPopupProgressBar", "BattlePassPopupProgressBarWithLevelView",
        extra_fields={
            "_buttonComponent": ref("#root", "engine.Button"),
            "_genericPunchAnimation": ref("#root", "GenericPunchAnimation"),
            "_tooltipCooldown": 1,
            "_tooltipText": "Win games to earn pass points",
            "_tooltipView": ref("TextTooltip", "QuarloTextTooltipView")},
        extra_components=[
            image("#00000001", raycast=True),
            {"type": "engine.Button", "fields": {
                "onClick": [{"target": "#root",
                             "component": "BattlePassPopupProgressBarWithLevelView",
                             "method": "OnClick"}]}},
            {"type": "GenericPunchAnimation", "fields": {"_button": ref("#root",
                                                                        "engine.Button")}}],
        extra_children=[tooltip], size=(560, 70))


def lobby_panel(name, component, extra_methods=(), controller=PANEL_CONTROLLER):
    """The panel: a tap target holding the built-in look with its title, the
    skin holder, the bar, the vault, the timer and the badge; the activate
    button; the loading view; the tutorial highlight."""
    fields = {
        "_loadingView": ref("Loading", "BattlePassLobbyLoadingView"),
        "_animator": ref("#root", "engine.Animator"),
        "_exitAnimationClip": {"name": "Exit", "length": EXIT_LENGTH},
        "_holder": ref("Holder"),
        "_lobbyPanelFTUE": ref("Ftue", "BattlePassLobbyPanelFTUE"),
        "_triggerFTUEIndependently": False,
        "_notificationIcon": ref("Holder/Badge"),
        "_progressBarWithLevelView": ref("Holder/Bar", "LobbyBattlePassProgressBarWithLevelView"),
        "_skinView": ref("Holder", "BattlePassLobbyPanelSkinView"),
        "_stateToAnimationsMap": {"KeyValuePairs": [{"Key": s, "Value": s}
                                                    for s in PANEL_STATES]},
        "_timer": ref("Holder/Timer", "BattlePassTimerPanelView"),
        "_vaultView": ref("Holder/Vault", "BattlePassVaultView"),
    }
    tap = {"type": "engine.Button", "fields": {
        "targetGraphic": ref("Holder", "engine.Image"),
        "onClick": [{"target": "#root", "component": component,
                     "method": "OpenBattlePassAction"}]}}
    activate = node("Activate", rect((210, -60), (110, 44)), [
        image(GOLD, raycast=True),
        {"type": "engine.Button", "fields": {
            "targetGraphic": ref("Holder/Activate", "engine.Image"),
            "onClick": [{"target": "#root", "component": component,
                         "method": "OnActivateButtonClicked"}]}}], [
        node("Text", STRETCH, [label("Gold", 24, DARK)])])
    holder = node("Holder", STRETCH, [
        image(PURPLE, raycast=True), tap,
        {"type": "BattlePassLobbyPanelSkinView", "fields": {
            "_bundleHolder": ref("Holder/Skin"),
            "_defaultHolder": ref("Holder/Default"),
            "_panelTitletextHolder": ref("Holder/TitleHolder")}}], [
        node("Default", STRETCH, [], [
            node("Crown", rect((-225, 45), (60, 45)), [image(WHITE, CROWN)])]),
        node("Skin", STRETCH),
        node("TitleHolder", rect((-140, 58), (220, 44)), [], [
            node("Title", STRETCH, [label("Battle Pass", 32, GOLD)])]),
        {"instance": "BattlePass/LobbyProgressBar", "name": "Bar",
         "rect": rect((-80, 0), (360, 64))},
        {"instance": "BattlePass/LobbyVault", "name": "Vault",
         "rect": rect((-60, -62), (260, 50)), "active": True},
        {"instance": "BattlePass/TimerPanel", "name": "Timer",
         "rect": rect((125, 50), (300, 72))},
        activate,
        node("Badge", rect((262, 80), (36, 36)), [image("#E63946FF")], [
            node("Mark", STRETCH, [label("!", 26)])], active=False)])
    loading = node("Loading", STRETCH, [
        {"type": "BattlePassLobbyLoadingView", "fields": {
            "loadingFailedContainer": ref("Loading/Failed"),
            "loadingInProgressContainer": ref("Loading/InProgress"),
            "timeoutDuration": 10}}], [
        node("InProgress", STRETCH, [], active=False),
        node("Failed", STRETCH, [], active=False)])
    ftue = node("Ftue", STRETCH, [
        {"type": "engine.ClipPlayer", "fields": {"clips": FTUE_CLIPS,
                                                 "playAutomatically": False}},
        {"type": "BattlePassLobbyPanelFTUE", "fields": {
            "_animation": ref("Ftue", "engine.ClipPlayer"),
            "_openFTUEclip": FTUE_CLIPS[0], "_closeFTUEclip": FTUE_CLIPS[1]}}])
    components = [
        {"type": "engine.Animator", "fields": {"controller": {"asset": controller}}},
        {"type": component, "fields": fields}] + list(extra_methods)
    root = node(name, rect((0, 0), (560, 180)), components, [holder, loading, ftue])
    return template(root)


def main():
    entries = write_animators({"BattlePassProgressBar": bar_controller(),
                               "BattlePassLobbyPanel": panel_controller(),
                               "GondelBattlePassLobbyPanel": gondel_panel_controller()})
    for key, folder, name, document in [
            ("BattlePass/LobbyProgressBar", "battlepass", "LobbyProgressBar", lobby_bar()),
            ("BattlePass/PopupProgressBar", "battlepass", "PopupProgressBar", popup_bar()),
            ("BattlePass/LobbyPanel", "battlepass", "LobbyPanel",
             lobby_panel("BattlePassLobbyPanel", "BattlePassLobbyPanelView")),
            ("Gondel/BattlePassLobbyPanel", "battlepass", "GondelLobbyPanel",
             lobby_panel("GondelBattlePassLobbyPanel", "GondelBattlePassLobbyPanelView", [
                 # Pass points reaching the panel after a match start its
                 # animation to the new progress.
                 {"type": "QuarloCometTarget", "fields": {
                     "goodTypeCode": "PP",
                     "onCometCompletionFinish": [{
                         "target": "#root", "component": "GondelBattlePassLobbyPanelView",
                         "method": "PlayPanelAnimationAfterComet"}]}}],
                         controller=GONDEL_PANEL_CONTROLLER))]:
        write_json(os.path.join(TEMPLATES, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "templates/%s/%s.tpl.json" % (folder, name)})
    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
