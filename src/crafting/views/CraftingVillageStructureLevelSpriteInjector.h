#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// Puts the content container's override picture overrideSpriteIndex on the
// first world sprite below it, when created (without waiting). A container
// that does not load is an Error line; a missing sprite renderer or picture
// a Warn line, and nothing changes.
class CraftingVillageStructureLevelSpriteInjector : public engine::Component {
public:
    static constexpr const char* ERROR_LOAD_CONTAINER =
        "Failed to load crafting container, cannot inject sprite to structure";
    static constexpr const char* WARN_NOTHING_TO_INJECT =
        "Structure sprite injector could not fetch SpriteRenderer component or an override "
        "sprite. Skipping injection.";

    engine::Task<void> InjectSprite();

    int32_t overrideSpriteIndex = 0;

protected:
    void Created() override;

private:
    engine::Task<void> Inject();
};
