#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/audio/HapticPresetKind.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine
class QuarloGoodsListView;
class QuarloHourlyBonus;

// The lobby panel of the hourly bonus: what it pays, a claim button while it
// can be claimed, otherwise a countdown (one tick a second) to the next one
// and a tooltip button that explains it. A claim goes through the bonus
// controller; its goods fly to their balances and the countdown returns.
//
// The panel keeps the bonus it found when it started (a later login's new
// list is not seen by a panel that exists already) and stays hidden when
// there is none or it pays nothing of _currentGoodType. Main thread only.
class LobbyHourlyBonusView : public engine::Component {
public:
    // Wires the buttons (replacing other listeners).
    void InitView();
    // The goods, then the ready-to-claim view when entitled, else the
    // countdown view.
    void UpdateView();
    void OnClaimButtonClicked();
    void OnTooltipButtonClicked();

    // Whether the panel's bonus pays a good of _currentGoodType (any good
    // when it is empty).
    bool MatchesGoodType(const QuarloHourlyBonus& bonus) const;
    bool IsTooltipOpen() const { return _isTooltipOpen; }
    const std::shared_ptr<QuarloHourlyBonus>& HourlyBonus() const { return _hourlyBonus; }

    // Template fields.
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Button> _tooltipButton;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::GameObject> _tooltipPanel;
    engine::Ref<QuarloGoodsListView> _rewardsView;
    engine::Ref<engine::Animator> _panelAnimator;
    engine::Ref<engine::Animator> _tooltipAnimator;
    std::string _readyToClaimTrigger = "ReadyToClaim";
    std::string _cooldownTrigger = "Cooldown";
    std::string _openToolTipTrigger = "OpenToolTip";
    std::string _closeToolTipTrigger = "CloseToolTip";
    std::string _timerPrefixText = "Next in {0}";
    float _tooltipDisplayTime = 2;
    HapticPresetKind _actionButtonHapticPattern = HapticPresetKind::LightImpact;
    HapticPresetKind _tooltipButtonHapticPattern = HapticPresetKind::LightImpact;
    std::string _currentGoodType;

protected:
    void Start() override;
    void Destroyed() override;

private:
    void ShowReadyToClaim();
    void ShowCountdown();
    void StartCountdown();
    void CancelCountdown();
    void CloseTooltip();
    void SetClaimEnabled(bool enabled);
    void Fire(const engine::Ref<engine::Animator>& animator, const std::string& trigger);
    engine::Task<void> Countdown(engine::CancellationToken token);
    engine::Task<void> Claim();
    engine::Task<void> RunTooltip(engine::CancellationToken token);

    std::shared_ptr<QuarloHourlyBonus> _hourlyBonus;
    std::unique_ptr<engine::CancellationTokenSource> _timerCancellationToken;
    std::unique_ptr<engine::CancellationTokenSource> _tooltipCancellationToken;
    bool _isTooltipOpen = false;
};
