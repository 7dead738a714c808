/*
 * Hands this component to the shared village camera set-up together with a static slot of its own,
 * which Instance reads back.
 */
#include "crafting/views/CraftingAttackVillageCamera.h"

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "engine/core/Ref.h"

namespace {

engine::Ref<engine::Camera>& Published() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

}  // namespace

engine::Camera* CraftingAttackVillageCamera::Instance() {
    return Published().Get();
}

void CraftingAttackVillageCamera::Created() {
    BaseCraftingVillageCamera::SetUpCamera(*this, Published());
}
