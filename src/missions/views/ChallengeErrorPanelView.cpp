/*
 * Shows the missions error text with a try-again button. Init stores the mission type, binds the
 * button and enables it; a click disables it, swaps in the loading text and passes the stored type
 * to the controller's MissionTimerOver. The button then stays disabled until Init enables it
 * again.
 */
#include "missions/views/ChallengeErrorPanelView.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"

void ChallengeErrorPanelView::Init(int32_t type) {
    missionType = type;
    if (engine::Button* button = tryAgainButton.Get()) {
        button->SetInteractable(true);
        // Init may run more than once on the same panel; clearing first keeps one click from
        // starting several requests.
        button->OnClick().RemoveAllListeners();
        // The listener holds a Ref instead of a bare pointer, so a click after the panel is gone
        // does nothing.
        button->OnClick().AddListener([self = engine::Ref<ChallengeErrorPanelView>(this)] {
            if (ChallengeErrorPanelView* panel = self.Get())
                panel->TryAgainButtonClicked();
        });
    }
    RefreshTexts();
}

engine::Task<void> ChallengeErrorPanelView::UpdateTexts() {
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    if (engine::Text* text = challengeText.Get())
        text->SetText(controller != nullptr && controller->MissionsContentContainer
                          ? controller->MissionsContentContainer->ErrorText()
                          : std::string());
    return engine::CompletedTask();
}

void ChallengeErrorPanelView::TryAgainButtonClicked() {
    if (engine::Button* button = tryAgainButton.Get())
        button->SetInteractable(false);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Set before the request starts, so the loading text cannot overwrite one that the request
    // leads to.
    if (engine::Text* text = challengeText.Get())
        text->SetText(controller != nullptr && controller->MissionsContentContainer
                          ? controller->MissionsContentContainer->LoadingText()
                          : std::string());
    if (controller != nullptr)
        engine::Forget(controller->MissionTimerOver(missionType),
                       "ChallengeErrorPanelView.TryAgain");
}
