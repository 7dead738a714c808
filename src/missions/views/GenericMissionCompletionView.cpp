#include "missions/views/GenericMissionCompletionView.h"

#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"

void GenericMissionCompletionView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!model || !animator || controller == nullptr)
        return;
    const int32_t seen =
        controller->GetLastAccumulatedChallengeProgress(model->MissionType(), model->MissionId());
    const int32_t total = model->GetTotalMissionProgressSteps();
    SetTrigger(seen < total ? incompleteIdleTrigger : completeIdleTrigger);
}

void GenericMissionCompletionView::ShowComplete() {
    SetTrigger(completedTrigger);
}

void GenericMissionCompletionView::SetTrigger(const std::string& trigger) {
    if (engine::Animator* shown = animator.Get(); shown != nullptr && !trigger.empty())
        shown->SetTrigger(trigger);
}
