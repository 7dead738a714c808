/*
 * Builds the booster list by handing each composite child to the InGameBoosterData constructor,
 * which does the reading. An exception thrown there is not caught here, so one unreadable number
 * ends the whole list.
 */
#include "cardgame/records/InGameBoostersData.h"

#include <string>

#include "cardgame/messages/DebugLogUtils.h"

InGameBoostersData::InGameBoostersData(const CompositeParam* boosters) {
    if (boosters == nullptr || boosters->Params().empty()) {
        DebugLogUtils::Log(
            "InGameBoostersData: Invalid boosters composite parameter - null parameters",
            LoggingLevel::Error);
        return;
    }
    DebugLogUtils::Log("InGameBoostersData: Parsing " + std::to_string(boosters->Params().size()) +
                           " boosters from composite parameter",
                       LoggingLevel::Info);
    for (const auto& child : boosters->Params()) {
        // A null child also casts to null and is skipped.
        const auto* booster = dynamic_cast<const CompositeParam*>(child.get());
        if (booster == nullptr) {
            DebugLogUtils::Log("boosterParam is not CompositeParam, skipping", LoggingLevel::Info);
            continue;
        }
        DebugLogUtils::Log("InGameBoostersData: Adding booster from composite parameter",
                           LoggingLevel::Info);
        // A composite that is too short is still added, as a hidden booster.
        Boosters.emplace_back(*booster);
    }
}
