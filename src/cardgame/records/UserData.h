#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cardgame/records/GameFlatAvatarData.h"
#include "platform/socket/CompositeParam.h"

// One participant of a match, read from the ten-value composite the server
// sends per player: user id, position, player state, avatar text, nickname,
// coins balance, energy balance, level, win percentage, gems balance. Values
// after the tenth are ignored.
//
// A missing composite, or one of fewer than ten values, gives an empty record
// with the default avatar and one Error line. An avatar that cannot be read
// gives the default avatar and one log line, never a failure. A numeric value
// that is empty reads 0; one that is not a decimal number of the field's
// width throws std::invalid_argument (the message is malformed), as does a
// composite in place of a number.
struct UserData {
    // The empty record with the default avatar, after the Error line.
    UserData();
    // Reads the composite (null: as the default constructor).
    explicit UserData(const CompositeParam* compositeParam);

    int64_t UserId = 0;
    int32_t Position = 0;
    int32_t PlayerState = 0;
    GameFlatAvatarData FlatAvatarData;
    std::string NickName;
    int64_t Balance = 0;
    int64_t EnergyBalance = 0;
    int32_t UserLevel = 0;
    int32_t WinPercentage = 0;
    int64_t GemBalance = 0;

    // The avatar of an avatar text: the socket form of JSON ("(" "~" ")" for
    // "{" "," "}"), plain JSON, or the short form carrying "fAi" whose quoted
    // part after the first colon is prefix_gender_number. Whatever cannot be
    // read, or gives a gender that is not one ASCII letter or a number that
    // is not a whole 32-bit number, gives CommonConstants::DefaultAvatarData
    // with a log line.
    static GameFlatAvatarData ReadAvatar(std::string_view avatarText);
};
