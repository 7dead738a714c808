/*
 * Passes counter updates and the closing on to the floating animation, and gives direct access to
 * the counter text.
 */
#include "gondel/presentation/animations/SpecialCardDiscardAllView.h"

#include "gondel/presentation/animations/SpecialCardCounterText.h"

void SpecialCardDiscardAllView::UpdateCounter(int32_t value) {
    if (DiscardAllSpecialCardMVPAnimation* animation = discardAllSpecialCardMvpAnimation.Get())
        animation->DiscardAllCounterAnimation(value);
}

// Returns the animation's own task, so the awaiter resumes when the closing ends; a completed task
// keeps the call awaitable without one.
engine::Task<void> SpecialCardDiscardAllView::Destroy() {
    DiscardAllSpecialCardMVPAnimation* animation = discardAllSpecialCardMvpAnimation.Get();
    if (animation == nullptr)
        return engine::CompletedTask();
    return animation->Destroy();
}

int32_t SpecialCardDiscardAllView::Counter() const {
    return SpecialCardCounterText::Read(counter.Get());
}

void SpecialCardDiscardAllView::SetCounter(int32_t value) {
    SpecialCardCounterText::Write(counter.Get(), value);
}
