/*
 * Loads a sprite by key and hands back the sprite alone, keeping the asset handle inside, and
 * builds such keys from a format.
 */
#include "album/views/AlbumKeyedSprite.h"

#include <optional>
#include <utility>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/Sprite.h"
#include "platform/common/QuarloKeyedAssets.h"

engine::Task<std::shared_ptr<const engine::Sprite>> AlbumKeyedSprite::GetKeyedAssetSprite(
    std::string key, std::string defaultKey) {
    auto load =
        QuarloKeyedAssets::TryLoadAsset<engine::Sprite>(std::move(key), std::move(defaultKey));
    std::optional<engine::AssetHandle<engine::Sprite>> handle = co_await load;
    if (!handle || !handle->IsValid())
        co_return nullptr;
    // Sprite and status are both read before Release, as the handle is not used after it; the
    // release also covers a load that failed.
    std::shared_ptr<const engine::Sprite> sprite = handle->Result();
    const bool succeeded = handle->Status() == engine::AssetStatus::Succeeded;
    QuarloKeyedAssets::Release(*handle);
    if (!succeeded)
        co_return nullptr;
    co_return sprite;
}

std::string AlbumKeyedSprite::Key(const std::string& format, int32_t value) {
    std::string key = format;
    const std::string placeholder = "{0}";
    // Just the first placeholder is replaced; a format without one comes back unchanged.
    const size_t at = key.find(placeholder);
    if (at != std::string::npos)
        key.replace(at, placeholder.size(), std::to_string(value));
    return key;
}
