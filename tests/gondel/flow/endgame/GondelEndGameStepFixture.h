#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/endgame/EndGamePhase.h"
#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/players/Player.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "gondel/EndGameScreenFixture.h"
#include "gondel/TwoSeatDirector.h"
#include "gondel/flow/endgame/GondelEndGameStep.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/rules/endgame/GondelEndMatchData.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/QuarloBackgroundController.h"

// Everything that happened to the test phases, in order ("start A",
// "end A", "skip A"), with the frame of each start.
struct PhaseLog {
    std::vector<std::string> lines;
    std::vector<int64_t> startFrames;
};

// A phase of the step's lists: it records its start (with " timed out" when
// the flag was set by then), runs `onStart`, waits for its gate while held,
// and records its end; a skip is recorded and opens the gate.
class LoggedPhase : public EndGamePhase {
public:
    std::string name;
    PhaseLog* log = nullptr;
    bool held = false;
    std::function<void()> onStart;
    engine::TaskCompletionSource<void> gate;

    engine::Task<void> StartPhase(std::any context) override {
        return Run(&LoggedPhase::Body, this, std::move(context));
    }
    engine::Task<void> SkipPhase(std::any) override {
        log->lines.push_back("skip " + name);
        gate.TrySetResult();
        co_return;
    }

private:
    engine::Task<void> Body(std::any context) {
        co_await EndGamePhase::StartPhase(std::move(context));
        log->lines.push_back("start " + name + (_isTimeout ? " timed out" : ""));
        log->startFrames.push_back(engine::Time::FrameCount());
        if (onStart)
            onStart();
        if (held)
            co_await gate.Task();
        log->lines.push_back("end " + name);
    }
};

// The two seats of a match: the client at position 1, the opponent at 0.
class EndGameSeat : public Player {
public:
    int32_t position = 0;
    bool client = false;
    bool IsClient() const override { return client; }
    int32_t GetPosition() const override { return position; }
};

// The two seats of the record, or a table without a client seat.
using EndGameSeats = TwoSeatDirector<EndGameSeat>;

// Every analytics event sent, by name, with its parameters.
class EventRecordingProvider : public AnalyticsProvider {
public:
    explicit EventRecordingProvider(std::vector<AnalyticsEvent>& sent)
        : AnalyticsProvider(std::vector<std::string>{"Game", "Development", "Marketing"}),
          m_sent(sent) {}
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool /*log*/) override {
        if (analyticsEvent != nullptr)
            m_sent.push_back(*analyticsEvent);
    }
    std::string ProviderName() const override { return "Recording"; }

private:
    std::vector<AnalyticsEvent>& m_sent;
};

// Reads a "G5" frame as the match's command does.
class G5Reader : public EndGameCommand {
public:
    std::shared_ptr<EndGameCommandDTO> Read(const std::string& frame) {
        static const Decoder decoder('{', '}', ',');
        MMessage message;
        if (!decoder.Decode(frame, message))
            return nullptr;
        return std::dynamic_pointer_cast<EndGameCommandDTO>(CreateDTO(message));
    }
};

// "G5" of the client's win (seat 1) with coins 100 and experience 20 in
// the payout and coins 50 before the multiplier; `won` games of `total`.
inline std::string WinFrame(const std::string& endType = "N", int won = 4, int total = 9,
                            const std::string& winners = "1") {
    return "G5{777," + endType + ",{" + winners +
           "},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)~ (\"gTe\": \"X\"~ \"id\": 0~ "
           "\"quy\": 20)],[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 50)]},{" +
           std::to_string(won) + "," + std::to_string(total) + "}}";
}

// The Gondel end-game step on its own, over the shipped end-game screens:
// a match record with two seats, a round that started at game time 0, the
// match's awards director, an in-app-message controller talking to the
// fake game server, the framework root with the selected table, the
// background controller, and the test phases named by Build. Analytics
// events are kept whole.
class GondelEndGameStepFixture : public EndGameScreenFixture {
protected:
    void SetUp() override {
        EndGameScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ServiceProvider::Instance()->GameObject().AddComponent<QuarloBackgroundController>();
        client = &engine::GameObject::Create("Client")->AddComponent<EndGameSeat>();
        client->client = true;
        client->position = 1;
        opponent = &engine::GameObject::Create("Opponent")->AddComponent<EndGameSeat>();
        seats.client = client;
        seats.opponent = opponent;
        awards = &engine::GameObject::Create("Awards")->AddComponent<GondelAwardsDirector>();
        record = std::make_unique<GameDataProvider>(&seats, nullptr, awards, nullptr);
        auto round = std::make_shared<StartRoundCommandDTO>(777, 1, 0);
        record->SetRoundData(round);
        auto ims = std::make_shared<QuarloPlatformIMSController>(nullptr, nullptr, nullptr, nullptr,
                                                                 nullptr, peer.BaseUrl());
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(ims));
        QO::C().Analytics().AddProvider(std::make_shared<EventRecordingProvider>(events));
        QO::C().Analytics().SetInitializedCompleted();
        root = &engine::GameObject::Create("Root")->AddComponent<CoreManager>();
        GondelTableController::SelectedTableId() = "7";
    }
    void TearDown() override {
        GondelTableController::SelectedTableId().clear();
        EndGameScreenFixture::TearDown();
    }

    // The step under a new object, with one LoggedPhase per name below it
    // and the lists per result by those names; `levelUp` names the
    // level-up phase ("" none). Initialised with the record.
    GondelEndGameStep& Build(const std::map<EndGameResultType, std::vector<std::string>>& lists,
                             const std::vector<std::string>& names,
                             const std::string& levelUp = "") {
        log = {};
        phases.clear();
        engine::GameObject* object = engine::GameObject::Create("EndGame");
        step = &object->AddComponent<GondelEndGameStep>();
        step->_endGame = engine::AssetRef<engine::Template>("GondelEndGameScreen");
        step->_betsEndGameAsset = engine::AssetRef<engine::Template>("GondelEndGameScreenBets");
        for (const std::string& name : names) {
            auto& phase =
                engine::GameObject::Create(name, &object->Transform())->AddComponent<LoggedPhase>();
            phase.name = name;
            phase.log = &log;
            phases[name] = &phase;
        }
        for (const auto& [result, list] : lists) {
            GondelEndGameStep::EndGamePhaseList refs;
            for (const std::string& name : list)
                refs.emplace_back(phases.at(name));
            step->_endGameResultsToEndGamePhases[result] = std::move(refs);
        }
        if (!levelUp.empty())
            step->_levelupPopupPhase = engine::Ref<EndGamePhase>(phases.at(levelUp));
        step->InitStep(record.get());
        return *step;
    }
    void SetEndGame(const std::string& frame) { record->SetEndGameData(reader.Read(frame)); }
    // "F2" as the framework's step keeps it; a level-up carries "lDa".
    void SetEndMatch(bool levelUp) {
        engine::Json document = {{"uId", 1}};
        if (levelUp)
            document["lDa"] = {{"xp", 10}, {"xTd", 100}, {"lel", 5}};
        record->EndMatchData =
            std::make_shared<EndMatchCommandDTO>("777", GondelEndMatchData::FromJson(document));
    }
    void SelectTable(int32_t betMultiplier) {
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = 7;
        table->BetMultiplier = betMultiplier;
        root->CoreTableController->SelectedTableModel = table;
    }
    // Two mission tokens stored for game 777 by the awards director.
    void StoreTokens() {
        engine::Prefs::Store().SetString(
            "AwardedGoods_" + std::to_string(QO::M().User()->GetID()),
            "777|[{\"Quantity\":2,\"ID\":3,\"ChallengeType\":55,\"TypeCode\":\"MissionToken\","
            "\"GoodName\":\"MissionToken\"}]");
        awards->SetGameId(777);
    }
    engine::Task<void> Start() { return step->StartStep(record.get()); }
    // Started and run to its end in real time (the in-app-message request
    // goes over loopback).
    void Run() {
        started = Start();
        ASSERT_TRUE(PumpUntil([&] { return started.Completed(); }, engine::Seconds(20)));
        started.Result();
    }
    // The view of the screen the step showed.
    GondelEndGameView* ScreenView() const {
        engine::GameObject* screen = step != nullptr ? step->EndGameMvp() : nullptr;
        return screen != nullptr ? screen->GetComponent<GondelEndGameView>() : nullptr;
    }
    std::size_t Sent(const std::string& name) const {
        std::size_t n = 0;
        for (const AnalyticsEvent& event : events)
            n += event.Name == name ? 1 : 0;
        return n;
    }
    const AnalyticsEvent* Event(const std::string& name) const {
        for (const AnalyticsEvent& event : events)
            if (event.Name == name)
                return &event;
        return nullptr;
    }

    EndGameSeat* client = nullptr;
    EndGameSeat* opponent = nullptr;
    EndGameSeats seats;
    GondelAwardsDirector* awards = nullptr;
    std::unique_ptr<GameDataProvider> record;
    CoreManager* root = nullptr;
    G5Reader reader;
    GondelEndGameStep* step = nullptr;
    std::map<std::string, LoggedPhase*> phases;
    PhaseLog log;
    std::vector<AnalyticsEvent> events;
    engine::Task<void> started;
};
