/*
 * Hands out the world's level-up event, kept apart by a private tag type.
 */
#include "gondel/flow/GondelEndGameLevelUpPopUpPhase.h"

#include "engine/core/WorldScoped.h"

namespace {
struct OnLevelUpTag {};
}  // namespace

engine::Event<>& GondelEndGameLevelUpPopUpPhase::OnLevelUp() {
    return engine::WorldScoped<engine::Event<>, OnLevelUpTag>::GetOrCreate();
}
