#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class ParticipantPanelView;
class QuarloRaceController;
class RaceMetaParams;
class RaceModel;

// The race popup's view of the participants and how far each has come,
// known to the popup only through this base; the popup's bundle brings one
// of its two forms, the leaderboard (ContestProgressView) or the racing
// lanes (RaceProgressView). Initialize shows the race as the player last saw
// it (its state without context); the other operations animate from there
// to the current state. Participants beyond the bundle's views are not
// shown (one Warn line). Every flow is an owned task of the view.
class RaceProgressBase : public engine::Component {
public:
    // The player's view joins this many seconds after the joining starts.
    static constexpr float PLAYER_JOIN_DELAY = 0.3f;

    virtual void Initialize(const RaceModel& raceModel) = 0;
    virtual engine::Task<void> AnimateAllParticipantsHide(int32_t participantsCount) = 0;
    virtual engine::Task<void> AnimateAllParticipantsJoining(bool immediate) = 0;
    virtual engine::Task<void> AnimateAllParticipantsProgress(bool didPlayerLose,
                                                              bool didPlayerWin) = 0;
    virtual engine::Task<void> AnimatePlacementMedalsChange(bool didPlacementChanged,
                                                            RaceMetaParams raceMetaParams) = 0;
    virtual engine::Task<void> AnimatePlacementMedalsExit() = 0;
    virtual engine::Task<void> AnimatePlacementMedalsEnter(bool didPlacementChanged) = 0;

    static QuarloRaceController* Controller();
    // The participants Initialize showed.
    int32_t ParticipantsCount() const { return _participantsCount; }

    std::vector<std::shared_ptr<const engine::Sprite>> _placementMedalIcons;
    float _minParticipantLoadingTime = 0.1f;
    float _maxParticipantLoadingTime = 2;
    std::shared_ptr<engine::AudioClip> _playerJoinAudioClip;
    std::shared_ptr<engine::AudioClip> _participantJoinAudioClip;
    std::shared_ptr<engine::AudioClip> _playerWinAudioClip;

protected:
    // How many of the model's participants the views can show (all of them
    // when there are enough views); Warns once when some are left out.
    int32_t ShownParticipants(const RaceModel& model, int32_t views, const char* what) const;
    // The joining of views 0, 1, ... up to the first inactive one: view 0
    // after 0.3 s with the player's clip (or the participants'), the others
    // after a delay drawn from the loading-time bounds. Returns the joins
    // started and whether every view was active.
    std::vector<engine::Task<void>> StartJoining(const std::vector<ParticipantPanelView*>& views,
                                                 bool immediate, bool& allActive);
    // The medal entry of every view at its participant's current placement,
    // with one light haptic when changed.
    engine::Task<void> MedalsEnter(const std::vector<ParticipantPanelView*>& views, bool changed);
    // The hide step of the first count views.
    engine::Task<void> HideViews(const std::vector<ParticipantPanelView*>& views, int32_t count);

    // Completes when all the tasks have, as an owned task of this view.
    engine::Task<void> AwaitAll(std::vector<engine::Task<void>> tasks);

    int32_t _participantsCount = 0;

private:
    engine::Task<void> AnimateParticipantJoining(ParticipantPanelView* view, float delay,
                                                 std::shared_ptr<engine::AudioClip> clip);
};
