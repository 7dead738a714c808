#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Types.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One value of the bid picker's strip: its number in a normal and a
// selected look, and a disabled look for the value the client may not bid.
class BidCellView : public engine::Component {
public:
    engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::GameObject> _disabledGraphic;
    engine::Ref<engine::Text> _selectedText;
    engine::Ref<engine::Text> _text;
    int32_t Value = 0;

    // Both texts show value; the disabled graphic shows exactly when
    // isBlocked, and a blocked cell's normal text takes _disabledColor.
    void Setup(int32_t value, bool isBlocked);
    // A blocked cell does not change; otherwise the selected text shows and
    // the normal one hides when isSelected, the other way round when not.
    void SetSelected(bool isSelected, bool isBlocked);
};
