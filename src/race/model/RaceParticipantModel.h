#pragma once

#include <cstdint>
#include <string>

// One participant of a race: the player (the first of a record) or a
// competitor. A value; main thread only.
class RaceParticipantModel {
public:
    static constexpr const char* AVATAR_DATA_FORMAT = "Avatar_{0}_{1}";

    RaceParticipantModel() = default;
    RaceParticipantModel(std::string name, int32_t currentProgress, int32_t placement,
                         std::string avatarData, bool isPlayer);

    // The avatar key handed to the host game: "Avatar_" + gender + "_" + id,
    // both as the server sent them.
    static std::string MakeAvatarData(const std::string& gender, const std::string& avatarId);

    // Whether this participant has reached the threshold.
    bool DidWinRace(int32_t threshold) const { return CurrentProgress >= threshold; }

    std::string Name;
    int32_t CurrentProgress = 0;
    // The rank, 1 for the leader, as the server computes it.
    int32_t Placement = 0;
    std::string AvatarData;
    bool IsPlayer = false;

    friend bool operator==(const RaceParticipantModel&, const RaceParticipantModel&) = default;
};
