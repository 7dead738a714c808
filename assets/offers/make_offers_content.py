#!/usr/bin/env python3
"""Writes the incremental offers' content: the content container
(IncrementalOffersContentContainer.data.json) with its font material, the
app's own popup template and offer view template (templates/), and the two
bundles the tests' content host serves (bundles/): "skin", a sprite atlas of
the popup's art under the names its views look up, and "popup", a whole popup
template. Adds the catalogue entries that are missing. Placeholder art: flat
colours with a rim."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, ASSETS)
import pngfile  # noqa: E402

GREY, WHITE, NAVY = "#9CA3AFFF", "#FFFFFFFF", "#14213DFF"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def image(color):
    return {"type": "engine.Image", "fields": {"color": color, "raycastTarget": False}}


def text(value, size, color=WHITE):
    return {"type": "engine.Text", "fields": {"text": value, "fontSize": size,
                                             "alignment": "MiddleCenter", "color": color,
                                             "wordWrap": True, "raycastTarget": False}}


def node(name, r, components=None, children=None):
    n = {"name": name, "rect": r}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def ref(path, component):
    return {"ref": path, "component": component}


def write_json(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


TILE_W, TILE_H, SPACING = 200, 260, 16
GREEN, PINK, GOLD, DIM = "#16A34AFF", "#DB2777FF", "#FACC15FF", "#0F172AB0"


def touchable(color):
    """An image that takes the pointer, for a button."""
    found = image(color)
    found["fields"]["raycastTarget"] = True
    return found


def button_node():
    return node("Button", rect((180, 64), (0, 12), (0.5, 0)),
                [touchable(GREEN), {"type": "engine.Button", "fields": {}}],
                [node("Price", rect((124, 60), (-24, 0)), [text("", 26)]),
                 node("LockClosed", rect((48, 48), (-4, 4), (1, 1)), [image("#6B7280FF")]),
                 node("LockOpen", rect((48, 48), (-4, 4), (1, 1)), [image(GOLD)])])


def tile(name, base=""):
    """One offer tile: goods, price button, ribbon, external good and the
    looks of its states, driven by its animator. References are paths from
    the template's root, where the tile lies at base."""
    def ref(path, component):
        full = "/".join(part for part in (base, path) if part)
        return {"ref": full, "component": component} if component else {"ref": full}
    fields = {
        "backgroundImage": ref("", "engine.Image"),
        "button": ref("Button", "engine.Button"),
        "buttonImage": ref("Button", "engine.Image"),
        "buttonLockImage": ref("Button/LockClosed", "engine.Image"),
        "buttonOpenImage": ref("Button/LockOpen", "engine.Image"),
        "buttonText": ref("Button/Price", "engine.Text"),
        "claimedCheckmark": ref("Checkmark", "engine.Image"),
        "discountAmount": ref("Ribbon/Discount", "engine.Text"),
        "discountBackgroundImage": ref("Ribbon", "engine.Image"),
        "externalGoodContainer": ref("ExternalGood", None),
        "externalGoodQuantity": ref("ExternalGood/Quantity", "engine.Text"),
        "goodsContainer": ref("Goods", "engine.RectTransform"),
    }
    return node(name, rect((TILE_W, TILE_H)), [
        image(GREY),
        {"type": "IncrementalOffers.OfferView", "fields": fields},
        {"type": "IncrementalOffers.OfferViewTimelineAnimator"},
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/IncrementalOfferTile"}}},
    ], [
        node("Goods", rect((180, 120), (0, -20), (0.5, 1))),
        node("Ribbon", rect((120, 48), (-6, 6), (0, 1), (0, 1)), [image(PINK)],
             [node("Discount", rect((116, 46)), [text("", 18)])]),
        dict(node("ExternalGood", rect((72, 40), (6, 6), (1, 1)), [image(NAVY)],
                  [node("Quantity", rect((70, 38)), [text("", 20)])]), active=False),
        button_node(),
        node("Dim", rect((TILE_W, TILE_H)), [image(DIM)]),
        node("Checkmark", rect((64, 64), (0, 20)), [image(GREEN)]),
    ])


def strip(name, base, count, extra=None, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    width = count * TILE_W + (count - 1) * SPACING
    return node(name, rect((width, TILE_H), pos, anchor, pivot), [{
        "type": "engine.HorizontalLayoutGroup",
        "fields": {"spacing": SPACING, "childAlignment": "MiddleLeft",
                   "childControlWidth": False, "childControlHeight": False,
                   "childForceExpandWidth": False, "childForceExpandHeight": False}}]
        + (extra or []), [tile("Offer%d" % i, base + "/" + name + "/Offer%d" % i) for i in range(count)])


def snake():
    # Three tiles of the cyclic ladder; the animator moves the strip one tile
    # to the left, and "Idle" puts it back once the tiles show the next step.
    width = 3 * TILE_W + 2 * SPACING
    return node("Offers", rect((width, TILE_H), (0, 10)), [
        {"type": "IncrementalOffers.SnakeTemplateView",
         "fields": {"offerViewsContainer": ref("Offers/Strip", "engine.RectTransform")}},
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/IncrementalOfferSnake"}}},
    ], [strip("Strip", "Offers", 3, pos=(0, 0), anchor=(0, 0.5), pivot=(0, 0.5))])


def snake_with_mission():
    """The snake joined to a mission: the tiles, the mission panel above them
    (progress, the arriving good, the active challenge's rewards) and the
    claim view over the popup, shown while a claimed challenge's goods are
    on screen."""
    width = 3 * TILE_W + 2 * SPACING
    panel = node("MissionPanel", rect((width, 44), (0, 155)), [
        image(NAVY),
        {"type": "IncrementalOffers.IncrementalOffersMissionProgressView", "fields": {
            "_missionProgressBar": ref("Offers/MissionPanel/Bar", "engine.Slider"),
            "_missionProgressText": ref("Offers/MissionPanel/Bar/Text", "engine.Text"),
            "progressAnimationGoodContainer": ref("Offers/MissionPanel/Arrival",
                                                  "engine.RectTransform"),
            "challengeRewardsContainer": ref("Offers/MissionPanel/Rewards",
                                             "engine.RectTransform"),
            "secondsDelayBeforeChestEntry": 0.2}},
    ], [
        node("Arrival", rect((80, 44), (0, 0), (0, 0.5), (0, 0.5))),
        node("Bar", rect((360, 30), (90, 0), (0, 0.5), (0, 0.5)), [
            image("#0B1A33FF"),
            {"type": "engine.Slider", "fields": {
                "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
                "fillRect": {"ref": "Offers/MissionPanel/Bar/Fill"}}}],
            [node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "pos": [0, 0], "size": [0, 0]}, [image(GOLD)]),
             node("Text", rect((360, 30)), [text("", 22)])]),
        node("Rewards", rect((160, 44), (0, 0), (1, 0.5), (1, 0.5))),
    ])
    claim = dict(node("Claim", rect((width, TILE_H + 60), (0, 20)), [
        image(DIM),
        {"type": "ChallengeClaimView", "fields": {
            "_closeButton": ref("Offers/Claim/Collect", "engine.Button"),
            "_goodsViewContainer": ref("Offers/Claim/Goods", "engine.RectTransform")}},
    ], [
        node("Title", rect((width, 50), (0, -10), (0.5, 1)), [text("Challenge complete!", 34)]),
        node("Goods", rect((300, 120))),
        node("Collect", rect((220, 64), (0, 16), (0.5, 0)),
             [touchable(GREEN), {"type": "engine.Button", "fields": {}}],
             [node("Label", rect((216, 60)), [text("Collect", 28)])]),
    ]), active=False)
    return node("Offers", rect((width, TILE_H), (0, -15)), [
        {"type": "IncrementalOffers.SnakeTemplateWithMission", "fields": {
            "offerViewsContainer": ref("Offers/Strip", "engine.RectTransform"),
            "goodTypeCode": "MI", "goodId": -1,
            "missionProgressView": ref("Offers/MissionPanel",
                                       "IncrementalOffers.IncrementalOffersMissionProgressView"),
            "claimView": ref("Offers/Claim", "ChallengeClaimView"),
            "missionGoodEntryTrigger": "GoodEntry"}},
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/IncrementalOfferSnake"}}},
    ], [strip("Strip", "Offers", 3, pos=(0, 0), anchor=(0, 0.5), pivot=(0, 0.5)), panel, claim])


def checkmarks():
    return node("Offers", rect((4 * TILE_W + 3 * SPACING, TILE_H), (0, 10)), [
        {"type": "IncrementalOffers.CheckmarksTemplateView",
         "fields": {"claimedOffersVisuallyLocked": False, "resetAnimDuration": 0.5,
                    "offerViewsContainer": ref("Offers/Strip", "engine.RectTransform")}},
    ], [strip("Strip", "Offers", 4)])


def scrolling():
    # Six tiles on a strip, three in the viewport; the template moves the
    # strip (the scroll view only frames it).
    width = 3 * TILE_W + 2 * SPACING
    return node("Offers", rect((width, TILE_H), (0, 10)), [
        {"type": "IncrementalOffers.ScrollingTemplateView",
         "fields": {"claimedOffersVisuallyLocked": True,
                    "offerViewsContainer": ref("Offers/Viewport/Strip", "engine.RectTransform"),
                    "scrollView": ref("Offers", "engine.ScrollRect")}},
        {"type": "engine.ScrollRect", "fields": {"horizontal": False, "vertical": False,
                                                  "viewport": ref("Offers/Viewport", "engine.RectTransform")}},
    ], [node("Viewport", rect((width, TILE_H)), [{"type": "engine.RectMask2D"}],
             [strip("Strip", "Offers/Viewport", 6)])])


def popup(name, title, colors, offers=None):
    """A popup root with the root view bound to its frame's images, the
    template of its tiles, the cycles counter and the timer."""
    background, header, close = colors
    children = [
        node("Background", rect((900, 600)), [image(background)]),
        node("Header", rect((600, 100), (0, -10), (0.5, 1)), [image(header)],
             [node("Title", rect((560, 80)), [text(title, 44, NAVY)])]),
        node("CloseButton", rect((64, 64), (-16, -16), (1, 1)),
             [touchable(close), {"type": "engine.Button", "fields": {}}]),
        offers if offers is not None else node("Offers", rect((820, 300), (0, 10))),
        node("Availability", rect((200, 48), (24, 90), (0, 0)),
             [image("#1E40AFFF"), {"type": "IncrementalOffers.AvailabilityView", "fields": {
                 "availabilityImage": ref("Availability", "engine.Image"),
                 "availabilityText": ref("Availability/Text", "engine.Text")}}],
             [node("Text", rect((196, 44)), [text("", 24)])]),
        node("Timer", rect((200, 48), (-24, 90), (1, 0)),
             [image(NAVY), {"type": "IncrementalOffers.TimerView", "fields": {
                 "timerImage": ref("Timer", "engine.Image"),
                 "timerText": ref("Timer/Text", "engine.Text")}}],
             [node("Text", rect((196, 44)), [text("", 22)])]),
        node("CallToAction", rect((820, 70), (0, 20), (0.5, 0)),
             [text("Redeem every step of the offer!", 32)]),
    ]
    return {"format": "gondel-template/1", "root": {
        "name": name, "id": "root", "rect": rect((900, 600)),
        "components": [{"type": "IncrementalOffersView", "fields": {
            "backgroundImage": ref("Background", "engine.Image"),
            "headerImage": ref("Header", "engine.Image"),
            "closeButtonImage": ref("CloseButton", "engine.Image"),
            "callToActionText": ref("CallToAction", "engine.Text")}}],
        "children": children}}


def looks(dim, locked, opened, check):
    return [{"path": "Dim", "property": "active", "keys": [[0, dim]]},
            {"path": "Button/LockClosed", "property": "active", "keys": [[0, locked]]},
            {"path": "Button/LockOpen", "property": "active", "keys": [[0, opened]]},
            {"path": "Checkmark", "property": "active", "keys": [[0, check]]}]


def transition(start, end, at):
    tracks = looks(*start)
    for track, value in zip(tracks, end):
        track["keys"].append([at, value])
    return tracks


AWAITING, CLAIMED, LOCKED = (0, 0, 1, 0), (1, 0, 0, 1), (1, 1, 0, 0)
TILE_ANIMATOR = {
    "format": "gondel-animator/1", "parameters": [],
    "clips": [
        {"name": "IdleAwaiting", "length": 1.0, "loop": True, "tracks": looks(*AWAITING)},
        {"name": "IdleClaimed", "length": 1.0, "loop": True, "tracks": looks(*CLAIMED)},
        {"name": "IdleLocked", "length": 1.0, "loop": True, "tracks": looks(*LOCKED)},
        {"name": "LockedToAwaiting", "length": 0.4, "loop": False,
         "tracks": transition(LOCKED, AWAITING, 0.3)},
        {"name": "AwaitingToClaimed", "length": 0.5, "loop": False,
         "tracks": transition(AWAITING, CLAIMED, 0.25)},
        {"name": "Reactivation", "length": 0.3, "loop": False,
         "tracks": transition(CLAIMED, LOCKED, 0.2)},
    ],
    "layers": [{"name": "Base Layer", "default": "IdleLocked",
                "states": [{"name": n, "clip": n} for n in (
                    "IdleAwaiting", "IdleClaimed", "IdleLocked", "LockedToAwaiting",
                    "AwaitingToClaimed", "Reactivation")],
                "transitions": []}]}
SNAKE_ANIMATOR = {
    "format": "gondel-animator/1", "parameters": [],
    "clips": [
        {"name": "Idle", "length": 1.0, "loop": True,
         "tracks": [{"path": "Strip", "property": "anchoredPosition", "keys": [[0, [0, 0]]]}]},
        {"name": "MoveAllOffers", "length": 0.6, "loop": False,
         "tracks": [{"path": "Strip", "property": "anchoredPosition",
                     "keys": [[0, [0, 0]], [0.6, [-(TILE_W + SPACING), 0]]]}]},
    ],
    "layers": [{"name": "Base Layer", "default": "Idle",
                "states": [{"name": "Idle", "clip": "Idle"},
                           {"name": "MoveAllOffers", "clip": "MoveAllOffers"}],
                "transitions": []}]}


# --- the app's own templates: its frame images are white, so that the skin's
# sprites show in their own colours (an image's colour tints its sprite) ----
write_json("offers/templates/IncrementalOffersPopup.tpl.json",
           popup("IncrementalOffersPopup", "SPECIAL OFFER", (WHITE, WHITE, WHITE), snake()))
write_json("offers/templates/IncrementalOffersCheckmarksPopup.tpl.json",
           popup("IncrementalOffersCheckmarksPopup", "STEP BY STEP", (WHITE, WHITE, WHITE),
                 checkmarks()))
write_json("offers/templates/IncrementalOffersScrollingPopup.tpl.json",
           popup("IncrementalOffersScrollingPopup", "KEEP GOING", (WHITE, WHITE, WHITE),
                 scrolling()))
write_json("anim/IncrementalOfferTile.anim.json", TILE_ANIMATOR)
write_json("anim/IncrementalOfferSnake.anim.json", SNAKE_ANIMATOR)
write_json("offers/templates/IncrementalOfferView.tpl.json",
           {"format": "gondel-template/1", "root": tile("IncrementalOfferView")})
write_json("offers/DefaultFontMaterial.data.json", {
    "format": "gondel-data/1", "type": "IncrementalOffersFontMaterial",
    "fields": {"material": {"shader": "TextMeshPro/Distance Field",
                            "colors": {"_OutlineColor": "#2E1065FF"},
                            "floats": {"_OutlineWidth": 2}}}})
write_json("offers/IncrementalOffersContentContainer.data.json", {
    "format": "gondel-data/1", "type": "IncrementalOffersContentContainerKeyedAssets",
    "fields": {"incrementalOfferViewsAssetRef": {"key": "IncrementalOffers/IncrementalOffersPopup"},
               "offerViewAssetRef": {"key": "IncrementalOffers/IncrementalOfferView"},
               "defaultFontAssetAssetRef": {"key": "IncrementalOffers/DefaultFont"},
               "defaultFontMaterialAssetRef": {"key": "IncrementalOffers/DefaultFontMaterial"}}})

# --- the skin bundle: one atlas of the popup's art ---------------------------
SIZE = 1024
# name: (x, y from the top, width, height, fill, rim)
SPRITES = {
    "popup_bg": (0, 0, 900, 600, (76, 29, 149), (250, 204, 21)),
    "main_header": (0, 610, 600, 100, (250, 204, 21), (161, 98, 7)),
    "close_button": (610, 610, 64, 64, (220, 38, 38), (255, 255, 255)),
    "offer_bg": (0, 720, 200, 260, (124, 58, 237), (250, 204, 21)),
    "button": (210, 720, 180, 64, (22, 163, 74), (255, 255, 255)),
    "lock_closed": (400, 720, 48, 48, (107, 114, 128), (31, 41, 55)),
    "lock_open": (458, 720, 48, 48, (250, 204, 21), (31, 41, 55)),
    "checkmark": (516, 720, 48, 48, (22, 163, 74), (255, 255, 255)),
    "sale_ribbon": (574, 720, 120, 48, (219, 39, 119), (255, 255, 255)),
    "available_bg": (704, 720, 200, 48, (30, 64, 175), (255, 255, 255)),
    "timer_bg": (704, 778, 200, 48, (15, 23, 42), (250, 204, 21)),
}


def pixel_rows():
    rows = [bytearray(SIZE * 4) for _ in range(SIZE)]
    for (x0, y0, w, h, fill, rim) in SPRITES.values():
        for y in range(y0, y0 + h):
            row = rows[y]
            for x in range(x0, x0 + w):
                edge = min(x - x0, y - y0, x0 + w - 1 - x, y0 + h - 1 - y) < 6
                r, g, b = rim if edge else fill
                row[x * 4:x * 4 + 4] = bytes((r, g, b, 255))
    return rows


skin_dir = os.path.join(HERE, "bundles", "skin")
os.makedirs(skin_dir, exist_ok=True)
with open(os.path.join(skin_dir, "skin.png"), "wb") as f:
    f.write(pngfile.from_bytes_rows(pixel_rows(), SIZE))
write_json("offers/bundles/skin/bundle.json", {
    "format": "gondel-bundle/1", "name": "incremental_offer_skin",
    "assets": [{"name": "IncrementalOfferSkin", "type": "SpriteAtlas", "file": "skin.png",
                "sprites": {name: {"rect": [x, SIZE - y - h, w, h], "pivot": [0.5, 0.5]}
                            for name, (x, y, w, h, _, _) in SPRITES.items()}}]})

# --- the popup bundle: a whole template of its own ---------------------------
write_json("offers/bundles/popup/popup.json",
           popup("BundleIncrementalOffersPopup", "BUNDLE OFFER",
                 ("#0F766EFF", "#F59E0BFF", "#DC2626FF")))
write_json("offers/bundles/popup/bundle.json", {
    "format": "gondel-bundle/1", "name": "incremental_offer_popup",
    "assets": [{"name": "IncrementalOffersPopup", "type": "Template", "file": "popup.json"}]})

# --- the snake with a mission: a whole template of its own -------------------
write_json("offers/bundles/snake_mission/popup.json",
           popup("SnakeWithMissionPopup", "MISSION OFFER",
                 ("#312E81FF", "#F59E0BFF", "#DC2626FF"), snake_with_mission()))
write_json("offers/bundles/snake_mission/bundle.json", {
    "format": "gondel-bundle/1", "name": "snake_mission_popup",
    "assets": [{"name": "SnakeWithMissionPopup", "type": "Template", "file": "popup.json"}]})

# --- the catalogue ------------------------------------------------------------
ENTRIES = [
    {"key": "IncrementalOffersContentContainer", "type": "DataAsset",
     "file": "offers/IncrementalOffersContentContainer.data.json"},
    {"key": "IncrementalOffers/IncrementalOffersPopup", "type": "Template",
     "file": "offers/templates/IncrementalOffersPopup.tpl.json"},
    {"key": "IncrementalOffers/CheckmarksPopup", "type": "Template",
     "file": "offers/templates/IncrementalOffersCheckmarksPopup.tpl.json"},
    {"key": "IncrementalOffers/ScrollingPopup", "type": "Template",
     "file": "offers/templates/IncrementalOffersScrollingPopup.tpl.json"},
    {"key": "Anim/IncrementalOfferTile", "type": "AnimatorController",
     "file": "anim/IncrementalOfferTile.anim.json"},
    {"key": "Anim/IncrementalOfferSnake", "type": "AnimatorController",
     "file": "anim/IncrementalOfferSnake.anim.json"},
    {"key": "IncrementalOffers/IncrementalOfferView", "type": "Template",
     "file": "offers/templates/IncrementalOfferView.tpl.json"},
    {"key": "IncrementalOffers/DefaultFont", "type": "Font",
     "file": "offers/fonts/DejaVuSans-Bold.ttf"},
    {"key": "IncrementalOffers/DefaultFontMaterial", "type": "DataAsset",
     "file": "offers/DefaultFontMaterial.data.json"},
]
# The box sounds of the tiles and the snake: the placeholder popup clicks.
for i, sound in enumerate(["BoxIdle", "BoxAwardedTrail", "BoxButtonV", "BoxUnlock", "BoxMove"]):
    ENTRIES.append({"key": sound, "type": "AudioClip",
                    "file": "sounds/%s.wav" % ("OpenPopup", "ClosePopup")[i % 2], "length": 0.12})
catalog_path = os.path.join(ASSETS, "catalog.json")
with open(catalog_path) as f:
    catalog = json.load(f)
known = {e["key"] for e in catalog["entries"]}
catalog["entries"] += [e for e in ENTRIES if e["key"] not in known]
with open(catalog_path, "w") as f:
    json.dump(catalog, f, indent=2)
    f.write("\n")

# The default font is the system's DejaVu Sans Bold (fonts-dejavu-core, which
# setup.sh installs); the assets folder links to it rather than copying it.
font = os.path.join(HERE, "fonts", "DejaVuSans-Bold.ttf")
os.makedirs(os.path.dirname(font), exist_ok=True)
if not os.path.lexists(font):
    os.symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", font)
