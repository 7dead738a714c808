/*
 * Runs a director over a small tree of steps and checks the order in which it initialises, starts,
 * reconnects and destroys them. The gated steps write their calls to a log shared with the
 * fixture, and a start stays pending until the test opens that step's gate, so a test decides when
 * the queue may move on. The director has to be given its steps by InitSteps before StartSteps,
 * whose task ends when the queue does. The last tests use a step without overrides to check the
 * behaviour of the base class.
 */
#include "cardgame/steps/GameStepsDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/steps/GameStep.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Waits.h"
#include "platform/socket/Decoder.h"

namespace {

// A step that writes what it is asked to do and whose start waits at its
// gate until the test opens it.
class GatedStep : public GameStep {
public:
    // Null until the fixture sets it, and the calls below write through it unchecked, so it must
    // be set before the director touches the step.
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool failStart = false;

    void Open() { Release = true; }

    void InitStep(IGameDataProvider* context) override {
        log->push_back("init " + name + (context != nullptr ? "" : " without record"));
    }
    engine::Task<void> StartStep(IGameDataProvider*) override {
        log->push_back("start " + name);
        // The failure comes back inside the returned task, not as an exception out of StartStep
        // itself.
        if (failStart)
            return Run(&Fail);
        // Closes the gate again before waiting, so an Open made before the start has no effect;
        // the tests open a step after it has started.
        Release = false;
        return AwaitGate(" " + name, TaskType::Core);
    }
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override {
        // The " marked" ending proves that the reconnect mark is still set while the step handles
        // the record.
        log->push_back("reconnect " + name + " " + std::to_string(dto->GameId) +
                       (IsReconnecting() ? " marked" : ""));
        co_return;
    }
    void DestroyImmediate(const std::any&) override { log->push_back("destroy " + name); }

private:
    static engine::Task<void> Fail() {
        // Waiting one frame lets the caller receive a pending task first and see it fail later.
        co_await engine::NextFrame();
        throw std::runtime_error("the step broke");
    }
};

// The record "G8" gives, built by the reconnect command itself.
std::shared_ptr<ReconnectCommandDTO> ReconnectRecord() {
    MMessage message;
    // The second value, 777, is the game id that the reconnect log lines show.
    EXPECT_TRUE(Decoder('{', '}', ',')
                    .Decode("G8{0,777,{{1001,1,1,(\"gEr\": \"M\"~ \"id\": "
                            "12),Me,5000,10,12,55,40}},20,2,4,1,0,1,15}",
                            message));
    ReconnectCommand command;
    command.Execute(message);
    // Gives null if the command left a record of another type.
    return std::dynamic_pointer_cast<ReconnectCommandDTO>(command.Dto);
}

class GameStepsDirectorTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        CreateTable();
        // Code templates are process-wide; the first test registers it.
        if (!engine::Templates::IsRegistered("GameStepsDirectorTest.Match"))
            engine::Templates::Register("GameStepsDirectorTest.Match", [] {
                std::unique_ptr<engine::GameObject> root =
                    engine::GameObject::CreateDetached("Director");
                root->AddComponent<GameStepsDirector>();
                // The order of creation is the order the steps run in. "Hidden" sits between B and
                // C, so a director that took inactive steps would show it in the middle of the
                // log.
                for (const char* name : {"A", "B", "Hidden", "C"}) {
                    engine::GameObject* child =
                        engine::GameObject::Create(name, &root->Transform());
                    child->AddComponent<GatedStep>().name = name;
                    if (std::string(name) == "Hidden")
                        child->SetActive(false);
                }
                return root;
            });
        match = engine::Templates::Instantiate("GameStepsDirectorTest.Match", nullptr);
        ASSERT_NE(match, nullptr);
        director = match->GetComponent<GameStepsDirector>();
        // Inactive children are included so that "Hidden" gets a log too and would be noticed if
        // it were called.
        for (GatedStep* step :
             match->GetComponentsInChildren<GatedStep>(engine::IncludeInactive::Yes)) {
            step->log = &log;
            steps.push_back(step);
        }
        ASSERT_EQ(steps.size(), 4u);
    }

    // Throws on an unknown name, so a misspelt step ends the test at the lookup.
    GatedStep& StepNamed(const std::string& name) {
        for (GatedStep* step : steps)
            if (step->name == name)
                return *step;
        throw std::logic_error("no step " + name);
    }
    bool Running(const std::string& taskName) {
        for (const auto& [id, data] : TaskService::RunningTasksData())
            if (data.Name == taskName)
                return true;
        return false;
    }
    // The number is how many steps still wait once this one is taken: with three steps A starts
    // with 2, B with 1 and C with 0.
    static std::string StartName(int queued) {
        return "Start Step  step.StartStep(_gameDataProvider) " + std::to_string(queued);
    }

    // Empty on purpose: the gated steps only check that they were handed a provider. The director
    // gets its address, so it lives in the fixture.
    GameDataProvider provider{nullptr, nullptr, nullptr, nullptr};
    engine::GameObject* match = nullptr;
    GameStepsDirector* director = nullptr;
    std::vector<GatedStep*> steps;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(GameStepsDirectorTest, RunsTheStepsOneAfterAnotherAndReconnectsThemAll) {
    EXPECT_TRUE(director->IsStepQueueEmpty());
    director->InitSteps(&provider);
    EXPECT_EQ(log, (Log{"init A", "init B", "init C"}));
    EXPECT_FALSE(director->IsStepQueueEmpty());
    // Initialising fills the queue but takes no step from it.
    EXPECT_EQ(director->GetCurrentStep(), nullptr);

    log.clear();
    const auto run = director->StartSteps();
    // The first step starts inside the StartSteps call, before any frame has passed.
    EXPECT_EQ(log, (Log{"start A"}));
    EXPECT_EQ(director->GetCurrentStep(), &StepNamed("A"));
    EXPECT_TRUE(Running(StartName(2)));
    EXPECT_TRUE(Running("AwaitGate(IsConditionMet) A"));
    StepFrames(5);
    EXPECT_EQ(log, (Log{"start A"}));

    StepNamed("A").Open();
    // Two frames give the gate time to notice the release and the director time to start the next
    // step.
    StepFrames(2);
    EXPECT_EQ(log, (Log{"start A", "start B"}));
    EXPECT_TRUE(Running(StartName(1)));

    // A reconnect while B runs: every step in order, B's start untouched.
    log.clear();
    director->SetReconnecting();
    EXPECT_TRUE(Logs().Contains("starting reconnect, settings isReconnecting To True"));
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(StepNamed(name).IsReconnecting()) << name;
    EXPECT_FALSE(StepNamed("Hidden").IsReconnecting());
    // A has already run, B is running and C is still queued, yet all three get the record.
    const auto reconnect = director->Reconnect(ReconnectRecord());
    StepUntil([&] { return reconnect.Completed(); }, engine::Seconds(1));
    ASSERT_TRUE(reconnect.Completed());
    EXPECT_FALSE(reconnect.IsFaulted());
    EXPECT_EQ(log,
              (Log{"reconnect A 777 marked", "reconnect B 777 marked", "reconnect C 777 marked"}));
    EXPECT_TRUE(Logs().Contains("ending reconnect, settings isReconnecting To false"));
    for (const char* name : {"A", "B", "C"})
        EXPECT_FALSE(StepNamed(name).IsReconnecting()) << name;
    StepFrames(3);
    // The reconnect neither restarts B nor ends its wait, so B is still the current step.
    EXPECT_EQ(director->GetCurrentStep(), &StepNamed("B"));
    EXPECT_EQ(log.size(), 3u) << "C waits for B";

    StepNamed("B").Open();
    StepFrames(2);
    EXPECT_EQ(log.back(), "start C");
    EXPECT_TRUE(Running(StartName(0)));
    EXPECT_TRUE(director->IsStepQueueEmpty()) << "the last step is taken while it runs";
    EXPECT_FALSE(run.Completed());
    StepNamed("C").Open();
    StepFrames(2);
    EXPECT_TRUE(run.Completed());
    EXPECT_FALSE(run.IsFaulted());
    // The last step remains the current one after the run has ended.
    EXPECT_EQ(director->GetCurrentStep(), &StepNamed("C"));

    log.clear();
    director->ClearSteps();
    // Steps are destroyed in the reverse of their running order.
    EXPECT_EQ(log, (Log{"destroy C", "destroy B", "destroy A"}));
}

TEST_F(GameStepsDirectorTest, AStartWaitDroppedByItsKindMovesTheQueueOn) {
    director->InitSteps(&provider);
    log.clear();
    const auto run = director->StartSteps();
    StepFrames(2);
    // A's gate waits as a Core task, so this cancels it without A being opened. The director takes
    // that as the end of A's start and goes on to B, which then waits at its own gate.
    ServiceProvider::Instance()->TaskService->CancelAllTasksOfType({TaskType::Core});
    StepFrames(2);
    EXPECT_EQ(log, (Log{"start A", "start B"}));
    EXPECT_FALSE(run.Completed());
}

TEST_F(GameStepsDirectorTest, AClearedMatchStartsNoFurtherStep) {
    director->InitSteps(&provider);
    log.clear();
    const auto run = director->StartSteps();
    StepFrames(2);
    // The queue is emptied before the tasks are cancelled. In the other order the dropped wait of
    // A would move the queue on to B, as the test above shows.
    director->ClearSteps();
    ServiceProvider::Instance()->TaskService->CancelAllTasks();
    StepFrames(3);
    EXPECT_EQ(log, (Log{"start A", "destroy C", "destroy B", "destroy A"}));
    EXPECT_TRUE(director->IsStepQueueEmpty());
    EXPECT_TRUE(run.Completed());
}

TEST_F(GameStepsDirectorTest, AStepWhoseStartFailsEndsTheQueueWithItsError) {
    // Set before the run begins, because the flag is read when B starts.
    StepNamed("B").failStart = true;
    director->InitSteps(&provider);
    log.clear();
    const auto run = director->StartSteps();
    StepNamed("A").Open();
    StepUntil([&] { return run.Completed(); }, engine::Seconds(1));
    ASSERT_TRUE(run.Completed());
    EXPECT_TRUE(run.IsFaulted());
    // Result rethrows the exception of the step. C is missing from the log below, so the error
    // ended the queue and did not skip to the next step.
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_EQ(log, (Log{"start A", "start B"}));
}

// Overrides nothing, so the calls on it reach the base class's own behaviour.
class PlainStep : public GameStep {};

TEST_F(GameStepsDirectorTest, WaitForReconnectFollowsTheMark) {
    auto& step = engine::GameObject::Create("Plain")->AddComponent<PlainStep>();
    // Outside a reconnect: the mark has to go true and back.
    const auto outside = step.WaitForReconnect();
    StepFrames(3);
    EXPECT_FALSE(outside.Completed());
    step.SetReconnecting(true);
    StepFrames(2);
    // Seeing the mark go up is not enough; the wait also needs it to go down again.
    EXPECT_FALSE(outside.Completed());
    step.SetReconnecting(false);
    Step();
    EXPECT_TRUE(outside.Completed());

    // During one: the first frame after the mark went false.
    step.SetReconnecting(true);
    const auto during = step.WaitForReconnect();
    StepFrames(3);
    EXPECT_FALSE(during.Completed());
    step.SetReconnecting(false);
    // Clearing the mark does not finish the wait on the spot; the wait notices it in the next
    // frame.
    EXPECT_FALSE(during.Completed());
    Step();
    EXPECT_TRUE(during.Completed());
}

TEST_F(GameStepsDirectorTest, AStepOverridingNothingEndsItsStartOnTheNextFrame) {
    auto& step = engine::GameObject::Create("Plain")->AddComponent<PlainStep>();
    step.InitStep(&provider);
    const auto start = step.StartStep(&provider);
    EXPECT_FALSE(start.Completed());
    Step();
    EXPECT_TRUE(start.Completed());
    const auto reconnect = step.Reconnect(ReconnectRecord());
    // Unlike the start, the default reconnect is complete as soon as it returns.
    EXPECT_TRUE(reconnect.Completed());
    step.DestroyImmediate(std::any());
    // Refreshing a view has no harmless default: a step that does not override it throws.
    EXPECT_THROW(step.RefreshView(std::any()), std::logic_error);
}

}  // namespace
