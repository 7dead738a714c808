#pragma once

#include <memory>

#include "engine/core/Vector2.h"

namespace engine {

class Sprite;

enum class CursorMode { Auto, ForceSoftware };

// The mouse cursor's picture. Headless runs have no cursor, so Set does
// nothing there; a null sprite restores the system cursor.
class Cursor {
public:
    // `hotspot` is the click point in the sprite's pixels from its top left.
    static void Set(const std::shared_ptr<const Sprite>& sprite, Vector2 hotspot,
                    CursorMode mode = CursorMode::Auto);
};

}  // namespace engine
