/*
 * Keeps the current LobbyService in world-scoped storage: Created writes it, a later Created
 * replaces it, and Instance reads it.
 */
#include "gondel/lobby/LobbyService.h"

#include "cardgame/services/AssetsService.h"
#include "engine/core/WorldScoped.h"

namespace {

struct LobbyServiceStatics {
    engine::Ref<LobbyService> instance;
};

}  // namespace

LobbyService* LobbyService::Instance() {
    // Null until the first Created makes the storage.
    LobbyServiceStatics* statics = engine::WorldScoped<LobbyServiceStatics>::Get();
    return statics != nullptr ? statics->instance.Get() : nullptr;
}

void LobbyService::Created() {
    engine::WorldScoped<LobbyServiceStatics>::GetOrCreate().instance = this;
}
