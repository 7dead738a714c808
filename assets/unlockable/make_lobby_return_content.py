#!/usr/bin/env python3
"""Writes what the Lobby shows on the return from a match and the player
journey, with placeholder art: the game's comets of coins and gems and their
sounds' catalogue entries (../templates/gondel/comets/), the journey popup,
its three tile templates, its level badge (../templates/unlockable/), their
animator controllers (../anim/) and sprites (art/), and the journey popup's
key in the unlockable features' content container. Catalogue entries are
merged into ../catalog.json: entries already listed keep their place, new
ones go at the end. Run it again after editing it; its output is committed."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
sys.path.insert(0, ASSETS)
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
import pngfile  # noqa: E402
from make_booster_button import merge_into_catalog, node, ref, write_json  # noqa: E402

ART = "unlockable/art"
SPRITE_PREFIX = "Journey/"
POPUP_KEY = "PlayerJourneyPopup"
CONTAINER = os.path.join(HERE, "UnlockableFeaturesContentContainer.data.json")

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1))


def image(color, sprite=None, raycast=True, **more):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = {"asset": SPRITE_PREFIX + sprite}
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color="#FFFFFFFF", alignment="MiddleCenter"):
    return {"type": "engine.Text", "fields": {
        "text": value, "fontSize": size, "alignment": alignment, "color": color}}


def animator(name):
    return {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/" + name}}}


def curve(*keys):
    return {"curve": [list(k) for k in keys]}


LINEAR = curve((0, 0, 1, 1), (1, 1, 1, 1))
EASE_OUT = curve((0, 0, 2, 2), (1, 1, 0, 0))
EASE_IN = curve((0, 0, 0, 0), (1, 1, 2, 2))


# --- art -----------------------------------------------------------------------

def rounded(w, h, radius, colour):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), w - radius)
        cy = min(max(y + 0.5, radius), h - radius)
        return colour if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius else CLEAR
    return pixel


def disc(size, colour, ring=None):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        if d > 1:
            return CLEAR
        if ring and d > 0.82:
            return ring
        return colour
    return pixel


def padlock(size=64):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        body = 0.22 < u < 0.78 and 0.1 < v < 0.55
        d = math.hypot(u - 0.5, v - 0.58)
        shackle = 0.17 < d < 0.27 and v > 0.55
        return WHITE if body or shackle else CLEAR
    return pixel


def star(size=64):
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        r, a = math.hypot(u, v), math.atan2(v, u)
        edge = 0.25 + 0.2 * math.cos(5 * a)
        return WHITE if r < edge else CLEAR
    return pixel


SPRITES = {
    "Panel": (64, 64, rounded(64, 64, 18, WHITE)),
    "Tile": (64, 64, rounded(64, 64, 14, WHITE)),
    "Badge": (64, 64, disc(64, WHITE, (255, 255, 255, 180))),
    "Lock": (64, 64, padlock()),
    "Star": (64, 64, star()),
    "Marker": (64, 64, disc(64, WHITE)),
}


def write_sprites():
    os.makedirs(os.path.join(ASSETS, ART), exist_ok=True)
    entries = []
    for name, (w, h, pixel) in SPRITES.items():
        with open(os.path.join(ASSETS, ART, name + ".png"), "wb") as out:
            out.write(pngfile.from_function(w, h, pixel))
        entries.append({"key": SPRITE_PREFIX + name, "type": "Sprite",
                        "file": "%s/%s.png" % (ART, name),
                        "border": [20, 20, 20, 20]} if name in ("Panel", "Tile") else
                       {"key": SPRITE_PREFIX + name, "type": "Sprite",
                        "file": "%s/%s.png" % (ART, name)})
    return entries


# --- animators -----------------------------------------------------------------

def trigger(name):
    return {"name": name, "type": "trigger"}


def on(param, to):
    return {"from": "Any", "to": to, "duration": 0,
            "conditions": [{"param": param, "op": "trigger"}]}


def shows(length, *paths_on, paths_off=()):
    tracks = [{"path": p, "property": "active", "keys": [[0, 1]]} for p in paths_on]
    tracks += [{"path": p, "property": "active", "keys": [[0, 0]]} for p in paths_off]
    return length, tracks


def controller(states, default="Idle"):
    """states: name -> (clip length, tracks); a trigger of each name leads there."""
    clips = [{"name": n, "length": length, "loop": False, "tracks": tracks}
             for n, (length, tracks) in states.items()]
    return {"format": "gondel-animator/1",
            "parameters": [trigger(n) for n in states],
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": default,
                        "states": [{"name": "Idle", "clip": None}] +
                                  [{"name": n, "clip": n} for n in states],
                        "transitions": [on(n, n) for n in states]}]}


TILE_LOOKS = ("Glow", "Shade", "Check")


def animators():
    return {
        # The tile's looks: the next unlock glows, a locked one is shaded,
        # an unlocked one shows its check.
        "UnlockFeatureTile": controller({
            "Next": shows(0.3, "Glow", paths_off=("Shade", "Check")),
            "Locked": shows(0.0, "Shade", paths_off=("Glow", "Check")),
            "Active": shows(0.0, "Check", paths_off=("Glow", "Shade")),
        }),
        "PlayerJourneyInfoScreen": controller({"Exit": shows(0.25)}),
    }


def write_animators(documents):
    entries = []
    for name, document in documents.items():
        write_json(os.path.join(ASSETS, "anim", name + ".anim.json"), document)
        entries.append({"key": "Anim/" + name, "type": "AnimatorController",
                        "file": "anim/%s.anim.json" % name})
    return entries


# --- the journey -----------------------------------------------------------------

TILE_SIZE = (620, 180)
BADGE_SIZE = (96, 96)
SPACING = 24
TILE_COLOURS = ("#2A6F97FF", "#6A4C93FF", "#2A9D8FFF")


def tile_template(index):
    colour = TILE_COLOURS[index]
    root = {
        "name": "UnlockFeatureTile%d" % index, "id": "root", "rect": rect((0, 0), TILE_SIZE),
        "components": [
            image(colour, "Tile", type="Sliced"),
            animator("UnlockFeatureTile"),
            {"type": "UnlockFeatureView", "fields": {
                "_animator": ref("#root", "engine.Animator"),
                "_featureImage": ref("Icon", "engine.Image"),
                "_featureName": ref("Name", "engine.Text")}}],
        "children": [
            node("Glow", stretch(), [image("#FFD16640", "Tile", False, type="Sliced")],
                 active=False),
            node("Icon", rect((-220, 0), (128, 128)), [image("#FFFFFFFF", preserveAspect=True)]),
            node("Name", rect((70, 0), (420, 120)), [text("", 34, alignment="MiddleLeft")]),
            node("Check", rect((260, 50), (56, 56)), [image("#FFD166FF", "Star", False)],
                 active=False),
            node("Shade", stretch(), [image("#0B132BB0", "Tile", False, type="Sliced")],
                 [node("Lock", rect((260, 50), (48, 48)), [image("#E5E5E5FF", "Lock", False)])],
                 active=False)]}
    return {"format": "gondel-template/1", "root": root}


def badge_template():
    root = {
        "name": "UnlockFeatureLevelBadge", "id": "root", "rect": rect((0, 0), BADGE_SIZE),
        "components": [{"type": "UnlockFeatureLevelView", "fields": {
            "_levelIndicator": ref("Level", "engine.Text"),
            "_lockContainer": ref("Locked"),
            "_unlockContainer": ref("Unlocked")}}],
        "children": [
            node("Locked", stretch(), [image("#5C677DFF", "Badge", False)]),
            node("Unlocked", stretch(), [image("#FFB703FF", "Badge", False)], active=False),
            node("Level", stretch(), [text("", 34, "#0B132BFF")])]}
    return {"format": "gondel-template/1", "root": root}


def layout(reverse=True, padding=(0, 0, 0, 0), spacing=SPACING, align="LowerCenter"):
    return {"type": "engine.VerticalLayoutGroup", "fields": {
        "padding": dict(zip(("left", "right", "top", "bottom"), padding)), "childAlignment": align, "spacing": spacing,
        "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False,
        "reverseArrangement": reverse}}


def popup_template():
    # The badges sit beside their tiles: the same pitch, centred on them.
    badge_pad = (TILE_SIZE[1] - BADGE_SIZE[1]) // 2
    road = node("Road", rect((0, 0), (160, 0), (0, 0), (0, 0.5), (0, 1)), [], [
        node("Bar", rect((0, 0), (24, -TILE_SIZE[1]), (0.5, 0), (0.5, 0.5), (0.5, 1)), [
            {"type": "engine.Slider", "fields": {
                "minValue": 0, "maxValue": 1, "value": 0, "direction": "BottomToTop",
                "fillRect": ref("Scroll/Content/Road/Bar/Fill")}}], [
            node("Back", stretch(), [image("#FFFFFF30", raycast=False)]),
            node("Fill", rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 0)),
                 [image("#FFB703FF", raycast=False)], [
                     node("MarkerPlace", rect((0, 0), (0, 0), (0.5, 1)))])]),
        node("LevelIcons", stretch(), [
            layout(padding=(0, 0, badge_pad, badge_pad),
                   spacing=TILE_SIZE[1] + SPACING - BADGE_SIZE[1])])])
    stages = node("Stages", rect((90, 0), (TILE_SIZE[0], 0), (0.5, 0), (0.5, 0.5), (0.5, 1)),
                  [layout()])
    content = node("Content", rect((0, 0), (0, 0), (0, 1), (0.5, 1), (1, 1)), [
        {"type": "engine.HorizontalLayoutGroup", "fields": {
            "childControlWidth": False, "childControlHeight": True,
            "childForceExpandWidth": False, "childForceExpandHeight": True, "spacing": 0}},
        {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
        [road, stages])
    scroll = node("Scroll", rect((0, -40), (860, 760)), [
        image("#00000000"), {"type": "engine.RectMask2D"},
        {"type": "engine.ScrollRect", "fields": {
            "horizontal": False, "vertical": True, "content": ref("Scroll/Content"),
            "viewport": ref("Scroll")}}], [content])
    marker = node("LevelMarker", rect((0, 0), (120, 64)), [
        {"type": "PlayerJourneyLevelIndicatorView", "fields": {
            "_levelText": ref("LevelMarker/Text", "engine.Text")}},
        image("#E63946FF", "Tile", False, type="Sliced")],
        [node("Text", stretch(), [text("", 32)])], active=False)
    info = node("Info", stretch(), [
        image("#0B132BF8"), animator("PlayerJourneyInfoScreen"),
        {"type": "PlayerJourneyInfoScreenView", "fields": {
            "_animator": ref("Info", "engine.Animator"),
            "_closeButton": ref("Info/Close", "engine.Button")}}], [
        node("Title", rect((0, 330), (760, 80)), [text("HOW IT WORKS", 48, "#FFB703FF")]),
        node("Body", rect((0, 60), (760, 400)), [text(
            "Every level brings you closer to a new feature.\n"
            "Play matches to level up and unlock them one by one.", 34)]),
        node("Close", rect((0, -330), (260, 84)), [
            image("#2A9D8FFF", "Tile", type="Sliced"), {"type": "engine.Button"}],
            [node("Label", stretch(), [text("GOT IT", 36)])])], active=False)
    root = {
        "name": POPUP_KEY, "id": "root", "rect": rect((0, 0), (980, 960)),
        "components": [
            image("#14213DF5", "Panel", type="Sliced"),
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
            {"type": "PlayerJourneyPopupView", "fields": {
                "darken": True, "block": True,
                "_closeButton": ref("Close", "engine.Button"),
                "_infoButton": ref("InfoButton", "engine.Button"),
                "_infoScreenView": ref("Info"),
                "_scrollRect": ref("Scroll", "engine.ScrollRect"),
                "_slider": ref("Scroll/Content/Road/Bar", "engine.Slider"),
                "_sliderParent": ref("Scroll/Content/Road/Bar", "engine.RectTransform"),
                "_levelIndicatorView": ref("LevelMarker", "PlayerJourneyLevelIndicatorView"),
                "_levelIndicatorPositionHolder": ref("Scroll/Content/Road/Bar/Fill/MarkerPlace"),
                "_stagesHolder": ref("Scroll/Content/Stages"),
                "_stagesLevelIconsHolder": ref("Scroll/Content/Road/LevelIcons"),
                "_unlockFeatureLevelViewPrefab": {"asset": "UnlockFeatureLevelBadge"},
                "_unlockFeatureViewPrefabs": [{"asset": "UnlockFeatureTile%d" % i}
                                              for i in range(len(TILE_COLOURS))]}}],
        "children": [
            node("Title", rect((0, 420), (640, 80)), [text("PLAYER JOURNEY", 52, "#FFB703FF")]),
            node("InfoButton", rect((-410, 420), (84, 84)), [
                image("#2A6F97FF", "Badge"), {"type": "engine.Button"}],
                [node("Label", stretch(), [text("i", 44)])]),
            node("Close", rect((410, 420), (84, 84)), [
                image("#E63946FF", "Badge"), {"type": "engine.Button"}],
                [node("Label", stretch(), [text("X", 40)])]),
            scroll, marker, info]}
    return {"format": "gondel-template/1", "root": root}


# --- the comets --------------------------------------------------------------------

def comet_template(name, item, sound):
    fields = {
        "animDuration": 0.7, "scaleAmount": 0.6, "delayBeforeDestroy": 0.2,
        "CurveX": LINEAR, "CurveY": EASE_IN, "CurveScale": EASE_OUT,
        "delayUntilCometStartMovement": 0.45,
        "goodCometHolder": ref("#holder"),
        "quantityTrailView": ref("#label", "QuarloCometQuantityTrailView"),
        "_cometItem": {"asset": item}, "_startPoint": ref("#start"),
        "_scatteringRadius": 110, "_radiusOffset": 14, "_angleOffset": 0.3,
        "_scatteringMoveDuration": 0.35, "_scatteringScaleDuration": 0.25,
        "_scatteringDelayBetweenCometItems": 0.03,
        "_scatteringCurveX": EASE_OUT, "_scatteringCurveY": EASE_OUT,
        "_scatteringCurveScale": EASE_OUT, "_fadeOutEase": "OutQuad",
        "_curveXOfsset": 1, "_delayBetweenCometItems": 0.07,
        "_singleCometEntryHaptic": "Selection", "_singleCometCompletedHaptic": "LightImpact",
        "_audioClipKey": sound}
    root = {
        "name": name, "id": "root", "rect": rect((0, 0), (10, 10)),
        "components": [{"type": "GondelCometView", "fields": fields}],
        "children": [
            {"name": "Holder", "id": "holder", "rect": rect()},
            {"name": "StartPoint", "id": "start", "rect": rect()},
            {"name": "QuantityTrail", "id": "label", "rect": rect((0, 80), (200, 48)),
             "components": [
                 {"type": "QuarloCometQuantityTrailView", "fields": {
                     "quantityText": ref("#labelText", "engine.Text")}},
                 {"type": "engine.Animator", "fields": {
                     "controller": {"asset": "Comets/QuantityTrail"}}}],
             "children": [{"name": "Text", "id": "labelText", "rect": stretch(),
                           "components": [text("", 36)]}]}]}
    return {"format": "gondel-template/1", "root": root}


SOUNDS = (("Coins_Into_Currency_Single_Lobby", "GoodsEntryAll", 0.16),
          ("LobbyCoinsComet", "CometArrived", 0.07),
          ("LobbyGemsComet", "CometArrived", 0.07),
          ("LobbyCometItemArrived", "CometArrived", 0.07))


def write_templates(documents, folder):
    entries = []
    for key, document in documents:
        name = key.split("/")[-1]
        write_json(os.path.join(ASSETS, "templates", folder, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "templates/%s/%s.tpl.json" % (folder, name)})
    return entries


def fill_container():
    with open(CONTAINER) as f:
        container = json.load(f)
    container["fields"]["_playerJourneyPopupAssetReference"] = {"key": POPUP_KEY}
    write_json(CONTAINER, container)


def main():
    entries = write_sprites()
    entries += write_animators(animators())
    entries += write_templates(
        [(POPUP_KEY, popup_template()), ("UnlockFeatureLevelBadge", badge_template())] +
        [("UnlockFeatureTile%d" % i, tile_template(i)) for i in range(len(TILE_COLOURS))],
        "unlockable")
    entries += write_templates(
        (("Comets/GondelCoinsComet",
          comet_template("GondelCoinsComet", "Comets/CoinItem", "LobbyCometItemArrived")),
         ("Comets/GondelGemsComet",
          comet_template("GondelGemsComet", "Comets/GemItem", "LobbyCometItemArrived"))),
        "gondel/comets")
    for key, wav, length in SOUNDS:
        entries.append({"key": key, "type": "AudioClip", "file": "sounds/%s.wav" % wav,
                        "length": length})
    merge_into_catalog(entries)
    fill_container()


if __name__ == "__main__":
    main()
