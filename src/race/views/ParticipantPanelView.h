#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "race/model/RaceParticipantMetaParams.h"
#include "race/model/RaceParticipantModel.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class QuarloRaceController;

// One participant of a race as the race popup's progress views show it: its
// avatar and shortened name, a placement medal and an animated vehicle. The
// common base of the leaderboard's panel (ContestPanelView) and the racing
// lane (ParticipantLaneView). Each Initialize starts the view from the
// participant's last-seen state; the progress view then asks for the
// animation to the current one.
//
// Names reach the name text with rich text off, so a name holding markup
// shows as typed. A competitor's avatar key is handed to the host game only
// in the form the race server gives it ("Avatar_" + one letter + "_" + a
// number); any other gives the default avatar. Every animation is an owned
// task of the view: a view destroyed midway is never touched again.
// Main thread only.
class ParticipantPanelView : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    // The avatar given when a competitor's key is not one the server makes.
    static constexpr const char* DEFAULT_AVATAR_DATA = "Avatar_F_1";
    // A shortened name keeps this many UTF-16 units (fewer when a character
    // would be cut), then "...".
    static constexpr int32_t SHORT_NAME_UNITS = 3;

    // Keeps the participant and the medal rules, sets the animator's
    // "IsPlayer" flag, keeps the last-seen entry (the participant's current
    // values when none is given) and starts the avatar and the medal.
    virtual void Initialize(const RaceParticipantModel& participant, int32_t victoryThreshold,
                            Sprites placementIcons, int32_t numOfRewards,
                            std::optional<RaceParticipantMetaParams> participantMetaParams);
    virtual engine::Task<void> InitializeMedal(int32_t placement);
    // A copy of the content container's participant avatar under the avatar
    // holder (replacing the one an earlier call made), dressed by the host
    // game, and the name. Without a container: no avatar and no name.
    virtual engine::Task<void> InitializeAvatar();
    // The name whole when it has at most _maxAvatarNameChars UTF-16 units,
    // else its first 3 units (never half a character) and "...".
    virtual std::string GetAvatarTextFormat(const std::string& avatarName) const;
    virtual engine::Task<void> AnimateParticipantHide();
    virtual engine::Task<void> AnimateParticipantLoading();
    virtual engine::Task<void> AnimateParticipantJoined();
    virtual engine::Task<void> AnimateMedalExit();
    virtual engine::Task<void> AnimateMedalEnter(int32_t placement);

    const RaceParticipantModel& Participant() const { return _participant; }
    const RaceParticipantMetaParams& LastSeen() const { return _participantMetaParams; }
    // The avatar InitializeAvatar made, or null.
    engine::GameObject* Avatar() const { return _avatar.Get(); }
    // Whether placement p has a medal: p - 1 below the icons and p at most
    // the rewarded placements (none for p below 1).
    bool HasMedal(int32_t placement) const;
    // The avatar key InitializeAvatar hands the host game for avatarData.
    static std::string CheckedAvatarData(const std::string& avatarData);
    static QuarloRaceController* Controller();

    engine::Ref<engine::GameObject> _placementMedalContainer;
    engine::Ref<engine::Image> _placementMedalImage;
    engine::Ref<engine::RectTransform> _flatAvatarContainer;
    engine::Ref<engine::Text> _playerName;
    int32_t _maxAvatarNameChars = 5;
    int32_t _animatorVehicleLayerIndex = 0;
    int32_t _animatorMedalLayerIndex = 1;
    engine::AnimationCurve _racerObjectAnimationEase;
    float _raceObjectMoveTime = 0.5f;
    std::shared_ptr<engine::AudioClip> _raceObjectMoveAudioClip;
    engine::Ref<engine::Animator> _animator;
    std::string _isPlayerBoolParamName = "IsPlayer";
    std::string _medalEnterTrigger = "BadgeIn";
    std::string _medalExitTrigger = "BadgeOut";
    std::string _participantLoadingTrigger = "Loading";
    std::string _participantJoinedTrigger = "Entry";
    std::string _participantHideTrigger = "Hide";
    std::string _participantVehicleMoveStartTrigger = "MoveStart";
    std::string _participantVehicleMoveStopTrigger = "MoveStop";

protected:
    // One animation step on the layer (see AwaitRaceAnimation), owned by
    // this view.
    engine::Task<void> AwaitAnimation(std::string trigger, int32_t layer);
    void SetMedalSprite(int32_t placement);

    RaceParticipantModel _participant;
    int32_t _numOfRewards = 0;
    Sprites _placementIcons;
    RaceParticipantMetaParams _participantMetaParams;
    float _raceVictoryThreshold = 0;

private:
    engine::Task<void> InitializeAvatarBody(uint64_t generation);

    engine::Ref<engine::GameObject> _avatar;
    // Bumped by each InitializeAvatar: an older one still waiting for the
    // container adds nothing.
    uint64_t _avatarGeneration = 0;
};
