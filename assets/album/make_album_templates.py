#!/usr/bin/env python3
"""Writes the album's templates: "AlbumPopup" with its six screens (the main
screen with its header, prize box, grid and set display, the jokers screen
with its three tiles, the packs screen with its six slots and the cards
container), "CompletedScreen", "JokerSwapOverlay",
the card, rarity star, set tile and pack slot, and the album button on the
lobby's "Albums" tab page.
Placeholder art: plain coloured panels and texts. Run from assets/."""
import json

C = [0.5, 0.5]


def node(name, pos, size, components=(), children=(), active=True, node_id=None):
    n = {"name": name, "rect": {"anchorMin": C, "anchorMax": C, "pivot": C,
                                "pos": list(pos), "size": list(size)},
         "components": list(components)}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def image(color, raycast=False):
    return {"type": "engine.Image", "fields": {"color": color, "raycastTarget": raycast}}


def text(value, size, color="#FFFFFFFF", rich=False, sprites=False):
    fields = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
              "richText": rich or sprites, "wordWrap": True}
    if sprites:
        fields["spriteSet"] = {"asset": "GoodsTextSprites"}
    return {"type": "engine.Text", "fields": fields}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def button(name, pos, size, caption, color="#FCA311FF", font=36, extra=()):
    return node(name, pos, size,
                [image(color, True),
                 {"type": "engine.Button",
                  "fields": {"targetGraphic": ref(name, "engine.Image")}}] + list(extra),
                [node("Caption", (0, 0), size, [text(caption, font, "#14213DFF")])])


def close_button(pos):
    return button("CloseButton", pos, (70, 70), "X", "#E5E5E5FF", 40)


def screen(name, kind, title, color, children=(), fields=None, active=False):
    f = {"closeButton": ref("ScreensHolder/%s/CloseButton" % name, "engine.Button")}
    f.update(fields or {})
    return node(name, (0, 0), (1100, 620),
                [image(color, True), {"type": kind, "fields": f}],
                [node("Title", (0, 260), (900, 70), [text(title, 48)]),
                 close_button((500, 260))] + list(children), active=active)


def gift(i, x):
    path = "ScreensHolder/Gifts/Gift%d" % i
    return node("Gift%d" % i, (x, -20), (220, 300),
                [{"type": "AlbumGiftItemView", "fields": {
                    "topImage": ref(path + "/Cover", "engine.Image"),
                    "bottomImage": ref(path + "/Gift", "engine.Image"),
                    "podiumImage": ref(path + "/Podium", "engine.Image"),
                    "btn": ref(path + "/Gift", "engine.Button"),
                    "lockImg": ref(path + "/Lock")}}],
                [node("Podium", (0, -110), (220, 60), [image("#8D6E63FF")]),
                 node("Gift", (0, 0), (160, 160),
                      [image("#E11D48FF", True),
                       {"type": "engine.Button",
                        "fields": {"targetGraphic": ref(path + "/Gift", "engine.Image")}}]),
                 node("Cover", (0, 90), (180, 40), [image("#FBBF24FF")]),
                 node("Lock", (0, 0), (80, 80), [image("#111827CC"), ],
                      [node("Caption", (0, 0), (80, 80), [text("Lock", 22)])])])


def nav_button(name, x, caption, path):
    return node(name, (x, 0), (104, 60),
                [image("#60A5FAFF", True),
                 {"type": "engine.Button",
                  "fields": {"targetGraphic": ref(path + "/" + name, "engine.Image")}}],
                [node("Caption", (0, 0), (104, 60), [text(caption, 22, "#14213DFF")])])


def prizes_box():
    """The prize box: its title over one value, or over two titled values."""
    def inner(name, pos, size, children):
        return node(name, pos, size, [image("#FFFFFFFF")], children)

    def pair(name, x, title):
        return inner(name, (x, 0), (212, 56), [
            node("Title", (0, 14), (204, 24), [text(title, 18, "#14213DFF")]),
            node("Value", (0, -12), (204, 30), [text("", 24, "#14213DFF", sprites=True)])])
    return node("PrizesBox", (-290, 0), (460, 104), [image("#FFFFFFFF")], [
        node("Title", (0, 32), (440, 32), [text("Total Prizes", 26)]),
        inner("OneBalance", (0, -18), (440, 56), [
            node("Value", (0, 0), (430, 50), [text("", 32, "#14213DFF", sprites=True)])]),
        node("TwoBalances", (0, -18), (440, 56), [], [
            pair("Left", -112, "Complete To Win"),
            pair("Right", 112, "Already Collected")], active=False)])


def set_display(path):
    """The set display page: the set's title, its cards, the two arrows."""
    def arrow(name, x, caption):
        return node(name, (x, -25), (70, 90),
                    [image("#FCA311FF", True),
                     {"type": "engine.Button",
                      "fields": {"targetGraphic": ref(path + "/" + name, "engine.Image")}}],
                    [node("Caption", (0, 0), (70, 90), [text(caption, 44, "#14213DFF")])])
    fields = {"setTitleImage": ref(path + "/TitleImage", "engine.Image"),
              "setTitleText": ref(path + "/TitleText", "engine.Text"),
              "cardsHolder": ref(path + "/Cards"),
              "cardViewTemplate": {"asset": "Album/CardView"},
              "leftArrow": ref(path + "/LeftArrow"),
              "rightArrow": ref(path + "/RightArrow")}
    return node("SetDisplay", (0, -100), (1060, 400),
                [{"type": "AlbumSpecificSetDisplayView", "fields": fields}], [
                    node("TitleImage", (-230, 178), (200, 44),
                         [{"type": "engine.Image", "fields": {"color": "#FFFFFFFF",
                                                              "preserveAspect": True,
                                                              "raycastTarget": False}}]),
                    node("TitleText", (90, 178), (420, 44), [text("", 32)]),
                    node("Cards", (0, -25), (840, 350),
                         [{"type": "engine.GridLayoutGroup",
                           "fields": {"cellSize": [150, 168], "spacing": [14, 12],
                                      "constraint": "FixedColumnCount", "constraintCount": 5,
                                      "childAlignment": "MiddleCenter"}}]),
                    arrow("LeftArrow", -490, "<"),
                    arrow("RightArrow", 490, ">")], active=False)


def main_screen():
    """The album's home: header, top panel (prize box and the buttons to the
    other screens), the grid of set tiles and the set display."""
    path = "ScreensHolder/Main"
    top = path + "/TopPanel"
    box = top + "/PrizesBox"
    buttons = [("InfoButton", "Info", "infoButton"), ("JokersButton", "Jokers", "jokerButton"),
               ("GiftsButton", "Gifts", "giftsButton"), ("PacksButton", "Packs", "packsButton"),
               ("ArchiveButton", "Archive", "archiveButton")]
    fields = {
        "closeButton": ref(path + "/CloseButton", "engine.Button"),
        "albumTitleImage": ref(path + "/Header/TitleImage", "engine.Image"),
        "albumTitleText": ref(path + "/Header/TitleText", "engine.Text"),
        "topPanelHolder": ref(top),
        "mainScreen": ref(path + "/Grid"),
        "specificSetView": ref(path + "/SetDisplay"),
        "prizesBoxBg": ref(box, "engine.Image"),
        "prizesBoxTitle": ref(box + "/Title", "engine.Text"),
        "prizesInnerBoxBg": [ref(box + "/OneBalance", "engine.Image"),
                             ref(box + "/TwoBalances/Left", "engine.Image"),
                             ref(box + "/TwoBalances/Right", "engine.Image")],
        "prizesOneBalance": ref(box + "/OneBalance"),
        "prizesOneBalanceValue": ref(box + "/OneBalance/Value", "engine.Text"),
        "prizesTwoBalances": ref(box + "/TwoBalances"),
        "prizesTwoBalanceTitleLeftPrize": ref(box + "/TwoBalances/Left/Title", "engine.Text"),
        "prizesTwoBalanceValueLeftPrize": ref(box + "/TwoBalances/Left/Value", "engine.Text"),
        "prizesTwoBalanceTitleAlreadyCollected": ref(box + "/TwoBalances/Right/Title",
                                                     "engine.Text"),
        "prizesTwoBalanceValueAlreadyCollected": ref(box + "/TwoBalances/Right/Value",
                                                     "engine.Text"),
        "setViewTemplate": {"asset": "Album/SetView"},
        "setViewsHolder": ref(path + "/Grid"),
    }
    for name, _, field in buttons:
        fields[field] = ref(top + "/Buttons/" + name, "engine.Button")
    close = close_button((505, 265))
    close["components"][1]["fields"]["targetGraphic"] = ref(path + "/CloseButton", "engine.Image")
    return node("Main", (0, 0), (1100, 620),
                [image("#0000004D", True), {"type": "AlbumMainScreenView", "fields": fields}], [
                    node("Header", (0, 265), (1100, 80), [], [
                        node("TitleImage", (-330, 0), (260, 64),
                             [{"type": "engine.Image", "fields": {"color": "#FFFFFFFF",
                                                                  "preserveAspect": True,
                                                                  "raycastTarget": False}}]),
                        node("TitleText", (120, 0), (560, 64), [text("", 44)])]),
                    close,
                    node("TopPanel", (0, 170), (1060, 110), [], [
                        prizes_box(),
                        node("Buttons", (250, 0), (560, 70), [],
                             [nav_button(name, -224 + 112 * i, caption, top + "/Buttons")
                              for i, (name, caption, _) in enumerate(buttons)])]),
                    node("Grid", (0, -100), (1060, 400),
                         [{"type": "engine.GridLayoutGroup",
                           "fields": {"cellSize": [330, 185], "spacing": [18, 18],
                                      "constraint": "FixedColumnCount", "constraintCount": 3,
                                      "childAlignment": "MiddleCenter"}}]),
                    set_display(path + "/SetDisplay")], active=True)


def prefixed(tree, prefix):
    """A copy of a template's node tree whose references are made from
    prefix, so that it can sit inside another template."""
    if isinstance(tree, dict):
        if set(tree) <= {"ref", "component"} and "ref" in tree:
            out = dict(tree)
            out["ref"] = prefix + ("/" + tree["ref"] if tree["ref"] else "")
            return out
        return {k: prefixed(v, prefix) for k, v in tree.items() if k != "id"}
    if isinstance(tree, list):
        return [prefixed(v, prefix) for v in tree]
    return tree


def placed(tree, name, pos):
    tree["name"] = name
    tree["rect"]["pos"] = list(pos)
    return tree


def joker_tile(rarity, x, path):
    """A joker tile: the joker's picture as its button, its stars, the
    counter badge and the expiry timer."""
    fields = {"jokerButton": ref(path, "engine.Button"),
              "jokerImage": ref(path + "/Joker", "engine.Image"),
              "jokerCounter": ref(path + "/Counter"),
              "jokerCounterText": ref(path + "/Counter/Caption", "engine.Text"),
              "jokerExpiredTimer": ref(path + "/Timer"),
              "jokerExpiredTimerText": ref(path + "/Timer/Caption", "engine.Text"),
              "jokerRarityStarsHolder": ref(path + "/Stars"),
              "jokerRarityStarTemplate": {"asset": "Album/CardRarityStar"}}
    return node("Joker%d" % rarity, (x, -30), (260, 400),
                [image("#FFFFFF1A", True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref(path, "engine.Image")}},
                 {"type": "QuarloAlbumJokerView", "fields": fields}], [
                    node("Joker", (0, 30), (180, 240), [plain_image(preserveAspect=True)]),
                    node("Stars", (0, -120), (240, 32),
                         [{"type": "engine.HorizontalLayoutGroup",
                           "fields": {"spacing": 4, "childAlignment": "MiddleCenter",
                                      "childForceExpandWidth": False,
                                      "childForceExpandHeight": False}}]),
                    badge("Counter", (100, 170), (56, 44), "#E11D48FF", "0", 28, active=False),
                    badge("Timer", (0, -168), (200, 44), "#111827CC", "00:00:00", 28,
                          active=False)])


def jokers_screen():
    path = "ScreensHolder/Jokers"
    holder = path + "/JokersHolder"
    return screen("Jokers", "AlbumJokersScreenView", "Jokers", "#4C1D95FF", [
        node("JokersHolder", (0, 0), (1000, 460), [],
             [joker_tile(r, -320 + 320 * (r - 4), holder + "/Joker%d" % r) for r in (4, 5, 6)])],
        {"jokersHolder": ref(holder)})


def packs_screen():
    path = "ScreensHolder/Packs"
    holder = path + "/PacksHolder"
    slots = [placed(prefixed(pack_view()["root"], holder + "/Pack%d" % r), "Pack%d" % r,
                    (-440 + 176 * (r - 1), 30))
             for r in range(1, 7)]
    for slot in slots:
        slot["rect"]["size"] = [160, 220]
        slot["children"][0]["rect"]["size"] = [120, 170]
        slot["children"][1]["rect"]["pos"] = [60, 95]
    return screen("Packs", "AlbumPacksScreenView", "Packs", "#065F46FF", [
        node("PacksHolder", (0, 0), (1060, 260), [], slots),
        node("Cards", (0, -200), (1060, 180),
             [{"type": "engine.GridLayoutGroup",
               "fields": {"cellSize": [150, 168], "spacing": [12, 0],
                          "constraint": "FixedRowCount", "constraintCount": 1,
                          "childAlignment": "MiddleCenter"}}])],
        {"packsHolder": ref(holder), "cardsContainer": ref(path + "/Cards"),
         "cardViewTemplate": {"asset": "Album/CardView"}})


def joker_swap_overlay():
    """The swap overlay: the card's name, the card (grey until traded), the
    joker's picture, Accept and Decline."""
    card = placed(prefixed(card_view()["root"], "Card"), "Card", (-150, 10))
    card["rect"]["size"] = [150, 168]
    root = node("JokerSwapOverlay", (0, 0), (700, 520),
                [image("#1F2A44FF", True),
                 {"type": "engine.Animator",
                  "fields": {"controller": {"asset": "Anim/JokerSwapOverlay"}}},
                 {"type": "AlbumJokerSwapView", "fields": {
                     "cardNameTitle": ref("Title", "engine.Text"),
                     "cardView": ref("Card", "QuarloAlbumCardView"),
                     "jokerImage": ref("Joker", "engine.Image"),
                     "acceptButton": ref("AcceptButton", "engine.Button"),
                     "declineButton": ref("DeclineButton", "engine.Button")}}],
                [node("Title", (0, 200), (640, 64), [text("", 44, "#FCA311FF")]),
                 node("Question", (0, 140), (640, 44),
                      [text("Trade your joker for this card?", 28)]),
                 card,
                 node("Arrow", (0, 10), (80, 60), [text("<", 56)]),
                 node("Joker", (150, 10), (126, 168), [plain_image(preserveAspect=True)]),
                 button("AcceptButton", (-140, -190), (240, 80), "Accept"),
                 button("DeclineButton", (140, -190), (240, 80), "Decline", "#E5E5E5FF")],
                node_id="root")
    for c in root["children"]:
        if c["name"] in ("AcceptButton", "DeclineButton"):
            c["components"][1]["fields"]["targetGraphic"] = ref(c["name"], "engine.Image")
    return {"format": "gondel-template/1", "root": root}


def album_popup():
    main = main_screen()
    pages = [node("Page%d" % i, (0, 0), (900, 360), [image("#FFFFFF14")],
                  [node("Text", (0, 0), (860, 320), [text(t, 32)])])
             for i, t in enumerate([
                 "Open packs to collect the cards of every set.",
                 "Complete a set to win its prize.",
                 "Complete every set to win the album prize."], start=1)]
    info_fields = {
        "infoScreens": [ref("ScreensHolder/Info/Pages/Page%d" % i) for i in (1, 2, 3)],
        "nextButton": ref("ScreensHolder/Info/Next"),
        "prevButton": ref("ScreensHolder/Info/Prev")}
    info = screen("Info", "AlbumInfoScreenView", "How it works", "#0F766EFF", [
        node("Pages", (0, 0), (900, 360), [], pages),
        button("Prev", (-480, 0), (80, 80), "<", "#FCA311FF", 40),
        button("Next", (480, 0), (80, 80), ">", "#FCA311FF", 40)], info_fields)
    # The arrows' buttons point at their own images.
    for c in info["children"]:
        if c["name"] in ("Prev", "Next"):
            c["components"][1]["fields"]["targetGraphic"] = ref(
                "ScreensHolder/Info/" + c["name"], "engine.Image")
    gifts = screen("Gifts", "AlbumGiftsScreenView", "Gifts", "#7C2D12FF",
                   [gift(i, x) for i, x in ((1, -260), (2, 0), (3, 260))])
    screens = [
        main, info,
        jokers_screen(),
        gifts,
        packs_screen(),
        screen("Archive", "AlbumArchiveScreenView", "Archive", "#374151FF"),
    ]
    # Every screen's close button targets its own image.
    for s in screens:
        for c in s["children"]:
            if c["name"] == "CloseButton":
                c["components"][1]["fields"]["targetGraphic"] = ref(
                    "ScreensHolder/%s/CloseButton" % s["name"], "engine.Image")
    root = node("AlbumPopup", (0, 0), (1200, 720),
                [image("#0B1730FF", True),
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
                 {"type": "AlbumMainView", "fields": {
                     "mainAlbumBg": ref("AlbumBg", "engine.Image"),
                     "screensHolder": ref("ScreensHolder")}}],
                [node("AlbumBg", (0, 0), (1200, 720), [image("#FFFFFFFF")]),
                 node("ScreensHolder", (0, -20), (1100, 620), [], screens)], node_id="root")
    return {"format": "gondel-template/1", "root": root}


def completed_screen():
    root = node("CompletedScreen", (0, 0), (760, 620),
                [image("#1F2A44FF", True),
                 {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
                 {"type": "AlbumCompletedScreenView", "fields": {
                     "title": ref("Title", "engine.Text"),
                     "prizeTitleText": ref("PrizeTitle", "engine.Text"),
                     "prizeValueText": ref("PrizeValue", "engine.Text"),
                     "itemIcon": ref("Icon", "engine.Image"),
                     "collectButton": ref("CollectButton", "engine.Button"),
                     "closeButton": ref("CloseButton", "engine.Button")}}],
                [node("Title", (0, 250), (700, 70), [text("Set Complete", 52, "#FCA311FF")]),
                 node("Icon", (0, 80), (220, 220),
                      [{"type": "engine.Image", "fields": {"color": "#FFFFFFFF",
                                                           "preserveAspect": True,
                                                           "raycastTarget": False}}]),
                 node("PrizeTitle", (0, -70), (600, 50), [text("Set Prize", 36)]),
                 node("PrizeValue", (0, -130), (600, 60), [text("", 44, sprites=True)]),
                 button("CollectButton", (0, -230), (300, 80), "Collect"),
                 close_button((340, 270))], node_id="root")
    for c in root["children"]:
        if c["name"] in ("CollectButton", "CloseButton"):
            c["components"][1]["fields"]["targetGraphic"] = ref(c["name"], "engine.Image")
    return {"format": "gondel-template/1", "root": root}


def plain_image(color="#FFFFFFFF", raycast=False, **fields):
    f = {"color": color, "raycastTarget": raycast}
    f.update(fields)
    return {"type": "engine.Image", "fields": f}


def badge(name, pos, size, color, caption, font, active=True):
    return node(name, pos, size, [image(color)],
                [node("Caption", (0, 0), size, [text(caption, font)])], active=active)


def card_view():
    """One card: frame, art, label with the name, stars, new mark and the
    joker swap mark and button."""
    fields = {"cardImage": ref("Art", "engine.Image"),
              "cardFrame": ref("Frame", "engine.Image"),
              "cardLabel": ref("Label", "engine.Image"),
              "cardName": ref("Name", "engine.Text"),
              "isCardNewLabel": ref("New"),
              "cardRarityHolder": ref("Stars"),
              "cardRarityStarTemplate": {"asset": "Album/CardRarityStar"},
              "cardJokerSwap": ref("SwapMark", "engine.Image"),
              "cardJokerSwapButton": ref("SwapButton", "engine.Button")}
    root = node("AlbumCardView", (0, 0), (150, 168),
                [{"type": "QuarloAlbumCardView", "fields": fields}], [
                    node("Frame", (0, 0), (150, 168), [plain_image()]),
                    node("Art", (0, 6), (118, 104), [plain_image()]),
                    node("Stars", (0, 68), (140, 22),
                         [{"type": "engine.HorizontalLayoutGroup",
                           "fields": {"spacing": 2, "childAlignment": "MiddleCenter",
                                      "childForceExpandWidth": False,
                                      "childForceExpandHeight": False}}]),
                    node("Label", (0, -64), (140, 32), [plain_image()]),
                    node("Name", (0, -64), (136, 28), [text("", 18)]),
                    badge("New", (50, 50), (54, 24), "#E11D48FF", "New", 16, active=False),
                    badge("SwapMark", (0, 6), (96, 40), "#7C3AEDFF", "Swap", 24, active=False),
                    node("SwapButton", (0, 0), (150, 168),
                         [plain_image("#00000000", True),
                          {"type": "engine.Button",
                           "fields": {"targetGraphic": ref("SwapButton", "engine.Image"),
                                      "transition": "None", "interactable": False}}])],
                node_id="root")
    return {"format": "gondel-template/1", "root": root}


def card_rarity_star():
    root = node("CardRarityStar", (0, 0), (20, 20),
                [plain_image(),
                 {"type": "CardRarityStarView",
                  "fields": {"starImage": ref("", "engine.Image")}}], node_id="root")
    return {"format": "gondel-template/1", "root": root}


def set_view():
    """A set tile: icon, new and completed marks, progress, and the two
    joker-pick indications."""
    fields = {"setImage": ref("Icon", "engine.Image"),
              "newIcon": ref("New"),
              "completedIcon": ref("Completed"),
              "progressBarContainer": ref("Progress"),
              "fillImage": ref("Progress/Fill", "engine.Image"),
              "progressBarText": ref("Progress/Text", "engine.Text"),
              "completeSetIndication": ref("CompleteSet"),
              "insufficientRarityIndication": ref("InsufficientRarity"),
              "button": ref("", "engine.Button")}
    root = node("AlbumSetView", (0, 0), (330, 185),
                [image("#FFFFFF26", True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref("", "engine.Image")}},
                 {"type": "AlbumSetView", "fields": fields}], [
                    node("Icon", (-85, 0), (140, 140), [plain_image(preserveAspect=True)]),
                    badge("New", (-135, 70), (60, 28), "#E11D48FF", "New", 18, active=False),
                    badge("Completed", (75, 20), (150, 44), "#16A34AFF", "Complete", 24,
                          active=False),
                    node("Progress", (75, 20), (150, 40), [image("#111827FF")], [
                        node("Fill", (0, 0), (150, 40),
                             [plain_image("#22C55EFF", type="Filled", fillMethod="Horizontal",
                                          fillOrigin=0, fillAmount=0)]),
                        node("Text", (0, 0), (150, 40), [text("0/0", 24)])], active=False),
                    badge("CompleteSet", (75, -40), (170, 36), "#7C3AEDFF", "Completes the set",
                          18, active=False),
                    badge("InsufficientRarity", (75, -40), (170, 36), "#6B7280FF",
                          "Joker too weak", 18, active=False)], node_id="root")
    return {"format": "gondel-template/1", "root": root}


def pack_view():
    """A pack slot: the pack's picture as its button and the counter badge."""
    fields = {"packButton": ref("", "engine.Button"),
              "packImage": ref("Pack", "engine.Image"),
              "packCounter": ref("Counter"),
              "packCounterText": ref("Counter/Caption", "engine.Text")}
    root = node("AlbumPackView", (0, 0), (200, 240),
                [image("#FFFFFF1A", True),
                 {"type": "engine.Button", "fields": {"targetGraphic": ref("", "engine.Image")}},
                 {"type": "QuarloAlbumPackView", "fields": fields}], [
                    node("Pack", (0, 0), (150, 190), [plain_image("#F59E0BFF")]),
                    badge("Counter", (70, 100), (56, 40), "#E11D48FF", "0", 26, active=False)],
                node_id="root")
    return {"format": "gondel-template/1", "root": root}


def album_button():
    return node("AlbumButton", (0, -40), (420, 300),
                [image("#2563EBFF", True),
                 {"type": "engine.Button",
                  "fields": {"targetGraphic": ref("AlbumButton", "engine.Image")}},
                 {"type": "AlbumButtonView", "fields": {
                     "_comingSoonLabel": ref("AlbumButton/ComingSoon"),
                     "button": ref("AlbumButton", "engine.Button")}}],
                [node("Caption", (0, 30), (400, 80), [text("Album", 56)]),
                 node("ComingSoon", (0, -90), (360, 60),
                      [image("#111827CC"),
                       {"type": "engine.Animator",
                        "fields": {"controller": {"asset": "Anim/AlbumComingSoon"}}}],
                      [node("Caption", (0, 0), (360, 60), [text("Coming soon", 32)])])])


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write("templates/album/AlbumPopup.tpl.json", album_popup())
write("templates/album/CompletedScreen.tpl.json", completed_screen())
write("templates/album/JokerSwapOverlay.tpl.json", joker_swap_overlay())
write("templates/album/AlbumCardView.tpl.json", card_view())
write("templates/album/CardRarityStar.tpl.json", card_rarity_star())
write("templates/album/AlbumSetView.tpl.json", set_view())
write("templates/album/AlbumPackView.tpl.json", pack_view())
tab_path = "templates/lobby/tabs/TabAlbumsContent.tpl.json"
with open(tab_path) as f:
    tab = json.load(f)
tab["root"]["children"] = [c for c in tab["root"]["children"]
                           if not c["name"].startswith("Card") and c["name"] != "AlbumButton"]
tab["root"]["children"].append(album_button())
write(tab_path, tab)
