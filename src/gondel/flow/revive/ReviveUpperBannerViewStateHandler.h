#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The upper banner of a revive popup, shown or hidden per screen. Hiding
// fires its exit trigger; an animated hide leaves the object active for the
// exit animation to play out.
class ReviveUpperBannerViewStateHandler : public engine::Component {
public:
    static constexpr const char* UPPER_BANNER_EXIT_TRIGGER = "Exit";

    // Set in the template.
    engine::Ref<engine::Animator> _animator;

    // Nothing when the banner's object already is in the asked state.
    void SetView(bool show, bool animate);

private:
    int32_t _exit = engine::Animator::StringToHash(UPPER_BANNER_EXIT_TRIGGER);
};
