#pragma once

#include <cstdint>

// Which tab screens of the panel hold their content.
enum class TabsPanelDisplayMode : int32_t {
    // Every screen holds its content.
    ShowAll = 0,
    // The current tab and the tabs directly left and right of it.
    ShowActiveAndNeighbors = 1,
    // Only the current tab.
    ShowActiveOnly = 2,
};
