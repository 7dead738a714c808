/*
 * Keeps a repeatable two-seat card game in which 36 cards move between the deck, two hands, the
 * discards and the top. The back of a vector is the end that cards are dealt and drawn from. Play
 * covers the top and sends the old one to the discards, Draw turns the discards into a new deck
 * when the deck is empty, and Deal repeats Draw. An ordinary card is always in exactly one of
 * these places.
 */
#include "support/fake_server/PlainCardGame.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

// Fisher-Yates on mt19937, whose output the standard fixes (std::shuffle's
// use of it is the library's own).
void Shuffle(std::vector<std::string>& cards, std::mt19937& random) {
    // Position i - 1 is swapped with one of the positions 0 to i - 1, itself included, so a card
    // may stay where it is.
    for (std::size_t i = cards.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(random() % i);
        std::swap(cards[i - 1], cards[j]);
    }
}

}  // namespace

// With 7 cards a seat, 14 are dealt, one is turned up and 21 remain. handSize must be at most 17,
// since back() needs a card for each deal and for the top.
PlainCardGame::PlainCardGame(uint32_t seed, int32_t handSize) {
    for (const char* colour : {"Y", "B", "R", "G"})
        for (int value = 1; value <= 9; ++value)
            m_deck.push_back(colour + std::to_string(value));
    std::mt19937 random(seed);
    Shuffle(m_deck, random);
    for (int i = 0; i < handSize; ++i)
        for (auto& hand : m_hands) {
            hand.push_back(m_deck.back());
            m_deck.pop_back();
        }
    m_top = m_deck.back();
    m_deck.pop_back();
}

bool PlainCardGame::IsPlayable(const std::string& card) const {
    if (card == kColourCard)
        return true;
    // A colour card on top is matched by the chosen colour alone; its own letters are no colour or
    // value to compare.
    if (m_top == kColourCard)
        return card.size() >= 2 && card.substr(0, 1) == m_topColour;
    return card.size() >= 2 && m_top.size() >= 2 &&
           (card[0] == m_top[0] || card.substr(1) == m_top.substr(1));
}

std::vector<std::string> PlainCardGame::Playable(int32_t seat) const {
    std::vector<std::string> playable;
    for (const std::string& card : Hand(seat))
        if (IsPlayable(card))
            playable.push_back(card);
    return playable;
}

bool PlainCardGame::Play(int32_t seat, const std::string& card, const std::string& colour) {
    std::vector<std::string>& hand = m_hands[Index(seat)];
    const auto held = std::find(hand.begin(), hand.end(), card);
    if (held == hand.end() || !IsPlayable(card))
        return false;
    // card is read again after this erase, so the caller must not pass a reference into the same
    // hand.
    hand.erase(held);
    std::string covered = std::exchange(m_top, card);
    // A covered colour card is not discarded, so no refill can bring it back.
    if (covered != kColourCard)
        m_discards.push_back(std::move(covered));
    m_topColour = card == kColourCard ? (colour.empty() ? "R" : colour) : "";
    return true;
}

void PlainCardGame::GiveColourCard(int32_t seat) {
    m_hands[Index(seat)].push_back(kColourCard);
}

bool PlainCardGame::GiveBack(int32_t seat, const std::string& card) {
    std::vector<std::string>& hand = m_hands[Index(seat)];
    const auto held = std::find(hand.begin(), hand.end(), card);
    if (held == hand.end())
        return false;
    hand.erase(held);
    if (card != kColourCard)
        m_discards.push_back(card);
    return true;
}

std::optional<std::string> PlainCardGame::Draw(int32_t seat) {
    if (m_deck.empty()) {
        // Reversed, the oldest discard lies at the back and is drawn first. There is no new
        // shuffle, so a match stays repeatable from its seed.
        std::reverse(m_discards.begin(), m_discards.end());
        m_deck = std::exchange(m_discards, {});
    }
    if (m_deck.empty())
        return std::nullopt;
    std::string card = m_deck.back();
    m_deck.pop_back();
    m_hands[Index(seat)].push_back(card);
    return card;
}

std::vector<std::string> PlainCardGame::Deal(int32_t seat, int32_t count) {
    std::vector<std::string> dealt;
    for (int32_t i = 0; i < count; ++i)
        if (std::optional<std::string> card = Draw(seat))
            dealt.push_back(*card);
    return dealt;
}

std::optional<int32_t> PlainCardGame::Winner() const {
    if (m_hands[0].empty())
        return 0;
    if (m_hands[1].empty())
        return 1;
    return std::nullopt;
}

int32_t PlainCardGame::HandPoints(int32_t seat) const {
    int32_t points = 0;
    // R5, B7 and LC count 5 + 7 + 0 = 12. The colour card must be excluded before std::stoi, which
    // would throw on its "C".
    for (const std::string& card : Hand(seat))
        points += card.size() >= 2 && card != kColourCard ? std::stoi(card.substr(1)) : 0;
    return points;
}

std::string PlainCardGame::Joined(const std::vector<std::string>& cards) {
    std::string text;
    for (const std::string& card : cards)
        text += (text.empty() ? "" : "|") + card;
    return text;
}
