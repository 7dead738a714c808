#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The kind of a challenge: what the player must do (play games, win in a row,
// play cards of a colour, merge stacks). The values are the server's kind
// numbers, sparse between 1 and 115; any other number is no kind, and a
// challenge of such a number is dropped when it is read. The kind keys the
// challenge texts, icons and token art of the missions content.
enum class ChallengeTypes : int32_t {
    PlayXGames = 1,
    WinXGames = 2,
    WinXGamesInARow = 3,
    SpendXEnergy = 46,
    EarnXCoins = 47,
    WinAndPlayXRedCards = 48,
    WinAndPlayXGreenCards = 49,
    WinAndPlayXBlueCards = 50,
    WinAndPlayXYellowCards = 51,
    WinAndPlayXRedOrYellowCards = 52,
    WinAndPlayXGreenOrBlueCards = 53,
    WinAndPlayXSuperCards = 54,
    WinAndColorSwitchXTimes = 55,
    UseXSuperCubes = 56,
    CompleteXPhases = 57,
    PlayXRedCards = 58,
    PlayXGreenCards = 59,
    PlayXBlueCards = 60,
    PlayXYellowCards = 61,
    PlayXRedOrYellowCards = 62,
    PlayXGreenOrBlueCards = 63,
    PlayXSuperCards = 64,
    ColorSwitchXTimes = 65,
    WatchXVideos = 66,
    SpendXGems = 67,
    CompleteXVillages = 68,
    BuildingXTimes = 69,
    CompleteXBuildings = 70,
    LOCollectXGT = 71,
    CollectXGoods = 72,
    CollectXGoods2 = 73,
    CollectXGoods3 = 74,
    CollectXGoods4 = 75,
    WinAndPlayXKingCards = 77,
    WinAndPlayXChangeColorSpecificCards = 78,
    WinAndPlayXLuckyDrawCards = 79,
    WinAndPlayXPlusTwoCards = 80,
    WinAndPlayXColorSweepCards = 81,
    WinAndPlayXSuperCube = 82,
    WinAndCompleteXPhases = 83,
    WinXGamesInARowXBet = 84,
    WinXGamesXBet = 85,
    Steps = 87,
    CollectXInGameEventsXBet = 88,
    MergeXHexacoinsOfColorY = 104,
    MergeXStacksOfYPlusHexacoins = 105,
    MergeXStacksOfYPlusPiles = 106,
    MergeXHexacoinsOfColorYAndWin = 107,
    MergeXStacksOfYPlusHexacoinsAndWin = 108,
    MergeXStacksOfYPlusPilesAndWin = 109,
    WinXTimesInYAttempts = 110,
    SpendXCoins = 115,
};

// Every kind, in the order of their numbers.
extern const std::array<ChallengeTypes, 52> ALL_CHALLENGE_TYPES;

// The kind's name as written in log lines ("PlayXGames"), or nullopt for a
// number that is no kind.
std::optional<std::string_view> ChallengeTypesName(ChallengeTypes kind);

// The name, or the number in decimal for a number that is no kind (so a log
// line still says what was there).
std::string ChallengeTypesText(ChallengeTypes kind);

// The kind of number, or nullopt when the number is no kind.
std::optional<ChallengeTypes> ChallengeTypesFromNumber(int32_t number);
