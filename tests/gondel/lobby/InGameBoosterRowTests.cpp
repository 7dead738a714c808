// The shipped in-game booster row as the in-game booster step makes and
// drives it in a match against the loopback peer: the buttons a "B4" shows,
// a tap that sends "B5", the answer's card thrown and handed to play, and a
// throw that a reconnect, the end of the match or a missing animator layer
// cuts short; the hint of one button; the throw's sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InGameBoosterMatchFixture.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterPresenter.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/PointerInjector.h"
#include "support/RecordingHaptics.h"

namespace {

constexpr const char* kRow = "GondelInGameBoosters";

// Drives the row through the booster step and the messages of a match, where the inventory tests
// call the presenter themselves. The row pointer is set by each StepWithRow and is good only while
// that step keeps its row, so it must not be used after the match has ended or the boosters were
// cleared.
class InGameBoosterRowTest : public InGameBoosterMatchFixture {
protected:
    // The step with its row made from `status`, the buttons' entry over.
    PlayerInGameBoosterGameStep& StepWithRow(const std::string& status) {
        // The step is made before the status is delivered, since it is the status that makes it
        // build its row. The row appears some frames later, and the extra second lets the entry
        // animations finish so that they don't mix with what a test measures.
        PlayerInGameBoosterGameStep& made = InGameStep(kRow);
        DeliverGame(status);
        EXPECT_TRUE(StepUntil([&] { return made.Presenter() != nullptr; }, engine::Seconds(2)));
        StepFor(engine::Seconds(1));
        row = dynamic_cast<PlayerInGameBoosterPresenter*>(made.Presenter());
        EXPECT_NE(row, nullptr);
        return made;
    }
    InGameBoosterItemView& Button(const std::string& card) {
        InGameBoosterItemView* item = row->View->ItemFor(card);
        EXPECT_NE(item, nullptr) << card;
        return *item;
    }
    // An empty reference, or one whose object was destroyed, counts as not shown.
    bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    std::string CountOf(const std::string& card) {
        engine::GameObject* stock = Button(card)._inGameBoosterInventoryView.Get();
        // Reads the label by its place in the template, so renaming or moving Count or Label there
        // breaks this helper.
        engine::Transform* label = stock->Transform().FindByPath("Count/Label");
        return label->GameObject().GetComponent<engine::Text>()->GetText();
    }
    // Taps the button as a player does, and lets the request reach the peer.
    void Tap(const std::string& card) {
        PointerInjector pointer([this] { Step(); });
        // Comes before the click so that the play the tap asks for is not held up behind the
        // queue.
        ReleaseGameQueue();
        pointer.Click(Button(card).GameObject());
        FlushClient();
    }
    std::size_t LightImpacts() {
        std::size_t n = 0;
        // Counts from the start of the test, since the recorded entries are never cleared here;
        // each comparison adds 0 or 1.
        for (const auto& entry : device.Haptics().Entries())
            n += entry.op == RecordingHaptics::Op::Preset &&
                 entry.kind == device::HapticKind::LightImpact;
        return n;
    }
    // Cards now on the row's throw parent.
    std::size_t CardsInFlight() {
        engine::Transform* parent = row->GameObject().Transform().FindByPath("ThrowParent");
        // A row without a throw parent counts as having no cards in flight.
        return parent != nullptr ? parent->ChildCount() : 0;
    }

    PlayerInGameBoosterPresenter* row = nullptr;
    CatalogueContentContainerAdapter goodsContainers;
};

}  // namespace

TEST_F(InGameBoosterRowTest, AStatusWithEveryBoosterHiddenMakesNoRow) {
    PlayerInGameBoosterGameStep& step = InGameStep(kRow);
    DeliverGame(kAllHidden);
    // There is no event to wait for when nothing should happen, so the test gives the step a full
    // second to make a row by mistake.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(step.Presenter(), nullptr);
    EXPECT_EQ(ObjectsUnderContainer(), 0);
}

TEST_F(InGameBoosterRowTest, EachBoosterShowsByItsStatusAndRecordsWithoutAButtonAreSkipped) {
    // The second field is the status (0 hidden, 1 locked, 2 active), the third the level a locked
    // button shows and the fifth the stock. LXX is active with a stock of 1, but the template has
    // no button for it.
    StepWithRow(
        "B4{777,1,{{LD4,2,5,10,3,{}},{LFR,1,7,10,0,{}},{LKP,0,1,10,0,{}},"
        "{LXX,2,1,10,1,{}}}}");
    EXPECT_TRUE(Button("LD4").GameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown(Button("LD4")._lockedOverlay));
    EXPECT_EQ(CountOf("LD4"), "3");

    EXPECT_TRUE(Button("LFR").GameObject().ActiveInHierarchy()) << "locked still shows";
    EXPECT_TRUE(Shown(Button("LFR")._lockedOverlay));
    EXPECT_EQ(Button("LFR")._boosterMinLevel->GetText(), "7");

    // ActiveSelf shows that the button itself is switched off, not merely one of its parents.
    EXPECT_FALSE(Button("LKP").GameObject().ActiveSelf()) << "hidden";
    EXPECT_EQ(row->View->ItemFor("LXX"), nullptr);
}

TEST_F(InGameBoosterRowTest, ATapSendsThePlayAndTheAnswersCardIsThrownThenPlayedOnce) {
    PlayerInGameBoosterGameStep& step = StepWithRow(kStatus);
    // Taken before the tap, because the count of released tasks runs on through the whole test and
    // only the difference belongs to this play.
    const std::size_t released = Released("PlayBoosterTask");
    Tap("LD4");
    ASSERT_EQ(Received("B5"), std::vector<std::string>{"B5{LD4}"});

    // The card is played only after the peer's answer has come back and the throw has run, so this
    // waits on the result and not on a number of frames.
    ASSERT_TRUE(PumpUntil([&] { return !played.empty(); }, engine::Seconds(10)));
    EXPECT_EQ(played, std::vector<std::string>{"LD4"}) << "revealed as the server's booster";
    EXPECT_EQ(CountOf("LD4"), "2") << "the answer's balance";
    EXPECT_EQ(Balance("G"), 120);
    EXPECT_EQ(LightImpacts(), 2u) << "the tap's and the reveal's";
    EXPECT_THAT(*audio, Played("IGB_PlusFour_Play"));
    StepFrames(3);
    EXPECT_EQ(Released("PlayBoosterTask"), released + 1);
    EXPECT_EQ(row->CardToThrow(), nullptr) << "handed to play";
    // Checked again after the extra frames, so a second handover of the same card would show.
    EXPECT_EQ(played.size(), 1u);
    (void)step;
}

TEST_F(InGameBoosterRowTest, AReconnectMidThrowDestroysTheFlyingCardAndFillsOnlyNewButtons) {
    StepWithRow("B4{777,1,{{LD4,2,5,10,3,{}}}}");
    const std::size_t released = Released("PlayBoosterTask");
    Tap("LD4");
    // Stops while the card exists but has not yet been handed over, which is the window a
    // reconnect has to clean up.
    ASSERT_TRUE(PumpUntil([&] { return row->CardToThrow() != nullptr; }, engine::Seconds(10)));
    // The reference turns empty when the card is destroyed, which a raw pointer could not show.
    const engine::Ref<BaseCardPresenter> flying(row->CardToThrow());

    const std::size_t entries = CountLines("Playing entry animation for");
    // Works on a copy so that the provider's own list stays as it was. LD4 is carried over
    // unchanged and LFR is added, which gives one button already filled and one new to the row.
    auto now = std::make_shared<InGameBoostersData>(*provider->InGameBoostersData());
    InGameBoosterData lfr;
    lfr.Card = "LFR";
    lfr.BoosterViewStatus = InGameBoosterViewStatus::Active;
    lfr.Balance = 1;
    now->Boosters.push_back(lfr);
    row->Reconnect(now);
    StepFrames(3);

    EXPECT_EQ(CountLines("PlayBoosterCard flow cancelled due to reconnection"), 1u);
    EXPECT_FALSE(flying) << "the flying card is destroyed";
    EXPECT_EQ(CardsInFlight(), 0u);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(CountLines("Playing entry animation for LFR"), 1u) << "never filled";
    EXPECT_EQ(CountLines("Playing entry animation for"), entries + 1) << "LD4 was filled";
    // The cancelled flow must still release its task, or the game queue would wait for it without
    // end.
    EXPECT_EQ(Released("PlayBoosterTask"), released + 1) << "the step goes on";
}

// A card handed to play has left the row: the fixture's handler moves it under the table, so
// neither the cleanup of a reconnect nor the removal of the row may reach it.
TEST_F(InGameBoosterRowTest, APlayedCardOutlivesALaterReconnectAndTheEndOfTheMatch) {
    PlayerInGameBoosterGameStep& step = StepWithRow(kStatus);
    Tap("LD4");
    ASSERT_TRUE(PumpUntil([&] { return !played.empty(); }, engine::Seconds(10)));
    StepFrames(2);
    ASSERT_TRUE(playedCard);

    row->Reconnect(provider->InGameBoostersData());
    StepFrames(2);
    EXPECT_TRUE(playedCard) << "after a reconnect";

    DeliverGame(kEndOfGame);
    StepFrames(3);
    EXPECT_EQ(step.Presenter(), nullptr) << "the row is gone";
    EXPECT_TRUE(playedCard) << "after the end of the match";
}

TEST_F(InGameBoosterRowTest, AThrowCutShortStillLetsTheStepReleaseTheQueue) {
    struct Case {
        const char* name;
        bool endMatchMidThrow;
        std::size_t plays;
    };
    // Without its animator layer the throw cannot be timed, yet the card is still played once.
    // When the match ends, the card is dropped and not played. Both ways release the task exactly
    // once.
    for (const Case& c :
         {Case{"no such animator layer", false, 1}, Case{"the match ends mid-throw", true, 0}}) {
        SCOPED_TRACE(c.name);
        if (!c.endMatchMidThrow)
            ExpectErrors({"Couldn't find Animator Boosters V2 Layer"});
        // Both cases share the fixture's list, so the card played in the first would otherwise
        // count in the second.
        played.clear();
        PlayerInGameBoosterGameStep& step = StepWithRow(kStatus);
        if (!c.endMatchMidThrow)
            row->View->_throwCardAnimatorLayerName = "No Such Layer";
        const std::size_t released = Released("PlayBoosterTask");
        Tap("LD4");
        // Without the layer the card can be handed over before a frame with a card in flight is
        // seen, so either sign that the throw has begun will do.
        ASSERT_TRUE(PumpUntil([&] { return row->CardToThrow() != nullptr || !played.empty(); },
                              engine::Seconds(10)));
        if (c.endMatchMidThrow)
            step.ClearInGameBoosters();
        StepFor(engine::Seconds(1));
        EXPECT_EQ(played.size(), c.plays);
        EXPECT_EQ(Released("PlayBoosterTask"), released + 1);
        if (!c.endMatchMidThrow) {
            EXPECT_EQ(CountLines("Couldn't find Animator Boosters V2 Layer"), 1u);
        }
        // Removes the row and then the step, so that the next case starts from a single new one.
        // In the second case this is a repeated call, which must do no harm.
        step.ClearInGameBoosters();
        engine::Destroy(&step.GameObject());
        StepFrames(2);
    }
}

TEST_F(InGameBoosterRowTest, AHintLastsItsClipTimesOrWithoutOneUntilCancelled) {
    StepWithRow("B4{777,1,{{LD4,2,5,10,3,{}},{LFR,2,1,10,1,{}}}}");
    engine::CancellationTokenSource timed;
    auto hint = row->RunBoosterHintAnimation("LD4", 2, nullptr, timed.Token());
    // Two runs of 0.8 s make 1.6 s: at 1.5 s the hint must still be running, and at 1.7 s it must
    // be over.
    StepFor(engine::Seconds(1.5));
    EXPECT_FALSE(hint.Completed());
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(hint.Completed()) << "two lengths of the 0.8 s hint clip";
    EXPECT_EQ(CountLines("Waiting for booster hint animation: 1.6s (0.8s x 2 times)"), 1u);
    timed.Cancel();

    // No animator, so no hint clip: the button's hint alone, until cancelled.
    Button("LFR")._animator = {};
    engine::CancellationTokenSource open;
    auto endless = row->RunBoosterHintAnimation("LFR", 2, nullptr, open.Token());
    // Far longer than the 1.6 s above, to show that the repeat count of 2 ends nothing when no
    // clip length is known.
    StepFor(engine::Seconds(5));
    EXPECT_FALSE(endless.Completed());
    EXPECT_EQ(CountLines("Waiting for booster hint animation (unknown duration) for LFR"), 1u);
    open.Cancel();
    StepFrames(2);
    // Cancelling completes the hint task, so whoever awaits it is not left hanging.
    EXPECT_TRUE(endless.Completed());
    EXPECT_EQ(CountLines("Booster hint animation for LFR was cancelled"), 1u);
}

TEST_F(InGameBoosterRowTest, TheThrowSoundIsTheCardsOwnOrTheDefault) {
    StepWithRow(kStatus);
    struct Case {
        const char* card;
        const char* clip;
    };
    // LD4 has a clip of its own, while LFR has none and falls back to BoosterCardAppear.
    for (const Case& c : {Case{"LD4", "IGB_PlusFour_Play"}, Case{"LFR", "BoosterCardAppear"}}) {
        SCOPED_TRACE(c.card);
        auto* thrower = row->View->_throwCard.Get();
        ASSERT_NE(thrower, nullptr);
        // Asks the thrower for the sound alone, so no card is thrown and no message is sent.
        thrower->PlayBoosterThrowSound(c.card);
        StepFrames(3);
        EXPECT_THAT(*audio, Played(c.clip));
    }
}

TEST_F(InGameBoosterRowTest, AnOutOfStockTapWithTheGemsSendsTheSamePlayAsABoosterInStock) {
    // The price's good view, as the platform's goods views give it.
    QuarloGoodsViewManager::Initialize(nullptr, &goodsContainers);
    StepWithRow("B4{777,1,{{LD4,2,5,10,0,{{G,30}}}}}");
    ASSERT_TRUE(Shown(Button("LD4")._inGameBoosterInventoryView));
    // 40 covers the price of 30, so the tap asks for the booster and not for the missing gems.
    QO::M().User()->SetBalance("G", 40);
    Tap("LD4");
    ASSERT_EQ(Received("B5"), std::vector<std::string>{"B5{LD4}"});
    ASSERT_TRUE(PumpUntil([&] { return !played.empty(); }, engine::Seconds(10)));
    EXPECT_EQ(played, std::vector<std::string>{"LD4"});
    // The balance is the one the answer brings. Taking the price off locally would have left 10.
    EXPECT_EQ(Balance("G"), 120) << "the balances after the exchange";
}
