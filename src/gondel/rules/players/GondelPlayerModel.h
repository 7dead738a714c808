#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/players/CorePlayerModel.h"
#include "cardgame/records/Card.h"

// A Gondel seat's model: the hand's cards in the order they reached it (the
// order on screen belongs to the hand's card deck) and the round's points.
// The seat presenter creates it and keeps it in step with the hand view.
class GondelPlayerModel : public CorePlayerModel {
public:
    // Appends a Card, or the card of a BaseCardPresenter* that holds one;
    // anything else is ignored.
    void UpdateData(const std::any& obj) override;
    // Empties the hand.
    void DestroyModel() override { _cards.clear(); }

    void AddCard(const Card& card) { _cards.push_back(card); }
    // Removes and returns the first card equal to card (same type and value).
    // A named card the hand does not hold removes nothing: nullopt, with a
    // Warn line naming it, so that the model never drifts from the hand view.
    // Without a card (the opponent's are blank) the last card is taken.
    // nullopt for an empty hand.
    std::optional<Card> GetCard(const Card* card);
    // Each card's text followed by "|" ("Y5|R2|"); "" for an empty hand.
    std::string GetPlayerHand() const;
    // Empties the hand at the end of a round.
    void ResetEndRound() { _cards.clear(); }

    const std::vector<Card>& Cards() const { return _cards; }

    int32_t RoundPoints = 0;

private:
    std::vector<Card> _cards;
};
