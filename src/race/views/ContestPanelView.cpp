/*
 * Fills and animates one leaderboard panel. The rank text and the medal container are
 * alternatives: the methods that set a medal show one and hide the other, depending on HasMedal.
 * Initialize has to come first, because the texts are taken from the participant held by the base
 * class. Longer animations are coroutines handed to Run, and each waits for one step to end before
 * it begins the next, except for the shake.
 */
#include "race/views/ContestPanelView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

engine::Duration SecondsOf(float seconds) {
    return engine::Seconds(seconds > 0 ? seconds : 0);
}

}  // namespace

void ContestPanelView::Initialize(const RaceParticipantModel& participant, int32_t victoryThreshold,
                                  Sprites placementIcons, int32_t numOfRewards,
                                  std::optional<RaceParticipantMetaParams> participantMetaParams) {
    // The base class goes first, because the texts written next read _participant.
    ParticipantPanelView::Initialize(participant, victoryThreshold, std::move(placementIcons),
                                     numOfRewards, participantMetaParams);
    InitializePositionAndScore();
}

void ContestPanelView::InitializePositionAndScore() {
    if (_scoreText)
        _scoreText->SetText(std::to_string(_participant.CurrentProgress));
    if (_placementText)
        _placementText->SetText(std::to_string(_participant.Placement));
}

engine::Task<void> ContestPanelView::InitializeMedal(int32_t placement) {
    const bool medal = HasMedal(placement);
    if (_placementText)
        _placementText->GameObject().SetActive(!medal);
    // The sprite is chosen before the container is shown, so the container does not appear with an
    // earlier medal.
    SetMedalSprite(placement);
    if (_placementMedalContainer)
        _placementMedalContainer->SetActive(medal);
    co_return;
}

engine::Task<void> ContestPanelView::AnimateMedalEnter(int32_t placement) {
    // The lambda captures nothing and takes its values as parameters: these are copied into the
    // coroutine frame, whereas captures would be lost with the lambda object at the first
    // suspension.
    return Run(
        [](ContestPanelView* self, int32_t place) -> engine::Task<void> {
            const bool medal = self->HasMedal(place);
            if (self->_placementText)
                self->_placementText->GameObject().SetActive(!medal);
            if (!medal) {
                if (self->_placementMedalContainer)
                    self->_placementMedalContainer->SetActive(false);
                co_return;
            }
            self->SetMedalSprite(place);
            auto step =
                self->AwaitAnimation(self->_medalEnterTrigger, self->_animatorMedalLayerIndex);
            co_await step;
            // The container is switched on after the awaited enter step, not before it.
            if (self->_placementMedalContainer)
                self->_placementMedalContainer->SetActive(true);
        },
        this, placement);
}

engine::Task<void> ContestPanelView::MovingPanelTween(float yPos) {
    // Without a moving part the slide counts as finished, so the vehicle's start and stop
    // animations still play around it.
    if (!_contestObjectTransform)
        return engine::CompletedTask();
    engine::Tween tween =
        engine::Tweens::AnchorPosY(*_contestObjectTransform, yPos, SecondsOf(_raceObjectMoveTime));
    tween.SetEaseWhenKeyed(_racerObjectAnimationEase);
    // The tween is moved into the coroutine's frame, which keeps it alive until its completion.
    return Run([](engine::Tween t) -> engine::Task<void> { co_await t.Completion(); },
               std::move(tween));
}

engine::Task<void> ContestPanelView::AnimateParticipantPanelChange(float yPos, bool showAnim) {
    return Run(
        [](ContestPanelView* self, float y, bool animate) -> engine::Task<void> {
            if (!animate) {
                if (self->_contestObjectTransform) {
                    engine::Tween jump = engine::Tweens::AnchorPosY(*self->_contestObjectTransform,
                                                                    y, engine::Duration::zero());
                    co_await jump.Completion();
                }
                co_return;
            }
            auto start = self->AwaitAnimation(self->_participantVehicleMoveStartTrigger,
                                              self->_animatorVehicleLayerIndex);
            co_await start;
            auto slide = self->MovingPanelTween(y);
            co_await slide;
            // Started without a wait, so the shake overlaps the stop animation. With the default
            // delay of 0.12 s and duration of 0.3 s it ends about 0.42 s after the slide, possibly
            // later than this task.
            if (self->_contestObjectTransform)
                engine::Tweens::ShakeAnchorPos(*self->_contestObjectTransform,
                                               SecondsOf(self->_shakeDuration),
                                               self->_positionShakeVec, self->_shakeVibration,
                                               self->_shakeRandomness, false, true)
                    .SetDelay(SecondsOf(self->_shakeDelay))
                    .SetEase(self->_shakeEase);
            auto stop = self->AwaitAnimation(self->_participantVehicleMoveStopTrigger,
                                             self->_animatorVehicleLayerIndex);
            co_await stop;
        },
        this, yPos, showAnim);
}

engine::Task<void> ContestPanelView::AnimateParticipantScoreChange() {
    // The texts are written during the call itself, so they are right even if the returned task is
    // not awaited.
    InitializePositionAndScore();
    return engine::CompletedTask();
}
