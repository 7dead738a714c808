/*
 * Checks the conversion of JSON values to integers of a given width, both the number it gives and
 * the reason it reports when it gives none. A table pairs JSON text and a set of accepted inputs
 * with the expected outcome for three target types. Outcome turns a result into a short word or
 * the digits, so the table can hold plain strings. The tests run once for each kind of JSON
 * document. Values that the parser would not produce from text are built directly in code in the
 * last two tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonInteger.h"

using engine::ConvertJsonInteger;
using engine::JsonIntegerFault;
using engine::JsonIntegerInputs;

namespace {

// What a conversion gave, as the table writes it: the integer's digits, or
// the fault.
template <typename Int>
std::string Outcome(const engine::JsonIntegerResult<Int>& result) {
    // A result carries either a value or a fault; a value that comes with a fault fails the test
    // here, whatever the table expects.
    if (result.value) {
        EXPECT_EQ(result.fault, JsonIntegerFault::None);
        // to_string has no overload for the narrow types, so an int8_t is promoted and printed as
        // a number, -128 for instance, and not as a character.
        return std::to_string(*result.value);
    }
    switch (result.fault) {
        case JsonIntegerFault::WrongKind:
            return "kind";
        case JsonIntegerFault::OutOfRange:
            return "range";
        case JsonIntegerFault::BadText:
            return "text";
        case JsonIntegerFault::None:
            break;
    }
    // This text matches no expectation in the table, so a result that has neither a value nor a
    // reason shows up as a failure.
    return "no value and no fault";
}

// With nothing switched on, only JSON integers are accepted; the other sets each widen that. The
// plus sign has its own switch because "+42" is refused as plain decimal text and accepted only
// with leadingPlus.
constexpr JsonIntegerInputs kIntegers{};
constexpr JsonIntegerInputs kReals{.wholeReals = true};
constexpr JsonIntegerInputs kText{.decimalText = true};
constexpr JsonIntegerInputs kTextOrPlus{.decimalText = true, .leadingPlus = true};

struct Case {
    const char* json;
    JsonIntegerInputs inputs;
    // Each expectation is either the digits of the converted value or one of the fault words from
    // Outcome. The same input often differs by column: -1 converts for both signed types but is
    // "range" for uint64_t.
    const char* asInt32;
    const char* asInt64;
    const char* asUint64;
};

// clang-format off
const std::vector<Case> kCases = {
    // json                          inputs       int32          int64                   uint64
    {"0",                            kIntegers,   "0",           "0",                    "0"},
    {"2147483647",                   kIntegers,   "2147483647",  "2147483647",           "2147483647"},
    {"2147483648",                   kIntegers,   "range",       "2147483648",           "2147483648"},
    {"-2147483648",                  kIntegers,   "-2147483648", "-2147483648",          "range"},
    {"-2147483649",                  kIntegers,   "range",       "-2147483649",          "range"},
    {"-1",                           kIntegers,   "-1",          "-1",                   "range"},
    {"9223372036854775807",          kIntegers,   "range",       "9223372036854775807",  "9223372036854775807"},
    {"9223372036854775808",          kIntegers,   "range",       "range",                "9223372036854775808"},
    {"18446744073709551615",         kIntegers,   "range",       "range",                "18446744073709551615"},
    {"-9223372036854775808",         kIntegers,   "range",       "-9223372036854775808", "range"},
    // One past INT64_MIN or UINT64_MAX no longer parses as an integer.
    {"-9223372036854775809",         kIntegers,   "kind",        "kind",                 "kind"},
    {"18446744073709551616",         kIntegers,   "kind",        "kind",                 "kind"},
    // Reals only where asked for, and only whole ones the target holds.
    {"5.0",                          kIntegers,   "kind",        "kind",                 "kind"},
    {"5.0",                          kReals,      "5",           "5",                    "5"},
    {"-0.0",                         kReals,      "0",           "0",                    "0"},
    {"1.5",                          kReals,      "kind",        "kind",                 "kind"},
    {"-1.0",                         kReals,      "-1",          "-1",                   "kind"},
    {"2147483647.0",                 kReals,      "2147483647",  "2147483647",           "2147483647"},
    {"2147483648.0",                 kReals,      "kind",        "2147483648",           "2147483648"},
    {"-2147483648.0",                kReals,      "-2147483648", "-2147483648",          "kind"},
    {"-2147483649.0",                kReals,      "kind",        "-2147483649",          "kind"},
    {"9223372036854775808.0",        kReals,      "kind",        "kind",                 "9223372036854775808"},
    {"-9223372036854775808.0",       kReals,      "kind",        "-9223372036854775808", "kind"},
    {"18446744073709551616.0",       kReals,      "kind",        "kind",                 "kind"},
    {"1e300",                        kReals,      "kind",        "kind",                 "kind"},
    // Text only where asked for, as plain decimal digits of a value in range.
    {R"("42")",                      kIntegers,   "kind",        "kind",                 "kind"},
    {R"("42")",                      kReals,      "kind",        "kind",                 "kind"},
    {R"("42")",                      kText,       "42",          "42",                   "42"},
    {R"("-17")",                     kText,       "-17",         "-17",                  "text"},
    {R"("2147483648")",              kText,       "text",        "2147483648",           "2147483648"},
    {R"("9223372036854775808")",     kText,       "text",        "text",                 "9223372036854775808"},
    {R"("-9223372036854775808")",    kText,       "text",        "-9223372036854775808", "text"},
    {R"("18446744073709551616")",    kText,       "text",        "text",                 "text"},
    {R"("+42")",                     kText,       "text",        "text",                 "text"},
    {R"("+42")",                     kTextOrPlus, "42",          "42",                   "42"},
    {R"("+")",                       kTextOrPlus, "text",        "text",                 "text"},
    {R"("")",                        kText,       "text",        "text",                 "text"},
    {R"(" 42")",                     kText,       "text",        "text",                 "text"},
    {R"("42 ")",                     kText,       "text",        "text",                 "text"},
    {R"("12x")",                     kText,       "text",        "text",                 "text"},
    {R"("5.0")",                     kText,       "text",        "text",                 "text"},
    {R"("0x10")",                    kText,       "text",        "text",                 "text"},
    // Other kinds of value are never integers.
    {"true",                         kTextOrPlus, "kind",        "kind",                 "kind"},
    {"null",                         kTextOrPlus, "kind",        "kind",                 "kind"},
    {"[1]",                          kTextOrPlus, "kind",        "kind",                 "kind"},
    {R"({"a": 1})",                  kTextOrPlus, "kind",        "kind",                 "kind"},
};
// clang-format on

std::string Named(const Case& c) {
    // Names the row in failure messages. The inputs have to be part of it because the same JSON
    // text appears in several rows: "42" as a string is listed with three different sets.
    return std::string(c.json) + " (reals " + (c.inputs.wholeReals ? "on" : "off") + ", text " +
           (c.inputs.decimalText ? (c.inputs.leadingPlus ? "or +" : "on") : "off") + ")";
}

// The game's server documents keep their key order, its data files do not:
// both kinds of document convert alike.
template <typename Json>
class JsonIntegerTest : public ::testing::Test {};
using DocumentKinds = ::testing::Types<nlohmann::json, nlohmann::ordered_json>;
// Each test below is instantiated for both document types, with TypeParam standing for the current
// one.
TYPED_TEST_SUITE(JsonIntegerTest, DocumentKinds);

TYPED_TEST(JsonIntegerTest, ConvertsWithinTheTargetsRangeOrSaysWhyNot) {
    // The expectations do not stop the loop, so one run reports every failing row and column.
    for (const Case& c : kCases) {
        const TypeParam value = TypeParam::parse(c.json);
        EXPECT_EQ(Outcome(ConvertJsonInteger<int32_t>(value, c.inputs)), c.asInt32) << Named(c);
        EXPECT_EQ(Outcome(ConvertJsonInteger<int64_t>(value, c.inputs)), c.asInt64) << Named(c);
        EXPECT_EQ(Outcome(ConvertJsonInteger<uint64_t>(value, c.inputs)), c.asUint64) << Named(c);
    }
}

TYPED_TEST(JsonIntegerTest, NonFiniteRealsAreNeverIntegers) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // JSON text cannot express these values, so they are built from doubles. NaN needs its own
    // check because every ordered comparison with it is false: a test that only rejects values
    // below the minimum or above the maximum would let it pass, and converting it to an integer is
    // undefined.
    for (const double real : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf}) {
        const TypeParam value(real);
        EXPECT_EQ(Outcome(ConvertJsonInteger<int32_t>(value, kReals)), "kind") << real;
        EXPECT_EQ(Outcome(ConvertJsonInteger<int64_t>(value, kReals)), "kind") << real;
        EXPECT_EQ(Outcome(ConvertJsonInteger<uint64_t>(value, kReals)), "kind") << real;
    }
}

TYPED_TEST(JsonIntegerTest, IntegersBuiltInCodeConvertByValueNotByHowTheyAreStored) {
    // The parser stores non-negative integers unsigned; code may store them
    // signed, and small targets must still be checked against the value.
    EXPECT_EQ(Outcome(ConvertJsonInteger<uint64_t>(TypeParam(int64_t{5}))), "5");
    // A plain cast would turn -5 into 18446744073709551611, so the sign has to be checked before
    // the value is taken as unsigned.
    EXPECT_EQ(Outcome(ConvertJsonInteger<uint64_t>(TypeParam(int64_t{-5}))), "range");
    EXPECT_EQ(Outcome(ConvertJsonInteger<int8_t>(TypeParam(int64_t{-128}))), "-128");
    // 128 is one past the int8_t maximum of 127. Narrowing before the check would wrap it to -128,
    // which looks like a valid value.
    EXPECT_EQ(Outcome(ConvertJsonInteger<int8_t>(TypeParam(uint64_t{128}))), "range");
    EXPECT_EQ(Outcome(ConvertJsonInteger<uint16_t>(TypeParam(65535.0), kReals)), "65535");
    // 65535.0 is the largest whole real a uint16_t holds. One more is "kind", as for the other
    // reals that do not fit, and not "range".
    EXPECT_EQ(Outcome(ConvertJsonInteger<uint16_t>(TypeParam(65536.0), kReals)), "kind");
    // JsonInteger gives just an optional without the reason. Here 1 << 31 is 2147483648, one past
    // the int32_t maximum, so the result is empty.
    EXPECT_EQ(engine::JsonInteger<int32_t>(TypeParam(int64_t{1} << 31)), std::nullopt);
    EXPECT_EQ(engine::JsonInteger<int32_t>(TypeParam(int64_t{-7})), -7);
}

}  // namespace
