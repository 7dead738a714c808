// The plus, king and change-colour cards in a match: played from the
// client's hand by finger against the peer's "S1" answers, or played by the
// opponent in the peer's own "S1", with their effects loaded from the
// shipped templates and every wait stepped on the engine's clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "gondel/SpecialCardPlayFixture.h"
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"

namespace {

using PlusKingColorTest = SpecialCardPlayFixture;

// Engine time in seconds, which moves with the stepped frames. Durations measured with it do not
// depend on how fast the machine runs the test.
double Now() {
    return engine::Time::Time();
}

// ---- Plus cards ------------------------------------------------------------

TEST_F(PlusKingColorTest, AClientsPlusCardAddsItsCardsToTheDrawShownOnThePile) {
    struct Case {
        const char* card;
        int accumulated;
        const char* counter;
    };
    // The plus-four's factory amount of 2 gives way to its own 4.
    const std::vector<Case> cases{{"BD2", 0, "+2"}, {"LD4", 2, "+6"}, {"GD2", 3, "+5"}};
    // Each counter is the running total plus the card's own amount: 0 + 2 for BD2, 2 + 4 for LD4
    // and 3 + 2 for GD2. The R5 in the hand keeps the plus card from being the last one, which is
    // handled differently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        DealTo(Client(), {c.card, "R5"});
        StartPlay(Client(), std::string(c.card) + "|R5", c.accumulated);
        // The list of sent plays grows across the cases, so each case waits for one more than it
        // found.
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), c.card), 0.6f);
        AwaitPlay(sent + 1);
        EXPECT_EQ(Plays().back(), "S1{{" + std::string(c.card) + ",}}");
        ASSERT_TRUE(PlayEnds());
        // The total may appear only after the play has ended, hence a further wait instead of a
        // direct check.
        EXPECT_TRUE(StepUntil([&] { return Counter() == c.counter; }, engine::Seconds(3)))
            << Counter();
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        NextCase();
    }
}

// A hand of one card makes the play the game's last. With 2 already accumulated, a BD2 would
// otherwise bring the counter to +4.
TEST_F(PlusKingColorTest, OnTheGamesLastCardAPlusCardShowsNoTotalAndPlaysNothing) {
    DealTo(Client(), {"BD2"});
    StartPlay(Client(), "BD2", 2);
    ReleaseAt(*CardOf(Client(), "BD2"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(PlayEnds());
    StepFor(engine::Seconds(2));
    EXPECT_NE(Counter(), "+4");
    NextCase();

    // The plus card's post step still loads its effect, which stays still.
    DealTo(Client(), {"BP1"});
    StartPlay(Client(), "BP1");
    ReleaseAt(*CardOf(Client(), "BP1"), 0.6f);
    // The BD2 above was the first play sent, so this one is the second.
    AwaitPlay(2);
    ASSERT_TRUE(PlayEnds());
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardPlusPresenter>() != nullptr; },
                          engine::Seconds(2)));
    StepFor(engine::Seconds(1));
    // Checked a full second after the effect appeared, so a clip that was merely late would have
    // been seen. The log count also rules out that the clip was asked for and not found.
    EXPECT_FALSE(PlusPlays("B"));
    EXPECT_EQ(CountLines("Can't get AnimationClip"), 0u);
}

// For the client the clip is looked for after the play has ended. For the opponent the play's end
// has to come after the clip, which is shown by the time it took.
TEST_F(PlusKingColorTest, TheClientsPlusEffectRunsOnItsOwnAndTheOpponentsIsAwaited) {
    DealTo(Client(), {"BP1", "R5"});
    StartPlay(Client(), "BP1|R5");
    ReleaseAt(*CardOf(Client(), "BP1"), 0.6f);
    AwaitPlay(1);
    EXPECT_EQ(Plays().back(), "S1{{BP1,}}") << "sent at once";
    ASSERT_TRUE(PlayEnds());
    EXPECT_TRUE(StepUntil([&] { return PlusPlays("B"); }, engine::Seconds(2)))
        << "the clip comes after the play ended";
    NextCase();

    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("YP1", 1));
    // Taken right after the answer is handed over, so the measured span holds both the pause and
    // the clip: 0.3 + 0.8 = 1.1 seconds.
    const double answered = Now();
    ASSERT_TRUE(PlayEnds());
    // 300 ms before the clip, then its 0.8 s.
    EXPECT_GE(Now() - answered, 1.1);
    ASSERT_NE(Effect<SpecialCardPlusPresenter>(), nullptr);
    EXPECT_FALSE(PlusPlays("Y")) << "over when the play ends";
    EXPECT_EQ(table->GetFirstDiscardCard(), "YP1");
}

TEST_F(PlusKingColorTest, TheOpponentsPlusTwoLiesOnThePileBeforeItsTotalShows) {
    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "", 2);
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("RD2", 1));
    // The limit of 200 ms is shorter than the 300 ms pause, so when the card is found on the pile
    // the pause is still running and the check of the counter below is meaningful.
    ASSERT_TRUE(StepUntil([&] { return table->GetFirstDiscardCard() == "RD2"; },
                          engine::Milliseconds(200)));
    EXPECT_NE(Counter(), "+4") << "still in the 300 ms";
    // The 2 accumulated before the play plus the card's own 2.
    EXPECT_TRUE(StepUntil([&] { return Counter() == "+4"; }, engine::Seconds(2)));
    ASSERT_TRUE(PlayEnds());
}

// ---- King cards ------------------------------------------------------------

TEST_F(PlusKingColorTest, AClientsKingBlocksTheDrawResetsTheTotalAndPlaysItsEffect) {
    struct Case {
        const char* card;
        const char* effect;  // the template's root
    };
    const std::vector<Case> cases{{"BK", "KingSpecialCard"}, {"GKP", "KingPlusSpecialCard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        DealTo(Client(), {c.card, "B5", "R2"});
        // Puts +4 on the pile to match the 4 passed to StartPlay, so the reset can be seen both in
        // the counter and in the step's own total.
        Finish(pile->SetCardsOnFloatingDeck(4, false));
        ASSERT_EQ(Counter(), "+4");
        script.SetPlayAnswer(1, "B5");
        StartPlay(Client(), std::string(c.card) + "|B5", 4);
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), c.card), 0.6f);
        // The effect can load while the play is still on its way to the
        // peer: its time is noted on the frame it appears either way.
        double loaded = -1;
        const auto noteLoad = [&] {
            if (loaded < 0 && Effect<SpecialCardKingPresenter>() != nullptr)
                loaded = Now();
            return loaded >= 0;
        };
        // The limit here is real time, unlike the engine time of StepUntil, as this waits for the
        // peer. Calling noteLoad inside the condition catches an effect that loads during that
        // wait; noting it later would make the measured time too short.
        ASSERT_TRUE(PumpUntil(
            [&] {
                noteLoad();
                return Plays().size() >= sent + 1;
            },
            std::chrono::seconds(10)));
        EXPECT_EQ(Plays().back(), "S1{{" + std::string(c.card) + ",}}") << "sent at once";
        ASSERT_TRUE(StepUntil(noteLoad, engine::Seconds(2)));
        EXPECT_EQ(Effect<SpecialCardKingPresenter>()->GameObject().Name(), c.effect);
        std::shared_ptr<GondelClickableCardsStatusDTO> status = step->GetCardAvailabilityStatus();
        ASSERT_NE(status, nullptr);
        // The king blocks only the draw, whereas a colour card waiting for its choice gives
        // DeckAndDrawDisabled.
        EXPECT_EQ(status->CardsAvailabilityStatus, CardsAvailabilityStatusType::DrawDisabled);
        EXPECT_EQ(status->Status, "Play a highlighted card");
        ASSERT_TRUE(StepUntil([&] { return step->IsExtraTurn(); }, engine::Seconds(2)));
        EXPECT_TRUE(StepUntil([&] { return Counter().empty(); }, engine::Seconds(2)));
        EXPECT_EQ(step->CurrentAccumulatedCards(), 0);
        // 300 ms, then the king clip's 1 s.
        ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardKingPresenter>() == nullptr; },
                              engine::Seconds(3)));
        // 0.3 + 1.0 seconds, less 0.02 because times are only read on whole frames.
        EXPECT_GE(Now() - loaded, 1.3 - 0.02);
        // The status outlives both the effect and the total's reset. It is the next card played,
        // B5 below, that clears it.
        ASSERT_NE(step->GetCardAvailabilityStatus(), nullptr) << "until the next card";
        ReleaseGameQueue();
        script.SetPlayAnswer(0, "");
        StepFor(engine::Seconds(1));
        ReleaseAt(*CardOf(Client(), "B5"), 0.6f);
        // The king was play sent + 1, so the B5 that follows it in the extra turn is sent + 2.
        AwaitPlay(sent + 2);
        EXPECT_EQ(step->GetCardAvailabilityStatus(), nullptr);
        ASSERT_TRUE(PlayEnds());
        NextCase();
    }
}

TEST_F(PlusKingColorTest, OnTheGamesLastCardTheClientsKingLoadsNoEffect) {
    DealTo(Client(), {"BK"});
    // The answer waits until the card is looked at: it would end the play.
    script.SetPlaySilent(true);
    StartPlay(Client(), "BK", 2);
    ReleaseAt(*CardOf(Client(), "BK"), 0.6f);
    // Its step comes after the last card's delay.
    ASSERT_TRUE(StepUntil([&] { return step->GetCardAvailabilityStatus() != nullptr; },
                          engine::Seconds(2)));
    std::shared_ptr<GondelClickableCardsStatusDTO> status = step->GetCardAvailabilityStatus();
    EXPECT_EQ(status->CardsAvailabilityStatus, CardsAvailabilityStatusType::DrawDisabled);
    ASSERT_NE(step->CurrentSpecialCard(), nullptr);
    // The card still carries its reset of the total on the last card; it is only the effect that
    // is left out.
    EXPECT_TRUE(step->CurrentSpecialCard()->DataContainer.ResetsAccumulated);
    AwaitPlay(1);
    Answer(script.PlayAnswer("BK"));
    ASSERT_TRUE(PlayEnds());
    // Two seconds are more than the effect needs to load in the other king tests, so its absence
    // is not a matter of timing.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Effect<SpecialCardKingPresenter>(), nullptr);
}

TEST_F(PlusKingColorTest, AnOpponentsKingPlaysItsEffect300msAfterItsCardAndAKingPlusIsPlain) {
    struct Case {
        const char* card;
        bool effect;
    };
    // The same steps serve both cards: YK has to show its effect, while YKP from the opponent has
    // to land as an ordinary throw without one.
    for (const Case& c : {Case{"YK", true}, Case{"YKP", false}}) {
        SCOPED_TRACE(c.card);
        DealTo(Opponent(), {"", "", ""});
        Finish(pile->SetCardsOnFloatingDeck(4, false));
        StartPlay(Opponent(), "", 4);
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay(c.card, 1));
        ASSERT_TRUE(StepUntil([&] { return table->GetFirstDiscardCard() == c.card; },
                              engine::Milliseconds(200)));
        // The start of the 300 ms pause, read on the frame in which the card is found on the pile.
        const double placed = Now();
        if (c.effect) {
            ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardKingPresenter>() != nullptr; },
                                  engine::Seconds(2)));
            EXPECT_GE(Now() - placed, 0.3 - 0.02);
            EXPECT_TRUE(StepUntil([&] { return Counter().empty(); }, engine::Seconds(1)));
            ASSERT_TRUE(PlayEnds());
            // No step lies between the play's end and this check, so the effect must already be
            // gone when the play completes.
            EXPECT_EQ(Effect<SpecialCardKingPresenter>(), nullptr) << "awaited to its end";
        } else {
            ASSERT_TRUE(PlayEnds());
            // An effect started late would appear within this second.
            StepFor(engine::Seconds(1));
            EXPECT_EQ(Effect<SpecialCardKingPresenter>(), nullptr);
            EXPECT_EQ(table->LastThrowId(), "RegularThrow");
        }
        NextCase();
    }
}

// ---- Change-colour cards ----------------------------------------------------

TEST_F(PlusKingColorTest, TheClientPicksAColourWhileTheHandAndTheDrawWait) {
    DealTo(Client(), {"LC", "R5", "B7"});
    StartPlay(Client(), "LC|R5|B7");
    // Counted before the card is released, so the check during the choice can show that nothing
    // has gone out.
    const std::size_t sent = Plays().size();
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() != nullptr; },
                          engine::Seconds(2)));
    std::shared_ptr<GondelClickableCardsStatusDTO> status = step->GetCardAvailabilityStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->CardsAvailabilityStatus, CardsAvailabilityStatusType::DeckAndDrawDisabled);
    EXPECT_EQ(status->Status, "Select a color");
    EXPECT_FALSE(draw->DrawCardRequest(&Client(), false)) << "no draw during the choice";
    // Lets anything the client has queued go out first; without it an unwanted message could still
    // be on its way when the plays are counted.
    FlushClient();
    EXPECT_EQ(Plays().size(), sent) << "nothing sent before the pick";

    // A second pick changes nothing.
    ASSERT_NE(ColorButton("B"), nullptr);
    // Both clicks come before any step, so the second reaches the choice while its effect is still
    // there. B is sent and R is dropped.
    pointer.Click(*ColorButton("B"));
    pointer.Click(*ColorButton("R"));
    AwaitPlay(sent + 1);
    EXPECT_EQ(Plays().back(), "S1{{LC,B}}") << "the first pick stays";
    EXPECT_EQ(step->GetCardAvailabilityStatus(), nullptr);
    ASSERT_TRUE(PlayEnds());
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() == nullptr; },
                          engine::Seconds(3)));
    BaseCardPresenter* played = TopOfPile();
    ASSERT_NE(played, nullptr);
    // The picked colour changes only the look of the card: it is drawn as BC while its data remain
    // LC.
    EXPECT_EQ(Shown(played), "BC");
    EXPECT_EQ(played->Card()->ToString(), "LC") << "its data stay the card's";
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(PlusKingColorTest, OnTheGamesLastCardAColourCardChoosesRedWithoutAsking) {
    DealTo(Client(), {"LC"});
    StartPlay(Client(), "LC");
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    AwaitPlay(1);
    // The whole list is compared, so the single message with R must be the only one sent.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{LC,R}}"}));
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
}

TEST_F(PlusKingColorTest, AReconnectDuringTheChoiceCancelsItAndSendsNothing) {
    DealTo(Client(), {"LC", "R5"});
    StartPlay(Client(), "LC|R5");
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() != nullptr; },
                          engine::Seconds(2)));
    // The reconnect ends the play while the choice is still open, so the waiting task has to
    // finish without a colour.
    step->Reconnect();
    ASSERT_TRUE(PlayEnds());
    StepFrames(2);
    EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
    // Raises the pick event by hand after the cancel. Had the cancelled choice kept listening, G
    // would be sent as its colour.
    SpecialCardChangeColorPresenter::OnPlayerChoseColor().Invoke("G");
    StepFor(engine::Seconds(2));
    FlushClient();
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// The table goes while the choice waits (a match left): the flag that would
// hold every turn of the next match back goes with its step.
TEST_F(PlusKingColorTest, AStepGoneDuringTheChoiceLeavesTheNextTurnsFree) {
    DealTo(Client(), {"LC", "R5"});
    StartPlay(Client(), "LC|R5");
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() != nullptr; },
                          engine::Seconds(2)));
    // The flag is static and so outlives any one step. It has to be set at this point, or the
    // check after the reset would prove nothing.
    ASSERT_TRUE(GondelPlayCard::IsCardsAnimating);
    step.reset();
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// A colour card whose effect is not in the catalogue.
class ColourCardWithoutEffect : public GondelChangeColorSpecialCard {
public:
    std::string SetKeyedAssetKey() override { return "NoSuchColourEffect"; }
};

TEST_F(PlusKingColorTest, AColourCardWhoseEffectDidNotLoadChoosesRed) {
    // Announces the error this test provokes on purpose.
    ExpectErrors({"No colour could be asked for the change colour card"});
    auto* mine = dynamic_cast<GondelPlayerPlayCardHandler*>(step->PlayerCardHandler());
    ASSERT_NE(mine, nullptr);
    // Replaces the type registered for "C" in the factory of this step's own handler. It has to
    // happen before the card is played, since the play is what creates the special card.
    mine->SpecialCardFactory().RegisterCardType(
        "C", [] { return std::make_shared<ColourCardWithoutEffect>(); });
    DealTo(Client(), {"LC", "R5"});
    StartPlay(Client(), "LC|R5");
    ReleaseAt(*CardOf(Client(), "LC"), 0.6f);
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{LC,R}}"}));
    // Falling back to red is logged exactly once, with the colour chosen.
    EXPECT_EQ(CountLines("No colour could be asked for the change colour card; choosing R"), 1u);
    ASSERT_TRUE(PlayEnds());
}

TEST_F(PlusKingColorTest, AnOpponentsColourCardLiesOnTheTableBeforeItsPickIsShown) {
    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    // The opponent's colour travels in the play's result under "cCr", so no choice is awaited
    // here.
    Answer(FakeMatchScript::OpponentPlay("LC", 1, R"({"cCr": "B"})"));
    ASSERT_TRUE(
        StepUntil([&] { return table->GetFirstDiscardCard() == "LC"; }, engine::Milliseconds(200)));
    const double placed = Now();
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() != nullptr; },
                          engine::Seconds(2)));
    // Its 500 ms on the table, then the effect's own 300 ms.
    EXPECT_GE(Now() - placed, 0.8 - 0.02);
    ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
    EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
    BaseCardPresenter* played = TopOfPile();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(Shown(played), "BC");
    EXPECT_EQ(played->Card()->ToString(), "LC");
}

// With one card dealt this is the opponent's last. The colour from the result still applies, so LC
// is shown as GC, but the effect is left out.
TEST_F(PlusKingColorTest, AnOpponentsLastColourCardTakesItsColourWithoutTheEffect) {
    DealTo(Opponent(), {""});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("LC", 1, R"({"cCr": "G"})"));
    ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
    StepFor(engine::Seconds(1));
    BaseCardPresenter* played = TopOfPile();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(Shown(played), "GC");
    EXPECT_EQ(played->Card()->ToString(), "LC");
    EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
}

TEST_F(PlusKingColorTest, AnOpponentsColourCardWithoutAColourKeepsItsOwn) {
    // No field, an empty colour, a letter that is no colour, and a number in place of text. Each
    // has to end the same way: one log line, the card's own look and no effect.
    for (const char* result : {R"({})", R"({"cCr": ""})", R"({"cCr": "X"})", R"({"cCr": 5})"}) {
        SCOPED_TRACE(result);
        // The expected line is counted per case, so lines left by the case before must go first.
        Logs().Clear();
        DealTo(Opponent(), {"", "", ""});
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay("LC", 1, result));
        ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
        EXPECT_EQ(CountLines("Change color card answered without a color"), 1u);
        BaseCardPresenter* played = TopOfPile();
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(Shown(played), "LC");
        EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
        // A refused colour must not leave the flag set, as that would hold back the turns that
        // follow.
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        NextCase();
    }
}

// Colour and total are both at work here: LD2C with G picked is shown as GD2 and adds 2. The
// opponent's copy starts from 2 and so ends at +4, shown as YD2.
TEST_F(PlusKingColorTest, APlusTwoColourCardEndsAsAPlusTwoOfThePickedColour) {
    DealTo(Client(), {"LD2C", "R5"});
    StartPlay(Client(), "LD2C|R5");
    ReleaseAt(*CardOf(Client(), "LD2C"), 0.6f);
    ASSERT_TRUE(StepUntil([&] { return ColorButton("G") != nullptr; }, engine::Seconds(2)));
    pointer.Click(*ColorButton("G"));
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{LD2C,G}}"}));
    ASSERT_TRUE(PlayEnds());
    // The client's total may follow the end of the play, so it is waited for; the opponent's below
    // is checked directly once the play is over.
    EXPECT_TRUE(StepUntil([&] { return Counter() == "+2"; }, engine::Seconds(3)));
    BaseCardPresenter* mine = TopOfPile();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Shown(mine), "GD2");
    EXPECT_EQ(mine->Card()->ToString(), "LD2C");
    NextCase();

    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "", 2);
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("LD2C", 1, R"({"cCr": "Y"})"));
    ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
    EXPECT_EQ(Counter(), "+4");
    BaseCardPresenter* theirs = TopOfPile();
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(Shown(theirs), "YD2");
    EXPECT_EQ(theirs->Card()->ToString(), "LD2C");
}

}  // namespace
