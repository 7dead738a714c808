#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/socket/SocketCommUtils.h"

// Reads the socket JSON of a message parameter ("~", "(", ")" for ",", "{",
// "}") into a handler of nlohmann-json's SAX interface (null, boolean,
// number_integer, number_unsigned, string, start_object, key, end_object,
// start_array, end_array), the events in the order the library's SAX parser
// gives them. It allocates nothing beyond a text value longer than the small
// string buffer, where the library's parser grows its token buffers on every
// parse.
//
// It reads only plain JSON: texts of printable ASCII without escapes,
// integers that fit 64 bits, true, false, null, at most MaxDepth deep. For
// anything else, malformed text included, it answers NotPlain without
// deciding: the caller parses with the library then, from a fresh handler,
// so that acceptance, refusals and their messages stay the library's.
//
//   MyHandler handler;
//   const bool parsed = SocketJsonReader::ReadOr(text, handler, [&](MyHandler& fresh) {
//       return engine::Json::sax_parse(SocketJsonIterator(text.begin()),
//                                      SocketJsonIterator(text.end()), &fresh);
//   });
class SocketJsonReader {
public:
    SocketJsonReader() = delete;

    static constexpr int MaxDepth = 64;

    enum class Outcome {
        Read,      // the whole text, every event delivered
        Stopped,   // a handler call returned false; the library would stop too
        NotPlain,  // not read to the end: left to the library (events may have been delivered)
    };

    template <class Handler>
    static Outcome Read(std::string_view text, Handler& handler) {
        Cursor cursor{text};
        std::string buffer;
        uint64_t inObject = 0;  // bit d: the container at depth d + 1 is an object
        int depth = 0;
        cursor.SkipSpace();
        for (;;) {
            // A value.
            const char c = cursor.Peek();
            if (c == '{' || c == '[') {
                cursor.Next();
                if (depth == MaxDepth)
                    return Outcome::NotPlain;
                const bool object = c == '{';
                if (!(object ? handler.start_object(std::size_t(-1))
                             : handler.start_array(std::size_t(-1))))
                    return Outcome::Stopped;
                inObject =
                    object ? inObject | (uint64_t{1} << depth) : inObject & ~(uint64_t{1} << depth);
                ++depth;
                cursor.SkipSpace();
                if (cursor.Peek() == (object ? '}' : ']')) {
                    cursor.Next();
                    if (!(object ? handler.end_object() : handler.end_array()))
                        return Outcome::Stopped;
                    --depth;
                } else {
                    if (object) {
                        const Outcome key = Key(cursor, buffer, handler);
                        if (key != Outcome::Read)
                            return key;
                    }
                    continue;
                }
            } else {
                const Outcome value = Scalar(cursor, buffer, handler);
                if (value != Outcome::Read)
                    return value;
            }
            // After a value: the next member or element, or closing ones.
            for (;;) {
                cursor.SkipSpace();
                if (depth == 0)
                    return cursor.AtEnd() ? Outcome::Read : Outcome::NotPlain;
                const bool object = (inObject >> (depth - 1)) & 1;
                const char after = cursor.Peek();
                if (after == ',') {
                    cursor.Next();
                    cursor.SkipSpace();
                    if (object) {
                        const Outcome key = Key(cursor, buffer, handler);
                        if (key != Outcome::Read)
                            return key;
                    }
                    break;
                }
                if (after != (object ? '}' : ']'))
                    return Outcome::NotPlain;
                cursor.Next();
                if (!(object ? handler.end_object() : handler.end_array()))
                    return Outcome::Stopped;
                --depth;
            }
        }
    }

    // Read, and for a text that is not plain libraryParse(handler) with the
    // handler back in the state it came in: what the library's sax_parse
    // gives, true for the whole text read, false when a handler call stopped
    // it (or the library's parse failed).
    template <class Handler, class Parse>
    static bool ReadOr(std::string_view text, Handler& handler, Parse&& libraryParse) {
        const Handler initial = handler;
        switch (Read(text, handler)) {
            case Outcome::Read:
                return true;
            case Outcome::Stopped:
                return false;
            case Outcome::NotPlain:
                break;
        }
        handler = initial;
        return libraryParse(handler);
    }

private:
    struct Cursor {
        std::string_view text;
        std::size_t at = 0;

        bool AtEnd() const { return at == text.size(); }
        // The turned character at the cursor, '\0' at the end.
        char Peek() const { return AtEnd() ? '\0' : SocketCommUtils::Turned(text[at]); }
        void Next() { ++at; }
        void SkipSpace() {
            while (!AtEnd() &&
                   (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
                ++at;
        }
    };

    // A string's characters into buffer, the cursor on its opening quote.
    static bool String(Cursor& cursor, std::string& buffer) {
        if (cursor.Peek() != '"')
            return false;
        cursor.Next();
        buffer.clear();
        for (;;) {
            if (cursor.AtEnd())
                return false;
            const char c = cursor.Peek();
            cursor.Next();
            if (c == '"')
                return true;
            if (c == '\\' || c < 0x20 || c > 0x7E)
                return false;
            buffer += c;
        }
    }

    // A member's key and its colon, the cursor on the key.
    template <class Handler>
    static Outcome Key(Cursor& cursor, std::string& buffer, Handler& handler) {
        if (!String(cursor, buffer))
            return Outcome::NotPlain;
        cursor.SkipSpace();
        if (cursor.Peek() != ':')
            return Outcome::NotPlain;
        cursor.Next();
        cursor.SkipSpace();
        return handler.key(buffer) ? Outcome::Read : Outcome::Stopped;
    }

    static bool Word(Cursor& cursor, std::string_view word) {
        if (cursor.text.substr(cursor.at, word.size()) != word)
            return false;
        cursor.at += word.size();
        return true;
    }

    template <class Handler>
    static Outcome Scalar(Cursor& cursor, std::string& buffer, Handler& handler) {
        const char c = cursor.Peek();
        bool accepted = true;
        if (c == '"') {
            if (!String(cursor, buffer))
                return Outcome::NotPlain;
            accepted = handler.string(buffer);
        } else if (c == 't' || c == 'f' || c == 'n') {
            if (Word(cursor, "true"))
                accepted = handler.boolean(true);
            else if (Word(cursor, "false"))
                accepted = handler.boolean(false);
            else if (Word(cursor, "null"))
                accepted = handler.null();
            else
                return Outcome::NotPlain;
            // "truex" and the like are the library's to refuse.
            const char next = cursor.Peek();
            if (next >= 'a' && next <= 'z')
                return Outcome::NotPlain;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t from = cursor.at;
            if (c == '-')
                cursor.Next();
            const std::size_t digits = cursor.at;
            while (!cursor.AtEnd() && cursor.Peek() >= '0' && cursor.Peek() <= '9')
                cursor.Next();
            const std::size_t count = cursor.at - digits;
            const char next = cursor.Peek();
            // Reals, leading zeros and what follows a number without a
            // separator are left to the library.
            if (count == 0 || (count > 1 && cursor.text[digits] == '0') || next == '.' ||
                next == 'e' || next == 'E' || (next >= '0' && next <= '9') ||
                (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '-' ||
                next == '+')
                return Outcome::NotPlain;
            const char* first = cursor.text.data() + from;
            const char* last = cursor.text.data() + cursor.at;
            if (c == '-') {
                int64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                if (read.ec != std::errc() || read.ptr != last)
                    return Outcome::NotPlain;
                accepted = handler.number_integer(value);
            } else {
                uint64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                if (read.ec != std::errc() || read.ptr != last)
                    return Outcome::NotPlain;
                accepted = handler.number_unsigned(value);
            }
        } else {
            return Outcome::NotPlain;
        }
        return accepted ? Outcome::Read : Outcome::Stopped;
    }
};
