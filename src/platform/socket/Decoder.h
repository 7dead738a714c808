#pragma once

#include <cstdint>
#include <string_view>

#include "platform/socket/MMessage.h"

// Reads one frame's bytes as a message. The grammar (with the game socket's
// separators "{", "}" and ","):
//
//   message = code rest        code = the first two UTF-16 units
//   rest    = nothing | block  block = "{" [item ("," item)*] "}"
//   item    = value | block    value = any run without a separator (may be "")
//
// What the commands rely on:
//   - "{}" is one empty value, "{a,}" is "a" and "";
//   - "{a,{b},c}" is "a", a composite of "b", then "c": a separator right
//     after a nested block adds no empty value, and text right after a block
//     without a separator is dropped;
//   - an unterminated block keeps the values completed before the end;
//   - anything after the outer block, and text before its "{", is ignored.
// Bytes that are not UTF-8 read as U+FFFD.
//
// Decoding allocates per value at most once (none for values of up to 15
// bytes, which share one block per message), never per character. Stateless
// apart from the separators; any thread.
class Decoder {
public:
    // Deeper nesting than this is refused: no real message comes near it, and
    // a hostile frame could otherwise nest tens of thousands of blocks.
    static constexpr int32_t MaxDepth = 64;

    // Separators are ASCII characters.
    Decoder(char startSeperator, char endSeperator, char paramSeperator)
        : m_startSeperator(startSeperator),
          m_endSeperator(endSeperator),
          m_paramSeperator(paramSeperator) {}

    // Decodes bytes into out, replacing what it held. Returns false when the
    // bytes are not a message: a text shorter than two characters, a rest
    // whose first item is a value rather than a block (a "," or "}" before any
    // "{", or no "{" at all), or blocks nested deeper than MaxDepth. out.Code
    // holds the code whenever there were two characters, also on failure (for
    // the log line); out.Params is then empty.
    bool Decode(std::string_view bytes, MMessage& out) const;

private:
    std::size_t FindSeparator(std::string_view text, std::size_t from) const;
    bool DecodeRest(std::string_view rest, MMessage& out) const;

    char m_startSeperator;
    char m_endSeperator;
    char m_paramSeperator;
};
