#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/tasks/Task.h"

// A sprite of the avatar atlas with the name it has there ("Avatar_F_1"):
// the name carries the gender and id that a pick stands for.
struct FlatAvatarSprite {
    std::string name;
    std::shared_ptr<const engine::Sprite> sprite;
};

// Loads avatar sprites from the sprite atlas "FlatAvatar" (by the sub-key
// "FlatAvatar[name]"). Main thread only.
class QuarloFlatAvatarSprites {
public:
    static constexpr const char* ATLAS_KEY = "FlatAvatar";
    static constexpr const char* DEFAULT_SPRITE = "Avatar_F_1";

    QuarloFlatAvatarSprites() = delete;

    // Every sprite of the atlas in the atlas's order; the atlas is released
    // afterwards (the sprites stay usable). Empty when it does not load.
    static engine::Task<std::vector<FlatAvatarSprite>> GetSpritesList();
    // The load of one sprite by name; a blank name loads the default sprite.
    // The caller releases a successful handle (ReleaseSprite).
    static engine::Task<engine::AssetHandle<engine::Sprite>> GetSpriteByNameAsync(
        std::string spriteName);
    // possibleSpriteKey when the atlas holds that sprite, else the default
    // (a blank key, an unknown atlas, a missing sprite or an atlas that fails
    // to load: the engine logs that failure).
    static engine::Task<std::string> Validate(std::string possibleSpriteKey);
    // Gives back the reference a successful load holds; others are ignored.
    static void ReleaseSprite(engine::AssetHandle<engine::Sprite>& handle);

    // "FlatAvatar[" + name + "]".
    static std::string SubKey(const std::string& spriteName);
    // "Avatar_F_1" → gender "F", id "1"; false for a name without both parts.
    static bool SplitName(const std::string& spriteName, std::string& gender, std::string& id);
    // A name without the 7-character clone suffix that copied sprites carry.
    static std::string WithoutCloneSuffix(std::string name);
};
