/*
 * Builds participant values and the avatar keys they carry.
 */
#include "race/model/RaceParticipantModel.h"

#include <utility>

RaceParticipantModel::RaceParticipantModel(std::string name, int32_t currentProgress,
                                           int32_t placement, std::string avatarData, bool isPlayer)
    : Name(std::move(name)),
      CurrentProgress(currentProgress),
      Placement(placement),
      AvatarData(std::move(avatarData)),
      IsPlayer(isPlayer) {}

// Joins the parts directly instead of using AVATAR_DATA_FORMAT, so both must change together: "f"
// and "12" give "Avatar_f_12".
std::string RaceParticipantModel::MakeAvatarData(const std::string& gender,
                                                 const std::string& avatarId) {
    return "Avatar_" + gender + "_" + avatarId;
}
