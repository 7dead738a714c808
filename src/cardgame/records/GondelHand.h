#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardgame/records/Card.h"

// A list of Gondel cards as the server writes it: card strings joined by "|",
// each the colour letter followed by the value ("R5|B7|G2"). Empty pieces
// (two separators in a row, one at either end) are skipped; the empty text is
// the empty hand. A text of more cards than the deck holds is read only up
// to one card past the deck (MatchMessageGuard::MaxCards), which is enough
// for the guard to refuse it. Shared by the records that carry it.
class GondelHand {
public:
    GondelHand() = default;
    explicit GondelHand(std::string_view handText);
    explicit GondelHand(const Card& card) : Cards{card} {}

    // The cards in the order of the text.
    std::vector<Card> Cards;

    bool IsEmpty() const { return Cards.empty(); }
    // The hand text: "R5|B7", one card without "|", "" for none.
    std::string ToString() const;

    // One card from one card string: the first character is the type, the
    // rest (possibly empty) the value. The empty text gives a card with an
    // empty type and value.
    static Card GetCardFromValue(std::string_view cardString);
};
