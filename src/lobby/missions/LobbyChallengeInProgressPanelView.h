#pragma once

#include "engine/core/Ref.h"
#include "missions/views/ChallengeInProgressPanelView.h"

class QuarloGoodsTooltipButton;

// The lobby's ChallengeInProgressPanelView: its prizes are one goods tooltip button
// over the current challenge's goods instead of a list of goods views, so that
// the lobby's narrow panel shows them on a press. Main thread only.
class LobbyChallengeInProgressPanelView : public ChallengeInProgressPanelView {
public:
    // Template field; without it the panel shows no prizes.
    engine::Ref<QuarloGoodsTooltipButton> tooltipButton;

    // Binds the tooltip button to the current challenge's goods, without the count
    // and with the button's own settings.
    void UpdateGoods() override;
};
