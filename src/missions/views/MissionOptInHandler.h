#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

class IGetOptInUpdates;
class IOptInStrategy;
class OptInUpdateData;

// Runs one opt-in count-up: after the player opts in to the lava mission,
// the number of players joining climbs from 0 to the target over the
// duration, and every value is handed to the subscribers in their order
// (the template's opt-in view). Made per opt-in, initialised once and run
// once; each run makes its own data and its own SmoothFixedIntervalsOptIn.
//
// Subscribers are not owned. One that is an engine object (a view) is
// followed like a Ref: once it is destroyed it is skipped. Any other must
// outlive the run. The run keeps what it needs, so the handler may go away
// while it is awaited. Main thread only.
class MissionOptInHandler {
public:
    MissionOptInHandler() = default;
    MissionOptInHandler(const MissionOptInHandler&) = delete;
    MissionOptInHandler& operator=(const MissionOptInHandler&) = delete;

    // Stores the duration (seconds) and the target, and replaces the
    // subscribers by these, in their order (null entries are dropped).
    void Initialize(float totalDuration, int32_t targetNumber,
                    const std::vector<IGetOptInUpdates*>& subscribers);

    // Counts from 0 to the target; ends once the target was announced. A
    // negative duration or a target below 1 ends at once, announcing nothing.
    engine::Task<void> DoOptInTask();

    // Hands data to every valid subscriber in order; one that throws is
    // logged as the error "Failed to notify mission opt-in subscriber: {0}"
    // and the next is still told.
    void NotifySubscribers(OptInUpdateData& data);

private:
    struct Subscriber {
        IGetOptInUpdates* target = nullptr;
        // The engine object's life, or null for a plain subscriber.
        std::shared_ptr<engine::LifeState> life;
    };

    static void Notify(const std::vector<Subscriber>& subscribers, OptInUpdateData& data);

    std::vector<Subscriber> _subscribers;
    float _totalDuration = 0.0f;
    int32_t _targetNumber = 0;
    std::shared_ptr<IOptInStrategy> _optInStrategy;
};
