#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "crafting/model/CraftingStructureModel.h"
#include "crafting/model/QuarloCraftingBaseModel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

class CraftingBuildingAnimation;

// The view of one structure of a placed village, at StructureIndex of the
// tier's structures: it shows the level child of the structure's level,
// plays the build animation from the click to the reply (no shorter than
// the content container's minimum build time), a damaged animation while
// the structure is damaged (social villages) and, on the attack screen, an
// attack animation. The animations are copies of the content container's
// templates, made under buildAnimationParent.
//
// When created it fetches its build animation (and the container's
// animation overrides) without waiting; while enabled it follows the
// crafting controller's OnStructureClicked, OnStructureBuilt and
// OnPlanUpdated. The minimum build time is counted on the monotonic clock,
// so a change of the device's clock neither ends nor holds a build.
// Main thread only.
class CraftingVillageStructureView : public engine::Component {
public:
    static constexpr const char* ERROR_LOAD_CONTAINER =
        "Failed loading crafting content container. Could not get build structure animation "
        "prefab.";
    static constexpr const char* ERROR_LEVEL_CHILDREN_NULL =
        "A very strange error occured - levelChildren is null even though it was previously "
        "populated.\nThis should not happen.";
    static constexpr const char* ERROR_LEVEL_CHILD_PREFIX =
        "A very strange error occured - levelChildren at index ";
    static constexpr const char* ERROR_LEVEL_CHILD_SUFFIX =
        " is null even though it was previously populated.\nThis should not happen.";
    static constexpr const char* ERROR_ANIMATION_NULL =
        "Animation for structure is null. This shouldn't happen.";

    // Refreshes from the crafting model.
    void UpdateView();
    // Refreshes from model (null: the crafting model): the level child of
    // the structure's level shows, the others hide; then the damaged view.
    // No tier or an index outside it changes nothing. An empty levelChildren
    // counts as missing.
    void UpdateView(const QuarloCraftingBaseModel* model);
    // Shows the damaged animation while the structure is damaged, else
    // hides it.
    virtual void UpdateDamagedView(const CraftingStructureModel& structure);

    // OnStructureClicked: starts the build animation when index is this
    // structure's and the animation exists.
    void StartBuildStructureAnimation(int32_t structureIndex);
    // OnStructureBuilt: a null reply (a failed build) ends every view's
    // animation; a reply ends only its structure's.
    void EndBuildStructureAnimation(std::shared_ptr<CraftingBuildResponseModel> reply);
    engine::Task<void> EndBuildStructureAnimationTask();

    // Fetches (the first time), shows and plays the damaged animation;
    // nothing when the container has none.
    engine::Task<void> PlayDamagedStructureAnimation();
    void EndDamagedStructureAnimation();

    // Makes a hidden copy of the attack animation (nothing for a null one).
    void SetAttackStructureAnimation(const std::shared_ptr<engine::Template>& animation);
    // Plays the attack animation to its end; completes at once without one.
    engine::Task<void> PlayAttackStructureAnimation();

    engine::Transform* BuildIconTransform() const { return buildIconTransform.Get(); }
    engine::Transform* BuildAnimationParent() const { return buildAnimationParent.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& LevelChildren() const {
        return levelChildren;
    }
    int32_t StructureIndex() const { return m_structureIndex; }
    void SetStructureIndex(int32_t index) { m_structureIndex = index; }

    // The copies made from the container, or null.
    engine::Animator* BuildStructureAnimation() const { return buildStructureAnimation.Get(); }
    engine::Animator* DamagedStructureAnimation() const { return _damagedStructureAnimation.Get(); }
    engine::Animator* AttackStructureAnimation() const { return _attackStructureAnimation.Get(); }
    // Whether a build's end is being waited for (from the start to the end).
    bool BuildPending() const { return finishBuildAnimTime.has_value(); }

    // Set where the village is authored.
    engine::Ref<engine::Animator> animator;
    std::string buildAnimationEndState = "buildEnd";
    std::string buildAnimationEndStateOnStructure = "buildEnd";
    int32_t buildAnimationIndex = 0;
    engine::Ref<engine::Transform> buildAnimationParent;
    std::string buildAnimationStartState = "buildStart";
    std::string attackAnimationStartState = "attackStart";
    std::string damagedAnimationStartState = "damagedStart";
    std::string buildAnimationStartStateOnStructure = "buildStart";
    engine::Ref<engine::Transform> buildIconTransform;
    std::vector<engine::Ref<engine::Transform>> levelChildren;
    float minBuildAnimTimeInSeconds = 1.5f;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> SetUpBuildAnimation();
    void TryGetAnimationOverrides();
    engine::Task<void> EndTask(engine::CancellationToken token);
    engine::Task<void> PlayDamaged();
    engine::Task<void> PlayAttack();
    // A hidden copy of animation under buildAnimationParent, or null.
    engine::Animator* MakeHidden(const std::shared_ptr<engine::Template>& animation);
    // Plays state on the animation and waits until it has played.
    engine::Task<bool> PlayStateToEnd(engine::Ref<engine::Animator> animation, std::string state,
                                      engine::CancellationToken token);

    engine::Ref<engine::Animator> buildStructureAnimation;
    engine::Ref<engine::Animator> _damagedStructureAnimation;
    engine::Ref<engine::Animator> _attackStructureAnimation;
    engine::Ref<CraftingBuildingAnimation> buildStructureAnimationComponent;
    engine::CancellationTokenSource cancelBuildAnimation;
    // Monotonic time before which the build's end does not play.
    std::optional<engine::Duration> finishBuildAnimTime;
    bool m_fetchingDamaged = false;
    int32_t m_structureIndex = 0;
    std::vector<engine::ScopedSubscription> m_subscriptions;
};
