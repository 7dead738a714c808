/*
 * Drives the mission controller's data path against a fake missions server and checks what reaches
 * the shared model. A test makes a controller with Make(), hands it a JSON login section through
 * GetData or LoginCompleted, and moves the test's time with StepSeconds or StepFrames. Then it
 * counts the fetches, reads the log and looks into Model(). What the server will answer or refuse
 * is set before the step that fetches, and errors a test provokes are announced with ExpectErrors
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"

#include "MissionControllerFixture.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// The mission comes in by value, so the edit changes a copy and the caller's JSON stays as it was.
// A negative number, such as -5, makes a mission that has already ended.
json EndingIn(json mission, int64_t seconds) {
    mission["eDIl"] = seconds;
    return mission;
}

json ThreeChallenges() {
    return json::array({Challenge(1), Challenge(2), Challenge(3)});
}

class QuarloMissionControllerDataTest : public MissionControllerFixture {
protected:
    // The base set-up has to run first, since Model() is used right after it. TearDown goes the
    // other way round: the callback captures this fixture, so it is removed before the base is
    // taken down.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        updates = Model().OnMissionsModelsUpdate.Add([this] { ++updateCount; });
    }
    void TearDown() override {
        Model().OnMissionsModelsUpdate.Remove(updates);
        MissionControllerFixture::TearDown();
    }

    engine::SubscriptionId updates;
    // Starts at 0 in each test, because googletest builds a new fixture object for every test.
    int updateCount = 0;
};

TEST_F(QuarloMissionControllerDataTest, WithoutAGeneralAdapterNoControllerIsMade) {
    // A refused Initialize must leave no instance behind: Instance() is still null after the
    // throw, and the Make() below is the first call to set it.
    EXPECT_THROW(QuarloMissionController::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, peer.BaseUrl(),
                                                     nullptr, nullptr, true),
                 std::invalid_argument);
    EXPECT_EQ(QuarloMissionController::Instance(), nullptr);
    auto& first = Make();
    EXPECT_EQ(QuarloMissionController::Instance(), &first);
    EXPECT_TRUE(Logged("MissionsRestImpl created with base URL: " + peer.BaseUrl()));
    EXPECT_NE(&Make(), &first) << "every call builds a new controller";
}

TEST_F(QuarloMissionControllerDataTest, AnEmptyLoginSectionMarksTheMissionsInvalidWithoutAFetch) {
    auto& controller = Make();
    // An empty array is a section that came without missions. It differs from std::nullopt, no
    // section at all, which sends the controller to the server in the next test.
    Await(controller.GetData(json::array()));
    EXPECT_TRUE(controller.CurMissionNotValid);
    EXPECT_EQ(updateCount, 1);
    Settle();
    EXPECT_EQ(Fetches(), 0u);
    EXPECT_FALSE(Logged("Mission Timer task has canceled")) << "no timer was started";
}

TEST_F(QuarloMissionControllerDataTest, NoSectionFetchesAndAFailedFetchIsDefectiveTwice) {
    auto& controller = Make();
    missions.Refuse(FakeMissionsServer::GET_MISSIONS);
    ExpectErrors({"getChallenges", "Comms error"});
    // The refused fetch does not escape from GetData. It shows in the invalid flag and in two
    // update notifications for the one call, and the model is left with no list rather than an
    // empty one.
    Await(controller.GetData(std::nullopt));
    EXPECT_EQ(Fetches(), 1u);
    // The request names the user by id. The same 4 leads the storage keys that MetaKey builds.
    EXPECT_EQ(missions.Received(FakeMissionsServer::GET_MISSIONS)[0].dump(), R"({"uId":4})");
    EXPECT_TRUE(controller.CurMissionNotValid);
    EXPECT_EQ(updateCount, 2);
    EXPECT_FALSE(Model().QuarloMissions().has_value());
}

TEST_F(QuarloMissionControllerDataTest, AParseFailureIsLoggedAndASoundFillIsValidAgain) {
    auto& controller = Make();
    ExpectErrors({"Cannot parse mission data: "});
    // The record has an id but no type, end or challenges, so the parser throws and the controller
    // logs the reason.
    Await(controller.GetData(json::array({{{"mId", "1"}}})));
    EXPECT_TRUE(Logged("Cannot parse mission data: "));
    EXPECT_TRUE(controller.CurMissionNotValid);

    // The invalid flag does not stick: the next list that reads well clears it on the same
    // controller.
    Await(controller.GetData(json::array({Mission("9", 1, ThreeChallenges())})));
    EXPECT_FALSE(controller.CurMissionNotValid);
    ASSERT_TRUE(Model().QuarloMissions());
    EXPECT_EQ(Model().QuarloMissions()->size(), 1u);
}

TEST_F(QuarloMissionControllerDataTest, AMissionEndingIn90sRefetchesOnceAfterItsRandomWait) {
    auto& controller = Make();
    missions.SetMissions(json::array({Mission("10", 1, ThreeChallenges())}));
    controller.LoginCompleted(json::array({EndingIn(Mission("9", 1, ThreeChallenges()), 90)}));
    // One second short of the 90 s end, so a timer that fires early would show up as a fetch.
    StepSeconds(89);
    Settle();
    EXPECT_EQ(Fetches(), 0u);
    // The end, plus at most the model's random wait of 3 s.
    StepSeconds(1 + 3);
    ASSERT_TRUE(PumpUntilFetches(1));
    // The server counts the request before the controller has read the answer, so the test waits
    // separately for mission 10 to appear in the model.
    ASSERT_TRUE(PumpUntil([&] { return Model().GetMissionByType(1)->MissionId() == "10"; },
                          std::chrono::seconds(5)));
    // Mission 10 is now in the model; these extra seconds would reveal a second fetch from a timer
    // left over from mission 9.
    StepSeconds(10);
    Settle();
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(QuarloMissionControllerDataTest, MissionsEndingDuringOneWaitShareOneFetch) {
    auto& controller = Make();
    Await(controller.GetData(
        json::array({Mission("9", 1, ThreeChallenges()), Mission("12", 12, ThreeChallenges())})));
    missions.SetMissions(json::array({Mission("10", 1, ThreeChallenges())}));
    // The first call opens a random wait and the second, one second later, joins it. The server
    // then lists type 1 but not type 12, so one shared fetch gives true to the first caller and
    // false to the second.
    auto daily = controller.MissionTimerOver(1);
    StepSeconds(1);
    auto weekly = controller.MissionTimerOver(12);
    EXPECT_TRUE(Await(daily));
    EXPECT_FALSE(Await(weekly)) << "the weekly mission is gone after the fetch";
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(QuarloMissionControllerDataTest, AStatusChangeRestartsTheTimers) {
    auto& controller = Make();
    Await(controller.GetData(json::array({Mission("9", 1, ThreeChallenges())})));
    // Lines from the fill are dropped here, so the count below covers just the restart caused by
    // the status change.
    Logs().Clear();
    Model().GetMissionByType(1)->Challenges()[0]->UpdateStatus(ChallengeStatus::Completed);
    StepFrames(2);
    EXPECT_EQ(LinesWith("Mission Timer task has canceled").size(), 1u);
}

// Mission timers count real time: time in the background ends a mission,
// and a mission already ended at a restart refetches at once, once.
TEST_F(QuarloMissionControllerDataTest, TimersCountRealTimeAndAnEndedMissionRefetchesOnce) {
    auto& controller = Make();
    // The server keeps listing the mission after its end.
    missions.SetMissions(json::array({EndingIn(Mission("9", 1, ThreeChallenges()), -5)}));
    Await(controller.GetData(json::array({EndingIn(Mission("9", 1, ThreeChallenges()), 60)})));
    GoToBackground();
    // Only the wall clock moves: 61 s away is more than the 60 s the mission had left, though no
    // frames ran meanwhile.
    AdvanceWallClock(std::chrono::seconds(61));
    ReturnFromBackground();
    // Four seconds cover the random wait of at most 3 s.
    StepSeconds(4);
    ASSERT_TRUE(PumpUntilFetches(1));
    // The refetched mission ended 5 s before it was read. If its timer led to another fetch, the
    // two would feed each other without end.
    StepSeconds(10);
    Settle();
    EXPECT_EQ(Fetches(), 1u) << "an ended mission still listed brings no second fetch";
}

TEST_F(QuarloMissionControllerDataTest, AReplacedControllerNoLongerRefetches) {
    const json ending = json::array({EndingIn(Mission("9", 1, ThreeChallenges()), 5)});
    // The first controller's timers run (and keep it alive) when it is replaced.
    Await(Make().GetData(ending));
    auto& second = Make();
    missions.SetMissions(json::array({Mission("10", 1, ThreeChallenges())}));
    Await(second.GetData(ending));
    // Both controllers got a mission ending in 5 s, and 4 s more cover the random wait. A first
    // controller that still acted on its timer would bring the count to 2.
    StepSeconds(5 + 4);
    ASSERT_TRUE(PumpUntilFetches(1));
    StepSeconds(5);
    Settle();
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(QuarloMissionControllerDataTest, APullMergesTheServersProgressAndNoIdsSendNothing) {
    auto& controller = Make();
    Await(controller.GetData(json::array({Mission("9", 1, ThreeChallenges())})));
    Await(controller.PullMissionProgress({}));
    EXPECT_TRUE(missions.Received(FakeMissionsServer::GET_PROGRESS).empty());

    missions.SetProgress(json::array({MissionJson::Progress(9, 1, 3, "C")}));
    Await(controller.PullMissionProgress({9}));
    ASSERT_EQ(missions.Received(FakeMissionsServer::GET_PROGRESS).size(), 1u);
    EXPECT_EQ(missions.Received(FakeMissionsServer::GET_PROGRESS)[0].dump(), R"({"mIs":[9]})");
    // The pull changes the challenge already in the model; the letter C arrives as Completed
    // without a new mission list.
    EXPECT_EQ(Model().GetMissionByType(1)->Challenges()[0]->Status(), ChallengeStatus::Completed);

    missions.Refuse(FakeMissionsServer::GET_PROGRESS);
    ExpectErrors({"Failed to pull updated mission data.", "getChallengesProgress", "Comms error"});
    Await(controller.PullMissionProgress({9}));
    EXPECT_TRUE(Logged("Failed to pull updated mission data."));
}

TEST_F(QuarloMissionControllerDataTest, TheWeeklyMissionsActivityStatus) {
    QuarloMissionsModel& model = Model();
    // The model gets a list, though an empty one, so that the states below depend on the
    // controller, its flag and the end time.
    model.SetQuarloMissions(QuarloMissionModels{});
    auto weekly = [](int64_t endsIn) {
        return std::make_shared<QuarloWeeklyMissionModel>(
            "12", std::vector<std::shared_ptr<QuarloChallengeModel>>{}, endsIn, nullptr, 12,
            MissionStatus::Active, 1, "");
    };
    // This has to come before Make(): from then on there is an instance to ask.
    EXPECT_EQ(weekly(60)->GetActivityStatus(), WeeklyMissionAvailabilityState::NoData)
        << "no controller";
    auto& controller = Make();
    controller.CurMissionNotValid = true;
    EXPECT_EQ(weekly(60)->GetActivityStatus(), WeeklyMissionAvailabilityState::NoData);
    controller.CurMissionNotValid = false;
    // With the flag cleared, the end time decides: 0 seconds left is Inactive, 60 is Available.
    EXPECT_EQ(weekly(0)->GetActivityStatus(), WeeklyMissionAvailabilityState::Inactive);
    EXPECT_EQ(weekly(60)->GetActivityStatus(), WeeklyMissionAvailabilityState::Available);
}

// What gondel-peer answers at login and on a fetch reads cleanly.
TEST_F(QuarloMissionControllerDataTest, ThePeersSampleMissionsFillTheModel) {
    auto& controller = Make();
    Logs().Clear();
    controller.LoginCompleted(FakeMissionsServer::SampleMissions(3 * 24 * 3600));
    // LoginCompleted is not awaited, so the frames give its work time to reach the model.
    StepFrames(2);
    EXPECT_FALSE(controller.CurMissionNotValid);
    ASSERT_NE(Model().GetMissionByType(1), nullptr);
    ASSERT_NE(Model().GetMissionByType(12), nullptr);
    EXPECT_EQ(Model().GetMissionByType(1)->GetNumChallenges(), 3);
    EXPECT_EQ(Model().GetMissionByType(12)->GetNumChallenges(), 4);
    const auto genie =
        std::dynamic_pointer_cast<QuarloGenieMissionModel>(Model().GetMissionByType(11));
    ASSERT_NE(genie, nullptr) << "the genie mission, read as one";
    EXPECT_EQ(genie->GetNumChallenges(), 10);
    EXPECT_EQ(genie->GetActiveChallenge()->Order(), 3);
    EXPECT_EQ(genie->EventsContributions,
              (std::vector<GenieEventContribution>{{1, 10}, {2, 5}, {3, 2}}));
    const auto lava = Model().GetMissionByType(15);
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->GetNumChallenges(), 2);
    EXPECT_EQ(lava->GetActiveChallenge()->ChallengeStepsCount(), 3);
    EXPECT_TRUE(lava->GetActiveChallenge()->IsLockedUntilOptIn());
    // One warning or error while reading the sample fails the test, which is why the log was
    // cleared just before the login.
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.type, engine::LogType::Log) << line.message;
}

}  // namespace
