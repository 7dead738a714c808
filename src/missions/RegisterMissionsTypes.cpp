/*
 * Describes the missions module's data to the engine's type registry, so that its enums, content
 * structs, claim popup and content container can be addressed by text names. The enums come first,
 * then small structs ahead of the ones that group them, and last the popup and the container.
 * Every entry pairs a string with an enumerator or member pointer. The compiler checks only the
 * second half of the pair, so renaming a member forces a change here, while a mistyped string goes
 * unnoticed.
 */
#include "missions/RegisterMissionsTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "missions/content/ChallengeContent.h"
#include "missions/content/MissionTokenSpritesByChallenge.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/content/PayTableData.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/popups/ChallengeClaimPopup.h"

void RegisterMissionsTypes(engine::Types& types) {
    // Each row ties a name to the enumerator itself and not to a number, so renumbering the enum
    // needs no change in this table. A new enumerator does need a row, or it has no registered
    // name. Several names differ very little: WinAndPlayXSuperCards and WinAndPlayXSuperCube are
    // different types, and so are CollectXGoods and its numbered variants, so take care to pair
    // each string with its own enumerator.
    types.Enum<ChallengeTypes>(
        "ChallengeTypes",
        {
            {"PlayXGames", ChallengeTypes::PlayXGames},
            {"WinXGames", ChallengeTypes::WinXGames},
            {"WinXGamesInARow", ChallengeTypes::WinXGamesInARow},
            {"SpendXEnergy", ChallengeTypes::SpendXEnergy},
            {"EarnXCoins", ChallengeTypes::EarnXCoins},
            {"WinAndPlayXRedCards", ChallengeTypes::WinAndPlayXRedCards},
            {"WinAndPlayXGreenCards", ChallengeTypes::WinAndPlayXGreenCards},
            {"WinAndPlayXBlueCards", ChallengeTypes::WinAndPlayXBlueCards},
            {"WinAndPlayXYellowCards", ChallengeTypes::WinAndPlayXYellowCards},
            {"WinAndPlayXRedOrYellowCards", ChallengeTypes::WinAndPlayXRedOrYellowCards},
            {"WinAndPlayXGreenOrBlueCards", ChallengeTypes::WinAndPlayXGreenOrBlueCards},
            {"WinAndPlayXSuperCards", ChallengeTypes::WinAndPlayXSuperCards},
            {"WinAndColorSwitchXTimes", ChallengeTypes::WinAndColorSwitchXTimes},
            {"UseXSuperCubes", ChallengeTypes::UseXSuperCubes},
            {"CompleteXPhases", ChallengeTypes::CompleteXPhases},
            {"PlayXRedCards", ChallengeTypes::PlayXRedCards},
            {"PlayXGreenCards", ChallengeTypes::PlayXGreenCards},
            {"PlayXBlueCards", ChallengeTypes::PlayXBlueCards},
            {"PlayXYellowCards", ChallengeTypes::PlayXYellowCards},
            {"PlayXRedOrYellowCards", ChallengeTypes::PlayXRedOrYellowCards},
            {"PlayXGreenOrBlueCards", ChallengeTypes::PlayXGreenOrBlueCards},
            {"PlayXSuperCards", ChallengeTypes::PlayXSuperCards},
            {"ColorSwitchXTimes", ChallengeTypes::ColorSwitchXTimes},
            {"WatchXVideos", ChallengeTypes::WatchXVideos},
            {"SpendXGems", ChallengeTypes::SpendXGems},
            {"CompleteXVillages", ChallengeTypes::CompleteXVillages},
            {"BuildingXTimes", ChallengeTypes::BuildingXTimes},
            {"CompleteXBuildings", ChallengeTypes::CompleteXBuildings},
            {"LOCollectXGT", ChallengeTypes::LOCollectXGT},
            {"CollectXGoods", ChallengeTypes::CollectXGoods},
            {"CollectXGoods2", ChallengeTypes::CollectXGoods2},
            {"CollectXGoods3", ChallengeTypes::CollectXGoods3},
            {"CollectXGoods4", ChallengeTypes::CollectXGoods4},
            {"WinAndPlayXKingCards", ChallengeTypes::WinAndPlayXKingCards},
            {"WinAndPlayXChangeColorSpecificCards",
             ChallengeTypes::WinAndPlayXChangeColorSpecificCards},
            {"WinAndPlayXLuckyDrawCards", ChallengeTypes::WinAndPlayXLuckyDrawCards},
            {"WinAndPlayXPlusTwoCards", ChallengeTypes::WinAndPlayXPlusTwoCards},
            {"WinAndPlayXColorSweepCards", ChallengeTypes::WinAndPlayXColorSweepCards},
            {"WinAndPlayXSuperCube", ChallengeTypes::WinAndPlayXSuperCube},
            {"WinAndCompleteXPhases", ChallengeTypes::WinAndCompleteXPhases},
            {"WinXGamesInARowXBet", ChallengeTypes::WinXGamesInARowXBet},
            {"WinXGamesXBet", ChallengeTypes::WinXGamesXBet},
            {"Steps", ChallengeTypes::Steps},
            {"CollectXInGameEventsXBet", ChallengeTypes::CollectXInGameEventsXBet},
            {"MergeXHexacoinsOfColorY", ChallengeTypes::MergeXHexacoinsOfColorY},
            {"MergeXStacksOfYPlusHexacoins", ChallengeTypes::MergeXStacksOfYPlusHexacoins},
            {"MergeXStacksOfYPlusPiles", ChallengeTypes::MergeXStacksOfYPlusPiles},
            {"MergeXHexacoinsOfColorYAndWin", ChallengeTypes::MergeXHexacoinsOfColorYAndWin},
            {"MergeXStacksOfYPlusHexacoinsAndWin",
             ChallengeTypes::MergeXStacksOfYPlusHexacoinsAndWin},
            {"MergeXStacksOfYPlusPilesAndWin", ChallengeTypes::MergeXStacksOfYPlusPilesAndWin},
            {"WinXTimesInYAttempts", ChallengeTypes::WinXTimesInYAttempts},
            {"SpendXCoins", ChallengeTypes::SpendXCoins},
        });
    // The four names match their enumerators letter for letter, as in the table above.
    types.Enum<ChallengeStatus>("ChallengeStatus", {{"Locked", ChallengeStatus::Locked},
                                                    {"Active", ChallengeStatus::Active},
                                                    {"Completed", ChallengeStatus::Completed},
                                                    {"Awarded", ChallengeStatus::Awarded}});

    // The registered names here begin with a small letter while the members begin with a capital:
    // "singularText" reaches SingularText. The string is the name that data uses, so it must not
    // be adjusted to look like the member.
    types.Struct<ChallengeText>("ChallengeText")
        .Field("singularText", &ChallengeText::SingularText)
        .Field("pluralText", &ChallengeText::PluralText);
    // Registered ahead of ChallengeGraphics, which has a field for these icons.
    types.Struct<DailyChallengeIcons>("DailyChallengeIcons")
        .Field("activeIcon", &DailyChallengeIcons::ActiveIcon)
        .Field("awardedIcon", &DailyChallengeIcons::AwardedIcon);
    // The basic and ad hoc icons are direct fields, while the daily ones sit one level deeper: the
    // active icon is reached through "dailyChallengeIcons" and then "activeIcon".
    types.Struct<ChallengeGraphics>("ChallengeGraphics")
        .Field("basicChallengeIcon", &ChallengeGraphics::BasicChallengeIcon)
        .Field("adHocChallengeIcon", &ChallengeGraphics::AdHocChallengeIcon)
        .Field("dailyChallengeIcons", &ChallengeGraphics::DailyChallengeIcons);
    // Brings the text and graphics registered above together under one struct, which is why it
    // follows them.
    types.Struct<ChallengeContent>("ChallengeContent")
        .Field("challengeText", &ChallengeContent::ChallengeText)
        .Field("challengeIcons", &ChallengeContent::ChallengeIcons)
        .Field("challengeStatusGraphics", &ChallengeContent::ChallengeStatusGraphics);

    // The name comes from the class's own TypeName constant, so code that uses the constant stays
    // in step with the registration. Unlike the structs above, "TokenAssets" keeps the member's
    // capital letter, and so do the pay table names below; the two styles cannot be exchanged.
    types.Struct<MissionTokenSpritesByChallenge>(MissionTokenSpritesByChallenge::TypeName)
        .Field("TokenAssets", &MissionTokenSpritesByChallenge::TokenAssets);
    // One piece of pay table content, a sprite with its description, registered before the table
    // type itself.
    types.Struct<PayTableDataContent>("PayTableDataContent")
        .Field("EventSprite", &PayTableDataContent::EventSprite)
        .Field("EventDescription", &PayTableDataContent::EventDescription);
    // Uses the TypeName constant for the same reason as the token sprites, while
    // PayTableDataContent above is registered with a literal.
    types.Struct<PayTableData>(PayTableData::TypeName).Field("PayTable", &PayTableData::PayTable);

    // Only the popup's goods panel group and close button are listed here, under the same spelling
    // as the members.
    types.Component<ChallengeClaimPopup>("ChallengeClaimPopup")
        .Field("goodsPanelTransformGroupView", &ChallengeClaimPopup::goodsPanelTransformGroupView)
        .Field("closeButton", &ChallengeClaimPopup::closeButton);

    using Container = MissionsContentContainer;
    // The container goes through its base class's RegisterKind and not directly through
    // types.Component or types.Struct; the chain then adds the container's own fields. The names
    // do not follow one pattern: most popup fields end in "View", but weeklyChallengePopup and
    // claimNetworkErrorFailPopup do not, and _missionTokenMapping keeps its leading underscore.
    // The failure, network error and timeout popups are three separate fields, so each needs its
    // own authored reference.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("challengesContent", &Container::challengesContent)
        .Field("challengesSubContent", &Container::challengesSubContent)
        .Field("claimPopupView", &Container::claimPopupView)
        .Field("dailyClaimPopupView", &Container::dailyClaimPopupView)
        .Field("weeklyChallengePopup", &Container::weeklyChallengePopup)
        .Field("basicClaimPopupView", &Container::basicClaimPopupView)
        .Field("claimFailPopupView", &Container::claimFailPopupView)
        .Field("claimNetworkErrorFailPopup", &Container::claimNetworkErrorFailPopup)
        .Field("claimTimeoutPopupView", &Container::claimTimeoutPopupView)
        .Field("dailyChallengesLockedIcon", &Container::dailyChallengesLockedIcon)
        .Field("errorText", &Container::errorText)
        .Field("loadingText", &Container::loadingText)
        .Field("missionAvatarPrefab", &Container::missionAvatarPrefab)
        .Field("missionStringListOfPossibleAvatars", &Container::missionStringListOfPossibleAvatars)
        .Field("weeklyMissionChestOpenAudioClip", &Container::weeklyMissionChestOpenAudioClip)
        .Field("weeklyMissionChallengeCompleteAudioClip",
               &Container::weeklyMissionChallengeCompleteAudioClip)
        .Field("weeklyMissionCometAudioClip", &Container::weeklyMissionCometAudioClip)
        .Field("weeklyMissionFTUEEntryAudioClip", &Container::weeklyMissionFTUEEntryAudioClip)
        .Field("weeklyMissionEntryAudioClip", &Container::weeklyMissionEntryAudioClip)
        .Field("weeklyMissionExitAudioClip", &Container::weeklyMissionExitAudioClip)
        .Field("progressBarAudioClip", &Container::progressBarAudioClip)
        .Field("_missionTokenMapping", &Container::_missionTokenMapping);
}
