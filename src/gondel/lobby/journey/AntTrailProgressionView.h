#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/PathType.h"
#include "engine/tween/Tween.h"
#include "platform/user/LoginActionRegistration.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine
class AntTrailDrawerView;
class ILobbyAnimation;
class Response;

// The experience trail: the player's experience within the level as steps
// (one per point, at most ten, then the level's end) with the avatar on the
// step reached, hopping along when experience is gained. It reads the
// experience from the login answer ("plr": "xp" and "xTd") or the user
// model, stays invisible (its canvas group at alpha 0) until the avatar is
// placed, and then fades in and out with the lobby's entry and exit when a
// lobby mediator (ILobbyAnimation) shares its object. Every hop waits for
// the first placement. Main thread only.
class AntTrailProgressionView : public engine::Component {
public:
    // Awaited after a hop; may be empty, and may return an empty task.
    using OnJumpDone = std::function<engine::Task<void>()>;

    // Set in the template.
    engine::Ref<engine::Transform> _avatarHolder;
    float _fadeInDuration = 0.1f;
    engine::AnimationCurve _jumpCurveEasing{{0, 0, 1, 1}, {1, 1, 1, 1}};
    // World units above the middle of a hop.
    float _jumpHeight = 0.21f;
    // Seconds per hop.
    float _jumpTime = 0.3f;
    engine::PathType _pathType = engine::PathType::Linear;

    // Adds stepsToJump steps won: a hop to the step reached when it is still
    // on this level's trail, otherwise (no step gained, or the level's end
    // passed) the next level's trail with a hop to step stepsToJump. Waits
    // for the first placement. The end-game screen's entry point.
    engine::Task<void> AddStepAdditive(int32_t stepsToJump, OnJumpDone onJumpDone = {});
    // One hop of the avatar to targetStep along a curve through its middle,
    // raised by the jump height, moving the highlight; the step it stands
    // on (LastStep) is the caller's to change.
    engine::Task<void> JumpToStep(int32_t targetStep, OnJumpDone onJumpDone = {});
    // The trail of a new level, from the user model, with the avatar on its
    // last step.
    engine::Task<void> UpdateTrail();
    // Reads the experience (from response when given, else the user model),
    // lays the trail out and puts the avatar on its step.
    void PlaceAvatar(const Response* response);
    // To alpha 1 (once the avatar is placed) or 0 over the fade duration.
    void FadeIn();
    void FadeOut();

    bool DidFinishInit() const { return _didFinishInit; }
    int64_t LastStep() const { return _lastStep; }
    int64_t TotalSteps() const { return _totalSteps; }
    AntTrailDrawerView* TrailDrawer() const { return _trailDrawer.Get(); }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    // Lays the trail out for _totalSteps and puts the avatar on _lastStep;
    // false when the drawer or the avatar is missing.
    engine::Task<bool> LayOutAndStand();
    engine::Task<void> PlaceAvatarTask();
    engine::Task<void> AddStepAdditiveTask(int32_t stepsToJump, OnJumpDone onJumpDone);
    engine::Task<void> JumpToStepTask(int32_t targetStep, OnJumpDone onJumpDone);
    engine::Task<void> UpdateTrailTask();
    engine::Task<void> WaitForInit();
    // Adds fade to the mediator's handler action.
    void Follow(std::function<void()>& action, void (AntTrailProgressionView::*fade)());
    void ClampTotalSteps();
    void Fade(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _didFinishInit = false;
    int64_t _lastStep = 0;
    engine::Ref<ILobbyAnimation> _lobbyMediator;
    int64_t _totalSteps = 10;
    engine::Ref<AntTrailDrawerView> _trailDrawer;
    LoginActionRegistration m_onLogin;
    engine::Tween m_fade;
};
