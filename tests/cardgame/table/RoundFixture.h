#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/cards/IPlayCardHandler.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/records/BattlePassEndGameCommandEvents.h"
#include "cardgame/services/StartOfPlayFixture.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/steps/StartGameStep.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/Round.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/Command.h"

// The game's start-game step as far as the round needs it: the match's
// first "G2" opens its gate.
class GateOnRoundStartGameStep : public StartGameStep {
public:
    void OnStartGame(std::shared_ptr<DTO> startRoundDTO) override {
        StartGameStep::OnStartGame(std::move(startRoundDTO));
        SetRelease(true);
    }
};

// The game's round as the framework sees it: a round's start subscribes the
// handlers and releases the Game queue ("StartRound"); "G4" awaits EndRound;
// "H5" records are kept.
class ReleasingRound : public Round {
public:
    engine::Task<void> StartRound(std::any context) override {
        return Run(&ReleasingRound::StartRoundBody, this, std::move(context));
    }
    void EndRoundArrived(std::shared_ptr<DTO> dto) override {
        ++endRoundsArrived;
        engine::Forget(
            TaskUtils::DoTask(EndRound(std::move(dto)), "EndRound(dto)", TaskType::General),
            "EndRound(dto)");
    }
    void BattlePassEndGameCommandArrived(std::shared_ptr<DTO> dto) override {
        battlePassRecords.push_back(std::move(dto));
    }

    // What each start of a round was given: "provider" or "G2 <round>".
    std::vector<std::string> roundStarts;
    int endRoundsArrived = 0;
    std::vector<std::shared_ptr<DTO>> battlePassRecords;

private:
    engine::Task<void> StartRoundBody(std::any context) {
        if (const auto* record = std::any_cast<std::shared_ptr<DTO>>(&context)) {
            auto round = std::dynamic_pointer_cast<StartRoundCommandDTO>(*record);
            roundStarts.push_back("G2 " + std::to_string(round ? round->RoundNumber : -1));
        } else {
            roundStarts.push_back("provider");
        }
        co_await Round::StartRound(std::move(context));
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "StartRound");
    }
};

// The game's turn as the round sees it: the seat of the "G3" plays, the
// play-card logic (when given) runs the play, and the Game queue is released
// after the start ("EvaluateTurn").
class SeatedTurn : public Turn {
public:
    engine::Task<void> StartTurn(std::shared_ptr<StartTurnCommandDTO> dto) override {
        return Run(&SeatedTurn::StartTurnBody, this, std::move(dto));
    }

    bool IsFirstTurnPending() const { return _isFirstTurn; }

    PlayCard* playCard = nullptr;
    int turnsStarted = 0;
    int playsEnded = 0;

private:
    engine::Task<void> StartTurnBody(std::shared_ptr<StartTurnCommandDTO> dto) {
        ++turnsStarted;
        co_await Turn::StartTurn(dto);
        IPlayerDirector* players =
            _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
        IPlayer* seat = players != nullptr && dto
                            ? players->GetPlayerByPosition(dto->CurrentPlayingPosition)
                            : nullptr;
        _currentPlayingPlayer = seat;
        IsPlaying() = seat != nullptr;
        if (playCard != nullptr) {
            co_await playCard->StartPlayCardLogic(seat, _gameDataProvider, dto, this);
            ++playsEnded;
        }
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "EvaluateTurn");
    }
};

// A record of a kind the framework does not know.
struct OtherRecord : public DTO {};

// The game's "H5" command as far as the framework hears it: each message
// becomes a record raised through the framework's seam.
class BattlePassSeamCommand : public Command {
public:
    void Execute(const MMessage& /*message*/) override {
        BattlePassEndGameCommandEvents::OnCommandReceived().Invoke(std::make_shared<OtherRecord>());
    }
    QueueTypes QueueType() const override { return QueueTypes::None; }
};

// An analytics provider on "Game" that keeps each event as "Name" followed
// by " key=value" for each parameter.
class ParameterRecordingProvider : public AnalyticsProvider {
public:
    explicit ParameterRecordingProvider(std::vector<std::string>& sent)
        : AnalyticsProvider(std::vector<std::string>{"Game"}), m_sent(sent) {}
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool /*log*/) override {
        if (analyticsEvent == nullptr)
            return;
        std::string text = analyticsEvent->Name;
        for (const auto& [key, value] : analyticsEvent->Parameters)
            text += " " + key + "=" + value;
        m_sent.push_back(text);
    }
    std::string ProviderName() const override { return "Rec"; }

private:
    std::vector<std::string>& m_sent;
};

// A round of a match against the loopback peers, as the steps director runs
// it: the seats, the table and the socket of StartOfPlayFixture; "G3", "G4"
// and "S1" read by the real commands and the test "H5" command; a steps
// director over a start-game step whose gate the first "G2" opens and a
// ReleasingRound with a SeatedTurn and the framework's EndRound; the lock
// time-out's bug reports and the round's filed through the platform's bug
// report controller on the HTTP peer, as the start-up wires them; the remote
// settings from the device's cloud service; analytics on "Game" recorded.
class RoundFixture : public StartOfPlayFixture {
protected:
    static constexpr const char* kFilter = "TurnReminderLastDigitFilter";
    static constexpr const char* kClientTurn = "G3{777,1,1,1700000000123,R5|B7,120,0,{7,7},0,,}";
    static constexpr const char* kOpponentTurn = "G3{777,2,0,1700000000456,,120,0,{7,7},0,,}";
    static constexpr const char* kEndOfRound = "G4{777,3,{{1,1,10,10},{0,1,0,0}}}";
    static constexpr const char* kReminder = "GC{}";
    static constexpr const char* kInventory =
        "GJ{777,1001,[(\"gTe\": \"PP\"~ \"id\": 0~ \"quy\": 2)]}";
    static constexpr const char* kEndOfGame = "G5{777,N,{1},{[],[]},{5,9}}";
    static constexpr const char* kBattlePass = "H5{777}";

    void SetUp() override {
        StartOfPlayFixture::SetUp();
        if (HasFatalFailure())
            return;
        QuarloConfig config;
        config.remote.sharedAssetsRemoteConfigProviderConfig = "CLOUD";
        QuarloConfigManager::Store(config);
        QO::C().Analytics().AddProvider(std::make_shared<ParameterRecordingProvider>(sent));
        QO::C().Analytics().SetInitializedCompleted();
        QuarloBugReportController::Instance().SetReportHost(restPeer.BaseUrl());
        QuarloSocketServerCommandManager::BugReporter = [](const std::string& title,
                                                           const std::string& message,
                                                           const std::string& description) {
            QuarloBugReportController::Instance().TryReportIssue(title, message, description);
        };
        Register<StartTurnCommand>("G3");
        Register<EndRoundCommand>("G4");
        Register<PlayCardCommand>("S1");
        EXPECT_TRUE(Manager().RegisterCommand("H5", std::make_shared<BattlePassSeamCommand>()));
        wrongTurns = Round::OnWrongPlayerTurn().AddScoped([this] { ++wrongTurnsRaised; });
    }
    void TearDown() override {
        wrongTurns = {};
        QuarloSocketServerCommandManager::BugReporter = nullptr;
        QuarloBugReportController::Instance().SetReportHost(std::nullopt);
        StartOfPlayFixture::TearDown();
    }

    void SetFilter(const std::optional<std::string>& value) {
        engine::Json values = engine::Json::object();
        if (value)
            values[kFilter] = *value;
        device.SetRemoteValues(FakeDevice::Remote::Cloud, values);
    }

    // The steps of the round under a director (and those AddStepsAfterRound
    // adds), initialised; nothing started.
    void BuildSteps() {
        engine::GameObject* root = engine::GameObject::Create("Steps");
        stepsDirector = &root->AddComponent<GameStepsDirector>();
        startGame = &engine::GameObject::Create("StartGame", &root->Transform())
                         ->AddComponent<GateOnRoundStartGameStep>();
        engine::GameObject* roundObject = engine::GameObject::Create("Round", &root->Transform());
        round = &roundObject->AddComponent<ReleasingRound>();
        turn = &roundObject->AddComponent<SeatedTurn>();
        endRound = &roundObject->AddComponent<EndRound>();
        round->_turn = engine::Ref<Turn>(turn);
        round->_endRound = engine::Ref<EndRound>(endRound);
        AddStepsAfterRound(*root);
        stepsDirector->InitSteps(provider.get());
        mark = Logs().Lines().size();
    }
    // For fixtures whose match goes on after the round: steps added under
    // root here run after it.
    virtual void AddStepsAfterRound(engine::GameObject& /*root*/) {}
    // BuildSteps, the steps started and the match's first "G2" delivered:
    // the round runs its first round.
    void StartRound() {
        BuildSteps();
        steps = stepsDirector->StartSteps();
        Deliver(kRoundOne);
        StepFrames(2);
        ASSERT_EQ(stepsDirector->GetCurrentStep(), round);
        ASSERT_EQ(round->roundStarts, std::vector<std::string>{"provider"});
    }

    // Since BuildSteps: "lock <code>" for each lock of the Game queue and
    // "release <reason>" for each release, in order.
    std::vector<std::string> GameQueueTimeline() {
        std::vector<std::string> timeline;
        const auto& lines = Logs().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            const std::string& text = lines[i].message;
            const std::string locked = "Game queue locked by command: ";
            const std::string released = "releasing queue: Game by: ";
            if (const auto at = text.find(locked); at != std::string::npos) {
                const auto code = text.find("code=", at);
                timeline.push_back("lock " + (code != std::string::npos ? text.substr(code + 5, 2)
                                                                        : std::string("?")));
            } else if (const auto by = text.find(released); by != std::string::npos) {
                const std::string reason = text.substr(by + released.size());
                timeline.push_back("release " + reason.substr(0, reason.find(" [")));
            }
        }
        return timeline;
    }

    // The titles of the bug reports the HTTP peer received.
    std::vector<std::string> ReportTitles() const {
        std::vector<std::string> titles;
        for (const auto& request : restPeer.Requests("/saveLog")) {
            const engine::Json body = engine::Json::parse(request.body, nullptr, false);
            titles.push_back(body.is_object() ? body.value("tId", std::string("?")) : "?");
        }
        return titles;
    }
    // Waits until the peer holds count reports.
    void AwaitReports(std::size_t count) {
        ASSERT_TRUE(PumpUntil([&] { return restPeer.Requests("/saveLog").size() >= count; },
                              std::chrono::seconds(10)));
    }

    std::size_t Sent(const std::string& text) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), text));
    }

    GameStepsDirector* stepsDirector = nullptr;
    GateOnRoundStartGameStep* startGame = nullptr;
    ReleasingRound* round = nullptr;
    SeatedTurn* turn = nullptr;
    EndRound* endRound = nullptr;
    engine::Task<void> steps;
    std::vector<std::string> sent;
    int wrongTurnsRaised = 0;
    std::size_t mark = 0;

private:
    engine::ScopedSubscription wrongTurns;
};
