#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/cards/CardDeck.h"
#include "cardgame/records/DTO.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class BaseCardPresenter;
struct DrawCardHighlightData;

// The face-down draw pile on the table. It never runs out: whenever cards
// leave it, it tops itself up with new card objects from its template,
// since only the server knows what the deck holds. The table's placement
// controller owns it and hands its cards out; a tap on its tap area (or,
// in the game's pile, on any of its cards) raises OnDrawClicked.
//
// Its cards are static: a press only reports the tap, it never lifts or
// plays the card. Main thread only.
class ConsumeCard : public engine::Component {
public:
    // A move between the pile and the floating deck is running; the draw
    // waits for it before it animates. Per world.
    static bool& IsAnimating();
    // The player tapped the pile. Per world.
    static engine::Event<>& OnDrawClicked();

    // Set in the template.
    engine::Ref<CardDeck> _cardDeck;
    engine::Ref<engine::GameObject> _cardDepthImage;
    // One face-down card; its GondelCardPresenter is the card.
    std::shared_ptr<engine::Template> _cardTemplate;
    engine::Ref<engine::RectTransform> _clickArea;
    engine::Ref<engine::GameObject> _highlightObject;
    int32_t _minimumNumberOfCards = 0;

    // The tap area's click; bound in the template.
    void DrawCardUiClick();
    // Raises OnDrawClicked; the card is not read.
    void DrawCardClicked(BaseCardPresenter* card);

    // Puts the card on the pile with its shadow on; null does nothing.
    virtual void AddCard(BaseCardPresenter* obj);
    // The next card with its shadow off, the pile topped up first; null when
    // the pile gave none.
    virtual BaseCardPresenter* GetCard();
    // Shows the highlight exactly when the record asks for it.
    virtual void HighlightDeck(const DrawCardHighlightData& highlightData, bool force);
    // Nothing here.
    virtual void Reconnect(std::shared_ptr<DTO> dto);
    // Empties the pile and hides its depth image and highlight.
    virtual void DestroyCards();

    // Creates cards from the template until the pile holds its minimum.
    void MitigateDeckSize();
    // The pile deck's rectangle; null without a deck.
    engine::RectTransform* DeckPosition() const;

protected:
    void Created() override;
};
