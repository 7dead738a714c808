#!/usr/bin/env python3
"""Writes the Gondel end-game screen with placeholder art: its two gap badge
sprites in endgame/, the screen's animator controller (../anim/), the screen's
template, its bets variant and the multiplier badge's template (../templates/gondel/) and their
catalogue entries (merged into ../catalog.json: entries already listed keep
their place, new ones go at the end). Run it again after editing it; its
output is committed.

The animator: the win call by "WinTieLose" (0 a win, 2 otherwise), then
"NextStep" through the declaration (from the start for a result without a
win call, whose "WinTieLose" nobody sets), the multiplication, the
leaderboard (skipped at once), the trail and the last panel. The first
"NextStep" after the declaration is the bet multiplication's when bets are
on: its clip runs out into "Declared", and the leaderboard's and the trail's
"NextStep" follow from there. Without bets that first "NextStep" is the
leaderboard's, and the trail's comes a frame later, while the
multiplication's clip has barely begun: it goes straight to the trail. So
the trail shows when it is asked for either way, and the last panel when
that is. "Skip01To03" ends the declaration early ("Declared": the
leaderboard and the trail follow as after a multiplication) and "SkipToLast"
jumps from anywhere to the last panel. The trail's stage shows the continue
button too: after a level-up the popup's phase waits on it before the last
panel. A second layer opens and closes the video button's information
("OpenInfo", "CloseInfo"), showing and hiding its tooltip. The trail's slot holds no trail of its own: the trail's room puts
the end-game trail ("GondelEndGameAntTrail") into "Elements/Trail/Slot"
when the screen is built. The video button, hidden until a won match's win
call sets it up, offers the video of the zone at "RV1"."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
from make_booster_button import (merge_into_catalog, ref, write_animators, write_sprites,  # noqa: E402
                                 write_templates)

ART = "gondel/endgame"
SPRITE_PREFIX = "EndGame/"
ANIMATOR = "GondelEndGameScreen"
SCREEN = "GondelEndGameScreen"
BADGE = "GondelEndGameMultiplierBadge"
# The same screen at bet tables, with the bet banner over the declaration.
BETS_SCREEN = "GondelEndGameScreenBets"

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

WINS = ["Win", "WinFromResign", "WinFromTimeOut"]
OTHERS = ["Lose", "Tie", "Resigned", "TimedOut"]

# Stage clips and their seconds.
CLIPS = {
    "Kelmo_Win": 1.5, "Kelmo_Lose": 1.5,
    "Declaration_Win": 1.2, "Declaration_Lose": 1.2,
    "Declaration_Multiplication": 0.8,
    "Trail_In": 1.0, "Last_In": 0.5,
    "Info_Open": 0.1, "Info_Closed": 0.1,
}


def disc(colour, size=64):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        return colour if r <= 1.0 else CLEAR
    return size, size, pixel


SPRITES = {
    "GapPositive": disc((42, 157, 143, 255)),
    "GapNegative": disc((230, 57, 70, 255)),
    # The video button's icons of the good types it pays.
    "VideoCoins": disc((255, 209, 102, 255), 48),
    "VideoGems": disc((72, 202, 228, 255), 48),
}

VIDEO = "VideoButton"
VIDEO_LOCATION = "RV1"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def image(color, **more):
    fields = {"color": color}
    fields.update(more)
    return {"type": "engine.Image", "fields": fields}


def text(value, size, color="#FFFFFFFF"):
    return {"type": "engine.Text", "fields": {
        "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color}}


def button(method, graphic):
    return {"type": "engine.Button", "fields": {
        "targetGraphic": ref(graphic, "engine.Image"),
        "onClick": [{"target": "#root", "component": "GondelEndGamePresenter",
                     "method": method}]}}


def node(name, r, components=(), children=(), active=True, node_id=None):
    n = {"name": name}
    if node_id:
        n["id"] = node_id
    n["rect"] = r
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def label(name, value, size, pos=(0, 0), box=(800, 90), color="#FFFFFFFF"):
    return node(name, rect(pos, box), [text(value, size, color)])


def clip_map(entries):
    keys, values = [], []
    for results, clip in entries:
        for result in results:
            keys.append(result)
            values.append({"AnimationClip": {"name": clip, "length": CLIPS[clip]},
                           "AnimationSoundEffectName": ""})
    return {"keys": keys, "values": values}


def goods_panel(name, pos, size, grid, scale=1):
    """A goods panel of size (what it shows, in the screen's units) whose
    good views are drawn scale times their own size: its grid is laid out
    in size / scale and the whole panel scaled up."""
    path = "Declaration/Rewards/" + name
    r = rect(pos, (size[0] / scale, size[1] / scale))
    if scale != 1:
        r["scale"] = [scale, scale, 1]
    return node(name, r, [
        {"type": "QuarloGoodsListView", "fields": {"config": {"gridDimensions": {
            "x": grid[0], "y": grid[1]}}}},
        {"type": "GoodsPanelGroupView", "fields": {
            "goodsRewardedItemsHolder": ref(path, "QuarloGoodsListView")}}])


def result_panel(name, title, colour, level_id):
    return node(name, rect((0, 430), (900, 330)), [image(colour)], [
        label("Title", title, 88, (0, 70), (860, 120)),
        node("Level", rect((0, -70), (860, 90)), [text("LEVEL 1", 56, "#FFD166FF")],
             node_id=level_id),
    ], active=False)


def point_gap():
    return node("PointGap", rect((0, -560), (900, 160)), [
        {"type": "VoskPointGapEndGameView", "fields": {
            "_clientPoint": ref("Declaration/Rewards/PointGap/Client/Score", "engine.Text"),
            "_opponentPoints": ref("Declaration/Rewards/PointGap/Opponent/Score", "engine.Text"),
            "_clientPointsHolder": ref("Declaration/Rewards/PointGap/Client"),
            "_opponentPointsHolder": ref("Declaration/Rewards/PointGap/Opponent"),
            "_winnerTextPosition": ref("Declaration/Rewards/PointGap/WinnerSpot"),
            "_looserTextPosition": ref("Declaration/Rewards/PointGap/LoserSpot"),
            "_pointsFormat": "{0}",
            "_pointsGapImage": ref("Declaration/Rewards/PointGap/Gap", "engine.Image"),
            "_positiveGapImage": {"asset": SPRITE_PREFIX + "GapPositive"},
            "_negativeGapImage": {"asset": SPRITE_PREFIX + "GapNegative"},
            "_pointsGapText": ref("Declaration/Rewards/PointGap/Gap/Value", "engine.Text"),
            "_toolTip": ref("Declaration/Rewards/PointGap/ToolTip")}}], [
        node("WinnerSpot", rect((-300, 0), (240, 100))),
        node("LoserSpot", rect((300, 0), (240, 100))),
        # Each value says whose it is, above it; the labels move with
        # their boxes when the scores change places.
        node("Client", rect((-300, 0), (240, 100)), [image("#1D3557FF")],
             [label("Score", "0", 56, box=(240, 100)),
              label("Label", "YOU", 36, (0, 80), (240, 50))]),
        node("Opponent", rect((300, 0), (240, 100)), [image("#6C757DFF")],
             [label("Score", "0", 56, box=(240, 100)),
              label("Label", "OPPONENT", 36, (0, 80), (240, 50))]),
        node("Gap", rect((0, 0), (120, 120)),
             [image("#FFFFFFFF", sprite={"asset": SPRITE_PREFIX + "GapPositive"})],
             [label("Value", "0", 48, box=(120, 120)),
              label("Label", "GAP", 36, (0, 90), (200, 50))]),
        node("ToolTip", rect((0, 130), (600, 90)), [image("#000000CC")],
             [label("Text", "POINTS AHEAD OF YOUR OPPONENT", 32, box=(600, 90))],
             active=False),
    ])


def icon(name, sprite, pos):
    return node(name, rect(pos, (48, 48)),
                [image("#FFFFFFFF", sprite={"asset": SPRITE_PREFIX + sprite})], active=False)


def video_button():
    """The rewarded-video button of a won match, hidden until the win call
    sets it up: the multiplier caption with the icons of the multiplied goods,
    or the extra amount of one good, and the information tooltip."""
    path = VIDEO + "/"
    types = ["C", "G"]
    return node(VIDEO, rect((0, 780), (620, 220)), [
        image("#7209B7FF"),
        {"type": "engine.Button", "fields": {"targetGraphic": ref(VIDEO, "engine.Image")}},
        {"type": "GondelEndGameRewardedButtonView", "fields": {
            "bannerLocation": VIDEO_LOCATION,
            "goodsPanel": ref(path + "Additive"),
            "textPanel": ref(path + "Multiplicative"),
            "multiplierText": ref(path + "Multiplicative/Caption", "engine.Text"),
            "_multiplicativeRewardsText": "X{0}\nRewards",
            "_multiplicativeViewContainer": ref(path + "Multiplicative"),
            "_additiveViewContainer": ref(path + "Additive"),
            "_goodTypeToObject": {"keys": types, "values": [
                ref(path + "Multiplicative/Coins"), ref(path + "Multiplicative/Gems")]},
            "_additiveViewGoodTypeToObject": {"keys": types, "values": [
                ref(path + "Additive/Coins"), ref(path + "Additive/Gems")]},
            "_singleGoodText": ref(path + "Additive/Amount", "engine.Text"),
            "_tooltipHeader": ref(path + "Tooltip/Header", "engine.Text"),
            "_tooltipHeaderTextFormat": "WATCH A VIDEO FOR X{0} REWARDS",
            "_rvInfoButtonContainer": ref(path + "Tooltip")}}], [
        node("Play", rect((-240, 0), (90, 90)), [image("#FFFFFFFF")],
             [label("Mark", ">", 64, box=(90, 90), color="#7209B7FF")]),
        node("Multiplicative", rect((20, 0), (420, 200)), [], [
            node("Caption", rect((0, 0), (300, 200)), [text("X\nRewards", 56)]),
            icon("Coins", "VideoCoins", (175, 40)),
            icon("Gems", "VideoGems", (175, -40)),
        ], active=False),
        node("Additive", rect((20, 0), (420, 200)), [], [
            label("Plus", "+", 80, (-150, 0), (80, 120)),
            label("Amount", "0", 72, (20, 0), (240, 120)),
            icon("Coins", "VideoCoins", (175, 0)),
            icon("Gems", "VideoGems", (175, 0)),
        ], active=False),
        node("Info", rect((270, 70), (60, 60)), [
            image("#FFFFFFFF"),
            {"type": "engine.Button", "fields": {
                "targetGraphic": ref(path + "Info", "engine.Image"),
                "onClick": [{"target": "#" + "videoButton",
                             "component": "GondelEndGameRewardedButtonView",
                             "method": "OnRvInfoButtonClicked"}]}}],
             [label("Mark", "i", 44, box=(60, 60), color="#7209B7FF")]),
        node("Tooltip", rect((0, -190), (700, 120)), [image("#000000DD")],
             [label("Header", "WATCH A VIDEO FOR MORE REWARDS", 36, box=(680, 110))],
             active=False),
    ], active=False, node_id="videoButton")


def screen_template(bets=False):
    view_fields = {
        "_animator": ref("#root", "engine.Animator"),
        "_backToLobbyButton": ref("EndGame/BackToLobby", "engine.Button"),
        "_backToLobbyButtonNotification": ref("EndGame/BackToLobby/Notification"),
        "_collectButtonText": ref("EndGame/Collect/Label", "engine.Text"),
        "_declerationContainer": ref("Declaration"),
        "_elementsContainer": ref("Elements"),
        "_endGameContainer": ref("EndGame"),
        "_endGameStateToKelmoAnimationData": clip_map(
            [(WINS, "Kelmo_Win"), (OTHERS, "Kelmo_Lose")]),
        "_endGameStateToDeclerationAnimationData": clip_map(
            [(WINS, "Declaration_Win"), (OTHERS, "Declaration_Lose")]),
        "_endgameStateToTrailAnimationData": clip_map([(WINS + OTHERS, "Trail_In")]),
        "_endgameStateToLeaderboardAnimationData": {"keys": [], "values": []},
        "_goodsMultiplierTemplate": {"asset": BADGE},
        "_goodsPanelGroupView": ref("Declaration/Rewards/Goods", "GoodsPanelGroupView"),
        "_preMultiplicationGoodsGroupView": ref("Declaration/Rewards/PreMultiplication",
                                                "GoodsPanelGroupView"),
        "_multiplicationText": ref("Declaration/Rewards/Multiplier/Value", "engine.Text"),
        "_userWinLevelText": ref("#winLevel", "engine.Text"),
        "_userLoseLevelText": ref("#loseLevel", "engine.Text"),
        "uniqueLevelWinPanelBg": ref("Declaration/WinPanel", "engine.Image"),
        "uniqueLevelLosePanelBg": ref("Declaration/LosePanel", "engine.Image"),
        "_skipContainer": ref("Skip"),
        "_skipContainerText": ref("Skip/Label"),
        "_goodsMultiplierAudioKey": "ApplyButton",
        "_goodsMultiHapticDelaySoundStart": 0.2,
        "_gondelRVButton": ref(VIDEO, "GondelEndGameRewardedButtonView"),
    }
    children = [
        node("Backdrop", stretch(), [image("#10002BE6", raycastTarget=True)]),
        node("WinCall", rect((0, 300), (1000, 400)), [], [
            node("Win", rect((0, 0), (1000, 400)), [image("#FFB703FF")],
                 [label("Title", "KELMO!", 150, box=(1000, 300), color="#10002BFF")],
                 active=False),
            node("Lose", rect((0, 0), (1000, 400)), [image("#495057FF")],
                 [label("Title", "GAME OVER", 120, box=(1000, 300))], active=False),
        ]),
        node("Declaration", rect((0, 0), (1080, 1920)), [], [
            result_panel("WinPanel", "YOU WON", "#2A9D8FFF", "winLevel"),
            result_panel("LosePanel", "YOU LOST", "#6C757DFF", "loseLevel"),
            # What the result brings, shown with the result's panel.
            node("Rewards", rect((0, 0), (1080, 1920)), [], [
                # The rewards at twice their views' size, to be read at a glance.
                goods_panel("Goods", (0, 40), (900, 300), (4, 1), scale=2),
                goods_panel("PreMultiplication", (0, -200), (600, 140), (4, 1)),
                node("Multiplier", rect((0, -340), (220, 100)), [image("#E63946FF")],
                     [label("Value", "x1", 60, box=(220, 100))]),
                point_gap(),
            ], active=False),
        ], active=False),
        # Over the point gap, which the trail's stage hides: the continue
        # button below shows with the trail.
        node("Elements", rect((0, -560), (1000, 180)), [], [
            node("Trail", rect((0, 0), (1000, 180)), [image("#3A0CA3FF")],
                 [node("Slot", dict(rect((0, 0), (480, 110)), scale=[1.9, 1.9, 1]))],
                 active=False),
        ]),
        node("EndGame", rect((0, -780), (1000, 220)), [], [
            node("Collect", rect((-240, 0), (440, 160)),
                 [image("#FB8500FF"), button("ContinueButtonClicked", "EndGame/Collect")],
                 [label("Label", "Collect", 64, box=(440, 160))]),
            node("BackToLobby", rect((240, 0), (440, 160)),
                 [image("#4361EEFF"), button("GoToLobbyClicked", "EndGame/BackToLobby")],
                 [label("Label", "Lobby", 64, box=(440, 160)),
                  node("Notification", rect((200, 60), (48, 48)), [image("#E63946FF")])]),
        ]),
        node("Skip", rect((0, -900), (600, 100)),
             [image("#00000066"), button("SkipRequested", "Skip")],
             [label("Label", "TAP TO SKIP", 44, box=(600, 100))], active=False),
        video_button(),
    ]
    if bets:
        children.insert(2, node("BetBanner", rect((0, 620), (900, 140)), [image("#E63946FF")],
                                [label("Label", "BET TABLE", 80, box=(900, 140))]))
    return {"format": "gondel-template/1", "root": node(BETS_SCREEN if bets else SCREEN, stretch(), [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "Anim/" + ANIMATOR}}},
        {"type": "GondelEndGamePresenter",
         "fields": {"View": ref("#root", "GondelEndGameView")}},
        {"type": "GondelEndGameView", "fields": view_fields},
    ], children, node_id="root")}


def badge_template():
    return {"format": "gondel-template/1", "root": node(
        BADGE, rect((60, 60), (110, 60)), [image("#E63946FF")],
        [label("Label", "X2", 40, box=(110, 60))])}


# The look of each stage: the nodes it shows (all others of LOOK hidden).
LOOK = ["WinCall/Win", "WinCall/Lose", "Declaration", "Declaration/WinPanel",
        "Declaration/LosePanel", "Declaration/Rewards", "Elements/Trail", "EndGame"]


def shown(*paths):
    return [{"path": p, "property": "active", "keys": [[0, 1 if p in paths else 0]]}
            for p in LOOK]


def pulse(path, seconds):
    return {"path": path, "property": "localScale",
            "keys": [[0, [1, 1, 1]], [seconds / 2, [1.3, 1.3, 1]], [seconds, [1, 1, 1]]]}


def animator():
    def clip(name, tracks):
        return {"name": name, "length": CLIPS[name], "loop": False, "tracks": tracks}

    def on(param, source, to):
        return {"from": source, "to": to, "duration": 0,
                "conditions": [{"param": param, "op": "trigger"}]}

    def result(value, to):
        return {"from": "Start", "to": to, "duration": 0,
                "conditions": [{"param": "WinTieLose", "op": "eq", "value": value}]}

    states = ["Start", "KelmoWin", "KelmoLose", "DeclarationWin", "DeclarationLose",
              "Multiplication", "Declared", "Leaderboard", "Trail", "Last"]
    clips_of = {"KelmoWin": "Kelmo_Win", "KelmoLose": "Kelmo_Lose",
                "DeclarationWin": "Declaration_Win", "DeclarationLose": "Declaration_Lose",
                "Multiplication": "Declaration_Multiplication", "Trail": "Trail_In",
                "Last": "Last_In"}
    triggers = ["NextStep", "SkipToLast", "Skip01To03", "OpenInfo", "CloseInfo"]
    return {
        "format": "gondel-animator/1",
        "parameters": [{"name": t, "type": "trigger"} for t in triggers] + [
            {"name": "WinTieLose", "type": "int", "default": 1},
            {"name": "Phases", "type": "bool"}],
        "clips": [
            clip("Kelmo_Win", shown("WinCall/Win", "Declaration")),
            clip("Kelmo_Lose", shown("WinCall/Lose", "Declaration")),
            clip("Declaration_Win",
                 shown("Declaration", "Declaration/WinPanel", "Declaration/Rewards")),
            clip("Declaration_Lose",
                 shown("Declaration", "Declaration/LosePanel", "Declaration/Rewards")),
            # Keeps the panel of the result on: it touches only the multiplier.
            clip("Declaration_Multiplication",
                 [pulse("Declaration/Rewards/Multiplier", CLIPS["Declaration_Multiplication"])]),
            # The continue button comes with the trail: a level-up's popup
            # phase waits on it before the last panel. The multiplier's pulse
            # may have been cut short on the way here.
            clip("Trail_In", [{"path": p, "property": "active", "keys": [[0, v]]}
                              for p, v in (("Elements/Trail", 1), ("EndGame", 1),
                                           ("Declaration/Rewards/PointGap", 0))] +
                             [{"path": "Declaration/Rewards/Multiplier",
                               "property": "localScale", "keys": [[0, [1, 1, 1]]]}]),
            clip("Info_Open", [{"path": VIDEO + "/Tooltip", "property": "active",
                                "keys": [[0, 1]]}]),
            clip("Info_Closed", [{"path": VIDEO + "/Tooltip", "property": "active",
                                  "keys": [[0, 0]]}]),
            clip("Last_In", [{"path": p, "property": "active", "keys": [[0, v]]}
                             for p, v in (("WinCall/Win", 0), ("WinCall/Lose", 0),
                                          ("Declaration", 1), ("Declaration/Rewards", 1),
                                          ("Elements/Trail", 0),
                                          ("Declaration/Rewards/PointGap", 1),
                                          ("EndGame", 1))]),
        ],
        "layers": [
            {"name": "Base Layer", "default": "Start",
             "states": [{"name": s, "clip": clips_of.get(s)} for s in states],
             "transitions": [
                 on("SkipToLast", "Any", "Last"),
                 result(0, "KelmoWin"), result(2, "KelmoLose"),
                 # A result whose phases hold no win call (only a win's do)
                 # leaves "WinTieLose" unset: its declaration starts here.
                 on("NextStep", "Start", "DeclarationLose"),
                 on("NextStep", "KelmoWin", "DeclarationWin"),
                 on("NextStep", "KelmoLose", "DeclarationLose"),
                 on("Skip01To03", "DeclarationWin", "Declared"),
                 on("Skip01To03", "DeclarationLose", "Declared"),
                 on("NextStep", "DeclarationWin", "Multiplication"),
                 on("NextStep", "DeclarationLose", "Multiplication"),
                 # Before the clip's end: without bets the trail's "NextStep"
                 # comes a frame into the multiplication.
                 on("NextStep", "Multiplication", "Trail"),
                 {"from": "Multiplication", "to": "Declared", "exitTime": 1.0, "duration": 0},
                 on("NextStep", "Declared", "Leaderboard"),
                 on("NextStep", "Leaderboard", "Trail"),
                 on("NextStep", "Trail", "Last"),
             ]},
            {"name": "Info", "default": "Closed",
             "states": [{"name": "Closed", "clip": "Info_Closed"},
                        {"name": "Open", "clip": "Info_Open"}],
             "transitions": [on("OpenInfo", "Any", "Open"), on("CloseInfo", "Any", "Closed")]},
        ],
    }


def main():
    entries = write_sprites(ART, SPRITE_PREFIX, SPRITES)
    entries += write_animators({ANIMATOR: animator()})
    entries += write_templates(((SCREEN, screen_template()), (BADGE, badge_template()),
                                (BETS_SCREEN, screen_template(bets=True))))

    merge_into_catalog(entries)


if __name__ == "__main__":
    main()
