/*
 * Checks what the mission controller remembers of the challenge last shown, and how it runs the
 * lobby flows and tab callbacks. A record is kept in memory by mission type and, once the model
 * has that mission, also in the key-value store under user, mission id and type. Fill() therefore
 * comes before any save that should be stored; SaveLastVisibleMissionState writes the record, and
 * the pending and accumulated progress checks compare it with the model. Flows are added first and
 * then used up by one PlayFeatureLobbyFlow call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/TaskCompletionSource.h"

#include "MissionControllerFixture.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

class QuarloMissionControllerStateTest : public MissionControllerFixture {
protected:
    // Fills the model with one mission of the type, its challenges as given.
    void Fill(QuarloMissionController& controller, const std::string& id, int32_t type,
              json challenges, int32_t activeOrder = 1) {
        json mission = Mission(id, type, std::move(challenges));
        mission["cCId"] = activeOrder;
        Await(controller.GetData(json::array({mission})));
    }
    // Asks Prefs anew on each call, since a test may put another store in use with Prefs::Use and
    // a kept reference would still mean the old one.
    engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
};

TEST_F(QuarloMissionControllerStateTest, ASaveIsStoredUnderUserMissionAndTypeAndReadBack) {
    auto& controller = Make();
    // User 4, mission 9, type 12, joined by underscores.
    EXPECT_EQ(controller.MetaKey("9", 12), "4_9_12");
    Fill(controller, "9", 12, json::array({Challenge(1, 1, "C"), Challenge(2)}), 2);
    int saved = 0;
    controller.OnMissionMetaParamsUpdate.Add([&] { ++saved; });
    // The arguments are order, progress and type. The mission id and the challenge statuses are
    // not passed: the controller takes them from the model, so challenge 1 is stored as Completed.
    controller.SaveLastVisibleMissionState(2, 1, 12);
    EXPECT_EQ(saved, 1);
    const auto stored = MissionMetaParams::FromJson(Store().GetString("4_9_12"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LastVisibleOrder, 2);
    EXPECT_EQ(stored->LastVisibleProgress, 1);
    EXPECT_EQ(stored->LastChallengeStatuses.at(1), ChallengeStatus::Completed);

    // Saved to a file, reopened by a new controller.
    const auto file = PersistentDir() / "prefs.sqlite";
    {
        // The inner scope lets go of this store before the same file is opened again below.
        auto store = engine::KeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetString("4_9_12", Store().GetString("4_9_12"));
        ASSERT_TRUE(store->Save());
    }
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    // A new controller has nothing in memory, so the record it returns must come from the reopened
    // file.
    auto& next = Make();
    const auto record = next.GetLastViewedChallenge(12, "9");
    EXPECT_EQ(record->LastVisibleOrder, 2);
    EXPECT_EQ(record->LastVisibleProgress, 1);
    // Compares pointers: the second call hands out the same object rather than reading the store
    // again.
    EXPECT_EQ(next.GetLastViewedChallenge(12, "9"), record) << "the read record is kept";
}

TEST_F(QuarloMissionControllerStateTest, RecordsThatCannotBeReadCountAsNone) {
    auto& controller = Make();
    // This is the key an empty mission id would build. If the controller looked it up, it would
    // find order 3 and the record would not be empty.
    Store().SetString("4__1", R"({"LastVisibleOrder": 3})");
    EXPECT_TRUE(controller.GetLastViewedChallenge(1, "")->IsEmpty())
        << "an empty mission id never reads the store";
    EXPECT_TRUE(controller.GetLastViewedChallenge(1, " ")->IsEmpty());

    // Text that does not parse is logged with its key and gives an empty record; nothing is
    // thrown.
    Store().SetString("4_9_1", "not json");
    EXPECT_TRUE(controller.GetLastViewedChallenge(1, "9")->IsEmpty());
    EXPECT_TRUE(Logged("4_9_1 is not valid JSON"));

    // Even with no mission id and no record for the type, the caller gets an empty record and not
    // a null pointer.
    EXPECT_TRUE(controller.GetLastViewedChallenge(20, "")->IsEmpty());
    EXPECT_TRUE(Logged("Could not find cached value for last seen mission type: 20"));
}

TEST_F(QuarloMissionControllerStateTest, ASaveWithoutAMissionStaysInMemory) {
    auto& controller = Make();
    int saved = 0;
    controller.OnMissionMetaParamsUpdate.Add([&] { ++saved; });
    // Without a mission of type 5 there is no mission id to build a key from. The save is logged,
    // raises no event and stays in memory, where an empty id still finds it.
    controller.SaveLastVisibleMissionState(1, 2, 5);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(Logged("Uh oh - looks like we couldn't find a mission model of type 5"));
    EXPECT_EQ(controller.GetLastViewedChallenge(5, "")->LastVisibleProgress, 2);
}

TEST_F(QuarloMissionControllerStateTest, PendingUpdates) {
    auto& controller = Make();
    EXPECT_FALSE(controller.IsPendingUpdate(1)) << "no mission";

    // An empty record, the first challenge Completed, the second active.
    Fill(controller, "9", 1, json::array({Challenge(1, 1, "C"), Challenge(2)}), 2);
    // The record is empty while the model has moved on to challenge 2, so there is something to
    // show. Afterwards the record stands at order 1 with progress 1, although the test saved
    // nothing.
    EXPECT_TRUE(controller.IsPendingUpdate(1));
    const auto record = controller.GetLastViewedChallenge(1, "");
    EXPECT_EQ(record->LastVisibleOrder, 1);
    EXPECT_EQ(record->LastVisibleProgress, 1);

    // The record at the active challenge.
    controller.SaveLastVisibleMissionState(2, 1, 1);
    EXPECT_FALSE(controller.IsPendingUpdate(1));
    // Same challenge, but the progress last seen is 0 and so lies behind the model's, which counts
    // as pending.
    controller.SaveLastVisibleMissionState(2, 0, 1);
    EXPECT_TRUE(controller.IsPendingUpdate(1));

    // A type that has no record in memory.
    Fill(controller, "12", 12, json::array({Challenge(1, 1, "C"), Challenge(2)}), 2);
    EXPECT_FALSE(controller.IsPendingUpdate(12));
}

TEST_F(QuarloMissionControllerStateTest, TheLastAccumulatedProgress) {
    auto& controller = Make();
    EXPECT_EQ(controller.GetLastAccumulatedChallengeProgress(12, "9"), -1) << "no mission";
    Fill(controller, "9", 12,
         json::array(
             {Challenge(1, 1, "C", {4}), Challenge(2, 1, "C", {6}), Challenge(3, 1, "I", {5})}),
         3);
    EXPECT_EQ(controller.GetLastAccumulatedChallengeProgress(12, "9"), -1) << "no record";
    // Challenges before the last visible order count with their full target and the visible one
    // with its saved progress: 4 + 6 + 2 = 12.
    controller.SaveLastVisibleMissionState(3, 2, 12);
    EXPECT_EQ(controller.GetLastAccumulatedChallengeProgress(12, "9"), 12);
    // Order 9 lies past the last challenge, so the three targets are added in full, 4 + 6 + 5 =
    // 15, and the saved progress is 0.
    controller.SaveLastVisibleMissionState(9, 0, 12);
    EXPECT_EQ(controller.GetLastAccumulatedChallengeProgress(12, "9"), 15)
        << "only challenges that exist count";
}

TEST_F(QuarloMissionControllerStateTest, AnEndedMissionClearsItsRecord) {
    auto& controller = Make();
    Fill(controller, "9", 1, json::array({Challenge(1)}));
    controller.SaveLastVisibleMissionState(1, 1, 1);
    ASSERT_TRUE(Store().HasKey("4_9_1"));
    // The task is not awaited yet: the record must be gone from store and memory as soon as the
    // call returns, before the refetch has ended.
    auto over = controller.MissionTimerOver(1);
    EXPECT_FALSE(Store().HasKey("4_9_1"));
    EXPECT_TRUE(controller.GetLastViewedChallenge(1, "")->IsEmpty());
    EXPECT_FALSE(Await(over)) << "the server has no missions";
}

TEST_F(QuarloMissionControllerStateTest, TheLobbyFlows) {
    auto& controller = Make();
    int started = 0;
    controller.AddOnLobbyFlowStartedAction([&]() -> engine::Task<void> {
        ++started;
        co_return;
    });
    // Adding 100 makes the outcomes distinct: 1 means the first action ran, 100 the second, 101
    // both.
    controller.AddOnLobbyFlowStartedAction([&]() -> engine::Task<void> {
        started += 100;
        co_return;
    });
    auto none = controller.PlayFeatureLobbyFlow({});
    EXPECT_TRUE(none.Completed()) << "no flows: done at once";
    EXPECT_EQ(started, 0);

    // Keeps one flow open until the test completes it, so the order of endings is in the test's
    // hands.
    engine::TaskCompletionSource<void> slow;
    std::vector<std::string> ran;
    // Flows are held by shared pointer because std::function objects cannot be compared with each
    // other; the pointer is what removal can go by.
    auto failing =
        std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
            [&](const QuarloGoodsList&) -> engine::Task<void> {
                ran.push_back("failing");
                // Waiting a frame first makes the exception come from a flow that is already
                // suspended, not from the call that starts it.
                co_await engine::NextFrame();
                throw std::runtime_error("banner gone");
            });
    auto waiting =
        std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
            [&](const QuarloGoodsList&) -> engine::Task<void> {
                ran.push_back("waiting");
                co_await slow.Task();
            });
    auto removed =
        std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
            [&](const QuarloGoodsList&) -> engine::Task<void> {
                ran.push_back("removed");
                co_return;
            });
    controller.AddFlowViewTask(failing);
    controller.AddFlowViewTask(removed);
    controller.AddFlowViewTask(waiting);
    controller.RemoveFlowViewTask(removed);
    ExpectErrors(
        {"Exception was raised when trying to perform missions back to lobby sequence. "
         "exception: banner gone"});
    auto flow = controller.PlayFeatureLobbyFlow({});
    // No frame has passed yet: the flows start inside the call, in the order they were added, and
    // run up to their first wait.
    EXPECT_EQ(ran, (std::vector<std::string>{"failing", "waiting"}));
    EXPECT_EQ(started, 1) << "the first start action";
    // The failing flow has thrown by now, and the combined task must still wait for the open one.
    StepFrames(3);
    EXPECT_FALSE(flow.Completed()) << "the failing flow does not end the wait for the other";
    slow.TrySetResult();
    StepFrames(1);
    ASSERT_TRUE(flow.Completed());
    EXPECT_TRUE(Logged("exception: banner gone"));

    ran.clear();
    // Playing uses up the list, so a flow that should run again has to be added again.
    auto again = controller.PlayFeatureLobbyFlow({});
    EXPECT_TRUE(again.Completed());
    EXPECT_TRUE(ran.empty()) << "the list was emptied";
}

TEST_F(QuarloMissionControllerStateTest, TabCallbacksAndClipsGoThroughTheHost) {
    auto& controller = Make();
    controller.OnEnterMissionTab();  // nothing set: nothing happens
    int entered = 0, left = 0;
    controller.OnDailyTabEnter = [&] { ++entered; };
    controller.OnDailyTabExit = [&] { ++left; };
    controller.OnEnterMissionTab();
    controller.OnExitMissionTab();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);

    // A null clip stops at the controller: the sound host sees neither a play nor a stop.
    controller.PlayAudioClip(nullptr, true);
    controller.StopAudioClip(nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(sounds.stops, 0);
}

}  // namespace
