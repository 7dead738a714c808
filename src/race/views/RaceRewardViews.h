#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
class AudioClip;
class Text;
class Transform;
}  // namespace engine

class ButtonDoubleClickProtection;
class LayeredTextView;
class QuarloRaceController;
class RaceModel;

// Fills the one {0} slot of a format text that came with a downloaded bundle.
// A text without {0}, or with any other brace form, is kept as it is (one
// Warn line naming what): bundle data must never stop a screen.
std::string FormatRaceText(const std::string& format, const std::string& value, const char* what);

// One container of the race's rewards row: the goods of one placement and
// whether a participant has already taken them. A claimed container stays
// claimed.
class PlacementRewardsView : public engine::Component {
public:
    void Initialize(const QuarloGoodsList& goods, bool isClaimed, bool showIdle);
    // Plays the claim (the player's or a competitor's) and waits for it; at
    // once when already claimed or without an animator.
    engine::Task<void> AnimateRewardsBeingClaimed(bool isPlayer);
    void DisableGoodsInteractability();
    bool IsClaimed() const { return _isClaimed; }

    engine::Ref<engine::Transform> _rewardsContainer;
    engine::Ref<engine::Animator> _animator;
    std::string _rewardsAvailableTrigger;
    std::string _rewardsClaimedTrigger;
    std::string _rewardsClaimPlayerTrigger;
    std::string _rewardsClaimOpponentTrigger;
    bool _isClaimed = false;
};

// The race's rewards row, container i for placement i + 1: as the player
// last saw it, or at the race's end. Placements below 1 address nothing.
class RacePlacementsRewardsView : public engine::Component {
public:
    void InitializeRaceInProgress(const RaceModel& model);
    void SetViewForCompletedStatus(const RaceModel& model);
    void InitializeRaceCompleted(const RaceModel& model) { SetViewForCompletedStatus(model); }
    engine::Task<void> AnimateClaimRewardsAtPlacement(int32_t placement, bool isPlayerVictory);

    std::vector<engine::Ref<PlacementRewardsView>> _rewardContainers;
    std::string _placementFormatText = "#{0}";
    engine::Ref<LayeredTextView> _placementText;
    std::vector<std::shared_ptr<engine::AudioClip>> _chestsOpenAudioClips;

private:
    void WarnWhenContainersMissing(const RaceModel& model) const;
    void FillContainers(const RaceModel& model, int32_t winners, bool completed);
};

// The lose screen: the player's place and, while the plan allows it, the
// button that joins the next race.
class RaceLostView : public engine::Component {
public:
    static constexpr const char* FIRST_PLACE_PREFIX = "st";
    static constexpr const char* SECOND_PLACE_PREFIX = "nd";
    static constexpr const char* THIRD_PLACE_PREFIX = "rd";
    static constexpr const char* FOURTH_OR_HIGHER_PLACE_PREFIX = "th";

    void Initialize(RaceModel& model);
    static std::string FormatPlace(int32_t place);
    void JoinRace();
    void ClosePopup();

    engine::Ref<ButtonDoubleClickProtection> _joinRaceButton;
    engine::Ref<ButtonDoubleClickProtection> _closePopupButton;
    std::shared_ptr<engine::AudioClip> _entryAudioClip;
    engine::Ref<engine::Text> _loseText;

protected:
    void Enabled() override;

private:
    RaceModel* _raceModel = nullptr;
    int32_t _raceId = -1;
};

// The screen after a claim: the goods received and the player's place.
// Closing it opens the race's popup again when the next race can be joined.
class RaceRewardsClaimView : public engine::Component {
public:
    void Initialize(const QuarloGoodsList& goods, int32_t playerPlacement, bool canUserJoinNextRace,
                    int32_t raceId, RaceModel& model);
    void ClosePopup();

    engine::Ref<engine::Transform> _goodsContainer;
    engine::Ref<ButtonDoubleClickProtection> _closePopupButton;
    std::string _placementFormatText = "#{0}";
    engine::Ref<LayeredTextView> _placementText;
    std::shared_ptr<engine::AudioClip> _entryAudioClip;

protected:
    void Enabled() override;

private:
    RaceModel* _raceModel = nullptr;
    int32_t _raceId = -1;
    bool _canUserJoinNextRace = false;
};
