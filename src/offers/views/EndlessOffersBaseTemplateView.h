#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace EndlessOffers {

// The base of an endless offer popup's template: the layout that binds the
// chain's offers to its tiles and plays their flows. It tells the end of
// each animation flow, true when the popup is to close (the chain is spent).
class BaseTemplateView : public engine::Component {
public:
    engine::Event<bool> AnimationFlowCompletedEvent;
};

}  // namespace EndlessOffers
