/*
 * Drives QuarloRaceController against a fake race server and recording adapters, checking both
 * what is sent to the server and what reaches the host. A typical test sets the server's answers,
 * calls Load to fetch the plans and then their progress, and acts on the controller; results are
 * read from the plan models, the events and the adapters' lists. The clock is set to NOW before
 * the controller is initialized, so times written relative to NOW lie at a known distance.
 * Handlers are added after Load where events raised by loading must not count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "race/QuarloRaceController.h"
#include "race/RaceViewManager.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;
using Json = engine::Json;

constexpr int64_t NOW = 1'800'000'000;

// Keeps the command name of each reported failure in arrival order, so a test can tell which
// requests failed. Errors reported without a command are dropped.
class CommandsAdapter : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string& command, ResponseStatus) override {
        commands.push_back(command);
    }
    std::vector<std::string> commands;
};

Json Plan(int id, int64_t lastEntry, int64_t end) {
    return {{"racePlanId", id}, {"lastEntryDateSec", lastEntry}, {"raceEndDateSec", end}};
}

// The first participant passed in is read as the player. Each reward becomes a prize list of its
// own, so the length of racePrizes is the number of rewarded placements: the default of 3 gives
// quantities 100, 200 and 300 for places one to three.
Json Progress(int raceId, const std::string& status, std::vector<Json> participants,
              int rewards = 3) {
    Json prizes = Json::array();
    for (int i = 0; i < rewards; ++i)
        prizes.push_back(Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100 * (i + 1)}}}));
    return {{"gameEventMark", raceId},
            {"raceClientStateMark", status},
            {"raceEndDateSec", NOW + 3600},
            {"raceThreshold", 10},
            {"raceCompetitorsDataParam", participants},
            {"racePrizes", prizes}};
}

class RaceControllerFlowTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        QuarloRaceController::Initialize(&general, &content, &sounds, &goods, &haptics, &popups,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
        ASSERT_NE(controller, nullptr);
    }

    // The order matters: progress is requested for the plans already held, so without a successful
    // plan fetch no progress request goes out.
    void Load() {
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
    }

    // Dereferences without a check, while GetPlanByIndex returns null outside the held plans. Call
    // it only after a Load that produced a plan at this index.
    RaceModel& ModelOf(int index) { return controller->GetPlanByIndex(index)->RaceModel(); }

    NullGeneralAdapter general;
    SilentContentContainerAdapter content;
    RecordingSoundsAdapter sounds;
    RecordingHapticsAdapter haptics;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    CommandsAdapter comms;
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
};

TEST_F(RaceControllerFlowTest, StartUpFetchesPlansThenEveryProgressAndRaisesOnModelSetsOnce) {
    race.SetAnswer(
        FakeRaceServer::GET_PLANS,
        {{"plns", Json::array({Plan(1, NOW + 60, NOW + 3600), Plan(2, NOW + 60, NOW + 3600)})}});
    // Each progress answer waits until both requests have arrived: with
    // refreshes sent one after another the first would wait in vain.
    std::mutex mutex;
    std::condition_variable arrived;
    int requests = 0;
    bool together = true;
    server.Handle(
        FakeRaceServer::GET_PROGRESS,
        [&](const TestHttpPeer::Request&, const FakeGameServer::Body&) {
            // The count and the flag are shared between handler calls, hence the lock, which
            // wait_for releases while it waits. The second arrival raises the count to 2 and wakes
            // the first, and its own condition already holds. The 5 s limit turns requests sent
            // one by one into a failed check instead of a hang.
            std::unique_lock<std::mutex> lock(mutex);
            ++requests;
            arrived.notify_all();
            if (!arrived.wait_for(lock, 5s, [&] { return requests >= 2; }))
                together = false;
            return FakeGameServer::Success(
                Progress(101, "I", {FakeRaceServer::Participant("Player", 1, "m", 3, 2)}));
        },
        FakeRaceServer::PREFIX);
    std::vector<std::string> seen;
    auto& event = QuarloRaceController::OnModelSets();
    // Records both race ids at the moment of the event; "first 101 101" shows that the second plan
    // was already filled in when the event was raised.
    event.Add([&] {
        seen.push_back("first " + std::to_string(ModelOf(0).RaceEventId) + " " +
                       std::to_string(ModelOf(1).RaceEventId));
        throw std::runtime_error("subscriber fault");
    });
    event.Add([&] { seen.push_back("second"); });
    ExpectErrors({"subscriber fault"});

    Load();
    EXPECT_EQ(controller->NumOfActivePlans(), 2);
    EXPECT_EQ(race.Received(FakeRaceServer::GET_PROGRESS).size(), 2u);
    EXPECT_TRUE(together) << "both refreshes were in flight together";
    // Raised once, after both plans were refreshed; the throwing subscriber
    // is logged and the next one still runs.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 101 101", "second"}));
    EXPECT_TRUE(Logged("subscriber fault"));
    // Valid indexes run from 0 to NumOfActivePlans() - 1, and the values just outside on either
    // side give null. The key lookup takes the racePlanId instead, so key 2 is the plan at index
    // 1.
    EXPECT_EQ(controller->GetPlanByIndex(-1), nullptr);
    EXPECT_EQ(controller->GetPlanByIndex(controller->NumOfActivePlans()), nullptr);
    EXPECT_EQ(controller->GetRacePlanModelByKey(2), controller->GetPlanByIndex(1));
    // Both models carry race id 101, so a lookup that stopped at the first matching race id would
    // return the plan at index 0 here.
    EXPECT_EQ(controller->GetRacePlanModel(ModelOf(1)), controller->GetPlanByIndex(1));
}

TEST_F(RaceControllerFlowTest, NoPlansOrAFailedFetchRaiseNothingAndFindNothing) {
    int raised = 0;
    QuarloRaceController::OnModelSets().Add([&] { ++raised; });
    race.SetAnswer(FakeRaceServer::GET_PLANS, {{"plns", Json::array()}});
    Load();
    EXPECT_EQ(controller->NumOfActivePlans(), 0);

    race.Refuse(FakeRaceServer::GET_PLANS, 4);
    Load();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(controller->NumOfActivePlans(), 0);
    EXPECT_EQ(controller->GetPlanByIndex(0), nullptr);
    EXPECT_EQ(controller->GetRacePlanModelByKey(FakeRaceServer::DEFAULT_PLAN_ID), nullptr);
    EXPECT_TRUE(race.Received(FakeRaceServer::GET_PROGRESS).empty());
    ExpectErrors({"Race Server returned error number 4"});
}

struct RuleRow {
    const char* name;
    std::vector<std::pair<int, int>> participants;  // progress, placement; player first
    // Negative while the race still runs: -100 puts the end at NOW + 100, and 0 makes the current
    // second the end second.
    int64_t clockOffset;                            // now - end time
    RaceStatus status;
    bool won;
    bool lost;
};

// Winning and losing are judged separately, so both can hold or neither. While the race runs, the
// player wins by reaching the threshold and loses once three competitors have reached it. Once the
// end second arrives, or the status is Completed or Ended whatever the clock says, placement
// decides: with three rewards, 1 to 3 wins and 4 loses, while 0, -1 or an empty participant list
// gives neither.
TEST_F(RaceControllerFlowTest, WinAndLoseRules) {
    const std::vector<RuleRow> rows = {
        {"three competitors at the threshold before the end",
         {{3, 4}, {10, 1}, {10, 2}, {10, 3}},
         -100,
         RaceStatus::InProgress,
         false,
         true},
        {"the player at the threshold as well",
         {{10, 1}, {10, 2}, {10, 3}, {10, 4}},
         -100,
         RaceStatus::InProgress,
         true,
         true},
        {"placement 3 after the end", {{3, 3}, {5, 1}}, 10, RaceStatus::InProgress, true, false},
        {"placement 4 after the end", {{3, 4}, {5, 1}}, 10, RaceStatus::InProgress, false, true},
        {"neither before the end",
         {{3, 4}, {10, 1}, {5, 2}},
         -1,
         RaceStatus::InProgress,
         false,
         false},
        {"the end second itself", {{3, 2}, {5, 1}}, 0, RaceStatus::InProgress, true, false},
        {"placement 0 after the end", {{3, 0}, {5, 1}}, 10, RaceStatus::InProgress, false, false},
        {"placement -1 after the end", {{3, -1}, {5, 1}}, 10, RaceStatus::InProgress, false, false},
        {"completed with the clock an hour behind",
         {{3, 2}, {5, 1}},
         -3600,
         RaceStatus::Completed,
         true,
         false},
        {"ended with the clock an hour behind",
         {{3, 4}, {5, 1}},
         -3600,
         RaceStatus::Ended,
         false,
         true},
        {"no participants after the end", {}, 10, RaceStatus::Completed, false, false},
    };
    for (const RuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        RaceModel model;
        model.RaceVictoryThreshold = 10;
        model.RaceEndTime = NOW - row.clockOffset;
        model.RaceStatus = row.status;
        model.RacePlacementRewards.resize(3);
        // The last argument is evaluated before the element is added, so it is true for the first
        // participant alone, which marks that one as the player.
        for (const auto& [progress, placement] : row.participants)
            model.RaceParticipants.emplace_back("p", progress, placement, "Avatar_m_1",
                                                model.RaceParticipants.empty());
        EXPECT_EQ(controller->DidPlayerWin(model), row.won);
        EXPECT_EQ(controller->DidPlayerLose(model), row.lost);
    }
}

TEST_F(RaceControllerFlowTest, AJoinAfterTheLastEntrySecondSendsNothing) {
    // The last entry time equals the current time, so this is the boundary case: entry is already
    // closed in that very second, and joining needs a time strictly before it.
    race.SetAnswer(FakeRaceServer::GET_PLANS, {{"plns", Json::array({Plan(1, NOW, NOW + 60)})}});
    Load();
    popups.calls.clear();
    EXPECT_FALSE(controller->CanUserJoinNextRace(*controller->GetPlanByIndex(0)));
    Await(controller->AssignUserToRace(ModelOf(0), QuarloPopupAddMode::AddToQueueEnd));
    EXPECT_TRUE(race.Received(FakeRaceServer::ASSIGN).empty());
    EXPECT_TRUE(popups.calls.empty());
}

TEST_F(RaceControllerFlowTest, AJoinStoresTheResetStateUpdatesTheModelAndOpensTheRacePopup) {
    race.SetAnswer(FakeRaceServer::GET_PLANS,
                   {{"plns", Json::array({Plan(1, NOW + 60, NOW + 3600)})}});
    race.SetAnswer(FakeRaceServer::GET_PROGRESS,
                   Progress(101, "P", {FakeRaceServer::Participant("Player", 1, "m", 0, 0)}));
    race.SetAnswer(FakeRaceServer::ASSIGN,
                   Progress(202, "I", {FakeRaceServer::Participant("Player", 1, "m", 0, 3)}));
    Load();
    // Leaves an old state under 202, the id the join answer will bring, not the loaded 101. The -1
    // values read back later therefore prove that the join overwrote the state of the new race,
    // rather than that none was ever stored.
    controller->SaveLastVisibleRaceState(202, 5, 2, RaceStatus::InProgress, {{4, 1}});
    popups.calls.clear();

    Await(
        controller->AssignUserToRace(ModelOf(0), QuarloPopupAddMode::ShowImmediatelyAndKeepOther));
    ASSERT_EQ(race.Received(FakeRaceServer::ASSIGN).size(), 1u);
    EXPECT_EQ(race.Received(FakeRaceServer::ASSIGN)[0].value("planId", 0), 1);
    EXPECT_EQ(ModelOf(0).RaceEventId, 202);
    EXPECT_EQ(ModelOf(0).RaceStatus, RaceStatus::InProgress);
    const RaceMetaParams reset = controller->GetLastViewedRaceState(202);
    EXPECT_EQ(reset.PlayerLastVisibleProgress, -1);
    EXPECT_EQ(reset.PlayerLastVisiblePlacement, -1);
    EXPECT_EQ(reset.LastRaceStatus, RaceStatus::PendingOrUnassigned);
    EXPECT_TRUE(reset.LastSawParticipantsMetaParams.empty());
    // The overlay around the request, then the race popup's own opening
    // (its bundle path is empty here, so it shows nothing).
    ASSERT_GE(popups.calls.size(), 2u);
    EXPECT_EQ(popups.calls[0], "ShowLoading");
    EXPECT_EQ(popups.calls[1], "CloseLoading");
    // The race popup goes on opening after the join's task has finished, so its two calls have to
    // be waited for.
    PumpUntil([&] { return popups.calls.size() >= 4; }, 5s);
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowLoading",
                                                      "CloseLoading"}));
    ExpectErrors({"Failed getting asset bundle.", "Refusing to fetch ''"});
}

TEST_F(RaceControllerFlowTest, AFailedJoinOrClaimRaisesAndChangesNothing) {
    Load();
    int claimed = 0;
    int sets = 0;
    // Added after Load, whose own OnModelSets would otherwise be counted and hide whether the
    // failed calls raise anything.
    QuarloRaceController::OnRaceClaimed().Add([&] { ++claimed; });
    QuarloRaceController::OnModelSets().Add([&] { ++sets; });
    race.Refuse(FakeRaceServer::ASSIGN, 5);
    Await(controller->AssignUserToRace(ModelOf(0), QuarloPopupAddMode::AddToQueueEnd));
    EXPECT_EQ(ModelOf(0).RaceEventId, FakeRaceServer::DEFAULT_RACE_ID);

    // A refused claim comes back as an empty optional, not as an exception, so callers must check
    // for a value before using the goods.
    const auto refused = Await(controller->ClaimRewards());  // nothing claimable
    EXPECT_FALSE(refused.has_value());
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(goods.claims.empty());
    // The single request is the one made by Load: neither failure triggers a refresh.
    EXPECT_EQ(race.Received(FakeRaceServer::GET_PROGRESS).size(), 1u);
    EXPECT_EQ(comms.commands,
              (std::vector<std::string>{FakeRaceServer::ASSIGN, FakeRaceServer::COLLECT}));
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowLoading",
                                                      "CloseLoading"}));
    ExpectErrors({"Race Server returned error number"});
}

TEST_F(RaceControllerFlowTest, AClaimHandsTheGoodsOverRefreshesAndRaisesOnRaceClaimed) {
    Load();
    std::vector<std::string> order;
    QuarloRaceController::OnModelSets().Add([&] { order.push_back("OnModelSets"); });
    QuarloRaceController::OnRaceClaimed().Add([&] { order.push_back("OnRaceClaimed"); });
    race.SetClaimable(Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 750}}}));

    const auto claimed = Await(controller->ClaimRewards());
    ASSERT_TRUE(claimed.has_value());
    ASSERT_EQ(goods.claims.size(), 1u);
    EXPECT_TRUE(goods.claims[0].playAnimation);
    EXPECT_EQ(goods.claims[0].goods.ToString(), claimed->ToString());
    EXPECT_FALSE(claimed->ToString().empty());
    EXPECT_EQ(race.Received(FakeRaceServer::GET_PROGRESS).size(), 2u);
    // The refresh comes before the claim event, so a subscriber to OnRaceClaimed already finds the
    // updated models.
    EXPECT_EQ(order, (std::vector<std::string>{"OnModelSets", "OnRaceClaimed"}));
}

TEST_F(RaceControllerFlowTest, TheLoseScreenMakesTheRaceJoinableAndSoundsAndHapticsReachTheHost) {
    Load();
    int shown = 0;
    QuarloRaceController::OnLoseScreenShown().Add([&] { ++shown; });
    controller->OnLoseScreenShow(ModelOf(0));
    EXPECT_EQ(ModelOf(0).RaceStatus, RaceStatus::PendingOrUnassigned);
    EXPECT_EQ(shown, 1);

    const auto clip = std::make_shared<engine::AudioClip>("race-tick", std::nullopt);
    controller->PlaySound(clip, true);
    controller->StopSound(clip);
    // Null clips are logged and stop there: the adapter still holds one played sound and one stop
    // from the calls above.
    controller->PlaySound(nullptr);
    controller->StopSound(nullptr);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, clip);
    EXPECT_TRUE(sounds.played[0].loop);
    EXPECT_EQ(sounds.stops, 1);
    EXPECT_EQ(LinesWith("Race play sound has failed - audio clip is null").size(), 1u);
    EXPECT_EQ(LinesWith("Race stop sound has failed - audio clip is null").size(), 1u);

    controller->PlayLightHaptic();
    controller->PlayMediumHaptic();
    EXPECT_EQ(haptics.impacts, (std::vector<std::string>{"Light", "Medium"}));
}

// A lobby button whose flow lasts until the test lets it end.
class FlowButton : public engine::Component {
public:
    // Writes through log, which must be set before the flow runs. If the gate is cancelled or
    // fails, co_await throws and the "done" line is never written, which is how the tests tell an
    // interrupted flow from a finished one.
    engine::Task<void> PlayFlow() {
        log->push_back(name + " started");
        co_await gate.Task();
        log->push_back(name + " done");
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    engine::TaskCompletionSource<void> gate;
};

TEST_F(RaceControllerFlowTest, TheLobbyFlowRunsButtonsOneAfterAnotherAndGoesOnPastACancelledOne) {
    std::vector<std::string> log;
    auto& first = engine::GameObject::Create("First")->AddComponent<FlowButton>();
    auto& second = engine::GameObject::Create("Second")->AddComponent<FlowButton>();
    auto& third = engine::GameObject::Create("Third")->AddComponent<FlowButton>();
    for (auto [button, name] :
         {std::pair{&first, "first"}, {&second, "second"}, {&third, "third"}}) {
        button->name = name;
        button->log = &log;
        controller->AddFlowViewTask(FlowViewTask(button, &FlowButton::PlayFlow));
    }
    // The argument is a newly built task, so removal matches on the button and method it names,
    // not on the object that was added.
    controller->RemoveFlowViewTask(FlowViewTask(&third, &FlowButton::PlayFlow));

    const engine::Task<void> flow = controller->PlayFeatureLobbyFlow();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first started"}));
    first.gate.TrySetResult();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first started", "first done", "second started"}));
    // The second button goes with the lobby while it plays: its task ends
    // cancelled and the flow still completes.
    second.gate.TrySetCanceled();
    Await(flow);
    EXPECT_FALSE(flow.IsFaulted());
    // The three entries are first started, first done and second started. Cancellation leaves no
    // "second done", and the removed third button never appears.
    EXPECT_EQ(log.size(), 3u);

    // Any other failure ends the flow with it: the next button never starts.
    log.clear();
    // A completion source settles only once, and this one was already completed by the first flow.
    // Without a new gate the button would finish at once and the exception below could not be set.
    first.gate = {};
    const engine::Task<void> failing = controller->PlayFeatureLobbyFlow();
    Step();
    first.gate.TrySetException(std::make_exception_ptr(std::runtime_error("flow fault")));
    StepUntil([&] { return failing.Completed(); }, 1s);
    ASSERT_TRUE(failing.Completed());
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first started"}));
}

TEST_F(RaceControllerFlowTest, TheContentContainerIsCachedOrAfter15sNoneAndAskedAgain) {
    // The adapter only collects the callback in pending and nobody answers it, so the task ends
    // through its own time limit. The 16 s allowed here leave a second beyond the 15. The null
    // result is not kept, so the next call asks the adapter again.
    const engine::Task<std::shared_ptr<const RaceContentContainer>> late =
        controller->GetRaceContentContainer();
    ASSERT_EQ(content.pending.size(), 1u);
    StepUntil([&] { return late.Completed(); }, 16s);
    ASSERT_TRUE(late.Completed());
    EXPECT_EQ(late.Result(), nullptr);
    ExpectErrors(
        {"Unable to get RaceContentContainer. Make sure your "
         "IContentContainerGameAdapter implementation can provide it."});

    const auto next = controller->GetRaceContentContainer();
    ASSERT_EQ(content.pending.size(), 2u);
    auto held = std::make_shared<RaceContentContainer>();
    content.pending[1](held);
    Step();
    ASSERT_TRUE(next.Completed());
    EXPECT_EQ(next.Result(), held);
    // Completed on return with no third entry in pending, so a container that did arrive is
    // reused.
    const auto cached = controller->GetRaceContentContainer();
    EXPECT_TRUE(cached.Completed());
    EXPECT_EQ(cached.Result(), held);
    EXPECT_EQ(content.pending.size(), 2u);
}

}  // namespace
