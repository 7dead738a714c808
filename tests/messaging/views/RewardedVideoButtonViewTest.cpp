// The rewarded-video button over the platform behind it: zones of the
// documents in tests/fixtures/ims/ parsed by the real in-app-message
// controller from the fake game server's login, the real ad manager over the
// fake device's publisher SDK, the claim over loopback HTTP to the fake
// server's "claimDynamicBonus", and good views from the shipped goods
// content.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodView.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "support/ImsFixtures.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"

namespace {

using json = engine::Json;

// One report of OnVideoEnded: success, the reward's goods ("C500 G5") or
// "null", and the multiplier (-1 and none as themselves).
struct Outcome {
    bool success = false;
    std::string goods;
    // No value means that the offer had no multiplier, while a failed flow reports -1. The two
    // must not be merged.
    std::optional<float> multiplier;
    // The floats are compared exactly, which works because the expected values, such as 2 and -1,
    // have exact representations.
    bool operator==(const Outcome&) const = default;
};

// The test library prints a failed comparison through this operator and finds it because it stands
// in the same namespace as Outcome.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.success ? "watched " : "failed ") << o.goods << " "
               << (o.multiplier ? std::to_string(*o.multiplier) : "none");
}

std::string Codes(const QuarloGoodsList& goods) {
    // An empty list gives an empty string, which stays distinct from the "null" recorded when no
    // list was passed.
    std::string text;
    for (const auto& good : goods.Goods)
        text += (text.empty() ? "" : " ") + std::string(good->TypeCode()) +
                std::to_string(good->Quantity);
    return text;
}

// The platform of GoodsFlowFixture with the real in-app-message controller
// following every login, the bonus claims reaching the goods, and a button
// built as a screen authors one: its own button and image, a caption in a
// text panel and a goods panel holding the goods' container.
class RewardedVideoButtonTest : public GoodsFlowFixture {
protected:
    void BeforeCanvas() override {}

    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloAdapter& adapter = Adapter();
        auto held = std::make_shared<QuarloPlatformIMSController>(
            &adapter, &adapter, &adapter, &adapter, &adapter, peer.BaseUrl());
        // The container takes over the shared ownership below, and this plain pointer is just a
        // shortcut for the tests.
        ims = held.get();
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(held));
        ims->Initialize();
        // The bonus controller makes the claim after a video, so it needs the adapters through
        // which the award reaches the goods.
        QO::C().Bonus().SetGameAdapters(&adapter, &adapter);
        FetchShared();
    }

    // The ad manager the ads set-up makes.
    void UseAds() { ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>())); }

    // Signs in again with the document as the login's "ims".
    void SignIn(const std::string& fixture) {
        // The document travels in the login's answer, so it has to be set on the server before the
        // login starts.
        server.SetLoginIms(ImsFixture(fixture));
        // A failed assertion here leaves this helper and not the calling test, which then runs on
        // with the old document.
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    RewardedVideoButtonView& MakeButton(const std::string& location) {
        // The leading colons pick the shared helper, because this method has the same name and
        // would hide it.
        engine::Button& own = ::MakeButton(*ui.rect, "VideoButton", {100, 100, 600, 200});
        auto& view = own.GameObject().AddComponent<RewardedVideoButtonView>();
        // The fields are filled after the component has been added, and the button shows no offer
        // until Init is called.
        view.bannerLocation = location;
        engine::RectTransform& text = MakeRect(own.Transform(), "Text", {0, 0, 600, 200});
        view.textPanel = engine::Ref<engine::GameObject>(&text.GameObject());
        auto& caption = MakeRect(text, "Caption", {0, 0, 600, 200}).GameObject();
        view.multiplierText = engine::Ref<engine::Text>(&caption.AddComponent<engine::Text>());
        engine::RectTransform& goods = MakeRect(own.Transform(), "Goods", {0, 0, 600, 200});
        view.goodsPanel = engine::Ref<engine::GameObject>(&goods.GameObject());
        view.goodsContainer =
            engine::Ref<engine::Transform>(&MakeRect(goods, "Container", {0, 0, 600, 200}));
        return view;
    }
    // Init with a recording action, as the daily bonus popup passes its own.
    RewardedVideoButtonView& Offer(const std::string& location) {
        RewardedVideoButtonView& view = MakeButton(location);
        // The goods are turned into text inside the callback, so the pointer is not used after the
        // call. It is null when the flow failed.
        view.Init([this](bool success, const QuarloGoodsList* goods, std::optional<float> m) {
            outcomes.push_back({success, goods != nullptr ? Codes(*goods) : "null", m});
        });
        Step();
        return view;
    }
    // A tap on the button and the flow's end, in real time (the claim crosses
    // the loopback socket).
    void Tap(RewardedVideoButtonView& view, std::size_t outcomesAfter) {
        // The result says only that the button accepted the press. A press during a running flow
        // is accepted too, though it starts nothing.
        ASSERT_TRUE(view.GameObject().GetComponent<engine::Button>()->Click());
        // The number is a total and not an increase, so a test that taps more than once clears
        // outcomes first.
        ASSERT_TRUE(
            PumpUntil([&] { return outcomes.size() >= outcomesAfter; }, std::chrono::seconds(20)));
    }

    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    static std::string Caption(const RewardedVideoButtonView& view) {
        return view.multiplierText->GetText();
    }
    static std::vector<std::string> GoodViews(const RewardedVideoButtonView& view) {
        std::vector<std::string> codes;
        // Children without a good view are passed over, and the codes come in the order in which
        // the container holds them.
        for (engine::Transform* child : view.goodsContainer->Children())
            if (auto* good = child->GameObject().GetComponent<QuarloGoodView>())
                codes.push_back(std::string(good->GoodType()));
        return codes;
    }
    // The server remembers requests for the whole test, so this number only grows and has to be
    // compared with a running total.
    std::size_t Claims() const { return server.Received("claimDynamicBonus").size(); }

    static json Good(const char* code, int32_t id, int64_t quantity) {
        return json{{"gTe", code}, {"id", id}, {"quy", quantity}};
    }

    QuarloPlatformIMSController* ims = nullptr;
    std::vector<Outcome> outcomes;
};

}  // namespace

TEST_F(RewardedVideoButtonTest, AMultiplierOfferPaysTheClaimWithoutTheContextGoodAndHides) {
    UseAds();
    SignIn("rewarded_video.json");
    RewardedVideoButtonView& view = Offer("RV2");
    EXPECT_TRUE(view.GameObject().ActiveSelf());
    EXPECT_EQ(Caption(view), "X2\nRewards");
    EXPECT_TRUE(Active(view.textPanel));
    EXPECT_FALSE(Active(view.goodsPanel));
    // The button is reported to the publisher as soon as the offer is shown, before any tap.
    EXPECT_TRUE(device.Called("PublisherSdk.RewardedButtonShown(RV2)"));

    // The award mixes coins with 100 of the context good. The outcome below names just the coins,
    // since that good carries the multiplier and is not a reward to show.
    server.AnswerWith("claimDynamicBonus",
                      FakeBonusClaims::Award({Good("C", 0, 500), Good("BF", 1001, 100)}, 1500));
    device.SetRewarded(true, {true, 30});
    Tap(view, 1);
    // The offer's 100 of the context good is one whole hundred, and one is added to it, which
    // makes X2.
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, "C500", 2.0f}}));
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(RV2)"));
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    // The claim has to say that it is for a multiplier, so the request's body is searched for that
    // name.
    EXPECT_NE(claims[0].dump().find("rv_multiplier"), std::string::npos) << claims[0].dump();
    // A paid offer is used up, so the button goes away without waiting for a new document.
    EXPECT_FALSE(view.GameObject().ActiveSelf());
}

TEST_F(RewardedVideoButtonTest, AGoodsOfferShowsOneGoodViewPerGood) {
    SignIn("rewarded_video.json");
    RewardedVideoButtonView& view = Offer("RV3");
    // The good views arrive over some frames, so the test waits until both are there before it
    // compares their order.
    ASSERT_TRUE(StepUntil([&] { return GoodViews(view).size() == 2; }, engine::Seconds(2)));
    EXPECT_EQ(GoodViews(view), (std::vector<std::string>{"C", "G"}));
    // The caption is set even though its panel is hidden for a goods offer.
    EXPECT_EQ(Caption(view), "+");
    EXPECT_FALSE(Active(view.textPanel));
    EXPECT_TRUE(Active(view.goodsPanel));
    EXPECT_EQ(view.RewardsMultiplier(), std::nullopt);

    // A refresh replaces the views rather than adding to them.
    view.UpdateButton(json());
    // These frames give views that load late the time to appear, so a refresh that added to the
    // old ones would show up as more than two.
    StepFrames(5);
    EXPECT_EQ(GoodViews(view).size(), 2u);
}

TEST_F(RewardedVideoButtonTest, TheMultiplierCountsWholeHundredsOfTheContextGoodOnly) {
    struct Case {
        std::vector<json> goods;
        std::optional<float> multiplier;
    };
    // The multiplier is one plus the whole hundreds: 150 gives 1 + 1 = 2, 250 gives 1 + 2 = 3, and
    // 50 gives 1 + 0 = 1. Good 7 has the same code but another id, so its 300 is ignored and the
    // 200 beside it gives 3. Without good 1001 there is no value at all, which differs from a
    // multiplier of 1.
    const Case cases[] = {
        {{Good("C", 0, 500), Good("BF", 1001, 100)}, 2.0f},
        {{Good("BF", 1001, 150)}, 2.0f},
        {{Good("BF", 1001, 250)}, 3.0f},
        {{Good("BF", 1001, 50)}, 1.0f},
        {{Good("BF", 7, 300), Good("BF", 1001, 200)}, 3.0f},
        {{Good("BF", 7, 300)}, std::nullopt},
        {{Good("C", 0, 500)}, std::nullopt},
        {{}, std::nullopt},
    };
    // Init is not called, because the calculation works on the list it is given and needs no zone.
    RewardedVideoButtonView& view = MakeButton("RV2");
    for (const Case& c : cases) {
        const json goods(c.goods);
        SCOPED_TRACE(goods.dump());
        EXPECT_EQ(view.GetRewardMultiplier(QuarloGoodsJsonParser::ParseGoodsList(goods)),
                  c.multiplier);
    }
    // A fraction is kept, while a whole number loses its ".0" so that the caption reads "X2".
    EXPECT_EQ(RewardedVideoButtonView::FormatMultiplier(2.5f), "2.5");
    EXPECT_EQ(RewardedVideoButtonView::FormatMultiplier(2.0f), "2");
}

TEST_F(RewardedVideoButtonTest, TheFirstZoneOfTheLocationDecidesAndInvalidOnesHideTheButton) {
    struct Case {
        const char* location;
        bool shown;
        const char* line;
    };
    const Case cases[] = {
        {"RV4", true, "Found valid iZone `7302`"},
        {"RV5", false, "iZone `7401` actions list is null or empty"},
        {"RV6", false, "iZone `7501` actions list contains no dynamic content"},
        {"RV9", false, "No iZone found for location RV9"},
    };
    SignIn("rewarded_video.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        RewardedVideoButtonView& view = Offer(c.location);
        EXPECT_EQ(view.GameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(view.ValidateIZone(), c.shown);
        // One line comes from Init inside Offer and the second from the direct call just above. No
        // new document arrives in between that would add a third.
        EXPECT_EQ(CountLines(std::string("Validating iZone for location ") + c.location), 2u);
        EXPECT_GE(CountLines(c.line), 1u);
    }
    // Of the two zones at RV4 the model orders "7302" first: 400 gives X5.
    EXPECT_EQ(CountLines("Found valid iZone `7301`"), 0u);
}

TEST_F(RewardedVideoButtonTest, EachNewDocumentShowsOrHidesTheButtonAtOnce) {
    SignIn("rewarded_video.json");
    RewardedVideoButtonView& view = Offer("RV2");
    ASSERT_TRUE(view.GameObject().ActiveSelf());
    // There is no step between the login and the check, so the button has to react while the new
    // document is being taken in.
    SignIn("booster_bar.json");
    EXPECT_FALSE(view.GameObject().ActiveSelf()) << "the zone is gone";
    SignIn("rewarded_video.json");
    // The button had hidden itself and still hears of the new document. Its own hiding must
    // therefore not end its listening, unlike the hiding by its screen further down.
    EXPECT_TRUE(view.GameObject().ActiveSelf()) << "the zone is back";
    EXPECT_EQ(Caption(view), "X2\nRewards");

    // A button its screen hides stops following the documents.
    view.GameObject().SetActive(false);
    SignIn("booster_bar.json");
    // The zone is back once more, so a button that was still listening would switch itself on here
    // against its screen's wish.
    SignIn("rewarded_video.json");
    EXPECT_FALSE(view.GameObject().ActiveSelf());
}

TEST_F(RewardedVideoButtonTest, AVideoNotWatchedOrAClaimRefusedReportsAFailureAndKeepsTheOffer) {
    struct Case {
        const char* name;
        bool ads;
        bool available;
        device::RewardedResult result;
        bool refuse;
        std::size_t claims;
    };
    // The row without an ad manager has to stay first, because a later row installs one and it
    // remains for the rest. Just the last row gets as far as the server, since the others end
    // before a claim is made.
    const Case cases[] = {
        {"no ad manager", false, true, {true, 30}, false, 0},
        {"no ads on this platform", true, false, {}, false, 0},
        {"closed early", true, true, {false, 3}, false, 0},
        {"claim refused", true, true, {true, 30}, true, 1},
    };
    // The refused claim is logged as an error under the request's name and has to be announced
    // beforehand.
    ExpectErrors({"claimDynamicBonus"});
    SignIn("rewarded_video.json");
    RewardedVideoButtonView& view = Offer("RV2");
    std::size_t claims = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is made once, by the first row that wants ads, and the rows after it go on
        // using it.
        if (c.ads && QO::C().Ads() == nullptr)
            UseAds();
        device.SetRewarded(c.available, c.result);
        if (c.refuse)
            server.AnswerWith("claimDynamicBonus", FakeGameServer::Failure(3));
        // Tap waits for a total of one outcome, so a leftover from the previous row would end the
        // wait at once.
        outcomes.clear();
        Tap(view, 1);
        // A failure looks the same to the caller whatever its cause: no goods and -1, although the
        // offer itself stands at X2.
        EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, "null", -1.0f}}));
        // The total grows by what each row adds, 0, 0, 0 and then 1, because the server does not
        // forget earlier claims.
        claims += c.claims;
        EXPECT_EQ(Claims(), claims);
        // The offer survives each failure, which is also what allows the next row to tap the same
        // view.
        EXPECT_TRUE(view.GameObject().ActiveSelf());
        // Past the double-click guard for the next tap.
        StepFor(engine::Seconds(2));
    }
    EXPECT_GE(CountLines("Rewarded video ads unavailable, please make sure ads were loaded "
                         "correctly."),
              1u);
}

TEST_F(RewardedVideoButtonTest, ATapWhileAFlowRunsStartsNothing) {
    UseAds();
    SignIn("rewarded_video.json");
    RewardedVideoButtonView& view = Offer("RV2");
    server.AnswerWith("claimDynamicBonus", FakeBonusClaims::Award({Good("C", 0, 500)}, 1500));
    // The delayed answer keeps the first flow open while the test steps past the double-click
    // guard and presses again.
    server.DelayAnswers("claimDynamicBonus", 1500);
    device.SetRewarded(true, {true, 30});
    engine::Button& own = *view.GameObject().GetComponent<engine::Button>();
    // Tap would wait for the outcome, and the second press has to come before it, so the button is
    // clicked directly.
    ASSERT_TRUE(own.Click());
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, std::chrono::seconds(20)));
    // The double-click guard has lapsed; the claim is still on its way.
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(view.IsFlowRunning());
    // The button takes this press, so the running flow is what stops it and not the guard.
    EXPECT_TRUE(own.Click());
    ASSERT_TRUE(PumpUntil([&] { return !outcomes.empty(); }, std::chrono::seconds(20)));
    // A few more frames leave room for a second outcome to be reported, which the next check would
    // then catch.
    StepFrames(3);
    // The award holds no context good this time and the multiplier is still 2, so it comes from
    // the offer and not from the server's answer.
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, "C500", 2.0f}}));
    EXPECT_EQ(Claims(), 1u);
    // The flow has to be marked as ended once its outcome is reported, or later presses would be
    // turned away.
    EXPECT_FALSE(view.IsFlowRunning());
}
