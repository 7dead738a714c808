/*
 * Feeds the values of a count-up strategy to a list of subscribers. Initialize comes first,
 * because the default target of 0 makes DoOptInTask end at once. The task copies the subscriber
 * list into its callback, so a later Initialize does not change a run already going.
 */
#include "missions/views/MissionOptInHandler.h"

#include <exception>
#include <utility>

#include "missions/model/OptInUpdateData.h"
#include "missions/views/IGetOptInUpdates.h"
#include "missions/views/SmoothFixedIntervalsOptIn.h"
#include "platform/logging/QuarloLogger.h"

void MissionOptInHandler::Initialize(float totalDuration, int32_t targetNumber,
                                     const std::vector<IGetOptInUpdates*>& subscribers) {
    _totalDuration = totalDuration;
    _targetNumber = targetNumber;
    _subscribers.clear();
    for (IGetOptInUpdates* subscriber : subscribers) {
        if (subscriber == nullptr)
            continue;
        // Finds out whether the subscriber is also an engine object. Its life state is shared, so
        // it stays readable after the object is gone and target no longer points to anything.
        const auto* object = dynamic_cast<const engine::Object*>(subscriber);
        _subscribers.push_back({subscriber, object != nullptr ? object->Life() : nullptr});
    }
}

engine::Task<void> MissionOptInHandler::DoOptInTask() {
    if (_totalDuration < 0.0f || _targetNumber < 1)
        co_return;
    auto data = std::make_shared<OptInUpdateData>(0, _targetNumber, 0.0f, _totalDuration);
    _optInStrategy = std::make_shared<SmoothFixedIntervalsOptIn>();
    // The run's own copies: the handler may be gone before the count ends.
    const std::shared_ptr<IOptInStrategy> strategy = _optInStrategy;
    IOptInStrategy::Notify notify = [subscribers = _subscribers](OptInUpdateData& shown) {
        Notify(subscribers, shown);
    };
    auto run = strategy->StartOptInStrategy(std::move(data), std::move(notify));
    co_await run;
}

void MissionOptInHandler::NotifySubscribers(OptInUpdateData& data) {
    Notify(_subscribers, data);
}

void MissionOptInHandler::Notify(const std::vector<Subscriber>& subscribers,
                                 OptInUpdateData& data) {
    for (const Subscriber& subscriber : subscribers) {
        // Tested before target is touched, because even IsValid may not be called on a destroyed
        // view.
        if (subscriber.life && !subscriber.life->alive)
            continue;
        try {
            // IsValid is inside the try too, so an exception from it is logged like one from the
            // update.
            if (subscriber.target->IsValid())
                subscriber.target->OnOptInUpdate(&data);
        } catch (const std::exception& e) {
            QuarloLogger::ErrorFormat("Failed to notify mission opt-in subscriber: {0}", e.what());
        } catch (...) {
            QuarloLogger::ErrorFormat("Failed to notify mission opt-in subscriber: {0}",
                                      "unknown exception");
        }
    }
}
