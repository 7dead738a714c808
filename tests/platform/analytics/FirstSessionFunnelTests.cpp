/*
 * Checks the gate that passes named start-up events on to analytics during the first session of an
 * install. The fixture records the name of every event analytics dispatches, so `sent` shows what
 * got past both the funnel and the analytics queue. Stored preferences decide what counts as a
 * first session, so tests that need another answer change the store before they build a funnel. A
 * refused event leaves a log line, and its text tells which rule stopped it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

namespace {

using Matches = std::vector<std::string>;

class FirstSessionFunnelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The level is set through a static call and is not tied to the fixture, so TearDown sets
        // it to Info again for the tests that follow.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        m_sent = QO::C().Analytics().OnEventSend.AddScoped(
            [this](const AnalyticsEvent* event) { sent.push_back(event->Name); });
    }
    // Analytics as after start-up: events are dispatched at once.
    void SetUpAnalyticsStarted() { QO::C().Analytics().SetInitializedCompleted(); }

    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    static void Send(QuarloFirstSessionEventSendingManager& funnel, const std::string& name,
                     const Matches& dontSendMatches = {}) {
        funnel.SendEvent(AnalyticsEvent(name, {"Development", "Bootstrapper"}), false,
                         dontSendMatches);
    }

    std::vector<std::string> sent;

private:
    // Declared after `sent`, so it is destroyed first and the callback cannot push into a vector
    // that is already gone.
    engine::ScopedSubscription m_sent;
};

}  // namespace

TEST_F(FirstSessionFunnelTest, AFreshInstallIsTheFirstSessionAndStoresThatItBegan) {
    SetUpAnalyticsStarted();
    auto& funnel = QO::C().FirstSessionEventSendingManager();
    EXPECT_EQ(&funnel, &QuarloFirstSessionEventSendingManager::Instance());
    EXPECT_TRUE(funnel.IsFirstSession());
    // The fallback is 1, so reading 0 proves that the key was really written and is not just
    // missing.
    EXPECT_EQ(engine::Prefs::Store().GetInt("FirstSession", 1), 0);

    Send(funnel, "LD:100_Engine_Start");
    Send(funnel, "LD:101_Quarlo_Config_Loaded");
    EXPECT_EQ(sent,
              (std::vector<std::string>{"LD:100_Engine_Start", "LD:101_Quarlo_Config_Loaded"}));
}

TEST_F(FirstSessionFunnelTest, AnEarlierRunOnThisDeviceIsNotTheFirstSession) {
    SetUpAnalyticsStarted();
    struct Case {
        const char* name;
        void (*prepare)();
    };
    for (const Case& c : {
             Case{"FirstSession 0", [] { engine::Prefs::Store().SetInt("FirstSession", 0); }},
             Case{"FirstSession 2", [] { engine::Prefs::Store().SetInt("FirstSession", 2); }},
             // A reinstall whose store kept the haptics setting, of either value.
             Case{"HapticsEnabled 0", [] { engine::Prefs::Store().SetInt("HapticsEnabled", 0); }},
             Case{"HapticsEnabled 1", [] { engine::Prefs::Store().SetInt("HapticsEnabled", 1); }},
         }) {
        // The store is emptied before each case, so the one key that the case writes is the sole
        // reason for the answer.
        engine::Prefs::Store().DeleteAll();
        c.prepare();
        sent.clear();
        Logs().Clear();
        // A local funnel is built after the store is prepared; the shared instance could still
        // hold the answer of an earlier case.
        QuarloFirstSessionEventSendingManager funnel;
        EXPECT_FALSE(funnel.IsFirstSession()) << c.name;
        Send(funnel, "LD:100_Engine_Start");
        EXPECT_TRUE(sent.empty()) << c.name;
        EXPECT_TRUE(Logs().Contains(
            "Not sending event LD:100_Engine_Start because it's not the first session."))
            << c.name;
    }
    // "FirstSession" 1 alone is still a fresh install.
    engine::Prefs::Store().DeleteAll();
    engine::Prefs::Store().SetInt("FirstSession", 1);
    EXPECT_TRUE(QuarloFirstSessionEventSendingManager().IsFirstSession());
}

TEST_F(FirstSessionFunnelTest, EachNameGoesOnceAndNothingAfterTheFirstReload) {
    SetUpAnalyticsStarted();
    auto& funnel = QO::C().FirstSessionEventSendingManager();
    Send(funnel, "LD:108_Loader_Done");
    Send(funnel, "LD:108_Loader_Done");
    EXPECT_EQ(sent, std::vector<std::string>{"LD:108_Loader_Done"});
    EXPECT_TRUE(
        Logs().Contains("Not sending event LD:108_Loader_Done because it's already been sent."));

    QO::C().Get<QuarloReloadController>().OnBeforeReload.Invoke();
    EXPECT_FALSE(funnel.IsFirstSession());
    // This name has not been sent before, so the repetition rule cannot be what stops it; the
    // reload ended the first session.
    Send(funnel, "LD:109_Bootstrapper_Scene_Load_Start");
    EXPECT_EQ(sent, std::vector<std::string>{"LD:108_Loader_Done"});

    // The next run of the install is no first session either.
    EXPECT_FALSE(QuarloFirstSessionEventSendingManager().IsFirstSession());
}

TEST_F(FirstSessionFunnelTest, EventsWaitInTheAnalyticsQueueUntilAnalyticsStarts) {
    auto& funnel = QO::C().FirstSessionEventSendingManager();
    Send(funnel, "LD:102_First_Track_Event_Sent");
    EXPECT_TRUE(sent.empty());
    // The funnel has let the event through and analytics holds it, because this test has not
    // called SetUpAnalyticsStarted yet. Starting analytics then dispatches the queue within the
    // call, with no frame stepped.
    EXPECT_EQ(QO::C().Analytics().QueuedEvents(), 1u);
    SetUpAnalyticsStarted();
    EXPECT_EQ(sent, std::vector<std::string>{"LD:102_First_Track_Event_Sent"});
}

TEST_F(FirstSessionFunnelTest, TheTutorialOutcomeBlocksLaterStep190Events) {
    SetUpAnalyticsStarted();
    // The entries are compared with names already sent, and a longer name matches too: once
    // "LD:190_FtueFail:FtuePlayedAlready" is out, the entry "LD:190_FtueFail" blocks
    // "LD:190_FtueFail:NotShowingFtue". The list belongs to the send that carries it, so
    // "LD:200_FTUE_start" with an empty list still goes after a failure.
    const Matches outcome{"LD:190_FtueFail", "LD:200_FTUE_start"};
    struct Send190 {
        std::string name;
        Matches dontSend;
        bool sent;
    };
    struct Case {
        const char* name;
        std::vector<Send190> sends;
    };
    for (const Case& c : {
             Case{"the tutorial started",
                  {{"LD:200_FTUE_start", {}, true},
                   {"LD:190_FtueFail:NotShowingFtue", outcome, false}}},
             Case{"a step-190 event came first",
                  {{"LD:190_FtueFail:FtuePlayedAlready", outcome, true},
                   {"LD:190_FtueFail:NotShowingFtue", outcome, false},
                   {"LD:200_FTUE_start", {}, true}}},
             Case{"the plain failure blocks its variants",
                  {{"LD:190_FtueFail", outcome, true}, {"LD:190_FtueFail:Test_B", outcome, false}}},
             Case{"other steps block nothing",
                  {{"LD:180_Lobby_Manager_IMS_Login_Event_Triggered", {}, true},
                   {"LD:190_FtueFail:ClosedFtueQuestion", outcome, true}}},
         }) {
        QuarloFirstSessionEventSendingManager funnel;
        // Forced on, because the store is not reset between cases and an earlier funnel has
        // already recorded that the first session began.
        funnel.SetIsFirstSession(true);
        for (const Send190& send : c.sends) {
            // Cleared before each send, so the size is 1 or 0 for this send alone, while the
            // funnel keeps its own memory of the earlier ones.
            sent.clear();
            Logs().Clear();
            Send(funnel, send.name, send.dontSend);
            EXPECT_EQ(sent.size(), send.sent ? 1u : 0u) << c.name << ": " << send.name;
            if (!send.sent) {
                EXPECT_TRUE(Logs().Contains("Not sending event " + send.name +
                                            " because it matches DontSendMatch "))
                    << c.name;
            }
        }
    }
}
