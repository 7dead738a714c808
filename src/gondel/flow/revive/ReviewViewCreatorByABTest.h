#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class ReviveFlowView;

// Makes the revive popup from one of its two templates, chosen by A/B
// experiment 8: the second popup for the value 1, the first one otherwise.
// No state. Main thread only.
class ReviewViewCreatorByABTest {
public:
    static constexpr int32_t REVIVE_AB_TESTING_ID = 8;
    static constexpr int32_t SHOULD_SHOW_REVIVE_V2_FLAG = 1;
    static constexpr const char* REVIVE_FLOW_V2_NAME = "RevivePopupV2";
    static constexpr const char* REVIVE_FLOW_NAME = "RevivePopup";
    // The name the popup's creation is awaited under.
    static constexpr const char* CREATE_POPUP_TASK_NAME = "CreatePopup-Revive Flow View";

    // True when the second popup is to be shown: the experiment's value is
    // the whole number 1 (logged at Debug with the id for any number from 0
    // up). An absent value, one that is not a whole number or a negative one
    // choose the first popup without a line; so does a missing experiments
    // controller.
    bool EvaulateABTest() const;
    // Queues the chosen popup at the end of the popups manager's queue
    // (blocking, no loading overlay, no close on an outside press,
    // duplicates kept; darkened for the first popup only). The popup's view;
    // null, after an Error line, when no popup object was made, and null too
    // when the object carries no ReviveFlowView.
    engine::Task<engine::Ref<ReviveFlowView>> CreateReviveFlowView() const;
};
