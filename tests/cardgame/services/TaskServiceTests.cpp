#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;

class TaskRegistryTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        provider = &CreateTable();
    }

    TaskService& Tasks() { return *provider->TaskService; }
    const std::map<int32_t, TaskData>& Running() { return TaskService::RunningTasksData(); }
    bool IsRunning(const std::string& name) {
        for (const auto& [id, data] : Running()) {
            if (data.Name == name)
                return true;
        }
        return false;
    }

    ServiceProvider* provider = nullptr;
};

// One pending wait of each kind, awaited through DoTask.
struct KindWaits {
    struct Wait {
        TaskType type;
        std::string name;
        TaskCompletionSource<void> source;
        Task<void> awaited;
    };
    std::vector<Wait> waits;

    KindWaits() {
        const TaskType all[] = {TaskType::None,      TaskType::General,        TaskType::Core,
                                TaskType::Animation, TaskType::LoadKeyedAsset, TaskType::Delay};
        for (TaskType type : all) {
            Wait wait{type, "wait " + std::string(TaskTypeName(type)), {}, {}};
            wait.awaited = TaskUtils::DoTask(wait.source.Task(), wait.name, type);
            waits.push_back(std::move(wait));
        }
    }
    const Wait& Of(TaskType type) const {
        for (const auto& wait : waits) {
            if (wait.type == type)
                return wait;
        }
        throw std::logic_error("no such kind");
    }
};

Task<void> SetAfter(engine::Duration delay, int* flag) {
    co_await engine::Delay(delay);
    *flag = 1;
}

}  // namespace

TEST_F(TaskRegistryTest, TheEmptyTaskIsAwaitedDirectlyAndRegistersNothing) {
    const int32_t before = Tasks().CurrentId();
    Task<void> plain = TaskUtils::DoTask(engine::CompletedTask(), "empty", TaskType::Core);
    Task<int> valued = TaskUtils::DoTask(Task<int>(), "empty int", TaskType::Core);
    Task<bool> gate = Tasks().AddGateTask(engine::CompletedTask(), "empty gate", TaskType::Core);
    EXPECT_TRUE(plain.Completed());
    ASSERT_TRUE(valued.Completed());
    EXPECT_EQ(valued.Result(), 0);
    ASSERT_TRUE(gate.Completed());
    EXPECT_FALSE(gate.Result());
    EXPECT_TRUE(Running().empty());
    EXPECT_TRUE(TaskService::CancelledTasks().empty());
    EXPECT_EQ(Tasks().CurrentId(), before);
}

TEST_F(TaskRegistryTest, WaitsGetConsecutiveIdsAndMoveToTheDoneListWhenTheyEnd) {
    TaskCompletionSource<void> first;
    TaskCompletionSource<int> second;
    Task<void> a = TaskUtils::DoTask(first.Task(), "first", TaskType::Core);
    Task<int> b = TaskUtils::DoTask(second.Task(), "second", TaskType::General);
    ASSERT_EQ(Running().size(), 2u);
    EXPECT_EQ(Running().at(0).Name, "first");
    EXPECT_EQ(Running().at(1).Name, "second");
    EXPECT_EQ(Running().at(1).TaskType, TaskType::General);
    EXPECT_FALSE(Running().at(0).ShouldLog);  // the registry logs no task
    EXPECT_EQ(Tasks().CurrentId(), 2);

    second.TrySetResult(42);
    first.TrySetResult();
    ASSERT_TRUE(a.Completed());
    ASSERT_TRUE(b.Completed());
    EXPECT_EQ(b.Result(), 42);
    EXPECT_TRUE(Running().empty());
    const auto& done = TaskService::CancelledTasks();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].Name, "second");
    EXPECT_EQ(done[1].Name, "first");
    EXPECT_TRUE(done[0].IsCompleted);
    EXPECT_TRUE(done[1].IsCompleted);
    EXPECT_EQ(LinesWith("task canceled"), 0u);
}

TEST_F(TaskRegistryTest, ANewServiceMovesPastTheIdsStillRunningAndCompletesItsOwnEntry) {
    TaskCompletionSource<void> old[3];
    Task<void> oldWaits[3];
    for (int i = 0; i < 3; ++i)
        oldWaits[i] = TaskUtils::DoTask(old[i].Task(), "old " + std::to_string(i));
    old[1].TrySetResult();  // the map now holds 0 and 2

    // The next match's service starts counting at 0 again.
    ServiceProvider& next = CreateTable("Next services");
    ASSERT_EQ(ServiceProvider::Instance(), &next);
    TaskCompletionSource<void> fresh;
    Task<void> freshWait = TaskUtils::DoTask(fresh.Task(), "fresh");
    ASSERT_TRUE(Running().count(3));
    EXPECT_EQ(Running().at(3).Name, "fresh");
    EXPECT_EQ(next.TaskService->CurrentId(), 4);

    fresh.TrySetResult();
    EXPECT_TRUE(freshWait.Completed());
    EXPECT_EQ(Running().size(), 2u);
    EXPECT_EQ(Running().at(0).Name, "old 0");
    EXPECT_EQ(Running().at(2).Name, "old 2");
    old[0].TrySetResult();
    old[2].TrySetResult();
}

TEST_F(TaskRegistryTest, DropsByKindEndOnlyKindsWithTheirOwnSource) {
    KindWaits w;
    auto ended = [&](TaskType type) { return w.Of(type).awaited.Completed(); };

    Tasks().CancelAllTasksOfType({TaskType::Animation, TaskType::Delay});
    EXPECT_TRUE(ended(TaskType::Animation));
    EXPECT_TRUE(ended(TaskType::Delay));
    EXPECT_FALSE(w.Of(TaskType::Animation).awaited.IsFaulted());
    EXPECT_EQ(LinesWith("task canceled wait Animation"), 1u);
    EXPECT_EQ(LinesWith("task canceled wait Delay"), 1u);
    for (TaskType type :
         {TaskType::None, TaskType::General, TaskType::Core, TaskType::LoadKeyedAsset}) {
        EXPECT_FALSE(ended(type)) << TaskTypeName(type);
        EXPECT_TRUE(IsRunning(w.Of(type).name)) << TaskTypeName(type);
    }
    // The dropped entries left the map by the drop, not as completed.
    const auto& done = TaskService::CancelledTasks();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_FALSE(done[0].IsCompleted);
    EXPECT_FALSE(done[1].IsCompleted);

    // Kinds without an own source, and an empty list, drop nothing.
    Tasks().CancelAllTasksOfType({TaskType::General});
    Tasks().CancelAllTasksOfType({TaskType::None});
    Tasks().CancelAllTasksOfType({});
    EXPECT_EQ(Running().size(), 4u);

    Tasks().CancelAllTasks();
    for (const auto& wait : w.waits)
        EXPECT_TRUE(wait.awaited.Completed()) << wait.name;
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(TaskService::CancelledTasks().size(), 6u);
    EXPECT_EQ(LinesWith("task canceled wait General"), 1u);
    EXPECT_EQ(LinesWith("task canceled wait None"), 1u);

    // A drop of a kind with no waits only renews its source.
    Tasks().CancelAllTasksOfType({TaskType::Core});
    EXPECT_EQ(TaskService::CancelledTasks().size(), 6u);
}

TEST_F(TaskRegistryTest, WaitsRegisteredAfterADropCanStillBeDropped) {
    Tasks().CancelAllTasks();
    Tasks().CancelAllTasksOfType({TaskType::Core});

    TaskCompletionSource<void> byKind;
    Task<void> first = TaskUtils::DoTask(byKind.Task(), "core after drops", TaskType::Core);
    EXPECT_FALSE(first.Completed());  // the new tokens are not cancelled
    Tasks().CancelAllTasksOfType({TaskType::Core});
    EXPECT_TRUE(first.Completed());

    TaskCompletionSource<void> byAll;
    Task<void> second = TaskUtils::DoTask(byAll.Task(), "core again", TaskType::Core);
    EXPECT_FALSE(second.Completed());
    Tasks().CancelAllTasks();
    EXPECT_TRUE(second.Completed());
    EXPECT_TRUE(Running().empty());
}

TEST_F(TaskRegistryTest, ADroppedWaitWithAResultYieldsTheDefault) {
    TaskCompletionSource<bool> yes;
    TaskCompletionSource<std::shared_ptr<int>> object;
    TaskCompletionSource<int> number;
    Task<bool> a = TaskUtils::DoTask(yes.Task(), "yes", TaskType::LoadKeyedAsset);
    Task<std::shared_ptr<int>> b = TaskUtils::DoTask(object.Task(), "object", TaskType::General);
    Task<int> c = TaskUtils::DoTask(number.Task(), "number", TaskType::Delay);
    Tasks().CancelAllTasks();
    ASSERT_TRUE(a.Completed() && b.Completed() && c.Completed());
    EXPECT_FALSE(a.Result());
    EXPECT_EQ(b.Result(), nullptr);
    EXPECT_EQ(c.Result(), 0);
    // The work finishing later changes nothing for the caller.
    yes.TrySetResult(true);
    object.TrySetResult(std::make_shared<int>(7));
    EXPECT_FALSE(a.Result());
    EXPECT_EQ(TaskService::CancelledTasks().size(), 3u);
}

TEST_F(TaskRegistryTest, TheWorkBehindADroppedWaitGoesOn) {
    int flag = 0;
    bool resumed = false;
    auto flow = [&]() -> Task<void> {
        co_await TaskUtils::DoTask(SetAfter(engine::Seconds(1), &flag), "SetAfter",
                                   TaskType::Delay);
        resumed = true;
    };
    Task<void> running = flow();
    StepFrames(3);
    Tasks().CancelAllTasksOfType({TaskType::Delay});
    EXPECT_TRUE(resumed);
    EXPECT_EQ(flag, 0);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(running.Completed());
}

TEST_F(TaskRegistryTest, ATaskThatFailsReachesItsCallerAndStaysListed) {
    TaskCompletionSource<void> failing;
    TaskCompletionSource<int> cancelsItself;
    Task<void> a = TaskUtils::DoTask(failing.Task(), "Boom()", TaskType::Core);
    Task<int> b = TaskUtils::DoTask(cancelsItself.Task(), "Quits()", TaskType::Animation);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    cancelsItself.TrySetCanceled();

    ASSERT_TRUE(a.IsFaulted());
    EXPECT_THROW(a.Result(), std::runtime_error);
    // A task that cancels itself ends the wait like a drop.
    ASSERT_TRUE(b.Completed());
    EXPECT_FALSE(b.IsFaulted());
    EXPECT_EQ(b.Result(), 0);
    EXPECT_EQ(LinesWith("task canceled Quits()"), 1u);
    // Neither reported a completion.
    EXPECT_TRUE(IsRunning("Boom()"));
    EXPECT_TRUE(IsRunning("Quits()"));

    Logs().Clear();
    TaskService::ShowAllRunningTasks();
    EXPECT_EQ(LinesWith("ID: 0 | name :Boom()| type :Core \nID: 1 | name :Quits()| type :"
                        "Animation \n__________________________________________ \n"),
              1u);
}

TEST_F(TaskRegistryTest, GateWaitsTellWhetherTheyWereDroppedWithoutALine) {
    TaskCompletionSource<void> opened;
    TaskCompletionSource<void> dropped;
    Task<bool> a = Tasks().AddGateTask(opened.Task(), "gate opened", TaskType::Core);
    Task<bool> b = Tasks().AddGateTask(dropped.Task(), "gate dropped", TaskType::Core);
    opened.TrySetResult();
    Tasks().CancelAllTasksOfType({TaskType::Core});
    ASSERT_TRUE(a.Completed() && b.Completed());
    EXPECT_FALSE(a.Result());
    EXPECT_TRUE(b.Result());
    EXPECT_EQ(LinesWith("task canceled"), 0u);
    EXPECT_TRUE(TaskService::CancelledTasks()[0].IsCompleted);
    EXPECT_FALSE(TaskService::CancelledTasks()[1].IsCompleted);
}

TEST_F(TaskRegistryTest, ListingsShowTheRunningAndTheDoneWaits) {
    TaskCompletionSource<void> done;
    TaskCompletionSource<void> pending;
    Task<void> a = TaskUtils::DoTask(done.Task(), "Delay {0}", TaskType::Delay);
    Task<void> b = TaskUtils::DoTask(pending.Task(), "_turn.StartTurn(dto)", TaskType::Core);
    done.TrySetResult();
    Logs().Clear();
    TaskService::ShowAllTasks();
    ASSERT_EQ(Logs().Lines().size(), 2u);
    EXPECT_NE(
        Logs().Lines()[0].message.find("ID: 1 | name :_turn.StartTurn(dto)| type :Core \n_____"),
        std::string::npos);
    EXPECT_NE(Logs().Lines()[1].message.find("NAME: Delay {0}|ID: 0| Type: Delay \n_____"),
              std::string::npos);
    pending.TrySetResult();
}

TEST_F(TaskRegistryTest, TheDoneListKeepsTheLatestThousandEntries) {
    for (int i = 0; i < 1005; ++i) {
        TaskCompletionSource<void> source;
        Task<void> wait = TaskUtils::DoTask(source.Task(), "wait " + std::to_string(i));
        source.TrySetResult();
    }
    const auto& done = TaskService::CancelledTasks();
    ASSERT_EQ(done.size(), TaskService::kCompletedTasksKept);
    EXPECT_EQ(done.front().Name, "wait 5");
    EXPECT_EQ(done.back().Name, "wait 1004");
}

TEST_F(TaskRegistryTest, AFlowThatDropsAgainWhileResumingLeavesAWorkingRegistry) {
    TaskCompletionSource<void> first;
    TaskCompletionSource<void> second;
    bool finished = false;
    auto flow = [&]() -> Task<void> {
        co_await TaskUtils::DoTask(first.Task(), "first", TaskType::Core);
        Tasks().CancelAllTasks();
        co_await TaskUtils::DoTask(second.Task(), "second", TaskType::Core);
        finished = true;
    };
    Task<void> running = flow();
    TaskCompletionSource<void> other;
    Task<void> otherWait = TaskUtils::DoTask(other.Task(), "other", TaskType::Animation);
    Tasks().CancelAllTasks();
    // The nested drop took nothing from the outer one.
    EXPECT_TRUE(otherWait.Completed());
    EXPECT_FALSE(finished);  // "second" waits on the source the nested drop made
    Tasks().CancelAllTasks();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(running.Completed());
}
