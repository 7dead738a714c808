#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"
#include "race/model/RaceParticipantModel.h"
#include "race/model/RaceStatus.h"

class RaceProgressModel;

// The race of one plan: the race the player is in or can join. Made empty
// with its plan and updated in place for the plan's whole life, so that every
// observer keeps the same object; each update raises OnModelUpdate.
// Not copyable. Main thread only.
class RaceModel {
public:
    RaceModel() = default;
    RaceModel(const RaceModel&) = delete;
    RaceModel& operator=(const RaceModel&) = delete;

    // Raised after each update.
    engine::Event<> OnModelUpdate;

    // A full refresh from a server answer: status, end time, race id,
    // threshold, participants and rewards, and the three bundle paths by
    // position (a missing entry leaves that path empty).
    void UpdateProgress(const RaceProgressModel& progress);
    // The refresh from the progress push: status, race id and participants
    // only.
    void UpdateEndGameProgress(const RaceProgressModel& progress);

    // The first participant, or null for a race without participants.
    const RaceParticipantModel* GetPlayerParticipantModel() const;
    // Back to PendingOrUnassigned (the player may join the next race).
    void SetRaceReadyForReassignment() { RaceStatus = ::RaceStatus::PendingOrUnassigned; }

    ::RaceStatus RaceStatus = static_cast<::RaceStatus>(0);
    // The player's current race; also the id of its last-seen states and of
    // its popup.
    int32_t RaceEventId = 0;
    // Unix seconds.
    int64_t RaceEndTime = 0;
    int32_t RaceVictoryThreshold = 0;
    // Relative to the content host; empty when the server sent none.
    std::string LobbyButtonBundleSource;
    std::string JoinRaceBundleSource;
    std::string RaceBundleSource;
    // The player first, then the competitors, in the server's order.
    std::vector<RaceParticipantModel> RaceParticipants;
    // Entry i is what placement i + 1 wins.
    std::vector<QuarloGoodsList> RacePlacementRewards;
};
