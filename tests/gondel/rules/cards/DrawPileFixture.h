#pragma once

#include <string>
#include <vector>

#include "cardgame/table/IViewDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/GondelConsumeCard.h"

// The draw pile's "+N" counter text; "" without one.
inline std::string PenaltyCounter(const GondelConsumeCard& pile) {
    const GondelConsumeCardAnimation* animation = pile._consumeCardAnimation.Get();
    engine::RectTransform* number =
        animation != nullptr ? animation->currentFloatingNumber.Get() : nullptr;
    if (number == nullptr || number->ChildCount() == 0)
        return "";
    auto* text = number->GetChild(0)->GameObject().GetComponent<engine::Text>();
    return text != nullptr ? text->GetText() : "";
}

// The table's Gondel placement controller and its draw pile, as the view
// director hands them out; null before the table is built.
struct TableParts {
    GondelTableObjectPlacementController* table = nullptr;
    GondelConsumeCard* pile = nullptr;
};
inline TableParts PartsOf(IViewDirector& director) {
    TableParts parts;
    parts.table = dynamic_cast<GondelTableObjectPlacementController*>(
        director.TableObjectPlacementController());
    if (parts.table != nullptr)
        parts.pile = dynamic_cast<GondelConsumeCard*>(parts.table->consumeCard.Get());
    return parts;
}

// The shipped draw pile ("GondelDrawPile": its two decks, tap area,
// highlight, arrow and penalty animation) in the middle of the Default
// canvas, filled with cards of the shipped card template.
class DrawPileFixture : public GondelDeckFixture {
protected:
    void SetUp() override {
        GondelDeckFixture::SetUp();
        engine::GameObject* object = InstantiateAtTableCentre("GondelDrawPile");
        ASSERT_NE(object, nullptr);
        pile = object->GetComponent<GondelConsumeCard>();
        ASSERT_NE(pile, nullptr);
        pile->MitigateDeckSize();
        Step();
    }

    CardDeck& PileDeck() const { return *pile->_cardDeck; }
    CardDeck& FloatingDeck() const { return *pile->_floatingCardDeck; }
    int Floating() const { return FloatingDeck().GetCardAmountInDeck(); }
    int OnPile() const { return PileDeck().GetCardAmountInDeck(); }
    int Minimum() const { return pile->_minimumNumberOfCards; }

    std::string Counter() const { return PenaltyCounter(*pile); }

    // Shows the amount and steps until the move has ended (10 s at most).
    void Show(int amount, bool fromReconnect = false) {
        engine::Task<void> move = pile->SetCardsOnFloatingDeck(amount, fromReconnect);
        ASSERT_TRUE(StepUntil([&] { return move.Completed(); }, engine::Seconds(10)));
        ASSERT_FALSE(move.IsFaulted());
    }

    GondelConsumeCard* pile = nullptr;
};
