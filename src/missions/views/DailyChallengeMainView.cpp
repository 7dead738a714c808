#include "missions/views/DailyChallengeMainView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeAwardedView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyChallengeLockedView.h"

const int32_t DailyChallengeMainView::Locked = engine::Animator::StringToHash(LOCKED);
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
    if (animator == nullptr || !challenge)
        return;
    switch (challenge->Status()) {
        case ChallengeStatus::Locked:
            animator->SetTrigger(Locked);
            break;
        case ChallengeStatus::Active:
            animator->SetTrigger(UnLocked);
            break;
        case ChallengeStatus::Completed:
            animator->SetTrigger(Completed);
            break;
        case ChallengeStatus::Awarded:
            animator->SetTrigger(Awarded);
            break;
    }
}

void DailyChallengeMainView::HideChallengeSlot() {
    GameObject().SetActive(false);
}
