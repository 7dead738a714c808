/*
 * Pins down the text helpers with tables of inputs and expected results. One decode table serves
 * two tests: decoding must give the listed code points, and sanitizing the same bytes must give
 * text that decodes to those points and no longer changes. The UTF-16 tests measure and cut UTF-8
 * strings in UTF-16 units, including cuts through a surrogate pair. The rest covers white space,
 * hex digits and the text of booleans.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BoolText;
using engine::IsBlank;
using engine::IsEmptyOrWhiteSpace;
using engine::IsWhiteSpace;
using engine::LowerHex;
using engine::Utf16Length;
using engine::Utf16Substr;
using engine::Utf8Decode;
using engine::Utf8Sanitize;

// U+FFFD encoded as UTF-8. It takes three bytes, so replacing can lengthen a text: "a\x80z" grows
// from three bytes to five.
const std::string kFffd = "\xEF\xBF\xBD";

// The input is a std::string and not a C string, so a case can hold a NUL byte when it is built
// with an explicit length.
struct DecodeCase {
    const char* name;
    std::string input;
    std::u32string codePoints;
};

// Each maximal ill-formed subpart becomes exactly one U+FFFD.
const std::vector<DecodeCase> kDecodeCases = {
    {"empty", "", U""},
    {"ascii", "Gondel 1", U"Gondel 1"},
    {"two bytes", "\xC3\xA9", U"\u00E9"},
    {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
    {"four bytes", "\xF0\x9F\x83\x8F", U"\U0001F0CF"},
    {"highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"stray continuation", "a\x80z", U"a\uFFFDz"},
    {"two stray continuations", "\x80\xBF", U"\uFFFD\uFFFD"},
    {"lead without tail at end", "a\xE2\x82", U"a\uFFFD"},
    {"truncated then ascii", "\xF0\x9F\x83z", U"\uFFFDz"},
    {"truncated then new lead", "\xE2\x82\xC3\xA9", U"\uFFFD\u00E9"},
    {"overlong two bytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"encoded high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"invalid lead bytes", "\xF5\xFF\xFE", U"\uFFFD\uFFFD\uFFFD"},
    {"nul is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
};

// How many replacements appear depends on how far a sequence was well formed. F0 9F 83 is a
// correct start of a four-byte character, so cutting it off gives one U+FFFD. In ED A0 80 the A0
// may not follow ED, so the sequence breaks at once and the three bytes give three.
TEST(TextTest, Utf8DecodeTable) {
    for (const auto& c : kDecodeCases) {
        EXPECT_EQ(Utf8Decode(c.input), c.codePoints) << c.name;
    }
}

TEST(TextTest, SanitizeKeepsValidTextAndReplacesBadBytes) {
    EXPECT_EQ(Utf8Sanitize("K\xC3\xB6nig \xF0\x9F\x83\x8F"), "K\xC3\xB6nig \xF0\x9F\x83\x8F");
    EXPECT_EQ(Utf8Sanitize("a\x80z"), "a" + kFffd + "z");
    EXPECT_EQ(Utf8Sanitize("\xED\xA0\x80"), kFffd + kFffd + kFffd);
    EXPECT_EQ(Utf8Sanitize("ok\xE2\x82"), "ok" + kFffd);
    // Sanitized text decodes to the same code points and stays as it is.
    for (const auto& c : kDecodeCases) {
        // Runs over the malformed inputs too, so sanitizing is checked against the decoder and not
        // just against the strings written out above.
        const std::string clean = Utf8Sanitize(c.input);
        EXPECT_EQ(Utf8Decode(clean), c.codePoints) << c.name;
        EXPECT_EQ(Utf8Sanitize(clean), clean) << c.name;
    }
}

TEST(TextTest, Utf16LengthCountsPairsAsTwo) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    // Five bytes but two characters, both below U+10000, hence two units.
    EXPECT_EQ(Utf16Length("\xC3\xA9\xE2\x82\xAC"), 2);
    // One unit for the letter and two for the card, which lies above U+FFFF and needs a surrogate
    // pair.
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x83\x8F"), 3);
    EXPECT_EQ(Utf16Length("\x80\x80"), 2);  // each replaced byte is one unit
}

// Start and count are UTF-16 units, not bytes or code points.
struct SubstrCase {
    int32_t start;
    int32_t count;
    std::string expected;
};

// The units are numbered a = 0, é = 1, card = 2 and 3, b = 4. Start 2 with count 1 takes just the
// high half of the card, which cannot stand alone in UTF-8 and becomes U+FFFD. A negative start
// moves to 0 without shortening the count: -3 with count 2 still gives two units.
TEST(TextTest, Utf16SubstrTable) {
    // Units: a | é | [card high, card low] | b  (5 units)
    const std::string s =
        "a\xC3\xA9\xF0\x9F\x83\x8F"
        "b";
    const std::string card = "\xF0\x9F\x83\x8F";
    const std::vector<SubstrCase> cases = {
        {0, 5, s},
        {0, 2, "a\xC3\xA9"},
        {1, 1, "\xC3\xA9"},
        {2, 2, card},
        {2, 3, card + "b"},
        {0, 3, "a\xC3\xA9" + kFffd},  // ends after the high half
        {3, 2, kFffd + "b"},          // starts at the low half
        {3, 1, kFffd},
        {2, 1, kFffd},
        {4, 10, "b"},  // clamped at the end
        {5, 1, ""},
        {9, 1, ""},
        {-3, 2, "a\xC3\xA9"},  // negative start reads as 0
        {1, 0, ""},
        {1, -1, ""},
    };
    for (const auto& c : cases) {
        const std::string part = Utf16Substr(s, c.start, c.count);
        EXPECT_EQ(part, c.expected) << "start " << c.start << " count " << c.count;
    }
    // A part inside the string always spans the units asked for.
    for (int32_t start = 0; start < 5; ++start) {
        for (int32_t count = 0; start + count <= 5; ++count) {
            // Holds for cuts through the card as well, because U+FFFD is one unit, just like the
            // half it replaces.
            EXPECT_EQ(Utf16Length(Utf16Substr(s, start, count)), count)
                << "start " << start << " count " << count;
        }
    }
}

TEST(TextTest, IsWhiteSpaceMatchesTheUnicodeSet) {
    const std::vector<char32_t> white = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,
                                         0x85,   0xA0,   0x1680, 0x2000, 0x2005, 0x200A,
                                         0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    // Mostly neighbours of the white ranges and characters that look blank but do not count, such
    // as the zero-width space 0x200B.
    const std::vector<char32_t> notWhite = {0x00,   0x08,   0x0E,   0x1F,   'a',
                                            0x7F,   0x84,   0x86,   0x180E, 0x200B,
                                            0x200C, 0x2060, 0xFEFF, 0xFFFD, 0x1FFFF};
    for (char32_t c : white)
        EXPECT_TRUE(IsWhiteSpace(c)) << std::hex << uint32_t(c);
    for (char32_t c : notWhite)
        EXPECT_FALSE(IsWhiteSpace(c)) << std::hex << uint32_t(c);
    int count = 0;
    // Walks the whole code point range, so a wrong character that neither list names still changes
    // the total. The 25 are 0x09 to 0x0D (5), 0x2000 to 0x200A (11) and nine single ones.
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        count += IsWhiteSpace(c) ? 1 : 0;
    EXPECT_EQ(count, 25);
}

// IsBlank is the ASCII set only: text with a non-breaking space is not blank
// (IsEmptyOrWhiteSpace reads it as white space), nor is one with a NUL byte.
TEST(TextTest, IsBlankReadsOnlyAsciiWhiteSpace) {
    // Strings with a NUL are given a length, since a plain literal would end at the NUL and test
    // an empty or shorter text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {" ", true},
        {" \t\n\v\f\r", true},
        {"\r\n", true},
        {" a ", false},
        {"\xC2\xA0", false},
        {std::string("\0", 1), false},
        {std::string(" \0 ", 3), false},
        {"\x1F", false},
    };
    for (const auto& [text, blank] : cases)
        EXPECT_EQ(IsBlank(text), blank) << '"' << text << '"';
    EXPECT_TRUE(IsEmptyOrWhiteSpace("\xC2\xA0"));
}

TEST(TextTest, LowerHexWritesTwoDigitsAByte) {
    const std::vector<uint8_t> bytes = {0x00, 0x0F, 0xA0, 0xFF, 0x7B};
    // The leading zero of small bytes is kept: 0x0F gives "0f", so five bytes make ten digits.
    EXPECT_EQ(LowerHex(bytes), "000fa0ff7b");
    EXPECT_EQ(LowerHex({}), "");
}

TEST(TextTest, BoolTextIsCapitalised) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(BoolText(true), "True");
    EXPECT_STREQ(BoolText(false), "False");
}

}  // namespace
