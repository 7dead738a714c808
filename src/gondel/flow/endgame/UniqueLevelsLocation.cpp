/*
 * Maps each location to a fixed string literal, so the returned view stays valid for the whole run
 * and needs no copy.
 */
#include "gondel/flow/endgame/UniqueLevelsLocation.h"

std::string_view UniqueLevelsLocationName(UniqueLevelsLocation location) {
    switch (location) {
        case UniqueLevelsLocation::PlayButton:
            return "PlayButton";
        case UniqueLevelsLocation::PreGamePopup:
            return "PreGamePopup";
        case UniqueLevelsLocation::PreGamePopupV2:
            return "PreGamePopupV2";
        case UniqueLevelsLocation::PreGamePopupBets:
            return "PreGamePopupBets";
        case UniqueLevelsLocation::EndGameSummaryScreen:
            return "EndGameSummaryScreen";
        case UniqueLevelsLocation::QuitPopup:
            return "QuitPopup";
    }
    // Reached only by a value outside the enumerators, for instance 6 cast from an integer.
    return "";
}
