#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "lobby/views/LobbyCurrencyBalanceView.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class ButtonDoubleClickProtection;
class QuarloLobbyProgressBar;

// The energy balance with its fill bar against the recharge cap, the
// recharge clock, the energy of the next recharge and the claim-error box
// with its try-again button. Its energy wiring follows the energy
// controller's model of each OnEnergySystemInitialized (and the current one
// when it wakes); until the first the bar is left as it is. The clock hides through "SwapToCap"
// when energy reaches the cap and shows through "SwapToTimer" below it, each fired only when the
// "Timer" layer is not already in the matching state. Main thread only.
class EnergyBalanceView : public LobbyCurrencyBalanceView {
public:
    // Fires _energyIncreasedTriggerText when the balance is above the last
    // seen one, writes it as the base does, then updates the bar.
    void SetBalanceText(int64_t balance) override;
    virtual void UpdateEnergyBar(int64_t newBalance);
    virtual void UpdateTimer(engine::Duration nextBonusRemainingTime);

    engine::Ref<QuarloLobbyProgressBar> _progressBar;
    engine::Ref<engine::GameObject> _errorBox;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<ButtonDoubleClickProtection> _tryAgainButton;
    engine::Ref<engine::Text> _energyToReceiveText;
    std::string _errorText = "ERROR";
    std::string _swapToCapTriggerText = "SwapToCap";
    std::string _swapToTimerTriggerText = "SwapToTimer";
    std::string _energyIncreasedTriggerText = "UpdateBalance";
    std::string _animFullTriggerText = "Full";
    std::string _showTimerStateName = "ShowTimer";
    std::string _hideTimerStateName = "HideTimer";
    std::string _timerAnimatorLayerName = "Timer";

protected:
    void Created() override;
    void Destroyed() override;

private:
    void InitializeEnergy();
    void ShowErrorBox();
    void TryAgainButtonClicked();

    engine::Ref<engine::Animator> _animator;
    int _animatorTimerLayerIndex = -1;
    engine::ScopedSubscription m_systemInitialized;
    engine::ScopedSubscription m_rechargeError;
    engine::ScopedSubscription m_timerChange;
    engine::ScopedSubscription m_capChange;
};
