#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/ui/Text.h"

// Receives the events of the avatar's in-game clips. A Gondel seat shows no
// tricks or bids, so every receiver does nothing; the clips still call them.
class GondelAvatarInGameAnimationEventsController : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> TricksToShow;
    engine::Ref<engine::Text> PlayerStartingBid;
    engine::Ref<engine::Text> RoundEndBidPointsToShow;
    engine::Ref<engine::Text> TotalPointsText;

    void UpdateTrick() {}
    void TotalPoints() {}
    void RoundEndBidPoints() {}
    void TrickTaken() {}

private:
    std::optional<engine::CancellationTokenSource> m_cancellationTokenSource;
};
