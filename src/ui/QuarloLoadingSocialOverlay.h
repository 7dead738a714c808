#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "platform/user/SocialService.h"
#include "ui/QuarloLoadingOverlay.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The loading overlay of a social sign-in or sign-out: an in-progress text
// ("Connecting to Facebook") and the text of the finished operation, with
// an optional animator for the two phases. Main thread only.
class QuarloLoadingSocialOverlay : public QuarloLoadingOverlay {
public:
    static constexpr const char* CONNECTING_TEXT = "Connecting to {0}";
    static constexpr const char* CONNECTED_TEXT = "Successfully Connected to {0}";
    static constexpr const char* DISCONNECTING_TEXT = "Disconnecting from {0}";
    static constexpr const char* DISCONNECTED_TEXT = "Successfully Disconnected from {0}";

    void SetConnecting(SocialService service);
    void SetDisconnecting(SocialService service);
    // Both texts with the service's name in place of "{0}"; fires
    // triggerInProgress when there is an animator.
    void SetTextsAndTriggerInProgressAnimation(const std::string& inProgress,
                                               const std::string& completed, SocialService service);
    // Fires triggerCompleted, waits a frame and then the length of the
    // animator's current state in real time. At once without an animator.
    engine::Task<void> ShowConnectionSuccessful();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> inProgressText;
    engine::Ref<engine::Text> operationCompletedText;
    std::string triggerCompleted;
    std::string triggerInProgress;

private:
    engine::Task<void> ShowConnectionSuccessfulBody();
};
