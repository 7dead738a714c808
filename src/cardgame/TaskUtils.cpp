/*
 * Routes a task into the current provider's task service, or hands it back to the caller unqueued
 * when there is no service.
 */
#include "cardgame/TaskUtils.h"

engine::Task<void> TaskUtils::DoTask(engine::Task<void> task, std::string taskName,
                                     TaskType taskType, bool shouldLog, bool /*neverLog*/) {
    // The lookup needs the name for its log line, so it must run before the name is moved into
    // AddTask.
    TaskService* service = RegistryOrLog(taskName);
    if (service == nullptr)
        return task;
    return service->AddTask(std::move(task), std::move(taskName), shouldLog, taskType);
}

TaskService* TaskUtils::RegistryOrLog(const std::string& taskName) {
    ServiceProvider* provider = ServiceProvider::Instance();
    // A missing provider and an empty TaskService field both end as null here.
    TaskService* service = provider != nullptr ? provider->TaskService.Get() : nullptr;
    if (service == nullptr)
        DebugLogUtils::Log("task named:" + taskName + " can't be added to queue",
                           LoggingLevel::Debug);
    return service;
}
