#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class Animator;
}  // namespace engine

// The game's how-to-play pages. The match's nav bar opens it under the
// popup key "HowToPlay"; opened from a booster's help it enters through the
// pages animator's "SuperCube" trigger instead of the default entry. Main
// thread only.
class GondelHowToPlayPopup : public PopupView {
public:
    static constexpr const char* NEXT_PAGE_TRIGGER = "Next";
    static constexpr const char* PREVIOUS_PAGE_TRIGGER = "Previous";
    static constexpr const char* UNLOCK_FEATURE_PARAM_FORMAT = "Unlock_{0}";

    // Set in the template: the animator of the pages.
    engine::Ref<engine::Animator> _animator;

    // Takes value as the entry trigger when the pages animator has a trigger
    // of that name; otherwise nothing changes.
    void SetAlternativeEntryTrigger(const std::string& value);

    const std::string& AlternativeEntryTrigger() const { return _alternativeEntryTrigger; }
    bool HaveAlternativeEntryAnim() const { return _haveAlternativeEntryAnim; }

private:
    std::string _alternativeEntryTrigger;
    bool _haveAlternativeEntryAnim = false;
};
