// The shipped stage tiles, stage rows and stage list over the real pass
// controller and model, which the fake server fills on loopback: the tiles'
// looks, claims at the peer, tooltips and animator state; the rows' bars and
// the bar chain; the scroll positioner. All on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassPremiumTierStepView.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassStepProgressBarView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "battlepass/views/ScrollBarPositionSnap.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/widgets/QuarloTextTooltipView.h"
#include "support/GoodsJson.h"
#include "support/PointerInjector.h"

namespace {

using Pass = FakeBattlePassServer;
using Status = BattlePassTileStatus;

// Records the populations and shows them through the goods list view found
// on the container, as the platform's adapter does.
class ShowingGoodsAdapter : public RecordingGoodsAdapter {
public:
    // The base class records the call first, so a test can count it even when nothing can be
    // drawn. Only the callback and the location are moved into that call; the goods are passed by
    // reference and stay usable for the copy below.
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override {
        RecordingGoodsAdapter::PopulateGoods(goods, container, std::move(callback),
                                             std::move(location));
        // A null container is still recorded, but there is nowhere to look for a list view.
        if (container == nullptr)
            return;
        if (auto* view = container->GameObject().GetComponent<QuarloGoodsListView>()) {
            // The view gets a pointer to the goods, and the caller's list may be gone by the time
            // the view reads it. The copy is therefore stored first, and the view is pointed at
            // the stored one.
            shown.push_back(goods);
            engine::Forget(view->Initialize(&shown.back()), "test.PopulateGoods");
        }
    }
    // A deque keeps its elements where they are when more are added at the end. A vector would
    // move them as it grows and leave the earlier views with dangling pointers.
    std::deque<QuarloGoodsList> shown;  // the views read them while they live
};

// A test writes a progress answer with Progress and Statuses, loads it through Serve, and then
// places single tiles with PlaceTile or the whole list with PlaceList. Serve has to come first,
// because the tiles and rows work on the controller and model that it fills. Step and StepFor move
// the manual clock, while PumpUntil is used where an answer from the loopback peer is awaited,
// with a limit in std::chrono time.
class BattlePassStageListTest : public BattlePassViewsFixture {
protected:
    // Ten stages per tier (premium `premiumSteps`), the free tier's statuses
    // given, the premium tier's all "L" unless given; current stage `current`.
    static engine::Json Progress(const std::vector<std::string>& free, int64_t current,
                                 bool premiumHeld = false, int premiumSteps = 10,
                                 std::vector<std::string> premium = {}) {
        engine::Json progress = Pass::DefaultProgress();
        engine::Json freeStages = engine::Json::array();
        engine::Json premiumStages = engine::Json::array();
        // Stage ids start at 1 and the vector at 0, hence the minus one. The length of the vector
        // is also the number of free stages, so an empty one gives a free tier without stages.
        for (int id = 1; id <= static_cast<int>(free.size()); ++id)
            freeStages.push_back(Pass::Stage(id, free[static_cast<std::size_t>(id - 1)]));
        // Statuses that are given fill the first stages and the rest become "L": {"C", "C"} with
        // 10 steps makes stages 1 and 2 "C" and stages 3 to 10 "L". Entries beyond `premiumSteps`
        // are not used.
        for (int id = 1; id <= premiumSteps; ++id)
            premiumStages.push_back(Pass::Stage(id,
                                                static_cast<std::size_t>(id) <= premium.size()
                                                    ? premium[static_cast<std::size_t>(id - 1)]
                                                    : "L",
                                                500));
        // The free tier is held in every answer; only the premium tier's flag varies.
        progress["bTs"] = engine::Json::array(
            {Pass::Tier(1, true, freeStages), Pass::Tier(2, premiumHeld, premiumStages)});
        // The current stage counts from 0, unlike the stage ids: 4 makes the fifth row the current
        // one.
        progress["cSe"] = current;
        return progress;
    }
    // Collected stages come first, then claimable ones, then locked ones. Statuses(2, 2) gives A,
    // A, C, C and six times L.
    static std::vector<std::string> Statuses(int collected, int claimable, int total = 10) {
        std::vector<std::string> statuses;
        for (int i = 0; i < total; ++i)
            statuses.push_back(i < collected ? "A" : i < collected + claimable ? "C" : "L");
        return statuses;
    }
    // Loads the given progress into the real controller over loopback. The answer is set before
    // InitBattlePass asks for it, and the controller is given `showing`, so that populated goods
    // are both recorded and drawn.
    QuarloBattlePassController& Serve(const engine::Json& progress) {
        pass.SetAnswer(Pass::GET_PROGRESS, progress);
        // The real good views, from the shipped goods container.
        QuarloGoodsViewManager::Initialize(nullptr, &containers, nullptr, nullptr, &sounds);
        QuarloBattlePassController::Initialize(&general, &popups, &ims, &sounds, &containers,
                                               &comms, &showing, &haptics, false, peer.BaseUrl(),
                                               std::nullopt);
        auto init = QuarloBattlePassController::Instance()->InitBattlePass();
        // The request runs against the peer, so this pumps for up to 20 seconds. It is an EXPECT
        // because the fatal ASSERT macros only work in functions that return void.
        EXPECT_TRUE(PumpUntil([&] { return init.Completed(); }, std::chrono::seconds(20)));
        return *QuarloBattlePassController::Instance();
    }
    // A missing animator counts as being in no state, so a test that expects a state fails cleanly
    // instead of reading through null.
    static bool InState(engine::Animator* animator, const std::string& state) {
        return animator != nullptr && animator->GetCurrentStateInfo(0).IsName(state);
    }
    static bool InState(BattlePassTierStepView* tile, const std::string& state) {
        return InState(tile->animatior.Get(), state);
    }
    // True only when both buttons respond. This is not the opposite of ButtonsOff: with one button
    // on and the other off, both helpers return false, so a half-switched tile fails either check.
    static bool ButtonsOn(BattlePassTierStepView* tile) {
        return tile->GetActionButtonComponent()->Interactable() &&
               tile->GetClaimButtonComponent()->Interactable();
    }
    // True only when neither button responds, as a tile must be while its claim is under way.
    static bool ButtonsOff(BattlePassTierStepView* tile) {
        return !tile->GetActionButtonComponent()->Interactable() &&
               !tile->GetClaimButtonComponent()->Interactable();
    }
    static QuarloGoodsList Goods(const engine::Json& items) {
        return QuarloGoodsJsonParser::ParseGoodsList(items);
    }
    // Places a shipped tile and hands back its component, or null when the template's root does
    // not carry that type.
    template <typename Tile>
    Tile* PlaceTile(const std::string& key) {
        engine::GameObject* root = Place(key);
        Step();  // the tile starts and binds its buttons
        return root->GetComponent<Tile>();
    }
    // The stage list, built at once as the popup builds it.
    BattlesPassStagesGenerator* PlaceList() {
        // The root is kept in the fixture because some tests switch it off and on, or need the
        // scroll components that sit on it and not on the generator.
        list = Place("BattlePass/StageList");
        auto* generator = Find<BattlesPassStagesGenerator>(list, "Viewport/Content");
        EXPECT_NE(generator, nullptr);
        // Init has to be complete before any frame runs; the Step after it then gives the new rows
        // their first frame.
        auto init = generator->Init();
        EXPECT_TRUE(init.Completed()) << "the rows are built synchronously";
        Step();
        return generator;
    }
    // How far the bar's fill image is shifted, which is how a row shows its progress: 0 is a full
    // bar, and the image's own height is an empty one. Smaller values therefore mean more
    // progress.
    static float FillY(BattlePassStageView* row) {
        return row->_progressBarView->_fillImage->AnchoredPosition().y;
    }
    // Taps the claim button through the injected pointer, so the button itself has to take the
    // tap. Calls to ClaimButtonClicked in the tests skip the button and reach the handler
    // directly.
    void ClaimAt(PointerInjector& finger, BattlePassTierStepView* tile) {
        Step();  // the claim button shows with the tile's look
        finger.Click(tile->GetClaimButtonComponent()->GameObject());
    }

    ShowingGoodsAdapter showing;
    // Null until PlaceList has run.
    engine::GameObject* list = nullptr;
};

// One tile is initialized again for each case, so every case also checks that nothing of the
// previous look remains. Goods with a quantity of 0 are dropped, and a tile left without goods
// shows as locked whatever status it was given.
TEST_F(BattlePassStageListTest, ATileShowsItsStepsGoodsAndStatus) {
    Serve(Progress(Statuses(0, 1), 0, true));
    auto* tile = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->_tooltipUnlockedText, BattlePassTierStepView::DEFAULT_TOOLTIP_UNLOCK_TEXT);

    // `given` goes into Init and `shown` is what the tile must report afterwards; they differ
    // where no goods are left to show. `state` is the animator state that belongs to the shown
    // status.
    struct Case {
        std::string name;
        engine::Json goods;
        Status given;
        Status shown;
        std::vector<std::string> populated;  // type codes of the goods shown
        std::string state;
    };
    const engine::Json zeroCoins = goods_json::Coins(0, 0);
    const engine::Json energy = {{"gTe", "EG"}, {"id", 0}, {"quy", 5}};
    for (const Case& c : {
             Case{"one coins good of 0",
                  engine::Json::array({zeroCoins}),
                  Status::C,
                  Status::L,
                  {},
                  "Locked"},
             Case{"coins 0 and energy 5",
                  engine::Json::array({zeroCoins, energy}),
                  Status::I,
                  Status::I,
                  {"EG"},
                  "InProgress"},
             Case{"no goods", engine::Json::array(), Status::A, Status::L, {}, "Locked"},
             Case{"claimable at once",
                  engine::Json::array({goods_json::Coins(100, 0)}),
                  Status::C,
                  Status::C,
                  {"C"},
                  "ClaimableImmediate"},
             Case{"collected",
                  engine::Json::array({goods_json::Coins(100, 0)}),
                  Status::A,
                  Status::A,
                  {"C"},
                  "Collected"},
         }) {
        SCOPED_TRACE(c.name);
        // The record grows over the whole test, so each case compares with the count taken just
        // before its own Init.
        const size_t before = showing.populated.size();
        // Step 3 of tier 1; both numbers count from 1.
        tile->Init(c.given, Goods(c.goods), 3, 1, true);
        Step();
        EXPECT_EQ(tile->Status(), c.shown);
        EXPECT_TRUE(InState(tile, c.state));
        std::vector<std::string> codes;
        for (const auto& good : tile->Goods().Goods)
            codes.emplace_back(good->TypeCode());
        // A tile without goods must not call the adapter at all, not even with an empty list.
        if (c.populated.empty()) {
            EXPECT_EQ(showing.populated.size(), before) << "nothing populated";
        } else {
            ASSERT_EQ(showing.populated.size(), before + 1);
            std::vector<std::string> shown;
            for (const auto& good : showing.populated.back().goods.Goods)
                shown.emplace_back(good->TypeCode());
            EXPECT_EQ(shown, c.populated);
            EXPECT_EQ(codes, c.populated) << "the zero-quantity coins left the tile's copy";
        }
    }
    tile->Init(Status::C, Goods(engine::Json::array({zeroCoins})), 1, 1, true);
    // The tooltip follows the status shown, not the one given: the tile was called claimable but
    // has no goods left, so it speaks of an incomplete step.
    EXPECT_EQ(tile->GetTooltipTextByTileState(), tile->_regularStepIncompletedTooltipText);

    // The premium lock: hidden when the tier is held, left as it is otherwise.
    auto* premium = PlaceTile<BattlePassPremiumTierStepView>("BattlePass/PremiumStageTile");
    ASSERT_NE(premium, nullptr);
    // Here the served progress has the premium tier held, so Init takes the lock away.
    premium->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(500, 0)})), 1, 2, true);
    EXPECT_FALSE(premium->_lockGO->ActiveSelf());
    Model().Tiers[1].Eligible = false;
    // The Init above has hidden the lock, and an Init without the tier does not bring it back. It
    // is switched on by hand so that the check can tell whether Init leaves it alone.
    premium->_lockGO->SetActive(true);
    premium->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(500, 0)})), 1, 2, true);
    EXPECT_TRUE(premium->_lockGO->ActiveSelf());
}

// Follows one claim to its success and another to its refusal. In both, the tile stays in its
// waiting state with its buttons off until the end of that claim; for a refusal, that end is the
// closing of the error popup and not the arrival of the answer.
TEST_F(BattlePassStageListTest, AClaimWaitsForItsOwnOutcomeAtThePeer) {
    Serve(Progress(Statuses(0, 3), 0, true, 10, {"C", "C"}));
    // The injector runs its frames through the fixture's Step, so taps stay on the manual clock.
    PointerInjector finger{[this] { Step(); }};
    auto* first = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    first->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(100, 0)})), 1, 1, true);
    Step();
    ASSERT_TRUE(InState(first, "ClaimableImmediate"));

    // Success: waiting with both buttons off, then collected.
    ClaimAt(finger, first);
    // These checks come before any pumping, while the claim is still waiting for its answer.
    EXPECT_TRUE(first->WaitingForClaimResponse());
    EXPECT_TRUE(InState(first, "Loading"));
    EXPECT_TRUE(ButtonsOff(first));
    // Calls the handler directly, since the switched-off button would not let a tap through. The
    // tile's own waiting flag has to stop it, and the single request counted below shows that it
    // did.
    first->ClaimButtonClicked();  // a second tap during the claim
    // The answer comes over loopback, so this pumps instead of stepping a fixed time.
    ASSERT_TRUE(PumpUntil([&] { return first->Status() == Status::A; }, std::chrono::seconds(10)));
    Step();
    EXPECT_TRUE(InState(first, "Collected"));
    EXPECT_TRUE(ButtonsOn(first));
    EXPECT_FALSE(first->WaitingForClaimResponse());
    const auto sent = pass.Received(Pass::CLAIM);
    ASSERT_EQ(sent.size(), 1u) << "the second tap was ignored";
    // Tier and step go out as strings, and both are 1 for this tile.
    EXPECT_EQ(sent[0]["tOId"], "1");
    EXPECT_EQ(sent[0]["sOId"], "1");

    // Refused: the error popup, and claimable again once it closes.
    auto* refused = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    refused->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(100, 0)})), 2, 1, true);
    // The refusal is set for tier 1, stage 2, the numbers this tile was initialized with, and
    // before the tap that sends the claim.
    pass.RefuseClaim(1, 2, 4);
    // The recorded popup is left open, so that the waiting state can be checked before the test
    // closes it itself.
    popups.choices = {RecordingPopupAdapter::Choice::None};
    ClaimAt(finger, refused);
    ASSERT_TRUE(
        PumpUntil([&] { return popups.errorPopups.size() == 1; }, std::chrono::seconds(10)));
    Step();
    EXPECT_TRUE(refused->WaitingForClaimResponse()) << "until the error popup closes";
    EXPECT_TRUE(ButtonsOff(refused));
    Model().OnMinorPopupClosed.Invoke();  // the error popup's close action
    Step();
    EXPECT_FALSE(refused->WaitingForClaimResponse());
    EXPECT_EQ(refused->Status(), Status::C);
    // The tile returns to "Claimable", not to the "ClaimableImmediate" it shows straight after
    // Init.
    EXPECT_TRUE(InState(refused, "Claimable"));
    EXPECT_TRUE(ButtonsOn(refused));
}

// A free and a premium claim overlap, one accepted and one refused, and the loop lets each of them
// be answered first. Each tile must end with the result of its own claim, so an answer may not be
// taken for the other tile's.
TEST_F(BattlePassStageListTest, TwoClaimsUnderWayEachEndWithTheirOwnOutcome) {
    Serve(Progress(Statuses(0, 3), 0, true, 10, {"C", "C"}));
    PointerInjector finger{[this] { Step(); }};
    auto* free = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    auto* premium = PlaceTile<BattlePassPremiumTierStepView>("BattlePass/PremiumStageTile");
    // The tiles are moved 800 units apart, so that a tap on one does not land on the other.
    free->GameObject().RectTransformOrNull()->SetAnchoredPosition({-400, 0});
    premium->GameObject().RectTransformOrNull()->SetAnchoredPosition({400, 0});
    // A claim's answer carries the progress: the premium tier stays held.
    engine::Json claimed = Progress(Statuses(0, 3), 0, true, 10, {"C", "C"});
    claimed["sPs"] = engine::Json::array({goods_json::Coins(100, 0)});
    pass.SetAnswer(Pass::CLAIM, claimed);
    // The second round swaps the order of the taps together with the order of the answers.
    for (bool successFirst : {true, false}) {
        SCOPED_TRACE(successFirst ? "the success answered first" : "the refusal answered first");
        // Error popups add up over both rounds, so each round waits for one more than it started
        // with.
        const size_t errors = popups.errorPopups.size();
        // Puts both tiles back to claimable; after the first round the free one is collected.
        free->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(100, 0)})), 1, 1, true);
        premium->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(500, 0)})), 1, 2,
                      true);
        pass.RefuseClaim(2, 1, 4);
        // The later answer comes clearly after the earlier one.
        pass.DelayClaim(successFirst ? 2 : 1, 1, std::chrono::milliseconds(300));
        // Both delays are written in each round. In the second round this sets the premium claim,
        // delayed by 300 ms in the first, back to 0.
        pass.DelayClaim(successFirst ? 1 : 2, 1, std::chrono::milliseconds(0));
        // The recorder closes the error popup by itself here, so the refused tile is released
        // without the test stepping in.
        popups.choices = {RecordingPopupAdapter::Choice::Close};
        StepFor(engine::Seconds(2));  // past the buttons' tap protection
        // Within a second of each other.
        ClaimAt(finger, successFirst ? free : static_cast<BattlePassTierStepView*>(premium));
        // The second tap comes with no pumping in between, so both claims are under way together.
        ClaimAt(finger, successFirst ? static_cast<BattlePassTierStepView*>(premium) : free);
        // Waiting for the popup alone would not do: when the refusal is answered first, the
        // successful claim is still open at that point.
        ASSERT_TRUE(PumpUntil(
            [&] {
                return popups.errorPopups.size() == errors + 1 &&
                       !free->WaitingForClaimResponse() && !premium->WaitingForClaimResponse();
            },
            std::chrono::seconds(10)));
        Step();
        EXPECT_EQ(free->Status(), Status::A);
        EXPECT_TRUE(InState(free, "Collected"));
        EXPECT_TRUE(ButtonsOn(free));
        // The free claim's success must not mark this tile collected, whichever answer came first.
        EXPECT_EQ(premium->Status(), Status::C)
            << "its refusal was not lost to the other's success";
        EXPECT_TRUE(InState(premium, "Claimable"));
        EXPECT_TRUE(ButtonsOn(premium));
    }
    // Two rounds of two claims. The refused ones reached the peer as well and are counted.
    EXPECT_EQ(pass.Received(Pass::CLAIM).size(), 4u);
}

// Without the premium tier, a tap on its tile leads to the purchase offer for claimable, locked
// and collected tiles alike. No claim is sent, and the tile does not enter its waiting state.
TEST_F(BattlePassStageListTest, APremiumClaimWithoutTheTierOffersItWhateverTheStatus) {
    Serve(Progress(Statuses(0, 1), 0, false));
    PointerInjector finger{[this] { Step(); }};
    auto* premium = PlaceTile<BattlePassPremiumTierStepView>("BattlePass/PremiumStageTile");
    for (Status status : {Status::C, Status::L, Status::A}) {
        SCOPED_TRACE(BattlePassTileStatusKey(status));
        premium->Init(status, Goods(engine::Json::array({goods_json::Coins(500, 0)})), 1, 2, true);
        EXPECT_TRUE(premium->_lockGO->ActiveSelf());
        // Overlays from earlier statuses stay in the record, so each turn waits for the count to
        // grow.
        const size_t overlays = popups.overlays.size();
        premium->ClaimButtonClicked();
        ASSERT_TRUE(
            PumpUntil([&] { return popups.overlays.size() > overlays; }, std::chrono::seconds(5)));
        EXPECT_EQ(popups.overlays.back().addMode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
        EXPECT_FALSE(premium->WaitingForClaimResponse());
    }
    // Checked after the loop, so it covers all three statuses.
    EXPECT_TRUE(pass.Received(Pass::CLAIM).empty());
}

TEST_F(BattlePassStageListTest, ATooltipWaitsForTheShownOneAndTheCooldown) {
    Serve(Progress(Statuses(0, 1), 0, true));
    PointerInjector finger{[this] { Step(); }};
    auto* tile = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    tile->Init(Status::C, Goods(engine::Json::array({goods_json::Coins(100, 0)})), 1, 1, true);
    int shows = 0;
    // The subscription lasts as long as the returned handle. The handle is declared after the
    // counter and so is destroyed before it.
    auto counted = tile->_textTooltipView->OnShowAnimStart.AddScoped([&] { ++shows; });
    finger.Click(tile->GameObject());
    StepFor(engine::Milliseconds(100));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(TextOf(&tile->_textTooltipView->GameObject(), "Text"), "Stage unlocked!");
    // Taps straight to the handler: the button's own protection would
    // swallow taps this close together.
    tile->ActionButtonClicked();          // while it shows
    StepFor(engine::Milliseconds(2000));  // it has closed itself
    EXPECT_FALSE(tile->_textTooltipView->GameObject().ActiveSelf());
    tile->ActionButtonClicked();  // within the cooldown after the hide
    StepFor(engine::Milliseconds(100));
    // Neither the tap while the tooltip was showing nor the one during the cooldown opened it
    // again, and neither was saved up for later.
    EXPECT_EQ(shows, 1);
    // Together with the 100 ms before, a full second has passed since the tap in the cooldown, and
    // the tooltip may open again.
    StepFor(engine::Milliseconds(900));
    EXPECT_TRUE(tile->CanOpenTooltip());
    tile->ActionButtonClicked();
    StepFor(engine::Milliseconds(100));
    EXPECT_EQ(shows, 2);

    // Gone during a cooldown: nothing touches it afterwards.
    StepFor(engine::Milliseconds(2000));
    // Two seconds after the second tooltip opened, it has hidden again and its cooldown is
    // running, just as after the first. The tile is destroyed at that point, and the steps that
    // follow carry the clock past the moment the cooldown would have ended.
    engine::Destroy(&tile->GameObject());
    StepFor(engine::Seconds(2));
}

// Switching an object off and on could start its animator over. The tile has to return to the same
// state at the same point of the clip.
TEST_F(BattlePassStageListTest, TheTileKeepsItsAnimatorStateOverHideAndShow) {
    Serve(Progress(Statuses(0, 1), 0, true));
    auto* tile = PlaceTile<BattlePassTierStepView>("BattlePass/StageTile");
    tile->Init(Status::I, Goods(engine::Json::array({goods_json::Coins(100, 0)})), 1, 1, true);
    StepFor(engine::Milliseconds(100));
    ASSERT_TRUE(InState(tile, "InProgress"));
    const float time = tile->animatior->GetCurrentStateInfo(0).NormalizedTime();
    // The clip must have moved well past its start. Otherwise a restart at 0 would lie within the
    // tolerance of 0.01 and go unnoticed.
    ASSERT_GT(time, 0.1f);
    tile->GameObject().SetActive(false);
    Step();
    tile->GameObject().SetActive(true);
    // Read straight after the tile is shown, with no frame in between, so the restored time has
    // not moved on.
    EXPECT_TRUE(InState(tile, "InProgress"));
    EXPECT_NEAR(tile->animatior->GetCurrentStateInfo(0).NormalizedTime(), time, 0.01f);
}

// Neither tier has a stage here. The list still builds, and its lookups answer with null or an
// empty list.
TEST_F(BattlePassStageListTest, AnEmptyPlanBuildsNoRows) {
    Serve(Progress({}, 0, false, 0));
    BattlesPassStagesGenerator* generator = PlaceList();
    EXPECT_TRUE(generator->GetStagesHolder().empty());
    EXPECT_EQ(generator->GetCurrentStage(), nullptr);
    EXPECT_EQ(generator->GetOldStage(), nullptr);
    EXPECT_EQ(generator->GetStage(0), nullptr);
    EXPECT_TRUE(generator->GetFirstStageElements().empty());
}

// The served statuses are A, A, C, C and then L, with row 4 current and row 2 as the old stage.
// Rows 0 and 1 are drawn full when the list is built, the chain then fills rows 2 and 3, and the
// rows from 4 on stay empty.
TEST_F(BattlePassStageListTest, TheRowsFillUpToTheOldStageAtOnceAndTheChainRunsToTheEnd) {
    Serve(Progress(Statuses(2, 2), 4, true));
    Model().OldStage = 2;
    // The count is taken after the pass has loaded, so the comparison at the end covers only
    // warnings from the list itself.
    const size_t warnings = Logs().Count(engine::LogType::Warning);
    BattlesPassStagesGenerator* generator = PlaceList();
    ASSERT_EQ(generator->GetStagesHolder().size(), 10u);
    EXPECT_EQ(generator->GetOldStage(), generator->GetStage(2));
    EXPECT_EQ(generator->GetCurrentStage(), generator->GetStage(4));
    // The rows are indexed 0 to 9, so 10 is just past the end and gives null.
    EXPECT_EQ(generator->GetStage(10), nullptr);
    ASSERT_EQ(generator->GetFirstStageElements().size(), 2u);
    // The offset of an empty bar, used below as the expected FillY.
    const float height = generator->GetStage(0)->_progressBarView->_fillImage->Rect().height;

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        BattlePassStageView* row = generator->GetStage(i);
        EXPECT_EQ(row->_progressBarView->IsCompleted(), i < 4);
        // This is the amount the row should reach, not what it shows. Rows 2 and 3 already give 1
        // here while their bars are still drawn empty.
        EXPECT_EQ(row->CalculateFillAmount(), i < 4 ? 1.0f : 0.0f);
        EXPECT_EQ(FillY(row), i < 2 ? 0.0f : height) << "filled at once below the old stage";
        EXPECT_EQ(TextOf(&row->GameObject(), "Bar/StageBG/Number"), std::to_string(i + 1));
        auto* free = row->GetTiles()[0].Get();
        EXPECT_EQ(free->StepIndex(), i + 1);
        EXPECT_EQ(free->TierIndex(), 1);
        // The looks reach one row further than the fills: row 2, the old stage itself, already has
        // its look but not yet its full bar. Tiles from row 3 on stay idle until the chain gets to
        // them.
        EXPECT_EQ(InState(free, "Idle"), i > 2) << "looks at once up to the old stage";
    }

    // At 0.25 seconds a row, 300 ms is enough to finish row 2 and be partway through row 3, so row
    // 3 still has an offset above 0.
    auto chain = generator->ShowProgressAnimation(0.25f);
    StepFor(engine::Milliseconds(300));
    EXPECT_EQ(FillY(generator->GetStage(2)), 0.0f);
    EXPECT_TRUE(InState(generator->GetStage(2)->GetTiles()[0].Get(), "Claimable"));
    EXPECT_GT(FillY(generator->GetStage(3)), 0.0f) << "one row after the other";
    // The chain has not reached row 5 yet, so its tile has no look.
    EXPECT_TRUE(InState(generator->GetStage(5)->GetTiles()[0].Get(), "Idle"));
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(chain.Completed());
    for (int i = 2; i < 10; ++i) {
        SCOPED_TRACE(i);
        BattlePassStageView* row = generator->GetStage(i);
        EXPECT_EQ(FillY(row), i < 4 ? 0.0f : height);
        // Rows 2 and 3 carry "C" and end claimable. Row 4 is the current one, but its status is
        // "L", so it ends locked like the rows after it.
        EXPECT_TRUE(InState(row->GetTiles()[0].Get(), i < 4 ? "Claimable" : "Locked"));
    }

    // The stage lines, at once and animated for the clip's length.
    BattlePassStageView* current = generator->GetCurrentStage();
    // Not finished after 400 ms but finished after 600, so the task lasts as long as the animation
    // and does not complete at once.
    auto show = current->ShowCurrentStageAnim(false);
    StepFor(engine::Milliseconds(400));
    EXPECT_FALSE(show.Completed());
    StepFor(engine::Milliseconds(200));
    EXPECT_TRUE(show.Completed());
    EXPECT_TRUE(ShownAt(&current->GameObject(), "Lines"));
    auto close = generator->DoOldStageCloseAnimation();
    StepFor(engine::Milliseconds(500));
    EXPECT_TRUE(close.Completed());
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), warnings) << "the templates read cleanly";
}

// The number of rows follows the longer free tier. With 6 premium steps, rows 6 to 9 still have a
// premium tile, but no step to initialize it with.
TEST_F(BattlePassStageListTest, AShorterPremiumTierLeavesItsLaterTilesAlone) {
    Serve(Progress(Statuses(1, 1), 1, true, 6));
    BattlesPassStagesGenerator* generator = PlaceList();
    ASSERT_EQ(generator->GetStagesHolder().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto tiles = generator->GetStage(i)->GetTiles();
        EXPECT_EQ(tiles[0]->StepIndex(), i + 1);
        // 0 marks a tile that was not initialized, since real step numbers start at 1.
        EXPECT_EQ(tiles[1]->StepIndex(), i < 6 ? i + 1 : 0) << "left as it is past the tier";
    }
    // The message counts from 0: step 6 is the seventh, the first one the premium tier lacks.
    EXPECT_TRUE(Logs().Contains("Battle pass tier 2 has no step 6"));
}

TEST_F(BattlePassStageListTest, TheListSnapsToARowByItsIndex) {
    Serve(Progress(Statuses(1, 1), 1, true));
    BattlesPassStagesGenerator* generator = PlaceList();
    auto* snap = list->GetComponent<ScrollBarPositionSnap>();
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    ASSERT_NE(snap, nullptr);
    Step();
    const float row = generator->GetStage(0)->GameObject().RectTransformOrNull()->Rect().height;
    // The part of the content that does not fit the view, which is the full distance it can
    // scroll. A vertical position of 1 is the top, so bringing row n to the top means 1 - n * row
    // / hidden.
    const float hidden =
        snap->scrollRectContent->SizeDelta().y - snap->_selfRectTransform->SizeDelta().y;
    // The expected positions below divide by this value.
    ASSERT_GT(hidden, 0.0f);

    // Element 0 with no offset: the position stays.
    scroll->SetVerticalNormalizedPosition(0.4f);
    // A position of 0.4 is neither end of the scroll range, so a snap to the top would be noticed.
    auto none = snap->SnapToElement(0, 0, false, false, false);
    EXPECT_TRUE(none.Completed());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.4f);

    // Ignoring the offset clears it for the later snaps.
    snap->offset = 50;
    // Had the offset of 50 been used, the position would differ from exactly three rows down.
    auto ignored = snap->SnapToElement(3, 0, false, true, false);
    EXPECT_EQ(snap->offset, 0.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 3 * row / hidden, 1e-4);
    // This snap does not ask to ignore the offset, yet lands exactly two rows down, because the
    // earlier one set it to 0 for good.
    auto later = snap->SnapToElement(2, 0, false, false, false);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 2 * row / hidden, 1e-4);
    EXPECT_TRUE(scroll->Vertical()) << "the player's scrolling is back";

    // Animated: after the start delay, the content moves over the duration.
    auto animated = snap->SnapToElement(1, 0.5f, true, false, true);
    Step();
    EXPECT_FALSE(scroll->Vertical()) << "off during the snap";
    // 900 ms on the manual clock covers both the start delay and the half second of movement.
    StepFor(engine::Milliseconds(900));
    EXPECT_TRUE(animated.Completed());
    // Row 1 is at the top once the content has moved up by one row height.
    EXPECT_NEAR(snap->scrollRectContent->AnchoredPosition().y, row, 0.5f);
    EXPECT_TRUE(scroll->Vertical());

    // A content not taller than the view: the position is left alone.
    snap->scrollRectContent->SetSizeDelta({snap->scrollRectContent->SizeDelta().x, 300});
    const float before = scroll->VerticalNormalizedPosition();
    // At a height of 300 nothing is hidden, so there is no distance to divide by. The call must
    // return without writing a position, where a division by 0 could give infinity or NaN.
    snap->SetScrollRectVerticalPosImmediate({0, 400});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), before);
    EXPECT_FALSE(std::isnan(scroll->VerticalNormalizedPosition()));
}

TEST_F(BattlePassStageListTest, ABarSegmentTappedTwiceGivesOneTooltip) {
    Serve(Progress(Statuses(1, 1), 1, true));
    BattlesPassStagesGenerator* generator = PlaceList();
    PointerInjector finger{[this] { Step(); }};
    BattlePassStepProgressBarView* bar = generator->GetStage(0)->_progressBarView.Get();
    int shows = 0;
    auto counted = bar->_tooltipView->OnShowAnimStart.AddScoped([&] { ++shows; });
    finger.Click(bar->GameObject());
    StepFor(engine::Milliseconds(100));
    // Row 0 lies below the current stage 1, so its segment is complete and shows the completed
    // text.
    EXPECT_EQ(TextOf(&bar->_tooltipView->GameObject(), "Text"), bar->_tooltipCompletedText);
    StepFor(engine::Milliseconds(300));  // the punch ends
    finger.Click(bar->GameObject());
    StepFor(engine::Milliseconds(100));
    // The second tap comes while the first tooltip is still guarded, so the count of openings
    // stays at 1.
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(bar->CanOpenTooltip());
    // Three seconds are enough for the tooltip to hide and its cooldown to run out.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(bar->CanOpenTooltip());
}

// A request made while the list is inactive is served when it is enabled, once immediately and
// once on the next frame, and is then used up.
TEST_F(BattlePassStageListTest, TheRebuildOnEnableRunsAtOnceAndAgainAFrameLater) {
    Serve(Progress(Statuses(1, 1), 1, true));
    BattlesPassStagesGenerator* generator = PlaceList();
    list->SetActive(false);
    generator->UpdateTilesInNextOnEnable();
    // The model changes while the list is hidden, so the tile can only show "A" if the rebuild
    // reads the model again.
    Model().Tiers[0].Steps[1].Status = "A";
    const size_t before = showing.populated.size();
    list->SetActive(true);
    // Ten rows with two tiles each give 20 populations, counted before any frame has run.
    EXPECT_EQ(showing.populated.size(), before + 20) << "every tile at once";
    EXPECT_EQ(generator->GetStage(1)->GetTiles()[0]->Status(), Status::A);
    Step();
    EXPECT_EQ(showing.populated.size(), before + 40) << "and again one frame later";
    Step();
    // Another frame adds nothing, so the delayed rebuild runs once and does not repeat.
    EXPECT_EQ(showing.populated.size(), before + 40);
    list->SetActive(false);
    // Enabled again without a new request: neither the immediate nor the delayed rebuild runs.
    list->SetActive(true);
    Step();
    EXPECT_EQ(showing.populated.size(), before + 40) << "only when asked";
}

// For a look: build/bp-stage-list.png (ten rows, two tiers, the old stage
// filled, a claimable tile and a locked premium tile).
TEST_F(BattlePassStageListTest, Snapshot) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Serve(Progress(Statuses(2, 1), 3, false));
    // Set before the list is built, because the build decides which rows are drawn full: rows 0 to
    // 2 here.
    Model().OldStage = 3;
    BattlesPassStagesGenerator* generator = PlaceList();
    StepFor(engine::Milliseconds(500));
    // Passing true shows the stage lines at once, where false plays them over the clip's length.
    engine::Forget(generator->GetCurrentStage()->ShowCurrentStageAnim(true), "test.Lines");
    StepFor(engine::Milliseconds(500));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-stage-list.png")));
}

}  // namespace
