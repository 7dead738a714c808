/*
 * Opens the weekly chest in two respects: a task that clicks the button inside the goods view for
 * the player, and a sound when the challenge goes from Active to Claimed.
 */
#include "missions/views/LastWeeklyChallengeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"

engine::Task<void> LastWeeklyChallengeView::PlayFTUEAnimation() {
    return Run(&LastWeeklyChallengeView::PlayFTUEAnimationBody, this);
}

engine::Task<void> LastWeeklyChallengeView::PlayFTUEAnimationBody() {
    // The goods view and its button are looked up only after this frame has passed, so the click
    // goes to what exists then; without a container or button the task simply ends.
    co_await engine::NextFrame();
    engine::Transform* container = goodsView.Get();
    if (container == nullptr)
        co_return;
    if (engine::Button* button = container->GameObject().GetComponentInChildren<engine::Button>())
        button->Click();
}

void LastWeeklyChallengeView::OnChangingStateFromActiveToClaimed() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // The clip comes from the content container, so both it and the controller are needed;
    // otherwise the change stays silent.
    if (controller != nullptr && controller->MissionsContentContainer)
        controller->PlayAudioClip(
            controller->MissionsContentContainer->WeeklyMissionChestOpenAudioClip(), false);
}
