#!/usr/bin/env python3
"""Writes the purchasing content container (QuarloPurchasingContentContainer
.data.json) with the store simulation's popup template (templates/), the shop
tab's content (templates/lobby/tabs/TabIMSBuyPageContent.tpl.json) and the
version-2 buy page bundle of five slots (bundles/buy_page/), and adds the
catalogue entries that are missing. Placeholder art: flat colours."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

NAVY, ORANGE, WHITE, GREY, ROSE = "#14213DFF", "#FCA311FF", "#FFFFFFFF", "#E5E5E5FF", "#F472B6FF"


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


def text(value, size, color=WHITE, rich=False, align="MiddleCenter"):
    # Labels never take a tap from the button under them.
    return {"type": "engine.Text", "fields": {"text": value, "fontSize": size, "alignment": align,
                                             "color": color, "richText": rich, "wordWrap": True,
                                             "raycastTarget": False}}


def coins_text(value, size, color):
    label = text(value, size, color, rich=True)
    label["fields"]["spriteSet"] = {"asset": "GoodsTextSprites"}
    return label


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


def button(name, path, caption, r, color=ORANGE):
    fields = {"targetGraphic": {"ref": path, "component": "engine.Image"}}
    return node(name, r, [image(color), {"type": "engine.Button", "fields": fields}],
                [node("Caption", stretch(), [text(caption, 34, NAVY)])])


def template(root):
    return {"format": "gondel-template/1", "root": root}


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# The failed- and successful-purchase popups' templates are the platform's
# views (assets/platform/popups/make_platform_popups.py writes them).

# --- the store purchase simulation popup -----------------------------------
REASONS = ["User cancelled", "Payment declined", "Existing purchase pending",
           "Product unavailable", "Duplicate transaction", "Purchasing unavailable", "Unknown",
           "Signature invalid", "Restored purchase"]
write("purchasing/templates/StorePurchaseSimulationPopup.tpl.json", template(
    {"name": "StorePurchaseSimulationPopup", "id": "root", "rect": stretch(),
     "components": [{"type": "StorePurchaseSimulationPopup", "fields": {
         "title": {"ref": "Panel/Title", "component": "engine.Text"},
         "successButton": {"ref": "Panel/Success", "component": "engine.Button"},
         "failButton": {"ref": "Panel/Fail", "component": "engine.Button"},
         "reasonList": {"ref": "Panel/Reasons", "component": "engine.Dropdown"}}}],
     "children": [node("Panel", rect((900, 600)), [image(NAVY)], [
         node("Title", rect((820, 80), (0, -40), (0.5, 1)), [text("Buy {0}?", 44)]),
         node("Reasons", rect((600, 80), (0, 30)), [image(GREY), {"type": "engine.Dropdown",
             "fields": {"options": [{"text": r} for r in REASONS],
                        "captionText": {"ref": "Panel/Reasons/Label", "component": "engine.Text"}}}],
              [node("Label", stretch(), [text(REASONS[0], 30, NAVY)])]),
         button("Success", "Panel/Success", "Buy", rect((300, 100), (-180, 50), (0.5, 0))),
         button("Fail", "Panel/Fail", "Fail", rect((300, 100), (180, 50), (0.5, 0)), GREY),
     ])]}))

write("purchasing/QuarloPurchasingContentContainer.data.json", {
    "format": "gondel-data/1", "type": "QuarloPurchasingContentContainer",
    "fields": {"purchaseFailedPopup": {"key": "Purchasing/PurchaseFailedPopup"},
               "purchaseSuccessfulPopup": {"key": "Purchasing/PurchaseSuccessfulPopup"},
               "storePurchaseSimulationPopup": {"key": "Purchasing/StorePurchaseSimulationPopup"}}})

# --- the version-2 buy page: five slots ------------------------------------
PANELS = ["Coins", "Coins_Goods_Large", "Coins_Goods_Small", "Goods_Large", "Goods_Small"]


def panel(name):
    has_coins = name.startswith("Coins")
    grid = "GV2X1_Dummy" if name.endswith("Small") else "GV3X2_Dummy"
    children = [
        node("BonusContainer", rect((180, 44), (0, -10), (0.5, 1)), [image(ROSE, False)],
             [node("BonusText", stretch(), [text("+{0}% MORE", 24, NAVY)])]),
        node("MGAPIndicator", rect((40, 40), (-70, -10), (0.5, 1)), [image(ORANGE, False)]),
    ]
    if has_coins:
        children += [
            # The page writes the coin as the goods' inline sprite tag.
            node("CoinsAmount", rect((190, 50), (0, 90)), [coins_text("", 26, ORANGE)]),
            node("WasText", rect((190, 36), (0, 35)), [text("", 24, GREY)],
                 [node("WasLine", rect((120, 3)), [image(GREY, False)])]),
        ]
    children += [
        node("GV_Placeholder", rect((180, 90), (0, -30)),
             [{"type": "engine.GridLayoutGroup", "fields": {"cellSize": [56, 56],
                                                           "spacing": [4, 4]}}],
             [node(grid, rect((56, 56)), active=False)]),
        node("CrossCostContainer", rect((190, 34), (0, 100), (0.5, 0)), None,
             [node("CrossCostText", stretch(), [text("", 24, GREY)]),
              node("DiscountContainer", rect((70, 34), (70, 34)), [image(ROSE, False)],
                   [node("DiscountText", stretch(), [text("", 22, NAVY)])])]),
        node("CostText", rect((190, 70), (0, 20), (0.5, 0)), [text("", 34, NAVY)]),
    ]
    return node(name, stretch(), None, children, active=False)


def slot(k):
    path = "ItemsHolder/CashierItem%d/Button" % k
    return node("CashierItem%d" % k, rect((200, 380)), [image("#FFFFFF14", False)], [
        node("Button", rect((190, 70), (0, 20), (0.5, 0), (0.5, 0)),
             [image(ORANGE), {"type": "engine.Button",
                              "fields": {"targetGraphic": {"ref": path,
                                                           "component": "engine.Image"}}}]),
        node("Panels", stretch(), None, [panel(p) for p in PANELS]),
    ])


page = template({"name": "Page", "id": "root", "rect": stretch(), "children": [
    node("LevelGroupText", rect((600, 40), (0, -4), (0.5, 1)), [text("", 26, GREY)]),
    node("ItemsHolder", rect((1060, 390), (0, 10), (0.5, 0)),
         [{"type": "engine.HorizontalLayoutGroup",
           "fields": {"spacing": 12, "childAlignment": "MiddleCenter", "childControlWidth": False,
                      "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}}],
         [slot(k) for k in range(1, 6)]),
    node("ScaleFactor", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [0, 0],
                         "scale": [1, 1, 1]}),
    node("Version", rect((0, 0)), None, [node("2")], active=False),
]})
write("bundles/buy_page/page.json", page)
write("bundles/buy_page/bundle.json", {"format": "gondel-bundle/1", "name": "buy_page",
                                       "assets": [{"name": "BuyPage", "type": "Template",
                                                   "file": "page.json"}]})

# --- the shop tab's content ------------------------------------------------
HOLDERS = [("LegacyBalancePanels", ["LobbyCoinsBalance", "LobbyGemsBalance"]),
           ("GemsEconomyBalancePanels", ["LobbyCoinsBalance", "LobbyGemsBalance"]),
           ("CoinsEconomyBalancePanels", ["LobbyCoinsBalance"]),
           ("CraftingTokenBalancePanels", ["LobbyCoinsBalance", "LobbyCraftingTokensBalance"])]
holders = []
for i, (name, balances) in enumerate(HOLDERS):
    xs = [-200, 200] if len(balances) == 2 else [0]
    holders.append(node(name, rect((1100, 80), (0, 0), (0.5, 1)), None,
                        [{"instance": b, "name": b.replace("Lobby", "").replace("Balance", ""),
                          "rect": rect((320, 80), (x, 0))} for b, x in zip(balances, xs)],
                        active=(i == 0)))
shop = template({
    "name": "IMSBuyPageContent", "id": "root", "rect": rect((1100, 560)),
    "components": [
        image("#3B0D2ACC", False),
        {"type": "GondelZadadazuvBuyPageView", "fields": {
            "buyPageContentLayoutGroup": {"ref": "ScrollView/Content",
                                          "component": "engine.VerticalLayoutGroup"},
            "contentYOffsetWhenThereIsNoStickyBanner": 0,
            "nestedScrollRect": {"ref": "ScrollView", "component": "NestedScrollRect"},
            "stickyPanelContainer": {"ref": "StickyPanel"},
            "_legacyBalancePanelsHolder": {"ref": "Balances/LegacyBalancePanels"},
            "_gemsEconomyBalancePanelsHolder": {"ref": "Balances/GemsEconomyBalancePanels"},
            "_coinsEconomyBalancePanelsHolder": {"ref": "Balances/CoinsEconomyBalancePanels"},
            "_craftingTokenBalancePanelsHolder": {"ref": "Balances/CraftingTokenBalancePanels"}}},
        {"type": "ZadadazuvBuyPageScroller", "fields": {
            "_buyPageScrollRect": {"ref": "ScrollView", "component": "NestedScrollRect"}}}],
    "children": [
        node("Balances", rect((1100, 80), (0, 0), (0.5, 1)), None, holders),
        node("StickyPanel", rect((1100, 0), (0, -80), (0.5, 1)), None, None, active=False),
        node("ScrollView", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                            "pos": [0, -80], "size": [0, -80]},
             [image("#00000000"), {"type": "engine.RectMask2D"},
              {"type": "NestedScrollRect", "fields": {
                  "horizontal": False, "vertical": True,
                  "content": {"ref": "ScrollView/Content"},
                  "viewport": {"ref": "ScrollView"}}}],
             [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "size": [0, 480]},
                   [{"type": "engine.VerticalLayoutGroup",
                     "fields": {"childAlignment": "UpperCenter", "childControlWidth": True,
                                "childControlHeight": False, "childForceExpandWidth": True,
                                "childForceExpandHeight": False}}],
                   [node("BuyPage", rect((1100, 480)),
                         [{"type": "IMSBuyPage",
                           "fields": {"content": {"ref": "ScrollView/Content/BuyPage/PageContent"}}}],
                         [node("PageContent", stretch())])])]),
    ]})
write("templates/lobby/tabs/TabIMSBuyPageContent.tpl.json", shop)

# --- catalogue -------------------------------------------------------------
catalog_path = os.path.join(ASSETS, "catalog.json")
catalog = json.load(open(catalog_path))
known = {e["key"] for e in catalog["entries"]}
for key, kind, file in [
        ("QuarloPurchasingContentContainer", "DataAsset",
         "purchasing/QuarloPurchasingContentContainer.data.json"),
        ("Purchasing/StorePurchaseSimulationPopup", "Template",
         "purchasing/templates/StorePurchaseSimulationPopup.tpl.json")]:
    if key not in known:
        catalog["entries"].append({"key": key, "type": kind, "file": file})
with open(catalog_path, "w") as f:
    json.dump(catalog, f, indent=2)
    f.write("\n")
