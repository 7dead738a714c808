#!/usr/bin/env python3
"""Writes the crafting villages' placeholder art and the two village
templates built on it:
  - art/House{A,B,C}{level}.png: a structure per level (level 0 a bare plot,
    each level one more storey; A and B up to level 5, C up to level 3), a
    build scaffold and a damaged-structure smoke;
  - templates/FirstVillage.tpl.json (the shipped first village, on the
    catalogue's "Crafting/Village/..." sprites) and the peer's village bundle
    in ../bundles/crafting_village/ (its own copies of the pictures), and the
    next tier's village bundle in ../bundles/crafting_village_4/, the same
    village under its own bundle name (the peer answers its structures from
    level 0);
  - the 3D villages of the same two tiers in ../bundles/crafting_village_3d/
    and ../bundles/crafting_village_4_3d/: the same houses standing at
    different distances (the farther also higher, so that the sort by
    world y draws it behind), seen through the village's perspective camera
    with its pan, zoom and flight settings, and a skybox picture (a sky over
    far hills) drawn behind the village; their structure views are the 3D
    ones, each with its level pictures for the static build buttons (the
    same houses at the buttons' scale, "House{A,B,C}{level}Button").
Each village has three structure views (the tier of three structures that the
test peer answers), with one level child per level, a build icon point, an
animation parent and the initializer; structure 1 stands behind structure 0
and overlaps it, so that the village camera's sort by world y shows.
Pictures stay small: the headless software renderer draws large textured
quads wrongly.
Run from anywhere: python3 assets/crafting/make_village_art.py"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLES = {"crafting_village": os.path.join(HERE, "..", "bundles", "crafting_village"),
           "crafting_village_4": os.path.join(HERE, "..", "bundles", "crafting_village_4")}
# The village to attack that the peer's social answers name
# ("crafting/attack_village_1.tar.gz"): the same village under its own bundle
# name, seen by the attack camera (see attack_village).
ATTACK_BUNDLE = "crafting_attack_village_1"
BUNDLES[ATTACK_BUNDLE] = os.path.join(HERE, "..", "bundles", ATTACK_BUNDLE)
# Where the village to attack stands: far enough to the side that neither
# the village's camera nor the attack camera sees the other village.
ATTACK_VILLAGE_X = 100
BUNDLES_3D = {name: os.path.join(HERE, "..", "bundles", name)
              for name in ("crafting_village_3d", "crafting_village_4_3d")}
# Where each house of a 3D village stands: x, y, distance beyond the plane
# z 0 (the camera's home is at z -10).
HOUSES_3D = [(-3.6, -3.0, 0), (0.6, -2.6, 5), (4.8, -2.1, 11)]
# Larger than the 2D village's, since they stand farther away.
PIXELS_PER_UNIT_3D = 60
# The level pictures on the 3D village's buttons: a house of 160 pixels is
# 80 units wide on the screen canvas.
BUTTON_PIXELS_PER_UNIT = 200
SKYBOX = (192, 108)

# (name, wall colour, roof colour, highest level, position in world units)
HOUSES = [
    ("HouseA", (214, 170, 120), (190, 50, 40), 5, (-3.0, -1.5)),
    ("HouseB", (170, 190, 220), (40, 80, 180), 5, (-2.2, -1.0)),
    ("HouseC", (180, 210, 160), (40, 140, 60), 3, (2.5, -1.0)),
]
WIDTH = 160
PLOT = 24
STOREY = 34
ROOF = 30


def house(wall, roof, level):
    """A plot, `level` storeys with windows, and a roof from level 1 on."""
    height = PLOT + (level * STOREY + ROOF if level > 0 else 0)

    def pixel(x, y):
        up = height - 1 - y  # rows from the bottom
        if up < PLOT:
            edge = x < 4 or x >= WIDTH - 4 or up < 4
            return (110, 80, 50, 255) if edge else (150, 115, 75, 255)
        up -= PLOT
        if up < level * STOREY:
            inset = 12
            if x < inset or x >= WIDTH - inset:
                return (0, 0, 0, 0)
            row = up % STOREY
            window = 10 <= row < 24 and ((x - inset) % 34) in range(10, 24)
            return (250, 230, 120, 255) if window else wall + (255,)
        up -= level * STOREY
        half = (WIDTH // 2) * (1 - up / ROOF)
        return roof + (255,) if abs(x - WIDTH / 2) <= half else (0, 0, 0, 0)

    return pngfile.from_function(WIDTH, height, pixel)


def scaffold():
    def pixel(x, y):
        pole = x % 40 < 6
        bar = y % 30 < 5
        cross = abs((x % 40) - (y % 40)) < 3
        return (230, 180, 40, 255) if pole or bar or cross else (0, 0, 0, 0)

    return pngfile.from_function(120, 120, pixel)


def smoke():
    def pixel(x, y):
        for cx, cy, r in ((30, 50, 22), (60, 35, 28), (92, 52, 20)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                return (90, 90, 90, 200)
        return (0, 0, 0, 0)

    return pngfile.from_function(120, 80, pixel)


def skybox():
    """A sky fading from deep blue at the top to pale at the horizon, and
    two bands of far hills below it."""
    w, h = SKYBOX

    def pixel(x, y):
        hill_far = h * 0.62 + 6 * math.sin(x / 11.0) + 3 * math.sin(x / 4.3)
        hill_near = h * 0.74 + 8 * math.sin(x / 17.0 + 1.3) + 2 * math.sin(x / 5.1)
        if y >= hill_near:
            return (74, 128, 70, 255)
        if y >= hill_far:
            return (112, 160, 104, 255)
        t = y / (h * 0.7)
        top, low = (40, 92, 170), (188, 220, 240)
        return tuple(int(a + (b - a) * t) for a, b in zip(top, low)) + (255,)

    return pngfile.from_function(w, h, pixel)


def pictures():
    """name -> PNG bytes."""
    made = {"BuildScaffold": scaffold(), "DamagedSmoke": smoke()}
    for name, wall, roof, top, _ in HOUSES:
        for level in range(top + 1):
            made[name + str(level)] = house(wall, roof, level)
    return made


def village(root, sprite):
    """The village template named root; sprite(name) is the asset reference
    of a picture."""
    structures = []
    for index, (name, _, _, top, (x, y)) in enumerate(HOUSES):
        path = "Structure" + str(index)
        levels = [{"name": "Level" + str(level), "active": level == 0,
                   "components": [{"type": "engine.SpriteRenderer", "fields": {
                       "sprite": {"asset": sprite(name + str(level))}}}]}
                  for level in range(top + 1)]
        structures.append({
            "name": path,
            "transform": {"pos": [x, y, 0]},
            "components": [
                {"type": "engine.Animator"},
                {"type": "CraftingVillageStructureView", "fields": {
                    "animator": {"ref": path, "component": "engine.Animator"},
                    "levelChildren": [{"ref": path + "/Level" + str(level)}
                                      for level in range(top + 1)],
                    "buildIconTransform": {"ref": path + "/BuildIcon"},
                    "buildAnimationParent": {"ref": path + "/Animations"}}}],
            "children": levels + [
                {"name": "BuildIcon", "transform": {"pos": [0, 3.2, 0]}},
                {"name": "Animations", "transform": {"pos": [0, 0.9, 0]}}]})
    return {
        "format": "gondel-template/1",
        "root": {
            "name": root,
            "components": [{"type": "CraftingVillageStructureInitializerView", "fields": {
                "structureViews": [{"ref": "Structure" + str(i),
                                    "component": "CraftingVillageStructureView"}
                                   for i in range(len(HOUSES))]}}],
            "children": [{
                "name": "VillageCamera",
                "transform": {"pos": [0, 0, -10]},
                "components": [{"type": "engine.Camera", "fields": {"orthographicSize": 5}},
                               {"type": "CraftingVillageCamera"}]}] + structures}}


def attack_village(root, sprite):
    """The village of village() with the attack village camera, at
    ATTACK_VILLAGE_X."""
    document = village(root, sprite)
    document["root"]["transform"] = {"pos": [ATTACK_VILLAGE_X, 0, 0]}
    document["root"]["children"][0]["components"][1]["type"] = "CraftingAttackVillageCamera"
    return document


def village_3d(root, sprite):
    """The 3D village template named root: the houses of village() at
    HOUSES_3D, and the perspective camera with the 3D camera's settings."""
    document = village(root, sprite)
    children = document["root"]["children"]
    children[0] = {
        "name": "VillageCamera",
        "transform": {"pos": [0, 0, -10]},
        "components": [
            {"type": "engine.Camera", "fields": {
                "orthographic": False, "fieldOfView": 60, "nearClipPlane": 0.3,
                "farClipPlane": 100}},
            {"type": "CraftingVillageCamera3D", "fields": {
                "_horizontalPanBoundaries": [-3, 3],
                "_vertocalPanBoundaries": [-1, 1.5],
                "_panPower": 8,
                "_zoomTime": 4,
                "_zoomSensitivity": 20,
                "_maxZoom": 25,
                "_minZoom": 60,
                "_structureBuildOffset": [0, 1.2, -4.5],
                "_structureBuildZoomSpeed": 0.8,
                "_structureBuildFocusTime": 1.5,
                "_structureZoomCooldownTime": 2,
                "_buildAnimationCurve": {"curve": [[0, 0, 0, 0], [1, 1, 0, 0]]},
                "_idleTimeout": 6,
                "_skybox": {"color": "#295DABFF",
                            "picture": {"asset": sprite("Skybox")}}}}]}
    for structure, (x, y, z), (name, _, _, top, _) in zip(children[1:], HOUSES_3D, HOUSES):
        structure["transform"]["pos"] = [x, y, z]
        # The 3D structure view, with one picture per level for its button.
        view = structure["components"][1]
        view["type"] = "CraftingVillage3DStructureView"
        view["fields"]["_structureLevelSprites"] = [
            {"asset": sprite(button_picture(name + str(level)))} for level in range(top + 1)]
    for entry in document["root"]["components"][0]["fields"]["structureViews"]:
        entry["component"] = "CraftingVillage3DStructureView"
    return document


def button_picture(name):
    """The name of the 3D village's button picture of a level picture: the
    same picture at BUTTON_PIXELS_PER_UNIT."""
    return name + "Button"


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def write_json(path, document):
    write(path, (json.dumps(document, indent=1) + "\n").encode())


if __name__ == "__main__":
    made = pictures()
    os.makedirs(os.path.join(HERE, "art"), exist_ok=True)
    for name, data in made.items():
        write(os.path.join(HERE, "art", name + ".png"), data)
    write_json(os.path.join(HERE, "templates", "FirstVillage.tpl.json"),
               village("CraftingFirstVillage", lambda name: "Crafting/Village/" + name))
    houses = [name for name in made if name.startswith("House")]
    for bundle_name, bundle in BUNDLES.items():
        os.makedirs(bundle, exist_ok=True)
        for name in houses:
            write(os.path.join(bundle, name + ".png"), made[name])
        made_village = attack_village if bundle_name == ATTACK_BUNDLE else village
        write_json(os.path.join(bundle, "village.json"),
                   made_village("Village", lambda name: name))
        write_json(os.path.join(bundle, "bundle.json"), {
            "format": "gondel-bundle/1", "name": bundle_name,
            "assets": [{"name": "Village", "type": "Template", "file": "village.json"}] +
                      [{"name": name, "type": "Sprite", "file": name + ".png",
                        "pivot": [0.5, 0], "pixelsPerUnit": 100} for name in houses]})
    for bundle_name, bundle in BUNDLES_3D.items():
        os.makedirs(bundle, exist_ok=True)
        for name in houses:
            write(os.path.join(bundle, name + ".png"), made[name])
        write(os.path.join(bundle, "Skybox.png"), skybox())
        write_json(os.path.join(bundle, "village.json"), village_3d("Village", lambda name: name))
        write_json(os.path.join(bundle, "bundle.json"), {
            "format": "gondel-bundle/1", "name": bundle_name,
            "assets": [{"name": "Village", "type": "Template", "file": "village.json"}] +
                      [{"name": name, "type": "Sprite", "file": name + ".png",
                        "pivot": [0.5, 0], "pixelsPerUnit": PIXELS_PER_UNIT_3D}
                       for name in houses] +
                      [{"name": button_picture(name), "type": "Sprite", "file": name + ".png",
                        "pivot": [0.5, 0], "pixelsPerUnit": BUTTON_PIXELS_PER_UNIT}
                       for name in houses] +
                      [{"name": "Skybox", "type": "Sprite", "file": "Skybox.png",
                        "pivot": [0.5, 0.5], "pixelsPerUnit": 100}]})
    # The catalogue entries of the shipped pictures, for assets/catalog.json.
    print(json.dumps([{"key": "Crafting/Village/" + name, "type": "Sprite",
                       "file": "crafting/art/" + name + ".png", "pivot": [0.5, 0]}
                      for name in made], indent=2))
