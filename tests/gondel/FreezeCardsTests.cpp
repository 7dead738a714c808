// The freeze cards in a match: the client's played by finger against the
// peer's "S1" answer, the opponent's in the peer's own "S1", with the
// shipped effect, comets and seat indicators and every wait stepped on the
// engine's clock. Which views freeze is random: checked by counts and sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SpecialCardPlayFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"

namespace {

// Deals both seats, lets one of them play the freeze card BFR and reads back which cards carry a
// frozen view. For the client, ClientFreezes sets the peer's answer first and then releases the
// card by finger; the opponent's plays are pushed in with Answer once the game queue is released.
// In an answer "0" is the opponent's seat and "1" the client's, "ct" is how many cards freeze and
// "fc" names them. PlayEnds must come before the final state is read.
class FreezeCardsTest : public SpecialCardPlayFixture {
protected:
    static GondelFreezeCardView* FreezeOf(BaseCardPresenter* card) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        // A card of another presenter type gives null here, and IsFrozen then counts it as not
        // frozen.
        return gondel != nullptr ? gondel->FreezeCardView() : nullptr;
    }
    static bool IsFrozen(BaseCardPresenter* card) {
        GondelFreezeCardView* view = FreezeOf(card);
        return view != nullptr && view->IsFrozen();
    }
    // The flags follow the seat's storage order, the same that PreFreeze indexes, so flag i
    // belongs to the card frozen as index i.
    static std::vector<bool> FrozenFlags(GondelPlayer& seat) {
        std::vector<bool> flags;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            flags.push_back(IsFrozen(card));
        return flags;
    }
    static int FrozenCount(GondelPlayer& seat) {
        int count = 0;
        for (bool frozen : FrozenFlags(seat))
            count += frozen ? 1 : 0;
        return count;
    }
    // Freezes the seat's cards at those indexes (storage order).
    static void PreFreeze(GondelPlayer& seat, const std::vector<int>& indexes) {
        const std::vector<BaseCardPresenter*> cards = seat.GetAllCardsFromPlayer();
        // Each index has to be below the number of cards dealt, so the seat must be dealt before
        // this is called.
        for (int i : indexes)
            FreezeOf(cards[i])->UpdateIsFrozenState(true);
    }
    // The seat's frozen-out number; "" while it is not frozen out.
    static std::string FrozenOut(GondelPlayer& seat) {
        GondelPlayerPresenter* presenter = seat.GondelPresenter();
        GondelPlayerView* view = presenter != nullptr ? presenter->GondelView() : nullptr;
        GondelPlayerFreezeView* freeze = view != nullptr ? view->OwnFreezeView() : nullptr;
        // A seat without a presenter, view or freeze view also reads as "", so an empty answer
        // alone does not show that the number can appear.
        if (freeze == nullptr || !freeze->IsFrozen())
            return "";
        return freeze->_freezeIndicatorText->GetText();
    }
    // The client plays its freeze card; the answer carries that result.
    void ClientFreezes(const std::vector<std::string>& hand, const std::string& result) {
        DealTo(Client(), hand);
        // The answer has to be in place before the card is released, because the peer replies to
        // the play itself.
        script.SetPlayAnswer(0, "", result);
        std::string playable;
        for (const std::string& c : hand)
            playable += (playable.empty() ? "" : "|") + c;
        StartPlay(Client(), playable);
        // Plays from earlier cases stay in the list, so the wait is for one more than there were
        // and not for the first.
        const std::size_t sent = Plays().size();
        // The hand's first card is the one released, so callers list the freeze card first. A
        // second card keeps the hand from emptying, which would change how the play ends.
        ReleaseAt(*CardOf(Client(), hand.front()), 0.6f);
        AwaitPlay(sent + 1);
    }
};

// ---- The client's card --------------------------------------------------------

TEST_F(FreezeCardsTest, TheClientsFreezeMarksNotFrozenViewsFirst) {
    struct Case {
        std::vector<int> preFrozen;
        int named;
        int frozenAfter;
    };
    // 3 of 4 not frozen; only 2 not frozen: both plus one frozen one.
    for (const Case& c : {Case{{1}, 3, 4}, Case{{0, 2, 4}, 3, 5}}) {
        // Five cards are dealt and the answer asks for three. With one frozen, three of the four
        // free ones join it, making 4. With three frozen only two are free; both freeze, the third
        // mark falls on a frozen card, and the total is 5.
        SCOPED_TRACE(c.preFrozen.size());
        // The opponent's cards have no text on the client's side, so the answer can give only a
        // number and the client picks the views.
        DealTo(Opponent(), std::vector<std::string>(5, ""));
        PreFreeze(Opponent(), c.preFrozen);
        ClientFreezes({"BFR", "R5"},
                      R"({"cCr":"G","fCd":{"fPd":{"0":{"ct":)" + std::to_string(c.named) + "}}}}");
        ASSERT_TRUE(PlayEnds());
        EXPECT_EQ(FrozenCount(Opponent()), c.frozenAfter);
        for (int i : c.preFrozen)
            EXPECT_TRUE(FrozenFlags(Opponent())[i]) << "stays frozen";
        EXPECT_EQ(FrozenOut(Opponent()), "");
        ASSERT_NE(TopOfPile(), nullptr);
        EXPECT_EQ(TopOfPile()->Card()->Type, "G") << "its new colour at once";
        NextCase();
    }
}

TEST_F(FreezeCardsTest, TheSeatShowsFrozenOutOnlyAfterTheCometsAndOnlyWithTargets) {
    struct Case {
        int named;
        const char* shown;
    };
    // Both answers say the seat is frozen out and differ only in the number of cards. With 0 cards
    // there is no target and the number stays hidden.
    for (const Case& c : {Case{0, ""}, Case{2, "2"}}) {
        SCOPED_TRACE(c.named);
        DealTo(Opponent(), std::vector<std::string>(4, ""));
        ClientFreezes({"BFR", "R5"}, R"({"cCr":"B","fCd":{"fPd":{"0":{"ct":)" +
                                         std::to_string(c.named) + R"(,"ifo":true,"fotl":2}}}})");
        if (c.named > 0) {
            // The wait stops as soon as the cards are frozen, before the play ends, to catch the
            // moment when the seat must not show its number yet.
            ASSERT_TRUE(
                StepUntil([&] { return FrozenCount(Opponent()) == c.named; }, engine::Seconds(3)));
            EXPECT_EQ(FrozenOut(Opponent()), "") << "the comets first";
        }
        ASSERT_TRUE(PlayEnds(engine::Seconds(8)));
        EXPECT_EQ(FrozenOut(Opponent()), c.shown);
        NextCase();
    }
}

TEST_F(FreezeCardsTest, AsTheGamesLastCardTheFreezeShowsNothing) {
    DealTo(Opponent(), std::vector<std::string>(3, ""));
    // Clips from the dealing and the start of the match are dropped, so the counts below see only
    // this play.
    audio->Clear();
    ClientFreezes({"BFR"}, R"({"cCr":"B","fCd":{"fPd":{"0":{"ct":2}}}})");
    ASSERT_TRUE(PlayEnds());
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1{{BFR,R}}"})) << "the choice goes out with it";
    // The play has already ended; two more seconds give a late effect or comet the chance to show
    // itself before its absence is checked.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Effect<SpecialCardFreezePresenter>(), nullptr);
    EXPECT_EQ(FrozenCount(Opponent()), 0);
    const std::vector<std::string> clips = audio->PlayedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Freeze_Set_Card"), 0);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Freeze_Comet"), 0);
}

TEST_F(FreezeCardsTest, AsTheHandsLastCardThePlayEndsWhileTheCometsFly) {
    // Two phases, the client in the first: its hand empties, the game goes on.
    Phases(2, 1);
    DealTo(Opponent(), std::vector<std::string>(3, ""));
    ClientFreezes({"BFR"}, R"({"cCr":"B","fCd":{"fPd":{"0":{"ct":2}}}})");
    ASSERT_TRUE(PlayEnds());
    // Unlike the game's last card, this one does freeze its targets. The state is complete when
    // the play ends, although the effect is still running.
    EXPECT_EQ(FrozenCount(Opponent()), 2) << "frozen in state at once";
    ASSERT_NE(Effect<SpecialCardFreezePresenter>(), nullptr) << "the comets still fly";
}

// ---- The opponent's card -------------------------------------------------------

TEST_F(FreezeCardsTest, TheOpponentsFreezeMarksTheNamedCardsOfTheClient) {
    struct Case {
        const char* frozenCards;
        int named;
        std::vector<std::string> expectFrozen;  // by card text, not-frozen ones only
    };
    DealTo(Client(), {"R5", "R5", "R5", "B2", "G7"});
    // One red 5 is frozen beforehand. The answer names R5 twice, and both must go to the other two
    // red 5s instead of falling on this one.
    PreFreeze(Client(), {0});
    DealTo(Opponent(), std::vector<std::string>(4, ""));
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay(
        "BFR", 1, R"({"cCr":"Y","fCd":{"fPd":{"1":{"ct":3,"fc":"R5|R5|Y9"}}}})"));
    ASSERT_TRUE(PlayEnds());
    // One card frozen before and two named red 5s make 3. Y9 matches nothing in the hand, and no
    // other card is taken in its place.
    ASSERT_TRUE(StepUntil([&] { return FrozenCount(Client()) == 3; }, engine::Seconds(3)));
    const std::vector<bool> flags = FrozenFlags(Client());
    int redFives = 0;
    // Flags and hand texts are read with the same index, so both have to list the seat in one
    // order.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            redFives += HandTexts(Client())[i] == "R5" ? 1 : 0;
    EXPECT_EQ(redFives, 3) << "the two other red 5s join the frozen one; Y9 is not held";
    // The count is read again after three more seconds, so a freeze that arrives late would be
    // caught.
    StepFor(engine::Seconds(3));
    EXPECT_EQ(FrozenCount(Client()), 3);
}

TEST_F(FreezeCardsTest, TheOpponentsCardTakesItsColourASecondAfterItIsShown) {
    DealTo(Client(), {"R5", "B2"});
    DealTo(Opponent(), std::vector<std::string>(4, ""));
    StartPlay(Opponent(), "");
    ReleaseGameQueue();
    Answer(FakeMatchScript::OpponentPlay("BFR", 1,
                                         R"({"cCr":"Y","fCd":{"fPd":{"1":{"ct":1,"fc":"B2"}}}})"));
    ASSERT_TRUE(
        StepUntil([&] { return table->GetFirstDiscardCard() == "BFR"; }, engine::Seconds(2)));
    // The time is taken on the frame where the card is first seen as BFR, and the end is likewise
    // seen on a frame. The tolerance of 0.1 s leaves room for that.
    const double shown = engine::Time::Time();
    ASSERT_TRUE(
        StepUntil([&] { return table->GetFirstDiscardCard() == "YFR"; }, engine::Seconds(3)));
    EXPECT_NEAR(engine::Time::Time() - shown, 1.0, 0.1);
    ASSERT_TRUE(PlayEnds());
}

// ---- Bad answers ----------------------------------------------------------------

TEST_F(FreezeCardsTest, ABadFreezeAnswerFreezesNothingAndKeepsTheColour) {
    struct Case {
        const char* result;
        const char* shown;
    };
    // In the first answer the colour is good and only the seat is wrong, so the card still turns
    // yellow. In the other two the colour cannot be used, once an unknown letter and once a number
    // instead of text, and the card stays BFR.
    const std::vector<Case> cases{
        // The block names the opponent's own seat only.
        {R"({"cCr":"Y","fCd":{"fPd":{"0":{"ct":2,"fc":"R5|B2"}}}})", "YFR"},
        {R"({"cCr":"Q","fCd":{"fPd":{"1":{"ct":1,"fc":"R5"}}}})", "BFR"},
        {R"({"cCr":7})", "BFR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The log line is checked in each case, for its absence too, so what an earlier case wrote
        // must be gone.
        Logs().Clear();
        DealTo(Client(), {"R5", "B2"});
        DealTo(Opponent(), std::vector<std::string>(3, ""));
        StartPlay(Opponent(), "");
        ReleaseGameQueue();
        Answer(FakeMatchScript::OpponentPlay("BFR", 1, c.result));
        ASSERT_TRUE(PlayEnds());
        StepFor(engine::Seconds(3));
        EXPECT_EQ(table->GetFirstDiscardCard(), c.shown);
        const bool keepsColour = std::string(c.shown) == "BFR";
        // The two go together: a card left in its old colour must have been reported, and one that
        // changed must not have been.
        EXPECT_EQ(CountLines("Freeze card answered without a color") > 0, keepsColour);
        if (!keepsColour) {
            EXPECT_EQ(FrozenCount(Client()), 0);
        }
        NextCase();
    }
}

}  // namespace
