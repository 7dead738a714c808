/*
 * Fills the start-of-round banner in one pass: InitView unwraps the match record from its
 * std::any, writes the two texts and plays the sound. The parts are independent, so an unset text
 * or absent round data does not stop the rest.
 */
#include "cardgame/table/StartRoundView.h"

#include <stdexcept>
#include <string>

#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/ui/Text.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

IGameDataProvider* ProviderOf(const std::any& context) {
    // std::any_cast matches the stored type exactly and knows nothing of inheritance, so a
    // GameDataProvider* would fail this first test and needs its own below. A stored null pointer
    // comes back as null, like a foreign type.
    if (const auto* provider = std::any_cast<IGameDataProvider*>(&context))
        return *provider;
    if (const auto* provider = std::any_cast<GameDataProvider*>(&context))
        return *provider;
    return nullptr;
}

}  // namespace

void StartRoundView::InitializeView(const std::any& /*context*/) {
    throw std::logic_error("StartRoundView::InitializeView is not implemented");
}

void StartRoundView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("StartRoundView::UpdateView is not implemented");
}

void StartRoundView::InitView(const std::any& context,
                              std::shared_ptr<StartTurnCommandDTO> turnDto) {
    IGameDataProvider* provider = ProviderOf(context);
    if (provider == nullptr)
        return;
    if (const auto round = provider->RoundData())
        if (engine::Text* text = roundText.Get())
            text->SetText("ROUND " + std::to_string(round->RoundNumber));
    IPlayerDirector* players = provider->PlayerDirector();
    // A missing player director, turn record or player leaves lead null, and the banner then reads
    // "OPPONENT START".
    IPlayer* lead = players != nullptr && turnDto
                        ? players->GetPlayerByPosition(turnDto->CurrentPlayingPosition)
                        : nullptr;
    if (engine::Text* text = leadText.Get())
        text->SetText(lead != nullptr && lead->IsClient() ? "YOU START" : "OPPONENT START");
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(ROUND_START_1_SOUND_EFFECT_NAME);
}
