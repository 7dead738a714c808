/*
 * Turns a mission's progress into animator triggers. UpdateView compares the progress the
 * controller last accumulated for the mission with the model's step total and picks one of the two
 * idles. ShowCompleteUnder gathers the views of an object tree and fires the completion on each.
 * Both paths end in SetTrigger, which drops the request when the animator is unset or the trigger
 * name is empty.
 */
#include "missions/views/GenericMissionCompletionView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"

void GenericMissionCompletionView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!model || !animator || controller == nullptr)
        return;
    const int32_t seen =
        controller->GetLastAccumulatedChallengeProgress(model->MissionType(), model->MissionId());
    const int32_t total = model->GetTotalMissionProgressSteps();
    // With 3 of 5 steps seen the incomplete idle is chosen; 5 of 5, or a total of 0, gives the
    // complete one.
    SetTrigger(seen < total ? incompleteIdleTrigger : completeIdleTrigger);
}

void GenericMissionCompletionView::ShowComplete() {
    SetTrigger(completedTrigger);
}

void GenericMissionCompletionView::SetTrigger(const std::string& trigger) {
    if (engine::Animator* shown = animator.Get(); shown != nullptr && !trigger.empty())
        shown->SetTrigger(trigger);
}

namespace {

void CollectActive(engine::GameObject& object,
                   std::vector<engine::Ref<GenericMissionCompletionView>>& found) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* view = dynamic_cast<GenericMissionCompletionView*>(&object.ComponentAt(i)))
            found.emplace_back(view);
    const engine::Transform& transform = object.Transform();
    // An inactive child cuts off its whole branch, whereas root is searched without a look at its
    // own state.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i)->GameObject();
        if (child.ActiveSelf())
            CollectActive(child, found);
    }
}

}  // namespace

void GenericMissionCompletionView::ShowCompleteUnder(engine::GameObject& root) {
    std::vector<engine::Ref<GenericMissionCompletionView>> completions;
    CollectActive(root, completions);
    // Each reference is resolved only at its turn, because a trigger fired earlier in this loop
    // may have removed a later view.
    for (const auto& completion : completions)
        if (GenericMissionCompletionView* view = completion.Get())
            view->ShowComplete();
}
