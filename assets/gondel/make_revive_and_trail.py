#!/usr/bin/env python3
"""Writes the revive screens and the experience trail with placeholder art:
their sprites in revive/ (a star, the trail's flag and its ant), the animator controllers of the
screens and of one phase star (../anim/), the templates of the two
about-to-lose screens, a star, a star's shadow, the trail (the lobby's and the end-game
screen's) and its step slots
(../templates/gondel/), and their catalogue entries (merged into
../catalog.json: entries already listed keep their place, new ones go at the
end). The shapes, rectangles and PNG writer are the booster button's. Run it
again after editing it; its output is committed."""
import math
import os

from make_booster_button import (CLEAR, WHITE, merge_into_catalog, node, png, rect, ref, text,
                                 write_json)

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
ART = "gondel/revive"



def price_text(size):
    # The price is written with the goods' inline sprite tag.
    label = text("", size, rich=True)
    label["fields"]["spriteSet"] = {"asset": "GoodsTextSprites"}
    return label

def star(x, y, size=96, points=5, inner=0.45):
    dx, dy = x + 0.5 - size / 2, size / 2 - (y + 0.5)
    r = math.hypot(dx, dy) / (size / 2)
    angle = (math.atan2(dx, dy) % (2 * math.pi / points)) / (2 * math.pi / points)
    # The outline runs from the tip (1) to the notch (inner) and back.
    edge = inner + (1 - inner) * abs(1 - 2 * angle)
    return WHITE if r <= edge else CLEAR


def flag(x, y, w=64, h=96):
    if 6 <= x < 12:
        return (230, 230, 230, 255)
    if x >= 12 and y < 48 and (x - 12) < (48 - abs(y - 24) * 2):
        return (255, 183, 3, 255)
    return CLEAR


def ant(x, y, size=64):
    """A round ant head with two eyes and feelers, the trail's walker."""
    cx, cy = x + 0.5 - size / 2, y + 0.5 - size / 2 - 6
    r = math.hypot(cx, cy) / (size * 0.36)
    for ex in (-9, 9):
        if math.hypot(cx - ex, cy + 2) < 5:
            return (20, 20, 20, 255)
    if r <= 1.0:
        return (193, 70, 48, 255)
    feeler = abs(abs(cx) - (-cy - 14) * 0.6) < 2.0 and -cy > 14 and -cy < 30
    return (90, 35, 25, 255) if feeler else CLEAR


SPRITES = {
    "Revive/Star": (96, 96, star),
    "AntTrail/Flag": (64, 96, flag),
    "AntTrail/Ant": (64, 64, ant),
}


def image(color, key=None, **more):
    fields = {"color": color, "raycastTarget": False}
    if key:
        fields["sprite"] = {"asset": key}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def row(spacing):
    return {"type": "engine.HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childAlignment": "MiddleCenter", "childControlWidth": False,
        "childControlHeight": False, "childForceExpandWidth": False,
        "childForceExpandHeight": False}}


def button(name, r, color, label, size, children=(), active=True):
    parts = [node("Label", rect((0, 0), r["size"]), [text(label, size, rich=True)])]
    return node(name, r, [dict(image(color, "SuperCube/Disc"), fields={
        "color": color, "sprite": {"asset": "SuperCube/Disc"}, "type": "Sliced"}),
        {"type": "engine.Button"}], parts + list(children), active)


def star_template(name, color, animated):
    components = [image(color, "Revive/Star", preserveAspect=True)]
    if animated:
        components.append({"type": "engine.Animator", "fields": {
            "controller": {"asset": "Anim/RevivePhaseStar"}}})
    root = {"name": name, "id": "root", "rect": rect((0, 0), (64, 64)),
            "components": components}
    return {"format": "gondel-template/1", "root": root}


def phases(path):
    """The stars' holder: shadows under the stars, both laid out in a row."""
    return node("Phases", rect((0, 150), (560, 90)), [], [
        node("Shadows", rect((4, -6), (560, 90)), [row(16)]),
        node("Stars", rect((0, 0), (560, 90)), [row(16)])])


def star_fields(root):
    return {
        "_phasesStarsParent": ref(root + "Phases/Stars"),
        "_phasesStarsShadowParent": ref(root + "Phases/Shadows"),
        "_starTemplate": {"asset": "ReviveStar"},
        "_starShadowTemplate": {"asset": "ReviveStarShadow"},
    }


def panel(name, fields, component, children):
    return {"format": "gondel-template/1", "root": {
        "name": name, "id": "root", "rect": rect((0, 0), (900, 640)),
        "components": [
            image("#14213DF2"),
            {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/ReviveScreen"}}},
            {"type": component, "fields": fields}],
        "children": [node("Title", rect((0, 260), (820, 80)), [
            text("ABOUT TO LOSE!", 56, "#FFB703FF")])] + children}}


def screen_v2():
    fields = dict(star_fields(""))
    fields.update({
        "_numOfCardsText": ref("Cards/Count", "engine.Text"),
        "_requestReviveButton": ref("RequestRevive", "engine.Button"),
        "_giveUpButton": ref("GiveUp", "engine.Button"),
        "_loadingButton": ref("Loading"),
        "_gemsReviveText": ref("RequestRevive/Price", "engine.Text"),
        "_phasesParent": ref("Phases"),
        "_secondaryTrailGoodsListView": ref("Cost", "QuarloGoodsListView"),
        "_animator": ref("#root", "engine.Animator"),
    })
    children = [
        phases(""),
        node("Cards", rect((-90, 20), (300, 150)), [], [
            node("Card", rect((-60, 0), (90, 135)), [image("#FFFFFFFF", "SuperCube/CardBack")]),
            node("Count", rect((70, 0), (150, 90)), [text("x0", 64)])]),
        node("Info", rect((0, -80), (820, 50)), [
            text("Your opponent takes these cards and you play on", 30, "#EDF2F4FF")]),
        dict(node("Cost", rect((200, 20), (140, 140)), [
            {"type": "QuarloGoodsListView", "fields": {
                "config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
            rect=dict(rect((200, 20), (140, 140)), scale=[0.7, 0.7, 1])),
        button("RequestRevive", rect((160, -200), (360, 110)), "#2A9D8FFF", "", 44, [
            node("Price", rect((0, 0), (340, 100)), [price_text(48)])]),
        node("Loading", rect((160, -200), (360, 110)), [image("#2A9D8F80", "SuperCube/Disc")], [
            node("Label", rect((0, 0), (340, 100)), [text("...", 56)])], active=False),
        button("GiveUp", rect((-220, -200), (300, 110)), "#8D99AEFF", "GIVE UP", 40),
    ]
    return panel("ReviveAboutToLoseScreenV2", fields, "ReviveAboutToLoseScreenViewV2", children)


def screen_with_avatar():
    fields = dict(star_fields(""))
    cards = ["Cards/Card%d" % i for i in range(4)]
    fields.update({
        "_numOfCardsText": ref("Cards/Count", "engine.Text"),
        "_opponentFlatAvatarView": ref("Opponent/Avatar", "FlatAvatarView"),
        "_cardImage": [ref(c, "engine.Image") for c in cards],
        "_cardShadowImage": [ref(c + "Shadow", "engine.Image") for c in cards],
        "_giveOpponentCardText": ref("Opponent/Extra", "engine.Text"),
    })
    pictures = []
    for i in range(4):
        x = -150 + i * 60
        pictures.append(node("Card%dShadow" % i, rect((x + 6, -6), (90, 135)),
                             [image("#00000066", "SuperCube/CardBack")]))
        pictures.append(node("Card%d" % i, rect((x, 0), (90, 135)),
                             [image("#FFFFFFFF", "SuperCube/CardBack")]))
    children = [
        phases(""),
        node("Opponent", rect((250, 0), (220, 260)), [], [
            node("Avatar", rect((0, 30), (160, 160)), [
                image("#FFFFFFFF"), {"type": "FlatAvatarView"}]),
            node("Extra", rect((0, -90), (220, 50)), [text("0 EXTRA", 36, "#FFB703FF")])]),
        node("Cards", rect((-120, 0), (440, 160)), [],
             pictures + [node("Count", rect((160, 0), (120, 60)), [text("x0", 44)])]),
        node("Info", rect((0, -200), (820, 50)), [
            text("Your opponent takes extra cards", 30, "#EDF2F4FF")]),
    ]
    return panel("ReviveAboutToLoseScreenWithAvatar", fields,
                 "ReviveAboutToLoseScreenWithAvatarView", children)


SLOT = (40, 90)


def step_template(name, graphic):
    """One slot of the trail: the graphic the wave moves and its highlight."""
    root = {"name": name, "id": "root", "rect": rect((0, 0), SLOT),
            "components": [{"type": "AntTrailStepView", "fields": {
                "_highlightedStepGraphic": ref("Graphic/Highlight"),
                "_stepGraphicHolder": ref("Graphic")}}],
            "children": [node("Graphic", rect((0, 0), graphic[0]), [graphic[1]], [
                node("Highlight", rect((0, 0), (graphic[0][0] + 16, graphic[0][1] + 16)),
                     [image("#FFB703FF", "SuperCube/Ring")], active=False)])]}
    return {"format": "gondel-template/1", "root": root}


def trail_template(name, mediator=True):
    """The experience trail: its handler on the root, the progression view on
    "Trail" with the drawer's step slots and the avatar. In the lobby the
    progression view fades with the lobby's mediator on its own object; the
    end-game screen's trail has none, so it shows once the avatar stands."""
    slots = ["Step%d" % i for i in range(10)] + ["LastStep"]
    drawer = node("Drawer", rect((0, -10), (460, 90)), [
        row(2),
        {"type": "AntTrailDrawerView", "fields": {
            "_stepsHolders": [ref("Trail/Drawer/" + s) for s in slots],
            "_lastStepHolder": ref("Trail/Drawer/LastStep")}}],
        [{"instance": "AntTrailStep", "name": s} for s in slots[:-1]] +
        [{"instance": "AntTrailLastStep", "name": "LastStep"}])
    avatar = node("Avatar", rect((0, 0), (52, 52), pivot=(0.5, -0.15)), [
        image("#FFFFFFFF", "AntTrail/Ant", preserveAspect=True)])
    components = [{"type": "engine.CanvasGroup", "fields": {"alpha": 0}}]
    if mediator:
        components.append({"type": "GondelLobbyAnimMediator"})
    components.append({"type": "AntTrailProgressionView", "fields": {
        "_avatarHolder": ref("Trail/Avatar"), "_fadeInDuration": 0.1,
        "_jumpHeight": 40, "_jumpTime": 0.3, "_pathType": "CatmullRom"}})
    trail = node("Trail", rect((0, 0), (480, 110)), components, [
        node("Backdrop", rect((0, -10), (480, 70)), [image("#0B1A2C99")]),
        drawer, avatar])
    root = {"name": name, "id": "root", "rect": rect((0, 0), (480, 110)),
            "components": [{"type": "AntTrailViewHandler", "fields": {
                "_antTrailProgressionView": ref("Trail", "AntTrailProgressionView"),
                "_antTrailKey": "AntTrail"}}],
            "children": [trail]}
    return {"format": "gondel-template/1", "root": root}


def animators():
    star_anim = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Flashing", "type": "trigger"}],
        "clips": [{"name": "StarFlash", "length": 0.8, "loop": True, "tracks": [
            {"path": "", "property": "colorAlpha", "keys": [[0, 1], [0.4, 0.35], [0.8, 1]]}]}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Flashing", "clip": "StarFlash"}],
                    "transitions": [
                        {"from": "Any", "to": "Flashing", "duration": 0,
                         "conditions": [{"param": "Flashing", "op": "trigger"}]}]}]}
    screen = {
        "format": "gondel-animator/1",
        "parameters": [{"name": "Entry", "type": "trigger"}],
        "clips": [{"name": "ScreenEntry", "length": 0.3, "loop": False, "tracks": [
            {"path": "", "property": "localScale",
             "keys": [[0, [0.85, 0.85, 1]], [0.3, [1, 1, 1]]]}]}],
        "layers": [{"name": "Base Layer", "default": "Idle",
                    "states": [{"name": "Idle", "clip": None},
                               {"name": "Entry", "clip": "ScreenEntry"},
                               {"name": "Shown", "clip": None}],
                    "transitions": [
                        {"from": "Any", "to": "Entry", "duration": 0,
                         "conditions": [{"param": "Entry", "op": "trigger"}]},
                        {"from": "Entry", "to": "Shown", "exitTime": 1.0, "duration": 0}]}]}
    return {"RevivePhaseStar": star_anim, "ReviveScreen": screen}


def main():
    entries = []
    os.makedirs(os.path.join(ASSETS, ART), exist_ok=True)
    for key, (w, h, pixel) in SPRITES.items():
        name = key.split("/")[-1]
        with open(os.path.join(ASSETS, ART, name + ".png"), "wb") as out:
            out.write(png(w, h, pixel))
        entries.append({"key": key, "type": "Sprite", "file": "%s/%s.png" % (ART, name)})
    for name, document in animators().items():
        write_json(os.path.join(ASSETS, "anim", name + ".anim.json"), document)
        entries.append({"key": "Anim/" + name, "type": "AnimatorController",
                        "file": "anim/%s.anim.json" % name})
    dot = ((24, 24), image("#EDF2F4FF", "SuperCube/Disc"))
    last = ((40, 60), image("#FFFFFFFF", "AntTrail/Flag", preserveAspect=True))
    for name, document in (
            ("ReviveStar", star_template("ReviveStar", "#FFB703FF", True)),
            ("ReviveStarShadow", star_template("ReviveStarShadow", "#00000080", False)),
            ("ReviveAboutToLoseScreenV2", screen_v2()),
            ("ReviveAboutToLoseScreenWithAvatar", screen_with_avatar()),
            ("AntTrailStep", step_template("AntTrailStep", dot)),
            ("AntTrailLastStep", step_template("AntTrailLastStep", last)),
            ("AntTrail", trail_template("AntTrail")),
            ("GondelEndGameAntTrail", trail_template("GondelEndGameAntTrail", mediator=False))):
        write_json(os.path.join(ASSETS, "templates", "gondel", name + ".tpl.json"), document)
        entries.append({"key": name, "type": "Template",
                        "file": "templates/gondel/%s.tpl.json" % name})

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
