/*
 * Runs the global canvas through its life: loading its bar and overlays from configured or default
 * templates, fading the start-up screen, reacting to a reload and forwarding scene transitions.
 * Loading is spread over frames, so tests step until the view says it is loaded before they use
 * its elements. The view is also reached through a static instance, which makes a second canvas in
 * the same world a duplicate. Errors that a test provokes are declared with ExpectErrors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloLoadingProgressOverlay.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloProgressBar.h"
#include "ui/SceneTransitionManager.h"

namespace {

class GlobalUIViewTest : public UiFixture {
protected:
    // The shipped canvas, loaded with whatever the configuration names.
    GlobalUIView& LoadedView() {
        // The view is looked up through Instance, so an earlier one must be destroyed before this
        // is called again in the same test. The checks are EXPECTs because gtest's fatal
        // assertions cannot be used in a function that returns a value.
        engine::GameObject* canvas = MakeGlobalCanvas();
        EXPECT_NE(canvas, nullptr);
        GlobalUIView* view = GlobalUIView::Instance();
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
        return *view;
    }
    static engine::CanvasGroup& Group(engine::GameObject& root, const std::string& path) {
        return *root.Transform().FindByPath(path)->GameObject().GetComponent<engine::CanvasGroup>();
    }
};

TEST_F(GlobalUIViewTest, TheFirstViewStaysAndASecondDestroysItsObject) {
    Configure();
    engine::GameObject* first = MakeGlobalCanvas();
    engine::GameObject* second = MakeGlobalCanvas();
    // The second canvas is gone after this frame, so its pointer must not be followed from here
    // on.
    Step();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalUIView::Instance(), first->GetComponent<GlobalUIView>());
    EXPECT_EQ(engine::FindObjectsOfType<GlobalUIView>().size(), 1u);
    (void)second;

    // An empty scene is enough: what counts is that the first view outlives the change of scene
    // and is still the instance.
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Elsewhere");
    StepFrames(2);
    EXPECT_EQ(GlobalUIView::Instance(), first->GetComponent<GlobalUIView>());
    ExpectErrors({"loading overlay"});
}

TEST_F(GlobalUIViewTest, WithoutKeysAndDefaultTemplatesItStillLoadsWithNullElements) {
    ExpectErrors({"simple loading overlay", "social loading overlay"});
    Configure();
    engine::GameObject* canvas = MakeGlobalCanvas();
    ASSERT_NE(canvas, nullptr);
    GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
    int loaded = 0;
    int barFinished = 0;
    // Added before any frame is stepped, so neither event can fire unheard while the view loads.
    view->OnLoaded.Add([&] { ++loaded; });
    view->OnProgressBarLoadFinished.Add([&] { ++barFinished; });
    ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
    // Some frames beyond loading, so that an event fired a second time would show in the counts
    // below.
    StepFrames(3);

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(barFinished, 1);
    EXPECT_EQ(view->GetQuarloProgressBar(), nullptr);
    EXPECT_EQ(view->LoadingOverlay(), nullptr);
    EXPECT_EQ(view->SocialOverlay(), nullptr);
    EXPECT_TRUE(Logs().Contains("Global UI failed to load operation for simple loading overlay"));
    // The message lists the keys in the order they were tried, the configured one before the
    // default.
    EXPECT_TRUE(
        Logs().Contains("progress loading overlay (keys tried: '', "
                        "'DefaultProgressLoadingOverlay')"));
    // The frame-rate counter is hidden whatever the template says.
    EXPECT_FALSE(canvas->Transform().FindByPath("FPSCounter")->GameObject().ActiveSelf());
}

TEST_F(GlobalUIViewTest, ShippedKeysAndFallbacksMakeEveryElement) {
    UseShippedAssets();
    // Both rounds share one world, so the view of the first must be destroyed at the end of its
    // round; otherwise the second canvas would be the duplicate and be removed.
    for (bool configured : {true, false}) {
        SCOPED_TRACE(configured ? "shipped keys" : "fallbacks");
        if (configured)
            ConfigureShippedKeys();
        else
            Configure();
        GlobalUIView& view = LoadedView();
        ASSERT_NE(view.GetQuarloProgressBar(), nullptr);
        ASSERT_NE(view.LoadingOverlay(), nullptr);
        ASSERT_NE(view.SocialOverlay(), nullptr);
        EXPECT_FLOAT_EQ(view.GetQuarloProgressBar()->GetProgressBarValue(), 0.0f);
        EXPECT_EQ(&view.GetQuarloProgressBar()->Transform().Parent()->GameObject(),
                  &view.progressBarParent->GameObject());
        // The cast gives both entries of the list the same pointer type, which the braced list
        // needs for the loop to compile.
        for (QuarloLoadingOverlay* overlay :
             {view.LoadingOverlay(), static_cast<QuarloLoadingOverlay*>(view.SocialOverlay())}) {
            EXPECT_FALSE(overlay->GameObject().ActiveSelf());
            EXPECT_EQ(overlay->Transform().Parent(), view.loadingOverlayParent.Get());
        }
        // The configured simple overlay is the plain one; the fallback is the
        // social template, which serves both.
        EXPECT_EQ(dynamic_cast<QuarloLoadingSocialOverlay*>(view.LoadingOverlay()) == nullptr,
                  configured);
        engine::Destroy(&view.GameObject());
        Step();
    }
}

TEST_F(GlobalUIViewTest, TheShippedConfigurationNamesTheShippedTemplates) {
    const auto text = engine::Files::ReadText(ShippedAssets() / "config/config.json");
    ASSERT_TRUE(text.has_value());
    // A missing key makes at() throw, which fails the test just as a renamed template does.
    const auto keys = nlohmann::json::parse(*text).at("game").at("keyedAssets");
    EXPECT_EQ(keys.at("progressBarContainer"), "ProgressBarContainer");
    EXPECT_EQ(keys.at("loadingProgressOverlay"), "LoadingProgressOverlay");
    EXPECT_EQ(keys.at("loadingSimpleOverlay"), "LoadingSimpleOverlay");
    EXPECT_EQ(keys.at("loadingSocialOverlay"), "LoadingSocialOverlay");
}

TEST_F(GlobalUIViewTest, TheSocialFallbackWithoutItsComponentIsAnError) {
    ExpectErrors({"social loading overlay"});
    // The one entry sits under the key that both the simple and the social overlay fall back to.
    // Its root carries a plain QuarloLoadingOverlay, which satisfies the simple overlay but not
    // the social one, so the same template yields one overlay and one error.
    AddCatalog("plain-default",
               {{"catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "DefaultSimpleLoadingOverlay", "type": "Template", "file": "Plain.tpl.json" } ] })"},
                {"Plain.tpl.json", R"({ "format": "gondel-template/1", "root": { "name": "Plain",
            "components": [ { "type": "QuarloLoadingOverlay" } ] } })"}});
    Configure();
    GlobalUIView& view = LoadedView();

    EXPECT_NE(view.LoadingOverlay(), nullptr);
    EXPECT_EQ(view.SocialOverlay(), nullptr);
    EXPECT_TRUE(Logs().Contains(
        "Global UI loaded a template matching social loading overlay but it carries no overlay "
        "component"));
}

TEST_F(GlobalUIViewTest, StartupScreenToggles) {
    UseShippedAssets();
    ConfigureShippedKeys();
    GlobalUIView& view = LoadedView();
    engine::CanvasGroup& screen = *view.startupScreen;
    engine::CanvasGroup& bar = *view.progressBarParent;

    // Shown, with the bar.
    screen.SetAlpha(0);
    // Both groups start at 0, so the values of 1 below can only come from the toggle.
    bar.SetAlpha(0);
    view.ToggleStartupScreen(true, true);
    // Longer than the fade. The 0.1 s used further down is shorter than it, which is how that step
    // stops halfway.
    StepFor(engine::Seconds(0.3));
    EXPECT_FLOAT_EQ(screen.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 1.0f);
    EXPECT_TRUE(screen.GameObject().ActiveSelf());

    // Hidden 0.1 s into a new show: the first fade never completes.
    screen.SetAlpha(0);
    view.ToggleStartupScreen(true, true);
    StepFor(engine::Seconds(0.1));
    const float reached = screen.Alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    view.ToggleStartupScreen(false, true);
    Step();
    // Had the first fade gone on beside the new one, this frame could have raised the alpha above
    // the value reached.
    EXPECT_LE(screen.Alpha(), reached);
    // While the screen fades out, the bar's holder stays opaque and active; it is switched off
    // together with the screen at the end of the fade.
    EXPECT_FLOAT_EQ(bar.Alpha(), 1.0f);
    EXPECT_TRUE(bar.GameObject().ActiveSelf());
    StepFor(engine::Seconds(0.3));
    EXPECT_FLOAT_EQ(screen.Alpha(), 0.0f);
    EXPECT_FALSE(screen.GameObject().ActiveSelf());
    EXPECT_FALSE(bar.GameObject().ActiveSelf());

    // The screen alone, in real time while the game is paused; the bar's
    // holder is left as it is.
    SetTimeScale(0);
    // With the time scale at 0, a fade that ran on game time would stay where it began, so
    // reaching 1 shows that it runs on unscaled time.
    view.ToggleStartupScreen(true, false);
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(screen.GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(screen.Alpha(), 1.0f);
    EXPECT_FALSE(bar.GameObject().ActiveSelf());
    SetTimeScale(1);
}

TEST_F(GlobalUIViewTest, AReloadShowsBothHoldersAgainUntilTheViewIsGone) {
    UseShippedAssets();
    ConfigureShippedKeys();
    GlobalUIView& view = LoadedView();
    // A reference of its own to the group, used for the checks around the reload.
    engine::Ref<engine::CanvasGroup> screen = view.startupScreen;
    view.ToggleStartupScreen(false, true);
    StepFor(engine::Seconds(0.3));
    ASSERT_FALSE(screen->GameObject().ActiveSelf());

    QO::C().Get<QuarloReloadController>().OnReload.Invoke();
    // No frame is stepped after the event, so the handler must activate and show both groups
    // directly rather than start a fade.
    EXPECT_TRUE(screen->GameObject().ActiveSelf());
    EXPECT_TRUE(view.progressBarParent->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(screen->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view.progressBarParent->Alpha(), 1.0f);

    engine::Destroy(&view.GameObject());
    Step();
    EXPECT_EQ(GlobalUIView::Instance(), nullptr);
    // The controller outlives the view. This second call passes only if the destroyed view no
    // longer answers the event.
    QO::C().Get<QuarloReloadController>().OnReload.Invoke();
}

TEST_F(GlobalUIViewTest, TransitionsAreForwardedToTheHolder) {
    UseShippedAssets();
    ConfigureShippedKeys();
    GlobalUIView& view = LoadedView();
    // Loading and hiding both return tasks, and the current transition is read only once the task
    // has finished: set and parented to the holder after the first, null after the second.
    auto shown = view.LoadSceneTransitionTemplate("BackToLobbyTransition");
    ASSERT_TRUE(Finish(shown));
    ASSERT_NE(view.sceneTransition->CurrentTransition(), nullptr);
    EXPECT_EQ(view.sceneTransition->CurrentTransition()->Transform().Parent(),
              &view.sceneTransition->Transform());
    auto hidden = view.HideSceneTransitionTemplate();
    ASSERT_TRUE(Finish(hidden));
    EXPECT_EQ(view.sceneTransition->CurrentTransition(), nullptr);
}

}  // namespace
