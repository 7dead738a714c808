/*
 * Checks the panels that show a player's statistics as numbers, a percentage, a coin amount or a
 * row of pictures. Data reaches them through the user model, filled either by a fake server answer
 * or directly with SetStats, and a panel reads it when it starts. The tests therefore prepare the
 * model first, then create panels, then step a frame. Texts begin with a placeholder, so a panel
 * that wrote nothing can be told from one that wrote a value.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "BalanceViewFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/user/QuarloUserModel.h"
#include "platform/user/UserStatsModel.h"
#include "platform/widgets/UserStatLastFiveGamesStatePanelView.h"
#include "platform/widgets/UserStatLifetimeCoinsWonPanelView.h"
#include "platform/widgets/UserStatNumberPanelView.h"
#include "platform/widgets/UserStatWinPercentagePanelView.h"

namespace {

class StatPanelsTest : public BalanceViewFixture {
protected:
    // Builds a text and a panel of the given type on one object. _text is assigned after
    // AddComponent, which is early enough because the panel does not write until the next Step.
    template <typename Panel>
    engine::Text& AddPanel() {
        engine::RectTransform& rect = MakeRect(*ui.rect, "Panel", {0, 0, 200, 50});
        auto& text = rect.GameObject().AddComponent<engine::Text>();
        text.SetText("-");
        rect.GameObject().AddComponent<Panel>()._text = &text;
        return text;
    }

    static std::shared_ptr<engine::Sprite> Sprite(const char* file) {
        return std::make_shared<engine::Sprite>(file, engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{}, 100.0f);
    }
};

TEST_F(StatPanelsTest, PanelsShowTheFetchedStatisticsWhenTheyStart) {
    // The coin amount is set on the fake player before the login, apart from the statistics answer
    // below. The lifetime panel later shows it shortened to 2.5M.
    server.SetPlayer("lCAd", 2'500'000);
    LogIn();
    // The numbers behind the plain panels, 2, 6, 8, 3 and 90, all differ, so a panel that read its
    // neighbour's statistic would fail.
    server.AnswerWith("getPlayerStats",
                      FakeGameServer::Success({{"lFGs", {1, 0, 2, 1, 1}},
                                               {"nGs", 8},
                                               {"wGs", 3},
                                               {"mPGp", 90},
                                               {"lWSk", 6},
                                               {"cWSk", 2}}),
                      "game/playerstats");
    ASSERT_TRUE(Await(users->GetUserStats()));

    engine::Text& current = AddPanel<UserStatCurrentWinStreakPanelView>();
    engine::Text& longest = AddPanel<UserStatLongestWinStreakPanelView>();
    engine::Text& played = AddPanel<UserStatTotalGamesPlayedPanelView>();
    engine::Text& won = AddPanel<UserStatTotalGamesWonPanelView>();
    engine::Text& gap = AddPanel<UserStatMaxGapPointWonStatePanelView>();
    engine::Text& percentage = AddPanel<UserStatWinPercentagePanelView>();
    engine::Text& lifetime = AddPanel<UserStatLifetimeCoinsWonPanelView>();
    EXPECT_EQ(current.GetText(), "-") << "filled when they start";
    Step();
    EXPECT_EQ(current.GetText(), "2");
    EXPECT_EQ(longest.GetText(), "6");
    EXPECT_EQ(played.GetText(), "8");
    EXPECT_EQ(won.GetText(), "3");
    EXPECT_EQ(gap.GetText(), "90");
    EXPECT_EQ(percentage.GetText(), "38%") << "37.5 goes to the even 38";
    EXPECT_EQ(lifetime.GetText(), "2.5M");

    // Replaces the whole model after the panels have started. A panel that read it again would now
    // show 9.
    User().SetStats(UserStatsModel(9, 9, 9, 9, 9));
    Step();
    EXPECT_EQ(current.GetText(), "2") << "they do not follow later changes";
}

TEST_F(StatPanelsTest, WinPercentagesRoundHalvesToEven) {
    struct Case {
        int32_t played;
        int32_t won;
        int64_t percent;
    };
    // Exact halves go to the even neighbour: 3 of 8 is 37.5 and becomes 38, 1 of 8 is 12.5 and
    // becomes 12, 1 of 40 is 2.5 and becomes 2. Rounding halves up would give 13 and 3 for the
    // last two. No games played gives 0 without a division by zero.
    for (const Case& c :
         {Case{8, 3, 38}, Case{8, 1, 12}, Case{0, 0, 0}, Case{3, 2, 67}, Case{40, 1, 2}}) {
        EXPECT_EQ(
            UserStatWinPercentagePanelView::WinPercentage(UserStatsModel(0, 0, c.played, c.won, 0)),
            c.percent)
            << c.won << " of " << c.played;
    }
}

TEST_F(StatPanelsTest, PanelsWithoutStatisticsKeepWhatTheScreenShows) {
    LogIn();
    // Logged in, but no statistics were fetched or set, so the panel has to leave the placeholder
    // alone.
    engine::Text& played = AddPanel<UserStatTotalGamesPlayedPanelView>();
    Step();
    EXPECT_EQ(played.GetText(), "-");
}

TEST_F(StatPanelsTest, TheLastFiveResultsShowAsPicturesAndMissingOnesHide) {
    LogIn();
    User().SetStats(UserStatsModel(0, 0, 5, 3, 0, std::array<int32_t, 5>{1, 0, 2, 1, 1}));
    const auto win = Sprite("win.png");
    const auto lose = Sprite("lose.png");
    const auto none = Sprite("none.png");
    // The second pass has no picture for a missing result, which is the case where the slot is
    // hidden instead.
    for (const auto& noResult : {none, std::shared_ptr<engine::Sprite>()}) {
        engine::RectTransform& rect = MakeRect(*ui.rect, "LastFive", {0, 0, 500, 100});
        // Inactive until the sprites and the five holders are assigned, so that the panel does not
        // start with an incomplete list.
        rect.GameObject().SetActive(false);
        auto& panel = rect.GameObject().AddComponent<UserStatLastFiveGamesStatePanelView>();
        panel._winSprite = win;
        panel._loseSprite = lose;
        panel._noResultSprite = noResult;
        std::vector<engine::Image*> holders;
        for (int i = 0; i < 5; ++i) {
            holders.push_back(&MakeImage(rect, "Slot", {i * 100.0f, 0, 100, 100}));
            panel._imageHolders.emplace_back(holders.back());
        }
        rect.GameObject().SetActive(true);
        Step();
        // Follows the results set above slot by slot: 1 shows the win picture, 0 the lose picture
        // and 2 the one for no result.
        const std::vector<std::shared_ptr<const engine::Sprite>> expected{win, lose, noResult, win,
                                                                          win};
        for (int i = 0; i < 5; ++i) {
            // In the second pass the third entry is null. That slot is judged by its visibility
            // below and not by its sprite.
            if (expected[i]) {
                EXPECT_EQ(holders[i]->Sprite(), expected[i]) << i;
            }
        }
        EXPECT_EQ(holders[2]->GameObject().ActiveSelf(), noResult != nullptr);
    }
}

}  // namespace
