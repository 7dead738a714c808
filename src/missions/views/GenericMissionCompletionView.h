#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/IMissionView.h"

// The completion state of a mission: idles in the state the player last saw
// (complete or not) and plays the completion when a template's animation
// reaches the mission's last step. Trigger names are set on the template; an
// empty one is not set.
class GenericMissionCompletionView : public engine::Component, public IMissionView {
public:
    engine::Ref<engine::Animator> animator;
    std::string completedTrigger;
    std::string completeIdleTrigger;
    std::string incompleteIdleTrigger;

    // The idle of the last seen accumulated progress against the mission's
    // total steps; nothing without a mission or an animator.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    void ShowComplete();
    // ShowComplete on every such view on root and its active descendants
    // (collected first: a view's trigger may change the hierarchy).
    static void ShowCompleteUnder(engine::GameObject& root);

private:
    void SetTrigger(const std::string& trigger);
};
