/*
 * Drives the analytics, advertising and purchase code against a fake device and a fake game
 * server, and checks what arrives at each. Events and purchases are read back from the device's
 * records, logins and ad reports from the bodies the server received. Many results depend on
 * whether a user is signed in, so the tests choose when to call LogIn relative to the step they
 * check. Settings that change behaviour come from the stored configuration or from the device's
 * remote values and must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "device/Services.h"
#include "platform/analytics/AppSettingsAnalyticsProvider.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/analytics/QuarloPellixAnalyticsProvider.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/fake_server/FakeServerFixture.h"

#include "AnalyticsTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Service = device::AnalyticsService;
using Names = std::vector<std::string>;

class PellixBridgeTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The "PELLIX" provider listens to the channel "Game" and is also named as the ad
        // provider. Tests that need another ad provider name store the configuration again.
        StoreAnalyticsConfig({{"PELLIX", {"Game"}}}, "APPSETTINGS", "PELLIX", peer.BaseUrl());
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // 555 is the user id that comes back after login, as "zelvUID" in event parameters and as
        // text in the app settings user id.
        server.SetPlayer("uId", 555);
    }

    void LogIn() {
        const auto answer =
            Await(users->Login(0, users->BuildOptionalLoginDataModel(true), std::nullopt, {}));
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // still run and may fail as well.
        ASSERT_TRUE(answer && answer->Success());
    }
    void SetRemote(engine::Json values) {
        device.SetRemoteValues(FakeDevice::Remote::AppSettings, std::move(values));
    }
    // The device is a parameter because one test installs a second device and must read that one's
    // events.
    static Names NamesOf(const FakeDevice& d) {
        Names names;
        for (const auto& event : d.AnalyticsEvents())
            names.push_back(event.name);
        return names;
    }
    // Each field has a value of its own, so a mix-up such as internal for external id shows in the
    // checks.
    static SuccessfulPurchasePackageData Purchase() {
        SuccessfulPurchasePackageData data;
        data.ExternalID = "com.example.coins_1";
        data.InternalID = "coins_1";
        data.CurrencyCode = "EUR";
        data.LocalizedPrice = 4.99;
        data.ProductName = "A pile of coins";
        data.Token = "store-token";
        data.TransactionID = "tx-1";
        return data;
    }
    // Steps until the peer has count "saveAdsData" bodies.
    std::vector<engine::Json> SavedAds(size_t count) {
        // A timeout does not fail here; the bodies received so far are returned, so callers assert
        // the size before they index.
        PumpUntil([&] { return server.Received("saveAdsData").size() >= count; }, 10s);
        return server.Received("saveAdsData");
    }
    void LoadAd(device::AdKind kind, double revenue, const std::string& precision) {
        device.Services().PublisherSdk->OnAdLoaded.Invoke(
            kind, device::AdInfo{"unit", revenue, precision});
    }

    // Points at the controller that Initialize hands out by reference; the fixture does not own
    // it.
    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(PellixBridgeTest, TheUserIdGoesOnlyWithParametersOfASignedInUser) {
    QuarloPellixAnalyticsProvider provider({"Game"});
    const AnalyticsEvent withParams("Game:Won", "Game", {{"score", "3"}});
    const AnalyticsEvent bare("Game:Lost", "Game");
    // Sent before login, so its parameters must stay as given. The same event after login gains
    // "zelvUID", which shows that the provider adds the id to what it sends and leaves the const
    // event alone.
    provider.SendEvent(&withParams, false);
    LogIn();
    provider.SendEvent(&withParams, false);
    provider.SendEvent(&bare, false);
    provider.SendEvent(nullptr, true);

    const auto& events = device.AnalyticsEvents();
    ASSERT_EQ(events.size(), 3u) << "a null event reaches nothing";
    EXPECT_EQ(events[0].params, (engine::Json{{"score", "3"}}));
    EXPECT_EQ(events[1].params, (engine::Json{{"score", "3"}, {"zelvUID", 555}}));
    // Without parameters of its own an event stays an empty object even when a user is signed in.
    EXPECT_EQ(events[2].params, engine::Json::object());
    for (const auto& event : events) {
        EXPECT_EQ(event.providers,
                  (std::vector<Service>{Service::GameAnalytics, Service::AppSettings,
                                        Service::Publisher, Service::Attribution}));
    }
    EXPECT_TRUE(Logged("Pellix analytics received a null event."));
}

TEST_F(PellixBridgeTest, EachPurchaseReportSettingMakesItsEventsAndCalls) {
    struct Case {
        const char* setting;
        const char* event;
        bool analyticsOnly;
        bool attribution;
    };
    for (const Case& c : {
             // The setting is compared exactly. "Pellix" reports a full purchase, "Server" an
             // analytics-only one, and anything else, including the empty text and "pellix", takes
             // the client path with an extra attribution event.
             Case{"Pellix", "Pellix_Purchase:Before_Pellix_Purchase_Report", false, false},
             Case{"Server", "Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_TKWServer", true,
                  false},
             Case{"Client", "Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_Client", true,
                  true},
             Case{"", "Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_Client", true, true},
             Case{"pellix", "Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_Client", true,
                  true},
         }) {
        // A new device per case starts with empty records, so the counts below belong to one
        // setting.
        FakeDevice fresh;
        fresh.Install();
        fresh.SetRemoteValues(FakeDevice::Remote::AppSettings,
                              {{"TrackPurchaseWithPellix_Prod", c.setting}});
        QuarloPellixAnalyticsProvider provider({});
        provider.TrackPurchasing(Purchase());

        Names expected{c.event};
        // The full report is framed by two events, one before and one after; the other settings
        // make a single event.
        if (std::string(c.setting) == "Pellix")
            expected.push_back("Pellix_Purchase:After_Pellix_Purchase_Report");
        EXPECT_EQ(NamesOf(fresh), expected) << c.setting;
        ASSERT_EQ(fresh.Purchases().size(), 1u) << c.setting;
        const device::PurchaseData& product = fresh.Purchases()[0];
        // The purchase reaches the device under every setting. This flag is what separates a full
        // report from one that is for analytics alone.
        EXPECT_EQ(product.AnalyticsOnly, c.analyticsOnly) << c.setting;
        EXPECT_EQ(product.ProductId, "com.example.coins_1");
        EXPECT_EQ(product.TransactionId, "tx-1");
        EXPECT_EQ(product.CurrencyCode, "EUR");
        EXPECT_DOUBLE_EQ(product.LocalizedPrice, 4.99);
        EXPECT_EQ(product.PurchaseToken, "store-token");
        EXPECT_EQ(product.ProductName, "A pile of coins");
        EXPECT_EQ(fresh.AttributionEvents().size(), c.attribution ? 1u : 0u) << c.setting;
    }
}

TEST_F(PellixBridgeTest, TheAttributionPurchaseCarriesRevenueTokenAndCallbackParameters) {
    QuarloPellixAnalyticsProvider provider({});
    provider.TrackWithAttribution(Purchase());
    ASSERT_EQ(device.AttributionEvents().size(), 1u);
    const device::AttributionEvent& event = device.AttributionEvents()[0];
    EXPECT_EQ(event.Name, "purchase_consumable");
    EXPECT_DOUBLE_EQ(event.Revenue, 4.99);
    EXPECT_EQ(event.Currency, "EUR");
    EXPECT_EQ(event.ProductId, "com.example.coins_1");
    EXPECT_EQ(event.PurchaseToken, "store-token");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The pairs are compared as a vector, so their order counts too. The price goes as the text
    // "4.99" here and as a number in Revenue.
    EXPECT_EQ(event.CallbackParameters, (Pairs{{"product_id", "com.example.coins_1"},
                                               {"transaction_id", "tx-1"},
                                               {"revenue_debug", "4.99"},
                                               {"currency_debug", "EUR"}}));
    // The purchase token is handed to attribution above but must not appear in any log line.
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find("store-token"), std::string::npos) << line.message;
}

TEST_F(PellixBridgeTest, PurchaseStartAndFailureGoOutOnTheProvidersOwnChannels) {
    // The provider gets no channels, yet the purchase events below still go out, since they do not
    // depend on the configured list.
    QuarloPellixAnalyticsProvider provider({});
    provider.TrackPurchasingStart();
    provider.TrackPurchasingFailed(PurchaseFailure::UserCancelled);
    provider.TrackPurchasingFailed(PurchaseFailure::NetworkError);
    EXPECT_EQ(NamesOf(device), (Names{"Purchase:Start", "Purchase:Failed:UserCancelled",
                                      "Purchase:Failed:NetworkError"}));
    EXPECT_EQ(QuarloPellixAnalyticsProvider::analyticsEventChannels(),
              (Names{"Game", "GameStats"}));
    EXPECT_TRUE(Logged("PELLIX - Purchase Started"));
    EXPECT_TRUE(Logged("PELLIX - Purchase Failed"));
}

TEST_F(PellixBridgeTest, MatchStartAndEndNeedThePellixProvider) {
    auto& pellix = QO::C().Pellix();
    const AnalyticsEvent start("Game:Start", "Nobody");
    pellix.TrackGameStart(start);
    // Before InitAnalytics there is no provider, so the start of the match is logged and dropped,
    // not kept for later: the list further down holds just one "Game:Start".
    EXPECT_TRUE(Logged("Analytics objects is null in KX controller"));
    EXPECT_TRUE(device.AnalyticsEvents().empty());

    Await(pellix.InitAnalytics());
    ASSERT_NE(pellix.Analytics(), nullptr);
    pellix.TrackGameStart(start);
    pellix.TrackGameEnd(AnalyticsEvent("Game:End", "Nobody"));
    EXPECT_TRUE(device.Called("PublisherSdk.GameStarted()"));
    EXPECT_TRUE(device.Called("PublisherSdk.GameEnded(completed)"));
    // "Nobody" is not among the configured channels, so the match calls must bypass the channel
    // filter.
    EXPECT_EQ(NamesOf(device), (Names{"Game:Start", "Game:End"})) << "whatever the channels";
}

TEST_F(PellixBridgeTest, TheLoginCarriesTheSdksIds) {
    // As the start-up wiring does when it makes the user controller.
    QuarloPellixVarnetController::FillLoginSources(users->Sources());
    Await(QO::C().Pellix().InitPellixVarnet());
    LogIn();
    const auto bodies = server.Received("login");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["vUId"], "fake-analytics-user");
    EXPECT_EQ(bodies[0]["adId"], "fake-attribution-id");

    // An SDK without ids sends none.
    device.SetAttributionDeviceId("");
    // The sources are not filled again, so the second login must ask the SDK for its id anew to
    // notice that it is now empty. An empty id leaves the member out of the body.
    LogIn();
    EXPECT_FALSE(server.Received("login")[1].contains("adId"));
}

TEST_F(PellixBridgeTest, TheAppSettingsProviderSetsTheUserIdAtLoginAndForwardsEvents) {
    // Made before the login, because the provider passes the user id on when the login happens.
    AppSettingsAnalyticsProvider provider({"Game"});
    EXPECT_TRUE(device.AppSettingsUserId().empty());
    LogIn();
    EXPECT_EQ(device.AppSettingsUserId(), "555");

    const AnalyticsEvent event("Lobby:Open", "Game", {{"b", "2"}, {"a", "1"}});
    provider.SendEvent(&event, true);
    provider.SendEvent(nullptr, true);
    ASSERT_EQ(device.AppSettingsEvents().size(), 1u);
    EXPECT_EQ(device.AppSettingsEvents()[0].name, "Lobby:Open");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The parameters went in as b, a and come out sorted by key.
    EXPECT_EQ(device.AppSettingsEvents()[0].parameters, (Pairs{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(Logged("App settings analytics event not fired: the event is null."));
}

TEST_F(PellixBridgeTest, AdsAreSetUpOnceAndOnlyForThePellixProvider) {
    auto& pellix = QO::C().Pellix();
    StoreAnalyticsConfig({}, "APPSETTINGS", "pellix", peer.BaseUrl());
    pellix.InitAds();
    EXPECT_EQ(QO::C().Ads(), nullptr) << "the provider name is compared exactly";

    StoreAnalyticsConfig({}, "APPSETTINGS", "PELLIX", peer.BaseUrl());
    pellix.InitAds();
    QuarloAdManager* first = QO::C().Ads();
    ASSERT_NE(first, nullptr);
    // The locator and the controller hand out the same manager, and a second InitAds keeps it
    // instead of making another.
    EXPECT_EQ(first, pellix.AdManager());
    pellix.InitAds();
    EXPECT_EQ(QO::C().Ads(), first);
}

TEST_F(PellixBridgeTest, ARewardedVideoCountsOnlyWhenWatchedLongEnough) {
    QuarloPellixAdManager ads;
    // The minimum is inclusive: 29 seconds earn nothing and 30 earn the reward.
    SetRemote({{"RVMinWatchTime_Prod", 30}});
    struct Case {
        bool available;
        bool completed;
        double watched;
        bool rewarded;
    };
    // A reward needs all three conditions. Watching for 45 seconds does not make up for a video
    // that was not completed or not available.
    for (const Case c : {Case{true, true, 29, false}, Case{true, true, 30, true},
                         Case{true, false, 45, false}, Case{false, true, 45, false}}) {
        device.SetRewarded(c.available, device::RewardedResult{c.completed, c.watched});
        EXPECT_EQ(Await(ads.ShowRewardedVideoAd("booster")), c.rewarded)
            << c.available << c.completed << c.watched;
    }
    EXPECT_TRUE(Logged("Rewarded video ads unavailable"));
    EXPECT_TRUE(Logged("with pellix returning `true`"));
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(booster)"));

    // Interstitials have no watch time to meet; being available and shown is enough.
    device.SetInterstitial(true, true);
    EXPECT_TRUE(Await(ads.ShowInterstitialAd("")));
    device.SetInterstitial(false, true);
    EXPECT_FALSE(Await(ads.ShowInterstitialAd("")));
    EXPECT_TRUE(Logged("Interstitial ads unavailable"));
}

TEST_F(PellixBridgeTest, RevenuePrecisionsHaveTheirCodes) {
    struct Case {
        const char* precision;
        int code;
    };
    // Names are compared with their case, so "Exact" is as unknown as the empty text and both get
    // 5.
    for (const Case c : {Case{"publisher_defined", 1}, Case{"exact", 2}, Case{"estimated", 3},
                         Case{"undefined", 4}, Case{"Exact", 5}, Case{"", 5}}) {
        EXPECT_EQ(QuarloPellixAdManager::PrecisionCode(c.precision), c.code) << c.precision;
    }
}

TEST_F(PellixBridgeTest, OnlyTheFirstLoadOfEachKindReachesTheServerAfterTheNextLogin) {
    // The manager must exist before the SDK reports a load, as it is the one that listens.
    QO::C().Pellix().InitAds();
    ASSERT_NE(QO::C().Ads(), nullptr);
    LoadAd(device::AdKind::Interstitial, 0.25, "exact");
    // A few frames give a send that should not happen the time to show up.
    StepFrames(5);
    EXPECT_TRUE(server.Received("saveAdsData").empty()) << "no one is signed in yet";

    LogIn();
    auto saved = SavedAds(1);
    ASSERT_EQ(saved.size(), 1u);
    // "exact" becomes code 2 in "ePe". The load happened before the login and its values were kept
    // until then.
    EXPECT_EQ(saved[0], (engine::Json{{"tye", "I"}, {"pRe", 0.25}, {"ePe", 2}}));

    LoadAd(device::AdKind::Interstitial, 0.5, "exact");  // not reported again
    // A user is signed in now, so the first rewarded load goes out without another login. Its
    // precision "other" is unknown and becomes 5.
    LoadAd(device::AdKind::Rewarded, 1.5, "other");
    saved = SavedAds(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1], (engine::Json{{"tye", "RV"}, {"pRe", 1.5}, {"ePe", 5}}));
    LoadAd(device::AdKind::Rewarded, 2.0, "exact");
    LogIn();  // the waiting send ran once and is gone
    StepFrames(5);
    EXPECT_EQ(server.Received("saveAdsData").size(), 2u);
    EXPECT_FALSE(peer.Requests("/saveAdsData")[0].Header("Digest").empty()) << "signed";
}

TEST_F(PellixBridgeTest, ImpressionsReportTheirRevenueToAttributionOnly) {
    QO::C().Pellix().InitAds();
    auto& sdk = *device.Services().PublisherSdk;
    sdk.OnImpression.Invoke(device::ImpressionInfo{1.5});
    // An impression without revenue still makes an event, with null parameters in place of a zero,
    // and is noted in the log.
    sdk.OnImpression.Invoke(device::ImpressionInfo{});
    const auto& events = device.AnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ad_revenue");
    EXPECT_EQ(events[0].params, (engine::Json{{"revenue", 1.5}}));
    EXPECT_EQ(events[0].providers, std::vector<Service>{Service::Attribution});
    EXPECT_TRUE(events[1].params.is_null());
    EXPECT_TRUE(Logged("Ad impression without revenue"));
}

namespace {

// A manager that shows no ads and records the pauses it is told about. The two Show methods return
// finished tasks, so nothing waits on them.
class PauseRecordingAdManager : public QuarloAdManager {
public:
    engine::Task<bool> ShowRewardedVideoAd(std::string) override {
        return engine::Task<bool>::FromResult(false);
    }
    engine::Task<bool> ShowInterstitialAd(std::string) override {
        return engine::Task<bool>::FromResult(false);
    }
    void OnApplicationPause(bool pause) override { pauses.push_back(pause); }

    std::vector<bool> pauses;
};

}  // namespace

TEST_F(PellixBridgeTest, TheAdListenerPassesPausesToItsManagerAcrossSceneLoads) {
    auto manager = std::make_unique<PauseRecordingAdManager>();
    Step();
    GoToBackground();
    ReturnFromBackground();
    EXPECT_EQ(manager->pauses, (std::vector<bool>{true, false}));
    // This manager does not override the availability questions, so the base class answers them
    // with false.
    EXPECT_FALSE(manager->RewardedVideosAvailable());
    EXPECT_FALSE(manager->InterstitialsAvailable());

    // The listener outlives a manager that goes first, and then calls nothing.
    manager.reset();
    // There is nothing to compare here: the check is that the listener does not call into the
    // destroyed manager.
    GoToBackground();
    ReturnFromBackground();
}

TEST_F(PellixBridgeTest, PurchaseEventsAreTrackedOnceAndOnlyWithAnalyticsConsent) {
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "consent" : "attribution enforced, no consent");
        QuarloPurchasingController purchasing(false, true);
        device::ConsentFlags flags;
        // Enforcement is on in both passes, so the granted flag alone decides whether purchases
        // are tracked.
        flags.AnalyticsConsentGranted = consent;
        flags.IsAnalyticsEnforcementEnabled = true;
        device.SetSdkInitialization(FakeDevice::SdkInitialization::AtOnce, flags);
        QuarloPellixVarnetController pellix;
        // The SDK comes up before analytics, because its initialization delivers the consent flags
        // set above.
        Await(pellix.InitPellixVarnet());
        Await(pellix.InitAnalytics());
        ASSERT_NE(pellix.Analytics(), nullptr);

        // The device is shared by both passes and keeps its records, so only the events after this
        // point are compared.
        const size_t before = device.AnalyticsEvents().size();
        pellix.SubscribeToPurchaseEvents();
        // The second call must not add handlers; otherwise each event below would be recorded
        // twice.
        pellix.SubscribeToPurchaseEvents();
        purchasing.OnPurchaseBegins.Invoke();
        purchasing.OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
        purchasing.OnPurchaseCompleted.Invoke(Purchase());
        const Names names = NamesOf(device);
        const Names added(names.begin() + static_cast<std::ptrdiff_t>(before), names.end());
        if (consent) {
            // No purchase report setting was given to the device in this test, so the completed
            // purchase takes the client path.
            EXPECT_EQ(added,
                      (Names{"Purchase:Start", "Purchase:Failed:UserCancelled",
                             "Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_Client"}));
        } else {
            EXPECT_TRUE(added.empty());
        }
    }
}
