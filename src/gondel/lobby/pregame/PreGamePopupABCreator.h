#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class PreGamePopupView;

// Makes the pre-game popup from one of its two templates, chosen by A/B
// experiment 11: the old popup for the value 1, the new one otherwise. The
// new popup is shown behind the global loading overlay, which it hides
// when its data is shown. No state. Main thread only.
class PreGamePopupABCreator {
public:
    static constexpr int32_t PRE_GAME_POPUP_AB_TESTING_ID = 11;
    static constexpr int32_t SHOULD_SHOW_OLD_PRE_GAME_POPUP = 1;
    static constexpr const char* PRE_GAME_POPUP_KEY = "PreGamePopup";
    static constexpr const char* PRE_GAME_POPUP_V2_KEY = "PreGamePopupV2";
    // The name the popup's creation is awaited under.
    static constexpr const char* CREATE_POPUP_TASK_NAME = "CreatePopup-Revive Flow View";

    // Queues the chosen popup at the end of the popups manager's queue
    // (darkened, blocking, duplicates allowed) and, for the new popup, shows
    // the global loading overlay. The popup's view; null, after an Error
    // line, when no popup object was made, and null too when the object
    // carries no PreGamePopupView or is gone before the overlay showed.
    engine::Task<engine::Ref<PreGamePopupView>> CreatePreGamePopupFlowView() const;
    // True when the old popup is to be shown: the experiment's value is the
    // whole number 1 (logged at Debug with the id for any number from 0 up).
    // An absent value, one that is not a whole number or a negative one
    // choose the new popup without a line.
    bool EvaulateABTest() const;
};
