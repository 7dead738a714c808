/*
 * Feeds booster messages to the in-game booster step over the fixture's socket and checks what
 * reaches the panel, the balances and the stored boosters. A status (`B4`) starts the panel's
 * creation under the container. A click or direct exchange sends `B5`, and the reply put in
 * `b5Answer` decides whether the play is applied or refused. `BoosterCalls()` is one ordered log
 * of what the panel and the tests' own listeners were told, so tests clear it before the part they
 * compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BoosterStepsFixture.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/boosters/InGameBoostersDirectExchangeEvents.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/core/Destroy.h"
#include "engine/data/Json.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QuarloControllers.h"

namespace {

using namespace std::chrono_literals;

class InGameBoosterStepTest : public BoosterStepsFixture {
protected:
    // The step with its panel shown from kStatus.
    PlayerInGameBoosterGameStep& StepWithPanel() {
        // The creation runs over frames, hence the steps before the count. Clearing the log last
        // drops the "shows" entry, so a test's expected list starts with its own first action.
        PlayerInGameBoosterGameStep& made = InGameStep();
        Deliver(kStatus);
        StepFrames(3);
        EXPECT_EQ(ObjectsUnderContainer(), 1);
        BoosterCalls().clear();
        return made;
    }
    // The booster the client taps: the stored record's first one.
    std::shared_ptr<InGameBoosterData> Booster() {
        // A new object on each call, apart from the provider's record; the stock changes expected
        // below are read from the stored list, which also holds LFR.
        auto booster = std::make_shared<InGameBoosterData>();
        booster->Card = "LD4";
        booster->BoosterViewStatus = InGameBoosterViewStatus::Active;
        return booster;
    }
};

TEST_F(InGameBoosterStepTest, APanelComesWithTheFirstStatusShowingABoosterAndShowsTheLatestData) {
    PlayerInGameBoosterGameStep& step = InGameStep();
    Deliver(kAllHidden);
    StepFrames(5);
    EXPECT_EQ(ObjectsUnderContainer(), 0) << "every booster hidden";
    // Entries read card:view status:stock. LD4:0:3 is a hidden LD4 with 3 in stock, so hiding a
    // booster keeps its count.
    EXPECT_EQ(DescribeBoosters(provider->InGameBoostersData()), "LD4:0:3,LFR:0:0")
        << "stored all the same";
    EXPECT_EQ(step.Presenter(), nullptr);

    // Two visible statuses in quick succession: one panel, with the second.
    DeliverAll({kStatus, "B4{777,1,{{LD4,1,5,10,7,{}}}}"});
    StepFrames(5);
    EXPECT_EQ(ObjectsUnderContainer(), 1);
    ASSERT_NE(step.Presenter(), nullptr);
    // The panel takes the data stored when it attaches, not the status that started its creation:
    // the second message's LD4 with 1 and 7 gives LD4:1:7, and the first leaves no entry.
    EXPECT_EQ(BoosterCalls(), std::vector<std::string>{"shows LD4:1:7"});

    // A later status only updates it; a hidden one leaves it.
    DeliverAll({kStatus, kAllHidden});
    StepFrames(2);
    EXPECT_EQ(ObjectsUnderContainer(), 1);
    // The log still holds the first "shows". `kStatus` adds one update with LD4:2:3, while
    // `kAllHidden` adds none, since LD4:0:3 does not appear.
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"shows LD4:1:7", "update LD4:2:3,LFR:0:0"}));
}

struct PlayCase {
    const char* name;
    bool directExchange;
    std::string reply;
    int64_t gems;  // the client's gems after the reply
    // Stands for a listener on `OnCardPlayed`; with none, the step has to raise "reopen play"
    // before the card can be played.
    bool cardPlayOpen;
};

TEST_F(InGameBoosterStepTest, AClickSendsThePlayAndTheReplySetsBalancesAndStockThenPlaysTheCard) {
    const int64_t before = Balance("G");
    // The balance comes from the goods list at the end of the reply: with `{}` the gems stay at
    // `before`, although 120 still stands just ahead of it. The third field, the position, changes
    // nothing here; 0 and 1 give the same result.
    const std::vector<PlayCase> cases = {
        {"a click", false, kPlayed, 120, true},
        {"a direct exchange", true, kPlayed, 120, true},
        {"no goods in the reply", false, "B5{777,0,1,{LD4,,R5|B7},2,120,{}}", before, true},
        {"the opponent's position", false, "B5{777,0,0,{LD4,,R5|B7},2,120,{{G,120}}}", 120, true},
        {"card play closed", false, kPlayed, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QO::C().Goods().SetGoods(nullptr);
        // Undoes the previous case's 120, or the case without goods would not find `before`.
        QO::M().User()->SetBalance("G", before);
        PlayerInGameBoosterGameStep& step = StepWithPanel();
        int plays = 0;
        engine::ScopedSubscription clicked =
            PlayerInGameBoosterGameStep::OnInGameBoostersPlay().AddScoped([&] {
                ++plays;
                BoosterCalls().push_back("raised");
            });
        engine::ScopedSubscription reopened =
            PlayerInGameBoosterGameStep::OnInGameBoostersPlayFromServer().AddScoped(
                [](bool stop) { BoosterCalls().push_back(stop ? "stop play" : "reopen play"); });
        // Stays empty when card play is closed, so `OnCardPlayed` then has no listener from this
        // test.
        engine::ScopedSubscription open;
        if (c.cardPlayOpen)
            open = BaseCardPresenter::OnCardPlayed().AddScoped([](BaseCardPresenter*) {});
        b5Answer = c.reply;
        // Requests and released tasks add up over the cases, so each case checks for one more than
        // it started with.
        const std::size_t sent = Received("B5").size();
        const std::size_t released = Released("PlayBoosterTask");
        if (c.directExchange)
            InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange().Invoke(
                Booster());
        else
            InGameBoosterItemView::OnInGameBoosterClicked().Invoke(Booster());
        FlushClient();
        StepFrames(3);

        ASSERT_EQ(Received("B5").size(), sent + 1);
        EXPECT_EQ(Received("B5").back(), "B5{LD4}");
        EXPECT_EQ(plays, 1);
        EXPECT_EQ(Balance("G"), c.gems);
        // The order matters: the deck and the buttons are shut before the reply is applied, and
        // the stock drops from 3 to 2 before the card is played.
        std::vector<std::string> expected = {"client deck disabled",   "raised",   "locked",
                                             "update LD4:2:2,LFR:0:0", "play LD4", "played"};
        // Index 3 lies between "locked" and the update, so play is reopened before the new stock
        // is shown.
        if (!c.cardPlayOpen)
            expected.insert(expected.begin() + 3, "reopen play");
        EXPECT_EQ(BoosterCalls(), expected);
        EXPECT_EQ(Released("PlayBoosterTask"), released + 1);
        // The step leaves its panel to the table.
        engine::Destroy(step.PanelObject());
        engine::Destroy(&step.GameObject());
        // Lets both removals finish; a panel left over would make the next `StepWithPanel` count
        // two objects.
        StepFrames(2);
    }
}

TEST_F(InGameBoosterStepTest, ARefusedPlayAppliesNothingAndGivesBackTheTurnAndTheButtons) {
    PlayerInGameBoosterGameStep& step = StepWithPanel();
    // The refusal hands the deck back for the current turn, so there must be a turn stored to give
    // back.
    provider->SetCurrentTurnData(std::make_shared<StartTurnCommandDTO>(777, 2, 1, 0));
    const int64_t gems = Balance("G");
    // The second field, 4, is the status that refuses the play. The reply still carries stock 2
    // and 120 gems, which must not be applied: LD4 stays at 3 and the gems at their old value.
    b5Answer = "B5{777,4,1,{LD4,,R5|B7},2,120,{{G,120}}}";
    InGameBoosterItemView::OnInGameBoosterClicked().Invoke(Booster());
    FlushClient();
    StepFrames(3);

    EXPECT_EQ(Balance("G"), gems);
    EXPECT_EQ(DescribeBoosters(provider->InGameBoostersData()), "LD4:2:3,LFR:0:0");
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"client deck disabled", "locked",
                                        "client deck enabled for the turn", "available"}));
    // A refused play has to release its task just as a successful one does.
    EXPECT_EQ(Released("PlayBoosterTask"), 1u);
    EXPECT_EQ(CountLines("booster LD4 refused with status 4"), 1u);
    EXPECT_NE(step.Presenter(), nullptr);
}

TEST_F(InGameBoosterStepTest, ButtonsLockAtEveryTurnStartAndUnlockOnlyWhenCardPlayOpens) {
    StepWithPanel();
    DeliverGame(kClientTurn);
    PlayCard::PlayCardAvailable().Invoke();
    PlayCard::StartPlayChosenCard().Invoke();
    DeliverGame(kOpponentTurn);
    // One entry per event, in order. The client's own turn start locks too; `PlayCardAvailable` is
    // what unlocks, and a lock on buttons already locked is still passed on.
    EXPECT_EQ(BoosterCalls(),
              (std::vector<std::string>{"locked", "available", "locked", "locked"}));
}

TEST_F(InGameBoosterStepTest, TheEndOfTheGameRemovesThePanelAndALaterStatusBringsItBack) {
    PlayerInGameBoosterGameStep& step = StepWithPanel();
    DeliverGame(kEndOfGame);
    EXPECT_EQ(BoosterCalls(), std::vector<std::string>{"clear"});
    EXPECT_EQ(ObjectsUnderContainer(), 0);
    // With the flag down the next status creates a panel again instead of updating one that is
    // gone.
    EXPECT_FALSE(step.DidCreateBoostersMvp());

    Deliver(kStatus);
    StepFrames(3);
    EXPECT_EQ(ObjectsUnderContainer(), 1);
}

TEST_F(InGameBoosterStepTest, AStepDestroyedDuringTheCreationLeavesNoPanel) {
    // While waiting for the container.
    HideBoostersContainer();
    PlayerInGameBoosterGameStep& waiting = InGameStep();
    Deliver(kStatus);
    StepFrames(10);
    engine::Destroy(&waiting.GameObject());
    StepFrames(2);
    ShowBoostersContainer();
    // Gives a creation still waiting for the container the frames it would need to add a panel.
    StepFrames(5);
    EXPECT_EQ(ObjectsUnderContainer(), 0);

    // With the panel made and not yet attached: stopped on the frame the
    // status starts the creation (Deliver's marker frame can arrive frames
    // later, when the panel is already attached).
    PlayerInGameBoosterGameStep& attaching = InGameStep();
    ASSERT_TRUE(socketPeer.Send(kStatus));
    // The flag goes up once the panel is made but before its presenter is attached. Pumping stops
    // at that moment, so the destruction has to follow with no frame between.
    ASSERT_TRUE(
        PumpUntil([&] { return attaching.DidCreateBoostersMvp(); }, std::chrono::seconds(10)));
    engine::Destroy(&attaching.GameObject());
    StepFrames(5);
    EXPECT_EQ(ObjectsUnderContainer(), 0);
    EXPECT_TRUE(BoosterCalls().empty()) << "no presenter was attached";
}

TEST_F(InGameBoosterStepTest, NoContainerWithinFiveSecondsOfGameTimeGivesUpUntilTheNextStatus) {
    ExpectErrors({"Timeout waiting for ViewDirector.GetBoostersRect"});
    HideBoostersContainer();
    PlayerInGameBoosterGameStep& step = InGameStep();
    Deliver(kStatus);
    // 4.9 s is just short of the limit and the next 300 ms reach 5.2 s, so the two log checks lie
    // on either side of five seconds.
    StepFor(4900ms);
    EXPECT_EQ(CountLines("Timeout waiting for ViewDirector.GetBoostersRect"), 0u);
    StepFor(300ms);
    EXPECT_EQ(
        CountLines("PlayerInGameBoosterGameStep Timeout waiting for ViewDirector.GetBoostersRect"),
        1u);
    EXPECT_EQ(CountLines("Failed to instantiate the in-game boosters object"), 1u);
    // Giving up lowers the flag, which lets the next status try again once the container is back.
    EXPECT_FALSE(step.DidCreateBoostersMvp());

    ShowBoostersContainer();
    Deliver(kStatus);
    StepFrames(3);
    EXPECT_EQ(ObjectsUnderContainer(), 1);
    EXPECT_NE(step.Presenter(), nullptr);
}

TEST_F(InGameBoosterStepTest, APanelWithoutPresenterStaysAndClearsTheFlag) {
    PlayerInGameBoosterGameStep& step = InGameStep(kBarePanel);
    Deliver(kStatus);
    StepFrames(3);
    EXPECT_EQ(CountLines("PlayerInGameBoosterPresenter component not found"), 1u);
    EXPECT_FALSE(step.DidCreateBoostersMvp());
    EXPECT_EQ(step.Presenter(), nullptr);
}

TEST_F(InGameBoosterStepTest, TheHintControllerKeepsTheStepOnlyWhenItIsTheGamesOwn) {
    auto& base = engine::GameObject::Create("Hints")->AddComponent<HintController>();
    auto& games = engine::GameObject::Create("GameHints")->AddComponent<KeepingHintController>();
    const char* refused = "HintController is not a GondelHintController or is null";
    const char* kept = "Successfully registered with GondelHintController";

    // The step registers while it is being set up, so the controller has to be in place before
    // `InGameStep`.
    UseHints(nullptr);
    InGameStep();
    UseHints(&base);
    InGameStep();
    // One refusal for null and one for the plain `HintController`; both give the same message.
    EXPECT_EQ(CountLines(refused), 2u);
    EXPECT_EQ(CountLines(kept), 0u);

    UseHints(&games);
    PlayerInGameBoosterGameStep& step = InGameStep();
    EXPECT_EQ(CountLines(kept), 1u);
    EXPECT_EQ(games.kept, &step);
}

TEST_F(InGameBoosterStepTest, ClicksAndInGameItemsRestartTheGamesHints) {
    auto& hints = engine::GameObject::Create("GameHints")->AddComponent<KeepingHintController>();
    UseHints(&hints);
    PlayerInGameBoosterGameStep& step = StepWithPanel();
    InGameBoosterItemView::OnInGameBoosterClicked().Invoke(Booster());
    FlushClient();
    StepFrames(3);
    EXPECT_EQ(hints.restarts, 1);

    const auto coins = QuarloGoodsJsonParser::ParseGoodsList(
        engine::Json::parse(R"([{"gTe": "C", "id": 0, "quy": 50}])"));
    const auto items = QuarloGoodsJsonParser::ParseGoodsList(
        engine::Json::parse(R"([{"gTe": "GI", "id": 3, "quy": 1}])"));
    BoosterCalls().clear();
    QO::C().Goods().AddGoods(&coins);
    // The click's restart is the one counted so far. Coins reach the panel as "goods C50;" but
    // leave the hints alone, while the `GI` item does both.
    EXPECT_EQ(hints.restarts, 1) << "no in-game item";
    QO::C().Goods().AddGoods(&items);
    EXPECT_EQ(hints.restarts, 2);
    EXPECT_EQ(BoosterCalls(), (std::vector<std::string>{"goods C50;", "goods GI1;"}));

    // The hint the controller asks for reaches the panel only when it can run.
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    BoosterCalls().clear();
    // Of the four runs the first alone gets through. An empty card, a count of 0 and a token
    // cancelled beforehand each end without reaching the panel.
    Finish(step.RunBoosterHintAnimation("LD4", 2, &hints, {}));
    Finish(step.RunBoosterHintAnimation("", 2, &hints, {}));
    Finish(step.RunBoosterHintAnimation("LD4", 0, &hints, {}));
    Finish(step.RunBoosterHintAnimation("LD4", 2, &hints, cancelled.Token()));
    EXPECT_EQ(BoosterCalls(), std::vector<std::string>{"hint LD4 x2"});
}

TEST_F(InGameBoosterStepTest, AReconnectRebuildsThePanelAndFreesTheButtonsForTheClientsTurn) {
    PlayerInGameBoosterGameStep& step = StepWithPanel();
    // 1 makes it the client's turn and ends in "available", 0 ends in "locked". Both passes
    // rebuild the panel from the stored boosters first.
    for (int32_t playing : {1, 0}) {
        Finish(step.Reconnect(std::make_shared<ReconnectCommandDTO>(0, 777, UsersData(), 20, 1, 3,
                                                                    1, 0, playing, 5)));
    }
    EXPECT_EQ(BoosterCalls(), (std::vector<std::string>{"reconnect LD4:2:3,LFR:0:0", "available",
                                                        "reconnect LD4:2:3,LFR:0:0", "locked"}));
}

}  // namespace
