#pragma once

#include <memory>

#include "cardgame/records/InGameBoosterData.h"
#include "engine/events/Event.h"

// A booster bought by a direct exchange of goods, as the framework hears it.
// The game's booster bar raises BoosterRequestedByDirectExchange with the
// booster's record; the in-game booster step sends the same play request as
// for a click, without knowing the game's exchange.
class InGameBoostersDirectExchangeEvents {
public:
    InGameBoostersDirectExchangeEvents() = delete;

    using BoosterEvent = engine::Event<std::shared_ptr<InGameBoosterData>>;
    // World-scoped, like the commands' own events.
    static BoosterEvent& BoosterRequestedByDirectExchange();
};
