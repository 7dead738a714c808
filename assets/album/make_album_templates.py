#!/usr/bin/env python3
"""Writes the album's templates: "AlbumPopup" with its six screens,
"CompletedScreen", and the album button on the lobby's "Albums" tab page.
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


def album_popup():
    main = screen("Main", "AlbumScreenView", "Album", "#1E3A8AFF", [
        node("Bg", (0, -10), (1000, 420), [image("#FFFFFF22")]),
        node("Buttons", (0, -240), (1000, 80), [], [
            node("InfoButton", (-240, 0), (220, 70),
                 [image("#60A5FAFF", True),
                  {"type": "engine.Button", "fields": {
                      "targetGraphic": ref("ScreensHolder/Main/Buttons/InfoButton", "engine.Image")}},
                  {"type": "AlbumScreenButton", "fields": {
                      "button": ref("ScreensHolder/Main/Buttons/InfoButton", "engine.Button"),
                      "screen": 1}}],
                 [node("Caption", (0, 0), (220, 70), [text("Info", 30, "#14213DFF")])]),
            node("GiftsButton", (0, 0), (220, 70),
                 [image("#60A5FAFF", True),
                  {"type": "engine.Button", "fields": {
                      "targetGraphic": ref("ScreensHolder/Main/Buttons/GiftsButton", "engine.Image")}},
                  {"type": "AlbumScreenButton", "fields": {
                      "button": ref("ScreensHolder/Main/Buttons/GiftsButton", "engine.Button"),
                      "screen": 3}}],
                 [node("Caption", (0, 0), (220, 70), [text("Gifts", 30, "#14213DFF")])]),
            node("ArchiveButton", (240, 0), (220, 70),
                 [image("#60A5FAFF", True),
                  {"type": "engine.Button", "fields": {
                      "targetGraphic": ref("ScreensHolder/Main/Buttons/ArchiveButton", "engine.Image")}},
                  {"type": "AlbumScreenButton", "fields": {
                      "button": ref("ScreensHolder/Main/Buttons/ArchiveButton", "engine.Button"),
                      "screen": 5}}],
                 [node("Caption", (0, 0), (220, 70), [text("Archive", 30, "#14213DFF")])]),
        ])], active=True)
    # The main screen's own close would hide it; the popup's X closes the album.
    main["children"] = [c for c in main["children"] if c["name"] != "CloseButton"]
    main["components"][1]["fields"] = {}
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
        screen("Jokers", "AlbumJokersScreenView", "Jokers", "#4C1D95FF"),
        gifts,
        screen("Packs", "AlbumPacksScreenView", "Packs", "#065F46FF"),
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
                     "screensHolder": ref("ScreensHolder"),
                     "closeButton": ref("CloseButton", "engine.Button")}}],
                [node("AlbumBg", (0, 0), (1200, 720), [image("#FFFFFFFF")]),
                 node("ScreensHolder", (0, -20), (1100, 620), [], screens),
                 close_button((560, 320))], node_id="root")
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
tab_path = "templates/lobby/tabs/TabAlbumsContent.tpl.json"
with open(tab_path) as f:
    tab = json.load(f)
tab["root"]["children"] = [c for c in tab["root"]["children"]
                           if not c["name"].startswith("Card") and c["name"] != "AlbumButton"]
tab["root"]["children"].append(album_button())
write(tab_path, tab)
