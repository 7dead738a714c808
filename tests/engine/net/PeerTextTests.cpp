/*
 * Checks how PeerText::ForLog turns bytes into text that stays on one log line. One test runs a
 * table of inputs through it and compares each result with its exact escaped form; the other
 * checks where long text is cut and what is appended to it. The tests share no state.
 */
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
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         "a\\u2028b\\u2029c"},
        {"bidirectional embeddings and overrides",
         "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE",
         "\\u202A\\u202B\\u202C\\u202D\\u202E"},
        {"bidirectional isolates",
         "\xE2\x81\xA6"
         "x\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "\\u2066x\\u2067\\u2068\\u2069"},
        {"their neighbours stay", "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeerText::ForLog(c.in), c.out) << c.name;
}

TEST(PeerTextTest, LongTextIsCutBeforeTheCapWithoutSplittingAnEscape) {
    EXPECT_EQ(PeerText::kMaxLogBytes, 4096u);
    const std::string huge(100000, 'h');
    const std::string cut = PeerText::ForLog(huge);
    // The cap limits the escaped text alone: the marker comes on top of it, and its count is of
    // input bytes.
    EXPECT_EQ(cut, std::string(4096, 'h') + "\xE2\x80\xA6 (100000 bytes in all)");
    // An escape that would cross the cap is left out whole.
    EXPECT_EQ(PeerText::ForLog("abc\x1B", 5), "abc\xE2\x80\xA6 (4 bytes in all)");
    // The last character takes three bytes and 2 + 3 passes 4, so all of it goes.
    EXPECT_EQ(PeerText::ForLog("ab\xE2\x82\xAC", 4), "ab\xE2\x80\xA6 (5 bytes in all)");
    EXPECT_EQ(PeerText::ForLog("abcd", 4), "abcd");
}

}  // namespace
