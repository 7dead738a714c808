/*
 * Puts the locked icon into the slot's image once the content containers have loaded; the bound
 * challenge is stored but has no influence on the icon.
 */
#include "missions/views/DailyChallengeLockedView.h"

#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"

void DailyChallengeLockedView::InitData(std::shared_ptr<QuarloChallengeModel> model) {
    _challengeModel = std::move(model);
    UpdateTexts();
    UpdateVisuals();
}

void DailyChallengeLockedView::UpdateVisuals() {
    engine::Forget(Run(&DailyChallengeLockedView::UpdateVisualsBody, this),
                   "DailyChallengeLockedView.UpdateVisuals");
}

engine::Task<void> DailyChallengeLockedView::UpdateVisualsBody() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    auto loading = controller->GetContentContainers();
    if (!co_await loading)
        co_return;
    // The instance is looked up again because the wait can span frames, and the pointer taken
    // before it may no longer be valid. Without a container the image keeps its current sprite.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer)
        co_return;
    if (engine::Image* image = iconImage.Get())
        image->SetSprite(controller->MissionsContentContainer->DailyChallengesLockedIcon());
}
