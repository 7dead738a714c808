/*
 * Lists, loads and checks avatar sprites, and takes their names apart. Single sprites are loaded
 * by a sub-key, while the full list goes through the atlas itself. Validate and GetSpritesList
 * release the handles they load, but a handle from GetSpriteByNameAsync passes to the caller.
 */
#include "lobby/QuarloFlatAvatarSprites.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

}  // namespace

std::string QuarloFlatAvatarSprites::SubKey(const std::string& spriteName) {
    return std::string(ATLAS_KEY) + "[" + spriteName + "]";
}

std::string QuarloFlatAvatarSprites::WithoutCloneSuffix(std::string name) {
    // Removes one suffix at most: "Avatar_F_1(Clone)" has 17 characters and is cut to the 10 of
    // "Avatar_F_1".
    if (name.ends_with(CLONE_SUFFIX))
        name.resize(name.size() - CLONE_SUFFIX.size());
    return name;
}

engine::Task<std::vector<FlatAvatarSprite>> QuarloFlatAvatarSprites::GetSpritesList() {
    auto handle = co_await engine::Assets::Load<engine::SpriteAtlas>(ATLAS_KEY);
    std::vector<FlatAvatarSprite> sprites;
    if (const auto atlas = handle.Result()) {
        // The atlas is asked with its own unaltered name; only the name stored in the list is
        // stripped.
        for (const std::string& name : atlas->SpriteNames())
            sprites.push_back({WithoutCloneSuffix(name), atlas->GetSprite(name)});
        engine::Assets::Release(handle);
    }
    co_return sprites;
}

engine::Task<engine::AssetHandle<engine::Sprite>> QuarloFlatAvatarSprites::GetSpriteByNameAsync(
    std::string spriteName) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(spriteName))
        spriteName = DEFAULT_SPRITE;
    // Held in an optional so that the fallback can start after the try block, as co_await is not
    // allowed inside a catch handler. The try covers only the starting of the load; whatever the
    // await gives goes to the caller.
    std::optional<engine::Task<engine::AssetHandle<engine::Sprite>>> load;
    try {
        load.emplace(engine::Assets::Load<engine::Sprite>(SubKey(spriteName)));
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string(e.what()) + "could not find avatar by avatar id" +
                            spriteName);
    }
    if (!load)
        load.emplace(engine::Assets::Load<engine::Sprite>(SubKey(DEFAULT_SPRITE)));
    co_return co_await std::move(*load);
}

engine::Task<std::string> QuarloFlatAvatarSprites::Validate(std::string possibleSpriteKey) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(possibleSpriteKey))
        co_return std::string(DEFAULT_SPRITE);
    auto handle = co_await engine::Assets::Load<engine::Sprite>(SubKey(possibleSpriteKey));
    if (handle.Result() == nullptr)
        co_return std::string(DEFAULT_SPRITE);
    // The sprite was loaded only to prove that it exists, so its reference is given back at once.
    ReleaseSprite(handle);
    co_return possibleSpriteKey;
}

void QuarloFlatAvatarSprites::ReleaseSprite(engine::AssetHandle<engine::Sprite>& handle) {
    if (handle.Result() != nullptr)
        engine::Assets::Release(handle);
}

bool QuarloFlatAvatarSprites::SplitName(const std::string& spriteName, std::string& gender,
                                        std::string& id) {
    const size_t first = spriteName.find('_');
    // For "Avatar_F_1" the underscores are at 6 and 8, so the gender is the one character at 7 and
    // the id starts at 9. Later underscores stay in the id: "Avatar_F_1_b" gives "1_b".
    const size_t second = first == std::string::npos ? first : spriteName.find('_', first + 1);
    if (second == std::string::npos)
        return false;
    gender = spriteName.substr(first + 1, second - first - 1);
    id = spriteName.substr(second + 1);
    // Both outputs are already written here, even when the result is false: "Avatar__1" leaves an
    // empty gender, so the result must be checked before they are used.
    return !gender.empty() && !id.empty();
}
