#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The floating counter of the discard-all special card: the count of cards
// discarded so far grows in at the first card and punches at each later
// one; closing bursts a copy of the effect (which outlives the counter) and
// fades the counter out. The discard-all view drives it. Main thread only.
class DiscardAllSpecialCardMVPAnimation : public engine::Component {
public:
    static constexpr float DO_SCALE_DURATION = 0.4f;
    static constexpr float DO_SCALE_END_VALUE = 1;
    static constexpr float DO_FADE_END_VALUE = 1;
    static constexpr float DO_FADE_DURATION = 0.2f;
    static constexpr float DO_PUNCH_SCALE_DURATION = 0.15f;
    static constexpr float DO_PUNCH_SCALE_FACTOR = -0.3f;

    // Set in the template.
    // Milliseconds between the closing burst and the fade-out.
    int32_t DELAY_BEFORE_FADE_OUT = 500;
    // The burst played when the effect closes.
    engine::Ref<engine::ParticleSystem> counterVfx;
    // The floating counter: its object is scaled, its group faded.
    engine::Ref<engine::CanvasGroup> floatingNumber;
    engine::Ref<engine::Text> numberText;

    // Shows the new count: at 1 the counter grows in from nothing, at any
    // other count it punches.
    void DiscardAllCounterAnimation(int32_t counterValue);
    // Plays a copy of the burst under this object's grandparent (the scene's
    // root without one), destroyed once its particles have ended, waits DELAY_BEFORE_FADE_OUT
    // ("Delay before VFX", an Animation task) and, while this object still exists, fades the
    // counter out. Completes (without the fade) when the object is gone.
    engine::Task<void> Destroy();

private:
    static engine::Task<void> FadeOutAfterDelay(
        engine::Ref<DiscardAllSpecialCardMVPAnimation> self);
};
