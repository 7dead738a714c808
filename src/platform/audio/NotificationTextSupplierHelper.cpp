/*
 * Picks a notification's header and body by one shared index, taken from the caller or drawn at
 * random among the positions both lists have.
 */
#include "platform/audio/NotificationTextSupplierHelper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "platform/logging/QuarloLogger.h"

NotificationText NotificationTextSupplierHelper::GetTextPair(
    const std::vector<std::string>& headerList, const std::vector<std::string>& bodyList,
    const std::string& pairName, int32_t index) {
    const auto bodies = static_cast<int32_t>(bodyList.size());
    // Drawing from the shorter list keeps a subclass's mismatched lists from
    // reading past the end of one of them.
    const auto pairs = static_cast<int32_t>(std::min(headerList.size(), bodyList.size()));
    if (pairs == 0) {
        QuarloLogger::WarnFormat("No {0} texts to pick from.", pairName);
        return {};
    }
    int32_t picked = index;
    if (index >= bodies) {
        QuarloLogger::Warn("Requested specific " + pairName + " text " + std::to_string(index) +
                           " that is out of range " + std::to_string(bodies) +
                           ". Returning random text instead.");
        picked = engine::Random::Range(0, pairs);
    } else if (index <= 0) {
        picked = engine::Random::Range(0, pairs);
    } else if (index >= pairs) {
        // Reached when there are fewer headers than bodies: with 3 headers and 5 bodies, index 4
        // passes the check against the bodies but has no header, so a draw over the 3 pairs
        // replaces it without a warning.
        picked = engine::Random::Range(0, pairs);
    }
    return NotificationText(headerList[picked], bodyList[picked]);
}
