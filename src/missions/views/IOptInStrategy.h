#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

class OptInUpdateData;

// How an opt-in count climbs from the data's CurrentNumber to its
// TargetNumber over its TotalDuration, and when each value is announced.
class IOptInStrategy {
public:
    using Notify = std::function<void(OptInUpdateData&)>;

    virtual ~IOptInStrategy() = default;

    // Runs the count on the frame loop, changing data's CurrentNumber and
    // calling onIntervalNotifyAction with it at each announcement; the task
    // ends once the last value was announced. The task keeps data alive.
    virtual engine::Task<void> StartOptInStrategy(std::shared_ptr<OptInUpdateData> optInUpdateData,
                                                  Notify onIntervalNotifyAction) = 0;

protected:
    IOptInStrategy() = default;
};
