/*
 * Draws the daily bonus button from the bonus model and counts down to the next bonus. Start binds
 * the click, then either draws at once or waits for the model's first data set. UpdateBonusView
 * chooses between the collect caption, hiding and a countdown. A countdown that reaches its end
 * marks the model's daily bonus as entitled, while a cancelled one leaves the model alone. Each
 * countdown has its own cancellation source, kept in a member so that the next countdown or the
 * destruction can stop it.
 */
#include "lobby/views/DailyBonusButtonView.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/net/OfflineMode.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

constexpr auto TIMER_TICK = std::chrono::milliseconds(100);

// Null when there is no model, when the model has no daily bonus, or when the bonus found is of
// another class.
QuarloDailyBonus* FindDailyBonus() {
    QuarloBonusModel* model = QuarloBonusController::Instance().Model();
    return model != nullptr
               ? dynamic_cast<QuarloDailyBonus*>(model->FindBonus(QuarloBonus::BonusTypes::Daily))
               : nullptr;
}

}  // namespace

void DailyBonusButtonView::Start() {
    // Offline no bonus ever comes: a press could only open an empty popup.
    if (engine::OfflineMode::NotOffered("daily bonus")) {
        GameObject().SetActive(false);
        return;
    }
    if (_buttonClickProtection) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*_buttonClickProtection);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnClaimClick(); });
    }
    QuarloBonusModel* model = QuarloBonusController::Instance().Model();
    if (model != nullptr && model->Bonuses()) {
        UpdateBonusView();
        return;
    }
    if (model != nullptr)
        m_dataSet = model->OnBonusDataSet.AddScoped([this] { OnBonusDataSet(); });
}

void DailyBonusButtonView::OnBonusDataSet() {
    // Dropping the subscription makes this a one-time reaction: later data sets do not redraw the
    // button.
    Unsubscribe();
    UpdateBonusView();
}

void DailyBonusButtonView::Disabled() {
    Unsubscribe();
}

void DailyBonusButtonView::Destroyed() {
    Unsubscribe();
    // The token is cancelled only here and when UpdateBonusView starts another countdown, so
    // disabling the button does not cancel it.
    if (_timerCancellationSource)
        _timerCancellationSource->Cancel();
}

void DailyBonusButtonView::Unsubscribe() {
    m_dataSet.Reset();
}

void DailyBonusButtonView::UpdateBonusView() {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr) {
        QuarloLogger::Error("Daily bonus missing");
        return;
    }
    if (_collectButtonBg)
        _collectButtonBg->SetActive(daily->IsEntitled());
    if (daily->IsEntitled()) {
        // With no translation, or an empty one, the text stays as it is instead of going blank.
        if (_buttonText)
            if (std::optional<std::string> caption =
                    engine::LocalizationManager::GetTranslation(BONUS_COLLECT_TERM);
                caption && !caption->empty())
                _buttonText->SetText(*caption);
        QuarloLogger::Debug("Daily bonus Shown");
        return;
    }
    if (_hideWhenNotCollectable) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    // The earlier countdown is cancelled before its source is replaced; otherwise two loops would
    // write to the same text.
    if (_timerCancellationSource)
        _timerCancellationSource->Cancel();
    _timerCancellationSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&DailyBonusButtonView::Countdown, this, _timerCancellationSource->Token()),
                   "DailyBonusButtonView.Countdown");
}

engine::Task<void> DailyBonusButtonView::Countdown(engine::CancellationToken token) {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr)
        co_return;
    m_countingDown = true;
    // The clock is read only once. From then on the time left shrinks by the real time measured
    // between ticks, so late ticks do not add up to an error: with 5 s left, a tick that took 0.13
    // s leaves 4.87 s, not 4.9 s.
    engine::Duration remaining = std::chrono::duration_cast<engine::Duration>(
        daily->NextBonusTime() - engine::Clock::NowLocal());
    double start = engine::Time::RealtimeSinceStartup();
    // Zero still gets its own tick, so the text can reach zero before the loop ends. If the next
    // bonus time has already passed, the loop is skipped and the bonus becomes entitled at once.
    while (remaining >= engine::Duration::zero()) {
        if (_buttonText)
            _buttonText->SetText(QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining));
        const bool waited = co_await engine::Delay(TIMER_TICK, token);
        // A false result means the wait was cancelled, so the coroutine leaves without touching
        // the entitlement.
        if (!waited) {
            m_countingDown = false;
            co_return;
        }
        const double now = engine::Time::RealtimeSinceStartup();
        remaining -= engine::Seconds(now - start);
        start = now;
    }
    m_countingDown = false;
    // Looked up again: a login during the countdown replaces the bonus.
    if (QuarloDailyBonus* bonus = FindDailyBonus())
        bonus->SetIsEntitled(true);
}

void DailyBonusButtonView::OnClaimClick() {
    engine::Forget(QuarloBonusController::Instance().ShowDailyBonusPopup(
                       QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true),
                   "DailyBonusButtonView.OnClaimClick");
}
