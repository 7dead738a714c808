#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text that came from a peer, made safe to put in a log line: a peer must not
// be able to write control sequences into the console or the bug-report log,
// nor make one line of megabytes.
class PeerText {
public:
    PeerText() = delete;

    // The most bytes of a peer's text kept in one log line.
    static constexpr size_t kMaxLogBytes = 4096;

    // text with C0 and C1 control characters and DEL written as escapes
    // ("\n", "\r", "\t", "\x1B", "\u009B"), the line and paragraph
    // separators U+2028, U+2029 and the bidirectional controls U+202A..U+202E
    // and U+2066..U+2069 as "\u2028" and the like, and every byte of an ill-formed
    // UTF-8 sequence as "\xNN"; well-formed characters stay as they are, so
    // the text stays on its line. The limit counts the escaped text: a result
    // longer than maxBytes is cut before the character or escape that would
    // pass it, with "… (N bytes in all)" added, N being text's length.
    static std::string ForLog(std::string_view text, size_t maxBytes = kMaxLogBytes);
    // The same, for text derived from a longer original (redacted, say): the
    // note gives bytesInAll, the original's length.
    static std::string ForLog(std::string_view text, size_t maxBytes, size_t bytesInAll);
};

}  // namespace engine
