#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "lobby/ICraftingUIPortal.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class BaseCraftingVillageUI;
class QuarloCraftingController;

// The way between the lobby and a village screen: a component on the
// screen's root that runs the transition in both directions and announces
// its four moments (begin and end of the entry, begin and end of the
// leave). It registers with the lobby's portal slot when created, which
// raises OnCraftingUIPortalLoaded for listeners that came first, and leaves
// the slot when destroyed.
//
// Enter and Leave return at once; the transition runs on as a task owned
// by the portal. A newer transition cancels only the enter wait of the one
// before (in game time); the leave wait always runs to its end. The
// events are raised with each subscriber guarded: one that throws is
// logged and the others still run. Main thread only.
class BaseCraftingUIPortal : public engine::Component, public ICraftingUIPortal {
public:
    // The portal of the current world's lobby, or null (none yet, or
    // destroyed). Read it again after a wait.
    static BaseCraftingUIPortal* Instance();
    // Raised when a portal was created (by the slot's registration).
    static engine::Event<>& OnCraftingUIPortalLoaded();
    // The crafting controller, or null before the feature was set up.
    static QuarloCraftingController* Controller();

    engine::Event<>& OnBeginEnterAnimation() override { return m_onBeginEnterAnimation; }
    engine::Event<>& OnEndEnterAnimation() override { return m_onEndEnterAnimation; }
    engine::Event<>& OnBeginLeaveAnimation() override { return m_onBeginLeaveAnimation; }
    engine::Event<>& OnEndLeaveAnimation() override { return m_onEndLeaveAnimation; }

    // True from Enter until Leave.
    bool ShowingCrafting() const override { return m_showingCrafting; }
    void SetShowingCrafting(bool showing) { m_showingCrafting = showing; }

    // Start the transition into or out of the village and return at once.
    virtual void Enter() = 0;
    void Leave() override = 0;

    // Raise the loaded event and the four transition events. The
    // transitions raise theirs themselves.
    void NotifyCraftingUiPortalLoaded();
    void NotifyStartEnterAnimation();
    void NotifyEndEnterAnimation();
    void NotifyStartLeaveAnimation();
    void NotifyEndLeaveAnimation();

    // The village screen and animator found on the portal's object when it
    // was created; null when there is none.
    BaseCraftingVillageUI* VillageUI() const { return baseCraftingVillageUI.Get(); }
    engine::Animator* PortalAnimator() const { return animator.Get(); }

    // Template fields.
    std::shared_ptr<engine::AudioClip> enterAudioClip;
    float enterDurationInSeconds = 0;
    std::shared_ptr<engine::AudioClip> idleAudioClip;
    std::shared_ptr<engine::AudioClip> leaveAudioClip;
    float leaveDurationInSeconds = 0;

    static constexpr const char* ENTER_STATE = "EnterVillage";
    static constexpr const char* LEAVE_STATE = "LeaveVillage";

protected:
    // The creation hook: registers the portal and finds the screen and the
    // animator. Portals that override it call it first.
    void Created() override;
    void Destroyed() override;

    // The entry's shared steps: the leave sound stops, the running enter
    // wait is cancelled, OnBeginEnterAnimation, the enter state and sound,
    // the enter wait (cancellable by the next transition), the idle sound
    // looped. False when a newer transition cancelled the wait; nothing
    // more ran then.
    engine::Task<bool> EnterSteps();
    // The leave's shared steps: the idle and enter sounds stop, the running
    // enter wait is cancelled, the 2D screen's elements go, then
    // OnBeginLeaveAnimation, the leave state and sound and the leave wait.
    engine::Task<void> LeaveSteps();

    engine::Ref<engine::Animator> animator;
    engine::Ref<BaseCraftingVillageUI> baseCraftingVillageUI;
    std::unique_ptr<engine::CancellationTokenSource> midTransitionCancellationSource;

private:
    // Cancels the running transition's source and stores a new one; its token.
    engine::CancellationToken RenewTransitionSource();

    engine::Event<> m_onBeginEnterAnimation;
    engine::Event<> m_onEndEnterAnimation;
    engine::Event<> m_onBeginLeaveAnimation;
    engine::Event<> m_onEndLeaveAnimation;
    bool m_showingCrafting = false;
};
