/*
 * Sends both DoTask forms through one lookup of the scene's TaskService, so they share the same
 * fallback when it is absent.
 */
#include "cardgame/services/TaskUtils.h"

engine::Task<void> TaskUtils::DoTask(engine::Task<void> task, std::string taskName,
                                     TaskType taskType, bool shouldLog, bool /*neverLog*/) {
    // The explicit template argument matters: a plain call would pick this overload again and
    // recurse.
    return DoTask<void>(std::move(task), std::move(taskName), taskType, shouldLog);
}

TaskService* TaskUtils::RegistryOrLog(const std::string& taskName) {
    ServiceProvider* provider = ServiceProvider::Instance();
    TaskService* service = provider != nullptr ? provider->TaskService.Get() : nullptr;
    if (service == nullptr)
        DebugLogUtils::Log("task named:" + taskName + " can't be added to queue",
                           LoggingLevel::Debug);
    return service;
}
