/*
 * Shows and hides scene transitions through a SceneTransitionManager, using small templates held
 * as JSON strings in the code. Loading a key creates the template's object below the manager and
 * triggers its entry animation; the returned task ends when that state has run. Hiding plays the
 * exit, then removes the object. The tests watch CurrentTransition() and the manager's child
 * count, and step a further frame after a hide before they expect the object to be gone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/SceneTransitionManager.h"

namespace {

// A transition "Slow" with an entry state of 0.75 s and an exit of 0.25 s,
// and "Still" without an animator.
constexpr const char* kTransitionsCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "Slow", "type": "Template", "file": "Slow.tpl.json" },
    { "key": "Still", "type": "Template", "file": "Still.tpl.json" },
    { "key": "Anim/Slow", "type": "AnimatorController", "file": "Slow.anim.json" } ] })";
constexpr const char* kSlow = R"({ "format": "gondel-template/1", "root": { "name": "Slow",
    "components": [ { "type": "engine.Animator", "fields": { "controller": { "asset": "Anim/Slow" } } } ] } })";
constexpr const char* kStill = R"({ "format": "gondel-template/1", "root": { "name": "Still" } })";
// Idle has no clip, so nothing plays until a trigger is set. Both transitions have a duration of
// 0, so no blending is added and the waits follow from the clip lengths alone: 0.75 s in, 0.25 s
// out.
constexpr const char* kSlowAnim = R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "Entry", "type": "trigger" }, { "name": "Exit", "type": "trigger" } ],
  "clips": [ { "name": "In", "length": 0.75, "loop": false }, { "name": "Out", "length": 0.25, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
      "states": [ { "name": "Idle", "clip": null }, { "name": "Entry", "clip": "In" }, { "name": "Exit", "clip": "Out" } ],
      "transitions": [
        { "from": "Any", "to": "Entry", "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Exit", "conditions": [ { "param": "Exit", "op": "trigger" } ], "duration": 0 } ] } ] })";

class SceneTransitionManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The file names in the catalogue must match the names paired with the contents here, or
        // the key finds no template.
        AddCatalog("transitions", {{"catalog.json", kTransitionsCatalog},
                                   {"Slow.tpl.json", kSlow},
                                   {"Still.tpl.json", kStill},
                                   {"Slow.anim.json", kSlowAnim}});
        manager = &engine::GameObject::Create("Transitions", &ui.canvasObject->Transform(), true)
                       ->AddComponent<SceneTransitionManager>();
    }
    SceneTransitionManager* manager = nullptr;
};

TEST_F(SceneTransitionManagerTest, TheEntryCompletesOneFramePlusTheStateLengthAfterTheTrigger) {
    auto shown = manager->LoadSceneTransitionPrefab("Slow");
    // Loading takes some frames of its own. The clock is therefore read when the object appears,
    // not when the load is asked for, so that only the entry is measured.
    ASSERT_TRUE(
        StepUntil([&] { return manager->CurrentTransition() != nullptr; }, engine::Seconds(1)));
    const double triggered = engine::Time::Time();
    ASSERT_TRUE(Finish(shown));
    const double took = engine::Time::Time() - triggered;
    // One frame, then 750 ms counted in whole frames.
    EXPECT_GE(took, 0.75);
    // The upper bound leaves three frames of room: one for the frame waited after the trigger, the
    // others for rounding the 750 ms up to whole frames.
    EXPECT_LE(took, 0.75 + 3 * engine::ToSeconds(kFrame));
    EXPECT_EQ(manager->CurrentTransition()->Transform().Parent(), &manager->Transform());

    // The exit waits in game time: nothing moves while the game is paused.
    SetTimeScale(0);
    auto hidden = manager->HideSceneTransitionPrefab();
    // One second is four times the length of the exit, so a wait in real time would be over by
    // now.
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(hidden.Completed());
    SetTimeScale(1);
    ASSERT_TRUE(Finish(hidden));
    // The finished task doesn't mean the object is gone yet; a destruction put off to the end of
    // the frame takes effect in this step.
    Step();
    EXPECT_EQ(manager->CurrentTransition(), nullptr);
}

TEST_F(SceneTransitionManagerTest, ShowingTwiceWithAHideBetweenMakesTwoObjectsInTurn) {
    // Beside the test's own catalogue, read already.
    engine::Assets::AddCatalogFile(ShippedAssets() / "catalog.json");
    auto first = manager->LoadSceneTransitionPrefab("BackToLobbyTransition");
    ASSERT_TRUE(Finish(first));
    // A Ref turns false once its object is destroyed, which a plain pointer can't show.
    engine::Ref<engine::GameObject> firstObject(manager->CurrentTransition());
    ASSERT_TRUE(firstObject);
    ASSERT_TRUE(Finish(manager->HideSceneTransitionPrefab()));
    Step();
    EXPECT_FALSE(firstObject);

    auto second = manager->LoadSceneTransitionPrefab("BackToLobbyTransition");
    ASSERT_TRUE(Finish(second));
    ASSERT_NE(manager->CurrentTransition(), nullptr);
    // One child, not two: the second show made a new object after the first had gone.
    EXPECT_EQ(manager->Transform().ChildCount(), 1);
}

TEST_F(SceneTransitionManagerTest, HidingWithNothingShownOrTwiceCompletesAtOnce) {
    // Hiding before anything was shown must give a completed task, so that callers can hide
    // without asking first.
    EXPECT_TRUE(manager->HideSceneTransitionPrefab().Completed());
    ASSERT_TRUE(Finish(manager->LoadSceneTransitionPrefab("Still")));
    // Without an animator there is nothing to wait for.
    EXPECT_TRUE(manager->HideSceneTransitionPrefab().Completed());
    // The hide above has already taken the transition, so this call has nothing left to do.
    EXPECT_TRUE(manager->HideSceneTransitionPrefab().Completed());
    Step();
    EXPECT_EQ(manager->Transform().ChildCount(), 0);
}

TEST_F(SceneTransitionManagerTest, AKeyWithoutATemplateIsRememberedAsEmpty) {
    // A missing template isn't a failure for the caller: the task still completes, only without a
    // transition.
    ASSERT_TRUE(Finish(manager->LoadSceneTransitionPrefab("Later")));
    EXPECT_EQ(manager->CurrentTransition(), nullptr);
    // The key finds a template now, but its empty outcome is kept.
    AddCatalog("later", {{"catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "Later", "type": "Template", "file": "Later.tpl.json" } ] })"},
                         {"Later.tpl.json", kStill}});
    ASSERT_TRUE(Finish(manager->LoadSceneTransitionPrefab("Later")));
    EXPECT_EQ(manager->CurrentTransition(), nullptr);
    EXPECT_EQ(manager->Transform().ChildCount(), 0);
}

TEST_F(SceneTransitionManagerTest, WithoutAGlobalCanvasOrItsOverlayTheTransitionStillShows) {
    // No canvas was made in this test, so the manager has to show its transition without the
    // global view.
    ASSERT_EQ(GlobalUIView::Instance(), nullptr);
    ASSERT_TRUE(Finish(manager->LoadSceneTransitionPrefab("Slow")));
    EXPECT_NE(manager->CurrentTransition(), nullptr);

    // A canvas whose simple overlay is gone.
    engine::Assets::AddCatalogFile(ShippedAssets() / "catalog.json");
    // The keys are configured before the canvas is made, and the overlay is only looked at once
    // IsLoaded() is true; before that, a null overlay would prove nothing.
    ConfigureShippedKeys();
    engine::GameObject* canvas = MakeGlobalCanvas();
    GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
    ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
    ASSERT_NE(view->LoadingOverlay(), nullptr);
    engine::Destroy(&view->LoadingOverlay()->GameObject());
    // Lets the destruction take effect, so that the view reports no overlay before the transition
    // is asked for.
    Step();
    ASSERT_EQ(view->LoadingOverlay(), nullptr);
    // "Slow" is still found because the shipped catalogue was added beside the fixture's own.
    ASSERT_TRUE(Finish(view->LoadSceneTransitionTemplate("Slow")));
    EXPECT_NE(view->sceneTransition->CurrentTransition(), nullptr);
}

}  // namespace
