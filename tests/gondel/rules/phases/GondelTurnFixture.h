#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/Clock.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/GondelHintController.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/cards/PlayCardMatchFixture.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/rest/QuarloBugReportController.h"

// Keeps the name of each analytics event sent on "Game".
class NameRecordingProvider : public AnalyticsProvider {
public:
    explicit NameRecordingProvider(std::vector<std::string>& sent)
        : AnalyticsProvider(std::vector<std::string>{"Game"}), m_sent(sent) {}
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool /*log*/) override {
        if (analyticsEvent != nullptr)
            m_sent.push_back(analyticsEvent->Name);
    }
    std::string ProviderName() const override { return "Names"; }

private:
    std::vector<std::string>& m_sent;
};

// The Gondel turn in a match, driven the way the round drives it: the seats,
// table, draw pile, draw component, play commands and input of
// PlayCardMatchFixture (whose own play-card step is dropped: the turn owns
// one), a match record holding a hint controller, the turn on the draw
// component's object, the table's timers and support texts, and every "G3"
// the loopback peer sends
// read by the Gondel command, stored as the current turn and handed to
// StartTurn. "G6" and "G8" are read by the real commands; bug reports go to
// the HTTP peer and analytics events are kept by name.
class GondelTurnFixture : public PlayCardMatchFixture {
protected:
    void SetUp() override {
        PlayCardMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        step.reset();
        hints = &engine::GameObject::Create("Hints")->AddComponent<GondelHintController>();
        std::shared_ptr<StartGameCommandDTO> game = provider->GameData();
        retired.push_back(std::move(provider));
        provider = std::make_unique<GameDataProvider>(director, viewDirector, nullptr, hints);
        provider->SetGameData(game);
        Register<StartTurnCommandGondelExtension>("G3");
        ServiceProvider* services = ServiceProvider::Instance();
        ASSERT_NE(services, nullptr);
        texts = &services->GameObject().AddComponent<SupportTextService>();
        services->SupportTextService = engine::Ref<SupportTextService>(texts);
        QO::C().Analytics().AddProvider(std::make_shared<NameRecordingProvider>(sent));
        QO::C().Analytics().SetInitializedCompleted();
        QuarloBugReportController::Instance().SetReportHost(restPeer.BaseUrl());
        Register<ReconnectCommandGondelExtension>("G8");

        turn = &draw->GameObject().AddComponent<GondelTurn>();
        turn->_drawCard = engine::Ref<DrawCard>(draw);
        turn->InitTurn(provider.get());
        starts = StartTurnCommand::StartTurnReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> record) {
                provider->SetCurrentTurnData(
                    std::dynamic_pointer_cast<StartTurnCommandDTO>(record));
                started.push_back(
                    turn->StartTurn(std::dynamic_pointer_cast<StartTurnCommandDTO>(record)));
            });
    }
    void TearDown() override {
        starts = {};
        QuarloBugReportController::Instance().SetReportHost(std::nullopt);
        PlayCardMatchFixture::TearDown();
    }

    // A Game-queue frame, the queue released before it as the handler of
    // the frame before would.
    void SendGame(const std::string& frame) {
        ReleaseGameQueue();
        Deliver(frame);
    }
    // The client's seven cards and the opponent's seven face-down ones.
    void DealHands() {
        ASSERT_NO_FATAL_FAILURE(DealTo(Opponent(), std::vector<std::string>(7, "")));
        ASSERT_NO_FATAL_FAILURE(DealTo(Client(), {"R5", "B7", "G2", "Y4", "B1", "R9", "G6"}));
    }
    // The client's turn (position 1) as the server starts it, sent `ago`
    // before the device's clock.
    static FakeTurnMessages::StartTurn ClientTurn(const std::string& playable,
                                                  std::chrono::milliseconds ago = {}) {
        FakeTurnMessages::StartTurn turnMessage;
        turnMessage.currentPlayingPosition = 1;
        turnMessage.playableCards = playable;
        turnMessage.startPlayingTime = NowMs() - ago.count();
        return turnMessage;
    }
    static int64_t NowMs() { return engine::Clock::UnixMillis(); }

    // The seconds the seat's turn timer was started with and has left.
    float TurnTimerLeft(GondelPlayer& seat) const {
        auto* presenter = dynamic_cast<PlayerPresenter*>(seat.Presenter());
        const TimerModel* timer =
            presenter != nullptr ? timers->FindTimer(presenter->TimerId()) : nullptr;
        return timer != nullptr ? timer->TimeLeft : -1.0f;
    }
    float TurnTimerTotal(GondelPlayer& seat) const {
        auto* presenter = dynamic_cast<PlayerPresenter*>(seat.Presenter());
        const TimerModel* timer =
            presenter != nullptr ? timers->FindTimer(presenter->TimerId()) : nullptr;
        return timer != nullptr ? timer->TotalTime : -1.0f;
    }
    // Whether a card-indicator timer of the support texts is counting.
    bool CardIndicatorRequested() const {
        for (int32_t id = 0; id < 256; ++id)
            if (const TimerModel* timer = timers->FindTimer(id))
                if (timer->Origin == "SupportCardIndicator")
                    return true;
        return false;
    }
    std::size_t Sent(const std::string& name) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), name));
    }
    std::size_t Reports() const { return restPeer.Requests("/saveLog").size(); }
    // The lines holding text, from the mark on.
    std::size_t LinesSince(std::size_t mark, const std::string& text) {
        std::size_t n = 0;
        const auto& lines = Logs().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i)
            n += lines[i].message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    GondelHintController* hints = nullptr;
    std::vector<std::unique_ptr<GameDataProvider>> retired;
    GondelTurn* turn = nullptr;
    SupportTextService* texts = nullptr;
    std::vector<engine::Task<void>> started;
    std::vector<std::string> sent;
    engine::ScopedSubscription starts;
};
