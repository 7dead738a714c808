// The discard-all cards in a match: played from the client's hand by finger
// against the peer's "S1" answers, or played by the opponent in the peer's
// own "S1", with the shipped effect and card art and every wait stepped on
// the engine's clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpecialCardPlayFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"
#include "gondel/rules/specialcards/GondelChooseDualDiscardSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

namespace {

// Watches a play frame by frame: the order in which the client's cards
// leave the hand, when each left, and the highest count the effect showed.
class DiscardAllTest : public SpecialCardPlayFixture {
protected:
    // What WatchUntil gathers; left and at run in parallel, so at[i] is the time at which left[i]
    // was missed from the hand. It can be passed to several calls in a row and keeps adding up.
    struct Watch {
        std::vector<std::string> left;
        std::vector<double> at;
        int counter = 0;
        bool effect = false;
    };

    // Steps until done() holds (or the time is up), noting what changed.
    bool WatchUntil(GondelPlayer& seat, Watch& watch, const std::function<bool()>& done,
                    engine::Duration within = engine::Seconds(8)) {
        // The starting hand is read here, after the caller's release, so the played card is
        // already out of it and left holds just the cards thrown.
        std::vector<std::string> hand = HandTexts(seat);
        // What is watched waits on the peer's answers: real time too.
        return PumpUntil(
            [&] {
                // Each frame's hand is compared with the one before by card text. A card that
                // joins the hand is not noted.
                const std::vector<std::string> now = HandTexts(seat);
                for (const std::string& card : hand)
                    if (std::count(now.begin(), now.end(), card) <
                        std::count(hand.begin(), hand.end(), card)) {
                        watch.left.push_back(card);
                        watch.at.push_back(engine::Time::Time());
                    }
                hand = now;
                // The effect exists for part of the play, so the flag remembers that it was seen
                // after it has gone.
                if (SpecialCardDiscardAllPresenter* effect =
                        Effect<SpecialCardDiscardAllPresenter>()) {
                    watch.effect = true;
                    // The model can still be missing while the presenter is there. The maximum
                    // keeps the highest count after the effect has closed.
                    if (SpecialCardDiscardAllModel* model = effect->GondelDiscardAllModel())
                        watch.counter = std::max(watch.counter, model->Counter);
                }
                // Asked last, so that the changes of the final frame are noted before the watch
                // stops.
                return done();
            },
            std::max(within, kAnswerWait));
    }
    // Plays the client's card (dealt with the hand unless it is empty) with
    // the answer held until the sequence ended.
    Watch PlayHeld(const std::string& card, const std::vector<std::string>& hand,
                   const std::string& usage = "") {
        Watch watch;
        // A test that has to prepare a card first, such as freezing it, deals the hand itself and
        // passes none here.
        if (!hand.empty())
            DealTo(Client(), hand);
        // Set before the release, so the peer cannot answer until the test sends the answer
        // itself.
        script.SetPlaySilent(true);
        std::string playable;
        // The playable list is the whole hand joined with bars, such as "BDA|B1|R2".
        for (const std::string& c : HandTexts(Client()))
            playable += (playable.empty() ? "" : "|") + c;
        StartPlay(Client(), playable);
        // Plays add up over the cases of one test, so the wait is for one more than before and not
        // for a fixed number.
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), card), 0.6f);
        EXPECT_TRUE(WatchUntil(Client(), watch, [&] { return Plays().size() > sent; }));
        EXPECT_EQ(Plays().back(), "S1{{" + card + "," + usage + "}}") << "sent at once";
        // The presenter is null before the effect appears as well as after it has gone; without
        // the flag this wait would end at once.
        EXPECT_TRUE(WatchUntil(Client(), watch, [&] {
            return watch.effect && Effect<SpecialCardDiscardAllPresenter>() == nullptr;
        }));
        script.SetPlaySilent(false);
        // The answer arrives after the cards have been thrown, so the throwing itself cannot have
        // depended on it.
        Answer(script.PlayAnswer(card));
        EXPECT_TRUE(PlayEnds());
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
        return watch;
    }
    // For a step whose card handler is of this type, as the cast result is used directly. Tests
    // reach the card factory through it to swap in their own card classes.
    GondelPlayerPlayCardHandler& Mine() {
        return *dynamic_cast<GondelPlayerPlayCardHandler*>(step->PlayerCardHandler());
    }
    // Every numbered discard sound played, in order: one per card thrown.
    std::vector<std::string> DiscardSounds() const {
        // The closing "DiscardLast" is left out, and repeats are kept, so the length equals the
        // number of cards thrown.
        std::vector<std::string> sounds;
        for (const RecordingAudio::Event& event : audio->Events())
            if (event.op == RecordingAudio::Op::Play && event.clip.rfind("Discard", 0) == 0 &&
                event.clip != "DiscardLast")
                sounds.push_back(event.clip);
        return sounds;
    }
    // Counts "DiscardLast" too, so a result of 0 means that no part of the discard sequence was
    // heard.
    std::size_t AllDiscardSounds() const {
        std::size_t count = 0;
        for (const std::string& clip : audio->PlayedClips())
            count += clip.rfind("Discard", 0) == 0 ? 1 : 0;
        return count;
    }
};

// ---- The client's cards -----------------------------------------------------

TEST_F(DiscardAllTest, TheClientsCardThrowsItsColoursInOrderAndCountsThem) {
    struct Case {
        const char* card;
        std::vector<std::string> hand;
        std::vector<std::string> thrown;
        std::vector<std::string> stays;
    };
    // The hands are dealt out of throwing order on purpose: for SDCS, S5 lies after Y3 in the hand
    // but must leave before it.
    const std::vector<Case> cases{
        // The dual colour, then its two colours.
        {"SDCS", {"SDCS", "Y3", "S5", "R7", "B1"}, {"S5", "Y3", "R7"}, {"B1"}},
        // Every colour but black, dual colours first.
        {"LTCS",
         {"LTCS", "R2", "L5", "F3", "G4", "Y1", "B6", "S8"},
         {"F3", "B6", "G4", "S8", "Y1", "R2"},
         {"L5"}},
        // Yellow's matching colour from the card art goes too.
        {"YDA", {"YDA", "Y3", "S5", "B1", "Y8"}, {"Y3", "Y8", "S5"}, {"B1"}},
        // A plain colour on the dual card: that colour and its matching one.
        {"BDCS", {"BDCS", "B2", "F4", "G1"}, {"B2", "F4"}, {"G1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const Watch watch = PlayHeld(c.card, c.hand);
        EXPECT_EQ(watch.left, c.thrown);
        EXPECT_EQ(HandTexts(Client()), c.stays);
        // The played card counts as one itself: SDCS throws three cards and the counter ends at 4.
        EXPECT_EQ(watch.counter, static_cast<int>(c.thrown.size()) + 1);
        EXPECT_EQ(table->GetFirstDiscardCard(), c.card);
        NextCase();
    }
}

TEST_F(DiscardAllTest, ACardWithNothingToDiscardPlaysLikeABasicCard) {
    // Blue's matching colour is F; the hand holds neither.
    DealTo(Client(), {"BDA", "R5", "Y3"});
    StartPlay(Client(), "BDA|R5|Y3");
    ReleaseAt(*CardOf(Client(), "BDA"), 0.6f);
    AwaitPlay(1);
    EXPECT_EQ(Plays().back(), "S1{{BDA,}}");
    // The regular throw shows that the card took the path of a basic card.
    EXPECT_EQ(table->LastThrowId(), "RegularThrow");
    ASSERT_TRUE(PlayEnds());
    // A second more, so that an effect starting late would be caught by the next check.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Effect<SpecialCardDiscardAllPresenter>(), nullptr);
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"R5", "Y3"}));
    EXPECT_EQ(CountLines("Waiting for discard all to be finished"), 0u) << "no post step";
}

TEST_F(DiscardAllTest, OnTheGamesLastCardTheCardIsNotSkippedAndDiscardsNothing) {
    DealTo(Client(), {"BDA"});
    StartPlay(Client(), "BDA");
    ReleaseAt(*CardOf(Client(), "BDA"), 0.6f);
    AwaitPlay(1);
    ASSERT_TRUE(PlayEnds());
    // Here too there is nothing to discard, but the throw is not the regular one: being the last
    // card takes precedence over the basic path.
    EXPECT_NE(table->LastThrowId(), "RegularThrow");
    EXPECT_GE(CountLines("discard all - last card"), 1u);
    EXPECT_EQ(Effect<SpecialCardDiscardAllPresenter>(), nullptr);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(DiscardAllTest, AFrozenCardStaysShakesAndTheNextFollowsAtOnce) {
    DealTo(Client(), {"BDA", "B1", "B3", "B5", "R2"});
    auto* frozen = dynamic_cast<GondelCardPresenter*>(CardOf(Client(), "B3"));
    ASSERT_NE(frozen, nullptr);
    ASSERT_NE(frozen->FreezeCardView(), nullptr);
    frozen->FreezeCardView()->UpdateIsFrozenState(true);
    // Sounds from the deal are dropped, so a reject sound found later belongs to this play.
    audio->Clear();
    // No hand is passed, since dealing again here would undo the frozen state set above.
    const Watch watch = PlayHeld("BDA", {});
    EXPECT_EQ(watch.left, (std::vector<std::string>{"B1", "B5"}));
    ASSERT_EQ(watch.at.size(), 2u);
    // One 200 ms gap between the two thrown cards, none for the frozen one.
    EXPECT_NEAR(watch.at[1] - watch.at[0], 0.2, 0.05);
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"B3", "R2"}));
    // B1, B5 and the played card make 3; the frozen B3 is not counted.
    EXPECT_EQ(watch.counter, 3);
    const std::vector<std::string> clips = audio->PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), GondelFreezeCardView::REJECT_SOUND),
              clips.end());
}

// A discard whose removal lasts past the post step's limit.
class EndlessDiscard : public GondelDiscardAllSpecialCard {
public:
    engine::Task<void> RemoveAllCardsFromPlayer(BaseCardPresenter*, IViewDirector*, GondelPlayer*,
                                                SpecialCardDiscardAllPresenter*) override {
        // Twelve seconds, longer than both the ten-second limit and the eleven seconds the test
        // waits for the turn to end.
        co_await Wait(12000);
    }
};

TEST_F(DiscardAllTest, ASequenceHeldPastTenSecondsIsLoggedAndTheTurnStillEnds) {
    ExpectErrors({"ActivateCardFunctionPostCommand failed"});
    // Replaces the class made for "DA" cards before BDA is played; the colour letter is not part
    // of the key.
    Mine().SpecialCardFactory().RegisterCardType("DA",
                                                 [] { return std::make_shared<EndlessDiscard>(); });
    DealTo(Client(), {"BDA", "B1", "R2"});
    StartPlay(Client(), "BDA|B1|R2");
    ReleaseAt(*CardOf(Client(), "BDA"), 0.6f);
    AwaitPlay(1);
    const double sent = engine::Time::Time();
    // Eleven seconds lie between the limit and the end of the removal, so the turn can have ended
    // only through the limit.
    ASSERT_TRUE(PlayEnds(engine::Seconds(11)));
    EXPECT_GE(engine::Time::Time() - sent, 9.9);
    EXPECT_EQ(CountLines("Waiting for discard all to be finished timed out"), 1u);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
    // Steps past the twelve seconds, so the held removal finishes while the test's objects still
    // exist.
    StepFor(engine::Seconds(3));
}

// ---- The client's colour-choice discards ------------------------------------

TEST_F(DiscardAllTest, TheClientPicksAColourAndItsCardsGoWhileTheCardKeepsItsData) {
    DealTo(Client(), {"LDAC", "R5", "B7", "B2"});
    script.SetPlaySilent(true);
    StartPlay(Client(), "LDAC|R5|B7|B2");
    ReleaseAt(*CardOf(Client(), "LDAC"), 0.6f);
    // The colour buttons appear some frames after the release, so the pick has to be waited for.
    ASSERT_TRUE(StepUntil([&] { return ColorButton("B") != nullptr; }, engine::Seconds(2)));
    std::shared_ptr<GondelClickableCardsStatusDTO> status = step->GetCardAvailabilityStatus();
    ASSERT_NE(status, nullptr) << "the pick blocks the hand and the draw";
    EXPECT_EQ(status->Status, "Select a color");
    // Flushed first, so that a play already on its way would show up in the check.
    FlushClient();
    EXPECT_TRUE(Plays().empty()) << "nothing sent before the pick";
    pointer.Click(*ColorButton("B"));
    Watch watch;
    // The watch begins after the pick, and again waits for the effect to have been seen before it
    // waits for it to go.
    ASSERT_TRUE(WatchUntil(Client(), watch, [&] {
        return watch.effect && Effect<SpecialCardDiscardAllPresenter>() == nullptr;
    }));
    AwaitPlay(1);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{LDAC,B}}"}));
    // B7 was dealt before B2, but within a colour the lower number leaves first.
    EXPECT_EQ(watch.left, (std::vector<std::string>{"B2", "B7"}));
    EXPECT_EQ(watch.counter, 3);
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"R5"}));
    script.SetPlaySilent(false);
    Answer(script.PlayAnswer("LDAC"));
    ASSERT_TRUE(PlayEnds());
    BaseCardPresenter* played = TopOfPile();
    ASSERT_NE(played, nullptr);
    // The card keeps its own text, LDAC, for the rules while its face shows the picked colour as
    // BDA.
    EXPECT_EQ(played->Card()->ToString(), "LDAC");
    EXPECT_EQ(Shown(played), "BDA");
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(DiscardAllTest, OnTheGamesLastCardTheColourDiscardsChooseWithoutAsking) {
    struct Case {
        const char* card;
        const char* sent;
    };
    // With an empty hand left there is nothing to pick by, yet the play still carries a colour: R
    // for the single choice and S for the dual one.
    for (const Case& c : {Case{"LDAC", "S1{{LDAC,R}}"}, Case{"LMCS", "S1{{LMCS,S}}"}}) {
        SCOPED_TRACE(c.card);
        DealTo(Client(), {c.card});
        StartPlay(Client(), c.card);
        // The second case finds the first one's play still in the list, so it waits for one more
        // than this.
        const std::size_t sent = Plays().size();
        ReleaseAt(*CardOf(Client(), c.card), 0.6f);
        AwaitPlay(sent + 1);
        EXPECT_EQ(Plays().back(), c.sent);
        ASSERT_TRUE(PlayEnds());
        // Neither the pick nor the discard effect may be on the table after the play.
        EXPECT_EQ(Effect<SpecialCardChangeColorPresenter>(), nullptr);
        EXPECT_EQ(Effect<SpecialCardDiscardAllPresenter>(), nullptr);
        NextCase();
    }
}

// A dual colour effect that is not in the catalogue.
class DualPickWithoutEffect : public GondelChangeToDualColorSpecialCard {
public:
    // The key names no effect, so the pick cannot be shown and the discard has to go on without an
    // answer.
    std::string SetKeyedAssetKey() override { return "NoSuchDualEffect"; }
};
class DualDiscardWithoutEffect : public GondelChooseDualDiscardSpecialCard {
public:
    // The discard card gets its pick from this method, so overriding it puts the failing pick in
    // place and leaves the rest of the card as it is.
    std::shared_ptr<GondelChangeColorSpecialCard> GetChangeColorSpecialCard() override {
        return std::make_shared<DualPickWithoutEffect>();
    }
};

TEST_F(DiscardAllTest, ADualDiscardThatCannotAskFallsBackToItsOwnDualColour) {
    // Announced before the play, as the failed pick is logged as an error.
    ExpectErrors({"No colour could be asked for the discard all colour card"});
    Mine().SpecialCardFactory().RegisterCardType(
        "MCS", [] { return std::make_shared<DualDiscardWithoutEffect>(); });
    DealTo(Client(), {"LMCS", "Y3", "B1", "R7"});
    StartPlay(Client(), "LMCS|Y3|B1|R7");
    ReleaseAt(*CardOf(Client(), "LMCS"), 0.6f);
    AwaitPlay(1);
    // S stands in for the missing pick and takes its two colours along, so Y3 and R7 go and B1
    // stays.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{LMCS,S}}"}));
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"B1"}));
    ASSERT_NE(TopOfPile(), nullptr);
    EXPECT_EQ(TopOfPile()->Card()->ToString(), "LMCS");
}

// ---- The opponent's cards ---------------------------------------------------

TEST_F(DiscardAllTest, TheOpponentsListedCardsLeaveWithNumberedSounds) {
    DealTo(Opponent(), std::vector<std::string>(9, ""));
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    audio->Clear();
    // The list holds the six thrown cards and the played RDA at its end, seven in all.
    Answer(FakeMatchScript::OpponentPlay("R1|R2|R3|R4|R5|R6|RDA", 1));
    Watch watch;
    ASSERT_TRUE(WatchUntil(Opponent(), watch, [&] { return play.Completed(); }));
    // The numbering stops at 5, so the sixth card repeats "Discard5".
    EXPECT_EQ(DiscardSounds(), (std::vector<std::string>{"Discard1", "Discard2", "Discard3",
                                                         "Discard4", "Discard5", "Discard5"}));
    EXPECT_EQ(watch.counter, 7);
    // Nine cards dealt less the seven listed leave 2.
    EXPECT_EQ(HandTexts(Opponent()).size(), 2u);
    EXPECT_EQ(table->GetFirstDiscardCard(), "RDA");
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

TEST_F(DiscardAllTest, AnOpponentsDiscardListingOnlyItselfPlaysLikeABasicCard) {
    DealTo(Opponent(), {"", "", ""});
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    audio->Clear();
    Answer(FakeMatchScript::OpponentPlay("RDA", 1));
    ASSERT_TRUE(PlayEnds());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(AllDiscardSounds(), 0u);
    EXPECT_EQ(Effect<SpecialCardDiscardAllPresenter>(), nullptr);
    // Three cards less the played one; no other card may leave the hand.
    EXPECT_EQ(HandTexts(Opponent()).size(), 2u);
    EXPECT_EQ(table->GetFirstDiscardCard(), "RDA");
}

TEST_F(DiscardAllTest, AnOpponentsColourDiscardShowsThePickThenItsCards) {
    DealTo(Opponent(), std::vector<std::string>(5, ""));
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    audio->Clear();
    // The extra data carries the chosen colour B, which the played card later shows as BDA.
    Answer(FakeMatchScript::OpponentPlay("B2|B7|LDAC", 1, R"({"cCr": "B"})"));
    // Stops while the pick is on show, so the next check can prove that no card has been thrown
    // yet.
    ASSERT_TRUE(StepUntil([&] { return Effect<SpecialCardChangeColorPresenter>() != nullptr; },
                          engine::Seconds(2)));
    EXPECT_EQ(AllDiscardSounds(), 0u) << "the pick first";
    ASSERT_TRUE(PlayEnds(engine::Seconds(10)));
    EXPECT_EQ(DiscardSounds(), (std::vector<std::string>{"Discard1", "Discard2"}));
    // Five cards less B2, B7 and the played LDAC leave 2.
    EXPECT_EQ(HandTexts(Opponent()).size(), 2u);
    BaseCardPresenter* played = nullptr;
    for (const auto& card : table->Cards())
        if (card && card->Card() != nullptr && card->Card()->ToString() == "LDAC")
            played = card.Get();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(Shown(played), "BDA");
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// The effect's closing burst: each play plays one, and none outlives its
// particles.
TEST_F(DiscardAllTest, EachPlaysClosingBurstIsGoneOnceItsParticlesHaveEnded) {
    // Counts living systems named "Burst" anywhere in the scene, whether or not they belong to an
    // effect.
    const auto bursts = [] {
        int count = 0;
        for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>())
            count += system->GameObject().Name() == "Burst" && system->IsAlive();
        return count;
    };
    // One deal serves both rounds: each takes three cards, so the hand goes from 8 to 5 to 2.
    DealTo(Opponent(), std::vector<std::string>(8, ""));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay("R1|R2|RDA", 1));
        bool burst = false;
        ASSERT_TRUE(PumpUntil(
            [&] {
                // Remembered over the frames, because the burst may be over by the time the play
                // completes.
                burst = burst || bursts() > 0;
                return play.Completed();
            },
            std::max(engine::Seconds(8), kAnswerWait)));
        // Time for the particles to run out before leftovers are counted.
        StepFor(engine::Seconds(2));
        EXPECT_TRUE(burst) << "the closing bursts";
        int left = 0;
        for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>())
            left += system->GameObject().Name() == "Burst" &&
                    system->GameObject().GetComponentInParent<SpecialCardDiscardAllPresenter>() ==
                        nullptr;
        EXPECT_EQ(left, 0) << "no copy is left behind";
    }
}

}  // namespace
