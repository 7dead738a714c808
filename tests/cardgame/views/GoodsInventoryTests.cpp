// The match's goods bag: the view built from a test template with a timed
// animator under the table's default canvas, its tooltip the shipped goods
// tooltip opened with a finger, its crown comet the real comet controller
// flying to a crown counter; and its step fed "GJ" and "G5" by the loopback
// game server through the real commands.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GoodsBagFixture.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/views/GoodsInventoryGameStep.h"
#include "engine/core/Find.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListTooltipView.h"

namespace {

using Strings = std::vector<std::string>;

// 777 and 1001 are also the first two values of the GJ frames the step tests send.
InGameInventoryCommandDTO Inventory(const QuarloGoodsList& goods) {
    return InGameInventoryCommandDTO(777, 1001, goods);
}

class GoodsInventoryViewTest : public GoodsBagFixture {};

TEST_F(GoodsInventoryViewTest, ArrivingGoodsStackOrReplaceTheirKindAndTheBadgeCountsEntries) {
    struct Case {
        const char* held;
        const char* added;
        bool clearOldGoodsFromSameType;
        const char* after;
        const char* badge;
    };
    // With the flag false, quantities add up and a kind keeps its place: C3 with PP2;C1 becomes
    // C4;PP2. With true, just the kinds that arrive are replaced, so PP2 replaces PP1 and leaves
    // C3 alone. The badge counts kinds and not pieces: C5 shows "1".
    const Case cases[] = {
        {"C3", "C2", false, "C5;", "1"},
        {"C3", "C2", true, "C2;", "1"},
        {"C3;PP1", "PP2", true, "C3;PP2;", "2"},
        {"C3", "PP2;C1", false, "C4;PP2;", "2"},
        {"", "C2", true, "C2;", "1"},
        {"C3", "", true, "C3;", "1"},
        {"", "", false, "", "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " + " + c.added);
        InGameInventoryCommandDTO record = Inventory(Goods(c.held));
        GoodsInventoryView& bag = MakeBag(&record);
        // The bag holds a copy: the record is the server's.
        record.GoodsList.Goods.clear();
        EXPECT_EQ(Held(bag), GoodsText(Goods(c.held)));

        const QuarloGoodsList added = Goods(c.added);
        bag.UpdateGoods(&added, c.clearOldGoodsFromSameType);
        // The badge and the state log are read after two frames, so the animator has had time to
        // take the trigger and the log to sample it.
        StepFrames(2);
        EXPECT_EQ(Held(bag), c.after);
        EXPECT_EQ(Badge(bag), c.badge);
        // The two rows that add an empty list expect this entry too: the view plays its
        // notification for any list that is not null.
        EXPECT_EQ(LogOf(bag).On(1), Strings{"Entry_Notif"});

        // No list: nothing at all.
        bag.UpdateGoods(nullptr, true);
        StepFrames(2);
        EXPECT_EQ(Held(bag), c.after);
        EXPECT_EQ(LogOf(bag).On(1), Strings{"Entry_Notif"});
        // Each row gets a bag of its own, so the old one and its log must be gone before the next
        // is made.
        engine::Destroy(&bag.GameObject());
        Step();
    }
}

TEST_F(GoodsInventoryViewTest, AnEmptyBagOpensNoTooltipAndAFilledOnePunchesAndFollowsItsGoods) {
    GoodsInventoryView& bag = MakeBag(nullptr);
    Step();
    EXPECT_EQ(Badge(bag), "hidden");
    // The click reaches an empty bag: no tooltip is made and the punch is left out, so the bag
    // gives no reaction to the press.
    finger.Click(bag.GameObject());
    Settle();
    EXPECT_EQ(bag.Tooltip(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<QuarloGoodsListTooltipView>().empty());
    EXPECT_TRUE(LogOf(bag).On(0).empty()) << "no punch";

    const QuarloGoodsList won = Goods("PP2;C3");
    bag.UpdateGoods(&won, true);
    finger.Click(bag.GameObject());
    Settle();
    // Stops the test on null, since the tooltip is dereferenced from here on.
    ASSERT_NE(bag.Tooltip(), nullptr);
    EXPECT_EQ(GoodsText(bag.Tooltip()->Goods()), "PP2;C3;");
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Punch"}) << "the press and the show punch together";

    // An open tooltip follows the bag's goods.
    const QuarloGoodsList more = Goods("PP1");
    // The flag is false, so PP goes from 2 to 3 and C stays. No frame passes before the check, so
    // UpdateGoods itself hands the new goods to the open tooltip.
    bag.UpdateGoods(&more, false);
    EXPECT_EQ(GoodsText(bag.Tooltip()->Goods()), "PP3;C3;");

    // Destroyed, the bag takes its tooltip along.
    engine::Destroy(&bag.GameObject());
    StepFrames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<QuarloGoodsListTooltipView>().empty());
}

TEST_F(GoodsInventoryViewTest, OnlyACrownFliesAndTheBagOpensAndClosesAfterItsDelays) {
    GoodsInventoryView& bag = MakeBag(nullptr);
    const QuarloGoodsList coins = Goods("C3");
    // Goods without a crown and a null list both have to start nothing. The two seconds below
    // outlast the delays of 0.2, 0.3 and 0.4 s together, so a late comet or bag opening would be
    // seen.
    bag.PlayComet(&coins);
    bag.PlayComet(nullptr);
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(cometsStarted.empty());
    EXPECT_TRUE(LogOf(bag).On(0).empty());

    const QuarloGoodsList won = Goods("C1;PP2");
    // The delays add up: the comet starts at 0.2 s, the bag opens at 0.5 s and closes at 0.9 s.
    // The checks around the opening and the closing lie 0.05 s to either side, so a changed delay
    // in the template needs new times here.
    bag.PlayComet(&won);
    StepFor(engine::Seconds(0.15));
    EXPECT_TRUE(cometsStarted.empty()) << "the comet waits its start delay";
    StepFor(engine::Seconds(0.3));  // 0.45 s
    EXPECT_EQ(cometsStarted, Strings{"PP"});
    EXPECT_TRUE(LogOf(bag).On(0).empty());
    StepFor(engine::Seconds(0.1));  // 0.55 s: the comet start and the open delay passed
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Open"});
    StepFor(engine::Seconds(0.3));  // 0.85 s
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Open"});
    StepFor(engine::Seconds(0.1));  // 0.95 s: and the close delay
    EXPECT_EQ(LogOf(bag).On(0), (Strings{"Open", "Close"}));
    // The bag has closed by now while the comet may still be flying, so its arrival is waited for
    // with a limit and not at a fixed time.
    ASSERT_TRUE(StepUntil([&] { return !cometsFinished.empty(); }, engine::Seconds(10)));
    EXPECT_EQ(cometsFinished, Strings{"PP"});
    // Two crowns were won and one comet started, so the quantity does not multiply the comets.
    EXPECT_EQ(cometsStarted, Strings{"PP"}) << "one comet for the crowns";
}

TEST_F(GoodsInventoryViewTest, AnimationsWaitTheirStateAndWithoutAnAnimatorCompleteAtOnce) {
    GoodsInventoryView& plain = MakeBag(nullptr, kPlainBag);
    // The tasks are complete as soon as they are returned, before any frame is stepped, so
    // awaiting code does not stall on a bag without an animator.
    EXPECT_TRUE(plain.PlayAnimation("Entry").Completed());
    EXPECT_TRUE(plain.PlayEntryAnimation(false).Completed());
    EXPECT_TRUE(plain.PlayExitAnimation().Completed());
    // These three return nothing to check; they just have to run without an animator.
    plain.PlayOpenAnimation();
    plain.PlayCloseAnimation();
    plain.PlayPunchAnimation();
    // With its delay the entry still waits the delay.
    engine::Task<void> delayed = plain.PlayEntryAnimation(true);
    StepFor(engine::Seconds(0.45));
    EXPECT_FALSE(delayed.Completed());
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(delayed.Completed());

    // With one: a frame, then the state's length.
    GoodsInventoryView& bag = MakeBag(nullptr);
    // Exit lasts 0.4 s, so the task is still open at 0.38 s. By 0.44 s both the state's length and
    // the frame before it have passed.
    engine::Task<void> exit = bag.PlayExitAnimation();
    StepFor(engine::Seconds(0.38));
    EXPECT_FALSE(exit.Completed());
    StepFor(engine::Seconds(0.06));
    EXPECT_TRUE(exit.Completed());
    // One call plays the exit on both layers, each with a state of its own.
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Exit"});
    EXPECT_EQ(LogOf(bag).On(1), Strings{"Exit_Notif"});
}

class GoodsInventoryStepTest : public GoodsBagFixture {
protected:
    void SetUp() override {
        GoodsBagFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Counts the inventory commands for DeliverInventory. The subscription is the fixture's
        // own, so the count goes on when the step under test is destroyed.
        inventorySeen = InGameInventoryCommand::OnCommandReceived().AddScoped(
            [this](std::shared_ptr<DTO>) { ++inventories; });
    }
    void TearDown() override {
        // The handler changes a member of this fixture, so it is unsubscribed before the base
        // class takes the rest down.
        inventorySeen = {};
        GoodsBagFixture::TearDown();
    }

    // Sets the template reference and initialises the step, but makes no bag; that happens in
    // StartStep. A test can therefore still change the record or the reference in between.
    GoodsInventoryGameStep& InitBagStep() {
        auto& made =
            engine::GameObject::Create("GoodsStep")->AddComponent<GoodsInventoryGameStep>();
        made._inventoryAssetRef = engine::AssetRef<engine::Template>(kBag);
        made.InitStep(&record);
        return made;
    }
    // Starts the step and steps until its start completed.
    bool Start(GoodsInventoryGameStep& step) {
        // The step gets the address of the fixture's record, which has to live as long as the step
        // uses it. The result is false if the start is not complete within the limit.
        engine::Task<void> start = step.StartStep(&record);
        return PumpUntil([&] { return start.Completed(); }, std::chrono::seconds(5));
    }
    // Sends an inventory frame and steps until its command ran.
    void DeliverInventory(const std::string& frame) {
        // The count is read before sending, so a command that runs quickly cannot be missed.
        const int before = inventories;
        ASSERT_TRUE(socketPeer.Send(frame));
        ASSERT_TRUE(PumpUntil([&] { return inventories > before; }, std::chrono::seconds(10)));
        StepFrames(2);
    }
    void DeliverEndOfGame() {
        const int before = endGames;
        // Each end of game here is a match's own: the last one is forgotten.
        engine::WorldScoped<MatchMessageGuard>::Set(nullptr);
        ASSERT_TRUE(DeliverUntil(kEndOfGame, endRounds + before + 1));
        StepFrames(2);
    }
    // The bag's Base Layer entries once the entry after its delay played.
    GoodsInventoryView& StartedBag(GoodsInventoryGameStep& step) {
        EXPECT_TRUE(Start(step));
        // The entry waits 0.5 s, so after 0.6 s "Entry" is in the log and the tests can build on
        // it.
        StepFor(engine::Seconds(0.6));
        // Needs a template that loads: with a missing one InventoryView() is null.
        return *step.InventoryView();
    }

    // PP2 and C3 as the server sends them, with the field names that Goods() writes too. Round
    // brackets and tildes stand where JSON has braces and commas.
    static constexpr const char* kWon =
        R"(GJ{777,1001,[("gTe": "PP"~ "id": 0~ "quy": 2)~ ("gTe": "C"~ "id": 0~ "quy": 3)]})";
    static constexpr const char* kNothingWon = "GJ{777,1001,[]}";

    // Starts without inventory data, so a bag built from it is empty unless a test sets some
    // first.
    GameDataProvider record{nullptr, nullptr, nullptr, nullptr};
    int inventories = 0;
    engine::ScopedSubscription inventorySeen;
};

TEST_F(GoodsInventoryStepTest, TheBagStartsFromTheRecordAndTakesTheServersGoodsKindByKind) {
    // Must be in place before the step starts, because the bag takes its first goods from this
    // record.
    record.SetInGameInventoryData(
        std::make_shared<InGameInventoryCommandDTO>(Inventory(Goods("PP5;C1;G4"))));
    GoodsInventoryGameStep& step = InitBagStep();
    // Before the bag exists a message is dropped: the bag starts from the
    // record.
    DeliverInventory(kWon);
    ASSERT_TRUE(Start(step)) << "no gate: the start ends once the bag is built";
    GoodsInventoryView* bag = step.InventoryView();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(step.InventoryObject()->Transform().Parent(), &ui.canvas->Transform());
    // The frame sent before the start left no trace: had it been kept and applied, PP and C would
    // show 2 and 3.
    EXPECT_EQ(Held(*bag), "PP5;C1;G4;");
    StepFor(engine::Seconds(0.4));
    EXPECT_TRUE(LogOf(*bag).On(0).empty()) << "the entry waits its delay";
    // Brings the time since the start to 0.6 s, past the entry's delay of 0.5 s.
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(LogOf(*bag).On(0), Strings{"Entry"});
    EXPECT_EQ(LogOf(*bag).On(1), Strings{"Entry_Notif"});
    EXPECT_EQ(Badge(*bag), "3");

    DeliverInventory(kWon);
    // The step lets arriving goods replace their kind: PP5 and C1 go, G4 stays and the new ones
    // follow it. Added up, they would have been PP7 and C4.
    EXPECT_EQ(Held(*bag), "G4;PP2;C3;");
    // The same state entered again, which the log sees by its time jumping back.
    EXPECT_EQ(LogOf(*bag).On(1), (Strings{"Entry_Notif", "Entry_Notif"}));
    // Nothing won changes nothing, not even the notification.
    DeliverInventory(kNothingWon);
    // The view plays its notification even for an empty list, so the step has to hold back an
    // empty win before it reaches the view.
    EXPECT_EQ(Held(*bag), "G4;PP2;C3;");
    EXPECT_EQ(LogOf(*bag).On(1), (Strings{"Entry_Notif", "Entry_Notif"}));
}

TEST_F(GoodsInventoryStepTest, TheOverlayHidesAndShowsTheBagOncePerChange) {
    struct Case {
        const char* name;
        bool exitBeforeReports;  // the bag hidden by other means first
        std::vector<bool> opened;
        std::vector<Strings> baseLayer;  // after each report
    };
    // In the first row the second true and the second false repeat the state and add nothing. In
    // the second row the first report is already "closed" and must still bring back the bag, so a
    // first report counts as a change whatever its value.
    const Case cases[] = {
        {"open first",
         false,
         {true, true, false, false},
         {{"Entry", "Exit"},
          {"Entry", "Exit"},
          {"Entry", "Exit", "Entry"},
          {"Entry", "Exit", "Entry"}}},
        {"closed first",
         true,
         {false, false, true},
         {{"Entry", "Exit", "Entry"},
          {"Entry", "Exit", "Entry"},
          {"Entry", "Exit", "Entry", "Exit"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsInventoryGameStep& step = InitBagStep();
        GoodsInventoryView& bag = StartedBag(step);
        ASSERT_EQ(LogOf(bag).On(0), Strings{"Entry"});
        if (c.exitBeforeReports) {
            // The exit is started and not awaited. The two frames after it let the log record
            // "Exit" before the first report, as the expected lists contain it.
            engine::Forget(bag.PlayExitAnimation(), "test");
            StepFrames(2);
        }
        for (std::size_t i = 0; i < c.opened.size(); ++i) {
            step.OnBoosterStatusChanged(c.opened[i]);
            // Three frames: a closed overlay brings the bag back without
            // the entry's delay.
            StepFrames(3);
            EXPECT_EQ(LogOf(bag).On(0), c.baseLayer[i]) << "after report " << i;
        }
        // The bag is an object of its own and stays when its step goes, so both are destroyed
        // before the next row.
        engine::Destroy(&step.GameObject());
        engine::Destroy(&bag.GameObject());
        Step();
    }
}

TEST_F(GoodsInventoryStepTest, TheBoosterOverlayHidesTheBagThroughItsClassWideEvent) {
    GoodsInventoryGameStep& step = InitBagStep();
    GoodsInventoryView& bag = StartedBag(step);
    // The event belongs to the class, so the step hears it without knowing any booster step.
    auto& overlay = PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed();
    overlay.Invoke(true);
    StepFrames(3);
    EXPECT_EQ(LogOf(bag).On(0), (Strings{"Entry", "Exit"}));
    overlay.Invoke(false);
    StepFrames(3);
    EXPECT_EQ(LogOf(bag).On(0), (Strings{"Entry", "Exit", "Entry"}));

    engine::Destroy(&step.GameObject());
    StepFrames(2);
    // An empty event shows that the step, its one listener here, removed itself when it was
    // destroyed.
    EXPECT_TRUE(overlay.Empty()) << "the destroyed step no longer listens";
}

TEST_F(GoodsInventoryStepTest, TheEndOfTheGamePlaysTheExitOnceEvenOnAHiddenBag) {
    GoodsInventoryGameStep& step = InitBagStep();
    GoodsInventoryView& bag = StartedBag(step);
    // Hides the bag first, so that the end of the game meets one whose exit has already played.
    step.OnBoosterStatusChanged(true);
    StepFrames(3);
    ASSERT_EQ(LogOf(bag).On(0), (Strings{"Entry", "Exit"}));

    DeliverEndOfGame();
    // Unlike a repeated overlay report, the end of the game plays the exit without asking whether
    // the bag is hidden, hence the second "Exit".
    EXPECT_EQ(LogOf(bag).On(0), (Strings{"Entry", "Exit", "Exit"}));
    // The entry notification is left out while the bag holds nothing, but the exit one plays
    // regardless.
    EXPECT_EQ(LogOf(bag).On(1), (Strings{"Exit_Notif", "Exit_Notif"})) << "an empty bag";
    // The end of the game drops its own subscription; the bag stays.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    DeliverEndOfGame();
    // The delivery above asserts that the command arrived, so the unchanged log means the step
    // ignored it.
    EXPECT_EQ(LogOf(bag).On(0), (Strings{"Entry", "Exit", "Exit"}));
    EXPECT_EQ(step.InventoryView(), &bag);
}

TEST_F(GoodsInventoryStepTest, AStartDuringAReconnectStillShowsTheBag) {
    GoodsInventoryGameStep& step = InitBagStep();
    // Set before the start and cleared after the entry has played, so the whole start runs as part
    // of a reconnect.
    step.SetReconnecting(true);
    GoodsInventoryView& bag = StartedBag(step);
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Entry"});
    step.SetReconnecting(false);
}

TEST_F(GoodsInventoryStepTest, AMissingTemplateLogsItsLineAndLaterMessagesFindNoBag) {
    // The errors are announced before the step starts, as the start is what logs them.
    ExpectErrors({"Failed to load goods inventory.", kMissing});
    GoodsInventoryGameStep& step = InitBagStep();
    // InitStep has already run with the normal reference. Replacing it here still works because
    // the template is loaded when the step starts.
    step._inventoryAssetRef = engine::AssetRef<engine::Template>(kMissing);
    // A failed load must not leave the start task open, or whoever awaits the step would wait
    // without end.
    ASSERT_TRUE(Start(step)) << "the start completes";
    EXPECT_EQ(step.InventoryView(), nullptr);
    EXPECT_EQ(step.InventoryObject(), nullptr);
    EXPECT_EQ(CountLines("Failed to load goods inventory."), 1u);
    // An inventory, an overlay report and the end of the game each meet a step whose view is null.
    // None of them may fail or create a bag late, which the search below confirms.
    DeliverInventory(kWon);
    step.OnBoosterStatusChanged(true);
    DeliverEndOfGame();
    EXPECT_TRUE(engine::FindObjectsOfType<GoodsInventoryView>().empty());
}

TEST_F(GoodsInventoryStepTest, ADestroyedStepReceivesNothingAndLeavesTheBag) {
    GoodsInventoryGameStep& step = InitBagStep();
    GoodsInventoryView& bag = StartedBag(step);
    // Destroys the step alone; the bag stays and would show any message that still got through.
    engine::Destroy(&step.GameObject());
    StepFrames(2);
    DeliverInventory(kWon);
    DeliverEndOfGame();
    // The bag started empty, so a delivered frame would have left PP2 and C3 in it, and the end of
    // the game would have added "Exit" to the log.
    EXPECT_EQ(Held(bag), "");
    EXPECT_EQ(LogOf(bag).On(0), Strings{"Entry"});
    EXPECT_EQ(LogOf(bag).On(1), Strings{}) << "an empty bag plays no notification";
}

}  // namespace
