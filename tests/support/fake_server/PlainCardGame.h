#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The server's rules of a plain-card Gondel match of two seats, with no
// special cards: a deck of the colours "Y", "B", "R", "G" with the values
// "1" to "9", shuffled by a seed (the same on every platform), seven cards
// (or handSize) dealt to each seat and the next one turned up as the
// discard top. A card
// is playable when it matches the top's colour or value. A seat that
// empties its hand wins. The drawn pile is refilled from the discards under
// the top when it runs out. Not thread-safe: its owner locks.
//
// One special card may be given to a seat: the change-colour card
// kColourCard, playable on any top; played with a colour, that colour is
// the one to match next. It leaves the game once covered and counts no
// points.
class PlainCardGame {
public:
    static constexpr int32_t kHandSize = 7;
    static constexpr const char* kColourCard = "LC";

    explicit PlainCardGame(uint32_t seed, int32_t handSize = kHandSize);

    const std::vector<std::string>& Hand(int32_t seat) const { return m_hands[Index(seat)]; }
    const std::string& Top() const { return m_top; }
    bool IsPlayable(const std::string& card) const;
    // The seat's playable cards in hand order.
    std::vector<std::string> Playable(int32_t seat) const;
    // Puts the seat's card on the discard pile; false when the seat does not
    // hold it or it is not playable (nothing changes). colour is the one
    // chosen for kColourCard ("R" when blank), unused for other cards.
    bool Play(int32_t seat, const std::string& card, const std::string& colour = "");
    // Adds kColourCard to the seat's hand.
    void GiveColourCard(int32_t seat);
    // Takes the card out of the seat's hand onto the discards under the top
    // (a card swapped away: it comes back with a refill); false when the
    // seat does not hold it (nothing changes).
    bool GiveBack(int32_t seat, const std::string& card);
    // The drawn card, now in the seat's hand; none when no card is left.
    std::optional<std::string> Draw(int32_t seat);
    // Deals count cards from the pile into the seat's hand (fewer when the
    // pile and the discards run out); the cards dealt.
    std::vector<std::string> Deal(int32_t seat, int32_t count);
    // The seat that emptied its hand, if any.
    std::optional<int32_t> Winner() const;
    // The sum of the values of the seat's cards.
    int32_t HandPoints(int32_t seat) const;

    // The cards joined by "|".
    static std::string Joined(const std::vector<std::string>& cards);

private:
    static std::size_t Index(int32_t seat) { return seat == 0 ? 0 : 1; }

    std::vector<std::string> m_hands[2];
    std::vector<std::string> m_deck;
    std::vector<std::string> m_discards;
    std::string m_top;
    // The colour chosen for kColourCard while it is the top.
    std::string m_topColour;
};
