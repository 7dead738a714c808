#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "race/views/ParticipantPanelView.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The leaderboard's panel of one participant: adds its score and rank
// texts (the rank standing where the medal would be when there is none)
// and slides its moving part between the leaderboard's rank places, with a
// shake after each slide.
class ContestPanelView : public ParticipantPanelView {
public:
    void Initialize(const RaceParticipantModel& participant, int32_t victoryThreshold,
                    Sprites placementIcons, int32_t numOfRewards,
                    std::optional<RaceParticipantMetaParams> participantMetaParams) override;
    engine::Task<void> InitializeMedal(int32_t placement) override;
    engine::Task<void> AnimateMedalEnter(int32_t placement) override;
    // With animation: the vehicle starts, the panel slides to yPos, shakes
    // (not awaited) and stops; without: it stands at yPos at once.
    engine::Task<void> AnimateParticipantPanelChange(float yPos, bool showAnim);
    // The score and rank texts show the participant's current values.
    engine::Task<void> AnimateParticipantScoreChange();

    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _placementText;
    engine::Ref<engine::RectTransform> _contestObjectTransform;
    float _shakeDuration = 0.3f;
    engine::Vector2 _positionShakeVec{10, 15};
    int32_t _shakeVibration = 15;
    float _shakeRandomness = 90;
    float _shakeDelay = 0.12f;
    engine::Ease _shakeEase = engine::Ease::InOutBounce;

private:
    void InitializePositionAndScore();
    engine::Task<void> MovingPanelTween(float yPos);
};
