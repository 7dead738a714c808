#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/tasks/Task.h"
#include "gondel/rules/cards/IGondelPlayCardHandler.h"
#include "gondel/rules/specialcards/GondelSpecialCardTypeFactory.h"

// Shows the opponent's plays from the server's answers "S1": a face-down
// card of the opponent's hand (or the card picked in a lucky draw) given the
// played card's face and thrown to the table, the opponent's variant of a
// special card's effect, the opponent's last card, and its extra play. Main
// thread only; the step that owns it outlives every play.
class GondelOpponentPlayCardHandler : public IGondelPlayCardHandler {
public:
    GondelOpponentPlayCardHandler();

    // Always true.
    engine::Task<bool> AllowExtraCardPlay(
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, bool resetsAccumulated,
        IGondelPlayCard* playCard, IPlayer* player) override;
    // The opponent's cards are never chosen here.
    void TryPlayChosenCard(IGameDataProvider*, IPlayCard*, IPlayer*, BaseCardPresenter*) override {}
    engine::Task<bool> TryEndPlayCard(IGameDataProvider* gameDataProvider, IPlayer* currentPlayer,
                                      IPlayCard* playCard,
                                      std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
                                      std::shared_ptr<StartTurnCommandDTO> turnDto,
                                      std::shared_ptr<PlayCardCommandDTO> lastPlayCardDto) override;
    // The picked card on the overlay to place, or null.
    engine::Task<BaseCardPresenter*> HandleOpponentLuckyDraw(
        std::optional<std::vector<Card>> lastCards, int32_t lastPlayedPosition,
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IPlayer* player,
        IGondelPlayCard* playCard);
    // True when the play was a special card's.
    engine::Task<bool> TryPlaySpecialCardPostCommand(
        IGameDataProvider* gameDataProvider, IPlayer* player,
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IGondelPlayCard* playCard,
        std::shared_ptr<StartTurnCommandDTO> turnDto, BaseCardPresenter* overrideCardPresenter);
    engine::Task<void> SetOpponentBasicCardPlayed(
        IPlayer* player, IGameDataProvider* gameDataProvider, IGondelPlayCard* playCard,
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto,
        BaseCardPresenter* overrideCardPresenter);
    engine::Task<void> PlaceOpponentCardOnTable(
        BaseCardPresenter* cardPresenter, Card card, IPlayer* player,
        IGameDataProvider* gameDataProvider, IGondelPlayCard* playCard,
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto);
    void SpecialCardLastCardBehaviorPostThrow(
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto,
        BaseCardPresenter* cardPresenter, IPlayer* player, IGameDataProvider* gameDataProvider,
        IGondelPlayCard* playCard);

    // The factory of the opponent's special cards; tests register behaviours.
    GondelSpecialCardTypeFactory& SpecialCardFactory() { return _specialCardFactory; }

private:
    GondelSpecialCardTypeFactory _specialCardFactory;
};
