#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

// Which avatar looks the lava opponents wear: drawn from the content's list
// of avatar names and kept on the device, so the field looks the same from
// one visit (and app start) to the next. Holds no state.
class MissionPersistentAvatarsHandler {
public:
    using Names = std::optional<std::vector<std::string>>;

    static constexpr const char* OLD_AVATARS_KEY_PREFIX = "OldAvatars_";

    virtual ~MissionPersistentAvatarsHandler() = default;

    virtual std::string_view PossibleAvatarsDelimiter() const { return "|"; }

    // Draws avatarsAmount names from the list and stores them; none (with a
    // warning, nothing stored) for a missing or empty list or a non-positive
    // count.
    Names SelectAndStoreRandomAvatarsForMission(const Names& allPossibleAvatarStrings,
                                                int32_t avatarsAmount);
    // Names drawn from the content's list, not stored; none without the
    // content container.
    engine::Task<Names> GenerateRandomAvatarsByCount(int32_t avatarsAmount);
    // The stored names, else (when generateNewIfMissing) fresh unstored ones.
    engine::Task<Names> GetStoredAvatarForMission(int32_t remainingPlayersThisRound,
                                                  bool generateNewIfMissing);

    // Independent draws, so a name may come more than once; nothing from an
    // empty list or for a non-positive count.
    static std::vector<std::string> SelectRandomAvatarsFromList(
        const std::vector<std::string>& possibleAvatars, int32_t avatarAmount);
    std::optional<std::string> JoinAvatars(const Names& avatars) const;
    // Empty pieces between two delimiters are kept.
    Names SplitAvatars(std::string_view text) const;
    static std::string GetOldAvatarsKey();
};
