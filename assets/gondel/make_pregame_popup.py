#!/usr/bin/env python3
"""Writes the two pre-game popups ("PreGamePopup": the base view with its own
loading indicator; "PreGamePopupV2": the bets view behind the global loading
overlay, three bet panels), the lobby's two play buttons ("LobbyPlayButton",
"LobbyTablePlayButton") and the HARD difficulty backgrounds of the play
button and the bets popup, with placeholder art: their icons in
pregame_popup/, the templates under ../templates/gondel/, the sounds under
../sounds/ and their catalogue entries (merged into ../catalog.json: entries
already listed keep their place, new ones go at the end). It also puts the
two buttons on the lobby's "Tables" page. Run it again after editing it; its
output is committed."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ASSETS, "sounds"))
from make_booster_button import (merge_into_catalog, node, ref, text,  # noqa: E402
                                 write_sprites, write_templates)
from make_popup_sounds import sweep  # noqa: E402

ART = "gondel/pregame_popup"
SPRITE_PREFIX = "PreGamePopup/"
TABLES_PAGE = os.path.join(ASSETS, "templates", "lobby", "tabs", "TabTablesContent.tpl.json")
CLEAR = (0, 0, 0, 0)


def disc(size, colour):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        return colour if r <= size / 2 - 1 else CLEAR
    return pixel


def bolt(x, y, size=48):
    # A zig-zag of two slanted bars, the energy mark.
    u, v = (x + 0.5) / size, (y + 0.5) / size
    upper = 0.1 < v < 0.55 and abs(u - (0.62 - (v - 0.1) * 0.5)) < 0.12
    lower = 0.45 < v < 0.92 and abs(u - (0.58 - (v - 0.45) * 0.5)) < 0.12
    return (255, 209, 102, 255) if upper or lower else CLEAR


def diamond(x, y, size=48):
    u, v = abs(x + 0.5 - size / 2), abs(y + 0.5 - size / 2)
    return (76, 201, 240, 255) if u + v <= size / 2 - 3 else CLEAR


def hexagon(x, y, size=48):
    # A flat-topped hexagon, the crafting token.
    u, v = abs(x + 0.5 - size / 2), abs(y + 0.5 - size / 2)
    inside = v <= size * 0.4 and u <= size * 0.46 - v * 0.58
    return (155, 93, 229, 255) if inside else CLEAR


def chevron(left):
    def pixel(x, y, size=48):
        u = (size - 1 - x) if left else x
        v = abs(y + 0.5 - size / 2)
        return (255, 255, 255, 255) if abs(u - (14 + v * 0.9)) < 5 and v < 16 else CLEAR
    return pixel


SPRITES = {
    "EnergyIcon": (48, 48, bolt),
    "GemIcon": (48, 48, diamond),
    "CoinIcon": (48, 48, disc(48, (255, 183, 3, 255))),
    "CraftingTokenIcon": (48, 48, hexagon),
    "Prev": (48, 48, chevron(False)),
    "Next": (48, 48, chevron(True)),
}

SOUNDS = {
    "PlayButtonClicked": (520.0, 880.0, 0.18),
    "PlayButtonLobbyTableClicked": (480.0, 820.0, 0.18),
    "PreGame_Play_Button": (600.0, 1200.0, 0.25),
    "Bet_X1_Selected": (440.0, 520.0, 0.12),
    "Bet_X2_Selected": (520.0, 660.0, 0.12),
    "Bet_X3_Selected": (660.0, 880.0, 0.12),
}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def image(color, name=None, **more):
    fields = {"color": color}
    if name:
        fields["sprite"] = {"asset": SPRITE_PREFIX + name}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def click(target, component, method, arg=None):
    call = {"target": target, "component": component, "method": method}
    if arg is not None:
        call["arg"] = arg
    return {"type": "engine.Button", "fields": {"onClick": [call]}}


def protected_button():
    return [{"type": "engine.Button"}, {"type": "ButtonDoubleClickProtection"}]


def with_id(n, ident):
    n["id"] = ident
    return n


def inactive(n):
    n["active"] = False
    return n


# --- the enter button and the lobby's buttons -------------------------------

def cost_group(ident_prefix, icons):
    """The buy-in: the currency icons (the view shows one) and the amount."""
    children = [with_id(node(name, rect((-50, 0), (40, 40)), [image("#FFFFFFFF", sprite_name)]),
                        ident_prefix + name)
                for name, sprite_name in icons]
    children.append(with_id(node("Amount", rect((20, 0), (100, 44)), [text("", 34)]),
                            ident_prefix + "Amount"))
    return with_id(node("Cost", rect((0, -22), (180, 44)), [], children), ident_prefix + "Cost")


ICONS = [("EnergyIcon", "EnergyIcon"), ("GemIcon", "GemIcon"), ("CoinIcon", "CoinIcon")]


def enter_button(component, fields, size, extra_children=(), pos=(0, 0)):
    children = [with_id(node("Background", rect((0, 0), size)), "bg"),
                with_id(node("PlayText", rect((0, 18), (size[0], 48)), [text("Play", 40)]),
                        "playText"),
                cost_group("", ICONS)]
    children.extend(extra_children)
    return {"name": "EnterButton", "id": "enter", "rect": rect(pos, size),
            "components": [image("#2A9D8FFF")] + protected_button() + [
                {"type": component, "fields": fields}],
            "children": children}


def enter_fields(show_cost, prefix="#"):
    return {"_showEntryCost": show_cost,
            "_entryCostText": ref(prefix + "Amount", "engine.Text"),
            "_playText": ref(prefix + "playText", "engine.Text"),
            "_energyObject": ref(prefix + "Cost"),
            "_showUniqueLevel": False}


def lobby_play_button():
    """The level line, "Play" and the cost."""
    fields = enter_fields(True)
    fields.update({"_showUniqueLevel": True, "_uniqueLevelBgHolder": ref("#bg"),
                   "_levelText": ref("#levelText", "engine.Text"),
                   "_energyIcon": ref("#EnergyIcon"), "_gemIcon": ref("#GemIcon"),
                   "_coinIcon": ref("#CoinIcon"),
                   "_buyInLayoutGroupRectTransform": ref("#Cost", "engine.RectTransform")})
    size = (260, 84)
    cost = cost_group("", ICONS)
    cost["rect"] = rect((0, -26), (180, 30))
    for child in cost["children"]:
        child["rect"]["size"] = [28, 28] if child["name"] != "Amount" else [100, 30]
        if child["name"] == "Amount":
            child["components"] = [text("", 24)]
    root = {"name": "LobbyPlayButton", "id": "root", "rect": rect((0, 0), size),
            "components": [image("#2A9D8FFF")] + protected_button() + [
                {"type": "GondelLobbyPlayEnergyButtonView", "fields": fields}],
            "children": [
                with_id(node("Background", rect((0, 0), size)), "bg"),
                with_id(node("LevelText", rect((0, 26), size[:1] + (30,)), [text("", 22, "#FFD166FF")]),
                        "levelText"),
                with_id(node("PlayText", rect((0, 0), size[:1] + (36,)), [text("Play", 32)]),
                        "playText"),
                cost]}
    return {"format": "gondel-template/1", "root": root}


def table_play_button():
    root = {"name": "LobbyTablePlayButton", "id": "root", "rect": rect((0, 0), (220, 70)),
            "components": [image("#E76F51FF")] + protected_button() + [
                {"type": "LobbyPlayMomentumTableButtonView", "fields": {
                    "_entryCostText": ref("#label", "engine.Text"),
                    "_uniqueLevelBgHolder": ref("#bg")}}],
            "children": [with_id(node("Background", rect((0, 0), (220, 70))), "bg"),
                         # The button's own word until the lobby's tables are in.
                         with_id(node("Label", rect((0, 0), (220, 70)), [text("PLAY", 34)]),
                                 "label")]}
    return {"format": "gondel-template/1", "root": root}


# --- the popups --------------------------------------------------------------

# The player's currencies by economy: (currency code, icon).
COINS = ("C", "CoinIcon")
GEMS = ("G", "GemIcon")
ENERGY = ("EG", "EnergyIcon")
CRAFTING_TOKENS = ("CK", "CraftingTokenIcon")


def balance(panel, code, icon, x, height):
    """One live balance: the currency's icon and its amount, which follows the
    player's balance (shown at once, rolled on a change)."""
    amount = panel + code + "Amount"
    return node("Balance" + code, rect((x, 0), (170, height)), [
        {"type": "CurrencyBalanceView", "fields": {
            "balanceText": ref("#" + amount, "engine.Text"), "CurrencyType": code,
            "showLastSeenBalanceOnInit": False, "updateUsingAnimations": True,
            "defaultAnimationDuration": 1.0}}], [
        node("Icon", rect((-55, 0), (34, 34)), [image("#FFFFFFFF", icon, raycastTarget=False)]),
        with_id(node("Amount", rect((25, 0), (120, height)), [text("", 28)]), amount)])


def balances(size):
    """The four balance panels of the economies; the view shows one."""
    def panel(name, currencies):
        step = size[0] / len(currencies)
        row = [balance(name, code, icon, (i + 0.5) * step - size[0] / 2, size[1])
               for i, (code, icon) in enumerate(currencies)]
        return with_id(node(name, rect((0, 0), size), [image("#1D3557CC")], row), name)
    return node("Balances", rect((0, 262), size), [], [
        panel("EnergyBalances", (COINS, GEMS, ENERGY)),
        inactive(panel("GemBalances", (COINS, GEMS))),
        inactive(panel("CoinBalances", (COINS,))),
        inactive(panel("CraftingTokenBalances", (COINS, CRAFTING_TOKENS)))])


def popup_fields(external, location):
    return {"darken": True, "block": True,
            "_momentumPanelView": ref("Momentum", "MomentumPanelView"),
            "_preGameBoosterPanelView": ref("Boosters", "PreGameBoosterPanelView"),
            "enterGameButton": ref("#enter", "GondelPreGamePopupEnergyButtonView"),
            "levelTitle": ref("#title", "engine.Text"),
            "uniqueLevelBgHolder": ref("#uniqueBg"),
            "_defaultBgHolder": ref("#defaultBg"),
            "_variantTableHolder": ref("#variant"),
            "_variantTableDefaultTitle": ref("#variantTitle"),
            "_useExternalLoading": external,
            "_uniqueLevelsLocation": location,
            "_balancesWithEnergyGO": ref("#EnergyBalances"),
            "_gemEconomybalancesGO": ref("#GemBalances"),
            "_coinEconomybalancesGO": ref("#CoinBalances"),
            "_craftingTokenEconomyPanelGO": ref("#CraftingTokenBalances"),
            "_entryButtonEnergyIconGO": ref("#EnergyIcon"),
            "_entryButtonGemIconGO": ref("#GemIcon"),
            "_entryButtonCoinIconGO": ref("#CoinIcon")}


def popup(name, view, fields, size, middle, boosters_y, play_y):
    w, h = size
    header = with_id(node("DefaultBg", rect((0, h / 2 - 70), (w, 140)), [image("#0F4C5CFF")]),
                     "defaultBg")
    children = [
        header,
        with_id(node("UniqueLevelBg", rect((0, h / 2 - 110), (600, 200))), "uniqueBg"),
        with_id(node("Title", rect((0, h / 2 - 50), (700, 70)), [text("", 52, "#FFD166FF")]),
                "title"),
        inactive(with_id(node("VariantTable", rect((0, h / 2 - 50), (700, 80)), [], [
            with_id(node("DefaultTitle", rect((0, 0), (700, 80)), [
                text("Special table", 48, "#F4A261FF")]), "variantTitle")]), "variant")),
        balances((560, 46)),
        node("Close", rect((w / 2 - 50, h / 2 - 50), (70, 70)), [
            image("#E63946FF"), click("#root", view, "CloseButtonPressed")],
            [node("Label", rect((0, 0), (70, 70)), [text("X", 36)])]),
    ]
    children.extend(middle)
    children.append({"instance": "PreGameBoosterPanel", "name": "Boosters",
                     "rect": rect((0, boosters_y), (580, 230))})
    children.append(enter_button("GondelPreGamePopupEnergyButtonView", enter_fields(True),
                                 (360, 100), pos=(0, play_y)))
    root = {"name": name, "id": "root", "rect": rect((0, 0), size),
            "components": [
                image("#14213DF2"),
                {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/GenericPopup"}}},
                {"type": view, "fields": fields}],
            "children": children}
    return {"format": "gondel-template/1", "root": root}


def old_popup():
    fields = popup_fields(False, "PreGamePopup")
    fields["_loadingIndication"] = ref("#loading")
    middle = [{"instance": "MomentumPanel", "name": "Momentum", "rect": rect((0, 140), (500, 120))},
              inactive(with_id(node("Loading", rect((0, -40), (400, 80)), [
                  text("Loading...", 40, "#E5E7EBFF")]), "loading"))]
    return popup("PreGamePopup", "PreGamePopupView", fields, (1000, 760), middle, -90, -290)


def bet_panel(index):
    x = (index - 1) * 130
    return with_id(node("Bet%d" % index, rect((x, 0), (116, 90)), [
        image("#264653FF"), click("#root", "PreGamePopupWithBetsView", "OnPanelClicked", index),
        {"type": "PregamePopupBetPanel", "fields": {
            "_bottomTexts": [ref("#bet%dText" % index, "engine.Text")],
            "_lockPanel": ref("#bet%dLock" % index)}}], [
        with_id(node("Multiplier", rect((0, 0), (116, 90)), [text("", 40)]), "bet%dText" % index),
        inactive(with_id(node("Lock", rect((0, 0), (116, 90)), [image("#6C757DF2")], [
            node("Label", rect((0, 0), (116, 90)), [text("Locked", 24, "#DEE2E6FF")])]),
            "bet%dLock" % index))]), "bet%d" % index)


def bets_stepper():
    return {"name": "Bets", "rect": rect((300, 140), (560, 160)),
            "components": [{"type": "PreGamePopupBetsTransitionView", "fields": {
                "_pregamePopupBetPanels": [ref("#bet%d" % i, "PregamePopupBetPanel")
                                           for i in range(3)],
                "_prevButton": ref("#prev", "engine.Button"),
                "_nextButton": ref("#next", "engine.Button"),
                "_energyText": ref("#betEnergy", "engine.Text")}}],
            "children": [
                node("Label", rect((0, 68), (560, 30)), [text("Bet", 26, "#E5E7EBFF")]),
                node("Panels", rect((0, 10), (400, 90)), [], [bet_panel(i) for i in range(3)]),
                with_id(node("Prev", rect((-240, 10), (60, 60)), [
                    image("#FFFFFFFF", "Prev"),
                    click("#root", "PreGamePopupWithBetsView", "PrevButtonClicked")]), "prev"),
                with_id(node("Next", rect((240, 10), (60, 60)), [
                    image("#FFFFFFFF", "Next"),
                    click("#root", "PreGamePopupWithBetsView", "NextButtonClicked")]), "next"),
                node("Energy", rect((0, -60), (300, 36)), [], [
                    node("Icon", rect((-40, 0), (32, 32)), [image("#FFFFFFFF", "EnergyIcon")]),
                    with_id(node("Amount", rect((20, 0), (100, 36)), [text("", 28)]),
                            "betEnergy")])]}


def bets_popup():
    fields = popup_fields(True, "PreGamePopupBets")
    fields["_preGamePopupBetsTransitionView"] = ref("Bets", "PreGamePopupBetsTransitionView")
    middle = [{"instance": "MomentumPanel", "name": "Momentum",
               "rect": rect((-290, 140), (500, 120))},
              bets_stepper()]
    return popup("PreGamePopupV2", "PreGamePopupWithBetsView", fields, (1200, 760), middle, -90,
                 -290)


# --- the HARD backgrounds ----------------------------------------------------

def play_button_background(level, colour):
    root = {"name": "PlayButton_" + level, "id": "root",
            "rect": rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)),
            "components": [image(colour, raycastTarget=False)],
            "children": [node("Badge", rect((-14, -14), (40, 40), (1, 1), (0.5, 0.5)), [
                {"type": "engine.Image", "fields": {
                    "sprite": {"asset": "EndGameSummaryScreen_" + level},
                    "raycastTarget": False}}])]}
    return {"format": "gondel-template/1", "root": root}


def bets_popup_background(level, title, colour):
    root = {"name": "PreGamePopupBets_" + level, "id": "root",
            "rect": rect((0, 0), (600, 200)),
            "components": [{"type": "PreGamePopupUniqueLevelView", "fields": {
                "levelTitleText": ref("#title", "engine.Text"),
                "multiplierHolder": ref("#multiplier"),
                "multiplierText": ref("#multiplierText", "engine.Text")}}],
            "children": [
                node("Band", rect((0, 40), (1200, 140)), [image(colour, raycastTarget=False)]),
                with_id(node("Title", rect((0, 60), (600, 70)), [text(title, 52)]), "title"),
                with_id(node("Multiplier", rect((0, -20), (120, 60)), [
                    {"type": "engine.Image", "fields": {
                        "sprite": {"asset": "EndGameSummaryScreen_" + level}}}], [
                    with_id(node("MultiplierText", rect((0, 0), (120, 60)),
                                 [text("x2", 40, "#FCA311FF")]), "multiplierText")]),
                        "multiplier")]}
    return {"format": "gondel-template/1", "root": root}


# --- the lobby's "Tables" page ------------------------------------------------

def place_on_tables_page():
    with open(TABLES_PAGE) as f:
        page = json.load(f)
    children = page["root"]["children"]
    children[:] = [c for c in children if c.get("name") != "PlayButton"]
    # On the middle card: the page's bottom holds the tab's name label.
    children.append({"instance": "LobbyPlayButton", "name": "PlayButton",
                     "rect": rect((0, -140), (260, 84))})
    for card in children:
        if card.get("name") == "Card0":
            rows = [c for c in card.get("children", []) if c.get("name") != "TablePlayButton"]
            rows.append({"instance": "LobbyTablePlayButton", "name": "TablePlayButton",
                         "rect": rect((0, -100), (220, 70))})
            card["children"] = rows
    with open(TABLES_PAGE, "w") as out:
        json.dump(page, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_templates((("PreGamePopup", old_popup()), ("PreGamePopupV2", bets_popup()),
                                ("LobbyPlayButton", lobby_play_button()),
                                ("LobbyTablePlayButton", table_play_button())))
    entries += write_templates(
        (("PlayButton_HARD", play_button_background("HARD", "#D64034FF")),
         ("PreGamePopupBets_HARD", bets_popup_background("HARD", "Hard", "#8E2B22FF"))),
        "unique_levels/")
    for name, (start, end, seconds) in SOUNDS.items():
        sweep(os.path.join(ASSETS, "sounds", name + ".wav"), start, end, seconds)
        entries.append({"key": name, "type": "AudioClip", "file": "sounds/%s.wav" % name,
                        "length": seconds})
    place_on_tables_page()

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
