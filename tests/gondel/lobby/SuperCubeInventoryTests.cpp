// The booster bar's inventory in the shipped button: what it shows for a
// status, and the ways to a missing super cube that a press runs: the
// rewarded video and its bonus claim, the offer of in-app messaging, and the
// direct exchange with its missing-funds offer and its outcome at the goods
// controller, all against the fake game server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoosterButtonFixture.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListView.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "ui/MessagePopupView.h"

namespace {

using json = engine::Json;
using TestZones::Good;
using Answer = SuperCubeInventoryView::ClickAnswer;

class SuperCubeInventoryTest : public BoosterButtonFixture {
protected:
    Answer Press() { return Await(button->PlusButtonClickedThroughBoosterBtn()); }
    static json SuperCubes(int64_t quantity) { return Good("GI", quantity, 1); }
    std::string CurrentPanelState() {
        engine::Animator* animator = inventory->_animator.Get();
        for (const char* state : {"Idle", "Enter", "Exit", "Exit_to_TimerPanel"})
            if (animator->GetCurrentStateInfo(inventory->AnimatorLayer()).IsName(state))
                return state;
        return "?";
    }
};

}  // namespace

TEST_F(SuperCubeInventoryTest, AStatusShowsTheCountUnlessTheRingIsFullWithNoneLeft) {
    struct Case {
        const char* name;
        int32_t balance, stages, stage;
        std::vector<bool> panels;
        std::string count;
    };
    for (const Case& c : {
             Case{"none held, ring not full", 0, 4, 3, {true, false, false, false}, "0"},
             Case{"two held, ring full", 2, 4, 4, {true, false, false, false}, "2"},
             Case{"none held, ring full: the exchange", 0, 4, 4, {false, false, false, true}, ""},
         }) {
        SCOPED_TRACE(c.name);
        inventory->_superCubeInventoryText->SetText("");
        Show(Status(c.balance, c.stages, c.stage, "LD4", 0, {Good("G", 500)}));
        EXPECT_EQ(Panels(), c.panels);
        EXPECT_EQ(CountText(), c.count);
    }
}

TEST_F(SuperCubeInventoryTest, AZoneAtTheLocationDecidesThePurchaseMethodBeforeTheExchange) {
    UseIms("booster_bar.json");
    struct Case {
        const char* location;
        BoosterPurchaseMethod method;
        std::vector<bool> panels;
    };
    for (const Case& c : {
             Case{"L201", BoosterPurchaseMethod::IMS_RV, {false, false, true, false}},
             Case{"L202", BoosterPurchaseMethod::IMS_RV, {false, false, true, false}},
             Case{"L203", BoosterPurchaseMethod::IMS_DEFAULT, {false, true, false, false}},
             Case{"L299", BoosterPurchaseMethod::DirectExchange, {false, false, false, true}},
         }) {
        SCOPED_TRACE(c.location);
        inventory->_bannerLocation = c.location;
        button->Clear();
        Show(OutOfStock({Good("C", 1500)}));
        EXPECT_EQ(inventory->InitializationSource(), c.method);
        EXPECT_EQ(Panels(), c.panels);
    }
    EXPECT_EQ(CountText(), "+") << "the offer's count reads as a plus";
}

TEST_F(SuperCubeInventoryTest, ThePriceLineShowsTheCurrencyIconThenTheAbbreviatedPrice) {
    struct Case {
        json price;
        std::string line;
    };
    for (const Case& c : {Case{Good("C", 1500), "<size=80%><sprite index=0></size>1,500"},
                          Case{Good("G", 500), "<size=80%><sprite index=2></size>500"}}) {
        SCOPED_TRACE(c.line);
        button->Clear();
        Show(OutOfStock({c.price}));
        EXPECT_EQ(inventory->_directExchangePanelText->GetText(), c.line);
        EXPECT_EQ(CurrentPanelState(), "Enter");
        auto* goods = inventory->_directExchangeGoodsListView.Get();
        ASSERT_EQ(goods->GoodViews().size(), 1u) << "the price good is shown";
    }
}

TEST_F(SuperCubeInventoryTest, AStatusWithoutAPriceFallsBackToTheCount) {
    ExpectErrors({"DirectExchange good missing; falling back to regular inventory view.",
                  "cant fetch good from direct exchange list,returning have no good for exchange.",
                  "DirectExchange good missing in insufficient-funds flow; skipping popup."});
    Show(OutOfStock({}));
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(inventory->InitializationSource(), BoosterPurchaseMethod::DirectExchange);
    // A press has nothing to pay with: the missing-price line, no request.
    const Answer answer = Press();
    EXPECT_FALSE(answer.first);
    StepFrames(3);
    EXPECT_EQ(CountLines("cant fetch good from direct exchange list"), 1u);
    EXPECT_EQ(CountLines("DirectExchange good missing in insufficient-funds flow"), 1u);
    EXPECT_TRUE(PriceLineShown());
    EXPECT_TRUE(server.Received("ims").empty());
}

TEST_F(SuperCubeInventoryTest, AWatchedVideoClaimsTheZonesBonusAndUsesTheBooster) {
    UseIms("booster_bar.json");
    server.AnswerWith("claimDynamicBonus", FakeBonusClaims::Award({SuperCubes(1)}, 0));
    Show(OutOfStock({Good("G", 500)}));
    ASSERT_EQ(inventory->InitializationSource(), BoosterPurchaseMethod::IMS_RV);

    device.SetRewarded(true, {true, 30});
    const Answer answer = Press();
    EXPECT_TRUE(answer.first);
    EXPECT_EQ(answer.second, BoosterPurchaseMethod::IMS_RV);
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(L201)"));
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].dump().find("sc_video_1") != std::string::npos, true) << claims[0].dump();
    EXPECT_FALSE(Shown(inventory->_superCubeRvPanel));
    EXPECT_TRUE(inventory->IsPlusAvailable());
    // The claimed super cube reached the kept status through the goods.
    EXPECT_EQ(button->LastBoosterBarData()->GoodBalance, 1);
    EXPECT_EQ(CountText(), "1");
}

TEST_F(SuperCubeInventoryTest, AWatchedVideoWithNothingToClaimStillGoesOn) {
    // The server keeps the count and refuses a booster it cannot pay for;
    // the bar then gives the hand and the button back.
    device.SetRewarded(true, {true, 30});
    struct Case {
        const char* name;
        bool withoutPanel;
    };
    for (const Case& c : {Case{"no video panel", true}, Case{"the zone gone meanwhile", false}}) {
        SCOPED_TRACE(c.name);
        UseIms("booster_bar.json");
        button->Clear();
        Show(OutOfStock({Good("G", 500)}));
        ASSERT_EQ(inventory->InitializationSource(), BoosterPurchaseMethod::IMS_RV);
        const engine::Ref<engine::GameObject> panel = inventory->_superCubeRvPanel;
        if (c.withoutPanel)
            inventory->_superCubeRvPanel = {};
        else
            QO::C().IMS().UpdateModel(json::parse(R"({"iZMp": {"9": {"tId": "PO", "mTe": "P"}}})"),
                                      true);
        EXPECT_EQ(Press(), (Answer{true, BoosterPurchaseMethod::IMS_RV}));
        inventory->_superCubeRvPanel = panel;
    }
    EXPECT_TRUE(server.Received("claimDynamicBonus").empty());
}

TEST_F(SuperCubeInventoryTest, AVideoNotWatchedOrNotAvailableUsesNothingAndReopensTheGate) {
    UseIms("booster_bar.json");
    Show(OutOfStock({Good("G", 500)}));
    struct Case {
        const char* name;
        bool available;
        device::RewardedResult result;
    };
    for (const Case& c :
         {Case{"closed early", true, {false, 3}}, Case{"none available", false, {}}}) {
        SCOPED_TRACE(c.name);
        device.SetRewarded(c.available, c.result);
        const Answer answer = Press();
        EXPECT_FALSE(answer.first);
        EXPECT_TRUE(inventory->IsPlusAvailable());
        EXPECT_TRUE(Shown(inventory->_superCubeRvPanel)) << "the panel stays";
    }
    EXPECT_TRUE(server.Received("claimDynamicBonus").empty());
}

TEST_F(SuperCubeInventoryTest, AnOfferRunsTheZonesActionOnceUntilItsPopupOpens) {
    UseIms("booster_bar.json");
    inventory->_bannerLocation = "L203";
    std::vector<std::string> ran;
    QO::C().IMS().AddActionHandler(
        17, [&](const std::shared_ptr<IMSInteractionZone>& zone, int32_t index,
                std::optional<QuarloPopupAddMode> mode, auto) {
            ran.push_back(
                zone->Id() + " " + std::to_string(index) + " " +
                std::to_string(static_cast<int>(mode.value_or(QuarloPopupAddMode::DontShow))));
            engine::Forget(
                popups->ShowMessagePopup("Get a super cube", std::nullopt, std::nullopt, *mode,
                                         nullptr, nullptr, true, false, false, false, ""),
                "offer");
        });
    Show(OutOfStock({Good("G", 500)}));

    auto first = button->PlusButtonClickedThroughBoosterBtn();
    auto second = button->PlusButtonClickedThroughBoosterBtn();
    ASSERT_TRUE(first.Completed() && second.Completed()) << "an offer answers at once";
    EXPECT_EQ(first.Result(), (Answer{false, BoosterPurchaseMethod::IMS_DEFAULT}));
    EXPECT_EQ(second.Result(), (Answer{false, BoosterPurchaseMethod::IMS_DEFAULT}));
    EXPECT_EQ(ran, std::vector<std::string>{"1703 0 3"}) << "opened once";
    EXPECT_EQ(CountLines("Insufficient SuperCube triggered"), 1u);
    EXPECT_FALSE(inventory->IsPlusAvailable());

    ASSERT_TRUE(StepUntil([&] { return TopMessage() != nullptr; }, engine::Seconds(2)));
    Settle();
    EXPECT_TRUE(inventory->IsPlusAvailable()) << "the popup opened";
}

TEST_F(SuperCubeInventoryTest, TheExchangeAnswersByTheBalanceOfThePricesCurrency) {
    struct Case {
        const char* name;
        int64_t held;
        bool goesOn;
        bool asked;
    };
    for (const Case& c :
         {Case{"600 gems for 500", 600, true, false}, Case{"400 gems for 500", 400, false, true}}) {
        SCOPED_TRACE(c.name);
        const size_t before = server.Received("ims").size();
        User().SetBalance("G", c.held);
        button->Clear();
        Show(OutOfStock({Good("G", 500)}));
        const Answer answer = Press();
        EXPECT_EQ(answer, (Answer{c.goesOn, BoosterPurchaseMethod::DirectExchange}));
        if (c.goesOn) {
            EXPECT_TRUE(WaitingLookShown());
            EXPECT_FALSE(PriceLineShown());
            // The price trails off, and the panel leaves: the price line is back.
            StepFor(engine::Seconds(1));
            EXPECT_EQ(CurrentPanelState(), "Idle");
            EXPECT_TRUE(PriceLineShown());
            EXPECT_FALSE(WaitingLookShown());
        } else {
            ASSERT_TRUE(PumpUntil([&] { return server.Received("ims").size() > before; },
                                  engine::Seconds(10)));
            const json body = server.Received("ims").back();
            EXPECT_EQ(body["eId"], "52");
            EXPECT_EQ(body["aVe"]["gLt"][0]["gTe"], "G");
            EXPECT_EQ(body["aVe"]["gLt"][0]["quy"], 100) << "the missing gems";
            ASSERT_TRUE(PumpUntil([&] { return PriceLineShown(); }, engine::Seconds(10)));
            EXPECT_FALSE(WaitingLookShown());
        }
    }
}

TEST_F(SuperCubeInventoryTest, AnExchangeThatIsNotTheClientsOrNotFullAsksNothing) {
    User().SetBalance("G", 600);
    Show(OutOfStock({Good("G", 500)}));
    Await(inventory->PlusButtonHasClicked(false));
    EXPECT_TRUE(PriceLineShown());
    EXPECT_FALSE(WaitingLookShown());

    // A held super cube: the press does not buy.
    Show(Status(1, 4, 4, "LD4", 0, {Good("G", 500)}));
    EXPECT_FALSE(Press().first);
    EXPECT_EQ(CountLines("Cant purchase booster bar if good Balance is larger than 0. currently1"),
              1u);
}

TEST_F(SuperCubeInventoryTest, AnUnsupportedCurrencyIsLoggedAndThePriceLineComesBack) {
    ExpectErrors({"unsupported good type for in game boosters exchange: EG"});
    User().SetBalance("EG", 1);
    Show(OutOfStock({Good("EG", 5)}));
    EXPECT_FALSE(Press().first);
    StepFrames(3);
    EXPECT_TRUE(PriceLineShown());
    EXPECT_TRUE(server.Received("ims").empty());
}

TEST_F(SuperCubeInventoryTest, TheExchangesOutcomeReopensTheButtonItsOwnWay) {
    int requested = 0;
    auto counted =
        SuperCubeInventoryView::BoosterRequestedByDirectExchange().AddScoped([&] { ++requested; });
    User().SetBalance("G", 600);
    const auto zone = TestZones::Zone(
        "exchange", "PO", nullptr,
        std::vector{TestZones::Action(
            90, {"sc_1"},
            json{{"gLt", json::array({SuperCubes(1)})}, {"cGLt", json::array({Good("G", 500)})}})});
    const auto exchange = [&] {
        Show(OutOfStock({Good("G", 500)}));
        ASSERT_TRUE(Press().first);
        Await(QO::C().Goods().ExchangeGoods(zone, 0, 0, nullptr, nullptr));
    };

    // With the answer's in-app-message data: the super cubes arrive, the
    // event is raised once.
    server.AnswerWith("imsExchange",
                      FakeGameServer::Success({{"ims", json::object()},
                                               {"cGs", json::array({Good("G", 100)})},
                                               {"rGs", json::array({SuperCubes(1)})}}));
    exchange();
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(inventory->IsPlusAvailable());
    QuarloGoodsList more = QuarloGoodsJsonParser::ParseGoodsList(json::array({SuperCubes(1)}));
    QO::C().Goods().AddGoods(&more);
    EXPECT_EQ(requested, 1) << "raised for the exchange only";

    // Without it: the price line is back, and the button opens again when
    // the last popup has closed.
    ExpectErrors({"IMS Exchange returned an error"});
    server.AnswerWith("imsExchange", FakeGameServer::Failure(1, "refused"));
    button->Clear();
    User().SetBalance("G", 600);
    exchange();
    EXPECT_TRUE(PriceLineShown());
    EXPECT_FALSE(WaitingLookShown());
    Settle();
    ASSERT_GT(popups->ShownPopups(), 0u) << "the failed-purchase popup";
    while (popups->ShownPopups() > 0) {
        popups->ClosePopup(nullptr);
        Settle();
    }
    EXPECT_TRUE(inventory->IsPlusAvailable());
    EXPECT_EQ(requested, 1);
}
