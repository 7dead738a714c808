/*
 * Holds SocketJsonReader to the nlohmann SAX parser, which reads the same text through
 * SocketJsonIterator and serves as the reference. The text is JSON with parentheses for object
 * braces and ~ for commas. Both parsers feed a Recorder, and the recorded event strings are
 * compared. Texts the reader does not take itself come back as NotPlain, and ReadOr then hands
 * them to the library.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/socket/SocketCommUtils.h"
#include "platform/socket/SocketJsonReader.h"

namespace {

// Writes down every event; stops (returns false) at event number stopAt.
struct Recorder {
    std::string events;
    int count = 0;
    // Counting starts at 0, so -1 matches no event and the recorder runs to the end.
    int stopAt = -1;

    bool Add(const std::string& event) {
        events += event + " ";
        // The event is written down before the answer is given, so the one that stops the parse is
        // part of the record. With stopAt 0 the first event is recorded and refused.
        return count++ != stopAt;
    }
    bool null() { return Add("null"); }
    bool boolean(bool value) { return Add(value ? "true" : "false"); }
    bool number_integer(nlohmann::json::number_integer_t value) {
        // The prefixes i and u keep signed and unsigned apart: -2 gives i-2 and 2 gives u2, so a
        // number reported through the wrong callback shows up as a difference.
        return Add("i" + std::to_string(value));
    }
    bool number_unsigned(nlohmann::json::number_unsigned_t value) {
        return Add("u" + std::to_string(value));
    }
    bool number_float(nlohmann::json::number_float_t, const std::string& text) {
        // Notes the source text, not the parsed double, which avoids comparing rounded values.
        return Add("f" + text);
    }
    bool string(std::string& value) { return Add("s'" + value + "'"); }
    bool binary(nlohmann::json::binary_t&) { return Add("binary"); }
    bool start_object(std::size_t) { return Add("{"); }
    bool key(std::string& name) { return Add("k'" + name + "'"); }
    bool end_object() { return Add("}"); }
    bool start_array(std::size_t) { return Add("["); }
    bool end_array() { return Add("]"); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        // A refusal leaves its mark among the events, so refused texts can be compared just like
        // accepted ones.
        return Add("error");
    }
};

bool LibraryParse(std::string_view text, Recorder& recorder) {
    return nlohmann::json::sax_parse(SocketCommUtils::SocketJsonIterator(text.begin()),
                                     SocketCommUtils::SocketJsonIterator(text.end()), &recorder);
}

using Outcome = SocketJsonReader::Outcome;

}  // namespace

TEST(SocketJsonReaderTest, WhatItReadsTheLibraryReadsWithTheSameEvents) {
    struct Row {
        std::string text;
        Outcome outcome;
    };
    // Several rows sit on a limit: 18446744073709551615 and -9223372036854775808 are the ends of
    // the 64-bit ranges and are read, while one step beyond either is NotPlain. The row with an
    // explicit size 4 keeps a zero byte after [1], and the last row nests one level deeper than
    // MaxDepth.
    const std::vector<Row> rows = {
        {R"(("fCd":("fPd":("1":("ifo":true~"fotl":2~"ct":2~"fc":"R5|G7")))))", Outcome::Read},
        {R"(("gEr": "M"~ "id": 12))", Outcome::Read},
        {" \t\r\n( \"a\" : [ 1 ~ -2 ~ 0 ~ -0 ~ null ~ false ~ \"\" ~ [] ~ () ] ) \n",
         Outcome::Read},
        {R"(["a(b)c~d"~18446744073709551615~-9223372036854775808])", Outcome::Read},
        {"7", Outcome::Read},
        {"\"text\"", Outcome::Read},
        {"null", Outcome::Read},
        {"[[[[(\"k\":[])]]]]", Outcome::Read},
        // Left to the library: what it reads another way or refuses.
        {"1.5", Outcome::NotPlain},
        {"1e3", Outcome::NotPlain},
        {"-", Outcome::NotPlain},
        {"01", Outcome::NotPlain},
        {"18446744073709551616", Outcome::NotPlain},
        {"-9223372036854775809", Outcome::NotPlain},
        {R"("a\"b")", Outcome::NotPlain},
        {"\"caf\xc3\xa9\"", Outcome::NotPlain},
        {"\"tab\there\"", Outcome::NotPlain},
        {"\xef\xbb\xbf[]", Outcome::NotPlain},
        {"", Outcome::NotPlain},
        {"   ", Outcome::NotPlain},
        {"(", Outcome::NotPlain},
        {R"(("a":1~))", Outcome::NotPlain},
        {R"([1~])", Outcome::NotPlain},
        {R"(("a" 1))", Outcome::NotPlain},
        {R"((1:2))", Outcome::NotPlain},
        {R"(("a":1)))", Outcome::NotPlain},
        {R"(("a":1] )", Outcome::NotPlain},
        {"[1 2]", Outcome::NotPlain},
        {"truex", Outcome::NotPlain},
        {"nul", Outcome::NotPlain},
        {"[true]x", Outcome::NotPlain},
        {"1x", Outcome::NotPlain},
        {"\"open", Outcome::NotPlain},
        {std::string("[1]\0", 4), Outcome::NotPlain},
        {std::string(SocketJsonReader::MaxDepth + 1, '[') +
             std::string(SocketJsonReader::MaxDepth + 1, ']'),
         Outcome::NotPlain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Recorder ours;
        EXPECT_EQ(SocketJsonReader::Read(row.text, ours), row.outcome);
        Recorder library;
        const bool libraryRead = LibraryParse(row.text, library);
        // Events are compared here only for texts read to the end. With NotPlain the reader may
        // have reported some before giving up, as it could for the 1 in [1 2].
        if (row.outcome == Outcome::Read) {
            EXPECT_TRUE(libraryRead);
            EXPECT_EQ(ours.events, library.events);
        }
        // Through ReadOr a text that is not plain gives the library's events
        // from the start, refusals included.
        Recorder either;
        // The fallback has to start with an empty recorder. Events kept from the abandoned attempt
        // would stand in front of the library's and break the comparison below.
        EXPECT_EQ(
            SocketJsonReader::ReadOr(
                row.text, either, [&](Recorder& fresh) { return LibraryParse(row.text, fresh); }),
            libraryRead);
        EXPECT_EQ(either.events, library.events);
    }
}

TEST(SocketJsonReaderTest, AHandlerThatStopsStopsItWhereItStopsTheLibrary) {
    const std::string text = R"(("a":[1~("b":null)]~"c":"d"))";
    // The text yields 12 events, numbered 0 to 11, and the loop stops at each of 0 to 9, the last
    // being the key c. With stopAt 3 both records end as { k'a' [ u1.
    for (int stopAt = 0; stopAt < 10; ++stopAt) {
        SCOPED_TRACE(stopAt);
        Recorder ours;
        ours.stopAt = stopAt;
        Recorder library;
        library.stopAt = stopAt;
        // Stopped is distinct from NotPlain: the text itself is fine, and it was the handler that
        // ended the read.
        EXPECT_EQ(SocketJsonReader::Read(text, ours), Outcome::Stopped);
        EXPECT_FALSE(LibraryParse(text, library));
        EXPECT_EQ(ours.events, library.events);
    }
}
