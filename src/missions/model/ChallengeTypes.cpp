/*
 * Holds the table of the challenge kinds and converts between a kind, its name and its raw number.
 * The switch in ChallengeTypesName is the one test of whether a value is a kind:
 * ChallengeTypesText uses it to choose between name and decimal number, and
 * ChallengeTypesFromNumber uses it to accept or refuse a number. The table is not consulted by
 * these lookups, so a new kind needs its enumerator, its entry in the table and its case in the
 * switch. The code keeps no mutable state, so calls may come in any order.
 */
#include "missions/model/ChallengeTypes.h"

// The size is written out, so it must change with the list: one entry too many fails to compile,
// while one too few compiles and leaves a trailing element of value 0, which is no kind. Keep the
// entries in ascending order of number, as the header promises; a new kind 76, for example, would
// go between CollectXGoods4 (75) and WinAndPlayXKingCards (77). The header's extern declaration
// gives this const array external linkage; without it the array would be private to this
// translation unit.
const std::array<ChallengeTypes, 52> ALL_CHALLENGE_TYPES = {
    ChallengeTypes::PlayXGames,
    ChallengeTypes::WinXGames,
    ChallengeTypes::WinXGamesInARow,
    ChallengeTypes::SpendXEnergy,
    ChallengeTypes::EarnXCoins,
    ChallengeTypes::WinAndPlayXRedCards,
    ChallengeTypes::WinAndPlayXGreenCards,
    ChallengeTypes::WinAndPlayXBlueCards,
    ChallengeTypes::WinAndPlayXYellowCards,
    ChallengeTypes::WinAndPlayXRedOrYellowCards,
    ChallengeTypes::WinAndPlayXGreenOrBlueCards,
    ChallengeTypes::WinAndPlayXSuperCards,
    ChallengeTypes::WinAndColorSwitchXTimes,
    ChallengeTypes::UseXSuperCubes,
    ChallengeTypes::CompleteXPhases,
    ChallengeTypes::PlayXRedCards,
    ChallengeTypes::PlayXGreenCards,
    ChallengeTypes::PlayXBlueCards,
    ChallengeTypes::PlayXYellowCards,
    ChallengeTypes::PlayXRedOrYellowCards,
    ChallengeTypes::PlayXGreenOrBlueCards,
    ChallengeTypes::PlayXSuperCards,
    ChallengeTypes::ColorSwitchXTimes,
    ChallengeTypes::WatchXVideos,
    ChallengeTypes::SpendXGems,
    ChallengeTypes::CompleteXVillages,
    ChallengeTypes::BuildingXTimes,
    ChallengeTypes::CompleteXBuildings,
    ChallengeTypes::LOCollectXGT,
    ChallengeTypes::CollectXGoods,
    ChallengeTypes::CollectXGoods2,
    ChallengeTypes::CollectXGoods3,
    ChallengeTypes::CollectXGoods4,
    ChallengeTypes::WinAndPlayXKingCards,
    ChallengeTypes::WinAndPlayXChangeColorSpecificCards,
    ChallengeTypes::WinAndPlayXLuckyDrawCards,
    ChallengeTypes::WinAndPlayXPlusTwoCards,
    ChallengeTypes::WinAndPlayXColorSweepCards,
    ChallengeTypes::WinAndPlayXSuperCube,
    ChallengeTypes::WinAndCompleteXPhases,
    ChallengeTypes::WinXGamesInARowXBet,
    ChallengeTypes::WinXGamesXBet,
    ChallengeTypes::Steps,
    ChallengeTypes::CollectXInGameEventsXBet,
    ChallengeTypes::MergeXHexacoinsOfColorY,
    ChallengeTypes::MergeXStacksOfYPlusHexacoins,
    ChallengeTypes::MergeXStacksOfYPlusPiles,
    ChallengeTypes::MergeXHexacoinsOfColorYAndWin,
    ChallengeTypes::MergeXStacksOfYPlusHexacoinsAndWin,
    ChallengeTypes::MergeXStacksOfYPlusPilesAndWin,
    ChallengeTypes::WinXTimesInYAttempts,
    ChallengeTypes::SpendXCoins,
};

// The views returned point at string literals, which live as long as the program, so a caller may
// keep one without copying it. The kind may hold a number outside the enumerators, since the enum
// has a fixed underlying type and every int32_t is a valid value of it.
std::optional<std::string_view> ChallengeTypesName(ChallengeTypes kind) {
    // There is no default label, which lets a compiler with switch warnings on report an
    // enumerator that has no case. A kind left out here would lose more than its name:
    // ChallengeTypesFromNumber would refuse its number too.
    switch (kind) {
        case ChallengeTypes::PlayXGames:
            return "PlayXGames";
        case ChallengeTypes::WinXGames:
            return "WinXGames";
        case ChallengeTypes::WinXGamesInARow:
            return "WinXGamesInARow";
        // The numbers jump from 3 to 46 here, so 4 to 45 match no case and give nullopt.
        case ChallengeTypes::SpendXEnergy:
            return "SpendXEnergy";
        case ChallengeTypes::EarnXCoins:
            return "EarnXCoins";
        case ChallengeTypes::WinAndPlayXRedCards:
            return "WinAndPlayXRedCards";
        case ChallengeTypes::WinAndPlayXGreenCards:
            return "WinAndPlayXGreenCards";
        case ChallengeTypes::WinAndPlayXBlueCards:
            return "WinAndPlayXBlueCards";
        case ChallengeTypes::WinAndPlayXYellowCards:
            return "WinAndPlayXYellowCards";
        case ChallengeTypes::WinAndPlayXRedOrYellowCards:
            return "WinAndPlayXRedOrYellowCards";
        case ChallengeTypes::WinAndPlayXGreenOrBlueCards:
            return "WinAndPlayXGreenOrBlueCards";
        case ChallengeTypes::WinAndPlayXSuperCards:
            return "WinAndPlayXSuperCards";
        case ChallengeTypes::WinAndColorSwitchXTimes:
            return "WinAndColorSwitchXTimes";
        case ChallengeTypes::UseXSuperCubes:
            return "UseXSuperCubes";
        case ChallengeTypes::CompleteXPhases:
            return "CompleteXPhases";
        case ChallengeTypes::PlayXRedCards:
            return "PlayXRedCards";
        case ChallengeTypes::PlayXGreenCards:
            return "PlayXGreenCards";
        case ChallengeTypes::PlayXBlueCards:
            return "PlayXBlueCards";
        case ChallengeTypes::PlayXYellowCards:
            return "PlayXYellowCards";
        case ChallengeTypes::PlayXRedOrYellowCards:
            return "PlayXRedOrYellowCards";
        case ChallengeTypes::PlayXGreenOrBlueCards:
            return "PlayXGreenOrBlueCards";
        case ChallengeTypes::PlayXSuperCards:
            return "PlayXSuperCards";
        case ChallengeTypes::ColorSwitchXTimes:
            return "ColorSwitchXTimes";
        case ChallengeTypes::WatchXVideos:
            return "WatchXVideos";
        case ChallengeTypes::SpendXGems:
            return "SpendXGems";
        case ChallengeTypes::CompleteXVillages:
            return "CompleteXVillages";
        case ChallengeTypes::BuildingXTimes:
            return "BuildingXTimes";
        case ChallengeTypes::CompleteXBuildings:
            return "CompleteXBuildings";
        case ChallengeTypes::LOCollectXGT:
            return "LOCollectXGT";
        case ChallengeTypes::CollectXGoods:
            return "CollectXGoods";
        case ChallengeTypes::CollectXGoods2:
            return "CollectXGoods2";
        case ChallengeTypes::CollectXGoods3:
            return "CollectXGoods3";
        case ChallengeTypes::CollectXGoods4:
            return "CollectXGoods4";
        case ChallengeTypes::WinAndPlayXKingCards:
            return "WinAndPlayXKingCards";
        case ChallengeTypes::WinAndPlayXChangeColorSpecificCards:
            return "WinAndPlayXChangeColorSpecificCards";
        case ChallengeTypes::WinAndPlayXLuckyDrawCards:
            return "WinAndPlayXLuckyDrawCards";
        case ChallengeTypes::WinAndPlayXPlusTwoCards:
            return "WinAndPlayXPlusTwoCards";
        case ChallengeTypes::WinAndPlayXColorSweepCards:
            return "WinAndPlayXColorSweepCards";
        case ChallengeTypes::WinAndPlayXSuperCube:
            return "WinAndPlayXSuperCube";
        case ChallengeTypes::WinAndCompleteXPhases:
            return "WinAndCompleteXPhases";
        case ChallengeTypes::WinXGamesInARowXBet:
            return "WinXGamesInARowXBet";
        case ChallengeTypes::WinXGamesXBet:
            return "WinXGamesXBet";
        case ChallengeTypes::Steps:
            return "Steps";
        case ChallengeTypes::CollectXInGameEventsXBet:
            return "CollectXInGameEventsXBet";
        // Another gap ends here: 88 is followed by 104, so a number such as 90 has no name.
        case ChallengeTypes::MergeXHexacoinsOfColorY:
            return "MergeXHexacoinsOfColorY";
        case ChallengeTypes::MergeXStacksOfYPlusHexacoins:
            return "MergeXStacksOfYPlusHexacoins";
        case ChallengeTypes::MergeXStacksOfYPlusPiles:
            return "MergeXStacksOfYPlusPiles";
        case ChallengeTypes::MergeXHexacoinsOfColorYAndWin:
            return "MergeXHexacoinsOfColorYAndWin";
        case ChallengeTypes::MergeXStacksOfYPlusHexacoinsAndWin:
            return "MergeXStacksOfYPlusHexacoinsAndWin";
        case ChallengeTypes::MergeXStacksOfYPlusPilesAndWin:
            return "MergeXStacksOfYPlusPilesAndWin";
        case ChallengeTypes::WinXTimesInYAttempts:
            return "WinXTimesInYAttempts";
        case ChallengeTypes::SpendXCoins:
            return "SpendXCoins";
    }
    // Reached by values that match no case, such as 0, 76, 86 or a negative number.
    return std::nullopt;
}

std::string ChallengeTypesText(ChallengeTypes kind) {
    // An engaged optional counts as true, so the test asks whether a name exists, not what it
    // contains. The view is copied into a string that the caller owns.
    if (const auto name = ChallengeTypesName(kind))
        return std::string(*name);
    // A scoped enum does not convert to an integer by itself, hence the cast. A kind holding 86
    // gives "86", while one holding 87 has already returned "Steps".
    return std::to_string(static_cast<int32_t>(kind));
}

// Use this rather than a bare cast for numbers that come from outside, because a cast alone
// accepts any value. For example, 46 gives SpendXEnergy and 76 gives nullopt.
std::optional<ChallengeTypes> ChallengeTypesFromNumber(int32_t number) {
    // Casting before checking is well defined because the underlying type is fixed as int32_t, so
    // no number is out of range for the enum.
    const auto kind = static_cast<ChallengeTypes>(number);
    // Tests the optional for presence; the name itself is not used.
    if (!ChallengeTypesName(kind))
        return std::nullopt;
    return kind;
}
