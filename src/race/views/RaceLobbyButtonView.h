#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "race/model/RaceMetaParams.h"
#include "race/model/RaceStatus.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class QuarloRaceController;
class RaceModel;
class RacePlanModel;
class RaceParticipantModel;

// The race's button in the lobby, one per active plan, made from the lobby
// button bundle by the lobby's race group, which calls InitializeView with
// the plan's race model. It shows the player's state in the race (join,
// progress with placement medal, claim, ended), counts down to the race's
// end and opens the race popup when tapped.
//
// What the player saw last is stored in the context "LobbyButton": a new
// button shows it at once; the lobby flow and every model update animate
// from there to the current state and store that.
//
// The countdown, the expiration wait, the fill and the animation steps are
// owned tasks (Component::Run): the lobby is rebuilt after every match and a
// destroyed button is never resumed. Main thread only.
class RaceLobbyButtonView : public engine::Component {
public:
    static constexpr const char* META_PARAMS_LOBBY_BUTTON_CONTEXT = "LobbyButton";
    static constexpr const char* TIMER_ENDED_TEXT = "ENDED";

    // Keeps the model, registers the flow task, subscribes to the model's
    // update and the controller's OnRaceClaimed, and shows the button at
    // once. Needs the controller.
    void InitializeView(RaceModel& model);
    // The button's step of the lobby flow: UpdateView(false).
    engine::Task<void> PlayFlowTask();
    // Brings the button up to date; immediate shows the last-seen state
    // without storing anything.
    engine::Task<void> UpdateView(bool immediate);
    void OnModelUpdate();
    // Stores the reset state for the button's race.
    void OnRaceClaimed();
    void ButtonClick();
    // Stores the current state as the last-seen state.
    void SaveRaceMetaParams();

    // The countdown to the race's end (restarted by every update).
    virtual engine::Task<void> RunTimer();
    // Abbreviated above one minute, the clock form without days otherwise.
    virtual std::string GetTimerText(int64_t remainingSeconds) const;

    const RaceModel* Model() const { return _model; }

    // Settings.
    engine::Ease _fillAnimationEase = engine::Ease::OutQuad;
    float _fillSpeed = 360;
    std::string _showCollectAnimationBoolean = "isClaimActive";
    std::string _medalEnterTrigger = "BadgeIn";
    std::string _medalExitTrigger = "BadgeOut";
    std::string _fakeTrailTrigger = "FakeTrail";
    bool _showProgressBar = true;
    int32_t _animatorMedalLayerIndex = 1;
    int32_t _animatorFakeTrailLayerIndex = 2;

    // References.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _notificationPanel;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _joinPanelContainer;
    engine::Ref<engine::GameObject> _progressPanelContainer;
    engine::Ref<engine::Image> _radialProgressBar;
    engine::Ref<engine::GameObject> _placementPanelContainer;
    engine::Ref<engine::Image> _placementImage;
    std::vector<std::shared_ptr<const engine::Sprite>> _placesSprites;
    engine::Ref<engine::GameObject> _claimPanelContainer;
    engine::Ref<engine::GameObject> _endedPanelContainer;
    engine::Ref<engine::Text> _timerText;

protected:
    void Destroyed() override;

private:
    engine::Task<void> UpdateViewBody(bool immediate);
    void SetupButton();
    void InitView(bool showAnim, const std::optional<RaceMetaParams>& lastSeen);
    void SetPanels(RaceStatus status);
    void ShowJoinView();
    void ShowProgressView(int32_t progress, int32_t placement, bool showAnim);
    void ShowClaimView(int32_t placement, bool showAnim);
    void ShowEndedView();
    void SetClaimFlag(bool on);
    engine::Task<void> FillProgressBar(int32_t progress, bool immediate);
    engine::Task<void> FillProgressBarBody(int32_t progress, bool immediate,
                                           engine::CancellationToken token);
    engine::Task<void> SetPlacementView(int32_t placement, bool showAnim);
    engine::Task<void> AwaitAnimation(std::string trigger, int32_t layer);
    engine::Task<void> ShowProgress(RaceMetaParams lastSeen);
    engine::Task<void> UpdatePlacement(int32_t placement);
    void UpdatePanels();
    engine::Task<void> RunTimerBody();
    engine::Task<void> RunExpirationTimer();
    void RestartRoutines();
    int32_t CurrentProgress() const;
    int32_t CurrentPlacement() const;

    // Held so that a plan list replaced meanwhile leaves the model alive.
    std::shared_ptr<RacePlanModel> _plan;
    RaceModel* _model = nullptr;
    int32_t _raceId = 0;
    QuarloRaceController* _controller = nullptr;
    const RaceParticipantModel* _player = nullptr;
    engine::Task<void> _timerTask;
    engine::Task<void> _expirationTask;
    // Bumped by each restart: an older countdown or expiration wait ends.
    uint64_t _routineGeneration = 0;
    std::optional<engine::CancellationTokenSource> _fillCancellation;
};
