#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GondelEndGameStepFixture.h"
#include "cardgame/endgame/EndGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/FakeDevice.h"

// One end-game phase at a time over the shipped end-game screen: the match
// record, seats, analytics and in-app-message controller of the step's
// fixture, the device fakes installed, and the user signed in with the
// experiments given (id -> value).
class GondelEndGamePhasesFixture : public GondelEndGameStepFixture {
protected:
    void SetUp() override {
        GondelEndGameStepFixture::SetUp();
        if (HasFatalFailure())
            return;
        device.Install();
        QO::C().Analytics().AddProvider(std::make_shared<InterstitialChannel>(events));
    }

    // The advert's events, on their own channel.
    class InterstitialChannel : public AnalyticsProvider {
    public:
        explicit InterstitialChannel(std::vector<AnalyticsEvent>& sent)
            : AnalyticsProvider(std::vector<std::string>{"Interstitial"}), m_sent(sent) {}
        void SendEvent(const AnalyticsEvent* analyticsEvent, bool /*log*/) override {
            if (analyticsEvent != nullptr)
                m_sent.push_back(*analyticsEvent);
        }
        std::string ProviderName() const override { return "Interstitial"; }

    private:
        std::vector<AnalyticsEvent>& m_sent;
    };

    void LogInWith(const std::vector<std::pair<int, std::string>>& experiments, int32_t level = 1) {
        server.EditLogin([&](engine::Json& login) {
            login["plr"]["lel"] = level;
            login["ab"] = engine::Json::array();
            for (const auto& [id, value] : experiments)
                login["ab"].push_back(engine::Json{{"id", id}, {"vVe", value}});
        });
        auto login = users->Login(0, std::nullopt, std::nullopt, {});
        ASSERT_TRUE(PumpUntil([&] { return login.Completed(); }, engine::Seconds(20)));
        ASSERT_TRUE(login.Result().has_value());
    }

    // A phase of type P on a new object, initialised with the match record.
    template <typename P>
    P& MakePhase() {
        auto& phase = engine::GameObject::Create("Phase")->AddComponent<P>();
        phase.InitPhase(std::any(static_cast<IGameDataProvider*>(record.get())));
        return phase;
    }
    static engine::Task<void> StartOn(EndGamePhase& phase, EndGamePresenter* on) {
        return phase.StartPhase(std::any(on));
    }
    // StartOn from the tasks of the next frame, where the end-game step
    // starts its phases.
    static engine::Task<void> StartInAFrame(EndGamePhase& phase, EndGamePresenter* on) {
        co_await engine::NextFrame();
        engine::Task<void> started = phase.StartPhase(std::any(on));
        co_await started;
    }

    // A banner at location in the in-app-message model.
    static void AddBanner(const std::string& location) {
        IMSInteractionZone::Fields zone;
        zone.id = "zone-" + location;
        zone.location = location;
        QuarloIMSController::Instance()->Model().AddBannerByLocation(
            std::make_shared<IMSInteractionZone>(zone));
    }

    // Analytics event names sent so far that start with prefix.
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : events)
            if (event.Name.rfind(prefix, 0) == 0)
                names.push_back(event.Name);
        return names;
    }
    // Frames that move no time at all: only the wall clock moves in between.
    void StillFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Step(engine::Duration::zero());
    }
    static QuarloPlatformUserModel& User() { return *QO::M().User(); }
    FakeDevice device;
};
