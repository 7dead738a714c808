#pragma once

#include "cardgame/services/IDarkeningBackground.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The table's darkening screen: its entry and exit animations, as the
// table's darkening service shows and hides it. Main thread only.
class DarkeningBackground : public engine::Component, public IDarkeningBackground {
public:
    static constexpr const char* DARKEN_ENTRY_TRIGGER = "Darkning_Entry";
    static constexpr const char* DARKEN_EXIT_TRIGGER = "Darkning_Exit";

    // Set in the template.
    engine::Ref<engine::Animator> _animator;

    void ShowDarkeningScreen(bool show) override;
};
