/*
 * Shows won goods in an overlay and reports when the player has closed it. Enabling the view binds
 * the close button and plays the entry animation; a click runs ClosePopupTask, which plays the
 * exit animation and then completes _viewCloseCompletionSource. A caller that wants to wait must
 * call InitViewAsync before CloseCompletionSource, because the source exists only from then on.
 * FinalChallengeClaimView adds an action that follows the base close.
 */
#include "missions/views/ChallengeClaimView.h"

#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

IGoodsGameAdapter* Goods() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    return controller != nullptr ? controller->GoodsGameAdapter : nullptr;
}

}  // namespace

void ChallengeClaimView::Enabled() {
    if (engine::Button* button = _closeButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { CloseClicked(); });
    }
    engine::Forget(TriggerAnimationAndAwait(_triggerPopupEntry), "ChallengeClaimView.Entry");
}

void ChallengeClaimView::InitView(const QuarloGoodsList& goodsList) {
    if (IGoodsGameAdapter* goods = Goods())
        goods->PopulateGoods(goodsList, _goodsViewContainer.Get(), nullptr, GOODS_LOCATION);
}

engine::Task<void> ChallengeClaimView::InitViewAsync(const QuarloGoodsList& goodsList) {
    // Created before the adapter is looked up, so the caller can still wait for the close when
    // there is no adapter to show the goods.
    _viewCloseCompletionSource.emplace();
    IGoodsGameAdapter* goods = Goods();
    if (goods == nullptr)
        co_return;
    engine::TaskCompletionSource<void> populated;
    // The callback captures its own copy of the source, not a reference into this coroutine's
    // frame.
    goods->PopulateGoods(
        goodsList, _goodsViewContainer.Get(), [populated](auto) { populated.TrySetResult(); },
        GOODS_LOCATION);
    co_await populated.Task();
}

engine::Task<void> ChallengeClaimView::CloseCompletionSource() {
    if (!_viewCloseCompletionSource)
        return engine::CompletedTask();
    return _viewCloseCompletionSource->Task();
}

void ChallengeClaimView::CloseClicked() {
    engine::Forget(ClosePopupTask(), "ChallengeClaimView.Close");
}

engine::Task<void> ChallengeClaimView::ClosePopupTask() {
    // The view can be destroyed while the exit animation plays, so self is tested before a member
    // is touched again.
    engine::Ref<ChallengeClaimView> self(this);
    co_await TriggerAnimationAndAwait(_triggerPopupExit);
    if (self && _viewCloseCompletionSource)
        _viewCloseCompletionSource->TrySetResult();
}

engine::Task<void> ChallengeClaimView::TriggerAnimationAndAwait(std::string trigger) {
    return AnimatorExtensions::AwaitAnimationTrigger(_animator, std::move(trigger));
}

void FinalChallengeClaimView::InitView(const QuarloGoodsList& goodsList,
                                       std::function<void()> onClosePopupAction) {
    _onClosePopupAction = std::move(onClosePopupAction);
    ChallengeClaimView::InitView(goodsList);
}

// A close click reaches this override because CloseClicked calls the virtual ClosePopupTask. The
// base part completes the close source first; the action comes after it, and is not run if the
// view was destroyed meanwhile.
engine::Task<void> FinalChallengeClaimView::ClosePopupTask() {
    engine::Ref<FinalChallengeClaimView> self(this);
    auto base = ChallengeClaimView::ClosePopupTask();
    co_await base;
    if (self && _onClosePopupAction)
        _onClosePopupAction();
}
