#pragma once

#include <any>
#include <cstdint>

#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

// The countdown bar shown while the opponent bids: a timer of the table's
// timer service (origin "OpponentBidTimer") moves the slider; the timer is
// stopped when it ends and when the view is disabled or destroyed.
class BidTimerView : public AbstractView {
public:
    static constexpr const char* TIMER_ORIGIN = "OpponentBidTimer";

    engine::Ref<engine::Slider> _timerSlider;

    // Not supported: throws std::logic_error; SetupBidView drives the view.
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // A timer of time seconds with remainingTime left, started at once.
    void SetupBidView(int32_t time, int32_t remainingTime);
    void TimerEnded();

protected:
    void Disabled() override;
    void Destroyed() override;

private:
    void StopTimer();

    int32_t _timerId = 0;
};
