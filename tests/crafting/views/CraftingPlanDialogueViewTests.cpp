// The plan dialogue with and without a village portal, with blank and
// animated show and hide states.
#include <gtest/gtest.h>

#include "crafting/views/CraftingPlanDialogueView.h"

#include "PortalViewsFixture.h"

namespace {

// Steps the plan dialogue by hand and reads whether its panel is active. The controller and levels
// come first, then the dialogue, and a portal is made before it only where the dialogue should
// follow one, since the view settles that at start. From there the portal's entry and leave drive
// the panel, and the shared panel reference is what the checks read.
class CraftingPlanDialogueViewTest : public PortalViewsFixture {
protected:
    // "Show" and "Hide" of 0.5 s each.
    static constexpr const char* DIALOGUE_STATES = R"({
      "format": "gondel-animator/1",
      "clips": [ { "name": "In", "length": 0.5, "loop": false },
                 { "name": "Out", "length": 0.5, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "Idle",
        "states": [ { "name": "Idle", "clip": null },
                    { "name": "Show", "clip": "In" },
                    { "name": "Hide", "clip": "Out" } ],
        "transitions": [] } ] })";

    // Without animation the animator and both state names keep their defaults, which is the blank
    // case.
    CraftingPlanDialogueView& MakeDialogue(bool animated) {
        engine::GameObject* root = engine::GameObject::Create("Dialogue", nullptr, true);
        container = engine::GameObject::Create("Panel", &root->Transform(), true);
        auto& view = root->AddComponent<CraftingPlanDialogueView>();
        view.dialogueContainer = container.Get();
        if (animated) {
            auto& animator = root->AddComponent<engine::Animator>();
            animator.SetController(engine::AnimatorControllerParser::Parse(DIALOGUE_STATES, "d"));
            view.dialogueAnimator = &animator;
            view.showDialogueState = "Show";
            view.hideDialogueState = "Hide";
        }
        return view;
    }
    bool Shown() const { return container && container->ActiveSelf(); }

    engine::Ref<engine::GameObject> container;
};

TEST_F(CraftingPlanDialogueViewTest, WithoutAPortalItIsShownAtStartAndNoPortalEventHidesIt) {
    MakeController();
    SetLevels({1});
    MakeDialogue(false);
    // Switched off first, so an active panel after the step proves that the view turned it on.
    container->SetActive(false);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Logged(
        "Crafting UI Portal is null so the dialogue view will simply be shown and that's it."));
    // A portal that comes later is not followed.
    CraftingUIPortal& portal = MakePortal();
    EnterFully(portal);
    portal.Leave();
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Shown());
}

TEST_F(CraftingPlanDialogueViewTest, WithAPortalItComesWithTheEntryAndGoesWithTheLeave) {
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "show and hide states" : "blank states");
        MakeController();
        SetLevels({1});
        CraftingUIPortal& portal = MakePortal();
        MakeDialogue(animated);
        Step();
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(Logged(
            "Crafting dialogue will be shown when entering crafting and hidden when leaving."));
        // Time alone must not open the panel; only the entry may.
        StepFor(engine::Seconds(3));
        EXPECT_FALSE(Shown());
        portal.Enter();
        // Shown when the entry begins, before its animation.
        EXPECT_TRUE(Shown());
        // Long enough for the entry to end, so the leave starts from a completed visit.
        StepFor(engine::Seconds(1.1));
        portal.Leave();
        // Blank: gone at once; animated: after the hide state played.
        EXPECT_EQ(Shown(), animated);
        // The hide state lasts 0.5 s: at 0.3 s the animated panel is still active, and at 0.3 +
        // 0.4 = 0.7 s it is gone.
        StepFor(engine::Seconds(0.3));
        EXPECT_EQ(Shown(), animated);
        StepFor(engine::Seconds(0.4));
        EXPECT_FALSE(Shown());
        // The panel's parent is the dialogue root. Both roots go, and the step completes their
        // removal, before the next pass builds its own portal and dialogue.
        engine::Destroy(&container->Transform().Parent()->GameObject());
        engine::Destroy(screenObject.Get());
        Step();
    }
}

}  // namespace
