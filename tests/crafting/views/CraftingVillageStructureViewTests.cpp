#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "crafting/model/QuarloAttackModel.h"
#include "crafting/views/CraftingVillageStructureLevelSpriteInjector.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/ui/SpriteRenderer.h"

#include "VillageViewsFixture.h"

namespace {

using engine::Seconds;

class StructureViewTest : public VillageViewsFixture {
protected:
    // Steps until t seconds of game time have passed since `since`.
    void StepTo(double since, double t) {
        while (engine::ToSeconds(World().Times().time) - since < t - 1e-9)
            Step();
    }
    double Now() { return engine::ToSeconds(World().Times().time); }
};

// A build on the manual clock: the end states wait out the minimum time
// after the click (counted on the monotonic clock, so a device clock set
// back an hour changes nothing), a reply after it ends at once, and only
// the clicked structure's view plays.
TEST_F(StructureViewTest, TheBuildEndsNoEarlierThanTheMinimumTimeAfterTheClick) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 0, 2});
    engine::GameObject* village = Village({3, 3, 3});
    EXPECT_EQ(Shown(View(village, 0)), "010");
    EXPECT_EQ(Shown(View(village, 1)), "100");
    EXPECT_EQ(Shown(View(village, 2)), "001");

    struct Case {
        int index;
        double replyAt;  // seconds after the click
        double endsAt;   // the end states play
        bool clockBack;  // the device clock goes back an hour during the build
    };
    for (const Case& c : {Case{0, 0.5, 1.5, true}, Case{1, 2.0, 2.0, false}}) {
        SCOPED_TRACE(c.index);
        CraftingVillageStructureView& view = View(village, c.index);
        ASSERT_NE(view.BuildStructureAnimation(), nullptr);
        sounds->calls.clear();
        const double start = Now();
        controller.OnStructureClickedInvoke(c.index);
        Step();
        EXPECT_TRUE(view.BuildStructureAnimation()->GameObject().ActiveSelf());
        EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "buildStart");
        EXPECT_EQ(StateOf(view.animator.Get()), "buildStart");
        for (int other = 0; other < 3; ++other)
            if (other != c.index)
                EXPECT_FALSE(
                    View(village, other).BuildStructureAnimation()->GameObject().ActiveSelf());
        EXPECT_EQ(sounds->Names(), std::vector<std::string>{"play build looped"});
        if (c.clockBack)
            Clock().SetUtc(Clock().NowUtc() - std::chrono::hours(1));

        StepTo(start, c.replyAt);
        Model().Tier->Structures()->at(static_cast<std::size_t>(c.index)).Level = 2;
        controller.OnStructureBuiltInvoke(Reply(c.index, 2));
        Step();
        if (c.endsAt > c.replyAt + 0.1) {
            StepTo(start, c.endsAt - 0.05);
            EXPECT_NE(Shown(view), "001") << "ended early";
            EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "buildStart");
            EXPECT_EQ(sounds->Names().size(), 1u);
            StepTo(start, c.endsAt + 0.05);
        }
        EXPECT_EQ(Shown(view), "001");
        EXPECT_EQ(StateOf(view.animator.Get()), "buildEnd");
        EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "buildEnd");
        EXPECT_EQ(sounds->Names(),
                  (std::vector<std::string>{"play build looped", "stop build", "play award"}));
        EXPECT_TRUE(view.BuildPending());
        // The end state plays out (0.5 s), then the animation hides.
        StepFor(Seconds(0.6));
        EXPECT_FALSE(view.BuildStructureAnimation()->GameObject().ActiveSelf());
        EXPECT_FALSE(view.BuildPending());
    }
}

// A failed build (no reply) ends every view: the one building after its
// minimum time, the others at once with their level refreshed; a view
// whose build animation is gone logs it.
TEST_F(StructureViewTest, AFailedBuildRunsEveryViewsEndTask) {
    TestCraftingController& controller = MakeController();
    SetLevels({0, 0, 0});
    engine::GameObject* village = Village({3, 3, 3});
    engine::Destroy(&View(village, 2).BuildStructureAnimation()->GameObject());
    Step();
    ASSERT_EQ(View(village, 2).BuildStructureAnimation(), nullptr);

    const double start = Now();
    controller.OnStructureClickedInvoke(1);
    StepTo(start, 0.2);
    // What a refresh meanwhile put in the model shows with the end.
    for (auto& structure : *Model().Tier->Structures())
        structure.Level = 1;
    ExpectErrors({CraftingVillageStructureView::ERROR_ANIMATION_NULL});
    controller.OnStructureBuiltInvoke(nullptr);
    Step();
    EXPECT_EQ(Shown(View(village, 0)), "010");
    EXPECT_FALSE(View(village, 0).BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_EQ(Shown(View(village, 2)), "010");
    EXPECT_EQ(LinesWith(CraftingVillageStructureView::ERROR_ANIMATION_NULL).size(), 1u);
    EXPECT_EQ(Shown(View(village, 1)), "100") << "still building";
    EXPECT_TRUE(View(village, 1).BuildStructureAnimation()->GameObject().ActiveSelf());
    // Views that were not building play no award (the first stop is the
    // destroyed animation's); the building one does at its end.
    EXPECT_EQ(sounds->Names(), (std::vector<std::string>{"stop build", "play build looped"}));
    EXPECT_EQ(haptics->Kinds(), std::vector<std::string>(haptics->calls.size(), "tick"));
    StepTo(start, 1.55);
    EXPECT_EQ(Shown(View(village, 1)), "010");
    EXPECT_EQ(sounds->Names(), (std::vector<std::string>{"stop build", "play build looped",
                                                         "stop build", "play award"}));
}

// A second click on the structure while its end is being waited for
// cancels that end (the level refreshed, the loop stopped) and starts
// again, counting the minimum time from the second click.
TEST_F(StructureViewTest, ASecondClickDuringTheEndingStartsAgain) {
    TestCraftingController& controller = MakeController();
    SetLevels({0});
    engine::GameObject* village = Village({3});
    CraftingVillageStructureView& view = View(village, 0);
    controller.OnStructureClickedInvoke(0);
    StepFor(Seconds(0.3));
    Model().Tier->Structures()->at(0).Level = 1;
    controller.OnStructureBuiltInvoke(Reply(0, 1));
    StepFor(Seconds(0.3));
    EXPECT_EQ(Shown(view), "100");

    const double second = Now();
    const size_t ticksBefore = haptics->calls.size();
    controller.OnStructureClickedInvoke(0);
    EXPECT_EQ(Shown(view), "010") << "the cancelled end refreshed the level";
    EXPECT_EQ(sounds->Names(), (std::vector<std::string>{"play build looped", "stop build",
                                                         "play award", "play build looped"}));
    Step();
    EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "buildStart");
    // The new loop ticks.
    StepFor(Seconds(0.45));
    EXPECT_GE(haptics->calls.size(), ticksBefore + 3);
    Model().Tier->Structures()->at(0).Level = 2;
    controller.OnStructureBuiltInvoke(Reply(0, 2));
    StepTo(second, 1.4);
    EXPECT_EQ(Shown(view), "010");
    StepTo(second, 1.55);
    EXPECT_EQ(Shown(view), "001");
    EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "buildEnd");
}

// Level children: child L shows for level L; a level beyond them shows
// none; a missing child logs and leaves the display as it was.
TEST_F(StructureViewTest, TheLevelChildOfTheLevelShows) {
    MakeController();
    SetLevels({0});
    engine::GameObject* village = Village({3});
    CraftingVillageStructureView& view = View(village, 0);
    struct Case {
        int32_t level;
        std::string shown;
    };
    for (const Case& c : {Case{0, "100"}, Case{2, "001"}, Case{3, "000"}, Case{1, "010"}}) {
        Model().Tier->Structures()->at(0).Level = c.level;
        view.UpdateView();
        EXPECT_EQ(Shown(view), c.shown) << c.level;
    }

    const std::vector<engine::Ref<engine::Transform>> children = view.levelChildren;
    view.levelChildren[1] = engine::Ref<engine::Transform>();
    Model().Tier->Structures()->at(0).Level = 2;
    ExpectErrors({"levelChildren at index 1 is null", "levelChildren is null"});
    view.UpdateView();
    EXPECT_EQ(LinesWith(std::string(CraftingVillageStructureView::ERROR_LEVEL_CHILD_PREFIX) + "1" +
                        CraftingVillageStructureView::ERROR_LEVEL_CHILD_SUFFIX)
                  .size(),
              1u);
    // Child 0 was hidden before the missing one stopped the walk.
    EXPECT_FALSE(children[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(children[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(children[2]->GameObject().ActiveSelf());
    view.levelChildren.clear();
    view.UpdateView();
    EXPECT_EQ(LinesWith(CraftingVillageStructureView::ERROR_LEVEL_CHILDREN_NULL).size(), 1u);

    // No tier, or an index outside it: nothing changes, nothing is logged.
    view.levelChildren = children;
    view.SetStructureIndex(4);
    view.UpdateView();
    Model().Tier.reset();
    view.SetStructureIndex(0);
    view.UpdateView();
    EXPECT_TRUE(children[1]->GameObject().ActiveSelf());
}

// A damaged structure of the attacked village shows the damaged animation,
// made once from the container; refreshed undamaged it hides.
TEST_F(StructureViewTest, AnAttackedVillagesDamagedStructureShowsTheDamagedAnimation) {
    MakeController();
    SetLevels({1});
    engine::GameObject* village = Village({3});
    CraftingVillageStructureView& view = View(village, 0);
    QuarloAttackModel attack;
    auto opponent = std::make_shared<CraftingOtherUserModel>(42, "Rival", std::nullopt, 1);
    attack.Tier = std::make_shared<CraftingTierModel>(
        7, CraftingTierState::InProgress,
        std::vector<CraftingStructureModel>{CraftingStructureModel(
            CraftingStructureState::Damaged, 2, 5, 2, 100, QuarloGoodsList{}, opponent)},
        std::nullopt, std::nullopt, std::nullopt);
    view.UpdateView(&attack);
    StepFrames(3);
    EXPECT_EQ(Shown(view), "001") << "the attacked village's level, not the player's";
    ASSERT_NE(view.DamagedStructureAnimation(), nullptr);
    EXPECT_TRUE(view.DamagedStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_EQ(StateOf(view.DamagedStructureAnimation()), "damagedStart");
    engine::Animator* made = view.DamagedStructureAnimation();

    attack.Tier->Structures()->at(0).State = CraftingStructureState::InProgress;
    view.UpdateView(&attack);
    EXPECT_FALSE(made->GameObject().ActiveSelf());
    attack.Tier->Structures()->at(0).State = CraftingStructureState::Damaged;
    view.UpdateView(&attack);
    StepFrames(2);
    EXPECT_EQ(view.DamagedStructureAnimation(), made);
    EXPECT_TRUE(made->GameObject().ActiveSelf());
    EXPECT_EQ(view.BuildAnimationParent()->ChildCount(), 2) << "one build, one damaged copy";
}

// A structure whose animator has no controller takes the container's
// override controller and its state names; one with its own keeps both.
TEST_F(StructureViewTest, AnAnimatorWithoutControllerTakesTheOverride) {
    container->animationOverrideConfig.structureRuntimeAnimatorController = states;
    container->animationOverrideConfig.buildingAnimationStartState = "overrideStart";
    container->animationOverrideConfig.buildingAnimationEndState = "overrideEnd";
    container->animationOverrideConfig.structureAnimationStartState = "overrideStart";
    container->animationOverrideConfig.structureAnimationEndState = "overrideEnd";
    container->minBuildAnimTimeInSeconds = 0.5f;
    TestCraftingController& controller = MakeController();
    SetLevels({0, 0});
    engine::GameObject* village = Village({2, 2});
    CraftingVillageStructureView& bare = View(village, 0);
    bare.animator->SetController(nullptr);
    // The set-up ran with the controller in place; run it again bare.
    engine::Destroy(village);
    Step();
    village = nullptr;

    auto root = engine::GameObject::CreateDetached("Village");
    engine::GameObject* structure = engine::GameObject::Create("Structure0", &root->Transform());
    auto& animator = structure->AddComponent<engine::Animator>();
    auto& view = structure->AddComponent<CraftingVillageStructureView>();
    view.animator = &animator;
    view.levelChildren.emplace_back(
        &engine::GameObject::Create("Level0", &structure->Transform())->Transform());
    view.buildAnimationParent = &structure->Transform();
    engine::GameObject::Attach(std::move(root), nullptr);
    StepFrames(2);
    EXPECT_EQ(animator.Controller(), states);
    EXPECT_EQ(view.buildAnimationStartState, "overrideStart");
    EXPECT_EQ(view.buildAnimationEndStateOnStructure, "overrideEnd");
    EXPECT_FLOAT_EQ(view.minBuildAnimTimeInSeconds, 0.5f);
    controller.OnStructureClickedInvoke(0);
    Step();
    EXPECT_EQ(StateOf(view.BuildStructureAnimation()), "overrideStart");
    EXPECT_EQ(StateOf(&animator), "overrideStart");

    engine::GameObject* own = Village({2});
    EXPECT_EQ(View(own, 0).buildAnimationStartState, "buildStart");
    EXPECT_EQ(View(own, 0).animator->Controller(), states);
}

// The attack animation is made hidden from the given template and played to
// its end (its state's length after a frame); without one the play ends at
// once. A disabled view follows no clicks.
TEST_F(StructureViewTest, TheAttackAnimationPlaysToItsEndAndDisabledViewsIgnoreClicks) {
    TestCraftingController& controller = MakeController();
    SetLevels({0});
    engine::GameObject* village = Village({2});
    CraftingVillageStructureView& view = View(village, 0);
    engine::Task<void> none = view.PlayAttackStructureAnimation();
    Step();
    EXPECT_TRUE(none.Completed());

    view.SetAttackStructureAnimation(nullptr);
    EXPECT_EQ(view.AttackStructureAnimation(), nullptr);
    engine::Templates::Register("Test/AttackAnimation", [this] {
        auto root = engine::GameObject::CreateDetached("AttackAnimation");
        root->AddComponent<engine::Animator>().SetController(states);
        return root;
    });
    auto attack = std::make_shared<engine::Template>("Test/AttackAnimation");
    view.SetAttackStructureAnimation(attack);
    ASSERT_NE(view.AttackStructureAnimation(), nullptr);
    EXPECT_FALSE(view.AttackStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_EQ(&view.AttackStructureAnimation()->Transform().Parent()->GameObject(),
              &view.BuildAnimationParent()->GameObject());
    const double start = engine::ToSeconds(World().Times().time);
    engine::Task<void> played = view.PlayAttackStructureAnimation();
    Step();
    EXPECT_TRUE(view.AttackStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_EQ(StateOf(view.AttackStructureAnimation()), "attackStart");
    ASSERT_TRUE(StepUntil([&] { return played.Completed(); }, Seconds(2)));
    EXPECT_NEAR(engine::ToSeconds(World().Times().time) - start, 0.5, 0.05);

    view.SetEnabled(false);
    controller.OnStructureClickedInvoke(0);
    Step();
    EXPECT_FALSE(view.BuildStructureAnimation()->GameObject().ActiveSelf());
    view.SetEnabled(true);
    controller.OnStructureClickedInvoke(0);
    Step();
    EXPECT_TRUE(view.BuildStructureAnimation()->GameObject().ActiveSelf());
}

// The initializer numbers the views by its array, not by the hierarchy,
// and says when the village goes.
TEST_F(StructureViewTest, TheInitializerNumbersTheViewsByItsArray) {
    MakeController();
    SetLevels({0, 1, 2});
    auto root = engine::GameObject::CreateDetached("Village");
    std::vector<CraftingVillageStructureView*> views;
    for (int s = 0; s < 3; ++s) {
        engine::GameObject* structure =
            engine::GameObject::Create("Structure" + std::to_string(s), &root->Transform());
        auto& view = structure->AddComponent<CraftingVillageStructureView>();
        for (int level = 0; level < 3; ++level)
            view.levelChildren.emplace_back(
                &engine::GameObject::Create("L" + std::to_string(level), &structure->Transform())
                     ->Transform());
        views.push_back(&view);
    }
    auto& initializer = root->AddComponent<CraftingVillageStructureInitializerView>();
    initializer.structureViews = {views[2], views[0], views[1]};
    engine::GameObject* village = engine::GameObject::Attach(std::move(root), nullptr);
    Step();
    EXPECT_EQ(views[2]->StructureIndex(), 0);
    EXPECT_EQ(views[0]->StructureIndex(), 1);
    EXPECT_EQ(views[1]->StructureIndex(), 2);
    EXPECT_EQ(Shown(*views[2]), "100");
    EXPECT_EQ(Shown(*views[1]), "001");
    EXPECT_TRUE(LinesWith(CraftingVillageStructureInitializerView::VILLAGE_DESTROYED).empty());
    engine::Destroy(village);
    Step();
    EXPECT_EQ(LinesWith(CraftingVillageStructureInitializerView::VILLAGE_DESTROYED).size(), 1u);
}

// The sprite injector puts the container's override picture on the first
// world sprite below it; without either it warns and changes nothing.
TEST_F(StructureViewTest, TheSpriteInjectorPutsTheOverridePicture) {
    auto picture = std::make_shared<engine::Sprite>("override.png", engine::Vector2{0.5f, 0.5f},
                                                    std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    container->structureOverrideSpritesArray = {picture, picture};
    MakeController();
    struct Case {
        bool withRenderer;
        bool withPictures;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.withRenderer) + std::to_string(c.withPictures));
        if (!c.withPictures) {
            container->structureOverrideSpritesArray.clear();
        }
        const size_t warnsBefore =
            LinesWith(CraftingVillageStructureLevelSpriteInjector::WARN_NOTHING_TO_INJECT).size();
        auto root = engine::GameObject::CreateDetached("Structure");
        root->AddComponent<CraftingVillageStructureLevelSpriteInjector>().overrideSpriteIndex = 1;
        engine::SpriteRenderer* renderer = nullptr;
        if (c.withRenderer)
            renderer = &engine::GameObject::Create("Picture", &root->Transform())
                            ->AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Attach(std::move(root), nullptr);
        StepFrames(2);
        const size_t warns =
            LinesWith(CraftingVillageStructureLevelSpriteInjector::WARN_NOTHING_TO_INJECT).size() -
            warnsBefore;
        if (c.withRenderer && c.withPictures) {
            EXPECT_EQ(renderer->Sprite(), picture);
            EXPECT_EQ(warns, 0u);
        } else {
            EXPECT_EQ(warns, 1u);
            if (renderer != nullptr)
                EXPECT_EQ(renderer->Sprite(), nullptr);
        }
    }
}

}  // namespace
