/*
 * Checks when the tracking manager asks the player for consent, what it sends to analytics, and
 * how it passes on deep links. The fixture turns each sent event into one line of text in `sent`,
 * so a test compares whole events as strings. Tests set the consent status first and then call
 * Initialize(), which steps one frame and requires the start-up task to have finished. Logins run
 * through the user controller against the fake server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/Services.h"
#include "device/TrackingConsent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloTrackingManager.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// A system that asks the player while the status is not determined and then
// reports the player's answer.
class AskingConsent : public device::TrackingConsent {
public:
    AskingConsent(device::TrackingStatus status, device::TrackingStatus answer)
        : m_status(status), m_answer(answer) {}

    device::TrackingStatus Status() override { return m_status; }
    engine::Task<device::TrackingStatus> Request() override {
        // Counted even when the status is already settled, so a count of 1 proves a single
        // request.
        ++requests;
        // Only an open status takes the answer. With NotDetermined and Denied, the first request
        // moves the status to Denied, and Status() returns Denied from then on.
        if (m_status == device::TrackingStatus::NotDetermined)
            m_status = m_answer;
        return engine::Task<device::TrackingStatus>::FromResult(m_status);
    }

    int requests = 0;

private:
    device::TrackingStatus m_status;
    device::TrackingStatus m_answer;
};

class TrackingManagerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        QO::C().Analytics().SetInitializedCompleted();
        m_sent = QO::C().Analytics().OnEventSend.AddScoped([this](const AnalyticsEvent* event) {
            std::string line = event->Name;
            // Each parameter is appended as " key=value", so an event without parameters is
            // recorded as its bare name.
            for (const auto& [key, value] : event->Parameters)
                line += " " + key + "=" + value;
            sent.push_back(line);
            // Overwritten by each event, so it holds the channels of the last one sent.
            channels = event->Channels;
        });
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    std::shared_ptr<AskingConsent> InstallConsent(device::TrackingStatus status,
                                                  device::TrackingStatus answer) {
        auto consent = std::make_shared<AskingConsent>(status, answer);
        // Works on a copy of the current services and replaces one entry, which leaves the
        // fixture's other fakes in place.
        device::Services services = device::Services::Current();
        services.TrackingConsent = consent;
        device::Services::Install(services);
        return consent;
    }

    // Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the
    // calling test.
    void Initialize() {
        auto done = QO::C().Tracking().Initialize();
        Step();
        ASSERT_TRUE(done.Completed());
    }
    void LogIn() {
        ASSERT_TRUE(
            Await(users->Login(0, users->BuildOptionalLoginDataModel(false), std::nullopt, {}))
                .has_value());
    }

    std::vector<std::string> sent;
    std::vector<std::string> channels;
    QuarloPlatformUserController* users = nullptr;

private:
    // Declared after the vectors its handler writes to, so it is destroyed before them.
    engine::ScopedSubscription m_sent;
};

}  // namespace

// The login reads this status through the start-up wiring (see the whole
// start-up test).
TEST_F(TrackingManagerTest, AnAuthorisedSystemIsNotAsked) {
    EXPECT_EQ(&QO::C().Tracking(), &QO::C().Tracking());
    Initialize();
    // Relies on the fixture's fake device starting out authorised, as the last check of this test
    // confirms.
    EXPECT_FALSE(device.Called("TrackingConsent.Request()"));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(QO::C().Tracking().GetAppTrackingTransparency(), QuarloTrackingStatus::AUTHORIZED);
}

TEST_F(TrackingManagerTest, AnUndeterminedStatusIsAskedForAndTheAnswerRelayed) {
    auto consent =
        InstallConsent(device::TrackingStatus::NotDetermined, device::TrackingStatus::Denied);
    std::vector<QuarloTrackingStatus> relayed;
    auto relay = QO::C().Tracking().OnAppTrackingTransparencyResponse.AddScoped(
        [&](QuarloTrackingStatus status) { relayed.push_back(status); });
    Initialize();
    EXPECT_EQ(consent->requests, 1);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"Tracking:Tracking_requesting_att_authorization",
                                        "Tracking:Tracking_att_authorization_set status=DENIED"}));
    EXPECT_EQ(channels, (std::vector<std::string>{"Tracking", "Development", "Setup"}));
    EXPECT_EQ(relayed, std::vector<QuarloTrackingStatus>{QuarloTrackingStatus::DENIED});
    EXPECT_TRUE(Logged("Requesting ATT authorization..."));
    EXPECT_TRUE(Logged("Authorization set to DENIED"));
    EXPECT_EQ(QO::C().Tracking().GetAppTrackingTransparency(), QuarloTrackingStatus::DENIED);

    // The relay is gone once the answer was handed on.
    QO::C().Tracking().AppTrackingTransparencyManager().OnATTAuthResponse.Invoke(
        QuarloTrackingStatus::AUTHORIZED);
    // Still 1: the AUTHORIZED raised on the inner manager no longer reaches this subscriber.
    EXPECT_EQ(relayed.size(), 1u);
}

TEST_F(TrackingManagerTest, TheDefaultFakeStartingUndeterminedIsAskedOnce) {
    device.SetTrackingStatus(device::TrackingStatus::NotDetermined);
    Initialize();
    EXPECT_TRUE(device.Called("TrackingConsent.Request()"));
    // The fake has no answer prepared, so the status stays open after the request and is reported
    // as it is.
    EXPECT_EQ(sent.back(), "Tracking:Tracking_att_authorization_set status=NOT_DETERMINED");
}

TEST_F(TrackingManagerTest, DeepLinksAreRelayedOnceHoweverOftenItIsInitialised) {
    std::vector<std::string> urls;
    auto relay = QO::C().Tracking().OnDeepLinkActivated.AddScoped(
        [&](const std::string& url) { urls.push_back(url); });
    Initialize();
    Initialize();
    device::Services::Current().System->OnDeepLink.Invoke("gondel://bonus?bc=ABC");
    // Compares the whole list, so a second handler added by the second Initialize() would show up
    // as a duplicate URL.
    EXPECT_EQ(urls, std::vector<std::string>{"gondel://bonus?bc=ABC"});
}

TEST_F(TrackingManagerTest, ANewPlayerIsReportedAfterEachLogin) {
    Initialize();
    // Initialised twice on purpose: a login handler hooked twice would report New_User two times
    // per login.
    Initialize();
    struct Case {
        const char* name;
        int level;
        int xp;
        int daysSinceRegistration;
        bool reported;
    };
    for (const Case& c : {
             // Either sign is enough. Level 1 with 0 xp counts four days after registration, and 0
             // days counts even at level 3 with 50 xp; the third case has neither.
             Case{"never played", 1, 0, 4, true},
             Case{"registered today", 3, 50, 0, true},
             Case{"returning player", 3, 50, 4, false},
         }) {
        server.SetPlayer("lel", c.level);
        server.SetPlayer("xp", c.xp);
        server.SetPlayer("rDs", c.daysSinceRegistration);
        // Drops the events of start-up and of earlier cases, so only this login is judged.
        sent.clear();
        LogIn();
        EXPECT_EQ(sent, c.reported ? std::vector<std::string>{"Tracking:New_User"}
                                   : std::vector<std::string>{})
            << c.name;
    }
}
