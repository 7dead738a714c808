/*
 * Checks that analytics events reach providers by channel, that they wait until the platform
 * dispatcher is initialised, and that remote settings rewrite the providers' channels. Recording
 * providers append to one shared list, so its order is the order of delivery, and the collected
 * log lines show the warnings. The routing tests use a local dispatcher that delivers at once; the
 * queue and remote-settings tests use the one from QO::C(), which holds events until
 * SetInitializedCompleted is called. A remote-settings test stores a configuration, gives the fake
 * device its values and then loads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "device/Services.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAnalytics.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloPlatformAnalyticsManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"

namespace {

using Channels = std::vector<std::string>;
using Record = std::vector<std::string>;

// Providers made here write into the fixture's own record, so they must not be sent events after
// the fixture is gone.
class AnalyticsDispatchTest : public EngineFixture {
protected:
    // The base set-up comes first, then the fake device's services. The lower logging level lets
    // lines below Info, the level restored in TearDown, reach the log as well.
    void SetUp() override {
        EngineFixture::SetUp();
        device.Install();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    // The logging level and the installed services are static, so leaving them changed would
    // affect the tests that run later in the process.
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
        device::Services::Reset();
    }

    // A delivered event is recorded as "name:event", with "+log" at the end when the log flag was
    // set, as in "A:first+log". A provider made with throws set fails on sending and leaves no
    // entry.
    std::shared_ptr<RecordingProvider> Provider(const std::string& name, Channels channels,
                                                bool throws = false) {
        return std::make_shared<RecordingProvider>(name, std::move(channels), record, throws);
    }
    // Counts the lines that contain the text anywhere, so a shared prefix such as "Analytics log:
    // " covers a whole group of messages.
    size_t Lines(const std::string& text) {
        size_t count = 0;
        for (const auto& line : Logs().Lines())
            count += line.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The "<absent>" marker tells a provider that was removed from one that is still there with an
    // empty channel list.
    Channels ChannelsOf(const std::string& name) {
        AnalyticsProvider* provider = QO::C().Analytics().GetProvider(name);
        return provider ? provider->Channels() : Channels{"<absent>"};
    }

    FakeDevice device;
    Record record;
};

}  // namespace

TEST_F(AnalyticsDispatchTest, EachEventReachesTheProvidersOfItsChannelsInOrder) {
    QuarloAnalytics analytics;
    analytics.AddProvider(Provider("A", {"Game"}));
    analytics.AddProvider(Provider("B", {"Marketing", "IMS"}));
    analytics.AddProvider(Provider("Empty", {}));
    std::vector<const AnalyticsEvent*> raised;
    // The handler stores the pointer it is given, which lets the test check that the very same
    // event object is passed on.
    analytics.OnEventSend.Add([&](const AnalyticsEvent* e) { raised.push_back(e); });

    struct Case {
        const char* name;
        Channels channels;
        Record expected;
    };
    // A has Game, B has Marketing and IMS. An event with Game and Marketing therefore gives A then
    // B, the order in which they were added, and "game" reaches nobody because channels are
    // compared exactly.
    for (const Case& c : {Case{"Both", {"Game", "Marketing"}, {"A:Both", "B:Both"}},
                          Case{"MarketingOnly", {"Marketing"}, {"B:MarketingOnly"}},
                          Case{"SecondChannelOfB", {"IMS"}, {"B:SecondChannelOfB"}},
                          Case{"Nobody", {"Development"}, {}}, Case{"NoChannels", {}, {}},
                          Case{"CaseMatters", {"game"}, {}}}) {
        record.clear();
        raised.clear();
        const AnalyticsEvent event(c.name, c.channels);
        analytics.SendEvent(event, false);
        EXPECT_EQ(record, c.expected) << c.name;
        // The event is raised once even when no provider matched. This has to be a fatal check
        // because the next line reads raised[0].
        ASSERT_EQ(raised.size(), 1u) << c.name;
        EXPECT_EQ(raised[0], &event);
    }

    // A null event reaches no provider, but is still raised.
    record.clear();
    raised.clear();
    analytics.SendEvent(nullptr, true);
    EXPECT_TRUE(record.empty());
    // A list holding one null differs from an empty list, so this tells an event raised with null
    // from one that was not raised.
    EXPECT_EQ(raised, (std::vector<const AnalyticsEvent*>{nullptr}));
    EXPECT_EQ(Lines("Analytics log: empty event"), 1u);
}

TEST_F(AnalyticsDispatchTest, AThrowingProviderIsLoggedAndTheOthersStillGetTheEvent) {
    ExpectErrors({"Analytics provider Broken failed to send the event Game:Start: provider down"});
    QuarloAnalytics analytics;
    // The throwing provider is added first, so A receives the event only if sending goes on after
    // the exception.
    analytics.AddProvider(Provider("Broken", {"Game"}, true));
    analytics.AddProvider(Provider("A", {"Game"}));
    int raised = 0;
    analytics.OnEventSend.Add([&](const AnalyticsEvent*) { ++raised; });

    EXPECT_NO_THROW(analytics.SendEvent(AnalyticsEvent("Game:Start", "Game"), false));
    EXPECT_EQ(record, (Record{"A:Game:Start"}));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Lines("Analytics provider Broken failed to send the event Game:Start"), 1u);
}

TEST_F(AnalyticsDispatchTest, ProvidersAreFoundAndRemovedByTheirExactName) {
    QuarloAnalytics analytics;
    // The test keeps its own reference, so the object stays alive after the dispatcher drops it
    // and its address can still be passed to RemoveProvider below.
    auto first = Provider("PELLIX", {"Game"});
    analytics.AddProvider(first);
    analytics.AddProvider(Provider("PELLIX", {"IMS"}));
    analytics.AddProvider(Provider("APPSETTINGS", {"Game"}));

    // Names may occur twice; the lookup then gives the provider that was added first.
    EXPECT_EQ(analytics.GetProvider("PELLIX"), first.get());
    EXPECT_EQ(analytics.GetProvider("pellix"), nullptr);
    analytics.RemoveProvider("pellix");
    EXPECT_EQ(analytics.Providers().size(), 3u);
    analytics.RemoveProvider("PELLIX");  // the first of the two
    ASSERT_EQ(analytics.Providers().size(), 2u);
    // The channels show which of the two namesakes is left: the first had Game, the second has
    // IMS.
    EXPECT_EQ(analytics.GetProvider("PELLIX")->Channels(), Channels{"IMS"});
    analytics.RemoveProvider(analytics.GetProvider("APPSETTINGS"));
    analytics.RemoveProvider(first.get());  // no longer there: nothing happens
    EXPECT_EQ(analytics.Providers().size(), 1u);
}

TEST_F(AnalyticsDispatchTest, TheEventPrintsTwoLinesWithoutParametersAndThreeWith) {
    struct Case {
        AnalyticsEvent event;
        const char* text;
    };
    // Parameters are printed in key order, so "mode" comes before "score" although it was given
    // second. Without parameters their line is left out altogether, whereas an empty channel list
    // still prints its line with ''.
    for (const Case& c : {
             Case{AnalyticsEvent("Login:Start", "Game"),
                  "Event name: 'Login:Start'\nEvent channels: 'Game'"},
             Case{AnalyticsEvent("Game:GameOver", Channels{"Game", "GameStats"},
                                 {{"score", "12"}, {"mode", "Fast"}}),
                  "Event name: 'Game:GameOver'\n"
                  "Event parameters: '\"mode\" : \"Fast\", \"score\" : \"12\"'\n"
                  "Event channels: 'Game, GameStats'"},
             Case{AnalyticsEvent("Bare", Channels{}), "Event name: 'Bare'\nEvent channels: ''"},
         }) {
        EXPECT_EQ(c.event.ToString(), c.text);
    }
}

TEST_F(AnalyticsDispatchTest, InstanceIsThePlatformDispatcherOnceItExists) {
    int created = 0;
    // The handler must be added before the first call to Instance, since that call creates the
    // dispatcher and raises the notification.
    QuarloAnalytics::OnCreation().Add([&] { ++created; });
    // Before the platform's dispatcher, Instance makes a plain one, once.
    QuarloAnalytics& plain = QuarloAnalytics::Instance();
    EXPECT_EQ(&QuarloAnalytics::Instance(), &plain);
    EXPECT_EQ(created, 1);

    QuarloPlatformAnalytics& platform = QO::C().Analytics();
    EXPECT_EQ(&QuarloAnalytics::Instance(), &platform);
    EXPECT_EQ(&QO::C().Analytics(), &platform);
    // The count stays at 1: the platform dispatcher takes over as the instance without raising the
    // creation notification again.
    EXPECT_EQ(created, 1);
}

TEST_F(AnalyticsDispatchTest, EventsWaitUntilInitialisedAndKeepTheirOrderAndLogFlag) {
    QuarloPlatformAnalytics& analytics = QO::C().Analytics();
    analytics.AddProvider(Provider("A", {"Game"}));
    analytics.SendEvent(AnalyticsEvent("first", "Game"), true);
    analytics.SendEvent(nullptr, false);
    // Sent through Instance to show that both ways of reaching the dispatcher end in the same
    // queue.
    QuarloAnalytics::Instance().SendEvent(AnalyticsEvent("second", "Game"), false);
    EXPECT_TRUE(record.empty());
    // The null event takes a place in the queue too, although it reaches no provider when the
    // queue is emptied.
    EXPECT_EQ(analytics.QueuedEvents(), 3u);
    EXPECT_EQ(Lines("Analytics log: "), 0u) << "nothing is dispatched yet";

    analytics.SetInitializedCompleted();
    analytics.SendEvent(AnalyticsEvent("third", "Game"), false);
    // The two queued events come before the one sent after initialisation. The suffix on the first
    // shows that the log flag is stored with the queued event rather than taken from a later call.
    EXPECT_EQ(record, (Record{"A:first+log", "A:second", "A:third"}));
    EXPECT_EQ(Lines("Analytics log: Event name: 'first'"), 1u);
    EXPECT_EQ(analytics.QueuedEvents(), 0u);
    EXPECT_TRUE(analytics.IsInitialized());
}

TEST_F(AnalyticsDispatchTest, TheQueueIsCappedWithOneWarningForTheRun) {
    QuarloPlatformAnalytics& analytics = QO::C().Analytics();
    analytics.AddProvider(Provider("A", {"Game"}));
    const AnalyticsEvent event("Tick", "Game");
    // Goes five events past the limit. The extra ones are dropped, and the five drops together
    // give a single warning.
    for (size_t i = 0; i < QuarloPlatformAnalytics::MAX_QUEUED_EVENTS + 5; ++i)
        analytics.SendEvent(event, false);
    EXPECT_EQ(analytics.QueuedEvents(), QuarloPlatformAnalytics::MAX_QUEUED_EVENTS);
    EXPECT_EQ(Lines("queue is full"), 1u);

    analytics.SetInitializedCompleted();
    EXPECT_EQ(record.size(), QuarloPlatformAnalytics::MAX_QUEUED_EVENTS);
    // The limit applies to waiting events alone: once the queue has been emptied, a new event is
    // delivered straight away and the record grows past the limit.
    analytics.SendEvent(event, false);
    EXPECT_EQ(record.size(), QuarloPlatformAnalytics::MAX_QUEUED_EVENTS + 1);
}

TEST_F(AnalyticsDispatchTest, IsProviderIgnoresLetterCaseButNotBlanks) {
    struct Case {
        const char* configured;
        const char* asked;
        bool expected;
    };
    // Two equal blank or empty names still do not match, so the check is more than a comparison
    // that ignores case.
    for (const Case c : {Case{"appSettings", "APPSETTINGS", true}, Case{"CLOUD", "cloud", true},
                         Case{"CLOUD", "APPSETTINGS", false}, Case{"  ", "  ", false},
                         Case{"", "", false}, Case{"CLOUD", "", false}}) {
        StoreAnalyticsConfig({}, c.configured);
        EXPECT_EQ(QuarloPlatformAnalyticsManager::IsProvider(c.asked), c.expected)
            << c.configured << " / " << c.asked;
    }
}

TEST_F(AnalyticsDispatchTest, RemoteSettingsReplaceChannelsAndRemoveUnnamedProviders) {
    StoreAnalyticsConfig({}, "AppSettings");
    const Channels keep{"Game"};
    struct Case {
        const char* name;
        const char* value;  // null: the key is absent
        Channels pellix, appSettings;
        bool warned;
    };
    // In the table below, keep means the provider was left as it was and absent means it was
    // removed.
    const Channels absent{"<absent>"};
    // An empty array is valid and names nobody, so both providers go without a warning. An object,
    // or text that does not parse, gives a warning and leaves both alone. Within an array,
    // elements without a text Provider are passed over and a channel that is not text is dropped:
    // ["Marketing",7] becomes Marketing. A named provider without Channels stays with an empty
    // list.
    for (const Case& c : {
             Case{"array",
                  R"([{"Provider":"PELLIX","Channels":["Game","GameStats"]}])",
                  {"Game", "GameStats"},
                  absent,
                  false},
             Case{"empty array", "[]", absent, absent, false},
             Case{"object", R"({"Provider":"PELLIX","Channels":["IMS"]})", keep, keep, true},
             Case{"no Channels",
                  R"([{"Provider":"PELLIX"},{"Provider":"APPSETTINGS",
                  "Channels":["IMS"]}])",
                  {},
                  {"IMS"},
                  false},
             Case{"unknown provider",
                  R"([{"Provider":"OTHER","Channels":["Game"]},
                      {"Provider":"APPSETTINGS","Channels":["IMS"]}])",
                  absent,
                  {"IMS"},
                  true},
             Case{"not JSON", "[{\"Provider\":", keep, keep, true},
             Case{"no text Provider",
                  R"([{"Channels":["Game"]},{"Provider":5},{"Provider":"PELLIX",
                      "Channels":["Marketing",7]}])",
                  {"Marketing"},
                  absent,
                  true},
             Case{"exact names only", R"([{"Provider":"pellix","Channels":["IMS"]}])", absent,
                  absent, true},
             Case{"key absent", nullptr, keep, keep, false},
         }) {
        QuarloPlatformAnalytics& analytics = QO::C().Analytics();
        // The cases share one dispatcher, so the providers left by the previous case are removed
        // and fresh ones added. Otherwise a provider removed in one case would be missing in the
        // next.
        while (!analytics.Providers().empty())
            analytics.RemoveProvider(analytics.Providers().front().get());
        analytics.AddProvider(Provider("PELLIX", keep));
        analytics.AddProvider(Provider("APPSETTINGS", keep));
        // Starting from an empty object lets the "key absent" case give the service an answer that
        // simply lacks the key.
        engine::Json values = engine::Json::object();
        // The value is stored as text that the loader has to parse, which is how the "not JSON"
        // case becomes possible.
        if (c.value != nullptr)
            values["QuarloAnalytics_Prod"] = c.value;
        device.SetRemoteValues(FakeDevice::Remote::AppSettings, values);
        // Cleared after the set-up, so that the warnings counted below come from the load itself.
        Logs().Clear();

        EXPECT_NO_THROW(QuarloPlatformAnalyticsManager::LoadRemoteConfigForAnalytics()) << c.name;
        EXPECT_EQ(ChannelsOf("PELLIX"), c.pellix) << c.name;
        EXPECT_EQ(ChannelsOf("APPSETTINGS"), c.appSettings) << c.name;
        EXPECT_EQ(Logs().Count(engine::LogType::Warning) > 0, c.warned) << c.name;
    }
}

TEST_F(AnalyticsDispatchTest, TheCloudServiceGivesItsValueAsJsonUnderThePlainKey) {
    StoreAnalyticsConfig({}, "CLOUD");
    QuarloPlatformAnalytics& analytics = QO::C().Analytics();
    analytics.AddProvider(Provider("PELLIX", {"Game"}));
    // Here the value is already parsed JSON and its key has no "_Prod" ending, unlike the
    // app-settings values in the test above.
    device.SetRemoteValues(
        FakeDevice::Remote::Cloud,
        {{"QuarloAnalytics",
          engine::Json::parse(R"([{"Provider":"PELLIX","Channels":["IMS"]}])")}});
    QuarloPlatformAnalyticsManager::LoadRemoteConfigForAnalytics();
    EXPECT_EQ(ChannelsOf("PELLIX"), Channels{"IMS"});
    EXPECT_EQ(Lines("Analytics remote config was loaded successfully from provider CLOUD"), 1u);

    // Without a usable service nothing is read.
    StoreAnalyticsConfig({}, "elsewhere");
    QuarloPlatformAnalyticsManager::LoadRemoteConfigForAnalytics();
    EXPECT_EQ(Lines("No valid analytics remote config provider found in GameConfig."), 1u);
    // The channels are still those of the first load, so an unusable service name neither resets
    // nor removes anything.
    EXPECT_EQ(ChannelsOf("PELLIX"), Channels{"IMS"});
}
