#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskType.h"
#include "engine/tasks/Task.h"

// The way every awaited operation of a match is awaited: through the table
// scene's TaskService under a name and a kind, so that the match can drop a
// kind of wait, or all of them, at once (see TaskService).
//
//   co_await TaskUtils::DoTask(step->StartStep(), "step.StartStep()", TaskType::Core);
//   auto view = co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(key),
//                                          "LoadKeyedAssetReference", TaskType::LoadKeyedAsset);
//
// Outside a table scene (no ServiceProvider, or one without a TaskService)
// the task is handed back as it is, unregistered and beyond any drop, after
// the line "task named:{name} can't be added to queue". Main thread only.
class TaskUtils {
public:
    TaskUtils() = delete;

    // neverLog has no effect; callers pass it to say so.
    static engine::Task<void> DoTask(engine::Task<void> task, std::string taskName,
                                     TaskType taskType = TaskType::None, bool shouldLog = true,
                                     bool neverLog = false);

    // The form with a result: the task's result, or T{} (null, false, 0) when
    // the wait was dropped. The kind comes before the log flag here, after it
    // in TaskService::AddTask.
    template <typename T>
    static engine::Task<T> DoTask(engine::Task<T> task, std::string taskName,
                                  TaskType taskType = TaskType::None, bool shouldLog = true) {
        TaskService* service = RegistryOrLog(taskName);
        if (service == nullptr)
            return task;
        return service->AddTask<T>(std::move(task), std::move(taskName), shouldLog, taskType);
    }

private:
    // The current table scene's task service; null, after the line, when
    // there is none.
    static TaskService* RegistryOrLog(const std::string& taskName);
};
