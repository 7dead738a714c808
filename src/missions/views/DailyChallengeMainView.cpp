/*
 * Shows one challenge in a slot by feeding its state views and then steering the animator. Init
 * first reactivates the object, binds all assigned views, and only then picks a trigger from the
 * challenge's status. The animator is either assigned in the template or found in Created, so Init
 * can run without one and then just binds the views.
 */
#include "missions/views/DailyChallengeMainView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeAwardedView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyChallengeLockedView.h"

const int32_t DailyChallengeMainView::Locked = engine::Animator::StringToHash(LOCKED);
// Hashes the text "Unlocked", the value of ACTIVE; Init uses it for the Active status.
const int32_t DailyChallengeMainView::UnLocked = engine::Animator::StringToHash(ACTIVE);
const int32_t DailyChallengeMainView::Completed = engine::Animator::StringToHash(COMPLETED);
const int32_t DailyChallengeMainView::Awarded = engine::Animator::StringToHash(AWARDED);

void DailyChallengeMainView::Created() {
    if (!challengeAnimator)
        challengeAnimator =
            engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
}

void DailyChallengeMainView::Init(DailyMissionMainView* mainView,
                                  std::shared_ptr<QuarloChallengeModel> challenge) {
    // Undoes an earlier HideChallengeSlot, as slots are reused when the number of challenges
    // changes.
    GameObject().SetActive(true);
    if (DailyChallengeLockedView* view = lockedView.Get())
        view->InitData(challenge);
    if (DailyChallengeActiveView* view = activeView.Get())
        view->InitData(challenge);
    if (DailyChallengeCompletedView* view = completeView.Get()) {
        view->InitData(challenge);
        view->SetDailyChallengeMainView(mainView);
    }
    if (DailyChallengeAwardedView* view = awardedView.Get())
        view->InitData(challenge);
    engine::Animator* animator = challengeAnimator.Get();
    // The views are already bound here, so a null challenge has reached them and replaced the
    // previous one.
    if (animator == nullptr || !challenge)
        return;
    int32_t trigger = Locked;
    switch (challenge->Status()) {
        case ChallengeStatus::Locked:
            trigger = Locked;
            break;
        case ChallengeStatus::Active:
            trigger = UnLocked;
            break;
        case ChallengeStatus::Completed:
            trigger = Completed;
            break;
        case ChallengeStatus::Awarded:
            trigger = Awarded;
            break;
        // An unknown status leaves the animator in its present state with its pending triggers
        // untouched.
        default:
            return;
    }
    // A claim lays the tab out twice in one frame (the next challenge
    // unlocked, then the claimed one awarded): an earlier status's trigger
    // still pending would otherwise be taken after this one and leave the
    // slot in the older state.
    for (const int32_t other : {Locked, UnLocked, Completed, Awarded})
        if (other != trigger)
            animator->ResetTrigger(other);
    // For example, Completed followed by Awarded in one frame resets Locked, UnLocked and
    // Completed, so Awarded is the only one of the four left pending.
    animator->SetTrigger(trigger);
}

void DailyChallengeMainView::HideChallengeSlot() {
    GameObject().SetActive(false);
}
