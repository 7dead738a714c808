#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
class Button;
class Template;
}  // namespace engine
class ButtonDoubleClickProtection;

// The village screen's way back to the lobby, through the portal. It
// comes and goes with the portal's transitions (the animator's "Enter"
// and "Leave" states), is not interactable while a build is under way
// (from the structure's click until its comet arrived, for every build
// started), and on the first village shows an action reminder
// delayUntilShowActionReminder seconds (game time) after the entry began
// when the balance affords no unfinished structure; the reminder goes
// when the leave begins.
//
// Its hooks on the portal and the controller live while it is enabled.
// Main thread only.
class CraftingLeaveButtonView : public engine::Component {
public:
    static constexpr const char* ENTER_STATE = "Enter";
    static constexpr const char* LEAVE_STATE = "Leave";

    // The press: the portal's Leave.
    void OnClick();
    // The portal's begin-enter and begin-leave.
    void EnterAnimation();
    void LeaveAnimation();
    // Shows the action reminder after the delay when it is due; returns at
    // once. A later setup or stop cancels it.
    void SetupActionReminder();
    // Cancels a pending reminder and removes a shown one.
    void StopActionReminder();
    void OnStructureClicked(int32_t structureIndex);
    // The comet of a build arrived; -1 for a failed build.
    void OnStructureBuilt(int32_t structureIndex);
    void OnJackpotCollected(const QuarloGoodsList& goodsList);
    void OnVillageInstantiated();

    const std::vector<int32_t>& BuildingStructureIndexes() const {
        return buildingStructureIndexes;
    }
    engine::GameObject* ActionReminder() const { return actionReminderRef.Get(); }
    bool ActionReminderPending() const { return actionReminderCancellationToken != nullptr; }

    // Template fields.
    std::shared_ptr<engine::Template> actionReminderView;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    float delayUntilShowActionReminder = 2;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> ShowActionReminder(engine::CancellationToken token);
    void SetInteractable(bool interactable);

    std::unique_ptr<engine::CancellationTokenSource> actionReminderCancellationToken;
    engine::Ref<engine::GameObject> actionReminderRef;
    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    std::vector<int32_t> buildingStructureIndexes;
    std::vector<engine::ScopedSubscription> m_subscriptions;
};
