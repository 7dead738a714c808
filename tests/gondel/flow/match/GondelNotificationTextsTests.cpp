// The game's notification texts read from the shipped keyed asset: the
// daily-login pairs by day, the random pick of day 1 and of days out of
// range, and the battle-pass reminders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/match/GondelNotificationTexts.h"
#include "support/EngineFixture.h"

namespace {

using Pair = std::pair<std::string, std::string>;

// The seven daily-login pairs, in order.
const std::vector<Pair> kDailyLogin = {
    {"STOP! ✋", "It's KELMO! time ⌚ #KELMO!Time"},
    {"👑 \"Can you crack the code\" 👑",
     "Master the King Card's secrets! 🤫 Create an unrivaled combo for victory! 💡 "
     "#RoyalMoves"},
    {"How big can you go?! 💥",
     "Stack +2 cards strategically! 💪 Every layer intensifies the game! 🔥 #StackMastery"},
    {"🚀 \"Ascend to KELMO! Royalty!\" 🚀", "👑 The King Card awaits your command! 💪 #RoyalMoves"},
    {"It's the final showdown! 🌟", "🏆 Claim the KELMO! Champion Crown!\" 🏆 #ChampionMoves"},
    {"Daily Dose of KELMO!", "Unleash the Ultimate KELMO! Strategy! 🎉 🏁 #UltimateStrategy"},
    {"WARNING ⚠", "Your missing out on quality KELMO! time. #It'sKELMOTime"},
};
const Pair kFirstDayFinished = {"✅ Day 1 Done! ✅", "Get your crowns and collect your rewards! 🎁"};
const Pair kLastDay = {"🏁 Last Chance! 🏁", "1 Day Left! ⏳Secure your Pass rewards NOW!🎁"};
const Pair kLastSixHours = {"⏰ It's NOW or NEVER!⏰", "Claim ALL your Pass rewards! 🏃"};

class GondelNotificationTextsTest : public EngineFixture {
protected:
    // Called by the tests themselves instead of a SetUp, so that one test can run the load without
    // the shipped catalogue.
    void UseShippedAssets() {
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
    }
    // Steps frames for up to a second until the load completes. Completion is checked again before
    // Result, so a load that timed out gives false and a failed expectation instead of an
    // unfinished result being read.
    bool Load() {
        engine::Task<bool> load = GondelNotificationTexts::LoadTexts();
        EXPECT_TRUE(StepUntil([&] { return load.Completed(); }, engine::Seconds(1)));
        return load.Completed() && load.Result();
    }
    size_t OutOfRangeLines() {
        size_t count = 0;
        for (const auto& line : Logs().Lines())
            count += line.message.find("Requested specific daily login text") != std::string::npos;
        return count;
    }
};

}  // namespace

TEST_F(GondelNotificationTextsTest, EachDayAfterTheFirstGetsItsOwnPair) {
    UseShippedAssets();
    ASSERT_TRUE(Load());
    std::vector<Pair> lists;
    // The bodies are read with at(), so a list shorter than the headers throws here instead of
    // pairing a header with nothing.
    for (size_t i = 0; i < GondelNotificationTexts::DailyLoginHeaders().size(); ++i)
        lists.emplace_back(GondelNotificationTexts::DailyLoginHeaders()[i],
                           GondelNotificationTexts::DailyLoginBodies().at(i));
    EXPECT_EQ(lists, kDailyLogin);
    GondelNotificationTexts texts;
    // Days count from 1 and the vector from 0: day 2 expects kDailyLogin[1], day 7 expects
    // kDailyLogin[6]. Day 1 is left out because its pair is random.
    for (int day = 2; day <= 7; ++day)
        EXPECT_EQ(texts.GetDailyLoginTextsForDay(day), kDailyLogin[day - 1]) << "day " << day;
    EXPECT_EQ(OutOfRangeLines(), 0u);
    EXPECT_EQ(GondelNotificationTexts::GetBattlePassFirstDayFinishedText(), kFirstDayFinished);
    EXPECT_EQ(GondelNotificationTexts::GetBattlePassLastDayText(), kLastDay);
    EXPECT_EQ(GondelNotificationTexts::GetBattlePassLastSixHoursText(), kLastSixHours);
}

TEST_F(GondelNotificationTextsTest, DayOneAndDaysOutOfRangeGetARandomPair) {
    UseShippedAssets();
    ASSERT_TRUE(Load());
    GondelNotificationTexts texts;
    struct Case {
        int day;
        size_t warnings;
        const char* line;
    };
    // Day 1 is in range, so its random pick must not warn; 0 and 8 lie just outside 1 to 7 and
    // must.
    const Case cases[] = {
        {1, 0, nullptr},
        {0, 1,
         "Requested specific daily login text 0 (1-base) that is out of range 7. Returning random "
         "text instead."},
        {8, 1,
         "Requested specific daily login text 8 (1-base) that is out of range 7. Returning random "
         "text instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        std::set<Pair> drawn;
        for (int draw = 0; draw < 40; ++draw) {
            // Cleared for each draw, since the warning is expected once per call; otherwise the
            // second draw for day 0 would count 2.
            Logs().Clear();
            const Pair pair = texts.GetDailyLoginTextsForDay(c.day);
            EXPECT_NE(std::find(kDailyLogin.begin(), kDailyLogin.end(), pair), kDailyLogin.end());
            drawn.insert(pair);
            ASSERT_EQ(OutOfRangeLines(), c.warnings);
            if (c.line != nullptr) {
                EXPECT_TRUE(Logs().Contains(c.line));
            }
        }
        // A pick that always gave the same pair would leave one entry in the set. With 40 draws
        // from seven pairs, an even pick has practically no chance of that.
        EXPECT_GT(drawn.size(), 1u);
    }
}

TEST_F(GondelNotificationTextsTest, WithoutTheAssetTheTextsStayEmpty) {
    ExpectErrors({"Notification texts could not be read"});
    // False alone could also mean a timeout, but Load's own expectation would then fail, so this
    // passes only when the load completes and reports false.
    EXPECT_FALSE(Load());
    GondelNotificationTexts texts;
    // Day 3 would be in range with the seven texts loaded; with none, the result must be two empty
    // strings.
    EXPECT_EQ(texts.GetDailyLoginTextsForDay(3), Pair());
    EXPECT_EQ(GondelNotificationTexts::GetBattlePassLastDayText(), Pair());
    EXPECT_TRUE(GondelNotificationTexts::DailyLoginHeaders().empty());
}
