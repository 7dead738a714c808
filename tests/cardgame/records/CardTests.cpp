/*
 * Checks how cards compare, how they serve as keys and how the text of a hand is split into cards
 * and printed back. Equality goes by kind, type and value, while the hash and a pointer-keyed map
 * go by object.
 */
#include "cardgame/records/Card.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cardgame/records/GondelHand.h"

namespace {

// A card of another kind, for the run-time kind of equality.
class MarkedCard : public Card {
public:
    using Card::Card;
};

TEST(CardTest, CardsCompareByValueButStayDistinctKeys) {
    const Card red7("7", "R");
    const Card copy(red7);
    EXPECT_EQ(red7.ToString(), "R7");
    EXPECT_EQ(red7.Type, "R");
    EXPECT_EQ(red7.Value, "7");
    EXPECT_TRUE(red7 == copy);
    // The constructor takes the value first and the type second, so Card("R", "7") has type "7"
    // and is another card.
    EXPECT_FALSE(red7 == Card("R", "7"));
    EXPECT_FALSE(red7 == Card("7", "B"));
    EXPECT_FALSE(red7 == MarkedCard("7", "R"));
    EXPECT_TRUE(Card() == Card());
    EXPECT_EQ(Card().ToString(), "");

    // A deck keys its cards by object: an equal card finds nothing.
    std::unordered_map<const Card*, std::string> deck;
    deck[&red7] = "first";
    deck[&copy] = "second";
    EXPECT_EQ(deck.size(), 2u);
    const Card other("7", "R");
    EXPECT_EQ(deck.count(&other), 0u);
    EXPECT_NE(red7.GetHashCode(), copy.GetHashCode());
    EXPECT_EQ(red7.GetHashCode(), red7.GetHashCode());
}

// Prints type and value apart, since ToString alone would not show where "LP4" was cut: here it
// reads [L,P4].
std::string Cards(const GondelHand& hand) {
    std::string text;
    for (const Card& card : hand.Cards)
        text += "[" + card.Type + "," + card.Value + "]";
    return text;
}

TEST(GondelHandTest, ParsesAndPrintsHandTexts) {
    struct Row {
        std::string text;
        std::string cards;
        std::string printed;
    };
    // The first character becomes the type and the rest the value. Empty pieces between bars are
    // dropped, so "R5||B7|" prints back as "R5|B7".
    const std::vector<Row> rows = {
        {"R5|B7|G2", "[R,5][B,7][G,2]", "R5|B7|G2"},
        {"R5", "[R,5]", "R5"},
        {"R5||B7|", "[R,5][B,7]", "R5|B7"},
        {"|R5", "[R,5]", "R5"},
        {"Y", "[Y,]", "Y"},
        {"LP4|S10", "[L,P4][S,10]", "LP4|S10"},
        {"", "", ""},
        {"||", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const GondelHand hand(row.text);
        EXPECT_EQ(Cards(hand), row.cards);
        EXPECT_EQ(hand.ToString(), row.printed);
        EXPECT_EQ(hand.IsEmpty(), row.cards.empty());
    }
    EXPECT_TRUE(GondelHand().IsEmpty());
    EXPECT_EQ(GondelHand(Card("7", "R")).ToString(), "R7");
}

TEST(GondelHandTest, ACardFromItsString) {
    // A lone letter gives a card with an empty value, and an empty text gives an empty card.
    EXPECT_TRUE(GondelHand::GetCardFromValue("R12") == Card("12", "R"));
    EXPECT_TRUE(GondelHand::GetCardFromValue("B") == Card("", "B"));
    const Card empty = GondelHand::GetCardFromValue("");
    EXPECT_EQ(empty.Type, "");
    EXPECT_EQ(empty.Value, "");
}

}  // namespace
