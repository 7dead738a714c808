#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine
class DailyChallengeActiveView;
class DailyChallengeAwardedView;
class DailyChallengeCompletedView;
class DailyChallengeLockedView;
class DailyMissionMainView;
class QuarloChallengeModel;

// One challenge slot of the daily missions tab. Init binds the challenge to
// its four state views and sets the trigger of the challenge's status on the
// slot's animator, whose states show the state view that belongs to it.
// Main thread only.
class DailyChallengeMainView : public engine::Component {
public:
    static constexpr const char* LOCKED = "Locked";
    static constexpr const char* ACTIVE = "Unlocked";
    static constexpr const char* COMPLETED = "Completed";
    static constexpr const char* AWARDED = "Awarded";
    // The triggers' animator hashes, computed once per process.
    static const int32_t Locked;
    static const int32_t UnLocked;
    static const int32_t Completed;
    static const int32_t Awarded;

    // Template fields.
    engine::Ref<DailyChallengeActiveView> activeView;
    engine::Ref<DailyChallengeAwardedView> awardedView;
    engine::Ref<DailyChallengeCompletedView> completeView;
    engine::Ref<DailyChallengeLockedView> lockedView;
    // When unset, the animator on the slot's own object.
    engine::Ref<engine::Animator> challengeAnimator;

    // Shows the slot with the challenge (may be null: the views stay empty
    // and no trigger is set).
    void Init(DailyMissionMainView* mainView, std::shared_ptr<QuarloChallengeModel> challenge);
    void HideChallengeSlot();

protected:
    void Created() override;
};
