#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"

// One entry of a view's list of pictures by id (boosters, mission items).
struct SerializableGoodBoosterSprite {
    int32_t boosterId = 0;
    std::shared_ptr<const engine::Sprite> boosterSprite;

    // The sprite of the first entry with that id; null when none has it.
    static const SerializableGoodBoosterSprite* Find(
        const std::vector<SerializableGoodBoosterSprite>& sprites, int32_t id) {
        for (const auto& entry : sprites)
            if (entry.boosterId == id)
                return &entry;
        return nullptr;
    }
};
