/*
 * Keeps the goods bag's list, badge, tooltip and animations in step. Initialize has to come first:
 * it takes the animator that all the triggers go through and hands the starting goods to the base
 * button. UpdateGoods changes the list and then refreshes the badge and tooltip from it.
 * Animations that nobody waits for are passed to Forget, so several can run on the one animator at
 * the same time.
 */
#include "cardgame/views/GoodsInventoryView.h"

#include <string>
#include <utility>

#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/kinds/GoodCrown.h"
#include "goods/views/QuarloCometController.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

engine::Task<bool> WaitSeconds(float seconds) {
    return engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

}  // namespace

void GoodsInventoryView::Initialize(const InGameInventoryCommandDTO* inventoryData) {
    _animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    // The deep copy shares no good with the match record, so stacking goods in the bag later
    // cannot change the record.
    const QuarloGoodsList remainingGoods =
        inventoryData != nullptr ? inventoryData->GoodsList.DeepCopy() : QuarloGoodsList();
    QuarloGoodsTooltipButton::Initialize(&remainingGoods, &config, false, {});
}

void GoodsInventoryView::UpdateGoods(const QuarloGoodsList* newGoodsList,
                                     bool clearOldGoodsFromSameType) {
    if (newGoodsList == nullptr)
        return;
    engine::Forget(PlayAnimation(_notificationEntryTrigger), "GoodsInventoryView.UpdateGoods");
    // Clearing is a full pass of its own before anything is added: if two entries of one kind
    // arrive, clearing while adding would wipe the first. With 3 of a kind in the bag and 5
    // arriving, the bag ends with 5 when the flag is set and 8 when it is not. The argument must
    // not be the bag's own list, which would change under the loop.
    if (clearOldGoodsFromSameType)
        for (const auto& good : newGoodsList->Goods)
            goodsList.ClearGoodsOfType(good->TypeCode());
    goodsList.AccumulateGoods(*newGoodsList, true);
    SetGoodsCountText();
    if (QuarloGoodsListTooltipView* shown = tooltip.Get())
        if (engine::RectTransform* own = OwnRect())
            shown->Initialize(&goodsList, *own);
}

void GoodsInventoryView::SetGoodsCountText() {
    // Counts entries, not amounts: a stack of 5 of one kind and a stack of 2 of another show "2".
    const std::size_t count = goodsList.Goods.size();
    if (engine::RectTransform* container = goodsTextContainer.Get())
        container->GameObject().SetActive(count > 0);
    if (engine::Text* text = goodsCountText.Get())
        text->SetText(std::to_string(count));
}

void GoodsInventoryView::ShowTooltip() {
    if (goodsList.Goods.empty())
        return;
    QuarloGoodsTooltipButton::ShowTooltip();
    PlayPunchAnimation();
}

void GoodsInventoryView::CreateTooltip(const QuarloGoodsList& remainingGoods,
                                       const QuarloGoodsTooltipConfig* overrideConfig) {
    // The base call comes first because it sets the tooltip that the next lines subscribe to.
    QuarloGoodsTooltipButton::CreateTooltip(remainingGoods, overrideConfig);
    if (QuarloGoodsListTooltipView* made = tooltip.Get())
        made->OnShowAnimStart.Resubscribe(this, &GoodsInventoryView::PlayPunchAnimation);
}

void GoodsInventoryView::Destroyed() {
    // Unhooked while the tooltip reference can still be read, so a tooltip that outlives the bag
    // does not call a destroyed view.
    if (QuarloGoodsListTooltipView* shown = tooltip.Get())
        shown->OnShowAnimStart.Remove(this, &GoodsInventoryView::PlayPunchAnimation);
    QuarloGoodsTooltipButton::Destroyed();
}

void GoodsInventoryView::OnGoodsEnterInventory() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::LightImpact);
}

void GoodsInventoryView::PlayPunchAnimation() {
    // Sets the trigger directly instead of going through PlayAnimation, since nothing waits for
    // the punch to end.
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_punchAnimationTrigger);
}

engine::Task<void> GoodsInventoryView::PlayEntryAnimation(bool withDelay) {
    return Run(&GoodsInventoryView::EntryBody, this, withDelay);
}

engine::Task<void> GoodsInventoryView::EntryBody(bool withDelay) {
    if (withDelay)
        co_await WaitSeconds(_delayBeforeEntry);
    // Looked at after the delay, so goods that arrive during the wait still bring up the badge and
    // its notification.
    if (!goodsList.Goods.empty()) {
        SetGoodsCountText();
        engine::Forget(PlayAnimation(_notificationEntryTrigger),
                       "GoodsInventoryView.PlayEntryAnimation");
    }
    co_await PlayAnimation(_entryAnimTrigger);
}

engine::Task<void> GoodsInventoryView::PlayExitAnimation() {
    return Run(&GoodsInventoryView::ExitBody, this);
}

engine::Task<void> GoodsInventoryView::ExitBody() {
    // Not awaited, so the task's end follows the bag's own exit and not the notification's.
    engine::Forget(PlayAnimation(_notificationExitTrigger), "GoodsInventoryView.PlayExitAnimation");
    co_await PlayAnimation(_exitAnimTrigger);
}

void GoodsInventoryView::PlayOpenAnimation() {
    engine::Forget(PlayAnimation(_openBagTrigger), "GoodsInventoryView.PlayOpenAnimation");
}

void GoodsInventoryView::PlayCloseAnimation() {
    engine::Forget(PlayAnimation(_closeBagTrigger), "GoodsInventoryView.PlayCloseAnimation");
}

void GoodsInventoryView::PlayComet(const QuarloGoodsList* newGoodsList) {
    const GoodCrown* crown = newGoodsList != nullptr ? newGoodsList->GetGood<GoodCrown>() : nullptr;
    if (crown == nullptr)
        return;
    // A copy: the caller's list may change while the comet waits.
    std::shared_ptr<const QuarloGood> good(crown->DeepCopy());
    // The task takes over the copy, which keeps the good alive through the delays below.
    engine::Forget(Run(&GoodsInventoryView::PlayCometTask, this, std::move(good)),
                   "GoodsInventoryView.PlayComet");
}

engine::Task<void> GoodsInventoryView::PlayCometTask(
    std::shared_ptr<const QuarloGood> goodToComet) {
    // Each delay counts from the end of the one before, and the comet's flight is not awaited.
    // With delays of 0.2, 1 and 0.5 seconds the comet starts at 0.2, the bag opens at 1.2 and
    // closes at 1.7.
    co_await WaitSeconds(_delayBeforeCometStart);
    // A missing start anchor skips only the comet; the bag still opens and closes.
    if (engine::RectTransform* start = _cometStartRectTransform.Get())
        engine::Forget(QO::C().Comet().RunComet(*start, *goodToComet, false, {0, 0}, false, -1),
                       "GoodsInventoryView.PlayCometTask");
    co_await WaitSeconds(_delayBeforeBagOpen);
    PlayOpenAnimation();
    co_await WaitSeconds(_delayBeforeBagClose);
    PlayCloseAnimation();
}

// The trigger is taken by value and moved into the coroutine, so the text does not depend on the
// caller's string.
engine::Task<void> GoodsInventoryView::PlayAnimation(std::string trigger) {
    return Run(&GoodsInventoryView::AnimationBody, this, std::move(trigger));
}

engine::Task<void> GoodsInventoryView::AnimationBody(std::string trigger) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        co_return;
    animator->SetTrigger(trigger);
    co_await AnimatorExtensions::AwaitAnimation(_animator);
}

engine::RectTransform* GoodsInventoryView::OwnRect() {
    // Looked up on first use and then kept; a null result is not remembered, so the next call
    // tries again.
    if (!_rectTransform)
        _rectTransform = engine::Ref<engine::RectTransform>(GameObject().RectTransformOrNull());
    return _rectTransform.Get();
}
