/*
 * Covers the race controller's start-up, its link to the race server and the last viewed race
 * state it keeps per user, race and context. Saved states go to the key-value store as JSON, and
 * the controller also holds them in memory, so the tests look at both sides: the returned state
 * and the stored text or the log. The log message about fetching from the device store tells which
 * of the two answered a read. User id 12 appears in the literal keys because the general adapter
 * reports it by default.
 */
#include "race/QuarloRaceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/WorldScoped.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "support/NullGeneralAdapter.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// Answers the signed-in user's id and counts the questions.
class RecordingGeneralAdapter : public NullGeneralAdapter {
public:
    // Builds the answer from the current userId, so a test can switch users between two calls.
    QuarloFeatureUserData GetUserData() override {
        ++userDataCalls;
        QuarloFeatureUserData user;
        user.ID = userId;
        return user;
    }
    // 64 bits wide, because one test uses 9000000000, which does not fit in 32.
    int64_t userId = 12;
    int userDataCalls = 0;
};

// The two overloads record different things: an error without a command raises the counter, one
// with a command is kept by name and leaves the counter alone.
class CountingCommsAdapter : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override { ++errors; }
    void OnCommsError(const std::string& command, ResponseStatus) override {
        commands.push_back(command);
    }
    int errors = 0;
    std::vector<std::string> commands;
};

class QuarloRaceControllerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloRaceController::Initialize(&general, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // controller without checking it for null.
        ASSERT_NE(controller, nullptr);
    }

    // Builds the expected state field by field, independently of the controller's own saving code.
    static RaceMetaParams State(int32_t progress, int32_t placement, RaceStatus status,
                                std::vector<RaceParticipantMetaParams> participants) {
        RaceMetaParams state;
        state.PlayerLastVisibleProgress = progress;
        state.PlayerLastVisiblePlacement = placement;
        state.LastRaceStatus = status;
        state.LastSawParticipantsMetaParams = std::move(participants);
        return state;
    }

    RecordingGeneralAdapter general;
    CountingCommsAdapter comms;
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
};

TEST_F(QuarloRaceControllerTest, InitializeOnceAndItsCommsReachTheRaceHost) {
    RecordingGeneralAdapter other;
    // The second call differs in all that it passes: another general adapter, no comms adapter and
    // no host. The checks below still find the first call's adapters, so it changed nothing but
    // the log.
    QuarloRaceController::Initialize(&other, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     std::nullopt, nullptr);
    EXPECT_TRUE(Logs().Contains("Quarlo race controller is already initialized."));
    EXPECT_EQ(QuarloRaceController::Instance(), controller);
    EXPECT_EQ(controller->GeneralGameAdapter(), &general);
    EXPECT_EQ(controller->CommsGameAdapter(), &comms);

    QuarloRestClient::SetTimeoutDurationsGlobally(2, 1);
    const auto plans = Await(controller->Comms().GetRacePlans());
    ASSERT_TRUE(plans.has_value());
    ASSERT_EQ(plans->size(), 1u);
    EXPECT_EQ(plans->front().first, FakeRaceServer::DEFAULT_PLAN_ID);
    // The request was seen by the fake server itself, which shows that the comms use the host
    // given to Initialize.
    ASSERT_EQ(race.Received(FakeRaceServer::GET_PLANS).size(), 1u);

    // The comms tell the controller's comms adapter.
    ExpectErrors({"Race Server returned error number 4"});
    // The refusal number 4 comes back in the expected log line; the caller gets an empty result,
    // and the adapter hears the command's name.
    race.Refuse(FakeRaceServer::ASSIGN, 4);
    EXPECT_FALSE(Await(controller->Comms().AssignUserToRace(*plans->front().second)).has_value());
    EXPECT_EQ(comms.commands, std::vector<std::string>{"assignUserToRace"});
}

// The parts are joined with underscores: user 12, race 345 and "LobbyButton" give
// "RaceMeta_12_345_LobbyButton". Without a context the last underscore stays, so stored keys for
// that case end in one.
TEST_F(QuarloRaceControllerTest, TheKeyNamesUserRaceAndContext) {
    EXPECT_EQ(controller->GetRaceMetaKey(345, "LobbyButton"), "RaceMeta_12_345_LobbyButton");
    EXPECT_EQ(controller->GetRaceMetaKey(345), "RaceMeta_12_345_");
    // The key follows the new user at once, so the id is asked for again and not remembered from
    // the earlier calls.
    general.userId = 9000000000LL;
    EXPECT_EQ(controller->GetRaceMetaKey(-1, "x"), "RaceMeta_9000000000_-1_x");
}

TEST_F(QuarloRaceControllerTest, NothingStoredGivesTheDefaultState) {
    // The two rounds cover different cases: the empty context finds an empty JSON object,
    // "LobbyButton" finds no entry at all. Both must give the default state and neither may log a
    // fetch.
    engine::Prefs::Store().SetString("RaceMeta_12_1_", "{}");
    for (const char* context : {"", "LobbyButton"}) {
        SCOPED_TRACE(context);
        const RaceMetaParams state = controller->GetLastViewedRaceState(1, context);
        EXPECT_TRUE(state.IsEmpty());
        EXPECT_EQ(state, RaceMetaParams());
    }
    EXPECT_FALSE(Logs().Contains("fetched from the device store"));
}

TEST_F(QuarloRaceControllerTest, ASavedStateIsStoredAndReadBackAsTheCallersCopy) {
    controller->SaveLastVisibleRaceState(345, 4, 2, RaceStatus::InProgress, {{4, 2}, {9, 1}},
                                         "LobbyButton");
    const RaceMetaParams expected = State(4, 2, RaceStatus::InProgress, {{4, 2}, {9, 1}});
    // Reads the raw text under the literal key, so the check covers what was written and not what
    // the controller remembers.
    const std::string stored = engine::Prefs::Store().GetString("RaceMeta_12_345_LobbyButton");
    EXPECT_EQ(RaceMetaParams::FromJson(stored), expected);
    EXPECT_TRUE(controller->GetLastViewedRaceState(345).IsEmpty()) << "another context";

    RaceMetaParams first = controller->GetLastViewedRaceState(345, "LobbyButton");
    const RaceMetaParams second = controller->GetLastViewedRaceState(345, "LobbyButton");
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_NE(&first, &second);

    first.PlayerLastVisibleProgress = 99;
    // Changes a list element as well as a plain field, because a copy that shared its participant
    // list would pass with the field alone.
    first.LastSawParticipantsMetaParams[0].LastVisibleProgress = 99;
    first.LastSawParticipantsMetaParams.push_back({1, 1});
    EXPECT_EQ(controller->GetLastViewedRaceState(345, "LobbyButton"), expected);
    // The text is compared character for character with the one taken earlier, so reading and
    // changing a copy must not write to the store.
    EXPECT_EQ(engine::Prefs::Store().GetString("RaceMeta_12_345_LobbyButton"), stored);

    // A reset state is saved over it.
    controller->SaveLastVisibleRaceState(345, -1, -1, RaceStatus::PendingOrUnassigned, {},
                                         "LobbyButton");
    EXPECT_TRUE(controller->GetLastViewedRaceState(345, "LobbyButton").IsEmpty());
}

TEST_F(QuarloRaceControllerTest, AStateSurvivesTheStoreReopened) {
    const auto path = PersistentDir() / "race-prefs.sqlite";
    engine::Prefs::Use(engine::KeyValueStore::Open(path));
    controller->SaveLastVisibleRaceState(7, 3, 1, RaceStatus::Completed, {{3, 1}});
    // Writes the store to its file, since the reopened store below has nothing but that file to
    // read from.
    ASSERT_TRUE(engine::Prefs::Store().Save());

    // A new run: a new store on the file and a new controller.
    engine::Prefs::Use(engine::KeyValueStore::Open(path));
    // Clears the current instance first; while one exists, Initialize only logs that the
    // controller is already initialized, and the old in-memory states would stay.
    engine::WorldScoped<QuarloRaceController>::Set(nullptr);
    QuarloRaceController::Initialize(&general, nullptr, nullptr, nullptr, nullptr, nullptr, &comms,
                                     peer.BaseUrl(), nullptr);
    controller = QuarloRaceController::Instance();
    // Drops the start-up messages, so the fetch message checked below must come from the read that
    // follows.
    Logs().Clear();
    EXPECT_EQ(controller->GetLastViewedRaceState(7), State(3, 1, RaceStatus::Completed, {{3, 1}}));
    EXPECT_TRUE(Logs().Contains("fetched from the device store for race index 7"));

    // From now on the run's map answers.
    Logs().Clear();
    // With the stored entry gone, the value 3 can come only from memory, where the first read put
    // it.
    engine::Prefs::Store().DeleteKey("RaceMeta_12_7_");
    EXPECT_EQ(controller->GetLastViewedRaceState(7).PlayerLastVisibleProgress, 3);
    EXPECT_FALSE(Logs().Contains("fetched from the device store"));
}

TEST_F(QuarloRaceControllerTest, ADamagedStoredTextReadsAsTheDefaultStateWithAWarning) {
    // One text for each way to fail: broken JSON, an array in place of an object, a string in
    // place of a number, and a number in place of the participant list.
    for (const char* damaged : {"{not json", "[1, 2]", R"({"PlayerLastVisibleProgress": "four"})",
                                R"({"LastSawParticipantsMetaParams": 5})"}) {
        SCOPED_TRACE(damaged);
        engine::Prefs::Store().SetString("RaceMeta_12_8_", damaged);
        // Clearing in each round lets the counts be exactly one per text. All rounds use the same
        // key, so a default state must not be remembered after a failed read, or the second round
        // would log no warning.
        Logs().Clear();
        EXPECT_EQ(controller->GetLastViewedRaceState(8), RaceMetaParams());
        EXPECT_EQ(Logs().CountContaining("RaceMeta_12_8_ is not readable"), 1u);
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    }
    // Saving over it mends it.
    controller->SaveLastVisibleRaceState(8, 1, 1, RaceStatus::InProgress, {});
    // Memory alone could satisfy this check; the next one parses the stored text itself and shows
    // that the damaged entry was replaced.
    EXPECT_EQ(controller->GetLastViewedRaceState(8).PlayerLastVisibleProgress, 1);
    EXPECT_TRUE(RaceMetaParams::FromJson(engine::Prefs::Store().GetString("RaceMeta_12_8_")));
}

}  // namespace
