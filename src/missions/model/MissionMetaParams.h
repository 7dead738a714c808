#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/model/ChallengeStatus.h"

class QuarloChallengeModel;

// What the player last saw of a mission: the order and progress of the
// challenge then in play (-1 for none) and the status of each challenge by
// its order. The mission views animate only what changed since, and store a
// new record afterwards.
//
// Stored on the device as indented JSON:
//   {"LastVisibleProgress": 2, "LastVisibleOrder": 1,
//    "LastChallengeStatuses": {"1": 65, "2": 73}}
// (challenge orders in decimal, statuses as their numbers). A value; the
// controller keeps one per mission type. Main thread only.
class MissionMetaParams {
public:
    static constexpr int32_t NONE = -1;

    int32_t LastVisibleProgress = NONE;
    int32_t LastVisibleOrder = NONE;
    std::map<int32_t, ChallengeStatus> LastChallengeStatuses;

    // Both numbers back to -1, no statuses.
    void Clear();
    // Stores every challenge's status under its order, adding or replacing.
    void UpdateChallengeStatuses(
        const std::vector<std::shared_ptr<QuarloChallengeModel>>& challenges);
    // The stored status of the challenge's order, else its current status.
    ChallengeStatus GetChallengeLastVisibleStatus(const QuarloChallengeModel& challenge) const;
    // Both numbers -1 and no status stored.
    bool IsEmpty() const;

    // The stored form (indented JSON).
    std::string ToJson() const;
    // A fresh record filled from whichever of the three keys text holds;
    // members of the wrong type and status keys that are not decimal orders
    // are left out. nullopt when text is not a JSON object.
    static std::optional<MissionMetaParams> FromJson(std::string_view text);
};
