#!/usr/bin/env python3
"""Writes the attack screen with placeholder art:
  - "Crafting/AttackScreen": the screen and its portal on the root (the
    village portal's animator fades it in and out, its backdrop hides the
    village below), the village view with the attack camera's picture, the
    elements (the attack header "Crafting/VillageAttackHeader" and the
    attack buttons' holder), the animation manager's holder and the back
    button, which leaves through the portal;
  - "Crafting/AttackButton": the target over a structure, on an animator
    that takes "Entry", "Selected" and "Exit";
  - "Crafting/AttackAnimationManager": the attack object (a bomb on an
    animator that takes "Attack", "Hit" and "Blocked"), the flight's start
    (bottom left) and end (top right) and its curve, and the success and
    blocked overlays (title, the opponent's picture and name, the reward
    multiplier, the rewards and the close button, on an animator that takes
    "Entry" and "Exit");
  - the structure's attack animations by result ("Crafting/AttackSuccess-",
    "AttackBlocked-" and "AttackPartialAnimation", each playing
    "attackStart"), which the crafting content container names;
  - the crafting cheats panel's "Attack" row (development builds only: it
    makes the attack screen on the village screen and enters an attack) and
    the panel's animator, which shows its cheats button;
their animators in ../../anim/, their sprites in art/ and their catalogue
entries. The village to attack carries the attack camera (see
../make_village_art.py). Run it again after editing it; its output is
committed."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, ASSETS)
sys.path.insert(0, os.path.join(ASSETS, "gondel"))
from make_booster_button import (merge_into_catalog, node, rect, ref, text,  # noqa: E402
                                 write_animators, write_json, write_sprites)

NAVY, ORANGE, WHITE, RED, TEAL, SHADE = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#C0392BFF",
                                         "#2A9D8FFF", "#000000B0")
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}
ART = "crafting/templates/art"
PREFIX = "Crafting/Attack/"
AVATAR = "Crafting/Header/Avatar"
SCREEN_KEY = "Crafting/AttackScreen"
BUTTON_KEY = "Crafting/AttackButton"
MANAGER_KEY = "Crafting/AttackAnimationManager"
# The village portal's animator: "EnterVillage" and "LeaveVillage" fade the
# root's canvas group and switch "Backdrop", as the attack portal needs.
PORTAL_ANIMATOR = "Anim/CraftingVillagePortal"
STRUCTURE_ANIMATIONS = [("Success", "Crafting/AttackSuccessAnimation", "AttackSuccessAnimation",
                         "Explosion", 1.0),
                        ("Fail", "Crafting/AttackBlockedAnimation", "AttackBlockedAnimation",
                         "Shield", 1.0),
                        ("Partial", "Crafting/AttackPartialAnimation", "AttackPartialAnimation",
                         "Explosion", 0.6)]
DEV = os.path.normpath(os.path.join(HERE, "..", "dev"))
CHEATS_PANEL = os.path.join(DEV, "CraftingCheatsPanel.tpl.json")
CHEATS_ANIMATOR = "Anim/CraftingCheatsPanel"
CONTAINER = os.path.join(HERE, "..", "CraftingContentContainer.data.json")
RIVAL = os.path.join(ASSETS, "..", "tests", "fixtures", "peer", "cdn", "crafting", "rival.png")


# --- art ---

def target_art(size=112):
    """A red and white target with a cross."""
    def pixel(x, y):
        cx, cy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(cx, cy)
        if r > size / 2 - 1:
            return (0, 0, 0, 0)
        if abs(cx) < 3 or abs(cy) < 3:
            return (255, 255, 255, 255)
        ring = int(r / (size / 10))
        return (200, 40, 40, 255) if ring % 2 == 0 else (255, 255, 255, 255)
    return size, size, pixel


def bomb_art(size=80):
    """A dark bomb with a light spot and a lit fuse up to the right."""
    def pixel(x, y):
        cx, cy = x + 0.5 - size * 0.45, y + 0.5 - size * 0.55
        if math.hypot(x + 0.5 - size * 0.82, y + 0.5 - size * 0.16) < size * 0.1:
            return (255, 200, 40, 255)
        if abs((x - size * 0.6) - (size * 0.35 - y)) < 3 and size * 0.55 < x < size * 0.8:
            return (150, 110, 60, 255)
        r = math.hypot(cx, cy)
        if r > size * 0.36:
            return (0, 0, 0, 0)
        if math.hypot(cx + size * 0.12, cy + size * 0.12) < size * 0.08:
            return (140, 150, 170, 255)
        return (40, 44, 56, 255)
    return size, size, pixel


def explosion_art(size=140):
    """An orange star burst with a yellow heart."""
    def pixel(x, y):
        cx, cy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(cx, cy)
        reach = size * (0.32 + 0.16 * math.cos(8 * math.atan2(cy, cx)))
        if r > reach:
            return (0, 0, 0, 0)
        return (255, 230, 90, 255) if r < reach * 0.5 else (240, 110, 30, 255)
    return size, size, pixel


def shield_art(w=120, h=140):
    """A blue shield with a white rim."""
    def pixel(x, y):
        u = (x + 0.5) / w - 0.5
        v = (y + 0.5) / h
        half = 0.46 if v < 0.55 else 0.46 * max(0.0, (1 - v) / 0.45)
        if abs(u) > half or v < 0.04:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if abs(u) > half - 0.07 or v < 0.1 else (40, 90, 190, 255)
    return w, h, pixel


def rival_art(size=128):
    """The attacked player of the test peers: a dark head and shoulders on
    red, apart from the placeholder avatar."""
    def pixel(x, y):
        cx = x + 0.5 - size / 2
        head = math.hypot(cx, y + 0.5 - size * 0.38) < size * 0.2
        body = math.hypot(cx / 1.4, y + 0.5 - size * 1.0) < size * 0.38
        return (60, 40, 40, 255) if head or body else (200, 70, 60, 255)
    return size, size, pixel


def write_rival():
    """The picture the test peers' village to attack names
    ("crafting/rival.png" on their content host)."""
    import pngfile
    with open(RIVAL, "wb") as out:
        out.write(pngfile.from_function(*rival_art()))


# --- animators ---

def triggers(*names):
    return [{"name": n, "type": "trigger"} for n in names]


def on_trigger(state, trigger):
    return {"from": "Any", "to": state, "duration": 0,
            "conditions": [{"param": trigger, "op": "trigger"}]}


def scale(path, *keys):
    return {"path": path, "property": "localScale",
            "keys": [[t, [s, s, 1]] for t, s in keys]}


def button_animator():
    clips = [{"name": "AttackButtonIn", "length": 0.25, "loop": False,
              "tracks": [scale("", (0, 0), (0.25, 1))]},
             {"name": "AttackButtonSelected", "length": 0.3, "loop": False,
              "tracks": [scale("", (0, 1), (0.15, 1.3), (0.3, 1.15))]},
             {"name": "AttackButtonOut", "length": 0.2, "loop": False,
              "tracks": [scale("", (0, 1), (0.2, 0))]}]
    return {"format": "gondel-animator/1", "parameters": triggers("Entry", "Selected", "Exit"),
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None},
                                   {"name": "Entry", "clip": "AttackButtonIn"},
                                   {"name": "Selected", "clip": "AttackButtonSelected"},
                                   {"name": "Exit", "clip": "AttackButtonOut"}],
                        "transitions": [on_trigger("Entry", "Entry"),
                                        on_trigger("Selected", "Selected"),
                                        on_trigger("Exit", "Exit")]}]}


def attack_object_animator():
    """The bomb swells as it flies; a hit bursts it, a block shrinks it; it
    is gone before it flies on to the end."""
    fade = {"path": "", "property": "colorAlpha", "keys": [[0, 1], [0.2, 0]]}
    clips = [{"name": "AttackFly", "length": 0.3, "loop": False,
              "tracks": [scale("", (0, 0.6), (0.3, 1.2))]},
             {"name": "AttackHit", "length": 0.5, "loop": False,
              "tracks": [scale("", (0, 1.2), (0.5, 2.2)), fade]},
             {"name": "AttackBlocked", "length": 0.5, "loop": False,
              "tracks": [scale("", (0, 1.2), (0.5, 0.5)), fade]}]
    return {"format": "gondel-animator/1", "parameters": triggers("Attack", "Hit", "Blocked"),
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": "Idle",
                        "states": [{"name": "Idle", "clip": None},
                                   {"name": "Fly", "clip": "AttackFly"},
                                   {"name": "Hit", "clip": "AttackHit"},
                                   {"name": "Blocked", "clip": "AttackBlocked"}],
                        "transitions": [on_trigger("Fly", "Attack"), on_trigger("Hit", "Hit"),
                                        on_trigger("Blocked", "Blocked")]}]}


def overlay_animator():
    clips = [{"name": "AttackOverlayIn", "length": 0.3, "loop": False,
              "tracks": [scale("Panel", (0, 0), (0.3, 1))]},
             {"name": "AttackOverlayOut", "length": 0.2, "loop": False,
              "tracks": [scale("Panel", (0, 1), (0.2, 0))]}]
    return {"format": "gondel-animator/1", "parameters": triggers("Entry", "Exit"),
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": "Hidden",
                        "states": [{"name": "Hidden", "clip": None},
                                   {"name": "Shown", "clip": "AttackOverlayIn"},
                                   {"name": "Gone", "clip": "AttackOverlayOut"}],
                        "transitions": [on_trigger("Shown", "Entry"),
                                        on_trigger("Gone", "Exit")]}]}


def structure_animator(grow):
    """"attackStart": the picture grows over the structure, then goes."""
    clip = {"name": "AttackStructure", "length": 1.0, "loop": False, "tracks": [
        scale("Picture", (0, 0.2 * grow), (0.35, grow), (0.9, grow), (1.0, 0)),
        {"path": "Picture", "property": "active", "keys": [[0, 1], [0.99, 1], [1.0, 0]]}]}
    return {"format": "gondel-animator/1", "clips": [clip],
            "layers": [{"name": "Base Layer", "default": "idle",
                        "states": [{"name": "idle", "clip": None},
                                   {"name": "attackStart", "clip": "AttackStructure"}],
                        "transitions": []}]}


def cheats_panel_animator():
    """Shows the cheats button, which the panel hides when it is made."""
    clip = {"name": "CheatsPanelShown", "length": 0.1, "loop": False,
            "tracks": [{"path": "CheatsButton", "property": "active", "keys": [[0, 1]]}]}
    return {"format": "gondel-animator/1", "clips": [clip],
            "layers": [{"name": "Base Layer", "default": "Shown",
                        "states": [{"name": "Shown", "clip": "CheatsPanelShown"}],
                        "transitions": []}]}


# --- templates ---

def image(colour, sprite=None, raycast=False):
    fields = {"color": colour, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    return {"type": "engine.Image", "fields": fields}


def caption(value, size, colour=WHITE):
    shown = text(value, size, colour)
    shown["fields"]["raycastTarget"] = False
    return shown


def label(name, value, size, pos, box, colour=WHITE):
    return node(name, rect(pos, box), [caption(value, size, colour)])


def animator(key):
    return {"type": "engine.Animator", "fields": {"controller": {"asset": key}}}


def attack_screen():
    screen = {
        "_headerView": ref("Elements/Header", "CraftingVillageAttackHeaderView"),
        "_elementsHolder": ref("Elements"),
        "_structureButtonsHolder": ref("Elements/Buttons"),
        "_attackAnimationManagerHolder": ref("Animation"),
        "_villageView": ref("VillageView"),
        "_attackButtonPrefab": {"asset": BUTTON_KEY},
        "_animationManagerPrefab": {"asset": MANAGER_KEY},
    }
    portal = {
        "enterAudioClip": {"asset": "Crafting/VillageEnter"},
        "enterDurationInSeconds": 0.5,
        "idleAudioClip": {"asset": "Crafting/VillageIdle"},
        "leaveAudioClip": {"asset": "Crafting/VillageLeave"},
        "leaveDurationInSeconds": 0.4,
        "_attackVillageUI": ref("", "AttackVillageUI"),
    }
    header = {"instance": "Crafting/VillageAttackHeader", "name": "Header", "active": False}
    elements = node("Elements", STRETCH, [], [
        header,
        node("Buttons", STRETCH, []),
    ], active=False)
    root = node("CraftingAttackScreen", STRETCH, [
        {"type": "engine.CanvasGroup", "fields": {"alpha": 0}},
        animator(PORTAL_ANIMATOR),
        {"type": "AttackVillageUI", "fields": screen},
        {"type": "CraftingAttackUIPortal", "fields": portal}], [
        node("Backdrop", STRETCH, [image("#3B1E1EFF", raycast=True)], active=False),
        node("VillageView", STRETCH, [], [
            node("VillagePicture", STRETCH,
                 [{"type": "engine.RawImage", "fields": {"raycastTarget": False}}])]),
        elements,
        # Below the result overlays, which take the taps while they show.
        back_button(),
        node("Animation", STRETCH, []),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def back_button():
    """The way out at any time, also when no village to attack came or an
    attack ends without an overlay: the portal's leave."""
    return node("BackButton", rect((160, 80), (240, 96), (0, 0)), [
        image(ORANGE, raycast=True),
        {"type": "engine.Button", "fields": {
            "targetGraphic": ref("BackButton", "engine.Image"),
            "onClick": [{"target": "#root", "component": "CraftingAttackUIPortal",
                         "method": "Leave"}]}}], [
        label("Label", "Back", 44, (0, 0), (240, 96), NAVY)])


def attack_button():
    view = {
        "_animator": ref("", "engine.Animator"),
        "_entryAnimTrigger": "Entry",
        "_selectedAnimTrigger": "Selected",
        "_exitAnimTrigger": "Exit",
        "_actionButton": ref("", "ButtonDoubleClickProtection"),
    }
    root = node("CraftingAttackButton", rect((0, 0), (112, 112)), [
        image(WHITE, PREFIX + "Target", raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref("", "engine.Image")}},
        {"type": "ButtonDoubleClickProtection"},
        animator("Anim/CraftingAttackButton"),
        {"type": "CraftingStructureAttackButtonView", "fields": view}], [
        label("Label", "Attack", 26, (0, -74), (160, 36))])
    root["rect"]["scale"] = [0, 0, 1]
    return {"format": "gondel-template/1", "root": root}


def overlay(name, title, colour, active_title_colour):
    at = name + "/Panel/"
    view = {
        "_entryTrigger": "Entry",
        "_exitTrigger": "Exit",
        "_animator": ref(name, "engine.Animator"),
        "_rewardGoodsContainer": ref(at + "Rewards"),
        "_closeButton": ref(at + "Close", "ButtonDoubleClickProtection"),
        "_opponentImage": ref(at + "Avatar", "engine.Image"),
        "_opponentName": ref(at + "Name", "engine.Text"),
        "_attackMultiplierText": ref(at + "Multiplier/Text", "engine.Text"),
        "_attackMultiplierFormatText": "X{0}",
        "_attackMultiplierPanel": ref(at + "Multiplier"),
    }
    close = node("Close", rect((0, -230), (320, 90)), [
        image(ORANGE, raycast=True),
        {"type": "engine.Button", "fields": {"targetGraphic": ref(at + "Close",
                                                                  "engine.Image")}},
        {"type": "ButtonDoubleClickProtection"}], [
        label("Label", "Continue", 40, (0, 0), (320, 90), NAVY)])
    panel = node("Panel", rect((0, 0), (860, 600)), [image(colour)], [
        label("Title", title, 60, (0, 230), (820, 90), active_title_colour),
        node("Avatar", rect((-300, 90), (128, 128)), [image(WHITE, AVATAR)]),
        label("Name", "", 44, (60, 90), (560, 70)),
        node("Multiplier", rect((330, 90), (120, 72)), [image(ORANGE)], [
            node("Text", STRETCH, [caption("X2", 40, NAVY)])], active=False),
        node("Rewards", rect((0, -70), (700, 200)), [
            {"type": "QuarloGoodsListView",
             "fields": {"config": {"goodViewConfig": {"goodSize": "Medium"},
                                   "gridDimensions": {"x": 3, "y": 1}}}}]),
        close])
    return node(name, STRETCH, [
        image(SHADE, raycast=True), animator("Anim/CraftingAttackOverlay"),
        {"type": "CraftingAttackOverlayView", "fields": view}], [panel], active=False)


def animation_manager():
    manager = {
        "_attackSuccessOverlay": ref("SuccessOverlay", "CraftingAttackOverlayView"),
        "_attackBlockedOverlay": ref("BlockedOverlay", "CraftingAttackOverlayView"),
        "_attackObjectAnimator": ref("AttackObject", "engine.Animator"),
        "_attackObject": ref("AttackObject"),
        "_startPosition": ref("Start"),
        "_endPosition": ref("End"),
        "_attackTrigger": "Attack",
        "_attackSuccessfulTrigger": "Hit",
        "_attackBlockedTrigger": "Blocked",
        "_moveAnimationDuration": 2,
        "_lookAtPathCoefficient": 1,
        # Slow off the start, fast over the target, slow into the end.
        "_moveCurve": {"curve": [[0, 0, 0, 0], [0.5, 0.5, 1.6, 1.6], [1, 1, 0, 0]]},
        "_dropItemWaypointIndex": 1,
    }
    root = node("CraftingAttackAnimationManager", STRETCH, [
        {"type": "CraftingAttackAnimationManager", "fields": manager}], [
        node("Start", rect((140, 140), (10, 10), (0, 0))),
        node("End", rect((-140, -140), (10, 10), (1, 1))),
        node("AttackObject", rect((0, 0), (80, 80)), [
            image(WHITE, PREFIX + "Bomb"), animator("Anim/CraftingAttackObject")],
            active=False),
        overlay("SuccessOverlay", "Attack successful!", NAVY, ORANGE),
        overlay("BlockedOverlay", "Attack blocked!", "#2B2F3AFF", "#8FB8FFFF"),
    ])
    root["id"] = "root"
    return {"format": "gondel-template/1", "root": root}


def structure_animation(name, picture, grow):
    """The structure's attack animation: its picture above the structure's
    animation point, in the village's world, over the structure."""
    return {"format": "gondel-template/1", "root": {
        "name": name,
        "components": [animator("Anim/Crafting" + name)],
        "children": [{"name": "Picture", "active": False,
                      "transform": {"pos": [0, 0.6, 0]},
                      "components": [{"type": "engine.SpriteRenderer", "fields": {
                          "sprite": {"asset": PREFIX + picture}, "sortingOrder": 3}}]}]}}


# --- the cheats panel's row and the content container's animations ---

def cheats_row(y):
    return node("AttackButton", rect((0, y), (300, 56)), [
        image(RED, raycast=True),
        {"type": "engine.Button", "fields": {"onClick": [
            {"target": "#cheats", "component": "CraftingCheatsView",
             "method": "CloseCheatsContainer"},
            {"target": "#cheats", "component": "CraftingCheatsView",
             "method": "AttackButtonClicked"}]}}], [
        node("Label", STRETCH, [caption("Attack", 26)])])


def add_cheats_row():
    """The "Attack" row under the other cheats, the close button below it,
    the container grown to hold them; and the panel's animator. Reruns
    replace what an earlier run added."""
    with open(CHEATS_PANEL) as f:
        panel = json.load(f)
    root = panel["root"]
    container = next(c for c in root["children"] if c["name"] == "Container")
    rows = [c for c in container["children"] if c["name"] != "AttackButton"]
    close = next(c for c in rows if c["name"] == "CloseButton")
    if container["rect"]["size"][1] == 540:
        container["rect"]["size"][1] = 620
        for child in rows:
            child["rect"]["pos"][1] += 40
        close["rect"]["pos"][1] -= 70
    at = rows.index(close)
    container["children"] = rows[:at] + [cheats_row(-150)] + rows[at:]
    fields = next(c for c in root["components"] if c["type"] == "CraftingCheatsView")["fields"]
    fields["attackButton"] = ref("Container/AttackButton", "engine.Button")
    fields["attackScreen"] = {"asset": SCREEN_KEY}
    if not any(c["type"] == "engine.Animator" for c in root["components"]):
        root["components"].insert(0, animator(CHEATS_ANIMATOR))
    write_json(CHEATS_PANEL, panel)
    # The panel's animator goes with it, in the development catalogue.
    write_json(os.path.join(DEV, "CraftingCheatsPanel.anim.json"), cheats_panel_animator())
    with open(os.path.join(DEV, "catalog.json")) as f:
        catalog = json.load(f)
    entry = {"key": CHEATS_ANIMATOR, "type": "AnimatorController",
             "file": "CraftingCheatsPanel.anim.json"}
    catalog["entries"] = [e for e in catalog["entries"] if e["key"] != CHEATS_ANIMATOR] + [entry]
    with open(os.path.join(DEV, "catalog.json"), "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")


def add_structure_animations():
    """The content container's attack animations by result, on one line."""
    with open(CONTAINER) as f:
        lines = f.read().split("\n")
    entry = ('  "_attackStructureAnimations": {"keys": [%s], "values": [%s]},' % (
        ", ".join('"%s"' % result for result, _, _, _, _ in STRUCTURE_ANIMATIONS),
        ", ".join('{"key": "%s"}' % key for _, key, _, _, _ in STRUCTURE_ANIMATIONS)))
    lines = [line for line in lines if '"_attackStructureAnimations"' not in line]
    at = next(i for i, line in enumerate(lines) if '"_damagedStructureAnimation"' in line)
    lines.insert(at + 1, entry)
    with open(CONTAINER, "w") as f:
        f.write("\n".join(lines))


def main():
    entries = write_sprites(ART, PREFIX, {"Target": target_art(), "Bomb": bomb_art(),
                                          "Explosion": explosion_art(), "Shield": shield_art()})
    for entry in entries:
        entry["pivot"] = [0.5, 0.5]
    animators = {"CraftingAttackButton": button_animator(),
                 "CraftingAttackObject": attack_object_animator(),
                 "CraftingAttackOverlay": overlay_animator()}
    for _, _, name, _, grow in STRUCTURE_ANIMATIONS:
        animators["Crafting" + name] = structure_animator(grow)
    entries += write_animators(animators)
    documents = [(SCREEN_KEY, "AttackScreen", attack_screen()),
                 (BUTTON_KEY, "AttackButton", attack_button()),
                 (MANAGER_KEY, "AttackAnimationManager", animation_manager())]
    documents += [(key, name, structure_animation(name, picture, grow))
                  for _, key, name, picture, grow in STRUCTURE_ANIMATIONS]
    for key, name, document in documents:
        write_json(os.path.join(HERE, name + ".tpl.json"), document)
        entries.append({"key": key, "type": "Template",
                        "file": "crafting/templates/%s.tpl.json" % name})
    merge_into_catalog(entries)
    add_cheats_row()
    add_structure_animations()
    write_rival()


if __name__ == "__main__":
    main()
