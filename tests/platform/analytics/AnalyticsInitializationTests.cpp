/*
 * Runs the analytics start-up against a fake server and a fake device, and checks when queued
 * events are let go, when app_open is sent and what a failure, a time-out or missing consent
 * leaves behind. A test usually stores a configuration, chooses how the fake device answers,
 * starts the SDK, sends an early event and steps the frame loop until initialisation ends. The
 * early event tells the outcomes apart: it reaches the SDK when analytics becomes initialised and
 * stays behind otherwise.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <memory>
#include <stdexcept>

#include "device/LinuxPublisherSdk.h"
#include "device/Services.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "platform/analytics/QuarloAnalytics.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloPlatformAnalyticsManager.h"
#include "platform/locator/QO.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "support/fake_server/FakeServerFixture.h"

#include "AnalyticsTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Service = device::AnalyticsService;

// The configuration and the fake device's answers have to be set before StartSdk and Initialize,
// because those helpers run the start-up to its end.
class AnalyticsInitializationTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The dispatcher component is added and given one frame before any start-up begins, so it
        // is already in place for the work that follows.
        engine::GameObject::Create("Dispatcher")->AddComponent<MainThreadDispatcher>();
        Step();
    }

    // The SDK's start-up, which the fake answers at once unless told not to.
    void StartSdk() {
        auto started = QO::C().Pellix().InitPellixVarnet();
        Step();
        // A fatal assertion ends this helper but not the test that called it, so later checks may
        // fail as well.
        ASSERT_TRUE(started.Completed());
    }
    // The analytics initialisation, stepped on the frame loop until it ends.
    void Initialize() {
        auto done = QuarloPlatformAnalyticsManager::InitializeAnalytics();
        // The ten seconds leave room for the three-second time-out inside the initialisation.
        ASSERT_TRUE(StepUntil([&] { return done.Completed(); }, 10s));
        // The result is true also when analytics stays uninitialised, for example without
        // providers or without consent. Tests therefore check IsInitialized separately.
        EXPECT_TRUE(done.Result());
    }
    std::vector<std::string> SdkEventNames() const {
        std::vector<std::string> names;
        for (const auto& event : device.AnalyticsEvents())
            names.push_back(event.name);
        return names;
    }
    // The event carries both channels, so it reaches a provider configured for Game as well as one
    // configured for IMS.
    void SendEarly() {
        QO::C().Analytics().SendEvent(AnalyticsEvent("Early", {"Game", "IMS"}), false);
    }
};

// Compared as a list, so the order of the services counts too.
const std::vector<Service> kAllServices{Service::GameAnalytics, Service::AppSettings,
                                        Service::Publisher, Service::Attribution};

}  // namespace

TEST_F(AnalyticsInitializationTest, WithoutProvidersAnalyticsStaysUninitialisedAndSendsNothing) {
    StoreAnalyticsConfig({});
    StartSdk();
    SendEarly();
    Initialize();
    EXPECT_TRUE(Logged("No analytics providers configured."));
    EXPECT_FALSE(QO::C().Analytics().IsInitialized());
    // The early event is neither sent nor dropped when no provider is configured; it keeps
    // waiting.
    EXPECT_EQ(QO::C().Analytics().QueuedEvents(), 1u);
    EXPECT_TRUE(device.AnalyticsEvents().empty()) << "no app_open either";
}

TEST_F(AnalyticsInitializationTest, SuccessLetsTheQueueGoThenSendsAppOpenToTheFourServices) {
    StoreAnalyticsConfig({{"PELLIX", {"Game"}}, {"APPSETTINGS", {"IMS"}}});
    StartSdk();
    const auto& config = device.SdkConfig();
    // Fatal, because the lines below read through the optional.
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->DebugLogs);
    EXPECT_EQ(config->AnalyticsLogLevel, 1);
    EXPECT_EQ(config->BuildVersions, std::vector<std::string>{engine::Application::Version()});

    SendEarly();
    Initialize();
    EXPECT_TRUE(QO::C().Analytics().IsInitialized());
    // The queue is emptied before app_open is sent. "Early" appears once here, since its second
    // copy goes through the app-settings provider and is checked separately below.
    EXPECT_EQ(SdkEventNames(), (std::vector<std::string>{"Early", "app_open"}));
    EXPECT_EQ(device.AnalyticsEvents()[1].providers, kAllServices);
    EXPECT_TRUE(device.AnalyticsEvents()[1].params.is_null());
    ASSERT_EQ(device.AppSettingsEvents().size(), 1u) << "the app-settings provider was added";
    EXPECT_EQ(device.AppSettingsEvents()[0].name, "Early");
    EXPECT_TRUE(Logged("PellixVarnet - app settings initialization completed."));

    // A second set-up of the SDK's analytics adds no second provider.
    Await(QO::C().Pellix().InitAnalytics());
    EXPECT_TRUE(Logged("PellixVarnet - analytics already initialized"));
    EXPECT_EQ(QuarloAnalytics::Instance().Providers().size(), 2u);
}

TEST_F(AnalyticsInitializationTest,
       AnSdkThatFeedsAppSettingsItselfGetsNoSecondAppSettingsProvider) {
    StoreAnalyticsConfig({{"PELLIX", {"Game"}}, {"APPSETTINGS", {"IMS"}}});
    // The configuration still names the second provider, but the SDK says it feeds that service
    // itself, so adding the provider is left out.
    device.SetUsesAppSettingsAnalytics(true);
    // A failed answer is still an answer: it ends the wait and analytics becomes initialised,
    // unlike an answer that never comes.
    device.SetAppSettingsReadiness(FakeDevice::AppSettingsReadiness::Failed);
    StartSdk();
    Initialize();
    EXPECT_TRUE(QO::C().Analytics().IsInitialized());
    ASSERT_EQ(QuarloAnalytics::Instance().Providers().size(), 1u);
    EXPECT_EQ(QuarloAnalytics::Instance().Providers()[0]->ProviderName(), "PELLIX");
    EXPECT_TRUE(Logged("PellixVarnet - app settings initialization did not succeed."));
}

TEST_F(AnalyticsInitializationTest, AppSettingsThatNeverAnswerTimeOutAfterThreeSecondsOfRealTime) {
    ExpectErrors({"Took too long to initialize analytics. Moving on."});
    StoreAnalyticsConfig({{"PELLIX", {"Game"}}});
    device.SetAppSettingsReadiness(FakeDevice::AppSettingsReadiness::Never);
    StartSdk();
    SendEarly();
    SetTimeScale(0.0);  // game time stands still; the time-out counts real time

    auto done = QuarloPlatformAnalyticsManager::InitializeAnalytics();
    // The two steps bracket the limit: still waiting at 2.9 seconds, finished at 3.1.
    StepFor(2900ms);
    EXPECT_FALSE(done.Completed());
    StepFor(200ms);
    ASSERT_TRUE(done.Completed());
    EXPECT_TRUE(done.Result());
    EXPECT_TRUE(Logged("Took too long to initialize analytics. Moving on."));
    EXPECT_FALSE(QO::C().Analytics().IsInitialized());
    // app_open goes out although analytics is not initialised, so it does not pass through the
    // queue that holds "Early".
    EXPECT_EQ(SdkEventNames(), std::vector<std::string>{"app_open"});

    // A late answer changes nothing: the run's events keep waiting.
    EXPECT_EQ(device.FinishAppSettingsReadiness(true), 1);
    // Two frames give the late answer a chance to take effect before the state is checked again.
    StepFrames(2);
    EXPECT_FALSE(QO::C().Analytics().IsInitialized());
    EXPECT_EQ(QO::C().Analytics().QueuedEvents(), 1u);
}

TEST_F(AnalyticsInitializationTest, TheSdkStartUpWaitsAsLongAsTheSdkTakes) {
    device.SetSdkInitialization(FakeDevice::SdkInitialization::Never);
    auto started = QO::C().Pellix().InitPellixVarnet();
    // A minute is far beyond the three seconds allowed for app settings; the SDK's own start-up
    // has no such limit, and its result stays empty until the SDK answers.
    StepFor(60s);
    EXPECT_FALSE(started.Completed());
    EXPECT_FALSE(QO::C().Pellix().InitResult().has_value());
    EXPECT_TRUE(device.FinishSdkInitialization());
    Step();
    EXPECT_TRUE(started.Completed());
    ASSERT_TRUE(QO::C().Pellix().InitResult().has_value());
    EXPECT_TRUE(QO::C().Pellix().InitResult()->AnalyticsConsentGranted);
}

namespace {

// The desktop SDK, but its app-settings service breaks.
class BrokenAppSettingsSdk : public device::LinuxPublisherSdk {
public:
    void WhenAppSettingsReady(std::function<void(bool)>) override {
        throw std::runtime_error("app settings exploded");
    }
};

}  // namespace

TEST_F(AnalyticsInitializationTest, AFailingSetUpIsLoggedAndAnalyticsStaysUninitialised) {
    StoreAnalyticsConfig({{"PELLIX", {"Game"}}});
    // Replaces the services of the fake device before the SDK starts. The device no longer sees
    // the events, so the test looks for app_open in the log.
    device::Services broken;
    broken.PublisherSdk = std::make_shared<BrokenAppSettingsSdk>();
    device::Services::Install(broken);
    StartSdk();
    Initialize();
    EXPECT_TRUE(Logged("Analytics initialization failed.\napp settings exploded"));
    EXPECT_FALSE(QO::C().Analytics().IsInitialized());
    EXPECT_TRUE(Logged("Publisher SDK event app_open")) << "app_open still goes out";
}

// Consent and attribution enforcement decide whether analytics starts.
struct ConsentCase {
    bool consent;
    bool enforced;
    bool starts;
};

// Deriving from the initialisation fixture makes its helpers available to the parameterised test.
class AnalyticsConsentTest : public AnalyticsInitializationTest,
                             public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AnalyticsConsentTest, AnalyticsStartsWithConsentOrEnforcedAttribution) {
    const ConsentCase c = GetParam();
    StoreAnalyticsConfig({{"PELLIX", {"Game"}}});
    device::ConsentFlags flags;
    flags.AnalyticsConsentGranted = c.consent;
    // The flags must be in place before StartSdk, since the SDK answers at once and the answer
    // carries the consent.
    device.SetSdkInitialization(FakeDevice::SdkInitialization::AtOnce, flags);
    device.SetAttributionEnforced(c.enforced);
    StartSdk();
    SendEarly();
    Initialize();

    EXPECT_EQ(QO::C().Analytics().IsInitialized(), c.starts);
    EXPECT_EQ(Logged("PellixVarnet can't initialize analytics."), !c.starts);
    // Without a start even app_open is held back, unlike after a time-out or a failing set-up,
    // where it is still sent.
    const std::vector<std::string> expected =
        c.starts ? std::vector<std::string>{"Early", "app_open"} : std::vector<std::string>{};
    EXPECT_EQ(SdkEventNames(), expected);
}

// Consent alone or enforcement alone is enough to start; lacking both stops it.
INSTANTIATE_TEST_SUITE_P(Consent, AnalyticsConsentTest,
                         ::testing::Values(ConsentCase{true, false, true},
                                           ConsentCase{false, true, true},
                                           ConsentCase{false, false, false}));
