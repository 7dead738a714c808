#pragma once

#include <cstdint>

// Which crafting controller the start-up creates.
enum class ControllerType : int32_t {
    Evergreen = 0,
    Social = 1,
};
