#pragma once

#include "gondel/flow/revive/ReviveScreenView.h"

// The revive screen of the win streak the player would lose: shown only
// while the pre-game momentum model is in state A.
class MomentumPanelReviveScreen : public ReviveScreenView {
public:
    // The pre-game model through GondelMomentumFlow's hook; unset or without
    // a model, false.
    bool ShouldShowReviveScreen() override;
};
