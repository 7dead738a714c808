/*
 * Converts a hand between its text, cards joined by '|', and a list of cards.
 */
#include "cardgame/GondelHand.h"

#include <string_view>

GondelHand::GondelHand(const std::string& handText) {
    std::string_view rest = handText;
    while (!rest.empty()) {
        const std::size_t at = rest.find('|');
        const std::string_view piece = rest.substr(0, at);
        // Empty pieces are skipped, so "S7||H10|" gives two cards.
        if (!piece.empty())
            Cards.push_back(GetCardFromValue(std::string(piece)));
        // The last piece has no separator after it; going on would add 1 to npos, wrap to 0 and
        // loop forever.
        if (at == std::string_view::npos)
            break;
        rest.remove_prefix(at + 1);
    }
}

std::string GondelHand::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (i > 0)
            text += '|';
        text += Cards[i].ToString();
    }
    return text;
}

Card GondelHand::GetCardFromValue(const std::string& cardString) {
    if (cardString.empty())
        return Card();
    // The first character becomes the second argument: "H10" gives Card("10", "H").
    return Card(cardString.substr(1), cardString.substr(0, 1));
}
