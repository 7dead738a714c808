/*
 * Connects one slot to the challenge at its position and passes later updates on to the view
 * chosen for it. InitializeView has to run first, since it picks the view that UpdateChallengeView
 * uses. The choice goes by the challenge's type: a template registered for it is instantiated,
 * otherwise the view already under the holder serves.
 */
#include "missions/views/BasicChallengeParentView.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/BasicChallengeView.h"
#include "platform/logging/QuarloLogger.h"

void BasicChallengeParentView::InitializeView(std::shared_ptr<QuarloMissionModel> model,
                                              int32_t challengeIndex) {
    if (!model)
        return;
    const std::shared_ptr<QuarloChallengeModel> challenge =
        model->GetChallengeByIndex(challengeIndex);
    if (!challenge) {
        QuarloLogger::Error(std::string(NO_CHALLENGE_ERROR) + " (mission " + model->MissionId() +
                            ", slot " + std::to_string(challengeIndex) + ", " +
                            std::to_string(model->GetNumChallenges()) + " challenges)");
        return;
    }
    BasicChallengeView* view = GetChallengeTypeView(challenge->ChallengeType());
    // A null result is stored too, so a later UpdateChallengeView completes at once instead of
    // reaching the earlier view.
    _curChallengeView = engine::Ref<BasicChallengeView>(view);
    if (view == nullptr) {
        QuarloLogger::Error(NO_VIEW_ERROR);
        return;
    }
    view->UpdateView(std::move(model), challengeIndex);
}

engine::Task<void> BasicChallengeParentView::UpdateChallengeView(bool showImmediate) {
    BasicChallengeView* view = _curChallengeView.Get();
    if (view == nullptr)
        return engine::CompletedTask();
    return view->UpdateChallengeView(showImmediate);
}

BasicChallengeView* BasicChallengeParentView::GetChallengeTypeView(ChallengeTypes type) {
    engine::Transform* holder = _challengeViewHolder.Get();
    if (holder == nullptr)
        return nullptr;
    const auto kind = _challengesTypesView.find(type);
    if (kind != _challengesTypesView.end() && kind->second) {
        // Counting down keeps the remaining indices valid whether a destroyed child leaves the
        // holder at once or later.
        for (int i = holder->ChildCount() - 1; i >= 0; --i)
            engine::Destroy(&holder->GetChild(i)->GameObject());
        engine::GameObject* made = kind->second->Instantiate(holder);
        return made != nullptr ? made->GetComponentInChildren<BasicChallengeView>() : nullptr;
    }
    // Inactive objects are searched as well, so the default view may be switched off in the
    // template.
    return holder->GameObject().GetComponentInChildren<BasicChallengeView>(
        engine::IncludeInactive::Yes);
}
