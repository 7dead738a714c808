// The end-game screen's own rewarded-video button from the shipped template
// "GondelEndGameScreen" with the platform behind it: zones of
// tests/fixtures/ims/ read by the real in-app-message controller, the real ad
// manager over the fake device's publisher SDK, and the claim over loopback
// HTTP to the fake game server's "claimDynamicBonus". The screen sets it up
// in the win call, hears its three events, badges the paid goods and moves
// on; the offer's two displays and the information tooltip as the player
// sees them; and the location-bound presenter that shows itself only after a
// win with a zone at "RV1".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EndGameScreenFixture.h"
#include "FeltSnapshot.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "gondel/presentation/screens/GondelEndGameRewardedButtonView.h"
#include "gondel/presentation/screens/GondelEndGameRvPresenter.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/QuarloIMSController.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/GoodMissionToken.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/locator/QO.h"
#include "support/ImsFixtures.h"
#include "support/ImsGameAdapterStub.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/fake_server/FakeBonusClaims.h"

namespace {

using json = engine::Json;

// The screen of EndGameScreenFixture with its template's video button, the
// claims on the fake server's "Bonuses" host, an ad manager and an
// in-app-message controller holding the video zones.
template <typename Base>
class EndGameVideoOn : public Base {
protected:
    // The order matters: the base brings up the loopback peer whose address the config needs, the
    // config is stored before the ad manager and the controllers are made, and the zones come last
    // because they need the in-app-message controller.
    void SetUp() override {
        Base::SetUp();
        QuarloConfig config;
        // The login, game and bonus hosts all point at the one loopback peer, so a claim arrives
        // at the same server that answered the sign-in.
        ServerEnvironment prod("Prod",
                               {ServerDetails("User", this->peer.BaseUrl()),
                                ServerDetails("Game", this->peer.BaseUrl()),
                                ServerDetails("Bonuses", this->peer.BaseUrl())},
                               false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
        QO::C().Bonus().SetGameAdapters(&goodsAdapter, &imsAdapter);
        ims = std::make_unique<QuarloIMSController>();
        UseZones(ImsFixture("rewarded_video.json"));
    }
    void TearDown() override {
        // The bonus controller holds plain pointers to two members of this fixture, so they are
        // taken back before the members are destroyed. The in-app-message controller likewise goes
        // before the base takes its environment down.
        QO::C().Bonus().SetGameAdapters(nullptr, nullptr);
        ims.reset();
        Base::TearDown();
    }

    void UseZones(const json& document) { ims->UpdateModel(document, true); }
    // The video zones with the marker good's quantity at "RV1" replaced.
    static json WithMarker(int64_t quantity) {
        // Each call edits its own copy of the fixture document, so one case's quantity cannot leak
        // into the next.
        json document = ImsFixture("rewarded_video.json");
        document["iZMp"]["7601"]["acs"][0]["dCt"]["gLt"][1]["quy"] = quantity;
        return document;
    }

    // The won screen through its win call, with the template's button.
    GondelEndGameRewardedButtonView& WinCall(const std::string& location = "RV1") {
        this->Load(EndGameResultType::Win, false, true);
        auto* real =
            dynamic_cast<GondelEndGameRewardedButtonView*>(this->view->_gondelRVButton.Get());
        EXPECT_NE(real, nullptr);
        // The location has to be set before the win call, since that call sets the button up, and
        // the set-up looks for a zone at this location.
        real->bannerLocation = location;
        // The task and the goods it was given by pointer are both fixture members, because the win
        // call is still running when this function returns. A caller may finish it or leave it in
        // mid-clip.
        kelmo = this->presenter->ShowEndGameKelmoState(&offer);
        // Two frames are enough for the button's set-up but far short of the clip's 1.5 s, so
        // callers see the button while the win call still plays.
        this->StepFrames(2);
        return *real;
    }

    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // An unset reference counts as hidden, and so does an active object below an inactive
        // parent.
        return object && object->ActiveInHierarchy();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) {
        // A missing text gives "?" so that a comparison fails readably and is not mistaken for an
        // empty caption.
        return text ? text->GetText() : "?";
    }
    // Which of the button's type icons show, "C G" order, by map.
    static std::string Icons(
        const SerializedDictionary<std::string, engine::Ref<engine::GameObject>>& map) {
        // The map's keys and values are parallel lists, walked by one index. The result keeps the
        // map's own order, separated by single spaces: with both icons showing, C listed before G
        // gives "C G".
        std::string shown;
        for (std::size_t i = 0; i < map.keyData.size(); ++i)
            if (Shown(map.valueData[i]))
                shown += (shown.empty() ? "" : " ") + map.keyData[i];
        return shown;
    }

    // How many recorded lines contain text.
    std::size_t CountLines(std::string_view text) {
        std::size_t count = 0;
        // A line that holds the text twice still counts once.
        for (const auto& line : this->Logs().Lines())
            count += line.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    RecordingGoodsAdapter goodsAdapter;
    ImsGameAdapterStub imsAdapter;
    std::unique_ptr<QuarloIMSController> ims;
    const QuarloGoodsList offer = EndGameScreenFixture::Goods({{"C", 1200}});
    engine::Task<void> kelmo;
};

using EndGameVideoButtonTest = EndGameVideoOn<EndGameScreenFixture>;
using EndGameVideoSnapshotTest = EndGameVideoOn<FeltSnapshot<EndGameScreenFixture>>;

}  // namespace

TEST_F(EndGameVideoButtonTest, AWatchedVideoPaysTheClaimBadgesThePanelAndOpensTheGateLater) {
    LogIn();
    GondelEndGameRewardedButtonView& button = WinCall();
    EXPECT_TRUE(button.GameObject().ActiveSelf());
    EXPECT_EQ(button.OnVideoEnded().Count(), 1u);
    EXPECT_EQ(button.OnRewardPopupClosed().Count(), 1u);
    EXPECT_EQ(button.RvInfoButtonClicked().Count(), 1u);
    ASSERT_TRUE(Finish(kelmo));
    QuarloGoodsList payout = Goods({{"C", 1200}, {"G", 5}});
    // The token is in the payout but not in the claim's answer below, which gives the panel one
    // good that must stay without a badge.
    payout.Goods.push_back(std::make_unique<GoodMissionToken>(2, 31, ALL_CHALLENGE_TYPES[0]));
    presenter->SetDeclarationData(&payout, 5, &payout, &payout);
    ASSERT_TRUE(Finish(presenter->ShowEndGameDeclaration()));

    std::vector<std::string> awarded;
    // The event is static and outlives this test, so the scoped subscription matters: the handler
    // writes to a local vector. The goods are turned into text inside the handler, while the
    // pointer is known to be valid.
    auto awardedSubscription = GondelEndGamePresenter::OnRVAwarded().AddScoped(
        [&](const QuarloGoodsList* goods) { awarded.push_back(Codes(*goods)); });
    // The gate is taken before the video starts. Nothing in this test presses the collect button,
    // so only the video can complete it.
    engine::Task<void> gate = presenter->GetCompletionButtonCTS().Task();
    // The answer lists three goods, but the award expected below is "C1200 G5": the BF entry does
    // not reach the listeners.
    server.AnswerWith("claimDynamicBonus",
                      FakeBonusClaims::Award({{{"gTe", "C"}, {"id", 0}, {"quy", 1200}},
                                              {{"gTe", "BF"}, {"id", 1001}, {"quy", 100}},
                                              {{"gTe", "G"}, {"id", 0}, {"quy", 5}}},
                                             2400));
    device.SetRewarded(true, {true, 30});
    ASSERT_TRUE(button.GameObject().GetComponent<engine::Button>()->Click());
    // The claim makes a real HTTP round trip, so the test waits for the award itself, with a time
    // limit, and not for a fixed number of frames.
    ASSERT_TRUE(PumpUntil([&] { return !awarded.empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(awarded, std::vector<std::string>{"C1200 G5"});
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(RV1)"));
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].dump().find("rv_end_game"), std::string::npos) << claims[0].dump();
    EXPECT_FALSE(button.GameObject().ActiveSelf());
    EXPECT_EQ(button.OnVideoEnded().Count(), 0u) << "the screen hears one report";

    // The delay is measured from this call, so stepping the clock between the award and this line
    // would shorten the result and could break the narrow tolerance.
    EXPECT_NEAR(TimeToFinish(gate), 2.5, 0.05);
    // The declaration's credit, then the claim's, already paid by the server.
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[1].goods, "C1200 G5");
    EXPECT_FALSE(credits[1].updateModel);
    std::vector<std::string> badges;
    for (QuarloGoodView* good : GoodViews(*view->_goodsPanelGroupView))
        badges.push_back(std::string(good->GoodType()) + ":" + Badge(*good));
    // Sorting keeps the check independent of the panel's order. The claim pays the payout's 1200
    // coins and 5 gems a second time, hence X2 on both, while the token's badge is empty.
    std::sort(badges.begin(), badges.end());
    EXPECT_EQ(badges, (std::vector<std::string>{"C:X2", "G:X2", "MissionToken:"}));
}

TEST_F(EndGameVideoButtonTest, TheOfferShowsAMultiplierOrTheExtraAmountOfOneGood) {
    struct Case {
        const char* name;
        json zones;
        const char* location;
        bool multiplicative;
        const char* caption;
        const char* header;
        const char* icons;
        const char* amount;
    };
    // With a marker the expected multiplier is one plus the whole hundreds of its quantity: 100
    // gives 1 + 1 = X2, 150 is rounded down to X2 as well, and 250 gives 1 + 2 = X3. Without a
    // marker the multiplier caption reads just "X" in its hidden container, and the header is not
    // compared.
    const Case cases[] = {
        {"marker 100", WithMarker(100), "RV1", true, "X2\nRewards", "WATCH A VIDEO FOR X2 REWARDS",
         "C", "0"},
        {"marker 150", WithMarker(150), "RV1", true, "X2\nRewards", "WATCH A VIDEO FOR X2 REWARDS",
         "C", "0"},
        {"marker 250", WithMarker(250), "RV1", true, "X3\nRewards", "WATCH A VIDEO FOR X3 REWARDS",
         "C", "0"},
        {"no marker", ImsFixture("rewarded_video.json"), "RV7", false, "X", "", "C", "12.5K"},
    };
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zones must be in place before the win call, because the button picks its offer
        // during set-up.
        UseZones(c.zones);
        GondelEndGameRewardedButtonView& button = WinCall(c.location);
        ASSERT_TRUE(button.GameObject().ActiveSelf());
        EXPECT_EQ(Shown(button._multiplicativeViewContainer), c.multiplicative);
        EXPECT_EQ(Shown(button._additiveViewContainer), !c.multiplicative);
        EXPECT_EQ(Text(button.multiplierText), c.caption);
        // The two displays have separate icon maps, so the icons are read from the one that
        // belongs to the visible container.
        if (c.multiplicative) {
            EXPECT_EQ(Text(button._tooltipHeader), c.header);
            EXPECT_EQ(Icons(button._goodTypeToObject), c.icons);
        } else {
            EXPECT_EQ(Icons(button._additiveViewGoodTypeToObject), c.icons);
        }
        EXPECT_EQ(Text(button._singleGoodText), c.amount);
        // Every case loads a screen of its own. The old one is destroyed and a frame stepped
        // before the next load, and the button reference must not be used after this point.
        engine::Destroy(&view->GameObject());
        Step();
    }
}

TEST_F(EndGameVideoButtonTest, TheTooltipOpensAndClosesByItsButtonAndAnyPressClosesIt) {
    LogIn();
    GondelEndGameRewardedButtonView& button = WinCall();
    const auto open = [&] { return Shown(button._rvInfoButtonContainer); };
    // The tooltip's states are on animator layer 1, so they are asked for by that index.
    const auto info = [&] { return Anim().GetCurrentStateInfo(1); };
    ASSERT_FALSE(open());
    // The same handler toggles the tooltip: the first call opens it and the second closes it.
    button.OnRvInfoButtonClicked();
    StepFrames(2);
    EXPECT_TRUE(info().IsName("Open"));
    EXPECT_TRUE(open());
    button.OnRvInfoButtonClicked();
    StepFrames(2);
    EXPECT_TRUE(info().IsName("Closed"));
    EXPECT_FALSE(open());

    // A press anywhere closes an open tooltip; a press with it closed sends
    // nothing.
    button.OnRvInfoButtonClicked();
    StepFrames(2);
    ASSERT_TRUE(open());
    std::vector<bool> asked;
    // Listening starts only once the tooltip is open for the second time, so the list holds
    // nothing but what the two presses cause: one false from the closing press and no entry from
    // the press after it.
    auto heard = button.RvInfoButtonClicked().AddScoped([&](bool o) { asked.push_back(o); });
    pointer.Down({20, 20});
    StepFrames(2);
    pointer.Up({20, 20});
    StepFrames(2);
    EXPECT_FALSE(open());
    pointer.Click(engine::Vector2{20, 20});
    StepFrames(2);
    EXPECT_EQ(asked, std::vector<bool>{false});

    // Without its tooltip the button says so.
    ExpectErrors({GondelEndGameRewardedButtonView::ERROR_NULL_RV_INFO_CONTAINER});
    button._rvInfoButtonContainer = {};
    button.OnRvInfoButtonClicked();
    // The size is still 1, so the call without a container reported its error and sent no event to
    // the listener.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(EndGameVideoButtonTest, WithoutAZoneOrGoodsTheButtonStaysHidden) {
    LogIn();
    // A null goods list is refused before anything is set up: a later
    // document does not show the button either.
    ExpectErrors({GondelEndGameRewardedButtonView::ERROR_NULL_GOODS_LIST});
    // The screen is loaded directly because the WinCall helper would set the button up with a
    // valid offer, and here the null list has to be the first one it gets.
    Load(EndGameResultType::Win, false, true);
    auto* refused = dynamic_cast<GondelEndGameRewardedButtonView*>(view->_gondelRVButton.Get());
    ASSERT_NE(refused, nullptr);
    refused->Init(static_cast<const QuarloGoodsList*>(nullptr));
    UseZones(ImsFixture("rewarded_video.json"));
    EXPECT_FALSE(refused->GameObject().ActiveSelf());
    // A count of one also shows that the document which arrived afterwards did not repeat the
    // error.
    EXPECT_EQ(CountLines(GondelEndGameRewardedButtonView::ERROR_NULL_GOODS_LIST), 1u);
    engine::Destroy(&view->GameObject());
    Step();

    // No zone at the location after a win: the view's report, once.
    UseZones(ImsFixture("booster_bar.json"));
    GondelEndGameRewardedButtonView& button = WinCall();
    EXPECT_FALSE(button.GameObject().ActiveSelf());
    // The report travels over HTTP and may arrive late. The same count is checked again after the
    // win call has finished, so a second report arriving by then would fail the test.
    ASSERT_TRUE(
        PumpUntil([&] { return peer.Requests("/saveLog").size() == 1; }, std::chrono::seconds(20)));
    // With a zone the screen holds one subscription after the win call; without one it has none.
    EXPECT_EQ(button.OnVideoEnded().Count(), 0u);
    ASSERT_TRUE(Finish(kelmo));
    EXPECT_EQ(peer.Requests("/saveLog").size(), 1u);
}

TEST_F(EndGameVideoButtonTest, TheLocationPresenterShowsItselfOnlyAfterAWinWithAZone) {
    struct Case {
        const char* name;
        bool won;
        const char* zones;
        bool shown;
        const char* line;
    };
    const Case cases[] = {
        {"lost", false, "rewarded_video.json", false, "player lost, no RV button"},
        {"won, no zone", true, "booster_bar.json", false, "no RV banner location found"},
        {"won with a zone", true, "rewarded_video.json", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseZones(ImsFixture(c.zones));
        engine::GameObject* object = engine::GameObject::Create("RvPresenter");
        // The object is inactive while the presenter is added, so the presenter learns the match
        // result before it starts. Activating it first would let it decide without that.
        object->SetActive(false);
        auto& rv = object->AddComponent<GondelEndGameRvPresenter>();
        rv.SetDidPlayerWin(c.won);
        object->SetActive(true);
        StepFrames(2);
        // The object was switched on just above, so finding it inactive means that the presenter
        // switched it off itself.
        EXPECT_EQ(object->ActiveSelf(), c.shown);
        EXPECT_EQ(rv.RewardedVideoZone() != nullptr, c.shown);
        if (c.line != nullptr) {
            // The log is not cleared between cases, which works because each case looks for a
            // different text.
            EXPECT_GE(CountLines(c.line), 1u);
        }
    }
    EXPECT_TRUE(device.Called("PublisherSdk.RewardedButtonShown(End Game Multiplier)"));
}

TEST_F(EndGameVideoSnapshotTest, TheWinCallWithTheMultiplierAndTheExtraAmountOffers) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    LogIn();
    GondelEndGameRewardedButtonView& multiplier = WinCall();
    // At 600 ms the 1.5 s win clip is still running, so the picture shows the offer in the middle
    // of the win call.
    StepFor(engine::Milliseconds(600));
    EXPECT_EQ(Text(multiplier.multiplierText), "X2\nRewards");
    Snapshot("gondel-endgame-video-multiplier.png");
    multiplier.OnRvInfoButtonClicked();
    StepFrames(3);
    Snapshot("gondel-endgame-video-info.png");
    engine::Destroy(&view->GameObject());
    Step();

    // The zone at "RV7" has no marker good, so this second screen shows the extra amount of one
    // good in place of a multiplier.
    GondelEndGameRewardedButtonView& extra = WinCall("RV7");
    StepFor(engine::Milliseconds(600));
    EXPECT_EQ(Text(extra._singleGoodText), "12.5K");
    Snapshot("gondel-endgame-video-extra.png");
}
