// The game's in-game nav bar from its shipped template ("GondelInGameNavBar")
// and the end-of-match analytics list, for a user signed in against the fake
// game server (UniqueLevelFixture): the first-games hint, the buttons'
// events and haptic, the buy-in of the root's table, and the events of the
// end of a match with the table's energy buy-in from "getLevelData".
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/services/CoreManager.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/CoreTableController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/presentation/screens/GondelEndGameAnalyticsEventsFactory.h"
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"
#include "gondel/presentation/table/GondelInGameNavBarView.h"
#include "gondel/presentation/table/VoskTargetBuyInNavBarComponent.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/LobbyModels.h"
#include "platform/user/UserStatsModel.h"

namespace {

using json = engine::Json;

// Checks two readers of the signed-in user's data: the nav bar, which MakeBar builds from its
// template, and GondelEndGameAnalyticsEventsFactory, whose static functions turn a result and a
// duration into a list of events. SetUp logs in and puts up the haptic service before a bar is
// made. The factory takes the games played, the balance and the table's buy-in from shared state,
// so a test sets them with Played, SetBalance and EnergyTable before it calls. Lists are compared
// whole by event name, which fixes their order as well as their content.
class GondelInGameNavBarTest : public UniqueLevelFixture {
protected:
    void SetUp() override {
        UniqueLevelFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be asked for here before the login goes on.
        if (HasFatalFailure())
            return;
        UseShippedAssets();
        ASSERT_NO_FATAL_FAILURE(LogIn());
        engine::GameObject* services = engine::GameObject::Create("Services");
        // The object stays inactive until ServiceProvider holds its haptic service, so that the
        // components find the reference in place when they are activated.
        services->SetActive(false);
        auto& haptics = services->AddComponent<HapticFeedbackWrapperService>();
        services->AddComponent<ServiceProvider>().hapticFeedbackWrapperService =
            engine::Ref<HapticFeedbackWrapperService>(&haptics);
        services->SetActive(true);
    }

    void Played(int32_t games, int32_t won = 0) {
        User().SetStats(UserStatsModel(0, 0, games, won, 0));
    }
    // The shipped bar, made and started as the nav-bar step makes it.
    GondelInGameNavBarPresenter& MakeBar() {
        engine::GameObject* bar = engine::Instantiate("GondelInGameNavBar", nullptr);
        // The checks here are the non-fatal kind, because a fatal one returns without a value and
        // this function has to return a reference.
        EXPECT_NE(bar, nullptr);
        auto* presenter = bar->GetComponent<GondelInGameNavBarPresenter>();
        EXPECT_NE(presenter, nullptr);
        presenter->InitComponents(std::any());
        // Gives the bar a frame to start before a test reads it. The bar belongs to the caller,
        // which destroys it when another is to follow.
        Step();
        return *presenter;
    }
    int Selections() const {
        // Counts from the start of the record, so the tests expect a running total: 1 after the
        // first button, 2 after the second.
        int n = 0;
        for (const auto& entry : device.Haptics().Entries())
            n += entry.kind == device::HapticKind::Selection ? 1 : 0;
        return n;
    }
    static std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
        std::vector<std::string> names;
        for (const AnalyticsEvent& e : events)
            names.push_back(e.Name);
        return names;
    }
    // The table's unique level with an energy buy-in of quantity.
    void EnergyTable(int quantity) {
        // The answer has to be in place before Init and Fetch ask for the level. The buy-in's
        // type, EG, is also the key under which the tests set the user's balance, so the two can
        // be compared.
        AnswerLevels(FakeGameServer::Success(
            {{"lvl", "N"},
             {"bgl", json::array({{{"gTe", "EG"}, {"id", 0}, {"quy", quantity}}})},
             {"mpr", 1},
             {"strs", 0}}));
        Levels().Init();
        Fetch(7);
        // A fatal failure leaves this helper alone, hence the ASSERT_NO_FATAL_FAILURE around its
        // calls.
        ASSERT_NE(Model(), nullptr);
    }
};

TEST_F(GondelInGameNavBarTest, TheHowToPlayHintShowsUpToFiveGamesPlayed) {
    // The limit is inclusive: 5 games still show the hint, 6 do not. The stats are set before each
    // bar is made.
    for (const auto& [games, shown] : {std::pair{0, true}, {5, true}, {6, false}, {40, false}}) {
        Played(games);
        GondelInGameNavBarPresenter& bar = MakeBar();
        ASSERT_NE(bar.NavBarView(), nullptr);
        EXPECT_EQ(bar.NavBarView()->_first5GamesHowToPlay->ActiveSelf(), shown) << games;
        engine::Destroy(&bar.GameObject());
        Step();
    }
}

TEST_F(GondelInGameNavBarTest, TheButtonsRaiseTheirEventsWithTheSelectionHaptic) {
    GondelInGameNavBarPresenter& bar = MakeBar();
    int resigns = 0;
    std::vector<std::string> howToPlay;
    // Declared after the locals that the handlers refer to, so the subscriptions end first when
    // the test returns.
    engine::ScopedSubscription resign =
        bar.PlayerPressedResignedButton.AddScoped([&] { ++resigns; });
    engine::ScopedSubscription help = bar.HowToPlayButtonPressed.AddScoped(
        [&](const std::string& from) { howToPlay.push_back(from); });
    bar.PlayerPressResignButton();
    EXPECT_EQ(resigns, 1);
    EXPECT_EQ(Selections(), 1);
    bar.HowToPlayPressed();
    EXPECT_EQ(howToPlay, std::vector<std::string>{""});
    EXPECT_EQ(Selections(), 2);
}

TEST_F(GondelInGameNavBarTest, TheTableEntryShowsTheRootsSelectedTable) {
    {
        // The first bar is made before there is a root, so the entry has to start without a table
        // model. The block keeps its names apart from those of the second bar.
        GondelInGameNavBarPresenter& bar = MakeBar();
        auto* entry = bar.GameObject().GetComponentInChildren<VoskTargetBuyInNavBarComponent>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->TableModel(), nullptr) << "no root, no table";
        EXPECT_EQ(entry->_buyInText->GetText(), "");
        engine::Destroy(&bar.GameObject());
    }
    auto* root = &engine::GameObject::Create("Root")->AddComponent<CoreManager>();
    auto table = std::make_shared<LobbyTableModel>();
    table->TableId = 7;
    table->TargetPoints = 500;
    table->BuyIn = QuarloGoodsJsonParser::ParseGoodsList(
        json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 250000}}}));
    // Set before the second bar is made, because the entry takes the table from the root as the
    // bar starts. The comparison of shared pointers below shows that it holds the root's own
    // model. 250000 is shortened to 250K, while 500 points are written in full.
    root->CoreTableController->SelectedTableModel = table;
    GondelInGameNavBarPresenter& bar = MakeBar();
    auto* entry = bar.GameObject().GetComponentInChildren<VoskTargetBuyInNavBarComponent>();
    EXPECT_EQ(entry->TableModel(), table);
    EXPECT_EQ(entry->_buyInText->GetText(), "250K");
    EXPECT_EQ(entry->_targetText->GetText(), "500");
}

TEST_F(GondelInGameNavBarTest, TheEndOfAMatchIsReportedInOrder) {
    using F = GondelEndGameAnalyticsEventsFactory;
    ASSERT_NO_FATAL_FAILURE(EnergyTable(5));
    User().SetBalance("EG", 40);
    // With 3 games played, the win and the end are also reported under the number of the game. 95
    // seconds fall in the bucket named by its upper end, 100. The balance of 40 covers the buy-in
    // of 5, so no energy event joins the list.
    Played(3);
    EXPECT_EQ(Names(F::CreateEndGameEvents(EndGameResultType::Win, 95)),
              (std::vector<std::string>{"Game:PlayerWonGame:Number_3", "Game:EndGame:Number_3",
                                        "Game:GameOver", "Game:PlayerWonGame",
                                        "Game:Game_Length_100_Seconds"}));
    for (const AnalyticsEvent& e : F::CreateEndGameEvents(EndGameResultType::Win, 95)) {
        EXPECT_EQ(e.Channels, std::vector<std::string>{"Game"}) << e.Name;
        EXPECT_TRUE(e.Parameters.empty()) << e.Name;
    }

    // 21 is past the last numbered game, so both Number_ events drop out, while the 20 further
    // down still has them.
    Played(21);
    EXPECT_EQ(Names(F::CreateEndGameEvents(EndGameResultType::WinFromResign, 95)),
              (std::vector<std::string>{"Game:GameOver", "Game:PlayerWonGame",
                                        "Game:Game_Length_100_Seconds"}));
    Played(20);
    // A resigned match is an AI win in the numbered event, but the plain event is Quit_Mid_Game in
    // place of AIWonGame.
    EXPECT_EQ(Names(F::CreateEndGameEvents(EndGameResultType::Resigned, 95)),
              (std::vector<std::string>{"Game:AIWonGame:Number_20", "Game:EndGame:Number_20",
                                        "Game:GameOver", "Game:Quit_Mid_Game",
                                        "Game:Game_Length_100_Seconds"}));
}

TEST_F(GondelInGameNavBarTest, ATieOrAnUnknownResultIsLoggedAndCountsAsLost) {
    // The text stops before the part that varies: a known result is logged by name, as Tie, and a
    // value outside the enum by its number, as 42.
    ExpectErrors({"bad end game type result: "});
    using F = GondelEndGameAnalyticsEventsFactory;
    Played(21);
    // 30 seconds open a new bucket instead of closing the one before, so the name says 40.
    EXPECT_EQ(Names(F::CreateEndGameEvents(EndGameResultType::Tie, 30)),
              (std::vector<std::string>{"Game:GameOver", "Game:AIWonGame",
                                        "Game:Game_Length_40_Seconds"}));
    EXPECT_EQ(LinesWith("bad end game type result: Tie").size(), 1u);
    EXPECT_FALSE(F::GameEndedWithWin(EndGameResultType::NotSet));
    EXPECT_FALSE(F::GameEndedWithWin(static_cast<EndGameResultType>(42)));
    EXPECT_EQ(LinesWith("bad end game type result: 42").size(), 1u);
    EXPECT_TRUE(F::GameEndedWithWin(EndGameResultType::WinFromTimeOut));
    EXPECT_FALSE(F::GameEndedWithWin(EndGameResultType::TimedOut));
}

TEST_F(GondelInGameNavBarTest, TheLengthOfAMatchFallsInItsBucket) {
    using F = GondelEndGameAnalyticsEventsFactory;
    Played(21);
    // 21 games leave out the numbered events and no level was fetched that could add energy
    // events, so these two names precede the length in each case.
    const std::vector<std::string> fixed{"Game:GameOver", "Game:PlayerWonGame"};
    struct Case {
        int seconds;
        std::vector<std::string> length;
    };
    // The upper end of a bucket belongs to the next one: 9 gives 10, but 10 gives 20. 149 and 150
    // share 160, and 160 and 179 share 180, so the top buckets are 20 seconds wide. Below 10, a
    // negative length included, a second event is added. From 150 the 2.5-minute event comes
    // first, at 180 it stands alone, and at 181 the 3-minute event replaces it.
    const Case cases[] = {
        {-3, {"Game:Game_Length_10_Seconds", "Game:Game_Length_Under_10_Seconds"}},
        {9, {"Game:Game_Length_10_Seconds", "Game:Game_Length_Under_10_Seconds"}},
        {10, {"Game:Game_Length_20_Seconds"}},
        {149, {"Game:Game_Length_160_Seconds"}},
        {150, {"Game:Game_Length_Over_2.5_Minutes", "Game:Game_Length_160_Seconds"}},
        {160, {"Game:Game_Length_Over_2.5_Minutes", "Game:Game_Length_180_Seconds"}},
        {179, {"Game:Game_Length_Over_2.5_Minutes", "Game:Game_Length_180_Seconds"}},
        {180, {"Game:Game_Length_Over_2.5_Minutes"}},
        {181, {"Game:Game_Length_Over_3Min"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = fixed;
        expected.insert(expected.end(), c.length.begin(), c.length.end());
        EXPECT_EQ(Names(F::CreateEndGameEvents(EndGameResultType::Win, c.seconds)), expected)
            << c.seconds;
    }
}

TEST_F(GondelInGameNavBarTest, TheEnergyEventsFollowTheBalanceAgainstAnEnergyBuyIn) {
    using F = GondelEndGameAnalyticsEventsFactory;
    std::vector<AnalyticsEvent> none;
    // The function adds to the list it is given. With no level fetched there is no buy-in to
    // compare the balance with, so the list stays empty.
    F::EnergyAnalytics(none);
    EXPECT_TRUE(none.empty()) << "no unique level";
    ASSERT_NO_FATAL_FAILURE(EnergyTable(5));
    struct Case {
        int64_t balance;
        std::vector<std::string> events;
    };
    // The buy-in is 5. A balance of 3 is short of it and under 10, so both events come; at 0 the
    // second one becomes User_Has_0_Energy. A balance of 6 is under 10 as well but covers the
    // buy-in, so nothing is reported: the shortage decides first.
    const Case cases[] = {
        {3, {"Game:User_not_enough_Energy", "Game:User_Has_Under_10_Energy"}},
        {0, {"Game:User_not_enough_Energy", "Game:User_Has_0_Energy"}},
        {6, {}},
        {40, {}},
    };
    for (const Case& c : cases) {
        User().SetBalance("EG", c.balance);
        std::vector<AnalyticsEvent> events;
        F::EnergyAnalytics(events);
        EXPECT_EQ(Names(events), c.events) << c.balance;
    }
}

}  // namespace
