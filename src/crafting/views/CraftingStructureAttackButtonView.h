#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/model/QuarloAttackModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Animator;
}
class ButtonDoubleClickProtection;
class QuarloCraftingSocialController;

// The attack button over one structure of the attack village, at
// StructureIndex of the attacked tier. A press asks for one attack. Any
// attack press disables every attack button (the pressed one plays
// "Selected", the others "Exit"); only a failed attack makes them usable
// again. Follows the social controller's OnAttackStructureClicked and
// OnAttackResponseReceived from its creation to its destruction. Main
// thread only.
class CraftingStructureAttackButtonView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Animator> _animator;
    std::string _entryAnimTrigger = "Entry";
    std::string _selectedAnimTrigger = "Selected";
    std::string _exitAnimTrigger = "Exit";
    engine::Ref<ButtonDoubleClickProtection> _actionButton;

    int32_t StructureIndex = 0;

    // The object is active exactly when available; the button is enabled,
    // and an available one plays its entry.
    void UpdateView(bool structureAvailableToAttack,
                    std::shared_ptr<QuarloAttackModel> attackModel);

    virtual void OnAttackResponseReceived(int32_t structureIndex,
                                          std::shared_ptr<CraftingAttackResponseModel> reply);
    virtual void OnAttackStructureClicked(int32_t structureIndex);
    virtual void AttackStructureButtonClicked();
    virtual void TriggerAnimation(const std::string& trigger);

protected:
    void Created() override;
    void Destroyed() override;

private:
    std::shared_ptr<QuarloAttackModel> _attackModel;
    QuarloCraftingSocialController* _controller = nullptr;
    engine::ScopedSubscription m_clicked;
    engine::ScopedSubscription m_answered;
};
