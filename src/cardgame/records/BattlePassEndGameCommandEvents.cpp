/*
 * Holds one event per world, created on first access and keyed by this class.
 */
#include "cardgame/records/BattlePassEndGameCommandEvents.h"

#include "engine/core/WorldScoped.h"

DTOEvent& BattlePassEndGameCommandEvents::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, BattlePassEndGameCommandEvents>::GetOrCreate();
}
