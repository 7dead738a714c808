/*
 * Checks two helpers for lava missions: one gives the number of players left at a step, drawn at
 * random inside that step's band, the other gives a list of avatar names. Both keep values in the
 * preferences store under keys that end in the user id, which is why SetUp makes a mission
 * controller before a test uses them. The tests seed those keys directly and read them back to see
 * whether an answer was stored. Two further fixtures leave out the controller or add the shipped
 * assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/model/lava/MissionPersistentAvatarsHandler.h"
#include "missions/model/lava/MissionPlayerDecayCalculator.h"

#include "MissionControllerFixture.h"

namespace {

// These texts must equal the keys the helpers build; otherwise the tests would seed and read
// entries the helpers never touch.
constexpr const char* kDecayKey = "LavaMissionPlayerDecay_4";
constexpr const char* kAvatarsKey = "OldAvatars_4";

}  // namespace

// The mission controller of user 4 gives the keys their user id.
class LavaMissionModelTest : public MissionControllerFixture {
protected:
    // The base set-up goes first because it prepares the content folder and fills general.cdn, and
    // Make then hands general and the peer's address to the controller.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        Make();
    }
    engine::KeyValueStore& Store() { return engine::Prefs::Store(); }

    MissionPlayerDecayCalculator calculator;
    MissionPersistentAvatarsHandler avatars;
};

TEST_F(LavaMissionModelTest, DrawnCountsStayInsideTheirStepBand) {
    // The upper end is 100 - 20 * step and the lower end is one above the next step's upper end:
    // step 2 gives 60 and 41. Step 4 would give 20 and 1, but the 10 winners lift the lower end to
    // 10.
    struct Case {
        int step, low, high;
    };
    // 100 players, 5 steps, 10 winners: a share of 20 per step, the fourth
    // step raised to the winners' number.
    for (const Case& c : {Case{1, 61, 80}, Case{2, 41, 60}, Case{3, 21, 40}, Case{4, 10, 20}}) {
        int seenLow = INT_MAX, seenHigh = INT_MIN;
        // The loop has to be long enough for both ends of the band to turn up. With an even draw
        // over 20 values, one given end is missed by 300 draws with a chance of 0.95^300, about 2
        // in ten million.
        for (int draw = 0; draw < 300; ++draw) {
            Store().SetInt(kDecayKey, 100);  // out of every band: draws again
            const int count = calculator.GetRemainingPlayers(100, 5, c.step, 10);
            ASSERT_GE(count, c.low) << "step " << c.step;
            ASSERT_LE(count, c.high) << "step " << c.step;
            EXPECT_EQ(Store().GetInt(kDecayKey, -1), count);
            seenLow = std::min(seenLow, count);
            seenHigh = std::max(seenHigh, count);
        }
        EXPECT_EQ(seenLow, c.low) << "step " << c.step;
        EXPECT_EQ(seenHigh, c.high) << "step " << c.step;
    }
}

TEST_F(LavaMissionModelTest, DefaultRuleAnswersWithoutDrawingAndStoresTheStartingSize) {
    struct Case {
        int max, steps, step, winners, shown;
    };
    for (const Case& c : {
             Case{100, 5, 5, 10, 10},                          // last step: the winners
             Case{100, 5, 5, 1, 1},                            // at least one player
             Case{100, 5, 5, 0, 1}, Case{100, 5, 0, 10, 100},  // before the first step
             Case{100, 5, -1, 10, 100}, Case{100, -5, 2, 10, 100}, Case{100, 5, 2, -1, 100},
             Case{100, 0, 2, 10, 100},  // a round without steps
             Case{0, 5, 2, 10, 0},      // an empty field
         }) {
        // 55 lies inside the band of step 2 (41 to 60), so a row at step 2 that wrongly reached
        // the reuse rule would return 55 instead of the expected number.
        Store().SetInt(kDecayKey, 55);
        EXPECT_EQ(calculator.GetRemainingPlayers(c.max, c.steps, c.step, c.winners), c.shown)
            << c.max << " " << c.steps << " " << c.step << " " << c.winners;
        // The starting size is stored even when another number is shown: the last step with 10
        // winners returns 10 but stores 100.
        EXPECT_EQ(Store().GetInt(kDecayKey, -1), c.max);
    }
    // The two cases that would divide by nothing say so; the others are quiet.
    EXPECT_EQ(Logs().CountContaining("showing the starting size"), 2u);
}

TEST_F(LavaMissionModelTest, StoredCountIsReusedOnlyInsideTheBand) {
    Store().SetInt(kDecayKey, 70);
    // Saving clears the unsaved mark, so a mark found after the call could only come from the
    // calculator writing again.
    ASSERT_TRUE(Store().Save());
    EXPECT_EQ(calculator.GetRemainingPlayers(100, 5, 1, 10), 70);
    EXPECT_FALSE(Store().HasUnsavedChanges());  // shown again, not written

    // The band's top value is not accepted, nor a count from another step.
    for (int stored : {80, 100}) {
        // 80 is a valid draw for step 1, so the new count may be 80 again. That is why only the
        // range is checked, not that the number changed.
        Store().SetInt(kDecayKey, stored);
        const int count = calculator.GetRemainingPlayers(100, 5, 1, 10);
        EXPECT_GE(count, 61);
        EXPECT_LE(count, 80);
        EXPECT_EQ(Store().GetInt(kDecayKey, -1), count);
    }
}

TEST_F(LavaMissionModelTest, ShareRoundsHalvesToEven) {
    // 100 / 8 is 12.5 and becomes 12, where rounding halves up would give 13; 100 / 6 is 16.67 and
    // becomes 17. Zero steps give INT_MIN instead of a division.
    EXPECT_EQ(MissionPlayerDecayCalculator::PerStep(100, 5), 20);
    EXPECT_EQ(MissionPlayerDecayCalculator::PerStep(100, 8), 12);
    EXPECT_EQ(MissionPlayerDecayCalculator::PerStep(100, 6), 17);
    EXPECT_EQ(MissionPlayerDecayCalculator::PerStep(100, 0), INT_MIN);
    // Server numbers near the 32-bit limits give a band, not an overflow.
    EXPECT_TRUE(MissionPlayerDecayCalculator::AssertIfNumberIsInRange(INT_MAX - 1, INT_MAX, 2, 0));
    // INT_MAX over 2 steps is 1073741823.5, which rounds to 1073741824. Two such shares make
    // 2147483648, one more than an int can hold.
    const int count = calculator.GetRemainingPlayers(INT_MAX, 2, 1, 0);
    EXPECT_GT(count, 0);
}

TEST_F(LavaMissionModelTest, StoredNamesSplitAtTheDelimiterKeepingEmptyPieces) {
    Store().SetString(kAvatarsKey, "fox|owl|cat");
    // The false forbids drawing names when none are stored, so the result can only come from the
    // store.
    auto names = Await(avatars.GetStoredAvatarForMission(3, false));
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"fox", "owl", "cat"}));

    Store().SetString(kAvatarsKey, "a||b");
    names = Await(avatars.GetStoredAvatarForMission(3, false));
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"a", "", "b"}));

    // Empty or space-only text counts as nothing stored, not as a list with one blank name.
    for (const char* blank : {"", "  "}) {
        Store().SetString(kAvatarsKey, blank);
        EXPECT_FALSE(Await(avatars.GetStoredAvatarForMission(3, false)));
    }
}

TEST_F(LavaMissionModelTest, DrawnNamesAreStoredJoined) {
    // A pool of one name makes the random draw predictable, and asking for 5 shows that a name may
    // be drawn more than once.
    const auto names =
        avatars.SelectAndStoreRandomAvatarsForMission(std::vector<std::string>{"solo"}, 5);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, std::vector<std::string>(5, "solo"));
    EXPECT_EQ(Store().GetString(kAvatarsKey), "solo|solo|solo|solo|solo");

    const auto mixed =
        avatars.SelectAndStoreRandomAvatarsForMission(std::vector<std::string>{"fox", "owl"}, 40);
    ASSERT_TRUE(mixed);
    // The amount does not cut stored names: 0 is asked for and all 40 come back, in the order they
    // were drawn.
    EXPECT_EQ(Await(avatars.GetStoredAvatarForMission(0, false)), mixed);
}

TEST_F(LavaMissionModelTest, BadDrawArgumentsWarnAndStoreNothing) {
    struct Case {
        MissionPersistentAvatarsHandler::Names list;
        int amount;
        const char* warning;
    };
    // The rows hold only pointers into these two strings, so the strings must outlive the table.
    const std::string corrupted = "allPossibleAvatarStrings param is corrupted";
    const std::string nonPositive = "avatarAmount param is non positive";
    for (const Case& c : {
             Case{std::nullopt, 3, corrupted.c_str()},
             Case{std::nullopt, 0, corrupted.c_str()},  // the list is checked first
             Case{std::vector<std::string>{}, 3, corrupted.c_str()},
             Case{std::vector<std::string>{"fox"}, 0, nonPositive.c_str()},
             Case{std::vector<std::string>{"fox"}, -2, nonPositive.c_str()},
         }) {
        // Several rows log the same text, so only a rise of exactly one shows that this call
        // warned.
        const size_t before = Logs().CountContaining(c.warning);
        EXPECT_FALSE(avatars.SelectAndStoreRandomAvatarsForMission(c.list, c.amount));
        EXPECT_EQ(Logs().CountContaining(c.warning), before + 1) << c.warning;
        EXPECT_FALSE(Store().HasKey(kAvatarsKey));
    }
    EXPECT_TRUE(MissionPersistentAvatarsHandler::SelectRandomAvatarsFromList({}, 4).empty());
}

// Without a mission controller there is no content to draw names from.
class LavaMissionAvatarsWithoutControllerTest : public EngineFixture {};

TEST_F(LavaMissionAvatarsWithoutControllerTest, GeneratingLogsThatTheContainerIsMissing) {
    MissionPersistentAvatarsHandler avatars;
    auto task = avatars.GetStoredAvatarForMission(4, true);
    // Frames are stepped by hand so that the test also limits the wait: the task must have ended
    // without a result after two frames.
    StepFrames(2);
    ASSERT_TRUE(task.Completed());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(Logs().Contains("Can't get MissionsContentContainer"));
}

// The shipped content container, with its list of avatar names.
class LavaMissionShippedContentTest : public LavaMissionModelTest {
protected:
    // The mission types and the asset root must both be in place before a test asks the container
    // for names.
    void SetUp() override {
        LavaMissionModelTest::SetUp();
        RegisterMissionsTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    }
};

TEST_F(LavaMissionShippedContentTest, MissingNamesAreDrawnFromTheContentWithoutStoringThem) {
    const auto names = Await(avatars.GetStoredAvatarForMission(4, true));
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 4u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with the prefix.
    for (const std::string& name : *names)
        EXPECT_EQ(name.rfind("lava_avatar_", 0), 0u) << name;
    // Drawing through this call leaves the store untouched, so names that should last have to go
    // through SelectAndStoreRandomAvatarsForMission.
    EXPECT_FALSE(Store().HasKey(kAvatarsKey));
}
