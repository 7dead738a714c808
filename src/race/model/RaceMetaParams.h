#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "race/model/RaceParticipantMetaParams.h"
#include "race/model/RaceStatus.h"

// What the player last saw of one race in one view context, so that a view
// opened later animates from there to the current state.
//
// Stored on the device as JSON:
//   {"PlayerLastVisibleProgress": 4, "PlayerLastVisiblePlacement": 2,
//    "LastRaceStatus": 73,
//    "LastSawParticipantsMetaParams": [{"LastVisibleProgress": 4, "LastVisiblePlacement": 2}]}
// (the status as its character code). A value: copies share nothing.
class RaceMetaParams {
public:
    static constexpr int32_t NONE = -1;

    int32_t PlayerLastVisibleProgress = NONE;
    int32_t PlayerLastVisiblePlacement = NONE;
    RaceStatus LastRaceStatus = RaceStatus::PendingOrUnassigned;
    // One entry per participant in the race model's order, the player first.
    std::vector<RaceParticipantMetaParams> LastSawParticipantsMetaParams;

    // All four still hold their defaults.
    bool IsEmpty() const;
    // The player's last progress and placement.
    RaceParticipantMetaParams GetPlayerMetaParams() const;

    // The stored form.
    std::string ToJson() const;
    // A state read from its stored form; keys that are absent keep their
    // defaults. nullopt when text is not a JSON object or a value has the
    // wrong type (a number that is not a 32-bit integer, a list that is not
    // an array of objects).
    static std::optional<RaceMetaParams> FromJson(std::string_view text);

    friend bool operator==(const RaceMetaParams&, const RaceMetaParams&) = default;
};
