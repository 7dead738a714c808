/*
 * Maps a string code to a creator of special-card behaviour and builds the behaviour on demand,
 * together with the table data it works on. The map fills itself on the first lookup, and a
 * registration also makes the code known to the message guard. A play enters at TryGetSpecialCard,
 * which settles which card to look at, turns its value into a code for the seat and goes through
 * TryGetCardByValue to CreateSpecialCard. Null is the normal answer for an ordinary card as well
 * as for a missing presenter or an unusable record, so a caller has to test the result.
 */
#include "gondel/rules/specialcards/GondelSpecialCardTypeFactory.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/players/IPlayer.h"
#include "engine/events/ExceptionText.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelChooseDualDiscardOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelChooseDualDiscardSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllColorsSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"
#include "gondel/rules/specialcards/GondelDualDiscardAllSpecialCard.h"
#include "gondel/rules/specialcards/GondelFreezeSpecialCard.h"
#include "gondel/rules/specialcards/GondelFreezeSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelKingOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelKingPlusSpecialCard.h"
#include "gondel/rules/specialcards/GondelKingSpecialCard.h"
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCard.h"
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelPlusFourSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCardOpponent.h"

namespace {

// An instantiation such as Make<GondelKingSpecialCard> is a plain function without arguments, so
// its address fits CardCreator. The derived pointer converts to the base pointer on return, which
// lets one map hold creators of different classes.
template <typename T>
std::shared_ptr<GondelSpecialCard> Make() {
    return std::make_shared<T>();
}

// The plus-two family and the opponent's king, with their factory values.
template <typename T, int32_t Value>
std::shared_ptr<GondelSpecialCard> MakeWith() {
    // The number is a template argument because a CardCreator takes none at call time:
    // MakeWith<GondelPlusTwoSpecialCard, 2> is a function that constructs the card with 2.
    return std::make_shared<T>(Value);
}

// A creator of its own, since the flag is set after construction and neither template does that.
// The local keeps the concrete type until the return converts it to the base pointer.
std::shared_ptr<GondelSpecialCard> MakeOpponentChangeColor() {
    auto card = std::make_shared<GondelChangeColorSpecialCardOpponent>();
    card->ShouldPlaceCardOnTable = true;
    return card;
}

}  // namespace

void GondelSpecialCardTypeFactory::RegisterCardType(const std::string& cardType,
                                                    CardCreator cardCreator) {
    // Assignment through operator[] inserts or overwrites, so running Init twice leaves the map
    // with the same codes. The guard below receives the same full code, "OD2" as well as "D2".
    cardCreators[cardType] = std::move(cardCreator);
    // A kind the table can play is a card the server may send.
    MatchMessageGuard::KnowCardValue(cardType);
}

// These keys have to equal the card's value exactly, including case, because CodeFor hands a
// client's value on unchanged and the map compares whole strings.
void GondelSpecialCardTypeFactory::RegisterClientCards() {
    RegisterCardType("LD", &Make<GondelLuckyDrawSpecialCard>);
    RegisterCardType("D2", &MakeWith<GondelPlusTwoSpecialCard, 2>);
    RegisterCardType("D4", &MakeWith<GondelPlusFourSpecialCard, 2>);
    RegisterCardType("P1", &Make<GondelPlusSpecialCard>);
    RegisterCardType("K", &Make<GondelKingSpecialCard>);
    RegisterCardType("KP", &Make<GondelKingPlusSpecialCard>);
    RegisterCardType("C", &Make<GondelChangeColorSpecialCard>);
    RegisterCardType("D2C", &Make<GondelPlusTwoChangeColorSpecialCard>);
    RegisterCardType("DA", &Make<GondelDiscardAllSpecialCard>);
    RegisterCardType("DCS", &Make<GondelDualDiscardAllSpecialCard>);
    RegisterCardType("TCS", &Make<GondelDiscardAllColorsSpecialCard>);
    RegisterCardType("DAC", &Make<GondelDiscardAllChangeColorSpecialCard>);
    RegisterCardType("MCS", &Make<GondelChooseDualDiscardSpecialCard>);
    RegisterCardType("FR", &Make<GondelFreezeSpecialCard>);
}

// The keys are spelled out in full, and CodeFor has to arrive at the same text: an opponent's
// "D2C" is looked up as "OD2C". Changing the prefix there means changing the keys here.
void GondelSpecialCardTypeFactory::RegisterOpponentCards() {
    RegisterCardType("OLD", &Make<GondelLuckyDrawSpecialCardOpponent>);
    RegisterCardType("OD2", &MakeWith<GondelPlusTwoSpecialCardOpponent, 2>);
    RegisterCardType("OP1", &Make<GondelPlusOpponentSpecialCard>);
    RegisterCardType("OK", &MakeWith<GondelKingOpponentSpecialCard, 300>);
    // Plain Make would leave ShouldPlaceCardOnTable as the constructor sets it.
    RegisterCardType("OC", &MakeOpponentChangeColor);
    RegisterCardType("OD2C", &Make<GondelPlusTwoChangeColorSpecialCardOpponent>);
    // "ODA", "ODCS" and "OTCS" share one class, where the client's "DA", "DCS" and "TCS" have a
    // class each. The creator is not told which code was asked for, so a difference between the
    // three can come only from the data container.
    RegisterCardType("ODA", &Make<GondelDiscardAllOpponentSpecialCard>);
    RegisterCardType("ODCS", &Make<GondelDiscardAllOpponentSpecialCard>);
    RegisterCardType("OTCS", &Make<GondelDiscardAllOpponentSpecialCard>);
    RegisterCardType("ODAC", &Make<GondelDiscardAllChangeColorOpponentSpecialCard>);
    RegisterCardType("OMCS", &Make<GondelChooseDualDiscardOpponentSpecialCard>);
    RegisterCardType("OFR", &Make<GondelFreezeSpecialCardOpponent>);
}

// No client code begins with "O", so the two sets cannot overwrite each other and their order does
// not matter.
void GondelSpecialCardTypeFactory::Init() {
    RegisterClientCards();
    RegisterOpponentCards();
}

void GondelSpecialCardTypeFactory::EnsureRegistered() {
    // An empty map is the mark for not yet filled. A RegisterCardType call before the first lookup
    // also makes it non-empty, and then Init has to be called explicitly to get the standard
    // codes.
    if (cardCreators.empty())
        Init();
}

std::string GondelSpecialCardTypeFactory::CodeFor(const std::string& value, const IPlayer* player) {
    // This reads as (player is set and is the client) ? value : "O" + value. "D2" stays "D2" for
    // the client and becomes "OD2" for an opponent, and a null player counts as an opponent.
    return player != nullptr && player->IsClient() ? value : "O" + value;
}

bool GondelSpecialCardTypeFactory::IsIdOfSpecialCard(const std::string& cardId) {
    EnsureRegistered();
    // Tells only that the key exists; CreateSpecialCard still checks that the creator behind it is
    // callable.
    return cardCreators.count(cardId) != 0;
}

bool GondelSpecialCardTypeFactory::IsIdOfSpecialCard(const PlayCardCommandDTO& playCardRecord,
                                                     const IPlayer& player) {
    // The pointer form of dynamic_cast gives null for a record of another type instead of
    // throwing, so such a record ends as false, just like one without a last card.
    const auto* record = dynamic_cast<const GondelPlayCardCommandDTO*>(&playCardRecord);
    const Card* last = record != nullptr ? record->PlayedCardData.GetLastCardPlayed() : nullptr;
    return last != nullptr && IsIdOfSpecialCard(CodeFor(last->Value, &player));
}

std::shared_ptr<GondelSpecialCard> GondelSpecialCardTypeFactory::CreateSpecialCard(
    const std::string& cardValue, SpecialCardDataContainer dataContainer) {
    EnsureRegistered();
    auto found = cardCreators.find(cardValue);
    // An empty std::function under a known code is handled like an unknown code, since calling it
    // would throw std::bad_function_call.
    if (found == cardCreators.end() || !found->second) {
        DebugLogUtils::Log("Cant find special card of id " + cardValue, LoggingLevel::Debug);
        return nullptr;
    }
    std::shared_ptr<GondelSpecialCard> card = found->second();
    if (!card)
        return nullptr;
    // The data arrive after construction, so a behaviour's constructor cannot read DataContainer;
    // its later methods can.
    card->DataContainer = std::move(dataContainer);
    // Through a reference to a polymorphic object typeid yields the dynamic type, so the log names
    // the concrete class and not GondelSpecialCard.
    const GondelSpecialCard& made = *card;
    DebugLogUtils::Log("Creating new Gondel Special Card from value :" + cardValue + " of type " +
                           engine::DemangledTypeName(typeid(made)) + " ",
                       LoggingLevel::Debug);
    return card;
}

std::shared_ptr<GondelSpecialCard> GondelSpecialCardTypeFactory::TryGetCardByValue(
    const std::string& cardValue, IPlayer* currentPlayer, IGameDataProvider* gameDataProvider,
    BaseCardPresenter* cardPresenter, int32_t accumulatedDraw,
    std::shared_ptr<PlayCardCommandDTO> playCardRecord) {
    // Asking first keeps ordinary cards quiet: CreateSpecialCard would write a log line for each
    // of them.
    if (!IsIdOfSpecialCard(cardValue))
        return nullptr;
    // The container takes its arguments in another order than this method does, with the provider
    // and the record ahead of the player and the card presenter.
    return CreateSpecialCard(
        cardValue, SpecialCardDataContainer(gameDataProvider, std::move(playCardRecord),
                                            currentPlayer, cardPresenter, accumulatedDraw));
}

std::shared_ptr<GondelSpecialCard> GondelSpecialCardTypeFactory::TryGetSpecialCard(
    BaseCardPresenter* cardPresenter, IPlayer* currentPlayer, IGameDataProvider* gameDataProvider,
    int32_t accumulatedDraw, std::shared_ptr<PlayCardCommandDTO> playCardRecord) {
    if (cardPresenter == nullptr)
        return nullptr;
    // Without a record the presenter keeps its present face, and the card it already holds decides
    // the code.
    if (playCardRecord) {
        auto* record = dynamic_cast<GondelPlayCardCommandDTO*>(playCardRecord.get());
        if (record == nullptr)
            return nullptr;
        const Card* last = record->PlayedCardData.GetLastCardPlayed();
        if (last == nullptr) {
            DebugLogUtils::Log("Played Card Data Returned Bad Last Card", LoggingLevel::Debug);
            return nullptr;
        }
        // Has to come before Card() is read below, because the code is made from the card found
        // there; read earlier, it would come from the face shown before this play.
        cardPresenter->InitView(*last);
    }
    const Card* card = cardPresenter->Card();
    if (card == nullptr)
        return nullptr;
    // The record is moved only here, after the last use of the pointers into it.
    return TryGetCardByValue(CodeFor(card->Value, currentPlayer), currentPlayer, gameDataProvider,
                             cardPresenter, accumulatedDraw, std::move(playCardRecord));
}
