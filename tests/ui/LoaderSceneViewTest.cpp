/*
 * Checks the loader scene's view: the timing of the intro's sound, clip and fade, the analytics
 * event at its end, and the start-up screens put into its container. A recording audio backend
 * notes what was played and in which frame, and a listener on the analytics collects the names of
 * sent events. The start-up screen tests build a bare view by hand instead of the shipped one and
 * count releases from the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "support/RecordingAudio.h"
#include "ui/IntroView.h"
#include "ui/QuarloLoaderSceneView.h"

namespace {

class LoaderSceneViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto backend = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before the audio system becomes the owner, so it is valid only
        // while that system keeps this backend.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        QO::C().Analytics().SetInitializedCompleted();
        // The event may be null, and only its name is kept, so nothing here depends on how long
        // the event lives.
        QO::C().Analytics().OnEventSend.Add([this](const AnalyticsEvent* event) {
            if (event != nullptr)
                sent.push_back(event->Name);
        });
    }

    // The shipped loader view, read from its file (its sound comes from the
    // shipped catalogue).
    QuarloLoaderSceneView* MakeShippedView() {
        UseShippedAssets();
        auto loader = engine::DataTemplate::LoadFile(
            (ShippedAssets() / "templates/ui/LoaderSceneView.tpl.json").string());
        // A file that could not be loaded ends in a null view, which the caller has to check.
        if (!loader)
            return nullptr;
        engine::GameObject* root = loader->Instantiate(nullptr);
        return root ? root->GetComponent<QuarloLoaderSceneView>() : nullptr;
    }

    RecordingAudio* audio = nullptr;
    std::vector<std::string> sent;
};

TEST_F(LoaderSceneViewTest, TheIntroPlaysItsSoundAfterThreeFramesAndCompletesWithItsClip) {
    QuarloLoaderSceneView* view = MakeShippedView();
    ASSERT_NE(view, nullptr);
    Step();
    // Frame and time are both taken right before PlayIntro, so the differences below count from
    // the call and not from the start of the test.
    const int64_t start = engine::Time::FrameCount();
    const double startTime = engine::Time::UnscaledTime();
    auto intro = view->PlayIntro();
    ASSERT_TRUE(StepUntil([&] { return !audio->PlayedClips().empty(); }, engine::Seconds(1)));
    EXPECT_EQ(audio->Events().front().frame - start, 3);
    EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"Sounds/Intro"}));

    ASSERT_TRUE(Finish(intro));
    // The clip is 1.5 s long; the fade of 1.25 s has only begun.
    EXPECT_NEAR(engine::Time::UnscaledTime() - startTime, 1.5, 0.1);
    EXPECT_EQ(sent, (std::vector<std::string>{"LD:104_Intro_Ended"}));
    ASSERT_TRUE(view->introViewParent);
    // Still near 1 when the task finishes: the fade starts at the end of the clip and does not run
    // alongside it.
    EXPECT_GT(view->introViewParent->Alpha(), 0.9f);

    // Taken while the group still exists, because introViewParent becomes empty when the fade
    // removes the group, and the object is needed for the check after that.
    engine::GameObject& introCanvas = view->introViewParent->GameObject();
    // Just beyond the fade's 1.25 s.
    StepFor(engine::Seconds(1.3));
    EXPECT_FALSE(view->introViewParent) << "the fade group goes when the fade completes";
    EXPECT_EQ(introCanvas.GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_TRUE(view->introView) << "the intro itself stays";
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LoaderSceneViewTest, TheIntroEventGoesOnlyInTheFirstSession) {
    // The later session first: in the first one the name is then spent.
    for (const bool firstSession : {false, true}) {
        SCOPED_TRACE(firstSession ? "first session" : "later session");
        sent.clear();
        QO::C().FirstSessionEventSendingManager().SetIsFirstSession(firstSession);
        auto* root = engine::GameObject::Create("Loader", &ui.canvasObject->Transform(), true);
        auto& view = root->AddComponent<QuarloLoaderSceneView>();
        // This view has no intro assigned, and its task still has to finish. Playing it twice
        // shows that even in the first session the event goes out once, not once per play.
        ASSERT_TRUE(Finish(view.PlayIntro()));
        ASSERT_TRUE(Finish(view.PlayIntro()));
        EXPECT_EQ(sent.size(), firstSession ? 1u : 0u);
        engine::Destroy(root);
        Step();
    }
}

// Start-up screen templates that build a named object.
std::shared_ptr<engine::Template> Screen(const std::string& name) {
    // The template makes its object by calling the function. The name is captured by value, so the
    // template can be used after the argument is gone.
    return std::make_shared<engine::Template>(
        name, [name] { return engine::GameObject::CreateDetached(name, true); });
}

// Adds to the loader fixture a view built by hand whose container holds nothing but start-up
// screens, so the names of the container's children tell which screen is up.
class StartupScreenTest : public LoaderSceneViewTest {
protected:
    void SetUp() override {
        LoaderSceneViewTest::SetUp();
        root = engine::GameObject::Create("Loader", &ui.canvasObject->Transform(), true);
        container = engine::GameObject::Create("Container", &root->Transform(), true);
        view = &root->AddComponent<QuarloLoaderSceneView>();
        view->startupScreenContainer = engine::Ref<engine::Transform>(&container->Transform());
        Step();
    }
    // Releases are seen only through the log line they write; each matching line adds 1. The cast
    // is there because this method is const and Logs() is not.
    size_t Releases() const {
        size_t count = 0;
        for (const auto& line : const_cast<StartupScreenTest*>(this)->Logs().Lines())
            count += line.message.find("Assets::ReleaseInstance") != std::string::npos;
        return count;
    }
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (engine::Transform* child : container->Transform().Children())
            names.push_back(child->GameObject().Name());
        return names;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* container = nullptr;
    QuarloLoaderSceneView* view = nullptr;
};

TEST_F(StartupScreenTest, EachScreenReplacesTheOneBeforeAndIsReleasedOnlyWhenAsked) {
    view->SetStartupScreenFromKeyedAssets(Screen("Default"), false);
    Step();
    EXPECT_EQ(Children(), (std::vector<std::string>{"Default"}));

    // The flag says whether the outgoing screen is to be released. Here it is false, so "Default"
    // leaves the container without a release being logged.
    view->SetStartupScreenFromKeyedAssets(Screen("Second"), false);
    Step();
    EXPECT_EQ(Children(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(Releases(), 0u);

    // Now the flag is true and "Second" is the screen going out, so the count rises from 0 to 1
    // for it.
    view->SetStartupScreenFromKeyedAssets(Screen("Fetched"), true);
    Step();
    EXPECT_EQ(Children(), (std::vector<std::string>{"Fetched"}));
    EXPECT_EQ(Releases(), 1u);
    ASSERT_NE(view->InstantiatedStartupScreen(), nullptr);
    EXPECT_EQ(view->InstantiatedStartupScreen()->Name(), "Fetched");
}

TEST_F(StartupScreenTest, DisablingReleasesTheScreenAndStopsTheFadeQuietlyWithoutOne) {
    auto* group = &root->AddComponent<engine::CanvasGroup>();
    view->introViewParent = engine::Ref<engine::CanvasGroup>(group);
    // Counts every log line and not just releases, so a warning about an absent screen or fade
    // would fail the check too.
    const size_t before = Logs().Lines().size();
    root->SetActive(false);
    EXPECT_EQ(Logs().Lines().size(), before) << "nothing to release, nothing logged";

    root->SetActive(true);
    ASSERT_TRUE(Finish(view->PlayIntro()));  // no intro: the fade starts at once
    view->SetStartupScreenFromKeyedAssets(Screen("Default"), false);
    // Disabling releases the current screen by itself, although it was set with the flag false.
    root->SetActive(false);
    EXPECT_EQ(Releases(), 1u);
    // Well past the 1.25 s a fade takes. Had it kept running, it would have removed the group by
    // now, as it does after the shipped intro.
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(view->introViewParent) << "the killed fade never completes";
    EXPECT_EQ(view->introViewParent->Alpha(), 1.0f);
}

}  // namespace
