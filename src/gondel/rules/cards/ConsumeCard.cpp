/*
 * Keeps a pile of face-down cards stocked and reports taps on it. Cards come in through AddCard,
 * which sets their look and makes them static, and leave through GetCard, which refills the pile
 * through MitigateDeckSize and so through AddCard again. Taps on the area and on a card meet in
 * DrawCardClicked, which only raises the event; drawing is left to its listeners.
 */
#include "gondel/rules/cards/ConsumeCard.h"

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "engine/core/WorldScoped.h"
#include "engine/ui/Image.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/cards/DrawCardHighlightData.h"

namespace {

// Empty types that serve only as keys for the per-world values below.
struct AnimatingTag {};
struct DrawClickedTag {};

}  // namespace

bool& ConsumeCard::IsAnimating() {
    return engine::WorldScoped<bool, AnimatingTag>::GetOrCreate();
}

engine::Event<>& ConsumeCard::OnDrawClicked() {
    return engine::WorldScoped<engine::Event<>, DrawClickedTag>::GetOrCreate();
}

void ConsumeCard::Created() {
    if (CardDeck* deck = _cardDeck.Get()) {
        deck->SetDeckVisibility(true);
        deck->SetInteraction(false);
    }
    // The last sibling is drawn on top, which puts the tap area above the pile's other children.
    if (engine::RectTransform* area = _clickArea.Get())
        area->SetAsLastSibling();
    // The flag belongs to the world rather than to this pile, so a new pile clears what an earlier
    // one may have left set.
    IsAnimating() = false;
}

void ConsumeCard::DrawCardUiClick() {
    DrawCardClicked(nullptr);
}

void ConsumeCard::DrawCardClicked(BaseCardPresenter* /*card*/) {
    OnDrawClicked().Invoke();
}

void ConsumeCard::AddCard(BaseCardPresenter* obj) {
    CardDeck* deck = _cardDeck.Get();
    if (obj == nullptr || deck == nullptr)
        return;
    // Only the server knows what the pile holds: every card lies face down.
    if (BaseCardView* view = obj->View.Get())
        if (engine::Image* back = view->_backImage.Get())
            back->GameObject().SetActive(true);
    obj->HandleShadow(true, true);
    // A pile card only reports a press; the hand that takes it sets its own
    // state again.
    if (auto* gondel = dynamic_cast<GondelCardPresenter*>(obj))
        gondel->SetCardStaticState(true);
    deck->AddObject(obj);
}

BaseCardPresenter* ConsumeCard::GetCard() {
    CardDeck* deck = _cardDeck.Get();
    BaseCardPresenter* card = deck != nullptr ? deck->GetCard() : nullptr;
    // Runs after the card is taken, so the refill counts its absence. It runs even when the deck
    // gave no card.
    MitigateDeckSize();
    if (card != nullptr)
        card->HandleShadow(false, false);
    return card;
}

void ConsumeCard::MitigateDeckSize() {
    CardDeck* deck = _cardDeck.Get();
    if (deck == nullptr || !_cardTemplate)
        return;
    // The shortfall is computed once: with a minimum of 5 and 3 cards in the deck, two are
    // created. At or above the minimum the loop does not run.
    for (int32_t missing = _minimumNumberOfCards - deck->GetCardAmountInDeck(); missing > 0;
         --missing) {
        engine::GameObject* object = _cardTemplate->Instantiate(&deck->Transform());
        auto* card =
            object != nullptr ? object->GetComponentInChildren<GondelCardPresenter>() : nullptr;
        // A template without a GondelCardPresenter ends the refill at the first try, since further
        // copies would lack it too.
        if (card == nullptr)
            return;
        AddCard(card);
    }
}

void ConsumeCard::HighlightDeck(const DrawCardHighlightData& highlightData, bool /*force*/) {
    if (engine::GameObject* highlight = _highlightObject.Get())
        highlight->SetActive(highlightData.ShouldHighlight);
}

void ConsumeCard::Reconnect(std::shared_ptr<DTO> /*dto*/) {}

// Does not refill; the pile stays empty until AddCard, GetCard or MitigateDeckSize is called.
void ConsumeCard::DestroyCards() {
    if (CardDeck* deck = _cardDeck.Get())
        deck->ClearDeck();
    if (engine::GameObject* depth = _cardDepthImage.Get())
        depth->SetActive(false);
    if (engine::GameObject* highlight = _highlightObject.Get())
        highlight->SetActive(false);
}

engine::RectTransform* ConsumeCard::DeckPosition() const {
    const CardDeck* deck = _cardDeck.Get();
    return deck != nullptr ? deck->RectTransform() : nullptr;
}
