/*
 * Shows a set of goods in an overlay and lets a caller wait for its dismissal. ShowRewards creates
 * a completion source, AwaitClose hands out its task, and the button's click runs Close, which
 * completes it after the exit animation. AwaitClose must therefore be called after ShowRewards to
 * wait for that show.
 */
#include "offers/views/EndlessOffersRewardsOverlayView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace EndlessOffers {

void RewardsOverlayView::Start() {
    ButtonDoubleClickProtection* button = _button.Get();
    if (button == nullptr)
        return;
    button->RemoveAllOtherListeners();
    engine::Ref<RewardsOverlayView> self(this);
    // The action holds a reference rather than a bare pointer, so a click after the view is gone
    // does nothing.
    button->AddButtonClickedAction([self] {
        if (RewardsOverlayView* view = self.Get())
            engine::Forget(view->Close(), "RewardsOverlayView.Close");
    });
}

engine::Task<void> RewardsOverlayView::ShowRewards(QuarloGoodsList goodsList) {
    // Replaced before the first wait, so an AwaitClose made while the goods are being placed
    // already belongs to this show.
    _closeCompletionSource.emplace();
    engine::Ref<RewardsOverlayView> self(this);
    if (QuarloGoodsListView* goods = _goodsView.Get()) {
        // The list is a by-value parameter kept in the coroutine's frame, so its address stays
        // valid until the wait ends.
        auto showing = goods->Initialize(&goodsList);
        co_await showing;
        if (!self)
            co_return;
    }
    if (AnimatorExtensions::HasTrigger(_animator.Get(), _triggerEnter))
        _animator->SetTrigger(_triggerEnter);
}

engine::Task<void> RewardsOverlayView::AwaitClose() const {
    if (!_closeCompletionSource)
        return engine::CompletedTask();
    return _closeCompletionSource->Task();
}

engine::Task<void> RewardsOverlayView::Close() {
    // The close of the show this press dismisses, even if another show
    // starts while the exit plays.
    std::optional<engine::TaskCompletionSource<void>> closing = _closeCompletionSource;
    auto exiting = AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerExit);
    co_await exiting;
    // Only the local copy is used after the wait, so this needs no check that the view still
    // exists.
    if (closing)
        closing->TrySetResult();
}

}  // namespace EndlessOffers
