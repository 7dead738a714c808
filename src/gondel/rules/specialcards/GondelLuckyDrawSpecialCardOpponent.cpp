/*
 * Gives the opponent's lucky draw one sound before the answer and another after it, when the card
 * is also revealed and sent to the table. The placement goes straight to the view director and is
 * not awaited, so neither step suspends.
 */
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCardOpponent.h"

#include <any>

#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Forget.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

}  // namespace

engine::Task<void> GondelLuckyDrawSpecialCardOpponent::ActivateCardFunctionPreCommand() {
    // Plays on the game's last card too, as the last-card check is only in the post step.
    PlaySound(THROW_SOUND);
    co_return;
}

engine::Task<void> GondelLuckyDrawSpecialCardOpponent::ActivateCardFunctionPostCommand() {
    if (IsGameLastCard())
        co_return;
    PlaySound(OPPONENT_THROW_SOUND);
    DataContainer.ResetsAccumulated = false;
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (card != nullptr)
        card->RevealCard();
    // A missing card does not stop the placement, which then carries null and a draw of 0.
    CardTablePlacementData placement("", card, 0, true, {}, true);
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    IViewDirector* director = provider != nullptr ? provider->ViewDirector() : nullptr;
    // With no provider or director the placement is skipped and the step still completes normally.
    if (director != nullptr)
        engine::Forget(director->PlaceTableObject(std::any(placement), DataContainer.Player.Get(),
                                                  true, nullptr),
                       "PlaceTableObject");
    co_return;
}
