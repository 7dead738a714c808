/*
 * Runs one structure's visuals from the controller's events and the crafting model. Created loads
 * the container and makes the hidden build animation; a click shows it and sets
 * finishBuildAnimTime, and the build reply starts EndTask, which waits for that time, stops the
 * sounds, refreshes the level and plays the end states. finishBuildAnimTime therefore marks a
 * build in progress, and cancelBuildAnimation lets a new click stop an end task that is still
 * running. The damaged and attack animations are separate copies under the same parent.
 */
#include "crafting/views/CraftingVillageStructureView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/CraftingBuildingAnimation.h"
#include "crafting/views/MarkWhenDone.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// An empty string counts as blank too, since all_of is true for an empty range. Taking unsigned
// char keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void CraftingVillageStructureView::Created() {
    engine::Forget(Run(&CraftingVillageStructureView::SetUpBuildAnimation, this),
                   "CraftingVillageStructureView");
}

void CraftingVillageStructureView::Enabled() {
    // Clearing first keeps the handlers from being doubled if Enabled runs twice without Disabled
    // between.
    m_subscriptions.clear();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance()) {
        m_subscriptions.push_back(controller->OnStructureClicked.AddScoped(
            [this](int32_t index) { StartBuildStructureAnimation(index); }));
        m_subscriptions.push_back(controller->OnStructureBuilt.AddScoped(
            [this](std::shared_ptr<CraftingBuildResponseModel> reply) {
                EndBuildStructureAnimation(std::move(reply));
            }));
        m_subscriptions.push_back(controller->OnPlanUpdated.AddScoped([this] { UpdateView(); }));
    }
    // Catches up with plan updates that were raised while the view was disabled.
    UpdateView();
}

void CraftingVillageStructureView::Disabled() {
    m_subscriptions.clear();
}

engine::Task<void> CraftingVillageStructureView::SetUpBuildAnimation() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    bool loaded = false;
    if (controller != nullptr) {
        engine::Task<bool> load = controller->LoadContentContainers();
        loaded = co_await load;
    }
    // The wait may have outlasted the controller, so it is looked up afresh instead of using the
    // pointer from before.
    controller = QuarloCraftingController::Instance();
    if (!loaded || controller == nullptr || !controller->CraftingContentContainer()) {
        QuarloLogger::Error(ERROR_LOAD_CONTAINER);
        co_return;
    }
    // Holding a share of the container keeps it alive through the next wait, even if the
    // controller lets go of it.
    const std::shared_ptr<const CraftingContentContainer> container =
        controller->CraftingContentContainer();
    engine::Task<std::shared_ptr<engine::Template>> fetch =
        container->GetBuildStructureAnimation(buildAnimationIndex);
    const std::shared_ptr<engine::Template> animation = co_await fetch;
    // Until this is set, a click or a reply for this structure starts nothing; both handlers test
    // buildStructureAnimation.
    if (engine::Animator* made = MakeHidden(animation)) {
        buildStructureAnimation = made;
        buildStructureAnimationComponent =
            made->GameObject().GetComponent<CraftingBuildingAnimation>();
    }
    TryGetAnimationOverrides();
}

void CraftingVillageStructureView::TryGetAnimationOverrides() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr || !controller->CraftingContentContainer())
        return;
    const CraftingContentContainer& container = *controller->CraftingContentContainer();
    // The container's minimum replaces the authored one even when the animator keeps its own
    // controller below.
    minBuildAnimTimeInSeconds = container.GetMinBuildAnimationTime();
    // An animator that already has a controller keeps it, and the authored state names with it.
    // The names are replaced only together with the controller.
    if (!animator || animator->Controller() != nullptr)
        return;
    const CraftingAnimationOverrideConfig& config = container.GetAnimationOverrideConfig();
    animator->SetController(config.StructureRuntimeAnimatorController());
    buildAnimationStartState = config.BuildingAnimationStartState();
    buildAnimationEndState = config.BuildingAnimationEndState();
    buildAnimationStartStateOnStructure = config.StructureAnimationStartState();
    buildAnimationEndStateOnStructure = config.StructureAnimationEndState();
}

engine::Animator* CraftingVillageStructureView::MakeHidden(
    const std::shared_ptr<engine::Template>& animation) {
    if (!animation)
        return nullptr;
    engine::GameObject* made = animation->Instantiate(buildAnimationParent.Get());
    if (made == nullptr)
        return nullptr;
    // The copy starts inactive; whoever plays it later activates its object first.
    made->SetActive(false);
    return made->GetComponent<engine::Animator>();
}

void CraftingVillageStructureView::UpdateView() {
    UpdateView(nullptr);
}

void CraftingVillageStructureView::UpdateView(const QuarloCraftingBaseModel* model) {
    const QuarloCraftingBaseModel& shown =
        model != nullptr ? *model : QuarloCraftingModel::Instance();
    if (!shown.Tier || shown.Tier->Structures() == nullptr)
        return;
    const std::vector<CraftingStructureModel>& structures = *shown.Tier->Structures();
    // With three structures, indices 0 to 2 pass; any other leaves the view as it is.
    if (m_structureIndex < 0 || static_cast<std::size_t>(m_structureIndex) >= structures.size())
        return;
    // A copy: the damaged view may outlive a refresh of the model.
    const CraftingStructureModel structure = structures[static_cast<std::size_t>(m_structureIndex)];
    if (levelChildren.empty()) {
        QuarloLogger::Error(ERROR_LEVEL_CHILDREN_NULL);
        return;
    }
    for (std::size_t i = 0; i < levelChildren.size(); ++i) {
        // A missing child ends the refresh here: the children before it are already switched,
        // while those after it and the damaged view stay as they were.
        if (!levelChildren[i]) {
            QuarloLogger::Error(std::string(ERROR_LEVEL_CHILD_PREFIX) + std::to_string(i) +
                                ERROR_LEVEL_CHILD_SUFFIX);
            return;
        }
        // The level is itself the child's index: level 0 shows the first child, level 2 the third,
        // and a level past the last child hides them all.
        levelChildren[i]->GameObject().SetActive(static_cast<int32_t>(i) == structure.Level);
    }
    UpdateDamagedView(structure);
}

void CraftingVillageStructureView::UpdateDamagedView(const CraftingStructureModel& structure) {
    // Reached on each completed refresh, so a structure that is still damaged plays its start
    // state again each time.
    if (structure.IsStructureDamaged())
        engine::Forget(PlayDamagedStructureAnimation(), "CraftingVillageStructureView");
    else
        EndDamagedStructureAnimation();
}

engine::Task<void> CraftingVillageStructureView::PlayDamagedStructureAnimation() {
    return Run(&CraftingVillageStructureView::PlayDamaged, this);
}

engine::Task<void> CraftingVillageStructureView::PlayDamaged() {
    // The copy is fetched once and kept; later calls go straight to showing it.
    if (!_damagedStructureAnimation) {
        // One fetch at a time: refreshes during it show what it brings.
        if (m_fetchingDamaged)
            co_return;
        QuarloCraftingController* controller = QuarloCraftingController::Instance();
        if (controller == nullptr || !controller->CraftingContentContainer())
            co_return;
        // Set before the wait and cleared right after it, so a fetch that brings nothing lets a
        // later refresh try again.
        m_fetchingDamaged = true;
        const std::shared_ptr<const CraftingContentContainer> container =
            controller->CraftingContentContainer();
        engine::Task<std::shared_ptr<engine::Template>> fetch =
            container->GetDamagedStructureAnimation();
        const std::shared_ptr<engine::Template> animation = co_await fetch;
        m_fetchingDamaged = false;
        if (engine::Animator* made = MakeHidden(animation))
            _damagedStructureAnimation = made;
    }
    if (!_damagedStructureAnimation)
        co_return;
    _damagedStructureAnimation->GameObject().SetActive(true);
    _damagedStructureAnimation->Play(damagedAnimationStartState);
}

void CraftingVillageStructureView::EndDamagedStructureAnimation() {
    // Only hidden, not dropped, so the next damage needs no new fetch.
    if (_damagedStructureAnimation)
        _damagedStructureAnimation->GameObject().SetActive(false);
}

void CraftingVillageStructureView::StartBuildStructureAnimation(int32_t structureIndex) {
    // Every enabled view hears each click, and the index picks the one it is meant for.
    if (structureIndex != m_structureIndex || !buildStructureAnimation)
        return;
    // Ends an end task still running for this structure (its cancel path
    // runs now, before the new start).
    cancelBuildAnimation.Cancel();
    // With a minimum of 1.5 and the clock at 100 s, the end may play from 101.5 s: a reply at
    // 100.4 s waits another 1.1 s, one at 103 s does not wait.
    finishBuildAnimTime = engine::Clock::Monotonic() +
                          engine::Seconds(static_cast<double>(minBuildAnimTimeInSeconds));
    buildStructureAnimation->GameObject().SetActive(true);
    buildStructureAnimation->Play(buildAnimationStartState);
    if (animator)
        animator->Play(buildAnimationStartStateOnStructure);
    if (buildStructureAnimationComponent) {
        QuarloLogger::Debug("Structure " + std::to_string(structureIndex) +
                            " playing build sounds and haptics.");
        buildStructureAnimationComponent->PlayLoopingBuildSoundAndHaptics();
    }
}

void CraftingVillageStructureView::EndBuildStructureAnimation(
    std::shared_ptr<CraftingBuildResponseModel> reply) {
    // A null reply names no structure, so it also reaches views that built nothing; EndTask tells
    // them apart by finishBuildAnimTime.
    if (reply == nullptr || (reply->StructureIndex == m_structureIndex && buildStructureAnimation))
        engine::Forget(EndBuildStructureAnimationTask(), "CraftingVillageStructureView");
}

engine::Task<void> CraftingVillageStructureView::EndBuildStructureAnimationTask() {
    // Each end task needs a new source: StartBuildStructureAnimation has cancelled the old one,
    // whose token would break off the wait at once.
    cancelBuildAnimation = engine::CancellationTokenSource();
    return Run(&CraftingVillageStructureView::EndTask, this, cancelBuildAnimation.Token());
}

engine::Task<void> CraftingVillageStructureView::EndTask(engine::CancellationToken token) {
    // Only a view that started a build has a loop to stop: on a failed
    // build the others must not play the award.
    const bool building = finishBuildAnimTime.has_value();
    // Keeps the award from playing twice. A cancel during the minimum wait finds the loop still
    // running and stops it; a cancel during the end state finds it already stopped. The lambda
    // holds this flag by reference so that it sees the value at the time of the cancel.
    bool soundsStopped = false;
    auto cancelled = [this, building, &soundsStopped] {
        UpdateView();
        if (building && !soundsStopped && buildStructureAnimationComponent)
            buildStructureAnimationComponent->StopBuildLoopAndPlayAwardSoundAndHaptics();
    };
    if (finishBuildAnimTime) {
        const engine::Duration now = engine::Clock::Monotonic();
        if (*finishBuildAnimTime > now) {
            const engine::Task<bool> wait = engine::Delay(*finishBuildAnimTime - now, token);
            // False means the token was cancelled. finishBuildAnimTime is not reset on this path,
            // because StartBuildStructureAnimation writes the new build's time once its Cancel
            // returns.
            if (!co_await wait) {
                cancelled();
                co_return;
            }
        }
    }
    if (building && buildStructureAnimationComponent) {
        QuarloLogger::Debug("Structure " + std::to_string(m_structureIndex) +
                            " stopping build sounds and haptics.");
        buildStructureAnimationComponent->StopBuildLoopAndPlayAwardSoundAndHaptics();
        soundsStopped = true;
    }
    // Refreshed before the end states play, so they run over the level the model now holds.
    UpdateView();
    // A blank name means the structure itself has no end state to play.
    if (animator && !IsBlank(buildAnimationEndStateOnStructure))
        animator->Play(buildAnimationEndStateOnStructure);
    if (!buildStructureAnimation) {
        QuarloLogger::Error(ERROR_ANIMATION_NULL);
        finishBuildAnimTime.reset();
        co_return;
    }
    // The animation is still hidden on a view that started no build, so a failed build elsewhere
    // skips the end state here.
    if (buildStructureAnimation->IsActiveAndEnabled()) {
        const engine::Task<bool> played =
            PlayStateToEnd(buildStructureAnimation, buildAnimationEndState, token);
        if (!co_await played) {
            cancelled();
            co_return;
        }
    }
    // Cleared only after the end state has played, so BuildPending stays true through it.
    finishBuildAnimTime.reset();
    if (buildStructureAnimation)
        buildStructureAnimation->GameObject().SetActive(false);
}

engine::Task<bool> CraftingVillageStructureView::PlayStateToEnd(
    engine::Ref<engine::Animator> animation, std::string state, engine::CancellationToken token) {
    // Turns a routine into something a task can await: the routine marks the flag once the state
    // has played, and the wait ends on the flag or on the token. The flag is shared because the
    // routine and the wait each need it.
    auto done = std::make_shared<bool>(false);
    const engine::RoutineHandle routine = StartRoutine(
        MarkWhenDone(AnimatorExtensions::PlaySingleState(animation, std::move(state), 0), done));
    const engine::Task<bool> finished = engine::WaitUntil([done] { return *done; }, token);
    const bool played = co_await finished;
    // A cancelled wait leaves the routine running, so it is stopped before the caller goes on.
    if (!played)
        StopRoutine(routine);
    co_return played;
}

void CraftingVillageStructureView::SetAttackStructureAnimation(
    const std::shared_ptr<engine::Template>& animation) {
    // A null template, or one without an Animator, leaves the earlier attack animation in place.
    if (engine::Animator* made = MakeHidden(animation))
        _attackStructureAnimation = made;
}

engine::Task<void> CraftingVillageStructureView::PlayAttackStructureAnimation() {
    return Run(&CraftingVillageStructureView::PlayAttack, this);
}

engine::Task<void> CraftingVillageStructureView::PlayAttack() {
    if (!_attackStructureAnimation)
        co_return;
    // The copy is left active when the state has ended; nothing in this method hides it again.
    _attackStructureAnimation->GameObject().SetActive(true);
    _attackStructureAnimation->Play(attackAnimationStartState);
    // The state applied now, a frame, then the state's length.
    const engine::Task<void> played = AnimatorExtensions::AwaitAnimation(_attackStructureAnimation);
    co_await played;
}
