#!/usr/bin/env python3
"""Writes the placeholder endless offer popup that the tests' content host
serves (bundles/endless_popup/) and the endless offers banner "FCF"
(bundles/fcf_banner/).

The popup is a whole popup template whose root is an
EndlessOffersPlaceholderStrip (each tile's first label tells the offer's
state and price) and an EndlessOffersView over a placeholder layout that
binds four real tiles ("Tile0" to "Tile3") to the chain's offers: each tile
an EndlessOffers.OfferView with the four typed buttons, the goods and
progress-goods lists, the cross-cost and discount boxes and the "% MORE!"
label. The banner carries "FreeContainer", "TimerContainer" and "TimerText".
Placeholder art: flat colours."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY, WHITE, TEAL, GOLD = "#14213DFF", "#FFFFFFFF", "#0F766EFF", "#F59E0BFF"
ORANGE, ROSE, GREY = "#FB923CFF", "#E11D48FF", "#94A3B8FF"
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
    path = "%s/%s" % (tile_path, name)
    return node(name, rect((TILE_W - 40, 34), (0, 8), (0.5, 0)),
                [image(ORANGE, True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref(path, "engine.Image")}},
                 {"type": "OfferButtonView",
                  "fields": {"_costText": ref(path + "/Cost", "engine.Text"),
                             "_exchangeGoodTextIcon": "1"}}],
                [node("Cost", stretch(), [text(caption, 24, NAVY, sprites)])])


def tile(i):
    x = (i - (TILES - 1) / 2) * (TILE_W + SPACING)
    path = "Strip/Tile%d" % i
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
    return node("Tile%d" % i, rect((TILE_W - 20, TILE_H - 20), (x, 0)),
                [image(TEAL), {"type": "EndlessOffers.OfferView", "fields": fields},
                 {"type": "EndlessOffers.OfferViewTimelineAnimator", "fields": {}}],
                [node("Label", rect((TILE_W - 20, 36), (0, -4), (0.5, 1)), [text("", 24)]),
                 goods_list("Goods", rect((TILE_W - 40, 70), (0, 34)), 2),
                 node("ProgressBox", rect((TILE_W - 40, 30), (0, -14)), [image(GOLD)],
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
                 offer_button(path, "Purchase", ""),
                 offer_button(path, "Exchange", "", True),
                 offer_button(path, "Video", "WATCH"),
                 offer_button(path, "Bonus", "FREE")])


popup = {"format": "gondel-template/1",
         "root": node("PlaceholderEndlessOffersPopup", rect((1000, 420)),
                      [{"type": "EndlessOffersPlaceholderStrip", "fields": {}},
                       {"type": "EndlessOffersView", "fields": {}}, image(NAVY)],
                      [node("Title", rect((900, 70), (0, -16), (0.5, 1)), [text("ENDLESS OFFER", 44)]),
                       node("Strip", rect((960, TILE_H), (0, -30)),
                            [image(GOLD),
                             {"type": "EndlessOffers.PlaceholderTemplateView",
                              "fields": {"tilesContainer": ref("Strip")}}],
                            [tile(i) for i in range(TILES)])])}

banner = {"format": "gondel-template/1",
          "root": node("EndlessOffersBanner", rect((520, 240)), [image(NAVY, True)],
                       [node("Title", rect((480, 60), (0, -12), (0.5, 1)),
                             [text("ENDLESS OFFERS", 34)]),
                        node("Badge", rect((150, 56), (16, -84), (0, 1)), [],
                             [node("FreeContainer", stretch(), [image(ROSE)],
                                   [node("Text", stretch(), [text("FREE", 30)])])]),
                        node("TimerContainer", rect((220, 50), (0, 18), (0.5, 0)), [image(TEAL)],
                             [node("TimerText", stretch(), [text("", 28)])])])}


def write_bundle(folder, asset_name, file_name, template, bundle_name):
    folder = os.path.join(HERE, "bundles", folder)
    os.makedirs(folder, exist_ok=True)
    for name, data in ((file_name, template),
                       ("bundle.json", {"format": "gondel-bundle/1", "name": bundle_name,
                                        "assets": [{"name": asset_name, "type": "Template",
                                                    "file": file_name}]})):
        with open(os.path.join(folder, name), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


write_bundle("endless_popup", "EndlessOffersPopup", "popup.json", popup, "endless_offer_popup")
write_bundle("fcf_banner", "EndlessOffersBanner", "content.json", banner, "fcf_banner")
