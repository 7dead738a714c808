// The phases overlay from its shipped template as the phase step drives it:
// the rows at the start of a match, the celebration of a completed phase
// with its strip text, star flight and events, the wait for flying cards, a
// reconnect, the end of the game, and the ways a celebration can go wrong,
// after each of which the caller still goes on exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/services/TaskType.h"
#include "engine/core/Random.h"
#include "gondel/PhasesFixture.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

namespace {

using ::testing::ElementsAre;

// Adds one shared log to the phases fixture: Listen and Complete both append to `order`, so a test
// can compare the view's events and the caller's callback as a single sequence. Without Listen the
// log can hold only "callback".
class GondelPhasesTest : public PhasesFixture {
protected:
    // Records the view's two events and the caller's callback, in order.
    void Listen() {
        View().OnPhaseAnimationStarCometDone.Add([this] { order.push_back("star landed"); });
        View().OnPhaseAnimationFinished.Add([this] { order.push_back("finished"); });
    }
    engine::Task<void> Complete(std::shared_ptr<PhaseDataModel> data) {
        // The callback and the returned task are two separate signals. The callback runs when the
        // star lands, while the task completes only after the overlay has finished, so a test must
        // not take one for the other.
        return presenter->CompletePhase(std::move(data), [this] { order.push_back("callback"); });
    }
    long Count(const std::string& what) const {
        return std::count(order.begin(), order.end(), what);
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
    template <typename T>
    bool Shown(const engine::Ref<T>& part) {
        return part->GameObject().ActiveSelf();
    }

    std::vector<std::string> order;
};

TEST_F(GondelPhasesTest, AtTheStartOfAMatchBothRowsAreEmptyAndCompletingShowsNothing) {
    LoadOverlay(5);
    Listen();
    EXPECT_EQ(Row(true), ".....");
    EXPECT_EQ(Row(false), ".....");

    // With no advancing player there is nothing to celebrate, but the callback must still run,
    // because the caller waits for it before going on.
    engine::Task<void> done = Complete(Advanced(1, 1, nullptr));
    StepFrames(2);
    EXPECT_TRUE(done.Completed());
    EXPECT_THAT(order, ElementsAre("callback"));
    EXPECT_EQ(Row(true), ".....");
    EXPECT_FALSE(Shown(Celebration()._clientStarOverlayView));
    EXPECT_FALSE(Shown(Celebration()._opponentStarOverlayView));
    EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(GondelPhasesTest, InitializeRefusesAMatchRecordWithoutTheGondelStartOfGame) {
    LoadOverlay(5);
    // This provider holds the framework's start-of-game record instead of Gondel's, which is the
    // one that carries the phase model. Initialize must throw rather than draw rows it has no data
    // for, and a null provider is refused in the same way.
    GameDataProvider plain(nullptr, nullptr, nullptr, nullptr);
    plain.SetGameData(std::make_shared<StartGameCommandDTO>(1, UsersData(), 0, 0, 20));
    EXPECT_THROW(presenter->Initialize(&plain), std::logic_error);
    EXPECT_THROW(presenter->Initialize(nullptr), std::logic_error);
}

TEST_F(GondelPhasesTest, TheClientCompletingPhaseTwoOfFiveFliesTheStarIntoSlotTwo) {
    LoadOverlay(5);
    Listen();
    // The seed makes the strip text repeatable. The check below seeds again and takes one draw
    // from 0 to 5, so the text has to be the first thing drawn after the seed.
    engine::Random::Seed(7);
    // The numbers are the phases the sides are now on, not the ones completed: client phase 3
    // means two completed phases, so the star flies to slot two and the row ends as "xx...".
    engine::Task<void> done = Complete(Advanced(3, 1, &client));
    Step();
    ASSERT_TRUE(Shown(Celebration()._clientStarOverlayView));
    EXPECT_FALSE(Shown(Celebration()._opponentStarOverlayView));
    EXPECT_TRUE(Shown(Celebration()._clientTextHolder));
    EXPECT_FALSE(Shown(Celebration()._opponentTextHolder));
    const std::vector<std::string>& texts = Celebration().clientWinTexts;
    const std::string strip = Celebration()._clientStripText->GetText();
    EXPECT_NE(std::find(texts.begin(), texts.end(), strip), texts.end()) << strip;
    // The same seed draws the same text.
    engine::Random::Seed(7);
    EXPECT_EQ(texts[static_cast<std::size_t>(engine::Random::Range(0, 6))], strip);
    // While the star is flying, the overlay shows only the phase completed earlier. The second
    // slot fills on landing.
    EXPECT_EQ(CelebrationRow(true), "x....");

    ASSERT_TRUE(StepUntil([&] { return !order.empty(); }, engine::Seconds(2)));
    EXPECT_THAT(order, ElementsAre("star landed", "callback"));
    EXPECT_EQ(CelebrationRow(true), "xx...");
    EXPECT_TRUE(Plays(*Slots(*Celebration()._clientStarContainer)[1], "StarFill_StarSlot_Phases"));
    // The advancing row shows the slot just filled with its entry clip.
    EXPECT_EQ(Row(true), "xx...");
    // The same phase has index 1 in the celebration's container and index 3 in the client's
    // progress row, so an index for one container does not fit the other.
    EXPECT_TRUE(Plays(*Slots(*Rows()._playerPhaseProgress)[3], "GondelPhaseSlot_Entry"));
    EXPECT_FALSE(done.Completed());

    ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, engine::Seconds(2)));
    EXPECT_THAT(order, ElementsAre("star landed", "callback", "finished"));
    EXPECT_FALSE(Shown(Celebration()._clientStarOverlayView));
    EXPECT_EQ(Row(true), "xx...");
    EXPECT_EQ(Row(false), ".....");
    EXPECT_FALSE(Plays(*Slots(*Rows()._playerPhaseProgress)[3], "GondelPhaseSlot_Entry"));
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("PlayerPhaseWon"));
}

TEST_F(GondelPhasesTest, TheStripAndHoldersFollowTheSideAndItsLastPhase) {
    struct Case {
        const char* name;
        int clientPhase, opponentPhase;
        bool clientAdvances;
        const char* state;
        bool clientHolder, opponentHolder;
        const char* strip;  // null: not checked
        const char* sound;
    };
    const Case cases[] = {
        {"client's last phase", 6, 2, true, "Player_PhaseWon_Entry", true, false, "You Win",
         "PlayerPhaseWon"},
        {"opponent's phase 2", 2, 3, false, "Opponent_PhaseWon_Entry+Exit", false, false, nullptr,
         "OpponentPhaseWon"},
        {"opponent's last phase", 3, 6, false, "Opponent_PhaseWon_Entry+Exit", false, true, nullptr,
         "OpponentPhaseWon"},
    };
    // All cases share one test, so each loads a new overlay and empties the played clips first.
    // Otherwise the check for exactly one sound would also count the sounds of earlier cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadOverlay(5);
        audio->Clear();
        IPlayer* advancing = c.clientAdvances ? static_cast<IPlayer*>(&client) : &opponent;
        engine::Task<void> done = Complete(Advanced(c.clientPhase, c.opponentPhase, advancing));
        Step();
        GondelPhaseStarContainerView& overlay = Celebration();
        EXPECT_TRUE(overlay._animator->GetCurrentStateInfo(0).IsName(c.state));
        EXPECT_EQ(Shown(overlay._clientStarOverlayView), c.clientAdvances);
        EXPECT_EQ(Shown(overlay._opponentStarOverlayView), !c.clientAdvances);
        EXPECT_EQ(Shown(overlay._clientTextHolder), c.clientHolder);
        EXPECT_EQ(Shown(overlay._opponentTextHolder), c.opponentHolder);
        if (c.strip != nullptr) {
            EXPECT_EQ(overlay._clientStripText->GetText(), c.strip);
        }
        ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, engine::Seconds(4)));
        EXPECT_THAT(audio->PlayedClips(), ElementsAre(c.sound));
        // A side on phase n has n - 1 filled slots out of five: phase 3 gives "xx..." and phase 6
        // gives "xxxxx". The phases in the table must stay within 1 to 6, because a negative count
        // would wrap in the cast.
        EXPECT_EQ(Row(true), std::string(static_cast<std::size_t>(c.clientPhase - 1), 'x') +
                                 std::string(static_cast<std::size_t>(6 - c.clientPhase), '.'));
        EXPECT_EQ(Row(false), std::string(static_cast<std::size_t>(c.opponentPhase - 1), 'x') +
                                  std::string(static_cast<std::size_t>(6 - c.opponentPhase), '.'));
        // Clear only requests the destruction of the indicator. The extra frame lets it go before
        // the next case loads its overlay.
        presenter->Clear();
        Step();
    }
}

TEST_F(GondelPhasesTest, APhaseCompletedWhileCardsFlyWaitsForTheCardsToLand) {
    LoadOverlay(5);
    // This flag belongs to the class, not to one card, so the celebration sees it without any card
    // on the table. It has to be lowered again for the wait to end.
    GondelPlayCard::IsCardsAnimating = true;
    engine::Task<void> done = Complete(Advanced(1, 2, &opponent));
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(Shown(Celebration()._opponentStarOverlayView));
    EXPECT_EQ(Row(false), ".....");
    EXPECT_TRUE(order.empty());

    GondelPlayCard::IsCardsAnimating = false;
    StepFrames(2);
    EXPECT_TRUE(Shown(Celebration()._opponentStarOverlayView));
    ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, engine::Seconds(3)));
    EXPECT_EQ(Row(false), "x....");
}

TEST_F(GondelPhasesTest, AReconnectRedrawsTheRowsFromTheRecordWithoutACelebration) {
    LoadOverlay(5);
    Listen();
    // The rows must follow the model inside this record. The advancing player is set on purpose:
    // the record looks as if a phase had just been completed, and a reconnect still must not
    // celebrate it.
    GondelReconnectCommandDTO record(ReconnectCommandDTO(0, 1, UsersData(), 20, 1, 3, 1, 0, 1, 15));
    record.PhaseDataModel = std::make_shared<PhaseDataModel>(5);
    record.PhaseDataModel->UpdateClientPhases(3);
    record.PhaseDataModel->UpdateOpponentPhases(2);
    record.PhaseDataModel->LastAdvancingPlayer = &client;
    presenter->Reconnect(record);
    StepFor(engine::Seconds(3));
    EXPECT_EQ(Row(true), "xx...");
    EXPECT_EQ(Row(false), "x....");
    EXPECT_FALSE(Shown(Celebration()._clientStarOverlayView));
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(GondelPhasesTest, ClearEmptiesTheRowsHidesTheOverlayAndDestroysTheIndicator) {
    LoadOverlay(4);
    Phases().UpdateClientPhases(3);
    // The record is built in place and shares the game's own phase model, so the client phase 3
    // set above shows as "xx.." on the four-slot row.
    presenter->Reconnect([&] {
        GondelReconnectCommandDTO record(
            ReconnectCommandDTO(0, 1, UsersData(), 20, 1, 3, 1, 0, 1, 15));
        record.PhaseDataModel = game->PhaseDataModel;
        return record;
    }());
    ASSERT_EQ(Row(true), "xx..");
    // The reference is taken before Clear and turns false once the object is destroyed, which
    // happens only in the next frame. The rows read "" rather than "....", since the slots
    // themselves are removed.
    engine::Ref<engine::GameObject> indicator(&presenter->GameObject());
    presenter->Clear();
    EXPECT_EQ(Row(true), "");
    EXPECT_EQ(Row(false), "");
    EXPECT_FALSE(Shown(Celebration()._clientStarOverlayView));
    Step();
    EXPECT_FALSE(indicator);
}

// Each way a celebration ends early or never starts: the caller goes on
// once, the view raises each event at most once, and nothing arrives later.
TEST_F(GondelPhasesTest, EveryCelebrationThatGoesWrongStillLetsTheCallerGoOnOnce) {
    enum class Fault { NoOverlay, Dropped, NoSlot, IndicatorCleared };
    struct Case {
        const char* name;
        Fault fault;
        const char* line;
        std::vector<std::string> order;
        const char* clientRow;
    };
    // The first three faults leave the view alive, so both events and the callback come in the
    // usual order. A cleared indicator has no view left to raise events, so only the callback
    // remains and there is no row to read.
    const std::vector<Case> cases = {
        {"celebration that throws",
         Fault::NoOverlay,
         "The phase celebration failed",
         {"star landed", "callback", "finished"},
         "xx..."},
        {"celebration dropped",
         Fault::Dropped,
         "The phase celebration was dropped",
         {"star landed", "callback", "finished"},
         "xx..."},
        {"no slot for the phase",
         Fault::NoSlot,
         "no slot for phase 0 of 5",
         {"star landed", "callback", "finished"},
         "....."},
        {"indicator cleared",
         Fault::IndicatorCleared,
         "went away during its drawing",
         {"callback"},
         nullptr},
    };
    ExpectErrors({"The phase celebration failed", "no slot for phase"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        LoadOverlay(5);
        Listen();
        // Log lines add up over the cases, so the check compares with the count before this case
        // instead of with one.
        const std::size_t before = LinesWith(c.line);
        if (c.fault == Fault::NoOverlay)
            View()._StarsContainerOverlayView = {};
        // The client is said to advance while still on phase 1.
        engine::Task<void> done = c.fault == Fault::NoSlot ? Complete(Advanced(1, 2, &client))
                                                           : Complete(Advanced(3, 1, &client));
        // This stops in the middle of the celebration, before the star has landed: the cleared
        // case expects no "star landed" in its log.
        StepFor(engine::Milliseconds(300));
        if (c.fault == Fault::Dropped)
            tasks->CancelAllTasksOfType({TaskType::Animation});
        if (c.fault == Fault::IndicatorCleared)
            presenter->Clear();
        ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, engine::Seconds(4)));
        EXPECT_FALSE(done.IsFaulted() || done.IsCanceled());
        // The extra time gives a late event or a second callback the chance to arrive and spoil
        // the comparison of `order`.
        StepFor(engine::Seconds(3));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(LinesWith(c.line), before + 1);
        if (c.clientRow != nullptr) {
            EXPECT_EQ(Row(true), c.clientRow);
            presenter->Clear();
        }
        Step();
    }
}

}  // namespace
