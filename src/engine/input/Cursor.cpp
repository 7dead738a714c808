#include "engine/input/Cursor.h"

namespace engine {

void Cursor::Set(const std::shared_ptr<const Sprite>&, Vector2, CursorMode) {
    // Headless: no cursor to change. The window backend takes this over.
}

}  // namespace engine
