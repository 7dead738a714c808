#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"

// Tells the match's goods displays about goods won during the match. The
// game's awards director derives from it and calls InvokeOnAwardsAdded.
class AwardsDirector : public engine::Component {
public:
    // Class-wide (emptied with the world); handlers take the goods won.
    static engine::Event<const QuarloGoodsList&>& OnAwardsAdded();

    // Runs OnAwardsAdded's handlers one after another with goods; nothing
    // without handlers.
    void InvokeOnAwardsAdded(const QuarloGoodsList& goods);
};
