#pragma once

#include <array>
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
// The text is copied into the message's arena (ParamArena) and read in one
// pass, sixty-four bytes at a time, that finds its separators and checks it
// as UTF-8 (only a frame with an ill-formed sequence is repaired and read
// again); the values are views into the arena's copy. Decoding allocates one or two blocks per
// message, never per value or per character, and the bytes need not outlive the call; a thread
// decodes into the arena of its last message again once nothing of that message is in use,
// allocating nothing. Stateless apart from the separators and that arena (one per thread); any
// thread.
class Decoder {
public:
    // Deeper nesting than this is refused: no real message comes near it, and
    // a hostile frame could otherwise nest tens of thousands of blocks.
    static constexpr int32_t MaxDepth = 64;

    // Separators are ASCII characters.
    Decoder(char startSeperator, char endSeperator, char paramSeperator);

    // Decodes bytes into out, replacing what it held. Returns false when the
    // bytes are not a message: a text shorter than two characters, a rest
    // whose first item is a value rather than a block (a "," or "}" before any
    // "{", or no "{" at all), or blocks nested deeper than MaxDepth. out.Code
    // holds the code whenever there were two characters, also on failure (for
    // the log line); out.Params is then empty.
    bool Decode(std::string_view bytes, MMessage& out) const;

private:
    enum class Outcome { Decoded, Refused, IllFormed };
    enum ByteKind : uint8_t { Plain, Separator, NonAscii };

    // Scans to the next separator from `from`, skipping well-formed UTF-8;
    // the text's size when there is none, npos at an ill-formed sequence.
    // Finds the opening brace; the blocks are read by a faster scan.
    std::size_t NextSeparator(std::string_view text, std::size_t from) const;
    Outcome DecodeRest(std::string_view rest, MMessage& out) const;

    char m_startSeperator;
    char m_endSeperator;
    char m_paramSeperator;
    std::array<ByteKind, 256> m_kinds{};
};
