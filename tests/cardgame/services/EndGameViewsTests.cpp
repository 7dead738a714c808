/*
 * Plays a match to its end and then exercises the end-game view and its presenter: leaving for the
 * lobby, waiting out an animation and passing untyped data. SetUp delivers the closing message and
 * steps until the end-game steps are complete, so every test starts with a live presenter and
 * view. The tests call these two directly and read the effects from recorded audio, haptics, sent
 * events and running tasks.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/endgame/EndGameFixture.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/SceneService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "platform/audio/QuarloAudioController.h"
#include "support/RecordingHaptics.h"

namespace {

using Timeline = std::vector<std::string>;

}  // namespace

class EndGameViewTest : public EndGameFixture {
protected:
    void SetUp() override {
        EndGameFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the match is built on a broken fixture.
        if (HasFatalFailure())
            return;
        BuildMatch({"meta"});
        PlayToEndGame(R"(G5{777,N,{1},{[],[]},{5,9}})");
        ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(5)));
        presenter = Presenter();
        ASSERT_NE(presenter, nullptr);
        view = presenter->View.Get();
        ASSERT_NE(view, nullptr);
    }

    RecordingEndGamePresenter* presenter = nullptr;
    EndGameView* view = nullptr;
};

TEST_F(EndGameViewTest, GoingToTheLobbyReportsStopsSoundBuzzesDropsWaitsAndLeavesInOrder) {
    // Music has to be playing for the button to have something to stop. The recorders are cleared
    // after it starts, so the counts below belong to the click alone.
    QO::C().Audio()->PlayMusic("GameplayMusic", true);
    StepFrames(1);
    audio->Clear();
    device.Haptics().Clear();
    Timeline timeline;
    engine::TaskCompletionSource<void> pending;
    // Nothing ever completes the pending source, so this wait can finish only by being dropped.
    engine::Task<void> wait = TaskUtils::DoTask(pending.Task(), "match wait", TaskType::Core);
    // Takes its snapshot at the moment an event fires, so each entry shows what had already
    // happened by then. Identical counts in both entries mean that all the work came before the
    // scene change.
    const auto state = [&](const std::string& at) {
        timeline.push_back(at + ": sent " + std::to_string(Sent("Game:QuitButton")) + ", stops " +
                           std::to_string(std::count_if(
                               audio->Events().begin(), audio->Events().end(),
                               [](const auto& e) { return e.op == RecordingAudio::Op::Stop; })) +
                           ", haptics " + std::to_string(device.Haptics().Entries().size()) +
                           ", wait " + (wait.Completed() ? "dropped" : "stands"));
    };
    // Both handlers capture locals by reference, so the subscriptions are kept in scoped handles
    // that end with the test.
    auto scene = SceneService::SceneChanged().AddScoped(
        [&](const std::string& name) { state("scene " + name); });
    auto lobby = EndGamePresenter::OnGoToLobbyClicked().AddScoped([&] { state("lobby"); });

    // No frame is stepped between the click and the comparison: the whole sequence must run inside
    // this call.
    presenter->GoToLobbyClicked();
    EXPECT_EQ(timeline, (Timeline{"scene Lobby: sent 1, stops 1, haptics 1, wait dropped",
                                  "lobby: sent 1, stops 1, haptics 1, wait dropped"}));
    ASSERT_EQ(device.Haptics().Entries().size(), 1u);
    EXPECT_EQ(device.Haptics().Entries()[0].kind, device::HapticKind::Selection);
}

TEST_F(EndGameViewTest, RunAnimationWaitsTheClipsLengthWithoutPlayingIt) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->clips.push_back(engine::AnimationClip{"Show", 1.5f, false, {}, {}});
    auto& animator = view->GameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    view->_animator = engine::Ref<engine::Animator>(&animator);

    struct Case {
        const char* clip;
        const char* task;
        double seconds;
    };
    // The wait is looked up by its task name, which carries milliseconds: a clip of 1.5 s gives
    // "delay 1500", and an unknown clip gives "delay 0" instead of an error.
    for (const Case c : {Case{"Show", "delay 1500", 1.5}, Case{"Missing", "delay 0", 0}}) {
        engine::Task<void> run = view->RunAnimation(c.clip);
        EXPECT_EQ(Running(c.task), std::vector<TaskType>{TaskType::Delay}) << c.clip;
        if (c.seconds > 0) {
            // At 1.45 s the wait must still stand; the four frames below carry it past 1.5 s. The
            // zero-length case skips this, as its time would be negative.
            StepFor(engine::Seconds(c.seconds - 0.05));
            EXPECT_FALSE(run.Completed()) << c.clip;
        }
        StepFrames(4);
        EXPECT_TRUE(run.Completed()) << c.clip;
    }
}

TEST_F(EndGameViewTest, TheGenericSlotsDoNothingOrFail) {
    view->InitializeView(std::any(42));
    view->InitializeView(std::any(std::string("text")));
    // UpdateView throws for a filled and an empty value alike, whereas InitializeView above
    // accepts whatever it gets.
    EXPECT_THROW(view->UpdateView(std::any(42)), std::logic_error);
    EXPECT_THROW(view->UpdateView(std::any()), std::logic_error);
    // The result set on the presenter reaches the view at once, without a frame in between.
    presenter->SetEndGameData(EndGameResultType::Tie);
    EXPECT_EQ(view->CurrentResultType(), EndGameResultType::Tie);
}
