/*
 * Keeps the running waits in one class-wide map and the ended ones in a bounded list. A wait
 * enters through Enter, which stores its entry and hands back an id with a cancellation token. It
 * leaves through TaskCompleted once its task has ended, or through a cancel call, which cancels
 * tokens and moves the entries itself. Cancelling can resume awaiting code at once, so the cancel
 * calls keep a strict order: note the ids, renew the source, then move what is still there.
 */
#include "cardgame/services/TaskService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/WorldScoped.h"
#include "platform/logging/CompositeFormat.h"

namespace {

// The class-wide part of the registry, made on first use and forgotten when
// the engine's world ends.
struct SharedTasks {
    // Ordered by id, which AddTaskToDictionary relies on to find the largest id at the end.
    std::map<int32_t, TaskData> running;
    std::deque<TaskData> completed;
};

SharedTasks& Shared() {
    return engine::WorldScoped<SharedTasks>::GetOrCreate();
}

// Trims from the front after each push: with 1000 entries held, the next push drops the oldest
// one.
void AppendCompleted(TaskData data) {
    auto& completed = Shared().completed;
    completed.push_back(std::move(data));
    while (completed.size() > TaskService::kCompletedTasksKept)
        completed.pop_front();
}

const char* const kSeparator = "__________________________________________ \n";

}  // namespace

TaskService::TaskService() = default;

void TaskService::Register() {
    // Kinds left out here have no source of their own, so their waits hang on the general token
    // alone.
    for (TaskType type :
         {TaskType::Core, TaskType::Animation, TaskType::LoadKeyedAsset, TaskType::Delay})
        _taskTypeToCancellationSource.insert_or_assign(type, engine::CancellationTokenSource());
}

TaskService::Registration TaskService::Enter(const std::string& taskName, TaskType taskType,
                                             bool shouldLog) {
    // _currentId is only a proposal; the log line below uses registration.Id because the entry may
    // have been stored under another id.
    Registration registration = AddTaskToDictionary(_currentId, taskType, shouldLog, taskName);
    if (shouldLog)
        QuarloLogger::DebugFormat("task entered the dictionary id={0} named:{1} ", registration.Id,
                                  taskName);
    return registration;
}

engine::Task<bool> TaskService::AddGateTask(engine::Task<void> task, std::string taskName,
                                            TaskType taskType) {
    // An empty task has nothing to wait for, so it counts as not dropped and no entry is made.
    if (!task.State())
        return engine::Task<bool>::FromResult(false);
    Registration registration = Enter(taskName, taskType, false);
    return AwaitRegistered<bool, void>(std::move(task), std::move(registration),
                                       std::move(taskName), true);
}

void TaskService::TaskCompleted(int32_t id) {
    auto& running = Shared().running;
    auto found = running.find(id);
    if (found == running.end())
        return;
    // The entry is moved out before the erase, which destroys the map's element.
    TaskData data = std::move(found->second);
    running.erase(found);
    data.IsCompleted = true;
    AppendCompleted(std::move(data));
}

void TaskService::CancelAllTasks() {
    // Waits registered while the drop resumes the dropped ones are not
    // dropped: only those running before it are moved.
    const std::set<int32_t> dropped = RunningIds([](const TaskData&) { return true; });
    Renew(_generalCancellationTokenSource);
    MoveToCompleted([&dropped](const TaskData& data) { return dropped.count(data.Id) != 0; });
}

void TaskService::CancelAllTasksOfType(const std::vector<TaskType>& taskTypes) {
    // Kinds are handled one after another, each with its own snapshot. With {Animation, Delay}, a
    // Delay wait registered while the Animation waits resume is still dropped in the second pass.
    for (TaskType type : taskTypes) {
        auto source = _taskTypeToCancellationSource.find(type);
        // Before Register has run the map is empty, so this skips whatever kinds are given.
        if (source == _taskTypeToCancellationSource.end())
            continue;
        const std::set<int32_t> dropped =
            RunningIds([type](const TaskData& data) { return data.TaskType == type; });
        Renew(source->second);
        MoveToCompleted([&dropped](const TaskData& data) { return dropped.count(data.Id) != 0; });
    }
}

engine::CancellationToken TaskService::GetCancellationToken(TaskType taskType) const {
    auto source = _taskTypeToCancellationSource.find(taskType);
    if (source == _taskTypeToCancellationSource.end())
        return _generalCancellationTokenSource.Token();
    return engine::CancellationTokenSource::CreateLinked(_generalCancellationTokenSource.Token(),
                                                         source->second.Token())
        .Token();
}

TaskService::Registration TaskService::AddTaskToDictionary(int32_t id, TaskType taskType,
                                                           bool shouldLog, std::string taskName) {
    engine::CancellationToken token = GetCancellationToken(taskType);
    auto& running = Shared().running;
    if (running.count(id) != 0) {
        // With 3, 4 and 7 in the map and 3 proposed, the entry goes under 8 and the counter ends
        // at 9. The map can't be empty here, since id was just found in it.
        id = running.rbegin()->first + 1;
        _currentId = id;
    }
    running.emplace(id, TaskData(id, taskType, token, false, shouldLog, std::move(taskName)));
    ++_currentId;
    return Registration{std::move(token), id};
}

// AddTask replaces its caller's shouldLog with this result, so the entry line in Enter stays
// silent for it. The "task canceled" line does not depend on it.
bool TaskService::ShouldLogData(bool /*didTaskRequestToBeLogged*/) const {
    return false;
}

void TaskService::ShowAllRunningTasks() {
    std::string text;
    for (const auto& [id, data] : Shared().running) {
        const std::string args[] = {std::to_string(id), data.Name,
                                    std::string(TaskTypeName(data.TaskType))};
        CompositeFormat::FormatTo(text, "ID: {0} | name :{1}| type :{2} \n", args);
    }
    text += kSeparator;
    DebugLogUtils::Log(text, LoggingLevel::Debug);
}

void TaskService::ShowAllCompletedTasks() {
    std::string text;
    for (const TaskData& data : Shared().completed) {
        const std::string args[] = {data.Name, std::to_string(data.Id),
                                    std::string(TaskTypeName(data.TaskType))};
        CompositeFormat::FormatTo(text, "NAME: {0}|ID: {1}| Type: {2} \n", args);
    }
    text += kSeparator;
    DebugLogUtils::Log(text, LoggingLevel::Debug);
}

void TaskService::ShowAllTasks() {
    ShowAllRunningTasks();
    ShowAllCompletedTasks();
}

const std::map<int32_t, TaskData>& TaskService::RunningTasksData() {
    return Shared().running;
}

// Holds completed waits as well as dropped ones: IsCompleted is true for those that came through
// TaskCompleted and stays false for those moved by a cancel call.
const std::deque<TaskData>& TaskService::CancelledTasks() {
    return Shared().completed;
}

void TaskService::LogCanceled(const std::string& taskName) {
    DebugLogUtils::Log("task canceled " + taskName, LoggingLevel::Debug);
}

void TaskService::Renew(engine::CancellationTokenSource& source) {
    // The fresh source is in place before the old one is cancelled: the waits
    // that the cancel resumes run on at once and may register new waits (the
    // step queue starts its next step), which must not be dropped with them.
    // A drop asked for while this one runs cancels the fresh source.
    engine::CancellationTokenSource dropped =
        std::exchange(source, engine::CancellationTokenSource());
    dropped.Cancel();
    dropped.Dispose();
}

// Returns ids rather than iterators, because waits resumed by the following Renew may add or erase
// entries. An id that has gone by then simply matches nothing.
template <typename Pred>
std::set<int32_t> TaskService::RunningIds(Pred pred) {
    std::set<int32_t> ids;
    for (const auto& [id, data] : Shared().running)
        if (pred(data))
            ids.insert(id);
    return ids;
}

template <typename Pred>
void TaskService::MoveToCompleted(Pred pred) {
    auto& running = Shared().running;
    for (auto entry = running.begin(); entry != running.end();) {
        if (!pred(entry->second)) {
            ++entry;
            continue;
        }
        AppendCompleted(std::move(entry->second));
        // erase returns the next entry, which keeps the loop valid while it removes elements.
        entry = running.erase(entry);
    }
}
