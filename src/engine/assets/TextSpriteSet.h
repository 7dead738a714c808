#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// The inline sprites a text can show with <sprite=...> tags, by index (0 is
// the first) and by name. A plain value type, shared between texts. A
// catalogue entry of this type names a JSON file
// {"sprites": [{"name": ..., "sprite": <a Sprite's key>}, ...]}, in index
// order (its loader is installed with the UI's types).
struct TextSpriteSet {
    static constexpr const char* TypeName = "TextSpriteSet";

    struct Entry {
        std::string name;
        std::shared_ptr<const Sprite> sprite;  // may be null (nothing drawn)
    };
    std::vector<Entry> sprites;

    // The index of the sprite with this exact name, or -1.
    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i].name == name)
                return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
