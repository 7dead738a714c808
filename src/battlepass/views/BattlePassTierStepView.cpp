/*
 * Shows one step's goods as a tile, answers taps with feedback and a tooltip, and takes the player
 * through a claim. Init stores the goods, status and indexes that the later methods read. A claim
 * locks both buttons and subscribes to two model events; ChangeCollectStatus ends it as collected
 * and ResetButtonToClaim returns it to the claimable look, each only for this tile's own tier and
 * step. Disabled and Enabled carry the animator's state across a period of inactivity.
 */
#include "battlepass/views/BattlePassTierStepView.h"

#include "battlepass/IBattlePassPopupView.h"
#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/QuarloTextTooltipView.h"

namespace {

// The pass popup above the tile, where the claimed goods' trails end.
engine::Transform* EnclosingPopup(engine::Transform& from) {
    // The walk starts at the given transform itself and the nearest match wins; null means that
    // the root was passed without one.
    for (engine::Transform* at = &from; at != nullptr; at = at->Parent()) {
        engine::GameObject& object = at->GameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (dynamic_cast<IBattlePassPopupView*>(&object.ComponentAt(i)) != nullptr)
                return at;
    }
    return nullptr;
}

}  // namespace

void BattlePassTierStepView::Created() {
    // Only fills a gap: a text set on the template is kept.
    if (_tooltipUnlockedText.empty())
        _tooltipUnlockedText = DEFAULT_TOOLTIP_UNLOCK_TEXT;
}

void BattlePassTierStepView::Start() {
    _rectTransform = GameObject().RectTransformOrNull();
    // Drops any handlers bound earlier, so that a click cannot run an action twice. With empty
    // handles it removes nothing.
    UnbindButtons();
    BindButtons();
}

void BattlePassTierStepView::BindButtons() {
    // The returned handler is kept because UnbindButtons needs it to remove this very action.
    if (_actionButton)
        m_actionHandler = ButtonUtils::GetButtonDoubleClickProtection(*_actionButton)
                              .AddButtonClickedAction([this] { ActionButtonClicked(); });
    if (_claimButton)
        m_claimHandler = ButtonUtils::GetButtonDoubleClickProtection(*_claimButton)
                             .AddButtonClickedAction([this] { ClaimButtonClicked(); });
}

void BattlePassTierStepView::UnbindButtons() {
    if (_actionButton && m_actionHandler)
        ButtonUtils::GetButtonDoubleClickProtection(*_actionButton)
            .RemoveButtonClickedAction(m_actionHandler);
    if (_claimButton && m_claimHandler)
        ButtonUtils::GetButtonDoubleClickProtection(*_claimButton)
            .RemoveButtonClickedAction(m_claimHandler);
    // Emptied so that a second call does not try to remove the same handlers again.
    m_actionHandler = {};
    m_claimHandler = {};
}

void BattlePassTierStepView::Init(BattlePassTileStatus battlePassTileStatus,
                                  const QuarloGoodsList& goodsList, int32_t stepIndex,
                                  int32_t tierIndex, bool shouldAnimateImmidiate) {
    // The tile keeps its own copy, since HandleGoods removes entries from it.
    _goodsList = goodsList;
    _battlePassTileStatus = battlePassTileStatus;
    _stepIndex = stepIndex;
    _tierIndex = tierIndex;
    // A list that is empty or holds nothing but zero coins overrides the status passed in with L,
    // and the adapter is not called.
    if (!_goodsList.Goods.empty() && !IsGoodsListOnlyZeroCoins(_goodsList))
        HandleGoods();
    else
        _battlePassTileStatus = BattlePassTileStatus::L;
    // The look then waits until someone calls TriggerAnimatorStateFromStatus, as the stage row
    // does after its bar has filled.
    if (!shouldAnimateImmidiate)
        return;
    // Only C has a separate key for the immediate look; the other statuses use the same key here
    // as later.
    TriggerAnimatorStateFromStatus(_battlePassTileStatus == BattlePassTileStatus::C
                                       ? std::string(CLAIM_IMMEDIATE_TRIGGER)
                                       : BattlePassTileStatusKey(_battlePassTileStatus));
}

void BattlePassTierStepView::HandleGoods() {
    if (_goodsList.Goods.empty() || !goodsHolder)
        return;
    // Over a copy: removing from the list being walked would skip goods.
    const QuarloGoodsList copy = _goodsList;
    for (const auto& good : copy.Goods)
        if (good && good->Quantity == 0)
            _goodsList.ClearGoodsOfType(good->TypeCode());
    // The removal may have left nothing to show.
    if (_goodsList.Goods.empty())
        return;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr || controller->GoodsGameAdapter() == nullptr)
        return;
    controller->GoodsGameAdapter()->PopulateGoods(_goodsList, goodsHolder.Get(), nullptr,
                                                  std::nullopt);
}

// True for a single GoodCoins of quantity 0. A single GoodCoins of 100, a single good of another
// kind at 0, or two goods of any kind give false.
bool BattlePassTierStepView::IsGoodsListOnlyZeroCoins(const QuarloGoodsList& goodsList) {
    if (goodsList.Goods.size() != 1 || !goodsList.Goods[0])
        return false;
    const QuarloGood& good = *goodsList.Goods[0];
    return dynamic_cast<const GoodCoins*>(&good) != nullptr && good.Quantity == 0;
}

// Without a key the stored status decides. The walk does not stop at a match, so a key listed
// twice sets both triggers, and a key that is not listed leaves the animator as it is.
void BattlePassTierStepView::TriggerAnimatorStateFromStatus(std::optional<std::string> key) {
    const std::string wanted = key ? *key : BattlePassTileStatusKey(_battlePassTileStatus);
    if (!animatior)
        return;
    for (const auto& pair : tierStepStateToAnimationTrigger.KeyValuePairs)
        if (pair.Key == wanted && !pair.Value.empty())
            animatior->SetTrigger(pair.Value);
}

void BattlePassTierStepView::TryPlayHaptics() {
    // Tier 0 gets the weak preset and tiers from 1 up the medium one.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayHaptic(_tierIndex > 0 ? BattlePassHapticsConstants::MediumPreset
                                                 : BattlePassHapticsConstants::WeakPreset);
}

void BattlePassTierStepView::TryPlayAudio() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayClip(_clickAudioClip, false);
}

void BattlePassTierStepView::ActionButtonClicked() {
    TryPlayHaptics();
    TryPlayAudio();
    if (_genericPunchAnimation)
        _genericPunchAnimation->PunchAnimation(false);
    HandleTooltips();
}

// Returns a reference to one of the tile's own strings, so it must not be kept beyond the tile.
const std::string& BattlePassTierStepView::GetTooltipTextByTileState() const {
    switch (_battlePassTileStatus) {
        case BattlePassTileStatus::C:
            return _tooltipUnlockedText;
        case BattlePassTileStatus::A:
            return _tooltipCompletedText;
        default:
            return _regularStepIncompletedTooltipText;
    }
}

void BattlePassTierStepView::HandleTooltips() {
    if (!canOpenTooltip)
        return;
    // Checked before the flag drops: leaving here keeps canOpenTooltip true, so a later tap can
    // try again. The rect is set in Start.
    if (!_rectTransform) {
        QuarloLogger::Error("Can't get the step's rect transform");
        return;
    }
    canOpenTooltip = false;
    for (QuarloTooltipBaseView* tooltip :
         {static_cast<QuarloTooltipBaseView*>(_goodsListTooltipView.Get()),
          static_cast<QuarloTooltipBaseView*>(_textTooltipView.Get())}) {
        if (tooltip == nullptr)
            continue;
        // Both tooltips get the handler, since either may be the one shown. Removing it first
        // keeps repeated taps from piling up subscriptions.
        tooltip->OnHideAnimEnded.Remove(this, &BattlePassTierStepView::OnTooltipHidden);
        tooltip->OnHideAnimEnded.Add(this, &BattlePassTierStepView::OnTooltipHidden);
    }
    // Two or more goods open the list tooltip. A single good opens the text one, and so do several
    // goods when the tile has no list tooltip.
    if (_goodsList.Goods.size() > 1 && _goodsListTooltipView) {
        _goodsListTooltipView->GameObject().SetActive(true);
        _goodsListTooltipView->Initialize(&_goodsList, *_rectTransform);
        _goodsListTooltipView->PlayShowAnimation();
    } else if (_textTooltipView) {
        _textTooltipView->GameObject().SetActive(true);
        QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
        _textTooltipView->Initialize(
            *_rectTransform, GetTooltipTextByTileState(),
            controller != nullptr ? controller->SoundsGameAdapter() : nullptr);
        _textTooltipView->PlayShowAnimation();
    }
}

void BattlePassTierStepView::OnTooltipHidden() {
    // The cooldown starts only once the hide animation has ended, so the time the tooltip stays
    // open does not count towards it.
    engine::Forget(Run(&BattlePassTierStepView::SetTooltipsAllowed, this),
                   "BattlePassTierStepView.SetTooltipsAllowed");
}

engine::Task<void> BattlePassTierStepView::SetTooltipsAllowed() {
    // A cooldown of 1.5 seconds becomes 1500 milliseconds.
    auto wait =
        engine::Delay(engine::Milliseconds(static_cast<int64_t>(_tooltipCooldown * 1000.0f)));
    co_await wait;
    canOpenTooltip = true;
}

void BattlePassTierStepView::ClaimButtonClicked() {
    TryPlayHaptics();
    TryPlayAudio();
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    // A claim tap on a tier the player is not eligible for leads to the activation popup and
    // leaves the tile's state alone.
    if (!BattlePassModel::Instance().IsTierEligible(_tierIndex)) {
        engine::Forget(
            controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
            "QuarloBattlePassController.OpenPassActivatePopup");
        return;
    }
    HandleEligibleTier();
}

void BattlePassTierStepView::HandleEligibleTier() {
    // In any other status the tap ends with the haptic and the sound.
    if (_battlePassTileStatus == BattlePassTileStatus::C)
        OnCollectButtonClicked();
}

void BattlePassTierStepView::OnCollectButtonClicked() {
    // One claim at a time: a second one would subscribe again and send another request.
    if (_waitingForClaimResponse)
        return;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    // The flag, the buttons and the subscriptions are all in place before the request starts, so
    // an answer that comes during the call still finds the tile listening.
    _waitingForClaimResponse = true;
    SetBothButtonsInteractable(false);
    TriggerAnimatorStateFromStatus(std::string(LOADING_KEY_TEXT));
    BattlePassModel& model = BattlePassModel::Instance();
    model.OnPrizesCollected.Add(this, &BattlePassTierStepView::ChangeCollectStatus);
    model.OnMinorPopupClosed.Add(this, &BattlePassTierStepView::ResetButtonToClaim);
    engine::Forget(controller->ClaimTierStepRewardRequested(_tierIndex, _stepIndex, nullptr, {}),
                   "QuarloBattlePassController.ClaimTierStepRewardRequested");
}

void BattlePassTierStepView::ChangeCollectStatus(int32_t tier, int32_t stage) {
    // Another tile's claim: this one keeps waiting for its own outcome.
    if (tier != _tierIndex || stage != _stepIndex - 1)
        return;
    if (_goodsListView) {
        engine::Transform* popup = EnclosingPopup(Transform());
        // Without an enclosing popup the tile's own transform serves as the target.
        engine::Forget(
            _goodsListView->PlaySecondaryTrails(popup != nullptr ? popup : &Transform(), true),
            "QuarloGoodsListView.PlaySecondaryTrails");
    }
    UnsubscribeFromModel();
    // Set before the trigger, because the call without a key reads the stored status.
    _battlePassTileStatus = BattlePassTileStatus::A;
    TriggerAnimatorStateFromStatus();
    _waitingForClaimResponse = false;
    SetBothButtonsInteractable(true);
}

void BattlePassTierStepView::ResetButtonToClaim() {
    // Another claim's error popup closed: this one keeps waiting.
    const BattlePassModel& model = BattlePassModel::Instance();
    // Here the step is compared without the shift used in ChangeCollectStatus: a tile with
    // _stepIndex 5 matches a last attempt of 5.
    if (model.LastClaimAttemptTierId != _tierIndex || model.LastClaimAttemptStepId != _stepIndex)
        return;
    UnsubscribeFromModel();
    _waitingForClaimResponse = false;
    SetBothButtonsInteractable(true);
    // Going back to the claim look is enough: the loading look was set by key and left
    // _battlePassTileStatus alone, so a tile still in C can be claimed again.
    TriggerAnimatorStateFromStatus(std::string("C"));
}

// Both outcomes end both subscriptions, or a tile that was collected would still react to a popup
// closing later.
void BattlePassTierStepView::UnsubscribeFromModel() {
    BattlePassModel& model = BattlePassModel::Instance();
    model.OnPrizesCollected.Remove(this, &BattlePassTierStepView::ChangeCollectStatus);
    model.OnMinorPopupClosed.Remove(this, &BattlePassTierStepView::ResetButtonToClaim);
}

void BattlePassTierStepView::SetBothButtonsInteractable(bool interactable) {
    if (_actionButton)
        _actionButton->SetInteractable(interactable);
    if (_claimButton)
        _claimButton->SetInteractable(interactable);
}

void BattlePassTierStepView::SetButtonInteraction(bool interactive) {
    if (_actionButton)
        _actionButton->SetInteractable(interactive);
}

void BattlePassTierStepView::Disabled() {
    // The object is already going inactive here: the animator's own switch
    // says whether it was playing.
    if (!animatior || !animatior->IsEnabled())
        return;
    // Layer 0 is the one layer saved, and the one Enabled plays again.
    const engine::AnimatorStateInfo state = animatior->GetCurrentStateInfo(0);
    savedStateHash = state.FullPathHash();
    savedNormalizedTime = state.NormalizedTime();
}

void BattlePassTierStepView::Enabled() {
    // A hash of 0 stands for nothing saved, as on the first activation.
    if (!animatior || savedStateHash == 0)
        return;
    animatior->Play(savedStateHash, 0, savedNormalizedTime);
    // An update of zero length follows Play so that the restored state is applied now, without
    // moving its time on.
    animatior->Update(engine::Duration::zero());
    // Forgotten after use, so one saved state is restored once.
    savedStateHash = 0;
    savedNormalizedTime = 0;
}

void BattlePassTierStepView::Destroyed() {
    if (_actionButton && _claimButton)
        UnbindButtons();
    // The tile may go while its claim is still pending, and the model's events must not be left
    // calling an object that is gone.
    UnsubscribeFromModel();
}
