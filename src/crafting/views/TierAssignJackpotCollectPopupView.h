#pragma once

#include <string>

#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/audio/QuarloHapticPattern.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine
class IQuarloPopupRef;

// The popup of a jackpot granted with a newly assigned tier (the social
// controller shows it when the player enters a village whose tier carries
// one): it shows the jackpot goods of the model's record, claims them
// through the controller, and closes on the player's tap. A record without
// goods closes it at once, without a claim.
//
// Created from the content container's template, which sets the fields;
// SetCraftingController and Initialize come right after it is shown. Main
// thread only.
class TierAssignJackpotCollectPopupView : public TierCompletedAbstractPopupView {
public:
    void Initialize(IQuarloPopupRef* popupRef) override;

    // The goods, then the rewards (not awaited).
    virtual engine::Task<void> ShowJackpotCollectOverlay();
    // The goods views under rewardGoodsContainer, waited for; without goods
    // the popup closes.
    virtual engine::Task<void> PopulateJackpotGoods();
    // The claim, the button armed, the haptic pattern and the entry.
    virtual engine::Task<void> ShowAwardScreen();
    virtual void OnProgressButtonClicked();
    // The handle closed, then the exit played (not awaited).
    virtual void ClosePopup();
    // Sets trigger, updates the animator by a zero step, waits a frame and
    // then the whole length of layer 0's state; at once without _animator.
    engine::Task<void> TriggerAnimationAndAwait(std::string trigger);

    IQuarloPopupRef* PopupRef() const { return thisPopupRef; }

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> rewardGoodsContainer;
    engine::Ref<engine::Button> progressButton;
    std::string _entryTrigger = "Entry";
    std::string _exitTrigger = "Exit";
    QuarloHapticPattern entryAnimationHapticPattern;

protected:
    void Start() override;

private:
    engine::Task<void> RunOverlay();
    engine::Task<void> RunPopulate();
    engine::Task<void> RunAwardScreen();
    engine::Task<void> RunTrigger(std::string trigger);

    IQuarloPopupRef* thisPopupRef = nullptr;
    bool m_closed = false;
};
