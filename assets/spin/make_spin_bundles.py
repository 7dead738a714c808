#!/usr/bin/env python3
"""Writes the spin offer bundles that gondel-peer's content host serves: the
wheel popup of the "SA", "RF" and "AS" zones (bundles/spin_popup/) and its
carousel banner (bundles/spin_banner/). The popup carries the wheel
(QuarloSpinTemplateView) with eight slices, the spin, action, claim and two
close buttons, the collect panel and an animator whose state lengths the
wheel waits on. Placeholder art: flat colours. The animator's controller is an app asset
(anim/SpinWheel.anim.json, catalogue key "Anim/SpinWheel")."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

NAVY, ORANGE, WHITE, GREY, ROSE, TEAL, GOLD = ("#14213DFF", "#FCA311FF", "#FFFFFFFF",
                                               "#E5E5E5FF", "#F472B6FF", "#2A9D8FFF",
                                               "#FFD166FF")
SLICE_COLOURS = [GOLD, TEAL, ROSE, ORANGE, "#8E7DBEFF", TEAL, ROSE, ORANGE]
SLICES = 8


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def image(color, raycast=False):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color=WHITE):
    return {"type": "engine.Text",
            "fields": {"text": value, "fontSize": size, "alignment": "MiddleCenter",
                       "color": color, "richText": True, "wordWrap": True,
                       "raycastTarget": False, "spriteSet": {"asset": "GoodsTextSprites"}}}


def node(name, r=None, components=None, children=None, active=True, rot=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = dict(r)
        if rot is not None:
            n["rect"]["rot"] = [0, 0, rot]
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, value, size, r, color=WHITE):
    return node(name, r, [text(value, size, color)])


def button(name, path, r, color=ORANGE, children=None, active=True):
    fields = {"targetGraphic": {"ref": path, "component": "engine.Image"}}
    return node(name, r, [image(color, True), {"type": "engine.Button", "fields": fields}],
                children, active)


def goods_row(name, r):
    return node(name, r, [{"type": "engine.GridLayoutGroup",
                           "fields": {"cellSize": [64, 64], "spacing": [4, 4],
                                      "childAlignment": "MiddleCenter"}}])


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def bundle(folder, root, extra=()):
    write("bundles/%s/content.json" % folder, {"format": "gondel-template/1", "root": root})
    assets = [{"name": root["name"], "type": "Template", "file": "content.json"}]
    for name, kind, file, data in extra:
        write("bundles/%s/%s" % (folder, file), data)
        assets.append({"name": name, "type": kind, "file": file})
    write("bundles/%s/bundle.json" % folder,
          {"format": "gondel-bundle/1", "name": folder, "assets": assets})


# --- the wheel's animator ------------------------------------------------------
# Each trigger plays a state of that length; the collect panel is shown by the
# two open states and hidden by the close and entry states.
def clip(name, length, collect=None, jackpot=None):
    tracks = []
    if collect is not None:
        tracks.append({"path": "CollectPanel", "property": "active", "keys": [[0, collect]]})
    if jackpot is not None:
        tracks.append({"path": "CollectPanel/JackpotTitle", "property": "active",
                       "keys": [[0, jackpot]]})
    c = {"name": name, "length": length, "loop": False}
    if tracks:
        c["tracks"] = tracks
    return c


STATES = [("Entry", 0.4, 0, None), ("StartSpin", 0.2, None, None), ("HitPrize", 0.5, None, None),
          ("OpenCollectPanel", 0.4, 1, 0), ("OpenJackpotCollectPanel", 0.4, 1, 1),
          ("CloseJackpotCollectPanel", 0.3, 0, None), ("Exit", 0.3, None, None)]
TRIGGERS = [s[0] for s in STATES] + ["HitPrizeVisual"]
animator = {
    "format": "gondel-animator/1",
    "parameters": [{"name": t, "type": "trigger"} for t in TRIGGERS] +
                  [{"name": "ActionToSpinBool", "type": "bool"}],
    "clips": [clip(*s) for s in STATES],
    "layers": [{"name": "Base Layer", "default": "Idle",
                "states": [{"name": "Idle", "clip": None}] +
                          [{"name": s[0], "clip": s[0]} for s in STATES],
                "transitions": [{"from": "Any", "to": s[0], "duration": 0,
                                 "conditions": [{"param": s[0], "op": "trigger"}]}
                                for s in STATES]}],
}

# --- the popup ------------------------------------------------------------------
slices = []
for k in range(SLICES):
    slices.append(node("Slice_%d" % k, rect((120, 170), (0, 0), pivot=(0.5, 0)),
                       [image(SLICE_COLOURS[k])],
                       [goods_row("Holder_%d" % k, rect((80, 80), (0, 40)))], rot=-45 * k))
wheel_fields = {
    "rotatorObject": {"ref": "Wheel/Rotator"},
    "spinPrizesHolders": [{"ref": "Wheel/Rotator/Slice_%d/Holder_%d" % (k, k)}
                          for k in range(SLICES)],
    "extraGoodsHolder": {"ref": "ExtraGoods"},
    "collectGoodsHolder": {"ref": "CollectPanel/CollectGoods"},
    "actionButton": {"ref": "Action/Button", "component": "engine.Button"},
    "closeButton": {"ref": "closeBtn", "component": "engine.Button"},
    "altCloseButton": {"ref": "closeBtnAlt", "component": "engine.Button"},
    "claimPrizesButton": {"ref": "CollectPanel/Claim", "component": "engine.Button"},
    "animator": {"ref": "", "component": "engine.Animator"},
    "spinDuration": 2.5,
}
# The wheel's sounds by name: app sounds, placeholder clicks until it has its own.
SOUNDS = {"backgroundSound": "SpinBackground", "entrySound": "SpinEntry",
          "startSpinSound": "SpinStart", "onHitSound": "SpinHit",
          "regularWinSound": "SpinRegularWin", "bigWinSound": "SpinBigWin"}
wheel_fields.update(SOUNDS)
action_looks = [
    node("PurchaseButton", stretch(), None, [label("CostText", "", 30, stretch(), NAVY)]),
    node("ExchangeButton", stretch(), None, [
        node("CostPanel", stretch(), None, [label("CostText", "", 30, stretch(), NAVY)]),
        # The cost shown while the exchange runs; what was paid trails from it.
        node("CostGoods", rect((64, 64), (8, 0), (0, 0.5), (0, 0.5)),
             [{"type": "QuarloGoodsListView",
               "fields": {"config": {"gridDimensions": {"x": 1, "y": 1}}}}]),
        node("LoadingPanel", stretch(), None, [label("LoadingText", "...", 30, stretch(), NAVY)],
             active=False)]),
    node("VideoButton", stretch(), None, [label("Caption", "WATCH", 30, stretch(), NAVY)]),
    node("BonusButton", stretch(), None, [label("Caption", "CLAIM", 30, stretch(), NAVY)]),
]
popup = node("SpinPopup", rect((940, 600)), [
    image(NAVY, True),
    {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/SpinWheel"}}},
    {"type": "QuarloSpinTemplateView", "fields": wheel_fields},
], [
    node("ScaleFactor", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [0, 0],
                         "scale": [1, 1, 1]}),
    label("Title", "SPIN & WIN", 40, rect((600, 60), (0, -14), (0.5, 1)), ORANGE),
    # The action and its looks come first: the wheel's first "Button".
    node("Action", rect((260, 80), (-40, 40), (1, 0), (1, 0)), None,
         [button("Button", "Action/Button", stretch(), ORANGE, action_looks)]),
    node("Wheel", rect((420, 420), (-230, -10)), None, [
        node("Rim", rect((430, 430)), [image("#00000066")]),
        node("Rotator", rect((0, 0)), None, slices),
        node("Pointer", rect((30, 50), (0, 225)), [image(WHITE)]),
        node("SpinButtonContainer", rect((140, 140)), None,
             [button("Button", "Wheel/SpinButtonContainer/Button", stretch(), NAVY,
                     [label("Caption", "SPIN", 34, stretch(), ORANGE)])]),
    ]),
    label("ExtraTitle", "TOP PRIZE", 26, rect((260, 40), (-40, -120), (1, 1), (1, 1)), GOLD),
    goods_row("ExtraGoods", rect((260, 90), (-40, -170), (1, 1), (1, 1))),
    button("closeBtn", "closeBtn", rect((64, 64), (-12, -12), (1, 1)), ROSE,
           [label("Caption", "X", 34, stretch(), NAVY)]),
    button("closeBtnAlt", "closeBtnAlt", rect((200, 50), (-70, 130), (1, 0), (1, 0)), GREY,
           [label("Caption", "NO THANKS", 24, stretch(), NAVY)]),
    # Beside the wheel, which stays in sight on the slice it stopped at.
    node("CollectPanel", rect((400, 560), (-20, 0), (1, 0.5), (1, 0.5)),
         [image("#0B1226F2", True)], [
        label("JackpotTitle", "JACKPOT!", 56, rect((380, 80), (0, -30), (0.5, 1)), GOLD),
        label("WinTitle", "YOU WON", 40, rect((380, 60), (0, -110), (0.5, 1)), WHITE),
        node("CollectGoods", rect((360, 140), (0, 10)), None,
             [goods_row("CollectGoodsView", stretch())]),
        button("Claim", "CollectPanel/Claim", rect((280, 80), (0, 40), (0.5, 0)), ORANGE,
               [label("Caption", "COLLECT", 34, stretch(), NAVY)]),
    ], active=False),
])
bundle("spin_popup", popup)
# Bundles carry no animator controllers: the wheel's ships with the app.
write("anim/SpinWheel.anim.json", animator)
catalog_path = os.path.join(ASSETS, "catalog.json")
with open(catalog_path) as f:
    catalog = json.load(f)
wanted = [{"key": "Anim/SpinWheel", "type": "AnimatorController",
           "file": "anim/SpinWheel.anim.json"}]
wanted += [{"key": name, "type": "AudioClip",
            "file": "sounds/%s.wav" % ("OpenPopup", "ClosePopup")[i % 2], "length": 0.12}
           for i, name in enumerate(SOUNDS.values())]
known = {e["key"] for e in catalog["entries"]}
if any(e["key"] not in known for e in wanted):
    catalog["entries"] += [e for e in wanted if e["key"] not in known]
    with open(catalog_path, "w") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")

# --- the carousel banner (the carousel's page is 360 by 520) ---------------------
banner = node("SpinBanner", rect((360, 520)), [image(NAVY)], [
    node("ScaleFactor", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [0, 0],
                         "scale": [1, 1, 1]}),
    label("Title", "SPIN & WIN", 44, rect((320, 70), (0, -30), (0.5, 1)), ORANGE),
    node("Wheel", rect((240, 240), (0, 10)), [image(GOLD)],
         [label("Caption", "SPIN", 48, stretch(), NAVY)]),
    node("ItemsHolder", rect((0, 0)), None, None),
    node("ActionButton", rect((0, 0)), None, None, active=False),
    label("Hint", "Every spin wins!", 26, rect((320, 50), (0, 40), (0.5, 0)), WHITE),
])
bundle("spin_banner", banner)
