/*
 * Checks how composite parameters from the socket become goods. CompositeText turns a short text
 * into a composite tree, ParseGoodsList walks its children, and the result is compared through
 * Entries or read with a typed getter. Position 0 of a child is the code that selects the parser,
 * and later positions are fields whose meaning depends on the kind. A child that cannot be read is
 * left out while the ones after it are still parsed. The last test ties the set of socket parsers
 * to the JSON readers.
 */
#include "goods/QuarloGoodsParamsParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "goods/GoodsClock.h"
#include "goods/kinds/GoodBag.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "goods/kinds/GoodVoucher.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"
#include "support/EngineFixture.h"

namespace {

// Builds a composite from its wire-like text: "{{C,500,0},{G,3}}". Values
// are taken as they stand; "{}" is a composite with no children.
class CompositeText {
public:
    // Reads the one composite that begins at the first character. The braces have to balance,
    // since nothing here reports a missing one. The text needs to live only for this call, because
    // values are copied into strings.
    static std::shared_ptr<CompositeParam> Parse(std::string_view text) {
        CompositeText reader{text};
        return reader.Composite();
    }

private:
    explicit CompositeText(std::string_view text) : m_text(text) {}

    // Recursive descent over one shared cursor: on entry m_at stands on the opening brace, on
    // return it is one past the matching closing brace. The outer call can therefore go on right
    // behind a nested child.
    std::shared_ptr<CompositeParam> Composite() {
        auto composite = std::make_shared<CompositeParam>();
        ++m_at;  // '{'
        while (m_at < m_text.size() && m_text[m_at] != '}') {
            if (m_text[m_at] == '{') {
                composite->AddParam(Composite());
            } else {
                // A value runs to the next comma or closing brace. When the cursor already stands
                // on a comma the length is 0, so "{C,,0}" yields "C", an empty value and "0", and
                // later positions keep their numbers.
                const std::size_t end = m_text.find_first_of(",}", m_at);
                composite->AddValueParam(std::string(m_text.substr(m_at, end - m_at)));
                m_at = end;
            }
            if (m_text[m_at] == ',')
                ++m_at;
        }
        ++m_at;  // '}'
        return composite;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

class QuarloGoodsParamsParserTest : public EngineFixture {
protected:
    QuarloGoodsList Parse(std::string_view text) {
        // The temporary composite lives until the end of this statement, long enough for the
        // parser; the returned list must not refer back to it.
        return QuarloGoodsParamsParser::ParseGoodsList(*CompositeText::Parse(text));
    }
};

std::vector<std::string> Entries(const QuarloGoodsList& list) {
    std::vector<std::string> entries;
    for (const auto& good : list.Goods)
        entries.push_back(std::string(good->TypeCode()) + ":" + std::to_string(good->Quantity) +
                          ":" + std::to_string(good->ID));
    return entries;
}

TEST_F(QuarloGoodsParamsParserTest, CompositeForms) {
    struct Case {
        const char* composite;
        std::vector<std::string> goods;
    };
    // In these rows position 1 is the quantity and 2 the id. 5000000000 does not fit in 32 bits,
    // so the quantity has to be read as a 64-bit number. Two coins of the same id stay two
    // entries, as parsing does not stack.
    const Case cases[] = {
        {"{{C,500,0},{G,3}}", {"C:500:0", "G:3:0"}},  // a missing id reads as 0
        {"{{C,500,0},{C,200,0}}", {"C:500:0", "C:200:0"}},
        {"{{BX,2,7},5,{EG,10,0}}", {"BX:2:7", "EG:10:0"}},  // the plain child is no good
        {"{{C,5,}}", {"C:5:0"}},                            // an empty id reads as 0
        {"{{C,5000000000,0}}", {"C:5000000000:0"}},
        {"{{C,-3,0}}", {"C:-3:0"}},
        {"{{AC,7}}", {"AC:7:0"}},
        {"{{LB,2,9}}", {"LB:2:9"}},
        {"{{ZZ,1,1},{G,1,0}}", {"G:1:0"}},  // unknown code: skipped silently
        {"{{,1,1},{{C},1,1},{G,1,0}}", {"G:1:0"}},
        {"{}", {}},
        {"{{}}", {}},  // a composite child with no values: skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        EXPECT_EQ(Entries(Parse(c.composite)), c.goods);
    }
    // Declares the one error the whole table is expected to log, which comes from the "{{}}" row.
    // The "{}" row has no child to complain about.
    ExpectErrors({"An empty composite among the goods was skipped"});
}

TEST_F(QuarloGoodsParamsParserTest, MarkersSetFlags) {
    // "BC" and "BM" are children with a code only. Each sets its own flag on the list and leaves
    // no entry, so they never show up among the goods.
    const QuarloGoodsList bc = Parse("{{BC},{G,1,0}}");
    EXPECT_EQ(Entries(bc), (std::vector<std::string>{"G:1:0"}));
    EXPECT_TRUE(bc.PurchaseMission);
    EXPECT_FALSE(bc.MGAP);
    const QuarloGoodsList bm = Parse("{{BM}}");
    EXPECT_TRUE(bm.Goods.empty());
    EXPECT_TRUE(bm.MGAP);
}

// A good that cannot be read is left out with an error naming its code; the
// goods after it are still read.
TEST_F(QuarloGoodsParamsParserTest, FaultyGoodsAreLoggedAndSkipped) {
    struct Case {
        const char* composite;
        const char* error;
    };
    // Three groups of faults: a required position is missing, a composite stands where a value
    // belongs, or the text is no number in range. 2147483648 is one past the largest 32-bit id,
    // and 9223372036854775808 one past the largest 64-bit quantity. An id left off coins reads as
    // 0, but a missing or empty quantity is an error.
    const Case cases[] = {
        {"{{LB,1},{G,1,0}}", "Argument out of range caught while parsing good of type 'LB':\n"},
        {"{{C},{G,1,0}}", "Argument out of range caught while parsing good of type 'C':\n"},
        {"{{CT,3,0,17},{G,1,0}}",
         "Argument out of range caught while parsing good of type 'CT':\n"},
        {"{{CT,1,0,{x},2},{G,1,0}}", "Invalid cast caught while parsing good of type 'CT':\n"},
        {"{{C,{5},0},{G,1,0}}", "Invalid cast caught while parsing good of type 'C':\n"},
        {"{{C,abc,0},{G,1,0}}", "Invalid number caught while parsing good of type 'C':\n"},
        {"{{C,,0},{G,1,0}}", "Invalid number caught while parsing good of type 'C':\n"},
        {"{{C,1,2147483648},{G,1,0}}", "Invalid number caught while parsing good of type 'C':\n"},
        {"{{C,9223372036854775808,0},{G,1,0}}",
         "Invalid number caught while parsing good of type 'C'"},
        {"{{CD,1,3},{G,1,0}}", "Currently, card deck is not supported in any socket games."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        // Cleared for every row, so that the count of 1 and the first line below belong to this
        // row alone.
        Logs().Clear();
        EXPECT_EQ(Entries(Parse(c.composite)), (std::vector<std::string>{"G:1:0"}));
        // ASSERT leaves the test at once, which keeps the next line from indexing an empty log.
        ASSERT_EQ(Logs().Count(engine::LogType::Error), 1u);
        EXPECT_NE(Logs().Lines()[0].message.find(c.error), std::string::npos)
            << Logs().Lines()[0].message;
    }
    // The error of the last row is still in the log here, so the log check is switched off for
    // this test.
    DisableLogCheck();
}

TEST_F(QuarloGoodsParamsParserTest, ABagSkipsPositionTwo) {
    // "x" is no number, so reading position 2 as one would reject the bag. The id comes from
    // position 3 and the rarity from position 4.
    const QuarloGoodsList list = Parse("{{CT,3,x,17,2}}");
    const GoodBag* bag = list.GetGood<GoodBag>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Quantity, 3);
    EXPECT_EQ(bag->ID, 17);
    EXPECT_EQ(bag->Rarity, 2);
}

TEST_F(QuarloGoodsParamsParserTest, PacksReadEveryPositionOptionally) {
    // Unlike coins, a pack accepts a missing or empty position anywhere and reads it as 0, so
    // "{K}" alone is a pack. In the third pack four empty values keep 7 at position 6, where the
    // pack id is read.
    const QuarloGoodsList list = Parse("{{K,2,5,4,1,1,12,3,6,1},{K},{K,1,,,,,7}}");
    const auto packs = list.GetGoodsOfType<GoodCollectiblePack>();
    ASSERT_EQ(packs.size(), 3u);
    const GoodCollectiblePack& full = *packs[0];
    EXPECT_EQ(full.Quantity, 2);
    EXPECT_EQ(full.NumCardInPack, 5);
    EXPECT_EQ(full.MaxRarity, 4);
    EXPECT_EQ(full.MaxRarityNumCards, 1);
    EXPECT_EQ(full.AlbumId, 1);
    EXPECT_EQ(full.PackId, 12);
    // ID and PackId are both filled from position 6.
    EXPECT_EQ(full.ID, 12);
    EXPECT_EQ(full.NumberOfBonusCards, 3);
    EXPECT_EQ(full.RarityManiaBonus, 6);
    EXPECT_TRUE(full.IsJoker);
    // All nine fields were given non-zero values, so no position of this form sets IsBingo.
    EXPECT_FALSE(full.IsBingo);
    EXPECT_EQ(packs[1]->Quantity, 0);
    EXPECT_FALSE(packs[1]->IsJoker);
    EXPECT_EQ(packs[2]->ID, 7);
    EXPECT_EQ(packs[2]->MaxRarity, 0);
}

TEST_F(QuarloGoodsParamsParserTest, VoucherWithItsFilter) {
    const auto never = GoodsClock::Never();
    // Positions 4 to 6 are composites holding variants, sub-variants and the game mode. The second
    // voucher stops after its id and the third gives three empty composites; both must end with
    // the same filter as a default one.
    const QuarloGoodsList list =
        Parse("{{V,1,4,100,{classic,party},{},{solo}},{V,5000000000,2},{V,1,3,,{},{},{}}}");
    const auto vouchers = list.GetGoodsOfType<GoodVoucher>();
    ASSERT_EQ(vouchers.size(), 3u);
    const GoodVoucher& v = *vouchers[0];
    EXPECT_EQ(v.Quantity, 1);
    EXPECT_EQ(v.ID, 4);
    EXPECT_EQ(v.EntryCost, 100);
    EXPECT_EQ(v.TableFilterData.Variants, (std::set<std::string>{"classic", "party"}));
    EXPECT_TRUE(v.TableFilterData.SubVariants.empty());
    EXPECT_EQ(v.TableFilterData.GameModeType, "solo");
    EXPECT_EQ(v.VoucherType, "");
    // None of these positions carries an expiry, so a voucher from the socket does not run out.
    EXPECT_EQ(v.ExpiryDateTime, never);
    EXPECT_EQ(vouchers[1]->Quantity, 5'000'000'000LL);
    EXPECT_EQ(vouchers[1]->EntryCost, 0);
    EXPECT_TRUE(vouchers[1]->TableFilterData.Equals(TableFilterData()));
    EXPECT_TRUE(vouchers[2]->TableFilterData.Equals(TableFilterData()));
}

TEST_F(QuarloGoodsParamsParserTest, NullChildrenAreNoGoods) {
    // Built by hand, because the text form cannot express a null child. One null stands where a
    // good belongs, the other where the code of a good belongs.
    auto goods = std::make_shared<CompositeParam>();
    goods->AddParam(nullptr);
    goods->AddParam(CompositeText::Parse("{G,2,0}"));
    auto nullCode = std::make_shared<CompositeParam>();
    nullCode->AddParam(nullptr);
    nullCode->AddValueParam("1");
    goods->AddParam(nullCode);
    EXPECT_EQ(Entries(QuarloGoodsParamsParser::ParseGoodsList(*goods)),
              (std::vector<std::string>{"G:2:0"}));
    // Null children are passed over without a log line, unlike an empty composite.
    EXPECT_TRUE(Logs().Lines().empty());
}

TEST_F(QuarloGoodsParamsParserTest, RegistryHoldsTheSameKindsAsTheJsonOne) {
    const auto& socket = QuarloGoodsParamsParser::GoodParsers();
    const auto& json = QuarloGoodKinds::JsonReaders();
    // With equal sizes and unique codes, finding every socket code among the JSON ones proves that
    // both sets match. A kind registered on one side only fails here.
    ASSERT_EQ(socket.size(), json.size());
    for (const auto& [code, parser] : socket) {
        EXPECT_TRUE(json.contains(code)) << code;
        // Catches a parser registered under a code that is not its own.
        EXPECT_EQ(parser->TypeCode(), code);
    }
}

}  // namespace
