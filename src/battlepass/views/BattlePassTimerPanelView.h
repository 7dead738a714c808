#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

// The time left in the current plan, carried by the pass popup, the lobby
// panel and the default purchase popup. Init reads the plan's end from the
// model and, a frame later, starts a countdown that writes the text once a
// second: whole days and hours, hours or minutes ("2d 5h", "1m") above one
// minute, minutes and seconds ("01:00") from there. When the countdown runs
// out the ended look shows and the controller is told that the plan ended;
// an end already past when the view refreshes only shows the ended look.
//
// The countdown runs on real time, whatever the game's time scale, and
// takes off the time that really passed between its one-second waits, so a
// hitch does not make it lag. It belongs to the panel: stopped when the
// panel goes, it never touches the panel again. Main thread only.
class BattlePassTimerPanelView : public engine::Component, public IInitOnRequest {
public:
    // Template fields; each may be left unset.
    std::shared_ptr<engine::AudioClip> _audioClipFalseClick;
    engine::Ref<engine::GameObject> _timerActive;
    engine::Ref<engine::GameObject> _timerEnded;
    engine::Ref<engine::Text> timerText;

    // The model's end date now, then RefreshView at the next frame.
    engine::Task<void> Init() override;
    // Nothing for a plan without an end (below 1). An end already past: the
    // ended look. Otherwise (re)starts the countdown from the time left.
    void RefreshView();
    // Shows the ended look (and the running look, when the template has
    // one: the template decides how the two combine).
    void ActivateTimerEnded();
    // Stops the running countdown, if any; its text stays.
    void StopTimerCountdown();
    // The panel's button: the weak haptic and the false-click sound.
    void OnClick();

    // The plan's end the panel counts to, Unix seconds.
    int64_t EndTime() const { return _endTime; }
    bool IsCountingDown() const { return _timerCountdown.has_value(); }

    // The text of a time left: abbreviated above one minute, else the clock.
    static std::string FormatTimeLeft(engine::Duration timeLeft);

protected:
    void Destroyed() override;

private:
    engine::Task<void> InitAfterAFrame();
    // The countdown; an owned task of the panel.
    engine::Task<void> RunTimerDaysFormat(engine::Duration ts, engine::CancellationToken token);
    void OnTimerEnded();
    void SetTimerText(engine::Duration timeLeft);

    int64_t _endTime = 0;
    // The running countdown's stop.
    std::optional<engine::CancellationTokenSource> _timerCountdown;
};
