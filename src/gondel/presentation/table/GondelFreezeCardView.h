#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;

// The ice overlay of one card, on its own object inside the card, held by
// the card's presenter. Freezing shows it (the animator's "Freeze" trigger)
// and, while frozen, a touch of any static card shakes the touched card if
// it is this one, and a click of this card unfreezes it; unfreezing plays
// "Unfreeze" and hides the overlay once that state has played. Both
// class-wide subscriptions end when the card unfreezes or the view is
// destroyed. Main thread only.
class GondelFreezeCardView : public engine::Component {
public:
    static constexpr const char* FREEZE_CARD_IN_ANIM = "Freeze";
    static constexpr const char* FREEZE_CARD_OUT_ANIM = "Unfreeze";
    static constexpr const char* FREEZE_SOUND = "Freeze_Card_Freeze";
    static constexpr const char* UNFREEZE_SOUND = "Freeze_Card_UnFreeze";
    static constexpr const char* REJECT_SOUND = "Freeze_Reject";

    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::ClipInfo _invalidPlay;
    // Where the freeze comet lands; the view's own rectangle when unset.
    engine::Ref<engine::RectTransform> _freezeCometTarget;

    bool IsFrozen() const { return m_isFrozen; }

    // Shows the overlay and freezes the card; on a card frozen already, only
    // the reject shake.
    void FreezeCard();
    // Fire and forget: ends both subscriptions; a frozen card plays its
    // unfreeze and the overlay hides one frame plus that state's length
    // later (unless the card was frozen again meanwhile).
    void UnfreezeCard();
    // The reject shake with "Freeze_Reject", for none (null) or this card.
    void PlayInvalidAnimation(BaseCardPresenter* presenter);
    // A click of this frozen card unfreezes it.
    void OnCardClicked(BaseCardPresenter* presenter);
    // Whether the presenter is a Gondel card's whose freeze view is on this
    // view's object.
    bool IsCurrentObject(const BaseCardPresenter* presenter) const;
    engine::RectTransform* GetFreezeCometTarget() const;
    // Seconds of the animator's current state on layer 0 (0 without one).
    float GetCurrentAnimLength() const;
    void UpdateIsFrozenState(bool isFrozen) { m_isFrozen = isFrozen; }

protected:
    void Destroyed() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::Task<void> HideAfterUnfreeze();

    bool _transitionedToFreeze = false;
    bool m_isFrozen = false;
};
