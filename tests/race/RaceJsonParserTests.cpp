/*
 * Checks how RaceJsonParser turns server JSON into race types: status letters, participant lists
 * and a missing answer. Bad input is not thrown back at the caller; it gives a default value and,
 * for the status, a logged error.
 */
#include "race/comms/RaceJsonParser.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class RaceJsonParserTest : public EngineFixture {};

TEST_F(RaceJsonParserTest, TheFourStatusLettersAndAnUnknownOne) {
    ExpectErrors({"Server returned unsupported race status "});
    const struct {
        const char* letter;
        RaceStatus status;
    } cases[] = {
        {"I", RaceStatus::InProgress},
        {"C", RaceStatus::Completed},
        {"P", RaceStatus::PendingOrUnassigned},
        {"E", RaceStatus::Ended},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(RaceJsonParser::GetParsedRaceStatus(c.letter), c.status);
    }
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);

    // Matching is exact in case and length, so "i" and "IC" fail as well as "X". Each yields the
    // status with value 0 plus an error that ends in the rejected text.
    for (const char* unknown : {"X", "", "i", "IC"}) {
        SCOPED_TRACE(unknown);
        Logs().Clear();
        EXPECT_EQ(static_cast<int32_t>(RaceJsonParser::GetParsedRaceStatus(unknown)), 0);
        EXPECT_TRUE(
            Logs().Contains(std::string("Server returned unsupported race status ") + unknown));
    }
}

TEST_F(RaceJsonParserTest, OnlyTheFirstParticipantIsThePlayer) {
    // The second and third entries carry a name only, so the other fields are optional. The
    // player's avatar key joins gender and id: "m" and 7 give "Avatar_m_7".
    const engine::Json participants =
        engine::Json::array({{{"competitorName", "Me"}, {"avatarId", 7}, {"gender", "m"}},
                             {{"competitorName", "A"}},
                             {{"competitorName", "B"}}});
    const auto read = RaceJsonParser::ParseParticipants(participants);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read[0].IsPlayer);
    EXPECT_EQ(read[0].AvatarData, "Avatar_m_7");
    EXPECT_FALSE(read[1].IsPlayer);
    EXPECT_FALSE(read[2].IsPlayer);

    // No answer object at all reads as an empty record (its missing status
    // letter is reported).
    ExpectErrors({"Server returned unsupported race status "});
    const RaceProgressModel none = RaceJsonParser::ParseRaceProgress(nullptr);
    EXPECT_TRUE(none.Participants().empty());
    EXPECT_TRUE(none.RacePlacementRewards().empty());
}

}  // namespace
