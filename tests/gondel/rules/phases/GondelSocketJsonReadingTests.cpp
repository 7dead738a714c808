/*
 * Compares two ways of reading the same socket JSON: directly from the text, and through a parsed
 * engine::Json document. A freeze block is read both ways, and Seats turns each result into one
 * string, so a single comparison shows a difference in any field. Played-card results arrive
 * inside a decoded "S1" message and are held against the values written in their rows. The last
 * test calls the plain-member reader itself, which can answer, decline with an empty result, or
 * throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/data/Json.h"
#include "gondel/rules/cards/GondelPlayCardData.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "platform/common/LenientJson.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"
#include "support/EngineFixture.h"

// The socket JSON of the turn messages read while it is parsed must give what
// the parsed document gives, and leave to the document whatever it cannot
// read the same way.

namespace {

// Seats are written in the order the container gives them, so two readings that differ in order
// alone also differ here. A frozen-out seat 1 with 2 turns, 2 cards and the cards R5 and G7
// becomes "1=1,2,2,R5;G7; ".
std::string Seats(const GondelFreezeCardsData& data) {
    std::string text;
    for (const auto& [seat, entry] : data.PlayersFreezeCardData) {
        text += std::to_string(seat) + "=" + std::to_string(entry.IsFrozenOut) + "," +
                std::to_string(entry.FrozenOutTurnAmount) + "," +
                std::to_string(entry.AmountOfCardsFrozen) + ",";
        for (const Card& card : entry.FrozenCards)
            text += card.ToString() + ";";
        text += " ";
    }
    return text;
}

// What the document gives for the "fCd" block of text, "refused" when the
// text is not JSON or holds no block.
std::string FromDocument(const std::string& text) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which
    // ends as "refused" below.
    const engine::Json json =
        engine::Json::parse(SocketCommUtils::ConvertSocketJsonToActualJson(text), nullptr, false);
    const engine::Json* block = LenientJson::Member(&json, "fCd");
    if (json.is_discarded() || block == nullptr)
        return "refused";
    return Seats(GondelFreezeCardsData(block));
}

// The composite of a played card's result with text as its JSON.
MMessage PlayResult(const std::string& json) {
    MMessage message;
    // The inner braces form one composite, parameter 0 of the message. Its fields are R5|GK, an
    // empty one, B7|Y1 and the JSON, which makes the JSON field 3, the number named in the
    // refusal.
    EXPECT_TRUE(Decoder('{', '}', ',').Decode("S1{{R5|GK,,B7|Y1," + json + "}}", message));
    return message;
}

class GondelSocketJsonReadingTest : public EngineFixture {};

}  // namespace

TEST_F(GondelSocketJsonReadingTest, TheFreezeBlockReadWithoutADocumentEqualsTheDocument) {
    struct Row {
        std::string text;
        bool withoutDocument;  // false: left to the document
    };
    // The outer parentheses of each literal belong to the C++ raw string. In the text itself "("
    // and ")" stand for braces and "~" for the comma, so ("a":1~"b":2) is the object
    // {"a":1,"b":2}.
    const std::vector<Row> rows = {
        {R"(("fCd":("fPd":("1":("ifo":true~"fotl":2~"ct":2~"fc":"R5|G7")))))", true},
        {R"(("a":1~"fCd":("x":[("fPd":1)]~"fPd":("0":()~"2":("ct":1)))~"b":("fCd":5)))", true},
        // The newer names win by presence, whatever their value.
        {R"(("fCd":("fPd":("0":("cct":3~"cFc":"R1")~"1":("ct":("ct":4)~"cct":3~"fc":7~"cFc":"R1")))))",
         true},
        // Members of the wrong kind read as absent, a repeated member by its
        // last value, an entry that is not an object as the defaults.
        {R"(("fCd":("fPd":("0":("ifo":"yes"~"fotl":2.0~"ct":1.5~"fc":["R1"])~"1":5~"2":[("ct":1)]))))",
         true},
        {R"(("fCd":("fPd":("3":("ct":1~"ct":3~"ifo":true~"ifo":null~"fotl":4294967296~"fc":"Y2||B9|")))))",
         true},
        {R"(("fCd":null))", true},
        {R"(("fCd":[("fPd":("1":()))]))", true},
        {R"(("fCd":("fPd":[1~2])))", true},
        {R"(("fCd":()))", true},
        // What depends on the order of a parsed object's keys, or warns.
        {R"(("fCd":("fPd":("1":("ct":1)~"1":("ct":2)))))", false},
        {R"(("fCd":("fPd":("1":("ct":1)~"01":("ct":2)~"1":("ct":3)))))", false},
        {R"(("fCd":("fPd":("one":("ct":1)~"2":("ct":2)))))", false},
        {R"(("fCd":("fPd":("1":()))~"fCd":null))", false},
        {R"(("fCd":("fPd":("1":())~"fPd":("2":()))))", false},
        // Refusals.
        {R"(("fPd":("1":())))", false},
        {R"([("fCd":())])", false},
        {R"(("fCd":("fPd":("1":())))))", false},
        {R"(("fCd":("fPd":("1":())))x)", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto read = GondelFreezeCardsData::ReadSocketJsonBlock(row.text);
        EXPECT_EQ(read != nullptr, row.withoutDocument);
        // Seats never yields "refused", so a text read here but refused by the document fails the
        // comparison.
        if (read)
            EXPECT_EQ(Seats(*read), FromDocument(row.text));
    }
}

TEST_F(GondelSocketJsonReadingTest, APlayedCardsResultReadsAsItsDocumentWould) {
    struct Row {
        std::string json;
        std::string result;  // "-" for none
        std::string lucky;   // "-" for no lucky draw
        std::size_t frozenSeats = 0;
    };
    // An expected lucky draw of "" is not "-": null, 7 or an empty text still gives a draw, only
    // with an empty text, while a missing member gives none. For the result, null counts as
    // missing and the last repeat decides, so "R" then null gives "-".
    const std::vector<Row> rows = {
        {R"(("cCr":"R"~"lDc":"Y1|B2"))", "R", "Y1|B2"},
        {R"(("cCr":null))", "-", "-"},
        {R"(("cCr":"R"~"cCr":null))", "-", "-"},
        {R"(("cCr":null~"cCr":"G"~"other":("cCr":"x")))", "G", "-"},
        {R"(("cCr":5))", "5", "-"},
        {R"(("cCr":("a":[1~true])))", R"({"a":[1,true]})", "-"},
        {R"(("lDc":null))", "-", ""},
        {R"(("lDc":7~"cCr":"R"))", "R", ""},
        {R"(("lDc":""))", "-", ""},
        {R"(("fCd":("fPd":("1":("ct":1)))~"cCr":"R"))", "R", "-", 1},
        {R"(("fCd":()~"lDc":"G3"))", "-", "G3"},
        {R"(("fCd":"x"))", "-", "-"},
        {R"(["cCr"~"R"])", "-", "-"},
        {R"("text")", "-", "-"},
        {"()", "-", "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const MMessage message = PlayResult(row.json);
        const GondelPlayCardData read(MessageReadExtensions::GetComp(message.Params, 0));
        EXPECT_EQ(read.AdditionalData.value_or("-"), row.result);
        EXPECT_EQ(read.LuckyDraw ? read.LuckyDraw->ToString() : "-", row.lucky);
        EXPECT_EQ(read.FreezeCardsData ? read.FreezeCardsData->PlayersFreezeCardData.size() : 0,
                  row.frozenSeats);
        EXPECT_EQ(read.PlayableCards.ToString(), "B7|Y1");
    }
    // An object left open, characters after its end, an empty field, and a word without quotes.
    for (const std::string json : {R"(("cCr":"R")", R"(("cCr":"R"))x)", "", R"(("cCr":R))"}) {
        SCOPED_TRACE(json);
        const MMessage message = PlayResult(json);
        // Caught by hand because the message is checked too; EXPECT_THROW would check the type
        // alone.
        try {
            GondelPlayCardData(MessageReadExtensions::GetComp(message.Params, 0));
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& refusal) {
            EXPECT_STREQ(refusal.what(), "Param 3 is not socket JSON");
        }
    }
}

TEST_F(GondelSocketJsonReadingTest, PlainMembersAreTextsOrNullAndAnythingElseTakesTheDocument) {
    MMessage message;
    // The commas split this into parameters 0 to 5. Number 4 is an object left open, number 5 a
    // name without a value; both throw below.
    ASSERT_TRUE(
        Decoder('{', '}', ',')
            .Decode(R"(G8{("lDc":"Y1"~"fCd":null~"n":5),("lDc":5),("fCd":()),[1],("a":1,("lDc")})",
                    message));
    const ParamList& p = message.Params;
    using Kind = GondelParamReader::PlainMember::Kind;
    // Answers come in the order of the names asked, not of the text. The number under "n" was not
    // asked for, so it does not make the reader decline.
    const auto plain = GondelParamReader::ReadPlainMembers(p, 0, {"fCd", "lDc", "x"});
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->IsObject);
    EXPECT_EQ(plain->Members[0].Is, Kind::Null);
    EXPECT_EQ(plain->Members[1].Is, Kind::Text);
    EXPECT_EQ(plain->Members[1].Text, "Y1");
    EXPECT_EQ(plain->Members[2].Is, Kind::Absent);
    EXPECT_FALSE(GondelParamReader::ReadPlainMembers(p, 1, {"lDc"}));
    EXPECT_FALSE(GondelParamReader::ReadPlainMembers(p, 2, {"fCd"}));
    const auto array = GondelParamReader::ReadPlainMembers(p, 3, {"lDc"});
    ASSERT_TRUE(array);
    EXPECT_FALSE(array->IsObject);
    EXPECT_THROW(GondelParamReader::ReadPlainMembers(p, 4, {"lDc"}), std::invalid_argument);
    EXPECT_THROW(GondelParamReader::ReadPlainMembers(p, 5, {"lDc"}), std::invalid_argument);
    EXPECT_THROW(GondelParamReader::ReadPlainMembers(p, 9, {"lDc"}), std::out_of_range);
    // Five names in one call are refused, although parameter 0 itself was read without trouble
    // above.
    EXPECT_THROW(GondelParamReader::ReadPlainMembers(p, 0, {"a", "b", "c", "d", "e"}),
                 std::invalid_argument);
}
