/*
 * Turns a hand text into cards and back. The constructor cuts the text at each "|" and passes the
 * non-empty pieces to GetCardFromValue; ToString joins the cards' own texts with the same
 * separator, so skipped empty pieces do not come back.
 */
#include "cardgame/records/GondelHand.h"

#include <algorithm>
#include <string_view>

#include "cardgame/messages/MatchMessageGuard.h"

GondelHand::GondelHand(std::string_view handText) {
    std::string_view rest = handText;
    // One card past the deck is enough to tell an impossible list; the rest
    // of an overlong text is never read.
    constexpr std::size_t most = MatchMessageGuard::MaxCards + 1;
    // The separators plus one are the highest possible number of pieces; the cap keeps a long text
    // from reserving more than the loop can fill.
    if (!rest.empty())
        Cards.reserve(std::min<std::size_t>(
            static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '|')) + 1, most));
    while (!rest.empty() && Cards.size() < most) {
        const std::size_t at = rest.find('|');
        const std::string_view piece = rest.substr(0, at);
        if (!piece.empty())
            Cards.push_back(GetCardFromValue(piece));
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

Card GondelHand::GetCardFromValue(std::string_view cardString) {
    if (cardString.empty())
        return Card();
    // Card takes the value before the type: "R5" is passed on as "5", "R".
    return Card(std::string(cardString.substr(1)), std::string(cardString.substr(0, 1)));
}
