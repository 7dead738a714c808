#pragma once

#include <cstdint>

#include "missions/views/ChallengePanelView.h"

namespace engine {
class Button;
}

// The challenge panel when the missions could not be had: the content
// container's error text and a try-again button that asks the controller
// for the missions of the bound type again (showing the loading text).
class ChallengeErrorPanelView : public ChallengePanelView {
public:
    // Template field.
    engine::Ref<engine::Button> tryAgainButton;

    int32_t missionType = 0;

    using ChallengePanelView::Init;
    void Init(int32_t type);
    engine::Task<void> UpdateTexts() override;
    void TryAgainButtonClicked();
};
