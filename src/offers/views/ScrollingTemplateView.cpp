#include "offers/views/ScrollingTemplateView.h"

#include <cstdint>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "offers/views/OfferView.h"

namespace IncrementalOffers {

engine::Vector2 ScrollingTemplateView::GetNewScrollPosition(int32_t childIndex) {
    engine::RectTransform* container = offerViewsContainer.Get();
    if (container == nullptr)
        return {};
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    const int32_t count = container->ChildCount();
    int32_t k = childIndex == 0 ? 1 : childIndex;
    if (k == count - 1)
        k = count - 2;
    if (k < 0 || k >= count)
        return {};
    engine::Vector3 viewport;
    if (scrollView.Get() != nullptr && scrollView->Viewport() != nullptr)
        viewport = scrollView->Viewport()->LocalPosition();
    const engine::Vector3 child = container->GetChild(k)->LocalPosition();
    return {-(viewport.x + child.x), -(viewport.y + child.y)};
}

void ScrollingTemplateView::InitializeAtChildIndex(int32_t currentStep) {
    const engine::Vector2 position = GetNewScrollPosition(currentStep);
    if (engine::RectTransform* container = offerViewsContainer.Get())
        container->SetLocalPosition({position.x, position.y, 0});
}

engine::Sequence ScrollingTemplateView::ScrollWithBump(engine::Vector2 target) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    engine::RectTransform* container = offerViewsContainer.Get();
    if (container == nullptr)
        return sequence;
    const float punch = target.x < container->LocalPosition().x ? -punchStrength : punchStrength;
    sequence.Append(engine::Tweens::LocalMove(*container, {target.x, target.y, 0},
                                              engine::Seconds(scrollingDuration * 0.85)));
    sequence.Append(engine::Tweens::PunchPosition(*container, {punch, 0, 0},
                                                  engine::Seconds(scrollingDuration * 0.15),
                                                  /*vibrato=*/3, /*elasticity=*/0));
    return sequence;
}

engine::Tween ScrollingTemplateView::ScrollWithoutBump(engine::Vector2 target) {
    engine::RectTransform* container = offerViewsContainer.Get();
    if (container == nullptr)
        return {};
    return engine::Tweens::LocalMove(*container, {target.x, target.y, 0},
                                     engine::Seconds(scrollingDuration));
}

engine::Task<void> ScrollingTemplateView::AnimateMoveToNextOffer(int32_t newStep) {
    const engine::Vector2 target = GetNewScrollPosition(newStep);
    engine::RectTransform* container = offerViewsContainer.Get();
    const int32_t count = container == nullptr ? 0 : container->ChildCount();
    engine::Tween moving = 2 <= newStep && newStep < count - 1
                               ? static_cast<engine::Tween>(ScrollWithBump(target))
                               : ScrollWithoutBump(target);
    auto done = moving.Completion();
    co_await done;
}

engine::Task<void> ScrollingTemplateView::AnimateResetView() {
    engine::Ref<ScrollingTemplateView> self(this);
    engine::Tween scrolling = ScrollWithBump(GetNewScrollPosition(0));
    auto locking = AnimateResetAllOfferViews();
    auto scrolled = scrolling.Completion();
    co_await scrolled;
    co_await locking;
    if (self.Get() == nullptr)
        co_return;
    if (OfferView* first = ViewAt(0)) {
        auto opening = first->TriggerAnimation(Offer::OfferState::Awaiting);
        co_await opening;
    }
}

engine::Task<void> ScrollingTemplateView::AnimateResetAllOfferViews() {
    if (offerViewsArray.empty())
        co_return;
    const auto interval = engine::Milliseconds(static_cast<int64_t>(
        scrollingDuration / static_cast<float>(offerViewsArray.size()) * 1000));
    engine::Ref<ScrollingTemplateView> self(this);
    for (std::size_t i = offerViewsArray.size(); i-- > 0;) {
        if (self.Get() == nullptr)
            co_return;
        if (OfferView* view = offerViewsArray[i].Get())
            engine::Forget(view->TriggerAnimation(Offer::OfferState::Locked),
                           "OfferView.TriggerAnimation");
        auto waiting = engine::Delay(interval);
        co_await waiting;
    }
}

}  // namespace IncrementalOffers
