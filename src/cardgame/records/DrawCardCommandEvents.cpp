/*
 * Hands out the world's single draw event, created on first access.
 */
#include "cardgame/records/DrawCardCommandEvents.h"

#include "engine/core/WorldScoped.h"

DTOEvent& DrawCardCommandEvents::DrawCardReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, DrawCardCommandEvents>::GetOrCreate();
}
