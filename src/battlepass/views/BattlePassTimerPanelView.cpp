/*
 * Turns the plan's end into a time left and counts it down in a task stopped through one
 * cancellation source. Init stores the end, waits a frame and refreshes; a refresh with an end set
 * either shows the ended look or replaces the running countdown with a new one. The countdown then
 * lives on its own remaining time, so a change of the device's clock reaches it only through
 * another refresh. Running out goes through OnTimerEnded, the one path that tells the controller.
 */
#include "battlepass/views/BattlePassTimerPanelView.h"

#include <chrono>
#include <ctime>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

namespace {

constexpr engine::Duration COUNTDOWN_STEP = engine::Seconds(1);

// The time from the device's local time now to the end, both as local
// times. The whole 64-bit end is read: an end after 2038 counts down too.
engine::Duration TimeLeftUntil(int64_t endUnixSeconds) {
    // timegm reads the local calendar fields as if they were UTC, which gives a count of local
    // seconds without a second zone shift. NowLocal counts the same way, so the two can be
    // subtracted; mktime here would take the zone offset off again and skew the result by it.
    std::tm endLocal = DateUtils::UnixTimestampToDate(endUnixSeconds);
    const int64_t endLocalSeconds = static_cast<int64_t>(timegm(&endLocal));
    const auto nowLocal = engine::Clock::NowLocal().time_since_epoch();
    return std::chrono::duration_cast<engine::Duration>(std::chrono::seconds(endLocalSeconds) -
                                                        nowLocal);
}

}  // namespace

engine::Task<void> BattlePassTimerPanelView::Init() {
    // The end is copied once and RefreshView works from the copy, so a changed plan needs another
    // Init.
    _endTime = BattlePassModel::Instance().EndDate;
    return Run(&BattlePassTimerPanelView::InitAfterAFrame, this);
}

engine::Task<void> BattlePassTimerPanelView::InitAfterAFrame() {
    co_await engine::NextFrame();
    RefreshView();
}

void BattlePassTimerPanelView::RefreshView() {
    if (_endTime < 1)
        return;
    const engine::Duration timeLeft = TimeLeftUntil(_endTime);
    if (timeLeft < engine::Duration::zero()) {
        StopTimerCountdown();
        ActivateTimerEnded();
        return;
    }
    // The earlier countdown is cancelled while its source can still be reached, because emplace
    // replaces that source. Otherwise two countdowns could write the same text.
    StopTimerCountdown();
    engine::CancellationTokenSource& stop = _timerCountdown.emplace();
    engine::Forget(Run(&BattlePassTimerPanelView::RunTimerDaysFormat, this, timeLeft, stop.Token()),
                   "BattlePassTimerPanelView.RunTimerDaysFormat");
}

engine::Task<void> BattlePassTimerPanelView::RunTimerDaysFormat(engine::Duration ts,
                                                                engine::CancellationToken token) {
    SetTimerText(ts);
    while (true) {
        // Only a negative rest ends the countdown, so zero still gets its own display and wait.
        // From 1.5 s left, waits of about a second leave 0.5 and then -0.5, and the end is
        // reported there.
        if (ts < engine::Duration::zero()) {
            // This cancels the source behind the coroutine's own token; nothing waits on the token
            // afterwards, as the coroutine returns at once.
            OnTimerEnded();
            co_return;
        }
        SetTimerText(ts);
        const double noted = engine::Time::RealtimeSinceStartup();
        auto wait = engine::Delay(COUNTDOWN_STEP, token, engine::TimeSource::Realtime);
        // A cancelled wait leaves without touching the text or reporting an end.
        if (!co_await wait)
            co_return;
        // The real time between the two reads, not the second asked for.
        ts -= std::chrono::duration_cast<engine::Duration>(
            std::chrono::duration<double>(engine::Time::RealtimeSinceStartup() - noted));
    }
}

void BattlePassTimerPanelView::OnTimerEnded() {
    // Stopping first means IsCountingDown is already false when the controller hears of the end.
    StopTimerCountdown();
    ActivateTimerEnded();
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->OnBattlePassTimerEndedHandler();
}

void BattlePassTimerPanelView::ActivateTimerEnded() {
    if (_timerEnded)
        _timerEnded->SetActive(true);
    if (_timerActive)
        _timerActive->SetActive(true);
}

void BattlePassTimerPanelView::StopTimerCountdown() {
    if (!_timerCountdown)
        return;
    _timerCountdown->Cancel();
    _timerCountdown.reset();
}

void BattlePassTimerPanelView::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    if (_audioClipFalseClick)
        controller->TryPlayClip(_audioClipFalseClick, false);
}

std::string BattlePassTimerPanelView::FormatTimeLeft(engine::Duration timeLeft) {
    // The whole duration is compared, not its full minutes: 60.4 s still takes the abbreviated
    // form, 60 s exactly the clock.
    if (timeLeft > std::chrono::minutes(1))
        return QuarloTimeSpanFormattingExtensions::FormatAbbreviated(timeLeft);
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(timeLeft);
}

void BattlePassTimerPanelView::SetTimerText(engine::Duration timeLeft) {
    if (timerText)
        timerText->SetText(FormatTimeLeft(timeLeft));
}

void BattlePassTimerPanelView::Destroyed() {
    StopTimerCountdown();
}
