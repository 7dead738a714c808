/*
 * Checks which remote configuration provider is chosen from QuarloConfig and how the providers
 * read values, with a FakeDevice standing in for the device services. Choose stores a
 * configuration naming a provider, and GetRemoteConfigProvider then answers with the matching one
 * or with a provider that returns the caller's defaults. Other tests build the AppSettings and
 * Cloud providers directly to check their key and conversion rules. The last test lets a fetch run
 * into its time limit and checks that the cached values stay in use.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/data/Json.h"

#include "device/Services.h"
#include "engine/tasks/WithTimeout.h"
#include "platform/config/AppSettingsRemoteConfigProvider.h"
#include "platform/config/CloudRemoteConfigProvider.h"
#include "platform/config/DefaultRemoteConfigProvider.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/RemoteConfigProvider.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"

namespace {

class RemoteConfigProviderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_device.Install();
    }
    // The services are reset while m_device still exists, since the fixture's members are
    // destroyed only after TearDown. The base teardown comes last, the reverse of SetUp.
    void TearDown() override {
        device::Services::Reset();
        EngineFixture::TearDown();
    }
    // Builds a fresh configuration on every call, so a test can call it repeatedly and nothing but
    // the provider choice differs between calls.
    void Choose(const std::string& choice) {
        QuarloConfig config;
        config.remote.sharedAssetsRemoteConfigProviderConfig = choice;
        QuarloConfigManager::Store(config);
    }
    FakeDevice m_device;
};

}  // namespace

TEST_F(RemoteConfigProviderTest, ChoiceIgnoresCaseButNotBlanks) {
    struct Case {
        const char* configured;
        bool appSettings, cloud;
    };
    // Both providers are asked for each text. "CLOUD" matches despite its case, while the leading
    // blank in " cloud" makes it match neither.
    for (const Case c : {Case{"appsettings", true, false}, Case{"CLOUD", false, true},
                         Case{" cloud", false, false}, Case{"", false, false}}) {
        Choose(c.configured);
        EXPECT_EQ(RemoteConfigProvider::IsProvider(RemoteConfigProvider::APPSETTINGS),
                  c.appSettings)
            << c.configured;
        EXPECT_EQ(RemoteConfigProvider::IsProvider(RemoteConfigProvider::CLOUD), c.cloud)
            << c.configured;
    }
}

TEST_F(RemoteConfigProviderTest, BeforeTheConfigurationDefaultsAnswerAndNothingIsChosen) {
    // The defaults provider given before a configuration exists is not kept as Instance(). If it
    // were, the choice stored below would come too late to take effect.
    EXPECT_EQ(
        RemoteConfigProvider::GetRemoteConfigProvider().GetLong("BugReport_QueueLength", 1000),
        1000);
    EXPECT_EQ(RemoteConfigProvider::Instance(), nullptr);
    Choose("APPSETTINGS");
    auto& chosen = RemoteConfigProvider::GetRemoteConfigProvider();
    // A dynamic_cast on a pointer gives null for another type, so this checks the concrete
    // provider class.
    EXPECT_NE(dynamic_cast<AppSettingsRemoteConfigProvider*>(&chosen), nullptr);
    EXPECT_EQ(RemoteConfigProvider::Instance(), &chosen);
}

TEST_F(RemoteConfigProviderTest, NoUsableChoiceWarnsOnceAndGivesDefaults) {
    Choose("nothing");
    // Drops whatever Choose logged, so that the warning count below covers only the two
    // GetRemoteConfigProvider calls.
    Logs().Clear();
    auto& provider = RemoteConfigProvider::GetRemoteConfigProvider();
    // The second call must not warn again; the count of 1 depends on it.
    RemoteConfigProvider::GetRemoteConfigProvider();
    EXPECT_NE(dynamic_cast<DefaultRemoteConfigProvider*>(&provider), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(provider.GetString("EndpointTimeouts", "d"), "d");
    EXPECT_DOUBLE_EQ(provider.GetDouble("ReportLoadingTimeThreshold", 30.0), 30.0);
    EXPECT_TRUE(provider.GetBool("x", true));
}

TEST_F(RemoteConfigProviderTest, AppSettingsReadsStoredValuesUnderTheProdSuffix) {
    // The provider adds _Prod to the name it is asked for. The bare Flag entry is true and so is
    // the default passed for it, so only Flag_Prod can produce the expected false.
    m_device.SetRemoteValues(FakeDevice::Remote::AppSettings,
                             {{"Flag_Prod", false},
                              {"On_Prod", "true"},
                              {"BugReport_QueueLength_Prod", 250},
                              {"ReportLoadingTimeThreshold_Prod", 12.5},
                              {"EndpointTimeouts_Prod", ""},
                              {"TrackPurchaseWithPellix_Prod", "all"},
                              {"Flag", true}});
    AppSettingsRemoteConfigProvider provider;
    EXPECT_FALSE(provider.GetBool("Flag", true));  // a stored false is an answer
    // The stored value is the text "true", which GetBool accepts as a boolean.
    EXPECT_TRUE(provider.GetBool("On", false));
    EXPECT_TRUE(provider.GetBool("Missing", true));
    EXPECT_EQ(provider.GetLong("BugReport_QueueLength", 1000), 250);
    EXPECT_EQ(provider.GetLong("Missing", 1000), 1000);
    EXPECT_DOUBLE_EQ(provider.GetDouble("ReportLoadingTimeThreshold", 30.0), 12.5);
    EXPECT_EQ(provider.GetString("EndpointTimeouts", "none"), "none");  // empty text counts as none
    EXPECT_EQ(provider.GetString("TrackPurchaseWithPellix", ""), "all");
    // The stored text "all" is not a number, so GetLong falls back to the 7 passed in.
    EXPECT_EQ(provider.GetLong("TrackPurchaseWithPellix", 7), 7);  // does not convert
}

TEST_F(RemoteConfigProviderTest, CloudReadsKeysAsGivenAtFullPrecision) {
    // These keys have no suffix, unlike those of the AppSettings provider. A ratio that passed
    // through a float would come back as about 0.1000000015 and fail the double comparison.
    m_device.SetRemoteValues(FakeDevice::Remote::Cloud,
                             {{"Ratio", 0.1}, {"Flag", false}, {"Count", 5}, {"Name", "x"}});
    CloudRemoteConfigProvider provider;
    EXPECT_DOUBLE_EQ(provider.GetDouble("Ratio", 1.0), 0.1);
    EXPECT_FALSE(provider.GetBool("Flag", true));
    EXPECT_EQ(provider.GetLong("Count", 0), 5);
    EXPECT_EQ(provider.GetString("Name", ""), "x");
    EXPECT_EQ(provider.GetString("Missing", "d"), "d");
}

TEST_F(RemoteConfigProviderTest, FetchThatTimesOutKeepsTheCachedValues) {
    // Three different numbers show where an answer came from: 300 is the cached value, 5 the
    // fetched one and 1000 the caller's default.
    m_device.SetRemoteValues(FakeDevice::Remote::AppSettings,
                             {{"BugReport_QueueLength_Prod", 300}});
    m_device.SetFetchedValues(FakeDevice::Remote::AppSettings, {{"BugReport_QueueLength_Prod", 5}});
    // Hold leaves the fetch unanswered, so only the time limit can complete the task below.
    m_device.SetFetchAnswer(FakeDevice::Remote::AppSettings, FakeDevice::FetchAnswer::Hold);
    Choose("APPSETTINGS");
    auto& provider = RemoteConfigProvider::GetRemoteConfigProvider();

    auto fetch = engine::WithTimeout(
        device::Services::Current().AppSettings->Fetch(engine::Duration::zero()),
        std::chrono::seconds(6));
    // Stepping for up to 7 seconds leaves a second beyond the 6 second limit for the timeout to be
    // noticed.
    StepUntil([&] { return fetch.Completed(); }, std::chrono::seconds(7));
    ASSERT_TRUE(fetch.Completed());
    // An empty result is how WithTimeout reports that the limit passed first.
    EXPECT_FALSE(fetch.Result().has_value());
    EXPECT_EQ(provider.GetLong("BugReport_QueueLength", 1000), 300);
    // The held fetch is answered with false after the timeout. That late answer must not disturb
    // the cached 300 either.
    m_device.ReleaseFetches(FakeDevice::Remote::AppSettings, false);
    EXPECT_EQ(provider.GetLong("BugReport_QueueLength", 1000), 300);
}
