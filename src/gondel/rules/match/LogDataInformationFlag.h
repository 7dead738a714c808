/*
 * Names the sections of a log line as single bits, so that a set of them fits in one value.
 */
#pragma once

#include <cstdint>

// The sections of one match data line (DataProviderLoggerExtension);
// callers combine them with |.
enum class LogDataInformationFlag : int32_t {
    NoAdditions = 0,
    BasicData = 1,
    UserData = 2,
    RoundData = 4,
    TurnData = 8,
    EndGameData = 16,
    BoosterData = 32,
    PlayerHand = 64,
};

constexpr LogDataInformationFlag operator|(LogDataInformationFlag a, LogDataInformationFlag b) {
    return static_cast<LogDataInformationFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// UserData | RoundData is 6: asking for RoundData gives 4, true; for TurnData 0, false.
// NoAdditions is never found.
constexpr bool HasFlag(LogDataInformationFlag flags, LogDataInformationFlag flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}
