/*
 * Pins down how MessageReadExtensions reads values by position from parameter lists and
 * composites, built by hand or decoded from text. The main concern is which problems give a
 * default and which throw: a missing position throws std::out_of_range in the plain getters, while
 * a wrong kind or unreadable text throws std::invalid_argument. The TryGet readers replace some of
 * these cases with the caller's default.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SimpleParam.h"

namespace {

using R = MessageReadExtensions;

std::shared_ptr<CompositeParam> CompOf(std::initializer_list<const char*> values) {
    auto c = std::make_shared<CompositeParam>();
    for (const char* v : values)
        c->AddValueParam(std::string(v));
    return c;
}

TEST(MessageReadExtensionsTest, TryGetIntDefaultsPastTheEndAndForEmptyOnly) {
    auto three = CompOf({"1", "2", "3"});
    EXPECT_EQ(R::TryGetInt(*three, 7, -1), -1);
    EXPECT_EQ(R::TryGetInt(*three, 2, -1), 3);
    EXPECT_EQ(R::TryGetInt(*CompOf({""}), 0, 9), 9);
    EXPECT_THROW(R::TryGetInt(*CompOf({"x"}), 0, 9), std::invalid_argument);
    // The default covers positions past the end, such as 7 of 3, but a negative position still
    // throws.
    EXPECT_THROW(R::TryGetInt(*three, -1, 9), std::out_of_range);

    auto withEmptyComposite = std::make_shared<CompositeParam>();
    // The child at 0 is itself a composite holding one empty value. It counts as empty, so the
    // default 4 is returned.
    withEmptyComposite->AddParam(CompOf({""}));
    EXPECT_EQ(R::TryGetInt(*withEmptyComposite, 0, 4), 4);
}

TEST(MessageReadExtensionsTest, TryGetBoolDefaultsOnlyPastTheEnd) {
    EXPECT_FALSE(R::TryGetBool(*CompOf({"0"}), 0, true));
    EXPECT_TRUE(R::TryGetBool(*CompOf({"-3"}), 0, false));
    EXPECT_TRUE(R::TryGetBool(*CompOf({"0"}), 1, true));
    // Differs from TryGetInt: an empty value at an existing position throws here and does not give
    // the default.
    EXPECT_THROW(R::TryGetBool(*CompOf({""}), 0, true), std::invalid_argument);
}

TEST(MessageReadExtensionsTest, IntegerParsing) {
    struct Case {
        const char* text;
        // Says whether ToInt accepts the text; value is compared only then. The last row,
        // 2147483648, is a valid number but one too large for 32 bits.
        bool ok32;
        int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {" \t-17\r\n", true, -17},
        {"+5", true, 5},
        {"007", true, 7},
        {"", false, 0},
        {" ", false, 0},
        {"+-1", false, 0},
        {"- 1", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 2147483648LL},
    };
    for (const Case& c : cases) {
        SimpleParam p{std::string(c.text)};
        if (c.ok32) {
            EXPECT_EQ(R::ToInt(p), c.value) << '"' << c.text << '"';
        } else {
            // Overflow and malformed text raise the same exception, so a caller cannot tell them
            // apart by type.
            EXPECT_THROW(R::ToInt(p), std::invalid_argument) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(R::ToLong(SimpleParam(std::string("2147483648"))), 2147483648LL);
    EXPECT_EQ(R::ToLong(SimpleParam(std::string("-9223372036854775808"))),
              std::numeric_limits<int64_t>::min());
    EXPECT_THROW(R::ToLong(SimpleParam(std::string("9223372036854775808"))), std::invalid_argument);
    EXPECT_TRUE(R::ToBool(SimpleParam(std::string("2"))));
    EXPECT_FALSE(R::ToBool(SimpleParam(std::string(" 0 "))));
}

TEST(MessageReadExtensionsTest, PositionalReadersOnADecodedMessage) {
    MMessage m;
    // Gives five parameters: 12, a composite, 9876543210, 1 and an empty one after the last comma.
    // The composite holds a, an empty value and a nested composite with z.
    ASSERT_TRUE(Decoder('{', '}', ',').Decode("P1{12,{a,,{z}},9876543210,1,}", m));
    EXPECT_EQ(R::GetInt(m.Params, 0), 12);
    EXPECT_EQ(R::GetSimple(m.Params, 0).Value(), "12");
    const CompositeParam& comp = R::GetComp(m.Params, 1);
    EXPECT_EQ(R::GetString(comp, 0), "a");
    EXPECT_EQ(R::GetString(comp, 1), "");
    EXPECT_TRUE(R::IsComp(comp, 2));
    EXPECT_FALSE(R::IsComp(comp, 0));
    // Position 3 is past the end of the composite and gives false, whereas the same question on a
    // parameter list throws, as checked further down.
    EXPECT_FALSE(R::IsComp(comp, 3));
    EXPECT_EQ(R::GetString(R::GetComp(comp, 2), 0), "z");
    // The third entry is the nested {z}. A composite's own text is empty, so z does not appear in
    // the list.
    EXPECT_EQ(R::ToStringList(comp), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(R::GetLong(m.Params, 2), 9876543210LL);
    // The same parameter reads well as a long, but 9876543210 is beyond the 32-bit range.
    EXPECT_THROW(R::GetInt(m.Params, 2), std::invalid_argument);
    EXPECT_TRUE(R::GetBool(m.Params, 3));
    EXPECT_EQ(R::GetString(m.Params, 4), "");

    EXPECT_THROW(R::Get(m.Params, 5), std::out_of_range);
    EXPECT_THROW(R::IsComp(m.Params, 5), std::out_of_range);
    EXPECT_THROW(R::GetComp(m.Params, 0), std::invalid_argument);
    EXPECT_THROW(R::GetSimple(m.Params, 1), std::invalid_argument);
    EXPECT_EQ(R::GetString(m.Params, 1), "");  // a composite's own text

    EXPECT_TRUE(R::ContainsIndex(m.Params, 4));
    EXPECT_FALSE(R::ContainsIndex(m.Params, 5));
    EXPECT_FALSE(R::ContainsIndex(m.Params, -1));
    EXPECT_FALSE(R::IsNullOrEmpty(m.Params));
    // The cast selects the overload that takes a pointer; a null list counts as empty.
    EXPECT_TRUE(R::IsNullOrEmpty(static_cast<const ParamList*>(nullptr)));
}

TEST(MessageReadExtensionsTest, EmptinessIsRecursiveOverValues) {
    EXPECT_TRUE(R::IsEmpty(static_cast<const Param*>(nullptr)));
    EXPECT_TRUE(R::IsEmptyComp(ParamList{}));
    auto nested = std::make_shared<CompositeParam>();
    nested->AddParam(CompOf({"", ""}));
    nested->AddParam(nullptr);
    nested->AddValueParam(std::string());
    // A composite of empty values, a null child and an empty string add up to empty: having
    // children is not enough to count as filled.
    EXPECT_TRUE(R::IsEmptyComp(*nested));
    nested->AddParam(CompOf({"", "x"}));
    // A single x two levels down is enough to make the whole tree count as filled.
    EXPECT_FALSE(R::IsEmptyComp(*nested));
}

TEST(MessageReadExtensionsTest, NullChildrenFailAsTheWrongKind) {
    ParamList list{nullptr};
    // Get hands the null entry back as it is; it is GetString, which needs a value, that throws.
    EXPECT_EQ(R::Get(list, 0), nullptr);
    EXPECT_THROW(R::GetString(list, 0), std::invalid_argument);
    EXPECT_FALSE(R::IsComp(list, 0));
}

}  // namespace
