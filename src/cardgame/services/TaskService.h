#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskData.h"
#include "cardgame/services/TaskType.h"
#include "engine/core/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WithCancellation.h"

// The registry of a match's awaited tasks, one of the table scene's services
// (ServiceProvider). Every wait is entered under a name and a TaskType while
// it runs, so that all waits of a kind, or all waits at once, can be dropped
// in one call: the match drops animations and delays before a reconnect and
// everything when it is cleared.
//
// Dropping a wait does not stop the work behind it; the awaiting code simply
// goes on as if the work had finished, with the default result (null, false,
// 0), and a "task canceled {name}" line. An error of the task itself reaches
// the awaiting code and leaves its entry among the running ones.
//
// The running map and the list of finished waits are class-wide: they outlive
// each service, so the services of successive matches share them (the engine
// forgets them when its world ends). Each service has its own cancellation
// sources and its own id counter, starting at 0. The list of finished waits,
// kept for the debug listing only, holds the latest kCompletedTasksKept.
//
// Callers normally go through TaskUtils::DoTask. Main thread only.
class TaskService : public engine::Component {
public:
    static constexpr std::size_t kCompletedTasksKept = 1000;

    // What AddTaskToDictionary hands back: the token for the wait and the id
    // its entry was stored under.
    struct Registration {
        engine::CancellationToken Token;
        int32_t Id = 0;
    };

    TaskService();

    // Called by the service provider when the table scene starts: creates the
    // own sources of Core, Animation, LoadKeyedAsset and Delay.
    virtual void Register();

    // Registers task under taskName and awaits it (shouldLog is filtered by
    // ShouldLogData). The empty (default) task is awaited directly and
    // registers nothing. A dropped wait completes normally, a task with a
    // result then yielding T{}; a failing task rethrows its error.
    template <typename T>
    engine::Task<T> AddTask(engine::Task<T> task, std::string taskName, bool shouldLog,
                            TaskType taskType = TaskType::None);

    // Like AddTask, without any log line: true when the wait was dropped,
    // false when the task completed.
    engine::Task<bool> AddGateTask(engine::Task<void> task, std::string taskName,
                                   TaskType taskType);

    // Marks the entry of id completed and moves it to the finished list; an
    // id not in the map does nothing.
    static void TaskCompleted(int32_t id);

    // Drops every wait: renews the general source (which cancels every token
    // handed out so far, those of the kinds' own sources too) and moves every
    // running entry to the finished list.
    void CancelAllTasks();
    // Drops the waits of each given kind that has its own source (None and
    // General are skipped): renews that source and moves the running entries
    // of the kind to the finished list.
    void CancelAllTasksOfType(const std::vector<TaskType>& taskTypes);

    // The token for a new wait of taskType: linked to the general source and
    // the kind's own source when it has one, else the general token.
    engine::CancellationToken GetCancellationToken(TaskType taskType) const;
    // Stores a new entry under id, or, when id is taken (the map outlives the
    // services while ids restart at 0), under the largest id in the map plus
    // one; the id counter continues after the id used.
    Registration AddTaskToDictionary(int32_t id, TaskType taskType, bool shouldLog,
                                     std::string taskName);

    // The registry's log decision for a task's entry and exit lines: false
    // for every task.
    bool ShouldLogData(bool didTaskRequestToBeLogged) const;

    // Debug listings, one line each: the running waits, the finished ones,
    // and both.
    static void ShowAllRunningTasks();
    static void ShowAllCompletedTasks();
    static void ShowAllTasks();

    // The class-wide running map (id to entry) and finished list, oldest
    // first.
    static const std::map<int32_t, TaskData>& RunningTasksData();
    static const std::deque<TaskData>& CancelledTasks();
    // The id this service proposes for its next wait.
    int32_t CurrentId() const { return _currentId; }

private:
    // Enters a new wait under the next id, with its entry line when shouldLog.
    Registration Enter(const std::string& taskName, TaskType taskType, bool shouldLog);
    // Awaits a registered task against its token. Gate mode yields whether
    // the wait was dropped and writes no line.
    template <typename R, typename T>
    static engine::Task<R> AwaitRegistered(engine::Task<T> task, Registration registration,
                                           std::string taskName, bool gate);
    static void LogCanceled(const std::string& taskName);
    // Cancels and disposes source and puts a new one in its place; a drop
    // made while source is being cancelled only puts the new one in.
    static void Renew(engine::CancellationTokenSource& source);
    template <typename Pred>
    static void MoveToCompleted(Pred pred);
    // The ids of the running waits pred accepts.
    template <typename Pred>
    static std::set<int32_t> RunningIds(Pred pred);

    std::map<TaskType, engine::CancellationTokenSource> _taskTypeToCancellationSource;
    engine::CancellationTokenSource _generalCancellationTokenSource;
    int32_t _currentId = 0;
};

template <typename T>
engine::Task<T> TaskService::AddTask(engine::Task<T> task, std::string taskName, bool shouldLog,
                                     TaskType taskType) {
    shouldLog = ShouldLogData(shouldLog);
    if (!task.State())
        return task;
    Registration registration = Enter(taskName, taskType, shouldLog);
    return AwaitRegistered<T, T>(std::move(task), std::move(registration), std::move(taskName),
                                 false);
}

template <typename R, typename T>
engine::Task<R> TaskService::AwaitRegistered(engine::Task<T> task, Registration registration,
                                             std::string taskName, bool gate) {
    // Only class-wide state is touched after the wait: the service may be
    // gone by then.
    auto wait = engine::WithCancellation(task, registration.Token, engine::OnCancel::Return);
    bool dropped = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    try {
        if constexpr (std::is_void_v<T>)
            co_await wait;
        else
            value.emplace(co_await wait);
    } catch (const engine::OperationCanceled&) {
        dropped = true;  // the task cancelled itself
    }
    // A wait that ended at the token leaves the task running.
    dropped = dropped || !task.Completed();
    if (dropped) {
        if (!gate)
            LogCanceled(taskName);
        if constexpr (std::is_same_v<R, bool> && std::is_void_v<T>)
            co_return true;
        else if constexpr (!std::is_void_v<R>)
            co_return R{};
        else
            co_return;
    }
    TaskCompleted(registration.Id);
    if constexpr (std::is_same_v<R, bool> && std::is_void_v<T>)
        co_return false;
    else if constexpr (!std::is_void_v<R>)
        co_return std::move(*value);
}
