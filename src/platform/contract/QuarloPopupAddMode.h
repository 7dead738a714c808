#pragma once

#include <cstdint>

// How a popup request enters the popups manager's queue. The numbers are
// part of the contract with feature modules and with data files, which may
// give a mode by name or by number.
enum class QuarloPopupAddMode : int32_t {
    // Queued before every waiting popup; shown when the current one closes.
    AddToQueueStart = 0,
    // Queued after every waiting popup.
    AddToQueueEnd = 1,
    // Shown at once; the current popup is taken off the screen and dropped.
    ShowImmediatelyAndRemoveOther = 2,
    // Shown at once; the current popup goes back into the queue.
    ShowImmediatelyAndKeepOther = 3,
    // Shown at once; every open popup is closed.
    ShowImmediatelyAndCloseAllOthers = 4,
    // Shown at once on top of the current popup, which stays open beneath.
    ShowImmediatelyOverCurrent = 5,
    // Built but not shown.
    DontShow = 6,
};
