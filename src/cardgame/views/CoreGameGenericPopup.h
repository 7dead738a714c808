#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The match's generic message popup: a header, a text and a close button
// shown only when asked. Main thread only.
class CoreGameGenericPopup : public PopupView {
public:
    engine::Ref<engine::Text> HeaderTitle;
    engine::Ref<engine::Text> MainText;
    engine::Ref<engine::GameObject> _closeBtn;

    // Writes the two texts; the close button is active exactly when
    // shouldShowCloseBtn.
    virtual void Init(const std::string& headerTitle, const std::string& mainText,
                      bool shouldShowCloseBtn);
};
