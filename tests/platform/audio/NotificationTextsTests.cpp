/*
 * Checks how notification texts are picked from parallel header and body lists, where the same
 * index in both lists forms one pair. The tests cover random picks, picks by index, the fallback
 * for an index out of range, and the exact contents of the lists. A subclass with its own daily
 * lists shows that picking goes through the virtual getters and not straight to the stored data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/NotificationTextSupplierHelper.h"
#include "platform/audio/QuarloNotificationTexts.h"
#include "support/EngineFixture.h"

namespace {

using Pair = QuarloNotificationTexts::TextPair;

class NotificationTextsTest : public EngineFixture {
protected:
    // Every (header, body) of the lists, by index.
    static std::set<Pair> PairsOf(const std::vector<std::string>& headers,
                                  const std::vector<std::string>& bodies) {
        std::set<Pair> pairs;
        // Walks the headers and indexes the bodies with the same i, so the bodies must be at least
        // as long as the headers.
        for (size_t i = 0; i < headers.size(); ++i)
            pairs.insert({headers[i], bodies[i]});
        return pairs;
    }

    QuarloNotificationTexts texts;
};

// A game's texts with its own daily lists.
class OtherDailyTexts : public QuarloNotificationTexts {
public:
    const std::vector<std::string>& DailyBonusHeaders() const override { return m_headers; }
    const std::vector<std::string>& DailyBonusBodies() const override { return m_bodies; }

private:
    // The digit in each text is its index, so a pair such as h1 with b2 would show at once as
    // mixed.
    std::vector<std::string> m_headers{"h0", "h1", "h2"};
    std::vector<std::string> m_bodies{"b0", "b1", "b2"};
};

}  // namespace

TEST_F(NotificationTextsTest, ARandomPickNeverMixesTwoPairs) {
    const std::set<Pair> energy = {{"⚡ Fully charged ⚡", "No time to lose, time to play"},
                                   {"Energy maxed! ⚡", "Don't miss out!"}};
    std::set<Pair> seen;
    // If both pairs are equally likely, 64 draws miss one of them with a chance of 2 in 2^64, so
    // the final comparison doesn't fail by bad luck in practice.
    for (int i = 0; i < 64; ++i) {
        const Pair pair = texts.GetTextPair(texts.EnergyHeaders(), texts.EnergyBodies(), "energy",
                                            QuarloNotificationTexts::INDEX_FOR_RANDOM);
        EXPECT_TRUE(energy.contains(pair)) << pair.first << " / " << pair.second;
        seen.insert(pair);
        // The helper's result is checked for membership but not added to seen, so the coverage
        // check below rests on the direct calls alone.
        const NotificationText text = NotificationTextSupplierHelper::GetTextPair(
            texts.EnergyHeaders(), texts.EnergyBodies(), "energy", 0);
        EXPECT_TRUE(energy.contains({text.Header, text.Body}));
    }
    EXPECT_EQ(seen, energy);
}

TEST_F(NotificationTextsTest, AnIndexPastTheBodiesWarnsAndPicksARandomPair) {
    // The list has three entries, so the valid indexes are 0 to 2. The 3 in the warning is the
    // list size, not the last index.
    const Pair pair = texts.GetPairHourlyBonusText(5);
    EXPECT_TRUE(Logs().Contains(
        "Requested specific hourly bonus text 5 that is out of range 3. Returning random text "
        "instead."));
    EXPECT_TRUE(PairsOf(texts.HourlyBonusHeaders(), texts.HourlyBonusBodies()).contains(pair));
}

TEST_F(NotificationTextsTest, AnIndexInRangeSelectsThatPair) {
    // The flag chooses the list and the index the entry: 2 is the third pair of the ordinary daily
    // lists with false, and the third of the day-seven lists with true.
    EXPECT_EQ(texts.GetDailyBonusText(false, 2),
              Pair("Grab Your Bonus! 🎉", "Open now for your reward! 💰"));
    EXPECT_EQ(texts.GetDailyBonusText(true, 2),
              Pair("Big Reward Day! 🏆", "Tap for your biggest prize! 💎"));
    EXPECT_EQ(texts.GetPairHourlyBonusText(1), Pair("Gift time!⏳", "⭐ Claim your free gift! ⭐"));
    EXPECT_FALSE(Logs().Contains("out of range"));
}

TEST_F(NotificationTextsTest, TheListsHoldTheirTextsExactly) {
    EXPECT_EQ(texts.DailyDay7BonusHeaders().size(), 3u);
    EXPECT_EQ(texts.DailyBonusHeaders().size(), 10u);
    EXPECT_EQ(texts.HourlyBonusHeaders().size(), 3u);
    EXPECT_EQ(texts.EnergyHeaders().size(), 2u);
    // Each body list must match its header list in length, because a pair is read from both at one
    // index.
    EXPECT_EQ(texts.DailyBonusBodies().size(), texts.DailyBonusHeaders().size());
    EXPECT_EQ(texts.DailyDay7BonusBodies().size(), texts.DailyDay7BonusHeaders().size());
    EXPECT_EQ(texts.HourlyBonusBodies().size(), texts.HourlyBonusHeaders().size());
    EXPECT_EQ(texts.EnergyBodies().size(), texts.EnergyHeaders().size());
    // Stops the test if the size is wrong, since element 1 is read further down.
    ASSERT_EQ(texts.HourlyBonusClaimText().size(), 3u);

    // The typographic apostrophe U+2019 (E2 80 99), and no variation selector
    // U+FE0F (EF B8 8F) after any emoji.
    EXPECT_EQ(texts.DailyBonusHeaders()[9], "Today\xE2\x80\x99s Treat! 🍭");
    // The hex escape ends at the t because t is not a hex digit; a letter from a to f in that
    // place would be read as part of the escape.
    EXPECT_EQ(texts.HourlyBonusClaimText()[1],
              "Don\xE2\x80\x99t miss out on your FREE reward. Claim your coins now!");
    // This text has the plain ASCII apostrophe, unlike the two above, so making the apostrophes
    // uniform in the lists would fail here.
    EXPECT_EQ(texts.EnergyBodies()[1], "Don't miss out!");
    for (const auto* list :
         {&texts.DailyDay7BonusHeaders(), &texts.DailyDay7BonusBodies(), &texts.DailyBonusHeaders(),
          &texts.DailyBonusBodies(), &texts.HourlyBonusClaimText(), &texts.HourlyBonusHeaders(),
          &texts.HourlyBonusBodies(), &texts.EnergyHeaders(), &texts.EnergyBodies()}) {
        for (const std::string& text : *list)
            EXPECT_EQ(text.find("\xEF\xB8\x8F"), std::string::npos) << text;
    }
}

TEST_F(NotificationTextsTest, TheDailyPickReadsTheListsThroughTheirVirtualGetters) {
    OtherDailyTexts other;
    EXPECT_EQ(other.GetDailyBonusText(false, 1), Pair("h1", "b1"));
    // The subclass leaves the day-seven getters alone, so the true flag still yields the base
    // class's pair at index 1.
    EXPECT_EQ(other.GetDailyBonusText(true, 1),
              Pair("Max Reward! 🌟", "Open for a massive prize! 💸"));
}
