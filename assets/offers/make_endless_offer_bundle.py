#!/usr/bin/env python3
"""Writes the endless offer popups: the snake popup that the tests' content
host serves (bundles/endless_popup/), the one-plus and the scrolling popups
(bundles/endless_oneplus/, bundles/endless_scrolling/), and the endless
offers banner "FCF" (bundles/fcf_banner/).

Each popup is a whole popup template: an EndlessOffersView over a template
of its kind with its tiles ("Tile0", ...), the close button, the progress
bar (bar, reward of the stage, trail of the claimed goods) and the rewards
overlay. Each tile is an EndlessOffers.OfferView with the four typed
buttons, the goods and progress-goods lists, the cross-cost and discount
boxes and the "% MORE!" label, and its timeline animator. The animators of
the tiles, the snake, the bar and the overlay travel in each bundle; their
state lengths are what the flows wait for. The banner carries
"FreeContainer", "TimerContainer" and "TimerText". Placeholder art: flat
colours."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY, WHITE, TEAL, GOLD = "#14213DFF", "#FFFFFFFF", "#0F766EFF", "#F59E0BFF"
ORANGE, ROSE, GREY = "#FB923CFF", "#E11D48FF", "#94A3B8FF"
GREEN, DIM, PANEL, VEIL = "#16A34AFF", "#0F172AAA", "#1E3A8AFF", "#020617E6"
TILE_W, TILE_H, SPACING, TILES = 200, 240, 24, 4


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def image(color, raycast=False):
    return {"type": "engine.Image", "fields": {"color": color, "raycastTarget": raycast}}


def text(value, size, color=WHITE, sprites=False):
    # Labels never take a tap from the button under them.
    fields = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
              "richText": True, "wordWrap": True, "raycastTarget": False}
    if sprites:
        fields["spriteSet"] = {"asset": "GoodsTextSprites"}
    return {"type": "engine.Text", "fields": fields}


def node(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def goods_list(name, r, columns):
    return node(name, r, [{"type": "QuarloGoodsListView",
                           "fields": {"config": {"gridDimensions": {"x": columns, "y": 1}}}}])


def offer_button(tile_path, name, caption, sprites=False):
    # Hidden until the tile's offer shows the button of its type.
    path = "%s/%s" % (tile_path, name)
    return node(name, rect((TILE_W - 40, 34), (0, 8), (0.5, 0)),
                [image(ORANGE, True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref(path, "engine.Image")}},
                 {"type": "OfferButtonView",
                  "fields": {"_costText": ref(path + "/Cost", "engine.Text"),
                             "_exchangeGoodTextIcon": "1"}}],
                [node("Cost", stretch(), [text(caption, 24, NAVY, sprites)])], active=False)


def tile(parent, i, pos):
    """One offer tile at pos under parent (a path from the popup's root)."""
    path = "%s/Tile%d" % (parent, i)
    fields = {
        "_purchaseButton": ref(path + "/Purchase", "OfferButtonView"),
        "_goodsExchangeButton": ref(path + "/Exchange", "OfferButtonView"),
        "_rewardedVideoButton": ref(path + "/Video", "OfferButtonView"),
        "_bonusClaimButton": ref(path + "/Bonus", "OfferButtonView"),
        "_goodsContainer": ref(path + "/Goods", "QuarloGoodsListView"),
        "_progressGoodsContainer": ref(path + "/ProgressBox"),
        "_progressGoodsView": ref(path + "/ProgressBox/ProgressGoods", "QuarloGoodsListView"),
        "_crossCost": ref(path + "/CrossCost", "OfferCrossCostView"),
        "_percentageMoreView": ref(path + "/More", "OfferPercentageMoreView"),
    }
    cross = path + "/CrossCost"
    return node("Tile%d" % i, rect((TILE_W - 20, TILE_H - 20), pos),
                [image(TEAL), {"type": "EndlessOffers.OfferView", "fields": fields},
                 {"type": "EndlessOffers.OfferViewTimelineAnimator", "fields": {}},
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "EndlessOfferTile"}}}],
                [goods_list("Goods", rect((TILE_W - 40, 70), (0, 30)), 2),
                 node("ProgressBox", rect((TILE_W - 40, 30), (0, -18)), [image(GOLD)],
                      [goods_list("ProgressGoods", stretch(), 2)]),
                 node("CrossCost", rect((TILE_W - 20, 24), (0, 62), (0.5, 0)),
                      [{"type": "OfferCrossCostView",
                        "fields": {"_crossCostContainer": ref(cross + "/CrossBox"),
                                   "_crossCostText": ref(cross + "/CrossBox/Text", "engine.Text"),
                                   "_discountContainer": ref(cross + "/DiscountBox"),
                                   "_discountText": ref(cross + "/DiscountBox/Text",
                                                        "engine.Text"),
                                   "_discountFormat": "-{0}%"}}],
                      [node("CrossBox", rect((80, 24), (4, 0), (0, 0.5)), [image(GREY)],
                            [node("Text", stretch(), [text("", 18, NAVY)])]),
                       node("DiscountBox", rect((70, 24), (-4, 0), (1, 0.5)), [image(ROSE)],
                            [node("Text", stretch(), [text("", 18)])])]),
                 node("More", rect((TILE_W - 20, 20), (0, 42), (0.5, 0)),
                      [text("", 18, GOLD),
                       {"type": "OfferPercentageMoreView",
                        "fields": {"_percentageText": ref(path + "/More", "engine.Text")}}]),
                 # The looks of the states: a dim veil over a locked or
                 # claimed tile, a tick over a claimed one.
                 node("Dim", stretch(), [image(DIM)], active=False),
                 node("Check", rect((56, 56), (0, -8), (0.5, 1)), [image(GREEN)],
                      [node("Text", stretch(), [text("OK", 24)])], active=False),
                 offer_button(path, "Purchase", ""),
                 offer_button(path, "Exchange", "", True),
                 offer_button(path, "Video", "WATCH"),
                 offer_button(path, "Bonus", "FREE")])


def close_button():
    return node("CloseButton", rect((64, 64), (-12, -12), (1, 1)),
                [image(ROSE, True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref("CloseButton", "engine.Image")}}],
                [node("X", stretch(), [text("X", 36)])])


def progress_bar():
    """The bar of the plan's current stage with its reward at the right and
    the trail of the claimed offer's goods, which flies up from the tiles."""
    return node("ProgressBar", rect((820, 96), (0, -84), (0.5, 1)),
                [image(PANEL),
                 {"type": "EndlessOffers.ProgressBarView",
                  "fields": {"_progressBar": ref("ProgressBar/Bar", "SliderUltimateProgressBar"),
                             "_rewards": ref("ProgressBar/Reward", "QuarloGoodsListView"),
                             "_trailGood": ref("ProgressBar/Trail/Goods", "QuarloGoodsListView"),
                             "_animator": ref("ProgressBar", "engine.Animator")}},
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "EndlessOfferBar"}}}],
                [node("Bar", rect((560, 36), (24, 0), (0, 0.5)),
                      [{"type": "engine.Slider",
                        "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                   "fillRect": ref("ProgressBar/Bar/Fill")}},
                       {"type": "SliderUltimateProgressBar",
                        "fields": {"_slider": ref("ProgressBar/Bar", "engine.Slider"),
                                   "_progressText": ref("ProgressBar/Bar/Count", "engine.Text"),
                                   "_fillSpeed": 1.25}}],
                      [node("Back", stretch(), [image(GREY)]),
                       node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                                     "size": [0, 0]}, [image(GOLD)]),
                       node("Count", stretch(), [text("", 24, NAVY)])]),
                 goods_list("Reward", rect((180, 80), (-16, 0), (1, 0.5)), 2),
                 node("Trail", rect((120, 60), (0, -140)), [],
                      [goods_list("Goods", stretch(), 1)], active=False)])


def overlay():
    """The rewards gathered by a redemption, over the whole popup, until the
    player collects them."""
    path = "Overlay/Panel"
    return node("Overlay", stretch(),
                [{"type": "EndlessOffers.RewardsOverlayView",
                  "fields": {"_goodsView": ref(path + "/Goods", "QuarloGoodsListView"),
                             "_animator": ref("Overlay", "engine.Animator"),
                             "_button": ref(path + "/Collect", "ButtonDoubleClickProtection")}},
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "EndlessOfferOverlay"}}}],
                [node("Panel", stretch(), [image(VEIL, True)],
                      [node("Title", rect((700, 70), (0, -90), (0.5, 1)), [text("YOU GOT", 48, GOLD)]),
                       goods_list("Goods", rect((600, 160), (0, 10)), 3),
                       node("Collect", rect((260, 70), (0, 60), (0.5, 0)),
                            [image(ORANGE, True),
                             {"type": "engine.Button",
                              "fields": {"targetGraphic": ref(path + "/Collect", "engine.Image")}},
                             {"type": "ButtonDoubleClickProtection", "fields": {}}],
                            [node("Text", stretch(), [text("COLLECT", 32, NAVY)])])],
                      active=False)])


def template_fields(tiles):
    return {"_offerViewsArray": [ref(t, "EndlessOffers.OfferView") for t in tiles],
            "_progressBarView": ref("ProgressBar", "EndlessOffers.ProgressBarView"),
            "rewardsOverlayView": ref("Overlay", "EndlessOffers.RewardsOverlayView"),
            "_closeButton": ref("CloseButton", "engine.Button")}


def popup(name, title, offers):
    return {"format": "gondel-template/1",
            "root": node(name, rect((1000, 600)), [{"type": "EndlessOffersView", "fields": {}},
                                                    image(NAVY, True)],
                         [node("Title", rect((700, 64), (0, -12), (0.5, 1)), [text(title, 44)]),
                          progress_bar(), offers, close_button(), overlay()])}


def tile_x(i, count):
    return (i - (count - 1) / 2) * (TILE_W + SPACING)


def snake():
    # Four tiles on a strip under a mask three tiles wide: the fourth, right
    # of the mask, is the incoming offer. The animator moves the strip one
    # tile to the left, and "Idle" puts it back once the tiles show the next
    # window.
    tiles = ["Snake/Strip/Tile%d" % i for i in range(TILES)]
    fields = template_fields(tiles)
    shown = TILES - 1
    return node("Snake", rect((shown * (TILE_W + SPACING), TILE_H), (0, -50)),
                [{"type": "EndlessOffers.SnakeTemplateView", "fields": fields},
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "EndlessOfferSnake"}}},
                 {"type": "engine.RectMask2D"}],
                [node("Strip", rect((TILES * (TILE_W + SPACING), TILE_H), (0, 0), (0, 0.5)), [],
                      [tile("Snake/Strip", i, (tile_x(i, TILES), 0)) for i in range(TILES)])])


def one_plus():
    tiles = ["OnePlus/Tile%d" % i for i in range(TILES)]
    return node("OnePlus", rect((TILES * (TILE_W + SPACING), TILE_H), (0, -50)),
                [{"type": "OnePlusTemplateView", "fields": template_fields(tiles)}],
                [tile("OnePlus", i, (tile_x(i, TILES), 0)) for i in range(TILES)])


SCROLL_TILES = 6


def scrolling():
    # Six tiles on a strip, four in the viewport; the template moves the
    # strip (the scroll view only frames it).
    width = TILES * (TILE_W + SPACING)
    strip = "Scrolling/Viewport/Strip"
    fields = template_fields(["%s/Tile%d" % (strip, i) for i in range(SCROLL_TILES)])
    fields.update({"_offerViewsContainer": ref(strip, "engine.RectTransform"),
                   "_scrollView": ref("Scrolling", "engine.ScrollRect")})
    return node("Scrolling", rect((width, TILE_H), (0, -50)),
                [{"type": "EndlessOffers.ScrollingTemplateView", "fields": fields},
                 {"type": "engine.ScrollRect",
                  "fields": {"horizontal": False, "vertical": False,
                             "viewport": ref("Scrolling/Viewport", "engine.RectTransform")}}],
                [node("Viewport", rect((width, TILE_H)), [{"type": "engine.RectMask2D"}],
                      [node("Strip", rect((SCROLL_TILES * (TILE_W + SPACING), TILE_H)),
                            [{"type": "engine.HorizontalLayoutGroup",
                              "fields": {"spacing": SPACING, "childAlignment": "MiddleLeft",
                                         "childControlWidth": False, "childControlHeight": False,
                                         "childForceExpandWidth": False,
                                         "childForceExpandHeight": False}}],
                            [tile(strip, i, (0, 0)) for i in range(SCROLL_TILES)])])])


def looks(dim, check):
    return [{"path": "Dim", "property": "active", "keys": [[0, dim]]},
            {"path": "Check", "property": "active", "keys": [[0, check]]}]


def transition(start, end, at):
    tracks = looks(*start)
    for track, value in zip(tracks, end):
        track["keys"].append([at, value])
    return tracks


def triggered(names, default, clips, after=()):
    """An animator whose every state but the default is entered from any
    state by the trigger of its name; after: (from, to) exits at the end."""
    return {"format": "gondel-animator/1",
            "parameters": [{"name": n, "type": "trigger"} for n in names],
            "clips": clips,
            "layers": [{"name": "Base Layer", "default": default,
                        "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
                        # toSelf: a trigger of the state already shown is
                        # used up, not left to fire after the next one.
                        "transitions": [{"from": "Any", "to": n, "toSelf": True,
                                         "conditions": [{"param": n, "op": "trigger"}],
                                         "duration": 0} for n in names]
                        + [{"from": a, "to": b, "exitTime": 1.0, "duration": 0}
                           for a, b in after]}]}


AWAITING, CLAIMED, LOCKED = (0, 0), (1, 1), (1, 0)
TILE_ANIMATOR = triggered(
    ["IdleAwaiting", "IdleClaimed", "IdleLocked", "LockedToAwaiting", "AwaitingToClaimed",
     "Reactivation"], "IdleLocked",
    [{"name": "IdleLocked", "length": 1.0, "loop": True, "tracks": looks(*LOCKED)},
     {"name": "IdleAwaiting", "length": 1.0, "loop": True, "tracks": looks(*AWAITING)},
     {"name": "IdleClaimed", "length": 1.0, "loop": True, "tracks": looks(*CLAIMED)},
     {"name": "LockedToAwaiting", "length": 0.4, "loop": False,
      "tracks": transition(LOCKED, AWAITING, 0.3)},
     {"name": "AwaitingToClaimed", "length": 0.5, "loop": False,
      "tracks": transition(AWAITING, CLAIMED, 0.25)},
     {"name": "Reactivation", "length": 0.3, "loop": False,
      "tracks": transition(CLAIMED, LOCKED, 0.2)}],
    [("LockedToAwaiting", "IdleAwaiting"), ("AwaitingToClaimed", "IdleClaimed"),
     ("Reactivation", "IdleLocked")])
STEP = TILE_W + SPACING
SNAKE_ANIMATOR = triggered(
    ["Idle", "MoveAllOffers"], "Idle",
    [{"name": "Idle", "length": 1.0, "loop": True,
      "tracks": [{"path": "Strip", "property": "anchoredPosition", "keys": [[0, [0, 0]]]}]},
     {"name": "MoveAllOffers", "length": 0.6, "loop": False,
      "tracks": [{"path": "Strip", "property": "anchoredPosition",
                  "keys": [[0, [0, 0]], [0.6, [-STEP, 0]]]}]}])
BAR_ANIMATOR = triggered(
    ["AwardsEnter", "AwardsExit", "FakeTrail"], "Shown",
    [{"name": "Shown", "length": 1.0, "loop": True,
      "tracks": [{"path": "Reward", "property": "localScale", "keys": [[0, [1, 1, 1]]]},
                 {"path": "Trail", "property": "active", "keys": [[0, 0]]}]},
     {"name": "AwardsExit", "length": 0.3, "loop": False,
      "tracks": [{"path": "Reward", "property": "localScale",
                  "keys": [[0, [1, 1, 1]], [0.3, [0, 0, 1]]]}]},
     {"name": "AwardsEnter", "length": 0.3, "loop": False,
      "tracks": [{"path": "Reward", "property": "localScale",
                  "keys": [[0, [0, 0, 1]], [0.3, [1, 1, 1]]]}]},
     {"name": "FakeTrail", "length": 0.5, "loop": False,
      "tracks": [{"path": "Trail", "property": "active", "keys": [[0, 1], [0.5, 0]]},
                 {"path": "Trail", "property": "anchoredPosition",
                  "keys": [[0, [0, -140]], [0.5, [160, 0]]]}]}],
    [("AwardsEnter", "Shown"), ("FakeTrail", "Shown")])
OVERLAY_ANIMATOR = triggered(
    ["Enter", "Exit"], "Hidden",
    [{"name": "Hidden", "length": 1.0, "loop": True,
      "tracks": [{"path": "Panel", "property": "active", "keys": [[0, 0]]}]},
     {"name": "Shown", "length": 1.0, "loop": True,
      "tracks": [{"path": "Panel", "property": "active", "keys": [[0, 1]]},
                 {"path": "Panel", "property": "localScale", "keys": [[0, [1, 1, 1]]]}]},
     {"name": "Enter", "length": 0.4, "loop": False,
      "tracks": [{"path": "Panel", "property": "active", "keys": [[0, 1]]},
                 {"path": "Panel", "property": "localScale",
                  "keys": [[0, [0.8, 0.8, 1]], [0.4, [1, 1, 1]]]}]},
     {"name": "Exit", "length": 0.3, "loop": False,
      "tracks": [{"path": "Panel", "property": "active", "keys": [[0, 1], [0.3, 0]]},
                 {"path": "Panel", "property": "localScale",
                  "keys": [[0, [1, 1, 1]], [0.3, [0.8, 0.8, 1]]]}]}],
    [("Enter", "Shown"), ("Exit", "Hidden")])
ANIMATORS = {"EndlessOfferTile": TILE_ANIMATOR, "EndlessOfferSnake": SNAKE_ANIMATOR,
             "EndlessOfferBar": BAR_ANIMATOR, "EndlessOfferOverlay": OVERLAY_ANIMATOR}


banner = {"format": "gondel-template/1",
          "root": node("EndlessOffersBanner", rect((520, 240)), [image(NAVY, True)],
                       [node("Title", rect((480, 60), (0, -12), (0.5, 1)),
                             [text("ENDLESS OFFERS", 34)]),
                        node("Badge", rect((150, 56), (16, -84), (0, 1)), [],
                             [node("FreeContainer", stretch(), [image(ROSE)],
                                   [node("Text", stretch(), [text("FREE", 30)])])]),
                        node("TimerContainer", rect((220, 50), (0, 18), (0.5, 0)), [image(TEAL)],
                             [node("TimerText", stretch(), [text("", 28)])])])}


def write_json(folder, name, data):
    with open(os.path.join(folder, name), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_bundle(folder, asset_name, file_name, template, bundle_name, animators=()):
    folder = os.path.join(HERE, "bundles", folder)
    os.makedirs(folder, exist_ok=True)
    # The template first: the view manager shows a bundle's first template.
    assets = [{"name": asset_name, "type": "Template", "file": file_name}]
    write_json(folder, file_name, template)
    for name in animators:
        assets.append({"name": name, "type": "AnimatorController", "file": name + ".anim.json"})
        write_json(folder, name + ".anim.json", ANIMATORS[name])
    write_json(folder, "bundle.json",
               {"format": "gondel-bundle/1", "name": bundle_name, "assets": assets})


write_bundle("endless_popup", "EndlessOffersPopup", "popup.json",
             popup("EndlessOffersSnakePopup", "ENDLESS OFFER", snake()), "endless_offer_popup",
             ANIMATORS)
write_bundle("endless_oneplus", "EndlessOffersPopup", "popup.json",
             popup("EndlessOffersOnePlusPopup", "ONE PLUS ONE", one_plus()),
             "endless_offer_oneplus", ("EndlessOfferTile", "EndlessOfferBar", "EndlessOfferOverlay"))
write_bundle("endless_scrolling", "EndlessOffersPopup", "popup.json",
             popup("EndlessOffersScrollingPopup", "KEEP GOING", scrolling()),
             "endless_offer_scrolling",
             ("EndlessOfferTile", "EndlessOfferBar", "EndlessOfferOverlay"))
write_bundle("fcf_banner", "EndlessOffersBanner", "content.json", banner, "fcf_banner")
