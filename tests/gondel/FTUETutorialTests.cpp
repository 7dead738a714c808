// The shipped tutorial scene "FTUE" played headless (FTUESceneFixture): the
// player's taps through the pointer, every wait on the manual clock. A run
// from the welcome page to the summary, plays made where the script expects
// none, the discard's pauses, card lists that do not hold what the script
// asks for, and the quit question. Offscreen snapshots of step 2 and of the
// summary go to build/.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gondel/FTUESceneFixture.h"
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"

namespace {

using namespace std::chrono_literals;

// Plays the tutorial by tapping the card it highlights and stepping the clock until the director
// reaches a given step. Until and PlayHighlighted both look at the director through Observe, which
// notices each new step and, where playsAt lists it, hands the director a card nobody asked for.
// The tests then compare the analytics names, the sounds with their times, the log lines and the
// scene moves with what the script should have produced. With playsAt empty, its default, Observe
// only follows the step.
class FTUETutorialTest : public FTUESceneFixture {
protected:
    // Steps until pred holds; whenever the director enters a step of
    // playsAt, a card is played for the player there.
    bool Until(const std::function<bool()>& pred, double seconds, engine::Duration dt = kFrame) {
        return StepUntil(
            [&] {
                // Observe comes before the predicate, so a step that also ends the wait is still
                // seen and gets its play.
                Observe();
                return pred();
            },
            engine::Seconds(seconds), dt);
    }
    void Observe() {
        FTUEGameDirector* director = Director();
        // Without a director there is nothing to follow, and an unchanged step returns early. A
        // step therefore gets one play on entry, not one per frame.
        if (director == nullptr || director->Step() == seen)
            return;
        seen = director->Step();
        if (playsAt.count(seen) == 0)
            return;
        // The hand's first card, or any card left on the table at the end.
        BaseCardPresenter* card = nullptr;
        // The hand is asked first. In the last steps it can be empty, and then any card still in
        // the scene serves; with none at all the director is given null.
        if (!PlayerHand().GetAllCards().empty())
            card = PlayerHand().GetAllCards().front();
        else if (auto all = engine::FindObjectsOfType<BaseCardPresenter>(); !all.empty())
            card = all.front();
        // The card goes straight to the director, past the pointer and the card's interactable
        // state. That is how a play can arrive in a step that offers no card.
        director->OnCardPlayed(card);
        playedAt.push_back(seen);
    }
    // Plays the highlighted card once it is up; its text.
    std::string PlayHighlighted() {
        BaseCardPresenter* card = nullptr;
        Until(
            [&] {
                // Cleared on every look, so a card that was interactable a frame ago and no longer
                // is does not count as found.
                card = nullptr;
                for (BaseCardPresenter* c : engine::FindObjectsOfType<BaseCardPresenter>())
                    if (c->IsInteractable())
                        card = c;
                return card != nullptr;
            },
            10);
        if (card == nullptr)
            return "<none>";
        // The text is read before the click, because the click hands the card over to the game and
        // it is not touched afterwards.
        const std::string text = card->Card()->ToString();
        pointer.Click(card->GameObject());
        // The click changes the step within the call, so the new step is looked at here, before
        // any frame can move the script on.
        Observe();
        return text;
    }
    static FTUESummaryOverlayView* Summary() {
        const auto found = engine::FindObjectsOfType<FTUESummaryOverlayView>();
        return found.empty() ? nullptr : found.front();
    }
    // Unscaled times of the plays of clip, in order.
    std::vector<engine::Duration> PlaysOf(const std::string& clip) const {
        std::vector<engine::Duration> at;
        for (const RecordingAudio::Event& e : audio->Events())
            if (e.op == RecordingAudio::Op::Play && e.clip == clip)
                at.push_back(e.unscaledAt);
        return at;
    }
    // Ten names, STEP:0 to STEP:8 and then the declaration. Tests compare the whole list, so a
    // step that is missing, repeated or out of order fails.
    static std::vector<std::string> AllSteps() {
        std::vector<std::string> names;
        for (int i = 0; i <= 8; ++i)
            names.push_back("FTUE:1:STEP:" + std::to_string(i));
        names.push_back("FTUE:1:ENDGAME_DECLERATION");
        return names;
    }

    std::set<FTUEStep> playsAt;
    std::vector<FTUEStep> playedAt;
    // No step yet: the first look records the welcome too.
    FTUEStep seen = static_cast<FTUEStep>(-1);
};

TEST_F(FTUETutorialTest, AScriptedRunGoesFromTheWelcomeToTheSummary) {
    // The login held no experiment 5: the summary says so and offers a match.
    ExpectErrors({"Experiment value is empty"});
    renderer = UseOffscreenRenderer(540, 960);
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    FTUEGameDirector& director = *Director();
    EXPECT_EQ(director.Step(), FTUEStep::Welcome);
    // Named collects by the leading part of the name, so this also shows that no later step has
    // been reported yet.
    EXPECT_EQ(Named("FTUE:1"), std::vector<std::string>{"FTUE:1:STEP:0"});
    ASSERT_NE(Last("FTUE:1:STEP:0"), nullptr);
    EXPECT_EQ(Last("FTUE:1:STEP:0")->Channels,
              (std::vector<std::string>{"Development", "Marketing", "Game"}));
    EXPECT_TRUE(Last("FTUE:1:STEP:0")->Parameters.empty());
    EXPECT_TRUE(audio->IsPlaying("GameplayMusic"));
    ASSERT_NE(director.Panel(), nullptr);
    EXPECT_FALSE(director.Panel()->ActiveSelf()) << "the dark panel waits for step 1";
    // The player's seat shows the signed-in player.
    engine::Transform& seat = director.playerAvatar->Transform();
    EXPECT_EQ(seat.FindByPath("UserName/UserNameText")
                  ->GameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              User().Nickname().value_or("<none>"));
    auto* picture =
        seat.FindByPath("AvatarMask/GondelFlatAvatar")->GameObject().GetComponent<FlatAvatarView>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->AvatarData().value_or(""), QO::M().FlatAvatar().AvatarData());

    Press("Page0/Button");
    // The button enters step 1 within the press, with no frame between. Step 2 then follows
    // without another tap.
    EXPECT_EQ(director.Step(), FTUEStep::L1_Step1);
    ASSERT_TRUE(RunTo(FTUEStep::L1_Step2));
    BaseCardPresenter* card = WaitForHighlightedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Card()->ToString(), "Y2");
    EXPECT_TRUE(director.Panel()->ActiveSelf());
    const auto hand = PlayerHand().GetAllCards();
    EXPECT_EQ(hand.size(), 6u) << "the highlighted card left the hand";
    for (BaseCardPresenter* other : hand) {
        EXPECT_FALSE(other->IsInteractable()) << other->Card()->ToString();
        EXPECT_TRUE(Tinted(*other)) << other->Card()->ToString();
    }
    EXPECT_FALSE(Tinted(*card));
    EXPECT_TRUE(card->IsHighlighted());
    // The lift's tween has settled.
    StepFor(engine::Seconds(0.4));
    Snapshot("ftue-step2.png");

    pointer.Click(card->GameObject());
    // The click alone moves the script on; no frame has been stepped since.
    EXPECT_EQ(director.Step(), FTUEStep::L1_Step3);
    for (BaseCardPresenter* other : PlayerHand().GetAllCards())
        EXPECT_FALSE(Tinted(*other)) << "the hand is untinted once the card went";
    // LC is offered in step 5. Steps 3 and 4 pass by themselves while PlayHighlighted waits, and
    // the click enters step 6. GDA goes the same way, from step 7 into step 8.
    EXPECT_EQ(PlayHighlighted(), "LC");
    EXPECT_EQ(director.Step(), FTUEStep::L1_Step6);
    EXPECT_EQ(PlayHighlighted(), "GDA");
    EXPECT_EQ(director.Step(), FTUEStep::L1_Step8);

    // The discard, on 1 ms frames so that its pauses show exactly.
    ASSERT_TRUE(StepUntil([&] { return PlaysOf("Discard 4").size() == 1; }, engine::Seconds(5),
                          engine::Milliseconds(1)));
    std::vector<engine::Duration> at;
    // Each discarded card has its own numbered clip. The time between the plays of clips i and i +
    // 1 is the pause after card i, so four clips give three pauses.
    for (int i = 1; i <= 4; ++i) {
        auto plays = PlaysOf("Discard " + std::to_string(i));
        ASSERT_EQ(plays.size(), 1u) << i;
        at.push_back(plays.front());
    }
    const int expected[] = {376, 365, 354};
    for (int i = 0; i < 3; ++i) {
        const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(at[i + 1] - at[i]);
        // A play is stamped on the first frame at or after its due time. On 1 ms frames that can
        // add up to a millisecond but never take one away, hence the one-sided slack.
        EXPECT_GE(pause.count(), expected[i]) << "after card " << i + 1;
        EXPECT_LE(pause.count(), expected[i] + 1) << "after card " << i + 1;
    }

    ASSERT_TRUE(RunTo(FTUEStep::Declaration, 5));
    // Reaching the declaration must not bring the overlay in the same moment, so its absence is
    // checked before it is waited for.
    EXPECT_EQ(Summary(), nullptr) << "the summary follows the declaration";
    ASSERT_TRUE(StepUntil([&] { return Summary() != nullptr; }, engine::Seconds(5)));
    EXPECT_EQ(Named("FTUE:1"), AllSteps());
    EXPECT_EQ(PlaysOf("Discard Last Card Flip").size(), 1u);
    EXPECT_FALSE(director.gondelFTUEAnimator->GameObject().ActiveSelf());
    StepFor(engine::Seconds(0.5));
    Snapshot("ftue-summary.png");
}

TEST(FTUEDiscardPauseTest, EachPauseIsThreePercentShorterInWholeMilliseconds) {
    // The pause after card i is 0.388 s times 0.97 to the power i. Card 1 gives 0.37636 s, so 376
    // ms; card 2 gives 0.36507 s, so 365 ms; card 5 gives 0.33319 s, so 333 ms.
    const int32_t expected[] = {376, 365, 354, 343, 333};
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(FTUEGameDirector::DiscardPauseMilliseconds(i), expected[i - 1]) << i;
    EXPECT_FLOAT_EQ(FTUEGameDirector::CalculateDelayBetweenCards(0), 0.388f);
    // An index below zero is held at the base. The bare formula would lengthen the pause instead:
    // -3 would give about 0.425 s.
    EXPECT_FLOAT_EQ(FTUEGameDirector::CalculateDelayBetweenCards(-3), 0.388f);
    EXPECT_NEAR(FTUEGameDirector::CalculateDelayBetweenCards(1), 0.37636f, 1e-5f);
    EXPECT_NEAR(FTUEGameDirector::CalculateDelayBetweenCards(3), 0.35412f, 1e-5f);
}

TEST_F(FTUETutorialTest, ACardPlayedWhereTheScriptExpectsNoneStartsNothing) {
    // Every step but the three that wait for the player's card.
    playsAt = {FTUEStep::Welcome,  FTUEStep::L1_Step1, FTUEStep::L1_Step3,   FTUEStep::L1_Step4,
               FTUEStep::L1_Step6, FTUEStep::L1_Step8, FTUEStep::Declaration};
    ExpectErrors({"Experiment value is empty"});
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    // seen starts at a value that is no step, so this first look counts the welcome as new and
    // plays a card there. The script must still be on the welcome a frame later.
    Observe();
    Step();
    EXPECT_EQ(Director()->Step(), FTUEStep::Welcome);
    Press("Page0/Button");
    // The press has already entered step 1; looking now gives that step its unasked card before a
    // frame runs.
    Observe();
    // The waits inside PlayHighlighted also run Observe, so steps 3, 4 and 6 get their stray cards
    // on the way to the next highlighted one.
    ASSERT_EQ(PlayHighlighted(), "Y2");
    ASSERT_EQ(PlayHighlighted(), "LC");
    ASSERT_EQ(PlayHighlighted(), "GDA");
    ASSERT_TRUE(Until([&] { return Summary() != nullptr; }, 15));
    Observe();
    StepFor(engine::Seconds(1));

    // Every listed step must really have had its play; otherwise the clean list of steps below
    // would prove nothing.
    EXPECT_EQ(std::set<FTUEStep>(playedAt.begin(), playedAt.end()), playsAt);
    EXPECT_EQ(Named("FTUE:1"), AllSteps()) << "each step once, in order";
}

TEST_F(FTUETutorialTest, ACardListWithoutTheCardTheScriptNamesStopsThatStepWithAnErrorLine) {
    struct Case {
        const char* name;
        bool shortList;  // else the entry names a card that was not dealt
        const char* line;
    };
    // The script takes its step 2 card from entry 1. One case cuts the list to a single entry, the
    // other puts a card there that the hand does not hold.
    const Case cases[] = {
        {"short list", true, "The tutorial's playerCards has no entry 1"},
        {"not in the hand", false,
         "The tutorial's playerCards entry 1 (R9) is not in the player's hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectErrors({c.line});
        ASSERT_NO_FATAL_FAILURE(OpenTutorial());
        FTUEGameDirector& director = *Director();
        if (c.shortList)
            director.playerCards.resize(1);
        Press("Page0/Button");
        ASSERT_TRUE(RunTo(FTUEStep::L1_Step2));
        // Swapped once step 2 has begun but before the script reads the entry: the error line
        // names R9, so the read comes after this.
        if (!c.shortList)
            director.playerCards[1] = Card("9", "R");
        StepFor(engine::Seconds(3));
        // Three seconds pass and the line is there once, so the step gives up rather than trying
        // again each frame. The two cases write different lines, so the first does not count
        // towards the second.
        EXPECT_EQ(Logs().CountContaining(c.line), 1u);
        EXPECT_EQ(director.Step(), FTUEStep::L1_Step2);
        EXPECT_EQ(WaitForHighlightedCard(0.1), nullptr) << "no card is offered";

        // The quit popup still leads to the lobby.
        QuestionPopupView* popup = AskToQuit();
        ASSERT_NE(popup, nullptr);
        popup->AcceptButtonPressed();
        Step();
        EXPECT_EQ(movesTo, std::vector<std::string>{"Lobby"});

        movesTo.clear();
        // Both cases run in one fixture, so the scene is unloaded and given time to settle before
        // it is opened afresh.
        Await(engine::SceneManager::UnloadSceneAsync("FTUE"));
        StepFor(engine::Seconds(1));
    }
}

TEST_F(FTUETutorialTest, ClosingTheQuitQuestionChangesNothingAndTheScriptGoesOn) {
    ASSERT_NO_FATAL_FAILURE(OpenTutorial());
    Press("Page0/Button");
    QuestionPopupView* popup = AskToQuit();
    // Asking the question already reports the button. The plain "FTUE:1:SKIP" belongs to accepting
    // it and must not be here.
    EXPECT_EQ(Named("FTUE:1:SKIP"),
              std::vector<std::string>{"FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED"});
    ASSERT_NE(popup, nullptr);
    popup->CloseButtonPressed();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(QuestionPopup(), nullptr);
    ASSERT_TRUE(RunTo(FTUEStep::L1_Step2));
    EXPECT_NE(WaitForHighlightedCard(), nullptr);
    EXPECT_TRUE(movesTo.empty());
    // The same list as before: closing the question and playing on have added no skip event.
    EXPECT_EQ(Named("FTUE:1:SKIP"),
              std::vector<std::string>{"FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED"});
    EXPECT_TRUE(Named("LD:300").empty());
}

TEST_F(FTUETutorialTest, AcceptingTheQuitQuestionLeavesForTheLobbyAndFinishesTheFunnelOnce) {
    struct Case {
        bool firstSession;
        size_t finishes;
    };
    // A later session first: the sender goes once per name in a run.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.firstSession ? "first session" : "a later session");
        events.clear();
        movesTo.clear();
        // Set before the scene opens, so the whole tutorial run belongs to the session being
        // tested.
        QO::C().FirstSessionEventSendingManager().SetIsFirstSession(c.firstSession);
        ASSERT_NO_FATAL_FAILURE(OpenTutorial());
        // Twice in one run: the funnel's event goes once.
        for (int i = 0; i < 2; ++i) {
            QuestionPopupView* popup = AskToQuit();
            ASSERT_NE(popup, nullptr);
            popup->AcceptButtonPressed();
            // The second gives the first popup time to close and its move time to be recorded
            // before the question is asked again.
            StepFor(engine::Seconds(1));
        }
        // Each round adds two names, the button first and the skip after it, so the skip is
        // reported every time.
        EXPECT_EQ(Named("FTUE:1:SKIP"),
                  (std::vector<std::string>{"FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED", "FTUE:1:SKIP",
                                            "FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED", "FTUE:1:SKIP"}));
        // In a later session the funnel's finish is not sent at all. In the first session two
        // accepted questions still send it once, unlike the skip and the move, which come twice.
        EXPECT_EQ(Named("LD:300_FTUE_finish").size(), c.finishes);
        if (c.finishes > 0)
            EXPECT_EQ(Last("LD:300_FTUE_finish")->Channels,
                      (std::vector<std::string>{"Development", "FTUE", "Bootstrapper"}));
        EXPECT_EQ(movesTo, (std::vector<std::string>{"Lobby", "Lobby"}));
        Await(engine::SceneManager::UnloadSceneAsync("FTUE"));
        StepFor(engine::Seconds(1));
    }
}

}  // namespace
