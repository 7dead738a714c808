#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// One panel of the bets popup's stepper: its multiplier text ("x2"), or the
// locked look when no bet falls on it. Main thread only.
class PregamePopupBetPanel : public engine::Component {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::Text>> _topTexts;
    std::vector<engine::Ref<engine::Text>> _bottomTexts;
    engine::Ref<engine::GameObject> _lockPanel;

    // Every bottom text shows text; a blank text is ignored.
    void UpdateBottomText(const std::string& text);
    void LockPanel();
};
