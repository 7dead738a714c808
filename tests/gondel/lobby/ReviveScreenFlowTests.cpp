// The revive popup's own screens and upper banner, from the shipped
// "RevivePopup": which screens want to show, what the backpack shows, and
// how the banner hides.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RevivePopupFixture.h"
#include "battlepass/model/BattlePassModel.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/records/MomentumState.h"
#include "cardgame/services/CoreManager.h"
#include "engine/anim/Animator.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/revive/BackpackReviveScreen.h"
#include "gondel/flow/revive/MomentumPanelReviveScreen.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/flow/revive/ReviveUpperBannerViewStateHandler.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloExperimentController.h"

namespace {

using json = engine::Json;

// Opens the real popup through the fixture, takes one part of it by its path and checks both what
// that part decides and what is active on screen. The screens draw on state outside the popup: the
// match's in-game inventory, the static momentum hook and the battle pass singleton. The tests
// that loop over cases therefore set this state before each Open and close the popup before the
// next one. The last test needs no popup and drives a bare ReviveScreenView by hand.
class ReviveScreenFlowTest : public RevivePopupFixture {
protected:
    void SetUp() override {
        // Experiment 10 shows the bets once an experiments controller reads
        // the login.
        server.EditLogin([](json& login) {
            login["ab"] = json::array({{{"id", 10}, {"vVe", "1"}}});
        });
        // Comes after the edit, so a login made during the base set-up already carries the
        // experiment.
        RevivePopupFixture::SetUp();
    }
    // Null means either that the part is missing or that it lacks the component, so callers assert
    // on the result before using it.
    template <typename T>
    T* Screen(ReviveFlowView& view, const std::string& name) {
        engine::GameObject* part = Part(view, "Screens/" + name);
        return part != nullptr ? part->GetComponent<T>() : nullptr;
    }
    // Goods are given as JSON and go through the goods parser. An empty vector still sets an
    // inventory object, which is a different case from a match without one.
    void Inventory(std::vector<json> goods) {
        match->SetInGameInventoryData(std::make_shared<InGameInventoryCommandDTO>(
            777, 4242, QuarloGoodsJsonParser::ParseGoodsList(json(std::move(goods)))));
    }
    // How many goods the container's goods list shows; 0 without one.
    static int Views(engine::GameObject* container) {
        // Only one of the backpack's two containers is active at a time, so the search has to
        // include inactive objects.
        auto* list = container != nullptr ? container->GetComponentInChildren<QuarloGoodsListView>(
                                                engine::IncludeInactive::Yes)
                                          : nullptr;
        // A list view that has no goods yet counts as 0 too, so this can be polled while the views
        // are still loading.
        return list != nullptr && list->CurrentGoodsList() != nullptr
                   ? static_cast<int>(list->CurrentGoodsList()->Goods.size())
                   : 0;
    }
};

}  // namespace

// Opens the popup five times, without a momentum model and then in each listed state. In state A
// the close button leads to the momentum screen, in the others straight to "AreYouSure".
TEST_F(ReviveScreenFlowTest, TheMomentumScreenShowsOnlyInStateA) {
    struct Case {
        std::optional<MomentumState> state;
        bool shows;
    };
    for (const Case c :
         {Case{std::nullopt, false}, Case{MomentumState::N, false}, Case{MomentumState::L, false},
          Case{MomentumState::I, false}, Case{MomentumState::A, true}}) {
        SCOPED_TRACE(c.state ? static_cast<int>(*c.state) : -1);
        // The hook is static and outlives an iteration. An empty hook is also how the case without
        // a state is expressed.
        GondelMomentumFlow::PreGameMomentumModel() = nullptr;
        if (c.state) {
            auto model = std::make_shared<MomentumModel>();
            model->InitModel(*c.state, 0, 3, 5, false);
            // The lambda holds its own shared pointer, which keeps the model alive after this
            // block ends.
            GondelMomentumFlow::PreGameMomentumModel() = [model] { return model; };
        }
        ReviveFlowView* view = Open();
        ASSERT_NE(view, nullptr);
        auto* momentum = Screen<MomentumPanelReviveScreen>(*view, "MomentumPanel");
        ASSERT_NE(momentum, nullptr);
        EXPECT_EQ(momentum->ShouldShowReviveScreen(), c.shows);
        // The upper banner gives way on the first screen to the momentum one.
        EXPECT_EQ(Shown(*view, "UpperBanner"), !c.shows);
        // This press does not end the popup but moves it on to its next screen; the second gives
        // that change time to finish.
        Press(*view, "Close");
        StepFor(engine::Seconds(1));
        EXPECT_EQ(Shown(*view, "Screens/MomentumPanel"), c.shows);
        EXPECT_EQ(Shown(*view, "Screens/AreYouSure"), !c.shows);
        EXPECT_TRUE(Shown(*view, "UpperBanner")) << "shown on the momentum screen, and an "
                                                    "animated hide leaves it for its exit";
        // Ends the popup without a choice so that the next case opens a new one. The check after
        // the loop relies on this: no case may have recorded a choice.
        view->ClosePopupWithNoAction();
        ASSERT_TRUE(Closes());
    }
    // Keeps the last case's model from reaching later tests through the static hook.
    GondelMomentumFlow::PreGameMomentumModel() = nullptr;
    EXPECT_TRUE(choices.empty());
}

// Fewer than three goods belong in "TwoOrLess", three or more in "ThreeOrMore", and the other
// container stays off. With three goods the small one shows 0 and the big one 3.
TEST_F(ReviveScreenFlowTest, TheBackpackShowsTheInventoryInTheContainerThatFits) {
    struct Case {
        std::vector<json> goods;
        bool battlePass;
        bool shows;
        int small;
        int big;
    };
    const std::vector<Case> cases = {
        {{Good("C", 100), Good("G", 2)}, true, true, 2, 0},
        {{Good("C", 100), Good("G", 2), Good("EG", 4)}, true, true, 0, 3},
        {{Good("C", 100)}, false, false, 1, 0},
        {{}, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods.size());
        // The model is a singleton, so both values are written in each case, with -1 for no battle
        // pass.
        BattlePassModel::Instance().SetPlanID(c.battlePass ? 5 : -1);
        BattlePassModel::Instance().CurrentProgress = c.battlePass ? 0 : -1;
        Inventory(c.goods);
        ReviveFlowView* view = Open();
        ASSERT_NE(view, nullptr);
        auto* backpack = Screen<BackpackReviveScreen>(*view, "Backpack");
        ASSERT_NE(backpack, nullptr);
        EXPECT_EQ(backpack->ShouldShowReviveScreen(), c.shows);
        EXPECT_EQ(backpack->GetAwardsGoodsList(), std::nullopt) << "no awards director";
        // Switched on directly instead of walking the popup to this screen.
        backpack->GameObject().SetActive(true);
        engine::GameObject* small = Part(*view, "Screens/Backpack/TwoOrLess");
        engine::GameObject* big = Part(*view, "Screens/Backpack/ThreeOrMore");
        // The goods list's template loads first.
        PumpUntil([&] { return Views(small) == c.small && Views(big) == c.big; },
                  std::chrono::seconds(2));
        // The wait's result is not checked; after a timeout these lines show which count is off.
        // The empty inventory falls on the small side too, since 0 < 3.
        EXPECT_EQ(small->ActiveSelf(), c.goods.size() < 3);
        EXPECT_EQ(big->ActiveSelf(), c.goods.size() >= 3);
        EXPECT_EQ(Views(small), c.small);
        EXPECT_EQ(Views(big), c.big);
        view->ClosePopupWithNoAction();
        ASSERT_TRUE(Closes());
    }
}

// Goods of one type are merged and then multiplied by the bet: C is (100 + 20) * 3 = 360 and G is
// 2 * 3 = 6.
TEST_F(ReviveScreenFlowTest, WithBetsTheBackpackShowsTheTablesBetOnACopy) {
    engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
    auto& root = engine::GameObject::Create("Root")->AddComponent<CoreManager>();
    auto table = std::make_shared<LobbyTableModel>();
    table->BetMultiplier = 3;
    root.CoreTableController->SelectedTableModel = table;
    Inventory({Good("C", 100), Good("C", 20), Good("G", 2)});
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    auto* backpack = Screen<BackpackReviveScreen>(*view, "Backpack");
    ASSERT_NE(backpack, nullptr);
    const QuarloGoodsList shown = backpack->GetGoodsToShow(match->InGameInventoryData().get());
    EXPECT_EQ(GoodsText(shown), "C360;G6;");
    EXPECT_EQ(GoodsText(match->InGameInventoryData()->GoodsList), "C100;C20;G2;")
        << "the match's goods are left alone";
    // The controller shares this table object, so the change reaches the next call without another
    // set-up. The merge still happens: 100 + 20 = 120, times 1.
    table->BetMultiplier = 0;
    EXPECT_EQ(GoodsText(backpack->GetGoodsToShow(match->InGameInventoryData().get())), "C120;G2;")
        << "no multiplier counts as 1";
}

TEST_F(ReviveScreenFlowTest, TheUpperBannerHidesAtOnceOrThroughItsExit) {
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    engine::GameObject* object = Part(*view, "UpperBanner");
    ASSERT_NE(object, nullptr);
    auto* banner = object->GetComponent<ReviveUpperBannerViewStateHandler>();
    auto* animator = object->GetComponent<engine::Animator>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(animator, nullptr);
    // Reads the animator anew on each call, so it can be compared before and after a change.
    const auto state = [&] { return animator->GetCurrentStateInfo(0).ShortNameHash(); };
    const int32_t exit = engine::Animator::StringToHash("Exit");

    banner->SetView(true, true);
    StepFrames(2);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_NE(state(), exit) << "already shown: nothing happens";

    // The first argument is whether to show, the second whether to animate. The frames let the
    // animator enter its exit state before it is read.
    banner->SetView(false, true);
    StepFrames(2);
    EXPECT_TRUE(object->ActiveSelf()) << "left for the exit animation";
    EXPECT_EQ(state(), exit);

    // The banner is shown again first, so that the hide starts from a visible one. No frame passes
    // in between because the unanimated hide must take effect within the call.
    banner->SetView(true, false);
    banner->SetView(false, false);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden at once";
}

// Without a show listener the close finishes at once and does not even raise onScreenClose. With
// one it raises the event immediately, and only the returned task waits.
TEST_F(ReviveScreenFlowTest, AScreenClosesAfterItsDelayOnlyWhenItsShowEventHasListeners) {
    auto& plain = engine::GameObject::Create("Plain")->AddComponent<ReviveScreenView>();
    int closes = 0;
    plain.onScreenClose.AddListener([&] { ++closes; });
    engine::Task<void> at = plain.OnScreenClose();
    EXPECT_TRUE(at.Completed()) << "no show listener: at once";
    EXPECT_EQ(closes, 0);

    IGameDataProvider* shownWith = nullptr;
    plain.onScreenShow.AddListener([&](IGameDataProvider* p) { shownWith = p; });
    // The provider has to be sent before the screen is shown, since the show event passes on the
    // one sent earlier.
    plain.SendDataProvider(match.get());
    plain.OnScreenShow();
    EXPECT_EQ(shownWith, match.get());
    engine::Task<void> later = plain.OnScreenClose();
    EXPECT_EQ(closes, 1);
    // The two steps bracket the delay: still waiting after 0.1 s, done after 0.3 s in all.
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(later.Completed());
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(later.Completed()) << "after delayAfterClosing";
}
