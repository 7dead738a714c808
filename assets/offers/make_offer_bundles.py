#!/usr/bin/env python3
"""Writes the purchase-offer bundles that gondel-peer's content host serves:
the "PO" popup (bundles/po_popup/) and the "PO", "S1" and "BBO" carousel
banners (bundles/po_banner/, s1_banner/, bbo_banner/), carrying the child
names that the popup and the banner injectors fill. Placeholder art: flat
colours; coin labels name the goods' text sprite set."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

NAVY, ORANGE, WHITE, GREY, ROSE, TEAL = ("#14213DFF", "#FCA311FF", "#FFFFFFFF", "#E5E5E5FF",
                                         "#F472B6FF", "#2A9D8FFF")
PANELS = ["Coins", "Coins_Goods_Large", "Coins_Goods_Small", "Goods_Large", "Goods_Small"]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]}


def image(color, raycast=True):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color=WHITE, sprites=False):
    # Labels never take a tap from the button under them.
    fields = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
              "richText": True, "wordWrap": True, "raycastTarget": False}
    if sprites:
        fields["spriteSet"] = {"asset": "GoodsTextSprites"}
    return {"type": "engine.Text", "fields": fields}


def node(name, r=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(name, value, size, r, color=WHITE, sprites=False):
    return node(name, r, [text(value, size, color, sprites)])


def button(name, path, r, color=ORANGE, children=None):
    fields = {"targetGraphic": {"ref": path, "component": "engine.Image"}}
    return node(name, r, [image(color), {"type": "engine.Button", "fields": fields}], children)


def template(root):
    return {"format": "gondel-template/1", "root": root}


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def bundle(folder, asset):
    write("bundles/%s/content.json" % folder, asset)
    write("bundles/%s/bundle.json" % folder,
          {"format": "gondel-bundle/1", "name": folder,
           "assets": [{"name": asset["root"]["name"], "type": "Template",
                       "file": "content.json"}]})


def offer_panel(name, width, button_path, banner=False):
    """One panel of an offer item: the button looks of the four offer kinds
    over the item's button, the coins, the badges, the crossed-out price, the
    goods grid and the use limit."""
    grid = "GV2X1_Dummy" if name.endswith("Small") else "GV3X2_Dummy"
    look_rect = stretch()
    looks = [
        node("PurchaseButton", look_rect, None, [label("CostText", "", 30, stretch(), NAVY)]),
        node("ExchangeButton", look_rect, None, [
            node("CostPanel", stretch(), None,
                 [label("CostText", "", 30, stretch(), NAVY, sprites=True)]),
            node("LoadingPanel", stretch(), None,
                 [label("LoadingText", "...", 30, stretch(), NAVY)], active=False)]),
        node("VideoButton", look_rect, None, [label("Caption", "WATCH", 30, stretch(), NAVY)]),
    ]
    # A banner's offers have no bonus look and no crossed-out price.
    if not banner:
        looks.append(node("BonusButton", look_rect, None,
                          [label("Caption", "CLAIM", 30, stretch(), NAVY)]))
    children = [
        node("BonusContainer", rect((width - 40, 40), (0, -8), (0.5, 1)), [image(ROSE, False)],
             [label("BonusText", "+{0}% MORE", 22, stretch(), NAVY)]),
        node("MGAPIndicator", rect((36, 36), (-(width // 2) + 26, -8), (0.5, 1)),
             [image(ORANGE, False)]),
        label("CoinsAmount", "", 30, rect((width - 20, 50), (0, 60)), ORANGE, sprites=True),
        node("GV_Placeholder", rect((width - 40, 90), (0, -20)),
             [{"type": "engine.GridLayoutGroup",
               "fields": {"cellSize": [56, 56], "spacing": [4, 4]}}],
             [node(grid, rect((56, 56)), active=False)]),
        node("UseLimitActionContainer", rect((width - 40, 26), (0, 130), (0.5, 0)), None,
             [label("UseLimitActionText", "{0}/{1} left", 20, stretch(), GREY)]),
        button("Button", button_path, rect((width - 30, 70), (0, 16), (0.5, 0)),
               children=looks),
    ]
    if not banner:
        children.insert(4, node(
            "CrossCostContainer", rect((width - 40, 30), (0, 96), (0.5, 0)), None,
            [label("CrossCostText", "", 22, stretch(), GREY),
             node("DiscountContainer", rect((64, 30), (width // 2 - 40, 30)),
                  [image(ROSE, False)], [label("DiscountText", "", 20, stretch(), NAVY)])]))
    return node(name, stretch(), None, children, active=False)


def offer_item(k, size, path_prefix, banner=False):
    width = size[0]
    panels = [offer_panel(p, width, "%s/Item_%d/Panels/%s/Button" % (path_prefix, k, p), banner)
              for p in PANELS]
    return node("Item_%d" % k, rect(size), [image("#FFFFFF1F", False)],
                [node("Panels", stretch(), None, panels)])


def scale_factor():
    return node("ScaleFactor", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                "size": [0, 0], "scale": [1, 1, 1]})


def row():
    return {"type": "engine.HorizontalLayoutGroup",
            "fields": {"spacing": 16, "childAlignment": "MiddleCenter",
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False}}


# --- the "PO" popup: three offers --------------------------------------------
popup = template(node("POPopup", rect((940, 600)), [image(NAVY)], [
    scale_factor(),
    label("Title", "SPECIAL OFFERS", 40, rect((600, 60), (0, -16), (0.5, 1)), ORANGE),
    label("Nickname", "Just for you, {0}!", 26, rect((600, 40), (0, -74), (0.5, 1))),
    button("closeBtn", "closeBtn", rect((64, 64), (-12, -12), (1, 1)), ROSE,
           [label("Caption", "X", 34, stretch(), NAVY)]),
    node("TimerContainer", rect((240, 36), (12, -16), (0, 1)), [image("#00000066", False)],
         [label("TimerText", "", 24, stretch())]),
    node("UseLimitContainer", rect((240, 30), (-12, 16), (1, 0)), None,
         [label("UseLimitText", "{0} of {1} left", 20, stretch(), GREY)]),
    node("ItemsHolder", rect((900, 400), (0, 40), (0.5, 0)), [row()],
         [offer_item(k, (280, 400), "ItemsHolder") for k in (1, 2, 3)]),
]))
bundle("po_popup", popup)

# --- the carousel banners (the carousel's page is 360 by 520) ----------------
BANNER = (360, 520)
po_banner = template(node("POBanner", rect(BANNER), [image(TEAL)], [
    scale_factor(),
    label("Title", "OFFERS", 40, rect((320, 60), (0, -20), (0.5, 1)), WHITE),
    node("ItemsHolder", rect((320, 400), (0, 20), (0.5, 0)), [row()],
         [offer_item(1, (320, 400), "ItemsHolder", banner=True)]),
    # The carousel runs the banner's action; the tap is never the item's.
    node("ActionButton", rect((0, 0)), None, None, active=False),
    node("TimerBG", rect((200, 36), (0, -80), (0.5, 1)), [image("#00000066", False)], None,
         active=False),
    label("TimerText", "", 22, rect((200, 36), (0, -80), (0.5, 1))),
    node("NotificationContainer", rect((40, 40), (-10, -10), (1, 1)), [image(ROSE, False)]),
]))
bundle("po_banner", po_banner)

s1_banner = template(node("DirectBuyBanner", rect(BANNER), [image(ORANGE)], [
    scale_factor(),
    label("Title", "COIN DEAL", 40, rect((320, 60), (0, -24), (0.5, 1)), NAVY),
    label("CoinsText", "", 56, rect((320, 80), (0, 40)), NAVY),
    label("CoinsMoreText", "", 34, rect((200, 50), (0, -40)), ROSE),
    button("ActionButton", "ActionButton", rect((260, 90), (0, 30), (0.5, 0)), NAVY,
           [label("PriceText", "", 36, stretch(), WHITE)]),
    node("TimerBG", rect((200, 36), (0, -90), (0.5, 1)), [image("#00000066", False)], None,
         active=False),
    label("TimerText", "", 22, rect((200, 36), (0, -90), (0.5, 1))),
]))
bundle("s1_banner", s1_banner)

bbo_banner = template(node("BonusBanner", rect(BANNER), [image(ROSE)], [
    scale_factor(),
    label("Title", "BONUS", 40, rect((320, 60), (0, -24), (0.5, 1)), NAVY),
    label("CoinsAmount", "", 52, rect((320, 80), (0, 20)), NAVY, sprites=True),
    button("ActionButton", "ActionButton", rect((260, 90), (0, 30), (0.5, 0)), NAVY,
           [label("Caption", "COLLECT", 36, stretch(), WHITE)]),
]))
bundle("bbo_banner", bbo_banner)

# The banners of the app's own templates: the shop's best offer ("BBP"), an
# incremental offer ("FBB"), the endless offers ("FCF") and a mission ("MB").
GOLD, PURPLE = "#FFD166FF", "#6D28D9FF"
bbp_banner = template(node("BestOfferBanner", rect(BANNER), [image(GOLD)], [
    scale_factor(),
    label("Title", "BEST VALUE", 40, rect((320, 60), (0, -24), (0.5, 1)), NAVY),
    label("CoinsText", "", 56, rect((320, 80), (0, 70)), NAVY),
    label("CoinsMoreText", "", 30, rect((150, 50), (-80, -10)), ROSE),
    label("CoinsMoreRoundedText", "", 40, rect((150, 50), (80, -10)), NAVY),
    node("BonusContainer", rect((240, 44), (0, -70)), [image(ROSE, False)],
         [label("BonusText", "+{0}% MORE", 26, stretch(), NAVY)]),
    button("ActionButton", "ActionButton", rect((260, 90), (0, 30), (0.5, 0)), NAVY,
           [label("PriceText", "", 36, stretch(), WHITE)]),
    node("TimerBG", rect((200, 36), (0, -90), (0.5, 1)), [image("#00000066", False)], None,
         active=False),
    label("TimerText", "", 22, rect((200, 36), (0, -90), (0.5, 1))),
]))
bundle("bbp_banner", bbp_banner)


def offer_chain_banner(name, title, colour):
    """A banner of an offer chain: its "FREE" label while the chain's current
    step is free, and the countdown of its view limit in its own container."""
    return template(node(name, rect(BANNER), [image(colour)], [
        scale_factor(),
        label("Title", title, 40, rect((320, 110), (0, -30), (0.5, 1)), WHITE),
        node("FreeContainer", rect((180, 60), (0, 10)), [image(ROSE, False)],
             [label("Text", "FREE", 36, stretch(), NAVY)], active=False),
        label("Caption", "TAP TO OPEN", 30, rect((300, 50), (0, 120), (0.5, 0)), GREY),
        node("TimerContainer", rect((220, 50), (0, 40), (0.5, 0)), [image("#00000066", False)],
             [label("TimerText", "", 26, stretch(), WHITE)], active=False),
    ]))


bundle("fbb_banner", offer_chain_banner("IncrementalOfferBanner", "STEP OFFERS", TEAL))
bundle("fcf_banner", offer_chain_banner("EndlessOfferBanner", "ENDLESS OFFERS", PURPLE))

mb_banner = template(node("MissionBanner", rect(BANNER),
                          [{"type": "MissionStaticBannerView",
                            "fields": {"container": {"ref": "Container"},
                                       "_slider": {"ref": "Container/Slider",
                                                   "component": "engine.Slider"},
                                       "_progressBarText": {"ref": "Container/Progress",
                                                            "component": "engine.Text"}}}],
                          [
    scale_factor(),
    node("Container", stretch(), [image("#2B4C7EFF"), {"type": "engine.Button", "fields": {
        "targetGraphic": {"ref": "Container", "component": "engine.Image"}}}], [
        label("Title", "DAILY MISSION", 40, rect((320, 110), (0, -30), (0.5, 1)), WHITE),
        node("Slider", rect((300, 40), (0, -10)),
             [image("#0B1A33FF", False),
              {"type": "engine.Slider",
               "fields": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
                          "fillRect": {"ref": "Container/Slider/Fill"}}}],
             [node("Fill", stretch(), [image(ORANGE, False)])]),
        label("Progress", "", 32, rect((300, 44), (0, -70)), WHITE),
        label("Caption", "TAP TO PLAY", 30, rect((300, 50), (0, 60), (0.5, 0)), GREY),
    ]),
]))
bundle("mb_banner", mb_banner)
