#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gondel/rules/specialcards/GondelSpecialCard.h"

class BaseCardPresenter;
struct GondelPlayCardCommandDTO;
class IGameDataProvider;
class IPlayer;
struct PlayCardCommandDTO;

// Creates the behaviour of a special card by its code: the card's value for
// the client's cards, "O" and the value for an opponent's. Each play-card
// handler owns one; its table fills on first use. Main thread only.
class GondelSpecialCardTypeFactory {
public:
    using CardCreator = std::function<std::shared_ptr<GondelSpecialCard>()>;

    std::map<std::string, CardCreator> cardCreators;

    // Replaces an earlier creator of the code.
    void RegisterCardType(const std::string& cardType, CardCreator cardCreator);
    void RegisterClientCards();
    void RegisterOpponentCards();
    // Both tables.
    void Init();

    bool IsIdOfSpecialCard(const std::string& cardId);
    // The code of the record's last played card for that seat.
    bool IsIdOfSpecialCard(const PlayCardCommandDTO& playCardRecord, const IPlayer& player);
    // Null, with a Debug line, for a code that is not registered.
    std::shared_ptr<GondelSpecialCard> CreateSpecialCard(const std::string& cardValue,
                                                         SpecialCardDataContainer dataContainer);
    std::shared_ptr<GondelSpecialCard> TryGetCardByValue(
        const std::string& cardValue, IPlayer* currentPlayer, IGameDataProvider* gameDataProvider,
        BaseCardPresenter* cardPresenter, int32_t accumulatedDraw,
        std::shared_ptr<PlayCardCommandDTO> playCardRecord);
    // With a record, the card first takes the face of the record's last
    // played card (the opponent's cards are face down until then).
    std::shared_ptr<GondelSpecialCard> TryGetSpecialCard(
        BaseCardPresenter* cardPresenter, IPlayer* currentPlayer,
        IGameDataProvider* gameDataProvider, int32_t accumulatedDraw,
        std::shared_ptr<PlayCardCommandDTO> playCardRecord);

private:
    void EnsureRegistered();
    static std::string CodeFor(const std::string& value, const IPlayer* player);
};
