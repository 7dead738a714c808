#include "AppStartupFixture.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRaycaster.h"
#include "gondel/lobby/StartupScreenView.h"

namespace {

using namespace std::chrono_literals;

using StartupFlowTest = AppStartupFixture;

// Whether the object lies under the global canvas's start-up screen.
bool UnderTheGlobalStartupScreen(const engine::Component& component) {
    const GlobalUIView* globalUI = GlobalUIView::Instance();
    if (globalUI == nullptr || !globalUI->startupScreen)
        return false;
    for (const engine::Transform* t = &component.Transform(); t != nullptr; t = t->Parent())
        if (t == &globalUI->startupScreen->Transform())
            return true;
    return false;
}
TEST_F(StartupFlowTest, TheWholeStartUpSignsInAndReachesTheLobby) {
    // The document holds the login event, with nothing to show.
    engine::Json document = ImsFixture("server_order.json");
    document["evs"]["1"] = engine::Json::parse(R"({"des": []})");
    // The Lobby's first entry animation fires "11" when it has decisions:
    // that flow is LobbyReturnFlowTest's.
    document["evs"].erase("11");
    server.SetLoginIms(document);
    server.EditLogin([](engine::Json& login) {
        login["ab"] = engine::Json::parse(R"([{"id": 5, "vVe": "BACK_TO_LOBBY"}])");
    });
    Boot();
    // The Loader places the game's start-up screen, its support button hidden
    // until the player has waited.
    ASSERT_TRUE(PumpForGameTime(
        [] { return !engine::FindObjectsOfType<StartupScreenView>().empty(); }, 20s));
    StartupScreenView* startup = engine::FindObjectsOfType<StartupScreenView>().front();
    EXPECT_EQ(startup->GameObject().Name().rfind("GondelStartupScreen", 0), 0u);
    ASSERT_TRUE(startup->_supportButton);
    EXPECT_FALSE(startup->_supportButton->ActiveSelf());
    ASSERT_TRUE(ReachLobby());
    PumpForGameTime([&] { return server.Received("trackEvent").size() >= 2; }, 20s);

    EXPECT_EQ(FinishedStates(), 29);
    EXPECT_EQ(Count("Bootstrapper:Done"), 1);
    EXPECT_EQ(Count("Login:Is_successful"), 1);
    EXPECT_EQ(Count("Bootstrapper:FlowInterrupted"), 0);
    GlobalUIView* globalUI = GlobalUIView::Instance();
    ASSERT_NE(globalUI, nullptr);
    // The bar's fill ends at the last state's share.
    QuarloProgressBar* bar = globalUI->GetQuarloProgressBar();
    const float last = 0.5f + 0.5f * 29.0f / 30.0f;
    PumpForGameTime([&] { return bar->GetProgressBarValue() >= last - 1e-4f; }, 12s);
    EXPECT_NEAR(bar->GetProgressBarValue(), last, 1e-4f);
    // The start-up screen faded out.
    PumpForGameTime([&] { return globalUI->startupScreen->Alpha() == 0.0f; }, 8s);
    EXPECT_EQ(globalUI->startupScreen->Alpha(), 0.0f);

    // The loader's funnel, then one step event per state, then the end.
    const std::vector<std::string> funnel = Funnel();
    ASSERT_GE(funnel.size(), 7u + 29u + 2u);
    EXPECT_EQ(funnel.front(), "LD:100_Engine_Start");
    EXPECT_EQ(funnel[6], "LD:109_Bootstrapper_Scene_Load_Start");
    int steps = 0;
    for (size_t i = 7; i < 7 + 29; ++i)
        steps += funnel[i].rfind("LD:110_BootstrapperStep:", 0) == 0;
    EXPECT_EQ(steps, 29);
    EXPECT_EQ(funnel[36], "LD:120_Start_First_Scene_Loading");
    EXPECT_EQ(funnel[37], "LD:140_Bootstrapper_End_State_Done");
    // The Lobby's start and its login event, once each.
    EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "LD:160_Lobby_Manager_Initialized_Start"),
              1);
    EXPECT_EQ(
        std::count(funnel.begin(), funnel.end(), "LD:180_Lobby_Manager_IMS_Login_Event_Triggered"),
        1);
    EXPECT_EQ(imsEvents, std::vector<std::string>{"1"});

    // The start-up sent 2; the Lobby's own ask for it goes no further.
    const auto tracking = server.Received("trackEvent");
    ASSERT_EQ(tracking.size(), 2u);
    EXPECT_EQ(tracking[0]["eId"], 1);
    EXPECT_EQ(tracking[1]["eId"], 2);
    EXPECT_EQ(LinesWith("Tracking event 2 not asked for: it was sent already.").size(), 1u);

    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Lobby");
    // The top bar shows the login's balances.
    EXPECT_EQ(TopBar("Coins"), "10,000");
    EXPECT_EQ(TopBar("Gems"), "50");
    EXPECT_EQ(TopBar("Energy"), "20");
    // The Lobby fetched the crafting plan: its token is a good of its own,
    // no longer the coins.
    const int64_t tokens = QuarloCraftingModel::Instance().TokenBalance();
    QO::M().User()->AddBalance("C", 5);
    EXPECT_EQ(QuarloCraftingModel::Instance().TokenBalance(), tokens);
    EXPECT_NE(tokens, 10'005);
    // "tkw_post_login" went to the publisher's services once.
    EXPECT_EQ(PostLogins(), 1);
    // The feature set-ups are in place.
    EXPECT_TRUE(QO::C().IMS().IsInitialized());
    // The login's in-app-message document reached the store.
    EXPECT_NE(QO::M().IMS().GetInteractionZone("7200"), nullptr);
    // So did its experiments, though their controller came before the user's.
    ASSERT_NE(QO::C().Experiments(), nullptr);
    EXPECT_EQ(QO::C().Experiments()->TryGetValue(5), "BACK_TO_LOBBY");
    EXPECT_NE(IncrementalOffersController::Instance(), nullptr);
    EXPECT_NE(EndlessOffersController::Instance(), nullptr);
    EXPECT_NE(QuarloAdapter::Instance().GetSharedContentContainer(), nullptr);
    // The lobby shows its popups through the platform adapter.
    EXPECT_EQ(LobbyController::PopupAdapter(),
              static_cast<IPopupGameAdapter*>(&QuarloAdapter::Instance()));
}

// The peer's document carries a cashier: the start-up declares its packages
// to the device's store and starts it, and the shop's price labels come from
// the products the store knows.
TEST_F(StartupFlowTest, TheLoginsCashierDeclaresTheStoreProductsAndStartsTheStore) {
    server.SetLoginIms(
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_TRUE(PumpForGameTime([&] { return device.Store().IsStarted(); }, 20s));
    // The cashier's products and the endless offer's.
    EXPECT_TRUE(device.Called(
        "Store.DeclareProducts(0.99_coins_small,0.99_eo_0,4.99_eo_1,9.99_eo_3,gondel.coins.large,"
        "gondel.coins.small)"))
        << testing::PrintToString(device.Calls());
    EXPECT_EQ(std::count(device.Calls().begin(), device.Calls().end(), "Store.Initialize()"), 1);
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    ASSERT_NE(purchasing, nullptr);
    ASSERT_NE(purchasing->Cashier(), nullptr);
    EXPECT_EQ(purchasing->Cashier()->CashierPackages.size(), 2u);
    EXPECT_EQ(purchasing->Model().GetExternalPackageId("cashier_coins_large"),
              "gondel.coins.large");
    EXPECT_EQ(device.Store().FindProduct("gondel.coins.large")->Metadata.LocalizedPriceString,
              "$4.99")
        << "the cashier's price reached the store";
}

// A claim made straight on the bonus controller (as the deep-link service
// and the level-up phase make it) credits through the platform once the
// start-up set it up, and its bonuses announce themselves on the way to the
// background.
TEST_F(StartupFlowTest, AfterTheStartUpABonusClaimCreditsAndTheBackgroundSchedulesItsNotice) {
    server.EditLogin([](engine::Json& login) {
        login["bos"].push_back(engine::Json::parse(R"({"bTe": 1, "iEd": 1, "nSIl": 0})"));
    });
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    const int64_t gems = user->GetBalance("G");
    server.AnswerWith("claimBonusPrize",
                      FakeGameServer::Success(
                          {{"rGs", engine::Json::array({{{"gTe", "G"}, {"id", 0}, {"quy", 7}}})},
                           {"cBe", 12345},
                           {"nSIl", 3600}}));
    auto claim = QO::C().Bonus().ClaimBonus(QuarloBonus::BonusTypes::Hourly);
    ASSERT_TRUE(PumpForGameTime([&] { return claim.Completed(); }, 40s));
    ASSERT_TRUE(claim.Result().Success());
    EXPECT_EQ(user->GetBalance("G"), gems + 7);
    EXPECT_EQ(user->GetCoins(), 12345);
    QuarloBonus* hourly = QO::M().Bonus()->FindBonus(QuarloBonus::BonusTypes::Hourly);
    ASSERT_NE(hourly, nullptr) << "the login's bonuses were read";
    EXPECT_FALSE(hourly->IsEntitled());
    EXPECT_FALSE(GlobalUIView::Instance()->LoadingOverlay()->GameObject().ActiveSelf());

    GoToBackground();
    Step();
    bool hourlyNotice = false;
    for (const auto& notification : device.ScheduledNotifications())
        hourlyNotice |= notification.Id == QuarloBonusController::HOURLY_BONUS_NOTIFICATION_ID;
    EXPECT_TRUE(hourlyNotice);
    ReturnFromBackground();
    Step();
}

// What the services set up at start-up put into what leaves the process.
TEST_F(StartupFlowTest, TheServicesOfTheStartUpReachTheLoginTheEventsAndTheReports) {
    // With a push application, so that the push service is set up too.
    Boot([](engine::Json& doc) { doc["pushService"]["appId"] = "test-push-app"; });
    ASSERT_TRUE(ReachLobby());

    // The login carries the authorised tracking consent and the SDK's ids,
    // though the user controller was made before those services.
    const auto logins = server.Received("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["eTSs"], 3);
    EXPECT_EQ(logins[0]["vUId"], "fake-analytics-user");
    EXPECT_EQ(logins[0]["adId"], "fake-attribution-id");
    // The peer's player never played: a new user, told once.
    EXPECT_EQ(Count("Tracking:New_User"), 1);
    // The push service knows the player after the login.
    EXPECT_TRUE(device.Called("Push.Login(1000001)"));
#ifdef GONDEL_DEV_TOOLS
    // So does the debug panel, set up by the loader before any user controller
    // (only built with the development tools).
    bool userIdShown = false;
    for (const auto& entry : device::Services::Current().DebugPanel->SystemInfo().Entries())
        userIdShown = userIdShown || (entry.Title == "User ID" && entry.Value == "1000001");
    EXPECT_TRUE(userIdShown);
#endif

    // The peer's remote-settings document reached the REST client and the
    // bug reports (its queue length and login threshold).
    EXPECT_EQ(QuarloRestClient::EndpointCustomTimeouts()["getTranslations"], 20);
    EXPECT_FALSE(
        LinesWith("Created report timer for 'LoginTimeout', wait time is 60 seconds").empty());
    // The translations came, signed with the configured key.
    EXPECT_EQ(server.Received("getTranslations").size(), 1u);

    // A report says who and what the app is.
    QuarloBugReportController::Instance().TryReportIssue("Title", "Message", "Description");
    ASSERT_TRUE(PumpForGameTime([&] { return Reports() == 1; }, 20s));
    const engine::Json report = server.Received("saveLog").front();
    EXPECT_EQ(report["aVn"], QO::M().VersionCode());
    EXPECT_NE(report["aVn"], 0);
    EXPECT_EQ(report["aSId"], 1);
    EXPECT_EQ(report["uId"], 1000001);
    EXPECT_EQ(report["lel"], 1);
    EXPECT_EQ(report["tId"], "Title");
    // The device's report names the player and the device.
    QuarloBugReportController::Instance().ReportIssueDebugPanel("Looks wrong");
    ASSERT_TRUE(PumpForGameTime([&] { return !device.DebugReports().empty(); }, 20s));
    EXPECT_EQ(device.DebugReports().back().text,
              "Looks wrong User Id: 1000001 Device Id: " +
                  QuarloStateController::Instance().GetDeviceId());

    // "Flat" made the avatar controller.
    EXPECT_NE(QO::C().FlatAvatar(), nullptr);
}

TEST_F(StartupFlowTest, AWrongSigningKeyIsRefusedByThePeerAndStartUpGoesOn) {
    server.SetSigningKey("the-servers-other-key");
    // The lobby's features are refused too, each with its own lines.
    ExpectErrors({"Response is unsuccessful. Error code:403", "Error sending request crafting",
                  "Comms error on command", "Crafting failed to fetch active plan",
                  "Race Server returned error number 403",
                  "unique level rest request: getLevelData failed",
                  // The Lobby's unfinished-match question, refused the same way.
                  "Server returned error 403"});
    Boot();
    ASSERT_TRUE(ReachLobby());
    EXPECT_TRUE(server.Received("getTranslations").empty());
    EXPECT_FALSE(LinesWith("Response is unsuccessful. Error code:403").empty());
}

// A content host that takes the connection and never answers costs the
// translations and the remote settings their time-outs; start-up goes on.
TEST_F(StartupFlowTest, AContentHostThatNeverAnswersStallsTheTranslationsOut) {
    RawHttpPeer silent;
    RawHttpPeer::Step stall;
    stall.kind = RawHttpPeer::Step::Kind::Stall;
    silent.SetScript(std::vector<RawHttpPeer::Step>(16, stall));
    ASSERT_NE(silent.Listen(), 0);
    engine::ContentHost::StallSeconds = 1;
    server.AnswerWith("getTranslations",
                      FakeGameServer::Success(
                          {{"trs", engine::Json::array(
                                       {{{"cId", 1}, {"fPh", "localization/v1/General.csv"}}})}}));
    ExpectErrors({"Download failed, error: Download stalled",
                  "Could not download localization file", "Failed to download file",
                  "took too long",
                  // The map is kept though the file is not: the reload says so.
                  "ReadFromLocalizationFile",
                  // The lobby's bundles come from the same host.
                  "Cannot find asset bundle file", "Comms error on command CraftingAssetBundle",
                  "Failed getting asset bundle.",
                  // And the battle pass's skins.
                  "refused: not a tar or tar.gz archive", "Cannot download asset bundle"});
    Boot([&](engine::Json& doc) {
        doc["remote"]["_remoteConfigTimeoutInSeconds"] = 1.0;
        for (auto& env : doc["envs"]["envsList"])
            for (auto& server : env["servers"])
                if (server["name"] == "CDN")
                    server["host"] = silent.BaseUrl() + "/cdn";
    });
    // Each stalled download lasts a second of real time.
    const bool reached = ReachLobbyInRealTime(std::chrono::seconds(30));
    engine::ContentHost::StallSeconds = engine::ContentHost::kStallSeconds;
    ASSERT_TRUE(reached);
    EXPECT_EQ(LinesWith("Download failed, error: Download stalled").size(),
              static_cast<size_t>(QuarloLocalizationCsvFileManager::DOWNLOAD_ATTEMPTS));
    EXPECT_EQ(FinishedStates(), 29);
}

TEST_F(StartupFlowTest, DroppedLoginsShowTheNetworkPopupAndTryAgainReachesTheLobbyOnce) {
    DropEveryLogin();
    ExpectErrors({"Bootstrapper flow interrupted: 28/29", "login"});
    Boot();
    MessagePopupView* popup = AwaitPopupWithButton("Try again");
    ASSERT_NE(popup, nullptr);
    // Three attempts of a login with three retries each (the REST client
    // may send a dropped request twice).
    EXPECT_GE(LinesWith("Network Exception was raised during request, command: login").size(), 12u);
    EXPECT_EQ(popup->title->GetText(), "Connection Lost");
    EXPECT_EQ(Count("Login:Has_failed"), 1);
    ASSERT_TRUE(PumpForGameTime([&] { return Count("Bootstrapper:FlowInterrupted") == 1; }, 20s));

    // The peer answers again; "Try again" signs in and start-up ends late.
    server.Handle("login", [this](const TestHttpPeer::Request&, const FakeGameServer::Body&) {
        return server.Login();
    });
    finger.Click(popup->button->GameObject());
    ASSERT_TRUE(ReachLobby());
    EXPECT_TRUE(PumpForGameTime(
        [] {
            for (MessagePopupView* shown : Popups())
                if (shown->GameObject().ActiveInHierarchy())
                    return false;
            return true;
        },
        8s));
    EXPECT_EQ(Count("Bootstrapper:StateCompleted:StateLogin"), 1);
    EXPECT_EQ(Count("Bootstrapper:Done"), 1);
    EXPECT_EQ(TopBar("Coins"), "10,000");
}

// The game's start-up screen lives under the global canvas's start-up
// screen, so it is still there when the login cannot reach the server: its
// support button shows after the wait and, pressed while the login tries
// again, files the report and opens the support page.
TEST_F(StartupFlowTest, WithoutTheServerTheStartupScreenOffersContactUs) {
    DropEveryLogin();
    ExpectErrors({"Bootstrapper flow interrupted: 28/29", "login"});
    Boot();
    MessagePopupView* popup = AwaitPopupWithButton("Try again");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Bootstrapper");
    const auto screens = engine::FindObjectsOfType<StartupScreenView>();
    ASSERT_EQ(screens.size(), 1u);
    StartupScreenView* startup = screens.front();
    EXPECT_TRUE(UnderTheGlobalStartupScreen(*startup));
    ASSERT_TRUE(startup->_supportButton);
    ASSERT_TRUE(StepUntil([&] { return startup->_supportButton->ActiveInHierarchy(); },
                          engine::Seconds(StartupScreenView::TIME_TO_WAIT_SECONDS + 1)));
    engine::Text* label = startup->_supportButton->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Contact Us");

    // "Try again" closes the popup while the login is tried again.
    finger.Click(popup->button->GameObject());
    // Pressable once the popup's dimmer has gone.
    const engine::Vector2 button = PointerInjector::ScreenCenterOf(*startup->_supportButton);
    ASSERT_TRUE(PumpForGameTime(
        [&] { return engine::UiRaycaster::Raycast(button) == startup->_supportButton.Get(); },
        20s));
    finger.Click(*startup->_supportButton);
    const auto contactUsReport = [&]() -> std::optional<engine::Json> {
        for (const engine::Json& report : server.Received("saveLog"))
            if (report["tId"] == StartupScreenView::REPORT_TITLE)
                return report;
        return std::nullopt;
    };
    ASSERT_TRUE(PumpForGameTime([&] { return contactUsReport().has_value(); }, 20s));
    EXPECT_EQ((*contactUsReport())["msg"], StartupScreenView::REPORT_MESSAGE);
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_NE(device.OpenedUrls().front().find("/support.html?euid="), std::string::npos);
}

TEST_F(StartupFlowTest, AMaintenanceAnswerShowsOnlyTheMaintenancePopup) {
    server.EditLogin([](engine::Json& login) { login["mae"] = 1; });
    ExpectErrors({"Bootstrapper flow interrupted: 28/29"});
    Boot();
    ASSERT_TRUE(PumpForGameTime([&] { return Count("Bootstrapper:FlowInterrupted") == 1; }, 120s));
    StepFor(1s);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->title->GetText(), "OOPS...");
    EXPECT_EQ(Count("Login:Is_successful"), 1);
    EXPECT_EQ(Count("Login:Has_failed"), 0);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Lobby"));
}

// Without a login answer the Lobby shows its empty top bar and starts no
// feature.
TEST_F(StartupFlowTest, WithoutAutoLoginNoRequestIsMadeAndTheLobbyShowsNoUser) {
    Boot([](engine::Json& doc) {
        doc["game"]["autoLoginInBootstrapper"] = false;
        doc["game"]["avatarSystem"] = "None";
    });
    ASSERT_TRUE(PumpForGameTime([] { return Lobby() != nullptr; }, 120s));
    StepFor(1s);
    EXPECT_TRUE(peer.Requests(FakeGameServer::PathOf("login")).empty());
    EXPECT_EQ(TopBar("Coins"), "");
    EXPECT_EQ(TopBar("Energy"), "");
    EXPECT_TRUE(LinesWith("Lobby features initialized.").empty());
    EXPECT_EQ(EnergyRechargeController::Instance(), nullptr);
    EXPECT_EQ(QuarloRaceController::Instance(), nullptr);
    EXPECT_EQ(QuarloMissionController::Instance(), nullptr);
    EXPECT_EQ(QuarloBattlePassController::Instance(), nullptr);
    EXPECT_EQ(Count("Login:Is_successful"), 0);
    // No avatar system: no avatar controller.
    EXPECT_EQ(QO::C().FlatAvatar(), nullptr);
}

TEST_F(StartupFlowTest, AReloadFromTheLobbyRunsEveryStateAgainWithoutFunnelOrSecondPostLogin) {
    server.AnswerWith("saveLog", FakeGameServer::Success());
    // The publisher's analytics provider, so that purchases are tracked.
    Boot([](engine::Json& doc) { doc["analytics"]["providersList"][0]["name"] = "PELLIX"; });
    ASSERT_TRUE(ReachLobby());
    const std::vector<std::string> funnel = Funnel();
    ASSERT_EQ(PostLogins(), 1);

    QO::C().Get<QuarloReloadController>().Reload("Session Timeout");
    ASSERT_TRUE(PumpForGameTime([&] { return Count("Bootstrapper:Done") == 2; }, 120s));
    // The second start-up keeps the one game start-up screen.
    EXPECT_EQ(GlobalUIView::Instance()
                  ->startupScreen->GameObject()
                  .GetComponentsInChildren<StartupScreenView>(engine::IncludeInactive::Yes)
                  .size(),
              1u);
    for (const StartupScreenView* screen : engine::FindObjectsOfType<StartupScreenView>())
        EXPECT_TRUE(UnderTheGlobalStartupScreen(*screen));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(lobbiesDone, 2);
    EXPECT_EQ(FinishedStates(), 58);
    EXPECT_EQ(Funnel(), funnel);
    EXPECT_EQ(peer.Requests(FakeGameServer::PathOf("login")).size(), 2u);
    // The second start-up registered the action anew; it ran once for its
    // login.
    EXPECT_EQ(PostLogins(), 2);

    // The purchase handlers were not added twice: one failed purchase is
    // tracked once and filed once.
    const int reportsBefore = Reports();
    QO::C().Purchasing().OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    EXPECT_EQ(LinesWith("PELLIX - Purchase Failed").size(), 1u);
    ASSERT_TRUE(PumpForGameTime([&] { return Reports() > reportsBefore; }, 20s));
    StepFor(1s);
    EXPECT_EQ(Reports(), reportsBefore + 1);
    EXPECT_EQ(server.Received("saveLog").back()["tId"],
              QuarloPlatformPurchasingController::PURCHASE_FAILED_TITLE);
}

// Remote data the client cannot use costs only itself: start-up warns and
// still reaches the Lobby.
struct BadRemoteData {
    std::string name;
    // The remote settings of the app-settings service, or the file map the
    // peer's "getTranslations" answers with.
    engine::Json remoteSettings;
    engine::Json translations;
    std::string warning;
};

class StartupBadRemoteDataTest : public StartupFlowTest,
                                 public ::testing::WithParamInterface<BadRemoteData> {};

TEST_P(StartupBadRemoteDataTest, StillReachesTheLobbyWithItsWarning) {
    const BadRemoteData& data = GetParam();
    if (!data.remoteSettings.is_null())
        peer.On("GET", "/cdn/remote-settings.json", [&](const TestHttpPeer::Request&) {
            return TestHttpPeer::Json(200, data.remoteSettings);
        });
    if (!data.translations.is_null())
        server.AnswerWith("getTranslations", FakeGameServer::Success({{"trs", data.translations}}));
    Boot();
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(FinishedStates(), 29);
    EXPECT_EQ(Count("Bootstrapper:Done"), 1);
    EXPECT_EQ(TopBar("Coins"), "10,000");
    EXPECT_FALSE(LinesWith(data.warning).empty()) << data.warning;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupBadRemoteDataTest,
    ::testing::Values(
        BadRemoteData{"InvalidAnalyticsSettings",
                      {{"QuarloAnalytics_Prod", "[not json"}},
                      nullptr,
                      "Analytics remote config is not valid JSON and is ignored."},
        BadRemoteData{"RepeatedTranslationCategory", nullptr,
                      engine::Json::array({{{"cId", 1}, {"fPh", "localization/v1/General.csv"}},
                                           {{"cId", 1}, {"fPh", "localization/v1/Lobby.csv"}}}),
                      "repeated category"},
        BadRemoteData{"UnknownTranslationCategory", nullptr,
                      engine::Json::array({{{"cId", 1}, {"fPh", "localization/v1/General.csv"}},
                                           {{"cId", 999}, {"fPh", "localization/v1/Lobby.csv"}}}),
                      "unknown category"}),
    [](const ::testing::TestParamInfo<BadRemoteData>& info) { return info.param.name; });

}  // namespace
