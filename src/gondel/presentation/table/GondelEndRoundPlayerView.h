#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "gondel/presentation/table/GondelAvatarInGameAnimationEventsController.h"

// The seat as the end of a round shows it. Main thread only.
class GondelEndRoundPlayerView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<GondelAvatarInGameAnimationEventsController> avatarInGameAnimationEventsController;
    engine::Vector2 _pointsCalcTextInitialPosition;
    engine::Vector3 _pointsCalcTextInitialScale{1, 1, 1};
    // The work of the shown round, when there is any.
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;

    // Cancels the round's work, when there is any.
    void DestroySelf();
};
