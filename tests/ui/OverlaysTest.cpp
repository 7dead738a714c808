/*
 * Checks three loading overlays by stepping simulated time and reading which objects are active
 * and what their texts say. The plain overlay is tested for its delay, its timed hide and the way
 * a newer show replaces an older one. The progress overlay is tested for how it turns a fraction
 * into a percentage and a bar value, and the social overlay for its wording and for how long its
 * success state lasts. The scenes are wired by hand, except for the last test, which loads a
 * template with an animator from a catalogue.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloLoadingProgressOverlay.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloProgressBar.h"

namespace {

class LoadingOverlayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        object = engine::GameObject::Create("Overlay", &ui.canvasObject->Transform(), true);
        // The object is inactive before the component is added, so the tests begin with a hidden
        // overlay and it is Show that has to activate it.
        object->SetActive(false);
        overlay = &object->AddComponent<QuarloLoadingOverlay>();
    }
    bool Shown() const { return object->ActiveSelf(); }

    engine::GameObject* object = nullptr;
    QuarloLoadingOverlay* overlay = nullptr;
};

TEST_F(LoadingOverlayTest, AHideBeforeTheDelayMeansItIsNeverShown) {
    // The first argument is the time on screen and the second the delay before it. The hide comes
    // at 0.5 s, inside the 1 s delay, and the checks at 3.5 s are past 1 + 2 = 3 s, when even the
    // full run would have ended.
    auto show = overlay->Show(2, 1);
    StepFor(engine::Seconds(0.5));
    overlay->Hide();
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(Shown());
    // Hiding early must also finish the task, or a caller awaiting Show would hang.
    EXPECT_TRUE(show.Completed());
}

TEST_F(LoadingOverlayTest, WithoutATimeItStaysUntilHidden) {
    // A time of 0 means no timed hide, so ten seconds later the overlay is still up.
    engine::Forget(overlay->Show(0, 0));
    StepFor(engine::Seconds(10));
    EXPECT_TRUE(Shown());
    overlay->Hide();
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingOverlayTest, ANewerShowCancelsTheTimedHide) {
    engine::Forget(overlay->Show(3, 0));
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(Shown());
    engine::Forget(overlay->Show(0, 0));
    // The first show would have hidden the overlay at 3 s. This runs to 1 + 3 = 4 s, so a timer
    // left over from it would show up as a hidden overlay.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(Shown());

    // The timed hide of a single show.
    overlay->Hide();
    engine::Forget(overlay->Show(1, 0));
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(Shown());
    // 0.5 + 0.6 = 1.1 s in total, just past the 1 s on screen.
    StepFor(engine::Seconds(0.6));
    EXPECT_FALSE(Shown());
}

class ProgressOverlayTest : public UiFixture {};

TEST_F(ProgressOverlayTest, TheTextIsTheRoundedClampedPercentage) {
    auto* object = engine::GameObject::Create("Overlay", &ui.canvasObject->Transform(), true);
    auto& slider = engine::GameObject::Create("Bar", &object->Transform(), true)
                       ->AddComponent<engine::Slider>();
    auto& bar = slider.GameObject().AddComponent<QuarloProgressBar>();
    bar.progressBar = &slider;
    auto& text = engine::GameObject::Create("Text", &object->Transform(), true)
                     ->AddComponent<engine::Text>();
    auto& overlay = object->AddComponent<QuarloLoadingProgressOverlay>();
    overlay.progressBar = &bar;
    overlay.progressText = &text;

    // 0.125 is 12.5 per cent and gives 12, while 0.375 is 37.5 per cent and gives 38, so exact
    // halves go to the even number. Values outside 0 to 1 are clamped for both the text and the
    // bar: 1.7 becomes 100% and 1.0.
    const struct {
        float progress;
        const char* text;
        float bar;
    } cases[] = {{0.125f, "12%", 0.125f},
                 {0.375f, "38%", 0.375f},
                 {0.5f, "50%", 0.5f},
                 {1.7f, "100%", 1.0f},
                 {-0.2f, "0%", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        overlay.UpdateProgress(c.progress);
        // Text and slider are read after 1.1 s, which leaves the bar time to settle on the new
        // value.
        StepFor(engine::Seconds(1.1));
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_FLOAT_EQ(slider.Value(), c.bar);
    }

    // The last argument switches the percentage text off: the overlay is active while its text
    // object is not.
    overlay.Show(0, 0.25f, false);
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(text.GameObject().ActiveSelf());
    overlay.Hide();
    // Hide acts at once, with no step in between.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(text.GetText(), "0%");
}

class SocialOverlayTest : public UiFixture {};

TEST_F(SocialOverlayTest, TextsNameTheServiceAndWithoutAnAnimatorSuccessIsImmediate) {
    auto* object = engine::GameObject::Create("Overlay", &ui.canvasObject->Transform(), true);
    auto& overlay = object->AddComponent<QuarloLoadingSocialOverlay>();
    auto& inProgress =
        engine::GameObject::Create("A", &object->Transform(), true)->AddComponent<engine::Text>();
    auto& completed =
        engine::GameObject::Create("B", &object->Transform(), true)->AddComponent<engine::Text>();
    overlay.inProgressText = &inProgress;
    overlay.operationCompletedText = &completed;

    overlay.SetConnecting(SocialService::Facebook);
    EXPECT_EQ(inProgress.GetText(), "Connecting to Facebook");
    EXPECT_EQ(completed.GetText(), "Successfully Connected to Facebook");
    overlay.SetDisconnecting(SocialService::AppleGameCenter);
    EXPECT_EQ(inProgress.GetText(), "Disconnecting from AppleGameCenter");
    EXPECT_EQ(completed.GetText(), "Successfully Disconnected from AppleGameCenter");

    // No animator was assigned, so there is no state to wait for and the task comes back already
    // completed.
    EXPECT_TRUE(overlay.ShowConnectionSuccessful().Completed());
}

TEST_F(SocialOverlayTest, SuccessWaitsTheCompletedStateInRealTime) {
    // The trigger named by triggerCompleted moves the animator from any state to "Done" without a
    // blend, and that state plays a 0.5 s clip, which is the length the success has to last.
    AddCatalog("social",
               {{"catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "Social", "type": "Template", "file": "Social.tpl.json" },
        { "key": "Anim/Social", "type": "AnimatorController", "file": "Social.anim.json" } ] })"},
                {"Social.tpl.json",
                 R"({ "format": "gondel-template/1", "root": { "name": "Social", "id": "root",
    "components": [
      { "type": "engine.Animator", "fields": { "controller": { "asset": "Anim/Social" } } },
      { "type": "QuarloLoadingSocialOverlay", "fields": {
          "animator": { "ref": "#root", "component": "engine.Animator" }, "triggerCompleted": "Done" } } ] } })"},
                {"Social.anim.json", R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "Done", "type": "trigger" } ],
  "clips": [ { "name": "Success", "length": 0.5, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
      "states": [ { "name": "Idle", "clip": null }, { "name": "Done", "clip": "Success" } ],
      "transitions": [ { "from": "Any", "to": "Done", "conditions": [ { "param": "Done", "op": "trigger" } ], "duration": 0 } ] } ] })"}});
    engine::GameObject* object =
        engine::Templates::Instantiate("Social", &ui.canvasObject->Transform());
    ASSERT_NE(object, nullptr);
    auto* overlay = object->GetComponent<QuarloLoadingSocialOverlay>();
    ASSERT_NE(overlay, nullptr);
    // If the reference to the animator did not resolve, the success would complete at once, as in
    // the test above, and the wait could not be measured.
    ASSERT_TRUE(overlay->animator);

    // The game is paused; the success still ends after half a second.
    SetTimeScale(0);
    auto done = overlay->ShowConnectionSuccessful();
    StepFor(engine::Seconds(0.4));
    EXPECT_FALSE(done.Completed());
    // 0.4 s have passed, so a further 0.3 s reaches 0.7 s and covers the end of the 0.5 s clip.
    EXPECT_TRUE(Finish(done, engine::Seconds(0.3)));
    SetTimeScale(1);
}

}  // namespace
