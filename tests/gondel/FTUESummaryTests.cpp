// The tutorial's summary overlay (the shipped "FTUESummaryOverlay" in the
// scene "FTUE"), its two roads chosen by experiment 5 of the login answer,
// the first match it leads to over the loopback peer, the lesson views'
// analytics and the animation-sound relay.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cardgame/services/CameraService.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/FTUESceneFixture.h"
#include "gondel/presentation/tutorial/FTUEPlayAnimationSound.h"
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"
#include "gondel/presentation/tutorial/VoskFTUEManagerView.h"

namespace {

using namespace std::chrono_literals;

// Opens the tutorial scene, makes the summary overlay directly instead of playing the script up to
// it, and presses its button through the pointer. The tests then read what came of it from the
// fixture's records: the moves asked for, the analytics events, the log lines and the table
// selected. An experiment value has to be logged in before ShowSummary, because the overlay's
// texts and the selected table are already checked when that call returns. The last three tests
// leave the overlay out and drive the lesson view, the sound relay and the director themselves.
class FTUESummaryTest : public FTUESceneFixture {
protected:
    // The overlay as the director makes it, under the table's Default canvas.
    FTUESummaryOverlayView& ShowSummary() {
        engine::GameObject* overlay = engine::Instantiate(
            "FTUESummaryOverlay", CameraService::CurrentCanvasTransform(RenderModeType::Default));
        EXPECT_NE(overlay, nullptr);
        // One frame passes before the view is handed out, so callers read its texts and press its
        // button only after it has been stepped.
        Step();
        return *overlay->GetComponent<FTUESummaryOverlayView>();
    }
    void PressButton(FTUESummaryOverlayView& summary) {
        pointer.Click(summary.button->GameObject());
    }
};

TEST_F(FTUESummaryTest, ExperimentFiveChoosesTheLobbyOrAFirstMatch) {
    struct Case {
        std::optional<std::string> value;
        bool toLobby;
    };
    // Only the exact upper-case BACK_TO_LOBBY takes the lobby road. Other spellings of it, another
    // value and an absent value all fall to the new game, so the comparison must stay
    // case-sensitive.
    const Case cases[] = {
        {std::nullopt, false},    {"BACK_TO_LOBBY", true}, {"back_to_lobby", false},
        {"Back_To_Lobby", false}, {"NEW_GAME", false},
    };
    ExpectErrors({"Experiment value is empty"});
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("<absent>"));
        ASSERT_NO_FATAL_FAILURE(LogInWithExperiment(c.value));
        // The selected table id is static and outlives a case. The first case sets it to "7";
        // without this clearing the second, which takes the lobby road and selects nothing, would
        // read "7" where "" is expected.
        GondelTableController::SelectedTableId().clear();
        movesTo.clear();

        FTUESummaryOverlayView& summary = ShowSummary();
        EXPECT_EQ(summary.summaryText->GetText(), c.toLobby
                                                      ? "Now, tap continue to build your village"
                                                      : "Now, lets see your skills in action!");
        EXPECT_EQ(summary.buttonText->GetText(), c.toLobby ? "continue" : "new game");
        // The lobby's highest table for a level-1 player is 7.
        EXPECT_EQ(GondelTableController::SelectedTableId(), c.toLobby ? "" : "7");

        PressButton(summary);
        // No frame is stepped between the press and this check: the button has to go dead within
        // the click itself.
        EXPECT_FALSE(summary.button->Interactable());
        // The move waits for the overlay's exit state (0.5 s).
        StepFor(engine::Seconds(0.45));
        // Checked at 0.45 s and again at 0.55 s, the two looks bracket the exit's 0.5 s, so a move
        // that comes at once fails as surely as one that comes late.
        EXPECT_TRUE(movesTo.empty());
        StepFor(engine::Seconds(0.1));
        EXPECT_EQ(movesTo, std::vector<std::string>{c.toLobby ? "Lobby" : "MatchMaking"});
        // A second press does nothing.
        PressButton(summary);
        StepFor(engine::Seconds(2));
        EXPECT_EQ(movesTo.size(), 1u);
        EXPECT_FALSE(summary.button->Interactable());
        // The overlay is taken away before the next case makes its own, so the cases do not share
        // the canvas.
        engine::Destroy(&summary.GameObject());
        Step();
    }
    // The log runs on through the whole loop. Of the five cases only the absent value may write
    // this line, hence one and not five.
    EXPECT_EQ(Logs().CountContaining("Experiment value is empty"), 1u);
    EXPECT_EQ(Logs().CountContaining(
                  "Values do not match. Expected BACK_TO_LOBBY, experiment value is back_to_lobby"),
              1u);
    // The funnel's finish went once, after the first move.
    EXPECT_EQ(Named("LD:300_FTUE_finish").size(), 1u);
}

TEST_F(FTUESummaryTest, TheFinishFollowsTheMoveToTheScene) {
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    ASSERT_NO_FATAL_FAILURE(LogInWithExperiment(std::string("BACK_TO_LOBBY")));
    // 99 is a count the run cannot reach. Should the scene-change handler never run, the check for
    // 0 below fails instead of passing on a start value.
    size_t finishesAtTheMove = 99;
    // The handler writes to finishesAtTheMove by reference. The subscription is declared after
    // that variable and so is destroyed before it, which keeps the handler from outliving what it
    // writes to.
    engine::ScopedSubscription atTheMove = SceneService::SceneChanged().AddScoped(
        [&](const std::string&) { finishesAtTheMove = Named("LD:300_FTUE_finish").size(); });
    FTUESummaryOverlayView& summary = ShowSummary();
    PressButton(summary);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(finishesAtTheMove, 0u);
    ASSERT_EQ(Named("LD:300_FTUE_finish").size(), 1u);
    EXPECT_EQ(Last("LD:300_FTUE_finish")->Channels,
              (std::vector<std::string>{"Development", "FTUE", "Bootstrapper"}));
    EXPECT_EQ(GondelTableController::SelectedTableId(), "") << "no table is selected";
}

TEST_F(FTUESummaryTest, TheNewGameRoadFindsAGameOnTheSelectedTable) {
    ExpectErrors({"Experiment value is empty"});
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    // No experiment login comes before this, so the value is absent and the overlay takes the
    // new-game road.
    FTUESummaryOverlayView& summary = ShowSummary();
    ASSERT_EQ(summary.buttonText->GetText(), "new game");
    PressButton(summary);
    StepFor(engine::Seconds(0.6));
    ASSERT_EQ(movesTo, std::vector<std::string>{"MatchMaking"});
    // The transition ends; the matchmaking screen is loaded alone.
    popups.transition.TrySetResult();
    // The request travels to the loopback peer, so the test pumps until it has arrived instead of
    // counting frames.
    ASSERT_TRUE(PumpUntil([&] { return tcp.Received("L1").size() == 1; }, 10s));
    const std::string findGame = tcp.Received("L1").front();
    // The table id is matched with both its commas: ",7," cannot be satisfied by a table such as
    // 70 or 17.
    EXPECT_NE(findGame.find(token + ",7,"), std::string::npos) << findGame;
    EXPECT_FALSE(Loaded("FTUE"));
    EXPECT_TRUE(Loaded("MatchMaking"));
}

TEST_F(FTUESummaryTest, LessonViewsCountTheirStepsFromOne) {
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    // Opening the tutorial sends events of its own; they are dropped here so that only the
    // lesson's remain.
    events.clear();
    auto& lesson = engine::GameObject::Create("Lesson")->AddComponent<VoskFTUEManagerView>();
    // Nothing below asks for FTUE_Start_Lesson, yet it is expected first. It comes from the view's
    // own start, so this frame must run before the first EventStep.
    Step();
    for (int i = 0; i < 3; ++i)
        lesson.EventStep();
    // Leaving for the lobby takes the next number of the same counter: after steps 1, 2 and 3 it
    // carries 4. The end of the lesson carries none.
    lesson.EventBackToLobby();
    lesson.EventEndLesson();

    struct Sent {
        std::string name;
        std::string stepIndex;
    };
    std::vector<Sent> sent;
    for (const AnalyticsEvent& e : events) {
        // rfind from position 0 tests for a prefix. The underscore matters: the director's own
        // names, such as "FTUE:1:STEP:0", do not pass.
        if (e.Name.rfind("FTUE_", 0) != 0)
            continue;
        EXPECT_EQ(e.Channels, std::vector<std::string>{"Game"}) << e.Name;
        auto scene = e.Parameters.find("SceneName");
        EXPECT_TRUE(scene != e.Parameters.end() && !scene->second.empty()) << e.Name;
        auto index = e.Parameters.find("StepIndex");
        // A missing index is stored as "-", which no number can equal, so its absence is compared
        // like any other value.
        sent.push_back({e.Name, index != e.Parameters.end() ? index->second : "-"});
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"FTUE_Start_Lesson", "-"}, {"FTUE_Step", "1"},          {"FTUE_Step", "2"},
        {"FTUE_Step", "3"},         {"FTUE_Back_To_Lobby", "4"}, {"FTUE_End_Lesson", "-"}};
    // The loop below indexes both lists with one counter, so unequal lengths have to stop the test
    // here.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, expected[i].first) << i;
        EXPECT_EQ(sent[i].stepIndex, expected[i].second) << i;
    }
}

TEST_F(FTUESummaryTest, AnAnimationSoundWithoutAClipPlaysAndLogsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    auto& relay = engine::GameObject::Create("Relay")->AddComponent<FTUEPlayAnimationSound>();
    Step();
    // Both totals are taken after the relay's first frame, so what the scene played and logged
    // while opening is already counted in. An empty name and an unknown one must leave them
    // unchanged.
    const size_t plays = audio->Events().size();
    const size_t lines = Logs().Lines().size();
    relay.PlayAnimationSound("");
    Director()->PlayAnimationSound("No such clip");
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(audio->Events().size(), plays);
    EXPECT_EQ(Logs().Lines().size(), lines);

    // The same relay does play a clip the scene holds, so the silence above came from the names
    // and not from a relay that reaches no director.
    relay.PlayAnimationSound("Card Pick");
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(audio->IsPlaying("Card Pick"));
}

TEST_F(FTUESummaryTest, ADuplicateSoundNameIsLoggedAndTheFirstClipKept) {
    ExpectErrors({"Missed audio clip asset"});
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    FTUEGameDirector& shipped = *Director();
    // The shipped director adds no such line, so the one counted further down can only come from
    // the second director.
    EXPECT_EQ(Logs().CountContaining("Missed audio clip asset"), 0u) << "the shipped names differ";
    // A second director over the same scene, given the throw's clip twice.
    auto& extra = engine::GameObject::Create("Extra")->AddComponent<FTUEGameDirector>();
    extra.tablePresenter = shipped.tablePresenter;
    auto first = std::make_shared<engine::AudioClip>("Card Pick", engine::Seconds(0.1));
    // The two clips share a name and differ in length, 0.1 s against 0.7 s, so the length of the
    // clip played tells which was kept.
    auto second = std::make_shared<engine::AudioClip>("Card Pick", engine::Seconds(0.7));
    extra.FTUEsounds = {first, second};
    // The presenter and the clips are set before this frame, because it is here that the director
    // goes through its sounds and reports the duplicate.
    Step();
    EXPECT_EQ(Logs().CountContaining("Missed audio clip asset"), 1u);
    extra.PlayAnimationSound("Card Pick");
    StepFor(engine::Seconds(0.05));
    // The loop keeps the last matching play, so an earlier play of the same clip by the scene
    // would not be mistaken for this one.
    const RecordingAudio::Event* played = nullptr;
    for (const RecordingAudio::Event& e : audio->Events())
        if (e.op == RecordingAudio::Op::Play && e.clip == "Card Pick")
            played = &e;
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->clipLength, engine::Seconds(0.1));
}

}  // namespace
