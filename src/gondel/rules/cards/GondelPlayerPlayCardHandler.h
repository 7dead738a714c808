#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/IGondelPlayCardHandler.h"
#include "gondel/rules/specialcards/GondelSpecialCardTypeFactory.h"

// Plays the client's cards: the card thrown to the table at once and sent
// as "S1" (a special card's before or after its own choice step), and the
// server's answer applied: the special card's step after it and the extra
// play the server grants. The server decides what is legal. Main thread
// only; the step that owns it outlives every play.
class GondelPlayerPlayCardHandler : public IGondelPlayCardHandler {
public:
    GondelPlayerPlayCardHandler();

    // Always true.
    engine::Task<bool> AllowExtraCardPlay(
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, bool resetsAccumulated,
        IGondelPlayCard* playCard, IPlayer* player) override;
    // Started, not awaited.
    void TryPlayChosenCard(IGameDataProvider* gameDataProvider, IPlayCard* playCard,
                           IPlayer* player, BaseCardPresenter* cardPresenter) override;
    engine::Task<bool> TryEndPlayCard(IGameDataProvider* gameDataProvider, IPlayer* currentPlayer,
                                      IPlayCard* playCard,
                                      std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
                                      std::shared_ptr<StartTurnCommandDTO> turnDto,
                                      std::shared_ptr<PlayCardCommandDTO> lastPlayCardDto) override;
    // Always true. A step that fails is logged and the answer still counts
    // as applied, so that the play can end.
    engine::Task<bool> TryPlaySpecialCardPostCommand(
        IGameDataProvider* gameDataProvider, IPlayer* player,
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IGondelPlayCard* playCard,
        std::shared_ptr<StartTurnCommandDTO> turnDto);
    void TrySpecialCardLastCardBehaviorPreThrow(IGondelPlayCard* playCard);
    // The special card's effect on the answer, for either seat: the step
    // hears its status while it runs and takes its accumulated-draw reset.
    // An effect that fails is logged; the answer still counts as applied.
    static engine::Task<void> RunPostCommand(IGondelPlayCard* playCard,
                                             std::shared_ptr<GondelSpecialCard> specialCard,
                                             std::shared_ptr<GondelPlayCardCommandDTO> answer);
    // The Gondel answer of a play for either seat, or null when the record or
    // the step is not Gondel's or the answer names no played card (each
    // logged, and the play's animation mark cleared so the next turn runs).
    // An answer taken ends the wait for a drawn card and for draw-and-play.
    // A card thrown by either seat: its sound, then its placement on the
    // table (started, not awaited).
    static void ThrowCard(IGameDataProvider* gameDataProvider, IPlayer* player,
                          const CardTablePlacementData& placement, const char* sound);
    // The wait before a seat's last card is sent or shown.
    static engine::Task<void> LastCardDelay();
    static std::shared_ptr<GondelPlayCardCommandDTO> TakeAnswer(
        const std::shared_ptr<PlayCardCommandDTO>& playCardCommandDto, IGondelPlayCard* playCard);

    // The factory of the client's special cards; tests register behaviours.
    GondelSpecialCardTypeFactory& SpecialCardFactory() { return _specialCardFactory; }

private:
    engine::Task<void> PlayChosenCard(IGameDataProvider* gameDataProvider,
                                      IGondelPlayCard* playCard, IPlayer* player,
                                      BaseCardPresenter* cardPresenter);
    engine::Task<void> PlaySpecialCard(IGondelPlayCard* playCard, IPlayer* player,
                                       std::shared_ptr<GondelSpecialCard> specialCard, Card card);

    GondelSpecialCardTypeFactory _specialCardFactory;
};
