// The tutorial scene "FTUE" in the whole app: after the real start-up has
// reached the Lobby, the platform scene manager loads "FTUE" alone, as the
// lobby's tutorial gate does for a new player. The player taps through the
// first steps, then quits through the real question popup, and the app is
// back in a working Lobby; the lesson's events reach the publisher's SDK
// and the first-session funnel.
#include "AppStartupFixture.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/CameraService.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/presentation/tutorial/FTUEGameDirector.h"
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"
#include "gondel/presentation/tutorial/VoskFTUEManagerView.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "ui/QuestionPopupView.h"

namespace {

using namespace std::chrono_literals;

class FTUESceneStartupTest : public AppStartupFixture {
protected:
    // Null when there is no director and also when there are two, so a wait for a non-null result
    // also proves there is exactly one.
    static FTUEGameDirector* Director() {
        const auto found = engine::FindObjectsOfType<FTUEGameDirector>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Searches the scene afresh at each call, so a poll never holds a card from an earlier frame.
    // Null means no card can be played at the moment.
    static BaseCardPresenter* Highlighted() {
        for (BaseCardPresenter* card : engine::FindObjectsOfType<BaseCardPresenter>())
            if (card->IsInteractable())
                return card;
        return nullptr;
    }
    // Compares the name alone and is content with one match or several; that an event came exactly
    // once is asserted through Count.
    bool ToTheSdk(const std::string& name) const {
        const auto& sent = device.AnalyticsEvents();
        return std::any_of(sent.begin(), sent.end(),
                           [&](const FakeDevice::AnalyticsEvent& e) { return e.name == name; });
    }
    // Needs the one director to be present, since its result is used unchecked. A failed ASSERT
    // here returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void Tap(const std::string& overlayPath) {
        engine::Transform* target = Director()->Transform().FindByPath(overlayPath);
        ASSERT_NE(target, nullptr) << overlayPath;
        finger.Click(target->GameObject());
    }
};

TEST_F(FTUESceneStartupTest, TheTutorialLoadsAloneFromTheLobbyPlaysAndQuitsBackToIt) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_TRUE(QO::C().FirstSessionEventSendingManager().IsFirstSession());
    StepFor(engine::Seconds(2));

    Await(QO::C().SceneManager().LoadSceneAsync("FTUE"));
    ASSERT_TRUE(PumpForGameTime([] { return Director() != nullptr; }, 40s));
    // Shows that the scene replaced the Lobby and was not added beside it.
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Lobby"));
    StepFor(engine::Seconds(1));
    // Step 0 is reported by the start of the lesson itself, before the player has tapped anything.
    EXPECT_EQ(Count("FTUE:1:STEP:0"), 1);

    ASSERT_NO_FATAL_FAILURE(Tap("Page0/Button"));
    // The card becomes playable some time after the tap, so the wait runs in game time, up to 80
    // seconds.
    ASSERT_TRUE(PumpForGameTime([] { return Highlighted() != nullptr; }, 80s));
    BaseCardPresenter* card = Highlighted();
    EXPECT_EQ(card->Card()->ToString(), "Y2");
    finger.Click(card->GameObject());
    // The director is looked up again in each pass and checked for null before its step is read.
    ASSERT_TRUE(PumpForGameTime(
        [] { return Director() != nullptr && Director()->Step() == FTUEStep::L1_Step5; }, 80s));
    // Six names, "FTUE:1:STEP:0" to "FTUE:1:STEP:5". Step 0 was counted before the tap and is
    // counted again here, so a repeat during play would show as 2.
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(Count("FTUE:1:STEP:" + std::to_string(i)), 1) << i;
    EXPECT_TRUE(ToTheSdk("FTUE:1:STEP:3"));

    ASSERT_NO_FATAL_FAILURE(Tap("QuitButton"));
    QuestionPopupView* popup = nullptr;
    // The popup is looked up anew in each pass, so the pointer used below comes from the pass that
    // succeeded. Waiting for IsAnimating to end keeps the click out of the opening animation.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto found = engine::FindObjectsOfType<QuestionPopupView>();
            popup = found.empty() ? nullptr : found.front();
            return popup != nullptr && !popup->IsAnimating();
        },
        40s));
    engine::Transform* accept = popup->Transform().FindDeepChild("AcceptButton");
    ASSERT_NE(accept, nullptr);
    finger.Click(accept->GameObject());

    // The second wait for the Lobby: this time it must be reached from the tutorial, not from the
    // start-up.
    ASSERT_TRUE(ReachLobby());
    EXPECT_FALSE(engine::SceneManager::IsLoaded("FTUE"));
    // The press on the quit button and the confirmed skip are separate events; one quit must give
    // one of each.
    EXPECT_EQ(Count("FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED"), 1);
    EXPECT_EQ(Count("FTUE:1:SKIP"), 1);
    EXPECT_EQ(Count("LD:300_FTUE_finish"), 1);
    EXPECT_TRUE(ToTheSdk("FTUE:1:SKIP"));
}

TEST_F(FTUESceneStartupTest, TheSummarysNewGameFindsAGameOnTheHighestTableOverTheSocket) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(2));
    Await(QO::C().SceneManager().LoadSceneAsync("FTUE"));
    ASSERT_TRUE(PumpForGameTime([] { return Director() != nullptr; }, 40s));
    StepFor(engine::Seconds(1));
    // The overlay the declaration ends with; the login assigned no
    // experiment 5, so it offers the first match.
    ExpectErrors({"Experiment value is empty"});
    // The overlay is created directly on the current canvas, so the test reaches the summary
    // without playing the lesson through.
    engine::GameObject* overlay = engine::Instantiate(
        "FTUESummaryOverlay", CameraService::CurrentCanvasTransform(RenderModeType::Default));
    ASSERT_NE(overlay, nullptr);
    StepFor(engine::Seconds(0.5));
    auto* summary = overlay->GetComponent<FTUESummaryOverlayView>();
    ASSERT_EQ(summary->buttonText->GetText(), "new game");
    // The game root's table controller chose the lobby's highest table.
    EXPECT_EQ(GondelTableController::SelectedTableId(), "7");
    finger.Click(summary->button->GameObject());

    // The wait asks for exactly one message, so the test fails if two requests arrive together. It
    // also makes the front() below valid.
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("L1").size() == 1; }, 80s));
    const std::string findGame = tcp.Received("L1").front();
    // The commas make the table id a whole field: ",7," is found in "a,7,b" but not in "a,17,b" or
    // "a,70,b".
    EXPECT_NE(findGame.find(",7,"), std::string::npos) << findGame;
    EXPECT_TRUE(engine::SceneManager::IsLoaded("MatchMaking"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("FTUE"));
    // Leaving through the summary must record the finish once, just as quitting does in the test
    // above.
    EXPECT_EQ(Count("LD:300_FTUE_finish"), 1);
}

TEST_F(FTUESceneStartupTest, TheLessonViewsQuitButtonLoadsTheLobbyAlone) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(2));
    Await(QO::C().SceneManager().LoadSceneAsync("FTUE"));
    ASSERT_TRUE(PumpForGameTime([] { return Director() != nullptr; }, 40s));
    const auto lessons = engine::FindObjectsOfType<VoskFTUEManagerView>();
    ASSERT_EQ(lessons.size(), 1u);
    // Counted with no frame stepped since the director appeared, so the lesson must have reported
    // its start by then.
    EXPECT_EQ(Count("FTUE_Start_Lesson"), 1);
    // Calls the view's handler directly, with no pointer click and no popup to accept. The event
    // is counted on the next line before any frame runs, so it has to be recorded within this
    // call.
    lessons.front()->QuitButtonClicked();
    EXPECT_EQ(Count("FTUE_Back_To_Lobby"), 1);
    ASSERT_TRUE(ReachLobby());
    EXPECT_FALSE(engine::SceneManager::IsLoaded("FTUE"));
    EXPECT_TRUE(ToTheSdk("FTUE_Back_To_Lobby"));
}

}  // namespace
