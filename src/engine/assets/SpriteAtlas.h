#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

namespace engine {

// One texture with named sprite rectangles in it. Keyed loads reach a sprite
// of it by the sub-key "Atlas[sprite]" (see Assets), in the catalogue and in
// bundles alike.
//
// Its data file is JSON: {"texture": "atlas.png", "sprites": {"name":
// {"rect": [x, y, width, height], "pivot": [x, y], "border": [l, b, r,
// t], "pixelsPerUnit": n}}}, rectangles in texture pixels from the bottom
// left. A rectangle without area or not inside the texture is refused with a
// Warn: that sprite is absent rather than reading outside the pixels.
class SpriteAtlas {
public:
    static constexpr const char* TypeName = "SpriteAtlas";

    // The atlas described by `data` over `texture` (decoded). `source`
    // names the data in Warn lines.
    static std::shared_ptr<SpriteAtlas> FromData(std::shared_ptr<const Texture> texture,
                                                 const nlohmann::json& data,
                                                 std::string_view source);

    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    std::vector<std::string> SpriteNames() const;
    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }

    // Splits "Atlas[sprite]" into its two keys; false for any other key.
    static bool SplitSubKey(std::string_view key, std::string& atlas, std::string& sprite);

private:
    std::shared_ptr<const Texture> m_texture;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace engine
