/*
 * Checks the small data classes of the Gondel rules one at a time, without running a match. Most
 * tests walk a table of rows, build a fresh object for each row and compare its state, often
 * flattened to text, with the row's expected values. Rejected input is judged twice: by the state
 * that stays unchanged and by the log line it leaves. Log lines are not cleared between rows, so a
 * row that must stay silent is checked by the number of lines. One test needs real card presenters
 * and therefore uses the card table fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/CardTableFixture.h"
#include "cardgame/records/Card.h"
#include "gondel/rules/cards/GondelPlayCardData.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "gondel/rules/messages/BoosterNames.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "gondel/rules/players/GondelPlayerModel.h"
#include "support/EngineFixture.h"

namespace {

using std::to_string;

// Flattens an entry to one text so that a row can be compared at a glance: frozen out for 2 turns,
// 2 cards, R5 and G7 gives "1,2,2,R:5;G:7;". A missing entry reads "none", which keeps it apart
// from an empty one, "0,0,0,".
std::string Entry(const GondelPlayerFreezeCardData* entry) {
    if (entry == nullptr)
        return "none";
    std::string cards;
    for (const Card& card : entry->FrozenCards)
        cards += card.Type + ":" + card.Value + ";";
    return to_string(entry->IsFrozenOut) + "," + to_string(entry->FrozenOutTurnAmount) + "," +
           to_string(entry->AmountOfCardsFrozen) + "," + cards;
}

class GondelRulesModelsTest : public EngineFixture {};
class GondelPlayerModelCardsTest : public CardTableFixture {};

}  // namespace

TEST_F(GondelRulesModelsTest, AFreezeBlockGivesOneEntryPerSeat) {
    struct Row {
        std::string json;                // the value of "fCd"; "" for no token
        std::vector<std::string> seats;  // Entry of seats 0, 1 and 2
        std::string warn = {};           // a Warn line, "" for none
    };
    // "cct" and "cFc" stand in when "ct" and "fc" are absent and are ignored beside them: seat 0
    // with just "cct":3 counts 3, seat 1 with "ct":1 as well counts 1. Empty pieces of a card list
    // drop out, so "Y2||B9|" gives two cards. A seat whose value is no object, like "1":5, still
    // gets an entry, with everything at zero.
    const std::vector<Row> rows = {
        {R"({"fPd":{"1":{"ifo":true,"fotl":2,"ct":2,"fc":"R5|G7"}}})",
         {"none", "1,2,2,R:5;G:7;", "none"}},
        {R"({"fPd":{"0":{},"1":{"ct":1}}})", {"0,0,0,", "0,0,1,", "none"}},
        {R"({"fPd":{"0":{"cct":3},"1":{"ct":1,"cct":3}}})", {"0,0,3,", "0,0,1,", "none"}},
        {R"({"fPd":{"0":{"fc":"Y2||B9|","cFc":"R1"},"1":{"cFc":"R1"}}})",
         {"0,0,0,Y:2;B:9;", "0,0,0,R:1;", "none"}},
        {"{}", {"none", "none", "none"}},
        {"null", {"none", "none", "none"}},
        {"", {"none", "none", "none"}},
        {R"({"fPd":[1,2]})", {"none", "none", "none"}},
        // Members of the wrong kind read as absent.
        {R"({"fPd":{"0":{"ifo":"yes","fotl":"2","ct":1.5,"fc":7},"1":5}})",
         {"0,0,0,", "0,0,0,", "none"}},
        // A name that is no position is skipped; the others stay.
        {R"({"fPd":{"one":{"ct":1},"2":{"ct":2},"-0x":{}}})",
         {"none", "none", "0,0,2,"},
         "Freeze data of \"one\" skipped"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const std::size_t warnsBefore = Logs().Lines().size();
        // The optional keeps the parsed value alive while the constructor reads it through a
        // pointer. An empty text leaves it unset and passes nullptr, which is a different case
        // from the JSON value null.
        std::optional<engine::Json> token;
        if (!row.json.empty())
            token = engine::Json::parse(row.json);
        const GondelFreezeCardsData data(token ? &*token : nullptr);
        std::vector<std::string> seats;
        for (int32_t seat = 0; seat < 3; ++seat)
            seats.push_back(Entry(data.GetPlayerFreezeCardData(seat)));
        EXPECT_EQ(seats, row.seats);
        if (!row.warn.empty())
            EXPECT_TRUE(Logs().Contains(row.warn));
        else
            EXPECT_EQ(Logs().Lines().size(), warnsBefore);
    }
    EXPECT_TRUE(GondelFreezeCardsData().PlayersFreezeCardData.empty());
}

TEST_F(GondelRulesModelsTest, ThePhaseBoundsKeepTheOldPhaseWithTheirLine) {
    struct Row {
        int32_t phase;
        bool accepted;
        std::string clientLine;
        std::string opponentLine;
    };
    // The model below has 3 phases, so 4 is the highest value accepted; 5 and 0 are refused and
    // the phase stays at its starting value of 1.
    const std::vector<Row> rows = {
        {2, true, "", ""},
        {4, true, "", ""},  // the number of phases plus 1: every phase done
        {5, false, "Trying to set player phase higher than total number of phases. Skipping.",
         "Trying to set opponent phase higher than total number of phases. Skipping."},
        {0, false, "Trying to set player phase to lower than zero. Skipping.",
         "Trying to set opponent phase to lower than zero. Skipping."},
    };
    // This shared beginning covers the four error lines that the two refused rows cause.
    ExpectErrors({"Trying to set"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phase);
        // A new model for each row, so that a refused phase falls back to 1 and not to what an
        // earlier row set.
        PhaseDataModel model(3);
        EXPECT_EQ(model.ClientPhase(), 1);
        EXPECT_EQ(model.OpponentPhase(), 1);
        model.UpdateClientPhases(row.phase);
        model.UpdateOpponentPhases(row.phase);
        EXPECT_EQ(model.ClientPhase(), row.accepted ? row.phase : 1);
        EXPECT_EQ(model.OpponentPhase(), row.accepted ? row.phase : 1);
        if (!row.accepted) {
            EXPECT_TRUE(Logs().Contains(row.clientLine));
            EXPECT_TRUE(Logs().Contains(row.opponentLine));
        }
    }
}

// GetCard removes the card it returns. A named card takes the first equal one, so Y5 R2 Y5 becomes
// R2 Y5; with no name the last card goes, so Y5 R2 gives up R2. A name the hand does not hold
// removes nothing, and an empty hand returns no card.
TEST_F(GondelRulesModelsTest, ThePlayerModelTakesOnlyCardsItHolds) {
    struct Row {
        std::string name;
        std::vector<Card> hand;
        std::optional<Card> asked;  // nullopt: no card named
        std::string taken;          // "" for none
        std::string left;
    };
    // The constructor takes the value first and the type second, while the text form puts the type
    // first: Card("5", "Y") prints as "Y5".
    const Card y5("5", "Y");
    const Card r2("2", "R");
    const std::vector<Row> rows = {
        {"an equal card", {y5, r2, y5}, Card("5", "Y"), "Y5", "R2|Y5|"},
        {"a named card not held", {y5, r2}, Card("9", "B"), "", "Y5|R2|"},
        {"no card", {y5, r2}, std::nullopt, "R2", "Y5|"},
        {"an empty hand", {}, Card("5", "Y"), "", ""},
        {"an empty hand, no card", {}, std::nullopt, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GondelPlayerModel model;
        for (const Card& card : row.hand)
            model.AddCard(card);
        const std::optional<Card> taken = model.GetCard(row.asked ? &*row.asked : nullptr);
        EXPECT_EQ(taken ? taken->ToString() : "", row.taken);
        EXPECT_EQ(model.GetPlayerHand(), row.left);
    }
    EXPECT_TRUE(Logs().Contains("Player model holds no card B9: nothing removed"));
}

// UpdateData takes a std::any and adds a card for two kinds of content: a Card, or a presenter
// pointer whose card is set. A presenter without a card, a string such as "R7" and an empty any
// leave the hand as it is, hence "Y5|R2|" after five calls.
TEST_F(GondelPlayerModelCardsTest, ThePlayerModelReadsCardsAndPresentersThatHoldOne) {
    BuildTable();
    BaseCardPresenter& withCard = MakeCard("R2");
    BaseCardPresenter& withoutCard = MakeCard("");
    ASSERT_EQ(withoutCard.Card(), nullptr);

    GondelPlayerModel model;
    model.UpdateData(std::any(Card("5", "Y")));
    model.UpdateData(std::any(&withCard));
    model.UpdateData(std::any(&withoutCard));
    model.UpdateData(std::any(std::string("R7")));
    model.UpdateData(std::any());
    EXPECT_EQ(model.GetPlayerHand(), "Y5|R2|");
    model.RoundPoints = 12;
    EXPECT_EQ(model.RoundPoints, 12);
    model.ResetEndRound();
    EXPECT_EQ(model.GetPlayerHand(), "");
    // The reset has just emptied the hand; without this card DestroyModel would have nothing to
    // clear and the last check would prove nothing.
    model.AddCard(Card("1", "G"));
    model.DestroyModel();
    EXPECT_TRUE(model.Cards().empty());
}

TEST_F(GondelRulesModelsTest, TheLastPlayedCardAndTheResultsText) {
    GondelPlayCardData none;
    EXPECT_EQ(none.GetLastCardPlayed(), nullptr);
    EXPECT_EQ(none.ToString(), "");
    GondelPlayCardData two;
    two.PlayedCardData = {Card("5", "R"), Card("K", "G")};
    two.PlayableCards = GondelHand("B7|Y1");
    ASSERT_NE(two.GetLastCardPlayed(), nullptr);
    EXPECT_EQ(two.GetLastCardPlayed()->ToString(), "GK");
    // Each played card adds "Card Data -" and its text, then the playable cards follow with no
    // separator, so R5, GK and the hand B7|Y1 run together.
    EXPECT_EQ(two.ToString(), "Card Data -R5Card Data -GKB7|Y1");
}

TEST_F(GondelRulesModelsTest, TheMomentumModelAnnouncesEachUpdate) {
    MomentumModel model;
    // The streak is -1 until the first InitModel, which tells "not set" from a real streak of 0.
    EXPECT_EQ(model.WinStreak(), -1);
    int updates = 0;
    // The returned subscription must stay in scope, since the handler is removed when it is
    // destroyed.
    const auto subscription = model.OnDataUpdated.AddScoped([&] { ++updates; });
    model.InitModel(MomentumState::A, 5, 3, 4, true);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model.MomentumState(), MomentumState::A);
    EXPECT_EQ(model.MinLevel(), 5);
    EXPECT_EQ(model.WinStreak(), 3);
    EXPECT_EQ(model.WinsThreshold(), 4);
    EXPECT_TRUE(model.IsFirstTime());
    model.InitModel(ParseMomentumState("L"), 0, 0, 2, false);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(model.MomentumState(), MomentumState::L);
}

TEST_F(GondelRulesModelsTest, FlagListsSplitAtTheirSeparatorAndBlankMeansNone) {
    // The turn's instant booster flags split at ",", the offered boosters at
    // "|"; a blank text is no list at all.
    struct Row {
        std::string text;
        char separator;
        bool blank;
        std::vector<std::string> pieces;
    };
    // Blank means empty or white space, so a lone "," is not blank and splits into two empty
    // pieces. Empty pieces between separators are kept, as in "A||B", and a text without its
    // separator stays one piece.
    const std::vector<Row> rows = {
        {"SC,SW", ',', false, {"SC", "SW"}},
        {"SC", ',', false, {"SC"}},
        {"A||B", '|', false, {"A", "", "B"}},
        {"SC,SW", '|', false, {"SC,SW"}},
        {",", ',', false, {"", ""}},
        {"", ',', true, {}},
        {" \t ", ',', true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(GondelParamReader::IsBlank(row.text), row.blank);
        const BoosterNames names(row.text, row.separator);
        EXPECT_EQ(names.Empty(), row.blank);
        EXPECT_EQ(names.Items(), row.pieces);
    }
}
