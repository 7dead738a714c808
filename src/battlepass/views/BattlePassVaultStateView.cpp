/*
 * Derives the vault's look from the model and drives the animator, the inherited balance text and
 * the tap with it. Initialize takes the model, then computes and stores the state; taps read that
 * stored state, so a change in the model counts only after another Initialize. A reveal marks the
 * model, fires its own trigger and ends in Initialize, which brings look and balance up to date.
 */
#include "battlepass/views/BattlePassVaultStateView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"

BattlePassVaultStatusType BattlePassVaultStateView::GetVaultState() const {
    if (_model == nullptr)
        return BattlePassVaultStatusType::Locked;
    // A vault in progress but not yet revealed falls through to the tier check below, so it reads
    // as NotAvailable or Locked until the reveal is stored.
    if (_model->IsVaultRevealed() && _model->VaultStagesInProgress())
        return _model->IsVaultLocked() ? BattlePassVaultStatusType::AvailableAndLocked
                                       : BattlePassVaultStatusType::Available;
    return _model->IsTierEligible(PREMIUM_TIER_INDEX) ? BattlePassVaultStatusType::NotAvailable
                                                      : BattlePassVaultStatusType::Locked;
}

void BattlePassVaultStateView::Initialize() {
    _model = &BattlePassModel::Instance();
    _currentState = GetVaultState();
    // A state missing from the map leaves the animator as it is; the balance is written either
    // way.
    if (const std::string* trigger = _animationsMap.First(_currentState))
        FireTrigger(*trigger);
    SetCoinsAmount(_model->GetVaultCurrentBalance());
}

engine::Task<void> BattlePassVaultStateView::TryRevealVault() {
    return Run(&BattlePassVaultStateView::RevealVault, this);
}

engine::Task<void> BattlePassVaultStateView::RevealVault() {
    BattlePassModel& model = BattlePassModel::Instance();
    if (!model.VaultStagesInProgress() || model.IsVaultRevealed())
        co_return;
    // Stored first: a popup closed during the animation does not replay it.
    model.SetVaultRevealed();
    FireTrigger(VAULT_REVEAL_TRIGGER);
    // _currentState keeps its earlier value through this wait, and taps are judged by it until
    // Initialize runs.
    auto wait = engine::Delay(engine::Milliseconds(REVEAL_ANIMATION_DELAY));
    co_await wait;
    Initialize();
}

void BattlePassVaultStateView::OnClick() {
    // Before the first Initialize the field still holds Locked, so a tap then makes the offer too.
    if (_currentState != BattlePassVaultStatusType::Locked &&
        _currentState != BattlePassVaultStatusType::AvailableAndLocked)
        return;
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        engine::Forget(
            controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
            "QuarloBattlePassController.OpenPassActivatePopup");
}

void BattlePassVaultStateView::Enabled() {
    if (auto* button = GameObject().GetComponent<engine::Button>())
        button->OnClick().AddListener(this, &BattlePassVaultStateView::OnClick);
    if (!_shouldCallInitOnNextEnable)
        return;
    // Cleared before the call, so one request gives one Initialize however many enablings follow.
    _shouldCallInitOnNextEnable = false;
    Initialize();
}

void BattlePassVaultStateView::FireTrigger(const std::string& trigger) {
    if (_animator && !trigger.empty())
        _animator->SetTrigger(trigger);
}
