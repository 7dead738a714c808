#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The lobby's daily bonus button: a collect caption while the daily bonus
// can be collected, otherwise the time left to the next one (whole hours,
// minutes and seconds, ticking every 100 ms), and a tap that opens the daily
// bonus popup whatever the state. It reads the bonus model once: at start,
// or at the model's first data set when it had no list yet. With
// _hideWhenNotCollectable it hides instead of counting down; an offline run
// hides it at start. Main thread only.
class DailyBonusButtonView : public engine::Component {
public:
    static constexpr const char* BONUS_COLLECT_TERM = "Lobby/Button/Bonus/Collect";

    // The caption and background from the daily bonus (an Error line when
    // the model has none).
    void UpdateBonusView();
    // Opens the daily bonus popup (not awaited).
    void OnClaimClick();

    bool IsCountingDown() const { return m_countingDown; }

    // Template fields.
    engine::Ref<engine::Button> _buttonClickProtection;
    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::GameObject> _collectButtonBg;
    bool _hideWhenNotCollectable = false;

protected:
    void Start() override;
    void Disabled() override;
    void Destroyed() override;

private:
    void OnBonusDataSet();
    void Unsubscribe();
    engine::Task<void> Countdown(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> _timerCancellationSource;
    // Held while waiting for the first data set; safe to drop after the
    // model went.
    engine::ScopedSubscription m_dataSet;
    bool m_countingDown = false;
};
