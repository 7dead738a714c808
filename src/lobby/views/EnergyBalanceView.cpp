#include "lobby/views/EnergyBalanceView.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/views/QuarloLobbyProgressBar.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

void EnergyBalanceView::Created() {
    _animator = GameObject().GetComponent<engine::Animator>();
    // Known before the base set-up shows the first balance: an unknown layer
    // would fire a clock trigger that no state consumes, and a later swap
    // would then bounce straight back.
    if (_animator)
        _animatorTimerLayerIndex = _animator->LayerIndex(_timerAnimatorLayerName);
    LobbyCurrencyBalanceView::Created();
    if (_tryAgainButton) {
        _tryAgainButton->RemoveAllOtherListeners();
        const engine::Ref<EnergyBalanceView> self(this);
        _tryAgainButton->AddButtonClickedAction([self] {
            if (self)
                self->TryAgainButtonClicked();
        });
    }
    // Every initialisation makes a new model: the view follows each one, not
    // only the first, or its clock and cap would stay on the old model.
    const engine::Ref<EnergyBalanceView> self(this);
    m_systemInitialized = EnergyRechargeController::OnEnergySystemInitialized().AddScoped([self] {
        if (self)
            self->InitializeEnergy();
    });
    if (EnergyRechargeController::Instance() != nullptr)
        InitializeEnergy();
}

void EnergyBalanceView::InitializeEnergy() {
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    if (energy == nullptr || energy->Model() == nullptr)
        return;
    const engine::Ref<EnergyBalanceView> self(this);
    m_rechargeError = energy->OnRechargeError.AddScoped([self] {
        if (self)
            self->ShowErrorBox();
    });
    m_timerChange =
        energy->Model()->OnEnergyRechargeTimerChange.AddScoped([self](engine::Duration remaining) {
            if (self)
                self->UpdateTimer(remaining);
        });
    // The new cap arrives as the bar's balance.
    m_capChange = energy->Model()->OnRechargeableEnergyCapChange.AddScoped([self](int64_t cap) {
        if (self)
            self->UpdateEnergyBar(cap);
    });
    if (_animator)
        _animatorTimerLayerIndex = _animator->LayerIndex(_timerAnimatorLayerName);
    // A view that woke before the lobby set the controller up showed its
    // balance without a cap: the bar catches up now.
    UpdateEnergyBar(GetCurrentBalance());
}

void EnergyBalanceView::Destroyed() {
    LobbyCurrencyBalanceView::Destroyed();
    m_systemInitialized.Reset();
    m_rechargeError.Reset();
    m_timerChange.Reset();
    m_capChange.Reset();
}

void EnergyBalanceView::SetBalanceText(int64_t balance) {
    if (_animator && GetLastSeenBalanceFromPrefs() < balance)
        _animator->SetTrigger(_energyIncreasedTriggerText);
    LobbyCurrencyBalanceView::SetBalanceText(balance);
    UpdateEnergyBar(balance);
}

void EnergyBalanceView::UpdateEnergyBar(int64_t newBalance) {
    // Before the energy controller exists there is no cap: the bar stays.
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    if (energy == nullptr || energy->Model() == nullptr)
        return;
    const int64_t lastSeen = GetLastSeenBalanceFromPrefs();
    const int64_t cap = energy->Model()->EnergyRechargeCap();
    if (_progressBar)
        engine::Forget(_progressBar->FillProgressBar(
                           static_cast<float>(cap), static_cast<float>(newBalance),
                           static_cast<float>(lastSeen == 0 ? newBalance : lastSeen)),
                       "EnergyBalanceView.UpdateEnergyBar");
    const bool atCap = newBalance >= cap;
    const std::string& trigger = atCap ? _swapToCapTriggerText : _swapToTimerTriggerText;
    const std::string& target = atCap ? _hideTimerStateName : _showTimerStateName;
    if (!_animator)
        return;
    const bool inTarget = _animatorTimerLayerIndex >= 0 &&
                          _animator->GetCurrentStateInfo(_animatorTimerLayerIndex).IsName(target);
    if (!inTarget)
        _animator->SetTrigger(trigger);
}

void EnergyBalanceView::UpdateTimer(engine::Duration nextBonusRemainingTime) {
    if (_timerText)
        _timerText->SetText(
            QuarloTimeSpanFormattingExtensions::FormatWithoutDays(nextBonusRemainingTime));
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    if (energy == nullptr || energy->Model() == nullptr)
        return;
    if (nextBonusRemainingTime <= engine::Duration::zero() && energy->Model()->IsFull())
        return;
    if (_energyToReceiveText)
        _energyToReceiveText->SetText(std::to_string(energy->Model()->NextRechargeEnergyAmount()));
}

void EnergyBalanceView::ShowErrorBox() {
    if (balanceText)
        balanceText->SetText(_errorText);
    if (_animator)
        _animator->SetTrigger(_animFullTriggerText);
}

void EnergyBalanceView::TryAgainButtonClicked() {
    if (_errorBox)
        _errorBox->SetActive(false);
    if (EnergyRechargeController* energy = EnergyRechargeController::Instance())
        energy->ClaimEnergyRecharge();
}
