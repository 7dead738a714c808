#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

class QuarloGood;

// The "+quantity" label a comet shows at its start point. Inactive until
// Init shows it; StartTrail plays its "Entry" state and completes when that
// state has played (at once without an animator).
class QuarloCometQuantityTrailView : public engine::Component {
public:
    static constexpr const char* ANIM_ENTRY = "Entry";

    // Set in the object template.
    engine::Ref<engine::Text> quantityText;
    // The animator on the label's own object, found when it is created.
    engine::Ref<engine::Animator> animator;

    // Activates the label and shows "+" and the good's quantity in the
    // goods views' abbreviated form without the "x" ("+1500", "+12.3K").
    void Init(const QuarloGood& goodModel);
    // Owned by the label: cancelled when it is destroyed.
    engine::Task<void> StartTrail();

protected:
    void Created() override;

private:
    engine::Task<void> Trail();
};
