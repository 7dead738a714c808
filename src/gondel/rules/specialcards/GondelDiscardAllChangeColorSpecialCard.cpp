/*
 * Runs a colour pick and then a discard as one pre step, each done by a helper behaviour sharing
 * this card's DataContainer. The helpers learn what to do from the played card's data, so
 * ChooseAndDiscard rewrites its type and value between them, and the pre step puts the saved ones
 * back. The pick is copied into this card's CardUsageData, and the colour helper's availability
 * events are passed on as this card's own.
 */
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorSpecialCard.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCardCC.h"

// The helper is shared and may outlive this card, so its event must not keep a listener that
// points here.
GondelDiscardAllChangeColorSpecialCard::~GondelDiscardAllChangeColorSpecialCard() {
    if (_changeColorSpecialCard)
        _changeColorSpecialCard->OnCardAvailabilityChange.Remove(
            this, &GondelDiscardAllChangeColorSpecialCard::ForwardAvailability);
}

std::string GondelDiscardAllChangeColorSpecialCard::SetKeyedAssetKey() {
    return GondelChangeColorSpecialCard().GetChangeColorSpecialCardKeyedAssetKey();
}

void GondelDiscardAllChangeColorSpecialCard::SetLastCardDefualtUsageData() {
    CardUsageData = GondelChangeColorSpecialCard::DEFAULT_COLOR;
}

std::shared_ptr<GondelChangeColorSpecialCard>
GondelDiscardAllChangeColorSpecialCard::GetChangeColorSpecialCard() {
    return std::make_shared<GondelChangeColorSpecialCard>();
}

std::shared_ptr<GondelDiscardAllSpecialCard>
GondelDiscardAllChangeColorSpecialCard::GetDiscardAllVariant() {
    return std::make_shared<GondelDiscardAllSpecialCardCC>();
}

void GondelDiscardAllChangeColorSpecialCard::ForwardAvailability(
    std::shared_ptr<GondelClickableCardsStatusDTO> status) {
    OnCardAvailabilityChange.Invoke(std::move(status));
}

// Writes straight into the model and asks for no redraw, so the visible face is not changed here.
// Without a card or model it does nothing.
void GondelDiscardAllChangeColorSpecialCard::SetPlayedCard(const std::string& type,
                                                           const std::string& value) {
    BaseCardPresenter* card = DataContainer.Card.Get();
    BaseCardModel* model = card != nullptr ? card->GetModel() : nullptr;
    if (model == nullptr || !model->Card)
        return;
    model->Card->Type = type;
    model->Card->Value = value;
}

engine::Task<void> GondelDiscardAllChangeColorSpecialCard::ActivateCardFunctionPreCommand() {
    // The virtual call lets a derived card choose its own default; no effect is loaded and nothing
    // is discarded.
    if (IsGameLastCard()) {
        SetLastCardDefualtUsageData();
        co_return;
    }
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (card == nullptr || card->Card() == nullptr)
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // A copy is needed, not a reference, because SetPlayedCard overwrites the very data this is
    // read from.
    const Card saved = *card->Card();
    // The card's data are put back however the step ends.
    try {
        co_await ChooseAndDiscard(saved);
    } catch (...) {
        SetPlayedCard(saved.Type, saved.Value);
        throw;
    }
    SetPlayedCard(saved.Type, saved.Value);
}

// The card is taken by value so that it lives in the coroutine's own frame across the waits.
engine::Task<void> GondelDiscardAllChangeColorSpecialCard::ChooseAndDiscard(Card saved) {
    _changeColorSpecialCard = GetChangeColorSpecialCard();
    std::shared_ptr<GondelChangeColorSpecialCard> colour = _changeColorSpecialCard;
    // The value is swapped before the effect is loaded, since the effect takes its face from it.
    SetPlayedCard(saved.Type, GetNewValueForCardColoring());
    colour->DataContainer = DataContainer;
    colour->OnCardAvailabilityChange.Resubscribe(
        this, &GondelDiscardAllChangeColorSpecialCard::ForwardAvailability);
    // Loading here first shows whether a pick is possible. The helper's pre step asks again, finds
    // the effect held and goes on without a second load.
    const bool failed = co_await colour->GetChangeColorPresenter();
    // The helper's effect is also stored as this card's own presenter, so both refer to the same
    // one.
    _specialCardPresenter = engine::Ref<SpecialCardPresenter>(colour->GetPresenterComponent());
    if (failed) {
        // Without the colour effect nothing can be asked; the card's own
        // default keeps a dual card dual.
        SetLastCardDefualtUsageData();
        DebugLogUtils::Log(
            "No colour could be asked for the discard all colour card; choosing " + CardUsageData,
            LoggingLevel::Error);
    } else {
        co_await TaskUtils::DoTask(colour->ActivateCardFunctionPreCommand(),
                                   "base.ActivateCardFunctionPreCommand", TaskType::General);
        CardUsageData = colour->CardUsageData;
    }
    // The pick is over, so the helper's availability events are no longer passed on.
    colour->OnCardAvailabilityChange.Remove(
        this, &GondelDiscardAllChangeColorSpecialCard::ForwardAvailability);
    // The discard helper must find the chosen colour on the card: after a pick of "B" it starts
    // with type "B" and value "DA", whatever type the card had before.
    SetPlayedCard(CardUsageData, GetNewValueForCardColoring());
    _discardAllSpecialCard = GetDiscardAllVariant();
    std::shared_ptr<GondelDiscardAllSpecialCard> discard = _discardAllSpecialCard;
    discard->ShouldPlaceOnTable = false;
    discard->DataContainer = DataContainer;
    co_await TaskUtils::DoTask(discard->ActivateCardFunctionPreCommand(),
                               "discardAll.ActivateCardFunctionPreCommand", TaskType::General);
}

engine::Task<void> GondelDiscardAllChangeColorSpecialCard::ActivateCardFunctionPostCommand() {
    co_return;
}

// Either helper may be null, as each is made only when its part of the step begins. Reconnecting
// the colour helper also releases a pick still being waited for.
void GondelDiscardAllChangeColorSpecialCard::Reconnect() {
    if (_changeColorSpecialCard)
        _changeColorSpecialCard->Reconnect();
    if (_discardAllSpecialCard)
        _discardAllSpecialCard->Reconnect();
}
