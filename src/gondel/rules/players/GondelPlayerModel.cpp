/*
 * Keeps a hand as a plain list: cards are added at the back, taken out by value or from the back,
 * and written out as text in that same order.
 */
#include "gondel/rules/players/GondelPlayerModel.h"

#include <algorithm>

#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/net/PeerText.h"
#include "platform/logging/QuarloLogger.h"

void GondelPlayerModel::UpdateData(const std::any& obj) {
    if (const auto* card = std::any_cast<Card>(&obj)) {
        AddCard(*card);
        return;
    }
    if (const auto* presenter = std::any_cast<BaseCardPresenter*>(&obj);
        presenter != nullptr && *presenter != nullptr && (*presenter)->Card() != nullptr)
        AddCard(*(*presenter)->Card());
}

std::optional<Card> GondelPlayerModel::GetCard(const Card* card) {
    if (_cards.empty())
        return std::nullopt;
    if (card == nullptr) {
        // Copied before pop_back, which destroys the element that back() refers to.
        Card last = _cards.back();
        _cards.pop_back();
        return last;
    }
    // Equal cards can be held more than once and only the first goes: taking Y5 from Y5, R2, Y5
    // leaves R2, Y5, with the order of the rest unchanged.
    const auto it = std::find_if(_cards.begin(), _cards.end(),
                                 [card](const Card& held) { return held.Equals(*card); });
    if (it == _cards.end()) {
        // A drawn card played at once never joined the hand: a normal path,
        // so not a warning; removing another card instead would corrupt the hand.
        QuarloLogger::Log("Player model holds no card {0}: nothing removed", LoggingLevel::Info,
                          engine::PeerText::ForLog(card->ToString()));
        return std::nullopt;
    }
    Card found = *it;
    _cards.erase(it);
    return found;
}

std::string GondelPlayerModel::GetPlayerHand() const {
    std::string text;
    for (const Card& card : _cards)
        text += card.ToString() + "|";
    return text;
}
