#pragma once

#include <cstdint>
#include <string_view>

// The socket command queues. A command's kind decides whether running it
// locks its queue (Game, Other) or not (None): see
// QuarloSocketServerCommandManager.
enum class QueueTypes : int32_t {
    None = 0,
    Game = 1,
    Other = 2,
};

// The kind's name as the log lines write it ("Game"); "Unknown" for a value
// outside the enumeration.
constexpr std::string_view QueueTypesName(QueueTypes kind) {
    switch (kind) {
        case QueueTypes::None:
            return "None";
        case QueueTypes::Game:
            return "Game";
        case QueueTypes::Other:
            return "Other";
    }
    return "Unknown";
}
