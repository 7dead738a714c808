/*
 * Runs a popup that shows the goods of the model's jackpot record, claims them and goes away on a
 * tap. Start launches one chain that nobody awaits: the goods are placed first, and the claim, the
 * button and the entry animation follow only if the popup is still open by then. ClosePopup ends
 * the popup from two sides, the tap and a record without goods, and m_closed tells the waiting
 * chain about it.
 */
#include "crafting/views/TierAssignJackpotCollectPopupView.h"

#include <memory>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/ShowJackpotGoods.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void TierAssignJackpotCollectPopupView::Initialize(IQuarloPopupRef* popupRef) {
    thisPopupRef = popupRef;
}

void TierAssignJackpotCollectPopupView::Start() {
    engine::Forget(ShowJackpotCollectOverlay(), "TierAssignJackpotCollectPopupView");
}

engine::Task<void> TierAssignJackpotCollectPopupView::ShowJackpotCollectOverlay() {
    return Run(&TierAssignJackpotCollectPopupView::RunOverlay, this);
}

engine::Task<void> TierAssignJackpotCollectPopupView::RunOverlay() {
    const engine::Task<void> goods = PopulateJackpotGoods();
    co_await goods;
    if (!m_closed)
        engine::Forget(ShowAwardScreen(), "TierAssignJackpotCollectPopupView");
}

engine::Task<void> TierAssignJackpotCollectPopupView::PopulateJackpotGoods() {
    return Run(&TierAssignJackpotCollectPopupView::RunPopulate, this);
}

engine::Task<void> TierAssignJackpotCollectPopupView::RunPopulate() {
    const std::shared_ptr<CraftingJackpotResponseModel> jackpot =
        QuarloCraftingModel::Instance().JackpotModel;
    // ClosePopup sets m_closed before this task ends, so the test in RunOverlay already sees it
    // and no claim is made.
    if (!jackpot || jackpot->Jackpot.Goods.empty()) {
        ClosePopup();
        co_return;
    }
    const engine::Task<void> shown = ShowJackpotGoods(rewardGoodsContainer.Get(), jackpot->Jackpot);
    co_await shown;
}

engine::Task<void> TierAssignJackpotCollectPopupView::ShowAwardScreen() {
    return Run(&TierAssignJackpotCollectPopupView::RunAwardScreen, this);
}

engine::Task<void> TierAssignJackpotCollectPopupView::RunAwardScreen() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller != nullptr) {
        const engine::Task<void> claim = controller->ClaimJackpotAndUpdateModel();
        co_await claim;
    }
    // Armed after the claim has been awaited, so a tap cannot close the popup halfway through it,
    // but before the entry, so the player need not sit through the animation.
    if (progressButton) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*progressButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnProgressButtonClicked(); });
    }
    // Looked up again, since the instance may have changed while the claim was awaited.
    controller = QuarloCraftingController::Instance();
    if (controller != nullptr)
        engine::Forget(controller->PlayHapticPattern(entryAnimationHapticPattern),
                       "TierAssignJackpotCollectPopupView");
    const engine::Task<void> entry = TriggerAnimationAndAwait(_entryTrigger);
    co_await entry;
}

void TierAssignJackpotCollectPopupView::OnProgressButtonClicked() {
    ClosePopup();
}

void TierAssignJackpotCollectPopupView::ClosePopup() {
    // The handle goes with the popup: close it once. The popup goes at the
    // end of the frame; the mark keeps the rest of a flow from claiming.
    if (!m_closed && thisPopupRef != nullptr)
        thisPopupRef->Close();
    m_closed = true;
    engine::Forget(TriggerAnimationAndAwait(_exitTrigger), "TierAssignJackpotCollectPopupView");
}

engine::Task<void> TierAssignJackpotCollectPopupView::TriggerAnimationAndAwait(
    std::string trigger) {
    return Run(&TierAssignJackpotCollectPopupView::RunTrigger, this, std::move(trigger));
}

// The zero step lets the animator take up the trigger, and the state is read a frame later, so
// that the length belongs to the triggered state and not to the one before it.
engine::Task<void> TierAssignJackpotCollectPopupView::RunTrigger(std::string trigger) {
    if (!_animator)
        co_return;
    _animator->SetTrigger(trigger);
    _animator->Update(engine::Duration{});
    const engine::Task<void> frame = engine::NextFrame();
    co_await frame;
    // The animator can go away during the frame's wait, so the reference is tested again before
    // use.
    if (!_animator)
        co_return;
    // A state without clips counts as length 0, which makes the delay below one of 0 ms.
    const float length =
        _animator->CurrentClipCount(0) > 0 ? _animator->GetCurrentStateInfo(0).Length() : 0;
    const engine::Task<bool> played =
        engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
    co_await played;
}
