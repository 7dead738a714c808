/*
 * Runs the hourly bonus panel, which switches between a claimable state and a countdown. Start
 * finds the bonus and hides the panel if there is none of the wanted type; UpdateView then picks
 * the state from IsEntitled. The countdown marks the bonus entitled at its end and calls
 * UpdateView again, and a successful claim does the same after its trails. Countdown and tooltip
 * run as forgotten tasks, each stopped through its own cancellation source.
 */
#include "lobby/views/LobbyHourlyBonusView.h"

#include <chrono>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// The tick sets how often the text is refreshed, not how time is counted: Countdown measures what
// really passed.
constexpr auto TIMER_TICK = std::chrono::milliseconds(1000);

// The model's hourly bonus, shared so that the panel may keep it after a
// later login replaced the model's list.
std::shared_ptr<QuarloHourlyBonus> FindHourlyBonus() {
    QuarloBonusModel* model = QuarloBonusController::Instance().Model();
    if (model == nullptr || !model->Bonuses())
        return nullptr;
    // The first hourly bonus in list order wins; other kinds and null entries fail the cast and
    // are skipped.
    for (const auto& bonus : *model->Bonuses())
        if (auto hourly = std::dynamic_pointer_cast<QuarloHourlyBonus>(bonus))
            return hourly;
    return nullptr;
}

std::string ReplacePlaceholder(std::string format, const std::string& value) {
    const std::string placeholder = "{0}";
    // The search resumes behind the inserted value, so a value that itself contains "{0}" cannot
    // loop forever. "Next in {0}" with "05:00" is replaced at 8 and searched again from 13.
    for (size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + value.size()))
        format.replace(at, placeholder.size(), value);
    return format;
}

}  // namespace

void LobbyHourlyBonusView::Start() {
    _hourlyBonus = FindHourlyBonus();
    if (!_hourlyBonus || !MatchesGoodType(*_hourlyBonus)) {
        // Dropping a bonus of the wrong type makes the null checks in UpdateView, Countdown and
        // OnClaimButtonClicked turn later calls away.
        _hourlyBonus.reset();
        GameObject().SetActive(false);
        return;
    }
    InitView();
    GameObject().SetActive(true);
    UpdateView();
}

void LobbyHourlyBonusView::Destroyed() {
    // Both tasks are told to stop, as they may still be waiting when the view goes.
    CancelCountdown();
    if (_tooltipCancellationToken) {
        _tooltipCancellationToken->Cancel();
        _tooltipCancellationToken.reset();
    }
}

bool LobbyHourlyBonusView::MatchesGoodType(const QuarloHourlyBonus& bonus) const {
    // An empty type accepts whatever hourly bonus was found; otherwise one good of that type is
    // enough.
    if (_currentGoodType.empty())
        return true;
    for (const auto& good : bonus.GoodsList().Goods)
        if (good && good->TypeCode() == _currentGoodType)
            return true;
    return false;
}

void LobbyHourlyBonusView::InitView() {
    if (_claimButton) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*_claimButton);
        // Listeners are cleared before the handler is added, so that a press does not also run
        // actions set up elsewhere.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnClaimButtonClicked(); });
    }
    if (_tooltipButton) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*_tooltipButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnTooltipButtonClicked(); });
    }
}

void LobbyHourlyBonusView::UpdateView() {
    if (!_hourlyBonus)
        return;
    if (_rewardsView)
        engine::Forget(
            Run([this]() { return _rewardsView->Initialize(&_hourlyBonus->GoodsList()); }),
            "LobbyHourlyBonusView.UpdateView");
    // The bonus object decides, not the view, so this can be called after any change to it. Both
    // branches set the claim button, the tooltip button, the countdown and the panel trigger,
    // leaving nothing over from the other state.
    if (_hourlyBonus->IsEntitled())
        ShowReadyToClaim();
    else
        ShowCountdown();
}

void LobbyHourlyBonusView::ShowReadyToClaim() {
    SetClaimEnabled(true);
    if (_tooltipButton)
        _tooltipButton->GameObject().SetActive(false);
    CancelCountdown();
    Fire(_panelAnimator, _readyToClaimTrigger);
}

void LobbyHourlyBonusView::ShowCountdown() {
    SetClaimEnabled(false);
    if (_tooltipButton)
        _tooltipButton->GameObject().SetActive(true);
    StartCountdown();
    Fire(_panelAnimator, _cooldownTrigger);
}

void LobbyHourlyBonusView::StartCountdown() {
    // The earlier countdown is cancelled first, or two would write to the same text. A new source
    // is needed because a cancelled one stays cancelled.
    CancelCountdown();
    _timerCancellationToken = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&LobbyHourlyBonusView::Countdown, this, _timerCancellationToken->Token()),
                   "LobbyHourlyBonusView.Countdown");
}

void LobbyHourlyBonusView::CancelCountdown() {
    if (!_timerCancellationToken)
        return;
    _timerCancellationToken->Cancel();
    _timerCancellationToken.reset();
}

engine::Task<void> LobbyHourlyBonusView::Countdown(engine::CancellationToken token) {
    // The local shared pointer keeps this bonus alive over the waits, even if _hourlyBonus is
    // replaced or reset.
    std::shared_ptr<QuarloHourlyBonus> bonus = _hourlyBonus;
    if (!bonus)
        co_return;
    // If the next bonus time has already passed, remaining is negative, the loop is skipped and
    // the bonus becomes claimable at once.
    engine::Duration remaining = std::chrono::duration_cast<engine::Duration>(
        bonus->NextBonusTime() - engine::Clock::NowLocal());
    double start = engine::Time::RealtimeSinceStartup();
    // Zero still enters the loop, so a remaining time of exactly zero is shown before the
    // countdown ends. A bonus entitled from elsewhere also ends it.
    while (remaining >= engine::Duration::zero() && !token.IsCancellationRequested() &&
           !bonus->IsEntitled()) {
        if (_timerText)
            _timerText->SetText(ReplacePlaceholder(
                _timerPrefixText,
                QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining)));
        co_await engine::Delay(TIMER_TICK, token);
        // The measured time is subtracted, so late ticks do not add up to an error: with 10
        // seconds left and a wait that took 1.2, 8.8 remain.
        const double now = engine::Time::RealtimeSinceStartup();
        remaining -= engine::Seconds(now - start);
        start = now;
    }
    // This must come before SetIsEntitled: a countdown that was cancelled or replaced would
    // otherwise make the bonus claimable early.
    if (token.IsCancellationRequested())
        co_return;
    bonus->SetIsEntitled(true);
    if (remaining <= engine::Duration::zero()) {
        // The tooltip is closed first because UpdateView hides its button. UpdateView also cancels
        // this countdown's own token by way of ShowReadyToClaim, which is why nothing after it
        // reads the token.
        CloseTooltip();
        UpdateView();
    }
}

void LobbyHourlyBonusView::OnClaimButtonClicked() {
    // The entitlement is checked again at the press, apart from the button's enabled state.
    if (!_hourlyBonus || !_hourlyBonus->IsEntitled())
        return;
    engine::Forget(Run(&LobbyHourlyBonusView::Claim, this), "LobbyHourlyBonusView.Claim");
    QuarloHapticsController::Instance().PlayPreset(_actionButtonHapticPattern);
}

engine::Task<void> LobbyHourlyBonusView::Claim() {
    // The task is started with Forget and no caller awaits its result, so exceptions are caught
    // and logged here.
    try {
        auto request = QuarloBonusController::Instance().ClaimBonus(
            QuarloBonus::BonusTypes::Hourly, 0, std::nullopt, 0, {}, std::nullopt, true);
        const BonusResponse response = co_await request;
        // A refused claim leaves the panel as it is, without trails or a refresh.
        if (!response.Success())
            co_return;
        if (_rewardsView) {
            // The trails are awaited before UpdateView, which initialises the same rewards view
            // again and would otherwise do so while they play.
            auto trails = _rewardsView->PlaySecondaryTrails(nullptr, true);
            co_await trails;
        }
        UpdateView();
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("Failed to claim hourly bonus: ") + e.what());
    }
}

void LobbyHourlyBonusView::OnTooltipButtonClicked() {
    // The flag stays set until RunTooltip has finished its wait, so presses on an open tooltip
    // start no second one.
    if (_isTooltipOpen)
        return;
    QuarloHapticsController::Instance().PlayPreset(_tooltipButtonHapticPattern);
    if (_tooltipCancellationToken)
        _tooltipCancellationToken->Cancel();
    _tooltipCancellationToken = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&LobbyHourlyBonusView::RunTooltip, this, _tooltipCancellationToken->Token()),
                   "LobbyHourlyBonusView.Tooltip");
}

engine::Task<void> LobbyHourlyBonusView::RunTooltip(engine::CancellationToken token) {
    _isTooltipOpen = true;
    if (_tooltipPanel)
        Fire(_tooltipAnimator, _openToolTipTrigger);
    // The press that opened the tooltip is not the one that closes it: the
    // presses counted start with the next frame.
    co_await engine::NextFrame();
    auto pressed = [] { return engine::Input::PrimaryWentDownThisFrame(); };
    // A press, a cancelled token or the display time running out ends the wait, and the lines
    // below close the tooltip in each case.
    auto wait = engine::WaitUntil(pressed, token, engine::Seconds(_tooltipDisplayTime));
    co_await wait;
    if (_tooltipPanel)
        Fire(_tooltipAnimator, _closeToolTipTrigger);
    _isTooltipOpen = false;
}

void LobbyHourlyBonusView::CloseTooltip() {
    // This merely cancels the wait; RunTooltip itself fires the close trigger and clears the flag,
    // so the tooltip may still count as open when this returns.
    if (_isTooltipOpen && _tooltipCancellationToken)
        _tooltipCancellationToken->Cancel();
}

void LobbyHourlyBonusView::SetClaimEnabled(bool enabled) {
    // The state is set through the protection object that also carries the click action, not on
    // the button directly.
    if (_claimButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_claimButton).SetButtonEnabled(enabled);
}

void LobbyHourlyBonusView::Fire(const engine::Ref<engine::Animator>& animator,
                                const std::string& trigger) {
    // Animators are optional: without one the panel still changes state, just without the
    // animation.
    if (animator)
        animator->SetTrigger(trigger);
}
