/*
 * Routes hint requests to the table's presenter, at once or after a delay. Text hints go straight
 * through LoadSupportPopup; the card indicator first waits on a timer, whose callback then asks
 * the presenter for it. The timers share one origin string, which lets the closing calls cancel
 * them together without tracking each id. LoadTableToService has to come before a hint can be
 * displayed.
 */
#include "cardgame/supporttexts/SupportTextService.h"

#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/supporttexts/SupportTextPresenter.h"
#include "engine/tasks/Forget.h"

namespace {

// Looked up on each use rather than stored; null when there is no provider or it holds no timer
// service.
TimerService* Timers() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TimerService.Get() : nullptr;
}

const std::string& IndicatorOrigin() {
    static const std::string origin = SupportTextsTypeName(SupportTextsType::SupportCardIndicator);
    return origin;
}

}  // namespace

void SupportTextService::Register() {}

void SupportTextService::UnRegister() {}

void SupportTextService::LoadTableToService(SupportTextPresenter* supportTextPresenter) {
    // Passing null detaches the current presenter, after which display requests are skipped.
    _currentSupportTextPresenter = engine::Ref<SupportTextPresenter>(supportTextPresenter);
    if (supportTextPresenter != nullptr)
        supportTextPresenter->Initialize();
}

engine::Task<void> SupportTextService::LoadSupportPopup(SupportTextsType supportTextType,
                                                        std::string notificationText) {
    if (supportTextType == SupportTextsType::SupportCardIndicator) {
        if (TimerService* timers = Timers()) {
            // The id is overwritten by each request, so it names only the latest timer. Cancelling
            // goes by origin for that reason.
            playHintTimerId = timers->RequestTimer(PLAY_HINT_TIMER, IndicatorOrigin(), {},
                                                   [self = engine::Ref<SupportTextService>(this)] {
                                                       // The callback holds a Ref and tests it, since the
                                                       // service may be gone when the timer ends.
                                                       if (self)
                                                           self->OnPlayHintTimerDone();
                                                   });
            timers->StartTimer(playHintTimerId);
        }
        // Without a timer service the indicator is skipped too; it does not fall through to being
        // shown immediately.
        co_return;
    }
    if (SupportTextPresenter* presenter = _currentSupportTextPresenter.Get())
        co_await presenter->InitializeSupportType(supportTextType, std::move(notificationText));
}

// Calls the presenter directly: going back through LoadSupportPopup would only start another timer
// instead of showing the indicator.
void SupportTextService::OnPlayHintTimerDone() {
    if (SupportTextPresenter* presenter = _currentSupportTextPresenter.Get())
        engine::Forget(presenter->InitializeSupportType(SupportTextsType::SupportCardIndicator, ""),
                       "SupportTextService.OnPlayHintTimerDone");
}

void SupportTextService::CancelPlayHintTimers() {
    if (TimerService* timers = Timers())
        timers->DestroyAllTimersOfOrigin(IndicatorOrigin());
}

void SupportTextService::StopSupportPopup(SupportTextsType supportTextType) {
    if (SupportTextPresenter* presenter = _currentSupportTextPresenter.Get())
        presenter->CloseSupportTextNotification(supportTextType);
    // Runs even without a presenter, so a waiting timer cannot bring up the indicator later.
    CancelPlayHintTimers();
}

void SupportTextService::CloseAllSupportTextNotifications() {
    if (SupportTextPresenter* presenter = _currentSupportTextPresenter.Get())
        presenter->CloseAllSupportTextNotifications();
    CancelPlayHintTimers();
}
