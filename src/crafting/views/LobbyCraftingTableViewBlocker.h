#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

// Keeps the lobby's table views from taking touches while a village build
// may complete the tier: a structure clicked while the tier has fewer than
// 2 steps left turns off the blockers' raycasts until the tier completes,
// a build fails (its reply is absent) or the component is disabled. A
// successful build that leaves the tier open keeps the block.
//
// It follows the crafting controller's structure clicks while enabled; a
// controller made after the enable is found by checking every 10 frames.
// Main thread only.
class LobbyCraftingTableViewBlocker : public engine::Component {
public:
    static constexpr int32_t WAIT_FRAMES = 10;

    // Starts the block when this build may complete the tier; not awaited.
    void BlockIfAboutToFinishTier(int32_t structureId);
    // Whether every present blocker takes touches.
    void ToggleInteractable(bool interactable);

    // Template fields; entries may be absent.
    std::vector<engine::Ref<engine::CanvasGroup>> blockers;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> BlockBody();
    engine::Task<void> FollowController(engine::CancellationToken token);
    void Hook();

    std::unique_ptr<engine::CancellationTokenSource> _toggleCancel;
    std::unique_ptr<engine::CancellationTokenSource> m_controllerWait;
};
