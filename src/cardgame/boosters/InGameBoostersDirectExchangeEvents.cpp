/*
 * Hands out the world's direct-exchange event, keyed by this class to keep it apart from others.
 */
#include "cardgame/boosters/InGameBoostersDirectExchangeEvents.h"

#include "engine/core/WorldScoped.h"

InGameBoostersDirectExchangeEvents::BoosterEvent&
InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange() {
    return engine::WorldScoped<BoosterEvent, InGameBoostersDirectExchangeEvents>::GetOrCreate();
}
