#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"
#include "gondel/presentation/animations/SpecialCardView.h"

// The discard-all card's overlay: the count of cards thrown away, shown by
// the floating counter animation. Main thread only.
class SpecialCardDiscardAllView : public SpecialCardView {
public:
    // Set in the template.
    engine::Ref<engine::Text> counter;
    engine::Ref<DiscardAllSpecialCardMVPAnimation> discardAllSpecialCardMvpAnimation;

    // 1 makes the counter appear, every later value bumps it.
    void UpdateCounter(int32_t value);
    // The counter's closing; done at once without the animation.
    engine::Task<void> Destroy();

    // The counter text as a decimal (0 when it holds none); writing shows the
    // counter's object with the value.
    int32_t Counter() const;
    void SetCounter(int32_t value);
};
