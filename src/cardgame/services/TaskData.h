#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/services/TaskType.h"
#include "engine/tasks/CancellationToken.h"

// One registered wait of TaskService: in its running map while the wait is
// in progress, then in its list of finished and dropped waits. IsCompleted
// is set only when the task itself ended. A plain record.
struct TaskData {
    TaskData(int32_t id, ::TaskType taskType, engine::CancellationToken token, bool isCompleted,
             bool shouldLog, std::string name)
        : Id(id),
          IsCompleted(isCompleted),
          Name(std::move(name)),
          ShouldLog(shouldLog),
          TaskType(taskType),
          Token(std::move(token)) {}

    int32_t Id;
    bool IsCompleted;
    std::string Name;
    bool ShouldLog;
    ::TaskType TaskType;
    // The token the wait was given.
    engine::CancellationToken Token;
};
