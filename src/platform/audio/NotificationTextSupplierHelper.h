#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/NotificationText.h"

// The one pick of a notification's header and body from two parallel lists.
class NotificationTextSupplierHelper {
public:
    NotificationTextSupplierHelper() = delete;

    // The pair at index when 1 <= index < the number of bodies. An index of
    // 0 or less picks a random pair; an index at or past the number of bodies
    // warns (naming pairName) and picks a random pair. Header and body always
    // come from the same index. Empty lists give an empty text (Warn line).
    static NotificationText GetTextPair(const std::vector<std::string>& headerList,
                                        const std::vector<std::string>& bodyList,
                                        const std::string& pairName, int32_t index);
};
