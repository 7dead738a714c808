/*
 * Hands out the world's single end-of-match event, created on first access.
 */
#include "cardgame/records/EndMatchCommandEvents.h"

#include "engine/core/WorldScoped.h"

DTOEvent& EndMatchCommandEvents::EndMatchReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, EndMatchCommandEvents>::GetOrCreate();
}
