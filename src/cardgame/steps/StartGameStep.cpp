/*
 * Listens for the start of a round from initialisation on and holds the match at the inherited
 * gate. InitStep has to run first, as it supplies the provider that OnStartGame and Reconnect
 * write to. The subscription ends with the first command or with teardown, whichever comes first.
 */
#include "cardgame/steps/StartGameStep.h"

#include <utility>

#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/table/GameDataProvider.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {
constexpr const char* GAMEPLAY_MUSIC = "GameplayMusic";
}  // namespace

void StartGameStep::InitStep(IGameDataProvider* context) {
    StartRoundCommand::OnCommandReceived().Add(this, &StartGameStep::OnStartGame);
    // Null for any other kind of provider; the later writes test for that and are skipped.
    _gameDataProvider = dynamic_cast<GameDataProvider*>(context);
}

engine::Task<void> StartGameStep::StartStep(IGameDataProvider* /*context*/) {
    // A new match: its booster buttons may play their entry animations again.
    InGameBoosterItemView::PrepareForNewGame();
    if (QuarloAudioController* audio = QO::C().Audio()) {
        audio->StopAllMusic();
        audio->PlayMusic(GAMEPLAY_MUSIC, true);
    }
    // Release is not reset here: the handler has been live since InitStep, and an override that
    // already opened the gate must find it open.
    return AwaitGate(" StartGameStep", TaskType::General);
}

void StartGameStep::DestroyImmediate(const std::any& /*context*/) {
    StartRoundCommand::OnCommandReceived().Remove(this, &StartGameStep::OnStartGame);
}

engine::Task<void> StartGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    if (_gameDataProvider != nullptr && dto)
        _gameDataProvider->SetGameData(std::make_shared<StartGameCommandDTO>(
            dto->GameId, dto->UsersData, dto->DealerPosition, 0, dto->TurnTime));
    co_return;
}

void StartGameStep::OnStartGame(std::shared_ptr<DTO> startRoundDTO) {
    // Removed before anything else, so a second command changes nothing.
    StartRoundCommand::OnCommandReceived().Remove(this, &StartGameStep::OnStartGame);
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetRoundData(
            std::dynamic_pointer_cast<StartRoundCommandDTO>(std::move(startRoundDTO)));
}

void StartGameStep::Destroyed() {
    // Opens the gate, then unsubscribes so that the command keeps no handler on a destroyed step;
    // the base class comes last.
    Release = true;
    DestroyImmediate(std::any());
    GameStep::Destroyed();
}
