/*
 * Runs the opponent's countdown bar on a shared timer service. SetupBidView requests a timer,
 * keeps its id and starts it; the ticks move the slider, and the end, disable and destroy paths
 * all meet in StopTimer.
 */
#include "cardgame/players/BidTimerView.h"

#include <stdexcept>

#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TimerService.h"
#include "engine/ui/Slider.h"

namespace {

TimerService* Timers() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TimerService.Get() : nullptr;
}

}  // namespace

void BidTimerView::InitializeView(const std::any& /*context*/) {
    throw std::logic_error("BidTimerView::InitializeView is not implemented");
}

void BidTimerView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("BidTimerView::UpdateView is not implemented");
}

void BidTimerView::SetupBidView(int32_t time, int32_t remainingTime) {
    TimerService* timers = Timers();
    if (timers == nullptr)
        return;
    // The tick callback holds a weak reference to the slider instead of the view, so a tick that
    // comes after the slider is destroyed reads null and does nothing.
    engine::Ref<engine::Slider> slider = _timerSlider;
    _timerId = timers->RequestTimer(
        time, TIMER_ORIGIN,
        [slider](float value) {
            if (engine::Slider* bar = slider.Get())
                bar->SetValue(value);
        },
        [view = engine::Ref<BidTimerView>(this)] {
            if (BidTimerView* self = view.Get())
                self->TimerEnded();
        },
        remainingTime);
    timers->StartTimer(_timerId);
}

void BidTimerView::TimerEnded() {
    StopTimer();
}

void BidTimerView::StopTimer() {
    // Id 0 means that no timer has been requested yet.
    if (TimerService* timers = Timers(); timers != nullptr && _timerId != 0)
        timers->StopTimer(_timerId);
}

void BidTimerView::Disabled() {
    StopTimer();
}

void BidTimerView::Destroyed() {
    StopTimer();
}
