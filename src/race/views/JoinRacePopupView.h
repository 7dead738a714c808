#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "race/model/IModelReceiver.h"

namespace engine {
class Animator;
class AudioClip;
class Text;
}  // namespace engine

class ButtonDoubleClickProtection;
class QuarloRaceController;
class RaceModel;
class RacePlanModel;

// The main view of the join popup, opened by the race view manager for a
// race the player can join. It counts down to the plan's last entry time
// (closing the popup when it is reached), joins the race or closes, and
// opens and closes its information panel. The countdown is an owned task
// that runs while the view is enabled and has a model. Main thread only.
class JoinRacePopupView : public engine::Component, public race::IModelReceiver {
public:
    static constexpr float TIMER_UPDATE_INTERVALS = 0.1f;

    // Keeps the model and restarts the countdown when the view is active.
    void Initialize(RaceModel& model) override;
    virtual void OnOpenInfoButtonClicked();
    virtual void OnCloseInfoButtonClicked();
    // Closes this popup through the controller.
    void Close();
    // Joins through the controller, which closes this popup and opens the
    // race popup (not awaited).
    void JoinRace();

    static QuarloRaceController* Controller();

    std::string _triggerOpenInfo = "openInfo";
    std::string _triggerCloseInfo = "closeInfo";
    engine::Ref<ButtonDoubleClickProtection> _closeButton;
    engine::Ref<ButtonDoubleClickProtection> _joinButton;
    engine::Ref<ButtonDoubleClickProtection> _openInfoButton;
    engine::Ref<ButtonDoubleClickProtection> _closeInfoButton;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AudioClip> _infoEntrySound;
    std::shared_ptr<engine::AudioClip> _infoExitSound;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void HandleTimer();
    engine::Task<void> StartRaceTimer(int64_t lastEntryTime, uint64_t generation);
    engine::Task<void> TriggerAndAwaitAnimation(std::string trigger);

    // Held so that a plan list replaced meanwhile leaves the model alive.
    std::shared_ptr<RacePlanModel> _plan;
    RaceModel* _model = nullptr;
    engine::Task<void> _timerTask;
    // Bumped to stop the running countdown.
    uint64_t _timerGeneration = 0;
};
