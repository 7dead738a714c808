#!/usr/bin/env python3
"""Writes the match's goods bag and its mission-token display with
placeholder art: the sprites in igmi/ (the bag, a token disc, a spark), the
animator controllers of the bag and of a token counter (../anim/), the
templates of the bag (with its in-game goods handler and comet manager), of
one token counter (with its token comet and its curves) and of the two token
particle effects (../templates/gondel/), the particle table by challenge
kind (igmi/), and their catalogue entries, merged at the end of
../catalog.json. Run it again after editing it; its output is committed."""
import math
import os

from make_booster_button import (ASSETS, CLEAR, image, merge_into_catalog, node, rect, ref,
                                 text, write_animators, write_json, write_sprites,
                                 write_templates)

ART = "gondel/igmi"
SPRITE_PREFIX = "IGMI/"


def bag(x, y, w=160, h=160):
    # A satchel: a rounded body with a darker flap and a clasp.
    cx, top = w / 2, 34
    if y < top:
        # The handle: a ring above the body.
        r = math.hypot(x + 0.5 - cx, y + 0.5 - top) / 34
        return (120, 72, 32, 255) if 0.72 <= r <= 1.0 else CLEAR
    rx = min(x + 0.5, w - x - 0.5)
    ry = h - y - 0.5
    if rx < 14 and ry < 14 and math.hypot(14 - rx, 14 - ry) > 14:
        return CLEAR
    if abs(x + 0.5 - cx) < 12 and 70 <= y < 94:
        return (255, 209, 102, 255)
    if y < 82:
        return (139, 86, 40, 255)
    return (176, 112, 52, 255)


def token(x, y, size=96):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    if r > 1.0:
        return CLEAR
    if r > 0.82:
        return (214, 140, 0, 255)
    # A five-pointed star in the middle of the disc.
    angle = math.atan2(y + 0.5 - size / 2, x + 0.5 - size / 2) + math.pi / 2
    edge = 0.38 + 0.22 * abs(math.cos(2.5 * angle))
    return (255, 244, 214, 255) if r < edge else (255, 183, 3, 255)


def spark(x, y, size=24):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    if r > 1.0:
        return CLEAR
    return (255, 255, 255, int(255 * (1.0 - r) ** 0.6))


SPRITES = {
    "Bag": (160, 160, bag),
    "Token": (96, 96, token),
    "Spark": (24, 24, spark),
}


def sprite(name):
    return {"asset": SPRITE_PREFIX + name}


def curve(*keys):
    return {"curve": [list(k) for k in keys]}


LINEAR = curve((0, 0, 1, 1), (1, 1, 1, 1))
EASE_IN = curve((0, 0, 0, 0), (1, 1, 2, 2))
EASE_OUT = curve((0, 0, 2, 2), (1, 1, 0, 0))
# Horizontal eases that swing out before closing in, so that tokens leaving
# together part ways.
SWING_LEFT = curve((0, 0, -1.5, -1.5), (0.5, 0.2, 1.2, 1.2), (1, 1, 2, 2))
SWING_RIGHT = curve((0, 0, 3, 3), (0.5, 0.9, 0.6, 0.6), (1, 1, 0, 0))

PLACEMENT = {"MaxGoodsInRow": 3, "MaxNumberOfRows": 2, "TokenRepositionDuration": 0.25,
             "XSpacing": 118, "YSpacing": 118}


def bag_template():
    root = {
        "name": "GondelGoodsInventory", "id": "bag",
        "rect": rect((-170, 330), (160, 160), anchor=(1, 0)),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GondelGoodsInventory"}}},
            image("#FFFFFFFF", sprite=sprite("Bag")),
            {"type": "engine.Button"},
            {"type": "GoodsInventoryView", "fields": {
                "goodsCountText": ref("Count/Text", "engine.Text"),
                "goodsTextContainer": ref("Count"),
                "tooltipTemplate": {"asset": "GoodsTooltips/Tooltip"},
                "_cometStartRectTransform": ref("CometStart"),
                "_cometEndRectTransform": ref("CometEnd"),
                "_delayBeforeEntry": 0.5, "_delayBeforeCometStart": 0.2,
                "_delayBeforeBagOpen": 0.3, "_delayBeforeBagClose": 0.4,
                "_closeBagTrigger": "Close"}},
            {"type": "InGameGoodsCometManager", "fields": {
                "_timeBetweenComets": 0.15, "_delayBeforeOutAnimation": 0.35,
                "_inventoryView": ref("#bag", "GoodsInventoryView"),
                "_backpackGoodsReceiveClipName": "IGMI_Bag_Receive"}},
            {"type": "InGameGoodsViewHandler", "fields": {
                "_cometManager": ref("#bag", "InGameGoodsCometManager"),
                "_goodContainerTemplate": {"key": "IGMITokenView"},
                "_goodsParent": ref("Tokens"),
                "_particlesByChallengeTypeAssetReference": {"key": "IGMITokenParticles"},
                "_objectPlacementEventInvokeDelay": 0.4,
                "_tokenEntryAudioClipName": "IGMI_Token_Entry",
                "_goodsPlacementData": PLACEMENT}}],
        "children": [
            node("Count", rect((58, 58), (48, 48)), [image("#E63946FF", sprite=sprite("Spark"))], [
                node("Text", rect((0, 0), (48, 48)), [text("", 30)])], active=False),
            # The tokens gather above the bag, the first row centred on it.
            node("Tokens", rect((0, 210), (0, 0))),
            node("CometEnd", rect((0, 10), (10, 10))),
            node("CometStart", rect((0, 260), (10, 10)))]}
    return {"format": "gondel-template/1", "root": root}


def token_template():
    root = {
        "name": "IGMITokenView", "id": "token", "rect": rect((0, 0), (104, 104)),
        "components": [
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/IGMITokenView"}}},
            {"type": "InGameGoodViewContainer", "fields": {
                "_animator": ref("#token", "engine.Animator"),
                "_goodView": ref("Good", "QuarloGoodsListView"),
                "_introParticlesParent": ref("IntroParticles"),
                "_cometParticlesParent": ref("CometParticles"),
                "_counterText": ref("Counter", "engine.Text"),
                "_cometAudioClipName": "IGMI_Token_Comet"}},
            {"type": "GondelIGMITokenCometView", "fields": {
                "animDuration": 0.55, "scaleAmount": -0.45, "delayBeforeDestroy": 0.1,
                "delayUntilCometStartMovement": 0,
                "CurveX": LINEAR, "CurveY": EASE_IN, "CurveScale": EASE_OUT,
                "_curveXList": [LINEAR, SWING_LEFT, SWING_RIGHT]}}],
        "children": [
            node("IntroParticles", rect((0, 0), (0, 0))),
            # The goods widget shows the token's kind; the disc drawn over it
            # stands in until the kinds have their own art.
            node("Good", rect((0, 0), (80, 80)), [
                {"type": "QuarloGoodsListView", "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
            node("Icon", rect((0, 0), (96, 96)), [image("#FFFFFFFF", sprite=sprite("Token"),
                                                        raycastTarget=False)]),
            node("CounterBack", rect((30, -36), (64, 40)), [image("#1D3557E6", raycastTarget=False)]),
            node("Counter", rect((30, -36), (64, 40)), [text("x1", 30)]),
            node("CometParticles", rect((0, 0), (0, 0)), active=False)]}
    return {"format": "gondel-template/1", "root": root}


def particles_template(name, fields):
    root = {"name": name, "rect": rect((0, 0), (0, 0)),
            "components": [{"type": "engine.ParticleSystem", "fields": fields}]}
    return {"format": "gondel-template/1", "root": root}


INTRO_PARTICLES = {
    "maxParticles": 24, "duration": 0.4, "loop": False, "playOnAwake": True,
    "emissionRate": 0, "bursts": [{"time": 0, "count": 18}],
    "startLifetime": {"min": 0.3, "max": 0.6}, "startSpeed": {"min": 120, "max": 260},
    "startSize": {"min": 8, "max": 16},
    "startColor": {"min": "#FFD166FF", "max": "#FFFFFFFF"}, "gravity": [0, 0, 0],
    "sprite": sprite("Spark"), "seed": 11}
COMET_PARTICLES = {
    "maxParticles": 40, "duration": 1, "loop": True, "playOnAwake": True,
    "emissionRate": 40, "startLifetime": {"min": 0.2, "max": 0.4},
    "startSpeed": {"min": 10, "max": 40}, "startSize": {"min": 6, "max": 12},
    "startColor": {"min": "#FFB703C0", "max": "#FFF4D6FF"}, "gravity": [0, 0, 0],
    "sprite": sprite("Spark"), "seed": 13}

# The kinds a match awards tokens for: each shares the two effects.
PARTICLE_KINDS = ["WinAndColorSwitchXTimes", "WinAndPlayXSuperCube", "WinAndCompleteXPhases",
                  "WinXGamesInARowXBet", "WinXGamesXBet", "WinAndPlayXSuperCards"]


def particle_table():
    entry = {"InAnimationParticles": {"key": "IGMITokenIntroParticles"},
             "CometAnimationParticles": {"key": "IGMITokenCometParticles"}}
    return {"format": "gondel-data/1", "type": "InGameTokenParticlesByChallengeType",
            "fields": {"ParticlesByChallengeType": {
                "keys": PARTICLE_KINDS, "values": [entry for _ in PARTICLE_KINDS]}}}


def states(names, toSelf=True):
    layer_states = [{"name": "Idle", "clip": None}]
    transitions = []
    for state in names:
        layer_states.append({"name": state, "clip": state})
        transitions.append({"from": "Any", "to": state, "toSelf": toSelf, "duration": 0,
                            "conditions": [{"param": state, "op": "trigger"}]})
    return layer_states, transitions


def animators():
    base = ["Entry", "Exit", "Open", "Close", "Punch"]
    notif = ["Entry_Notif", "Exit_Notif"]
    lengths = {"Entry": 0.4, "Exit": 0.3, "Open": 0.25, "Close": 0.25, "Punch": 0.2,
               "Entry_Notif": 0.25, "Exit_Notif": 0.25}
    base_states, base_moves = states(base)
    notif_states, notif_moves = states(notif)
    bag_animator = {
        "format": "gondel-animator/1",
        "parameters": [{"name": n, "type": "trigger"} for n in base + notif],
        "clips": [{"name": n, "length": lengths[n], "loop": False} for n in base + notif],
        "layers": [{"name": "Base Layer", "default": "Idle", "states": base_states,
                    "transitions": base_moves},
                   {"name": "Notif", "default": "Idle", "states": notif_states,
                    "transitions": notif_moves}]}
    token_states, token_moves = states(["Entry", "Update", "Exit"])
    token_animator = {
        "format": "gondel-animator/1",
        "parameters": [{"name": n, "type": "trigger"} for n in ("Entry", "Update", "Exit")],
        "clips": [{"name": "Entry", "length": 0.3, "loop": False},
                  # The counter text follows a bump once its pulse starts.
                  {"name": "Update", "length": 0.25, "loop": False,
                   "events": [{"time": 0, "method": "UpdateCounterText"}]},
                  {"name": "Exit", "length": 0.2, "loop": False}],
        "layers": [{"name": "Base Layer", "default": "Idle", "states": token_states,
                    "transitions": token_moves}]}
    return {"GondelGoodsInventory": bag_animator, "IGMITokenView": token_animator}


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_animators(animators())
    entries += write_templates((
        ("GondelGoodsInventory", bag_template()),
        ("IGMITokenView", token_template()),
        ("IGMITokenIntroParticles", particles_template("IGMITokenIntroParticles", INTRO_PARTICLES)),
        ("IGMITokenCometParticles", particles_template("IGMITokenCometParticles", COMET_PARTICLES))))
    write_json(os.path.join(ASSETS, ART, "IGMITokenParticles.data.json"), particle_table())
    entries.append({"key": "IGMITokenParticles", "type": "DataAsset",
                    "file": ART + "/IGMITokenParticles.data.json"})

    # The display's sounds, written by ../sounds/make_igmi_sounds.py.
    for name, length in (("IGMI_Token_Entry", 0.25), ("IGMI_Token_Comet", 0.3),
                         ("IGMI_Bag_Receive", 0.2)):
        entries.append({"key": name, "type": "AudioClip", "file": "sounds/%s.wav" % name,
                        "length": length})

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
