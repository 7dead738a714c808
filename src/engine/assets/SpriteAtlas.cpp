/*
 * Turns a JSON description and a decoded texture into named sprites and looks them up by name.
 * FromData reads each entry through ReadFloats, checks its rectangle and stores a Sprite sharing
 * the one texture; a bad entry is skipped so the rest still load. SplitSubKey needs no atlas: it
 * cuts a combined key into the atlas's key and the name to give GetSprite.
 */
#include "engine/assets/SpriteAtlas.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An absent field counts as success and leaves `out` at the caller's default; a present one must
// be an array of exactly N numbers. On failure `out` may be partly overwritten, so the caller must
// discard it.
template <std::size_t N>
bool ReadFloats(const nlohmann::json& object, const char* name, std::array<float, N>& out) {
    auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_array() || it->size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number())
            return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromData(std::shared_ptr<const Texture> texture,
                                                   const nlohmann::json& data,
                                                   std::string_view source) {
    const std::string where(source);
    if (!texture || texture->Width() < 1 || texture->Height() < 1) {
        Log::Warn("Sprite atlas " + where + ": its texture holds no pixels");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_texture = texture;
    const auto sprites = data.is_object() ? data.find("sprites") : data.end();
    // Without sprites the result is still an atlas holding its texture, unlike the null returned
    // for a missing texture.
    if (!data.is_object() || sprites == data.end() || !sprites->is_object()) {
        Log::Warn("Sprite atlas " + where + ": no \"sprites\" object; the atlas is empty");
        return atlas;
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    for (const auto& [name, entry] : sprites->items()) {
        std::array<float, 4> rect{};
        std::array<float, 2> pivot{0.5f, 0.5f};
        std::array<float, 4> border{0, 0, 0, 0};
        float perUnit = 100;
        // ReadFloats accepts a missing field, so the required rect needs its own contains test.
        const bool wellFormed =
            entry.is_object() && entry.contains("rect") && ReadFloats(entry, "rect", rect) &&
            ReadFloats(entry, "pivot", pivot) && ReadFloats(entry, "border", border);
        // A value that is not a positive number keeps 100, and the sprite stays.
        if (wellFormed && entry.contains("pixelsPerUnit")) {
            if (entry["pixelsPerUnit"].is_number() && entry["pixelsPerUnit"].get<float>() > 0)
                perUnit = entry["pixelsPerUnit"].get<float>();
        }
        if (!wellFormed) {
            Log::Warn("Sprite atlas " + where + ": sprite '" + name +
                      "' has no well-formed rect, pivot or border; it is left out");
            continue;
        }
        const auto [x, y, w, h] = rect;
        if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width && y + h <= height)) {
            Log::Warn("Sprite atlas " + where + ": sprite '" + name + "' at [" + std::to_string(x) +
                      ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
                      std::to_string(h) + "] does not lie inside the " +
                      std::to_string(texture->Width()) + " x " + std::to_string(texture->Height()) +
                      " texture; it is left out");
            continue;
        }
        atlas->m_sprites[name] = std::make_shared<Sprite>(
            texture, engine::Rect{x, y, w, h}, Vector2{pivot[0], pivot[1]}, border, perUnit);
    }
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    // The map is sorted by key, so the names come out in that order.
    for (const auto& [name, sprite] : m_sprites)
        names.push_back(name);
    return names;
}

bool SpriteAtlas::SplitSubKey(std::string_view key, std::string& atlas, std::string& sprite) {
    const std::size_t open = key.find('[');
    // For "Hero[idle]", open is 4 and the size 10, so the name is the 4 characters from index 5.
    // "Hero[]" fails the size test.
    if (open == std::string_view::npos || open == 0 || key.size() < open + 3 || key.back() != ']')
        return false;
    atlas = std::string(key.substr(0, open));
    sprite = std::string(key.substr(open + 1, key.size() - open - 2));
    // Refuses further brackets, as in "A[b][c]". Both outputs are already written by then, so use
    // them only on true.
    return !sprite.empty() && sprite.find_first_of("[]") == std::string::npos;
}

}  // namespace engine
