/*
 * Carries one attack from press to answer. UpdateView must supply an attack model before a press
 * does anything; the press then hands that model to the controller and changes nothing on the
 * button itself. Blocking and animation happen in the two event handlers, so the pressed button
 * and its neighbours react through the same path. A null answer undoes the block.
 */
#include "crafting/views/CraftingStructureAttackButtonView.h"

#include <utility>

#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

constexpr const char* TASK_NAME = "CraftingStructureAttackButtonView";

}  // namespace

void CraftingStructureAttackButtonView::Created() {
    if (ButtonDoubleClickProtection* button = _actionButton.Get())
        button->AddButtonClickedAction([this] { AttackStructureButtonClicked(); });
    _controller =
        dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance());
    // Without a social controller nothing is subscribed, and the null test in
    // AttackStructureButtonClicked drops later presses.
    if (_controller == nullptr)
        return;
    m_clicked = _controller->OnAttackStructureClicked.AddScoped(
        [this](int32_t index) { OnAttackStructureClicked(index); });
    m_answered = _controller->OnAttackResponseReceived.AddScoped(
        [this](int32_t index, std::shared_ptr<CraftingAttackResponseModel> reply) {
            OnAttackResponseReceived(index, std::move(reply));
        });
}

void CraftingStructureAttackButtonView::Destroyed() {
    // Both handlers capture this, so the subscriptions must end before the view does.
    m_clicked.Reset();
    m_answered.Reset();
}

void CraftingStructureAttackButtonView::UpdateView(bool structureAvailableToAttack,
                                                   std::shared_ptr<QuarloAttackModel> attackModel) {
    _attackModel = std::move(attackModel);
    GameObject().SetActive(structureAvailableToAttack);
    // Enabled even when the object is hidden, which clears a block left by an earlier attack.
    if (ButtonDoubleClickProtection* button = _actionButton.Get())
        button->SetButtonEnabled(true);
    if (structureAvailableToAttack)
        TriggerAnimation(_entryAnimTrigger);
}

void CraftingStructureAttackButtonView::AttackStructureButtonClicked() {
    // The controller is checked again: a new session may have replaced it.
    if (!_attackModel || _controller == nullptr ||
        QuarloCraftingController::Instance() != _controller)
        return;
    engine::Forget(_controller->AttackStructure(StructureIndex, _attackModel, 1), TASK_NAME);
}

void CraftingStructureAttackButtonView::OnAttackStructureClicked(int32_t structureIndex) {
    if (ButtonDoubleClickProtection* button = _actionButton.Get())
        button->SetButtonEnabled(false);
    // With StructureIndex 2, an event for 2 plays the selected trigger and an event for 0 plays
    // the exit trigger.
    TriggerAnimation(structureIndex == StructureIndex ? _selectedAnimTrigger : _exitAnimTrigger);
}

void CraftingStructureAttackButtonView::OnAttackResponseReceived(
    int32_t, std::shared_ptr<CraftingAttackResponseModel> reply) {
    // A reply leaves the button blocked. The index is ignored, so a null reply frees the
    // neighbours as well as the pressed button.
    if (reply)
        return;
    if (ButtonDoubleClickProtection* button = _actionButton.Get())
        button->SetButtonEnabled(true);
    TriggerAnimation(_entryAnimTrigger);
}

void CraftingStructureAttackButtonView::TriggerAnimation(const std::string& trigger) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}
