#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DrawMatchFixture.h"
#include "cardgame/boosters/IPlayerInGameBoosterPresenter.h"
#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/GondelHintController.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "platform/logging/QuarloLogger.h"
#include "support/fake_server/FakeTurnMessages.h"

// The booster panel of the hint tests: its hint animation lasts kLoop
// seconds of game time per loop and writes "panel:" lines to the log, so
// that one log shows the order of the panel and the controller.
class RecordingHintPanel : public engine::Component, public IPlayerInGameBoosterPresenter {
public:
    static constexpr float kLoop = 0.5f;

    void SetGameDataInMvp(IGameDataProvider* /*dataProvider*/) override {}
    void UpdateBoosterData(std::shared_ptr<InGameBoostersData> /*boostersData*/) override {}
    void SetButtonLockState(bool /*isButtonAvailable*/) override {}
    void AddedInGameBoostersGoods(const QuarloGoodsList& /*goods*/) override {}
    engine::Task<void> PlayBoosterCard(std::string /*activatedBooster*/) override { co_return; }
    void Clear() override {}
    void Reconnect(std::shared_ptr<InGameBoostersData> /*data*/) override {}
    engine::Task<void> RunBoosterHintAnimation(std::string boosterID, int32_t times,
                                               ::HintController* hintController,
                                               engine::CancellationToken token) override {
        QuarloLogger::Info("panel: hint " + boosterID + " x" + std::to_string(times) +
                           (dynamic_cast<GondelHintController*>(hintController) ? "" : " alone"));
        const bool done = co_await engine::Delay(engine::Seconds(kLoop * times), token);
        QuarloLogger::Info(std::string("panel: ") + (done ? "done " : "stopped ") + boosterID);
    }
};

// The hints on the test table: the Gondel seats, table and draw pile of
// DrawMatchFixture, a match record that holds a GondelHintController, the
// framework's in-game booster step with the recording panel, and every
// record read by the Gondel commands from the loopback peer's frames. The
// test plays the turn's part: "G3" becomes the record's start-turn data and
// "S1" its last play.
class HintMatchFixture : public DrawMatchFixture {
protected:
    static constexpr const char* kPanel = "HintTest/Panel";
    static constexpr const char* kEndOfGame = "G5{777,N,{1},{[],[]},{5,9}}";

    void SetUp() override {
        DrawMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        hints = &engine::GameObject::Create("Hints")->AddComponent<GondelHintController>();
        UseRecord(viewDirector);
        Register<StartTurnCommandGondelExtension>("G3");
        Register<GondelPlayCardCommand>("S1");
        Register<GondelStartPhaseCommand>("S2");
        // "G5" and "B4" are the table socket service's own.
        turns = StartTurnCommand::StartTurnReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> record) {
                provider->SetCurrentTurnData(
                    std::dynamic_pointer_cast<StartTurnCommandDTO>(record));
            });
        plays = PlayCardCommand::OnPlayCardCommandReturned().AddScoped(
            [this](std::shared_ptr<DTO> record) {
                provider->SetLastPlayCardData(
                    std::dynamic_pointer_cast<PlayCardCommandDTO>(record));
            });
        engine::Assets::Register<engine::Template>(
            kPanel, std::make_shared<engine::Template>(kPanel, [] {
                auto root = engine::GameObject::CreateDetached("HintPanel", true);
                root->AddComponent<RecordingHintPanel>();
                return root;
            }));
    }
    void TearDown() override {
        turns = {};
        plays = {};
        DrawMatchFixture::TearDown();
    }

    // A match record holding the controller, with that view director; the
    // earlier one stays for whoever kept it.
    void UseRecord(IViewDirector* views) {
        std::shared_ptr<StartGameCommandDTO> game = provider->GameData();
        retired.push_back(std::move(provider));
        provider = std::make_unique<GameDataProvider>(director, views, nullptr, hints);
        provider->SetGameData(game);
    }

    // The framework's in-game booster step, initialised on the record: it
    // registers with the controller.
    PlayerInGameBoosterGameStep& BoosterStep() {
        auto& made = engine::GameObject::Create("InGameBoosters")
                         ->AddComponent<PlayerInGameBoosterGameStep>();
        made._inGameBoostersViewAssetRef = engine::AssetRef<engine::Template>(kPanel);
        made.InitStep(provider.get());
        boosters = &made;
        return made;
    }
    // "B4" with the view status of "LD4" and "LKP" (Hide 0, Locked 1,
    // Active 2); the booster panel is awaited when one is shown.
    static std::string BoosterStatus(int plusFour, int king) {
        return "B4{777,1,{{LD4," + std::to_string(plusFour) + ",5,10,3,{}},{LKP," +
               std::to_string(king) + ",1,10,0,{}}}}";
    }
    void SendBoosters(int plusFour, int king) {
        Deliver(BoosterStatus(plusFour, king));
        if (boosters != nullptr && (plusFour != 0 || king != 0)) {
            ASSERT_TRUE(
                StepUntil([&] { return boosters->Presenter() != nullptr; }, engine::Seconds(6)));
        }
    }
    // A Game-queue frame, the queue released before it as its handler would.
    void SendGame(const std::string& frame) {
        ReleaseGameQueue();
        Deliver(frame);
    }
    // "G3" for that seat with those playable cards.
    static std::string TurnOf(int position, const std::string& playable) {
        FakeTurnMessages::StartTurn turn;
        turn.currentPlayingPosition = position;
        turn.playableCards = playable;
        return FakeTurnMessages::Frame(turn);
    }
    // "S1": the opponent played that card.
    static std::string OpponentPlayed(const std::string& card) {
        FakeTurnMessages::PlayCard play;
        play.position = 0;
        play.nextPositionToPlay = 1;
        play.playedCards = card;
        return FakeTurnMessages::Frame(play);
    }
    // Seats with that many cards (one is the last card).
    void Hands(int opponentCards, int clientCards) {
        ASSERT_NO_FATAL_FAILURE(DealTo(Opponent(), std::vector<std::string>(opponentCards, "")));
        const std::vector<std::string> mine = {"R5", "B7", "Y1"};
        ASSERT_NO_FATAL_FAILURE(
            DealTo(Client(), std::vector<std::string>(mine.begin(), mine.begin() + clientCards)));
    }

    // The controller's and the panel's lines about hints, in order, without
    // time and caller.
    std::vector<std::string> Trail() {
        std::vector<std::string> trail;
        for (const auto& line : Logs().Lines()) {
            const std::string text = Words(line.message);
            for (const char* start :
                 {"panel:", "Triggering", "Draw hint", "Booster hint", "LD4 hint", "LKP hint",
                  "Cannot trigger", "Not showing", "Not restarting", "Re-evaluating", "Stopping",
                  "Starting hints", "Restarting"})
                if (text.rfind(start, 0) == 0) {
                    trail.push_back(text);
                    break;
                }
        }
        return trail;
    }
    // "[time] text [caller]" as its text.
    static std::string Words(const std::string& line) {
        std::size_t begin = 0;
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find("] ");
            begin = close != std::string::npos ? close + 2 : 0;
        }
        std::size_t end = line.rfind(" [");
        if (end == std::string::npos || end < begin)
            end = line.size();
        return line.substr(begin, end - begin);
    }

    GondelHintController* hints = nullptr;
    PlayerInGameBoosterGameStep* boosters = nullptr;
    std::vector<std::unique_ptr<GameDataProvider>> retired;
    engine::ScopedSubscription turns;
    engine::ScopedSubscription plays;
};
