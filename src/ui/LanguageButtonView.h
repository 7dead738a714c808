#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One button of the language selection popup: the language it names (as
// the localisation package names it), its background and its tick.
class LanguageButtonView : public engine::Component {
public:
    const std::string& Language() const { return _Language; }
    // Shows the tick exactly when turnOn, and colours the background
    // selectedColor when on, notSelectedColor when off.
    void SetLanguageButtonView(bool turnOn);

    std::string _Language;
    engine::Ref<engine::Image> _LanguageBG;
    engine::Ref<engine::GameObject> _selectedLanguageIcon;
    engine::Color notSelectedColor{1.0f, 0.95686275f, 0.92156863f, 1.0f};
    engine::Color selectedColor = engine::Color::White();
};
