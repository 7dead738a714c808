// The whole road of online matches, in process, on loopback peers set up as
// gondel-peer sets itself up: the Lobby's main play button for a level-1
// player (no pre-game popup), the searching screen with the player's level
// and win rate, the table with both seats and their avatars, the client's
// turns through both rounds to its win, "G5" with the level's whole
// experience, which the end-game screen's trail walks to the level's end, and
// an "F2" one level up whose level-up bonus of coins is claimed at the game
// server and shown in "GondelClaimBonusPopup", after which the trail hops
// onto the new level; collect, continue, the last panel, back to lobby: the
// Lobby again with the user at the new level and experience, the coins in
// its balance and the play button with its price. Then the next match of the
// same server, to its end, whose continue, pressed before the level-up was
// claimed, leads on only after the level-up popup; the Lobby with both
// level-ups' coins, and at level 3 the play button that opens the pre-game
// popup, whose enter button shows the price. And a match whose booster bar
// swaps a card of the hand for the booster card, which is played.
#include <algorithm>

#include "OnlineMatchFixture.h"
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"
#include "gondel/lobby/boosters/SuperCubeButtonView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"

namespace {

using namespace std::chrono_literals;

class WholeRoadOnlineTest : public online_match::OnlineMatchRoadFixture {
protected:
    // The Lobby's main play button once it shows the level line `level`
    // and, with `price`, the entry cost of 100 coins with the coins icon (a
    // player who gets the pre-game popup sees no cost: the popup's button
    // shows it); null when it did not within 10 s.
    GondelLobbyPlayEnergyButtonView* PlayButtonShowing(const std::string& level, bool price) {
        GondelLobbyPlayEnergyButtonView* play = nullptr;
        const auto shows = [&] {
            play = PlayButton();
            return play != nullptr && play->_levelText->GetText() == level &&
                   play->_energyObject->ActiveSelf() == price &&
                   (!price || play->_entryCostText->GetText() == "100");
        };
        if (!PumpForGameTime(shows, 40s))
            return nullptr;
        if (price)
            EXPECT_TRUE(play->_coinIcon->ActiveSelf()) << "the cost is in coins";
        return play;
    }
};
using namespace online_match;
using offline_match::Loaded;

// The searching screen's client lines for that level and win rate.
std::pair<std::string, std::string> SearchLines(const std::string& level,
                                                const std::string& winRate) {
    return {level + GondelMatchMakingView::LEVEL_SUFFIX,
            winRate + GondelMatchMakingView::WIN_SUFFIX};
}

// The end-game phase of the last panel, as the end-game step logs its start.
constexpr const char* kLastPanelPhase = "stating end game phase: GondelEndGameMetaWIthUIPhasePhase";

TEST_F(WholeRoadOnlineTest, TwoMatchesInARowEachEndOneLevelUpAndTheLobbyComesBackBetween) {
    const int64_t coinsBefore = server.Login()["plr"]["cBe"].get<int64_t>();
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    EXPECT_EQ(searchLines, SearchLines("1", "0%")) << "a player who never played";
    // Each seat shows its player's avatar of "G1" through the app's hook.
    for (GondelPlayerPresenter* seat : engine::FindObjectsOfType<GondelPlayerPresenter>()) {
        const bool client = seat->GondelView() != nullptr && seat->GondelView()->IsClient();
        SCOPED_TRACE(client ? "client" : "opponent");
        FlatAvatarView* avatar = nullptr;
        ASSERT_TRUE(PumpForGameTime([&] { return (avatar = ShownAvatar(*seat)) != nullptr; }, 20s));
        EXPECT_EQ(avatar->AvatarData().value_or(""), client ? "Avatar_M_2" : "Avatar_F_3");
    }

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    EXPECT_TRUE(script->Ended());
    EXPECT_GE(throws, 1);
    // The screen's trail: the avatar on the player's experience of the
    // level (none), then one hop to the level's end with the match's 10.
    AntTrailProgressionView* trail = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 10 && StandsOn(*trail, 10);
        },
        120s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10}));
    EXPECT_TRUE(engine::FindObjectsOfType<GondelEndGameView>().front()->IsTrailShown());
    Snapshot("end-game-trail.png");

    // The level-up bonus is claimed once and its coins shown over the screen.
    ASSERT_TRUE(PumpForGameTime([&] { return LevelUpClaims() == 1; }, 120s));
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevelUp([&](BonusAwardedPopupView& popup) {
        // The end of the game wrote "G5"'s counts, this game won, into the
        // player's statistics (the Lobby later asks the game server again).
        const QuarloPlatformUserModel* player = QO::M().User();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->Stats(), nullptr);
        EXPECT_EQ(player->Stats()->TotalGamesPlayed, 1);
        EXPECT_EQ(player->Stats()->TotalGamesWon, 1);
        ASSERT_EQ(popup.Goods().Goods.size(), 1u);
        EXPECT_EQ(std::string(popup.Goods().Goods.front()->TypeCode()), "C");
        EXPECT_EQ(popup.Goods().Goods.front()->Quantity, kLevelUpCoins);
        Snapshot("level-up.png");
    }));
    // The level-up hop once the popup has closed: the new level's trail, and
    // the avatar from its end onto its first step.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 0 && StandsOn(*trail, 0);
        },
        80s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10, 0}));
    EXPECT_EQ(trail->TotalSteps(), kThreshold);
    ASSERT_NO_FATAL_FAILURE(LeaveTheScreen("end-game-last.png"));
    EXPECT_EQ(LevelUpClaims(), 1u);
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetLevel(), levelBefore + 1);
    EXPECT_EQ(user->GetXPInLevel(), kXpAfter);
    EXPECT_EQ(user->GetLevelTotalXP(), kThreshold);
    // The Lobby shows the level-up's coins, and a level-2 player's play
    // button, which starts the match at once, with its price.
    // The coins comet lands first, then the counter rolls.
    StepFor(5s);
    EXPECT_EQ(Digits(LobbyCoins()), std::to_string(coinsBefore + kLevelUpCoins));
    EXPECT_NE(PlayButtonShowing("Level 2", true), nullptr);

    // The next match of the same server: found, searched for with the
    // statistics of the match won, and played to its end one more level up.
    searchSnapshot = "matchmaking-search-second.png";
    ASSERT_NO_FATAL_FAILURE(PlayTheNextMatch());
    EXPECT_EQ(tcp.Received("L1").size(), 2u);
    EXPECT_EQ(searchLines, SearchLines("2", "100%")) << "one game played, won";
    // Each search reported late by the time-out the settings give.
    EXPECT_EQ(Logs().CountContaining(
                  "Created report timer for 'MatchmakingTimeout', wait time is 60 seconds"),
              2u);
    EXPECT_EQ(Logs().CountContaining("Canceled report timer MatchmakingTimeout"), 2u);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    EXPECT_TRUE(script->Ended());
    // The continue pressed as soon as the result shows, before the level-up
    // was claimed: the popup still comes over the result, and the last panel
    // only once it has closed.
    const std::size_t lastPanels = Logs().CountContaining(kLastPanelPhase);
    engine::GameObject* next = ScreenButton("Collect");
    ASSERT_NE(next, nullptr);
    const auto screens = engine::FindObjectsOfType<GondelEndGamePresenter>();
    ASSERT_EQ(screens.size(), 1u);
    const engine::Task<void> continued = screens.front()->GetCompletionButtonCTS().Task();
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            finger.Click(*next);
            return continued.Completed();
        },
        40s));
    EXPECT_EQ(LevelUpClaims(), 1u) << "pressed before the second claim";
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevelUp([&](BonusAwardedPopupView&) {
        EXPECT_EQ(Logs().CountContaining(kLastPanelPhase), lastPanels)
            << "the last panel came under the popup";
    }));
    ASSERT_TRUE(PumpForGameTime(
        [&] { return Logs().CountContaining(kLastPanelPhase) == lastPanels + 1; }, 80s))
        << "the early continue leads on once the popup has closed";
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetComponent<engine::Button>()->IsInteractable());
    StepFor(1s);
    Snapshot("end-game-last-after-early-continue.png");
    finger.Click(*back);
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 80s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LevelUpClaims(), 2u);
    // Both level-ups' coins, as the server keeps the balance across claims.
    // The coins comet lands first, then the counter rolls.
    StepFor(5s);
    EXPECT_EQ(Digits(LobbyCoins()), std::to_string(coinsBefore + 2 * kLevelUpCoins));
    // At level 3 the player gets the pre-game popup: the Lobby's button
    // leaves the price to the popup's enter button.
    GondelLobbyPlayEnergyButtonView* play = PlayButtonShowing("Level 3", false);
    ASSERT_NE(play, nullptr);
    finger.Click(play->GameObject());
    PreGamePopupView* preGame = AwaitSettledPopup<PreGamePopupView>();
    ASSERT_NE(preGame, nullptr);
    GondelPreGamePopupEnergyButtonView* enter = preGame->enterGameButton.Get();
    ASSERT_NE(enter, nullptr);
    EXPECT_TRUE(enter->_energyObject->ActiveInHierarchy());
    EXPECT_EQ(enter->_entryCostText->GetText(), "100");
    user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetLevel(), levelBefore + 2);
    ASSERT_NE(user->Stats(), nullptr);
    EXPECT_EQ(user->Stats()->TotalGamesPlayed, 2);
    EXPECT_EQ(user->Stats()->TotalGamesWon, 2);
    // No Game-queue lock ran out and the won screen found its video zone:
    // nothing was reported as a bug.
    EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u);
    EXPECT_EQ(Reports(), 0);
}

// The booster bar's button once it may be pressed.
engine::GameObject* BarButton() {
    for (PlayerSuperCubePresenter* bar : engine::FindObjectsOfType<PlayerSuperCubePresenter>()) {
        PlayerSuperCubeView* view = bar->View.Get();
        SuperCubeButtonView* button = view != nullptr ? view->_buttonView.Get() : nullptr;
        if (button != nullptr && button->_activeButton && button->_activeButton->IsInteractable() &&
            button->_activeButton->GameObject().ActiveInHierarchy())
            return &button->_activeButton->GameObject();
    }
    return nullptr;
}

std::vector<std::string> Sorted(std::vector<std::string> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST_F(WholeRoadOnlineTest, TheBoosterSwappedIntoTheHandIsPlayedAndTheMatchPlaysOnToItsEnd) {
    beforeTheMatch = [](PlainCardMatchScript& match) { match.SetBoosterBarFrames(true); };
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    // The bar comes with the client's second turn.
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([] { return BarButton() != nullptr; }));
    ASSERT_EQ(gameEnds, 0);
    engine::GameObject* button = BarButton();
    ASSERT_NE(button, nullptr);
    finger.Click(*button);
    StepFor(1s);
    // A card of the hand picked in the overlay goes to the server.
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    const std::vector<BaseCardPresenter*> cards = client->GetAllCardsFromPlayer();
    ASSERT_FALSE(cards.empty());
    finger.Click(cards.back()->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("B2").size() == 1; }, 40s)) << "the pick";
    const std::string picked = tcp.Received("B2").front().substr(3, 2);
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            client = Client();
            return client != nullptr && CardOf(*client, PlainCardMatchScript::kBarBooster) &&
                   CardOf(*client, picked) == nullptr && ClientMayMove();
        },
        80s))
        << "the booster in place of " << picked;
    StepFor(1s);
    Snapshot("booster-swapped.png");
    // Both sides hold the same hand.
    std::vector<std::string> shown;
    for (BaseCardPresenter* card : client->GetAllCardsFromPlayer())
        shown.push_back(card->Card() != nullptr ? card->Card()->ToString() : "");
    EXPECT_EQ(Sorted(shown), Sorted(script->Hand(PlainCardMatchScript::kClientSeat)));

    // The booster card thrown is played, and the match goes on to its end.
    BaseCardPresenter* booster = CardOf(*client, PlainCardMatchScript::kBarBooster);
    ASSERT_NE(booster, nullptr);
    const std::size_t playsBefore = tcp.Received("S1").size();
    const int32_t turnBefore = current != nullptr ? current->TurnNumber : 0;
    Throw(*booster);
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("S1").size() > playsBefore; }, 40s));
    EXPECT_EQ(tcp.Received("S1").back().rfind("S1{{LDA", 0), 0u) << tcp.Received("S1").back();
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            client = Client();
            return client != nullptr &&
                   CardOf(*client, PlainCardMatchScript::kBarBooster) == nullptr &&
                   current != nullptr && current->TurnNumber > turnBefore + 1 && ClientMayMove();
        },
        80s))
        << "the client's next turn";
    const std::vector<std::string> held = script->Hand(PlainCardMatchScript::kClientSeat);
    EXPECT_EQ(std::count(held.begin(), held.end(), PlainCardMatchScript::kBarBooster), 0)
        << "played on the server's side too";
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    EXPECT_TRUE(script->Ended());
    ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());
}

}  // namespace
