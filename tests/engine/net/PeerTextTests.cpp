#include "engine/net/PeerText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PeerText;

TEST(PeerTextTest, ControlCharactersAndIllFormedBytesAreEscaped) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain text", "XX{a,b}", "XX{a,b}"},
        {"line breaks and tab", "a\nb\r\tc", "a\\nb\\r\\tc"},
        {"terminal sequence", "\x1B[2J\x07", "\\x1B[2J\\x07"},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
        {"C1 control",
         "\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"well-formed characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1"},
        {"stray continuation", "a\x80z", "a\\x80z"},
        {"truncated sequence", "a\xE2\x82", "a\\xE2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"encoded surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeerText::ForLog(c.in), c.out) << c.name;
}

TEST(PeerTextTest, LongTextIsCutBeforeTheCapWithoutSplittingAnEscape) {
    EXPECT_EQ(PeerText::kMaxLogBytes, 4096u);
    const std::string huge(100000, 'h');
    const std::string cut = PeerText::ForLog(huge);
    EXPECT_EQ(cut, std::string(4096, 'h') + "\xE2\x80\xA6 (100000 bytes in all)");
    // An escape that would cross the cap is left out whole.
    EXPECT_EQ(PeerText::ForLog("abc\x1B", 5), "abc\xE2\x80\xA6 (4 bytes in all)");
    EXPECT_EQ(PeerText::ForLog("ab\xE2\x82\xAC", 4), "ab\xE2\x80\xA6 (5 bytes in all)");
    EXPECT_EQ(PeerText::ForLog("abcd", 4), "abcd");
}

}  // namespace
