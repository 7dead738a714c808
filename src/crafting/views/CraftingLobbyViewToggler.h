#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}  // namespace engine

// A lobby item that animates out while the crafting village is shown and
// back in when the player returns: it sets enterCraftingTriggerName when
// the portal's enter animation begins and exitCraftingTriggerName when its
// leave animation begins, and at its first start (the item starts in its
// lobby state). The crafting controller, its village and the portal may
// come after the item: it waits for them (the controller and the portal
// checked every 10 frames) and hooks the portal once all three exist.
// Without an animator nothing plays. Main thread only.
class CraftingLobbyViewToggler : public engine::Component {
public:
    static constexpr int32_t WAIT_FRAMES = 10;

    // The village is being entered: the item's trigger for leaving the lobby.
    void OnBeginEnterAnimation();
    // The village is being left: the item's trigger for the lobby.
    void OnBeginExitAnimation();
    // Waits for the controller, its village and the portal, then hooks the
    // portal's begin-enter and begin-leave events. Ends quietly when the
    // toggler is destroyed first.
    engine::Task<void> SubscribeToCraftingUIEvents();

    // Template fields.
    std::string enterCraftingTriggerName = "Exit";
    std::string exitCraftingTriggerName = "Enter";
    engine::Ref<engine::Animator> transitionAnimator;

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> SubscribeBody();

    std::unique_ptr<engine::CancellationTokenSource> subscribeCancel;
};
