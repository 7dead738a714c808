#include "platform/socket/Decoder.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Text.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/ParamArena.h"
#include "platform/socket/SimpleParam.h"

namespace {

bool IsAsciiByte(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsAsciiByte);
}

// The length of the well-formed UTF-8 sequence that starts with the
// non-ASCII byte at s (Unicode's table of well-formed byte sequences, which
// engine::Utf8Sanitize keeps unchanged); 0 when it is ill-formed.
std::size_t WellFormedLength(const unsigned char* s, std::size_t left) {
    const unsigned char lead = s[0];
    std::size_t more = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        if (lead == 0xE0)
            low = 0xA0;  // overlong
        if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        if (lead == 0xF0)
            low = 0x90;  // overlong
        if (lead == 0xF4)
            high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (left <= more || s[1] < low || s[1] > high)
        return 0;
    for (std::size_t k = 2; k <= more; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
    }
    return more + 1;
}

// The bytes read past the end of a text by Separators, which the arena's copy
// of the text carries, filled with a byte that is not a separator.
constexpr std::size_t kScanPadding = 64;

// The positions of the separators of a text in order, found sixty-four bytes
// at a time as a bit mask, so that a short value costs a bit scan rather than
// a pass of its own. The same pass checks the text as UTF-8: a block of ASCII
// costs one more mask, and only its non-ASCII bytes are read one by one. The
// text must be followed by kScanPadding ASCII bytes that are not separators.
class Separators {
public:
    // Next's answer at an ill-formed UTF-8 sequence.
    static constexpr std::size_t IllFormed = std::string_view::npos;

    Separators(std::string_view text, std::size_t from, const char (&separators)[3])
        : m_text(text.data()), m_size(text.size()), m_base(from), m_checkedTo(from) {
#if defined(__SSE2__)
        for (int k = 0; k < 3; ++k)
            m_match[k] = _mm_set1_epi8(separators[k]);
#else
        for (const char c : separators)
            m_isSeparator[static_cast<unsigned char>(c)] = true;
#endif
        m_mask = m_base < m_size ? Load(m_base) : 0;
    }

    // The next separator's position; the text's size when there is none;
    // IllFormed when the text up to there holds an ill-formed sequence.
    std::size_t Next() {
        while (m_mask == 0) {
            if (m_illFormed)
                return IllFormed;
            m_base += 64;
            if (m_base >= m_size)
                return m_size;
            m_mask = Load(m_base);
        }
        // The padding holds no separator: every bit lies inside the text.
        const std::size_t at = m_base + static_cast<std::size_t>(__builtin_ctzll(m_mask));
        m_mask &= m_mask - 1;
        return at;
    }

private:
    // The separators of the 64 bytes at `at`, after checking their non-ASCII
    // bytes; none once the text is found ill-formed, so that Next stops
    // there.
    uint64_t Load(std::size_t at) {
        uint64_t mask = 0;
        uint64_t high = 0;
#if defined(__SSE2__)
        for (int part = 0; part < 4; ++part) {
            const __m128i chunk =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_text + at + 16 * part));
            const __m128i hits = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(chunk, m_match[0]), _mm_cmpeq_epi8(chunk, m_match[1])),
                _mm_cmpeq_epi8(chunk, m_match[2]));
            mask |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits)))
                    << (16 * part);
            high |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(chunk)))
                    << (16 * part);
        }
#else
        for (std::size_t k = 0; k < 64; ++k) {
            const auto c = static_cast<unsigned char>(m_text[at + k]);
            if (m_isSeparator[c])
                mask |= uint64_t{1} << k;
            if (c >= 0x80)
                high |= uint64_t{1} << k;
        }
#endif
        if (high != 0 && !Check(at, high)) {
            m_illFormed = true;
            return 0;
        }
        return mask;
    }

    // Checks the sequences that start at the non-ASCII bytes of the block at
    // `at` (bits of high), skipping the continuation bytes of a sequence
    // already checked; a sequence may run into the next block.
    bool Check(std::size_t at, uint64_t high) {
        const auto* s = reinterpret_cast<const unsigned char*>(m_text);
        for (; high != 0; high &= high - 1) {
            const std::size_t i = at + static_cast<std::size_t>(__builtin_ctzll(high));
            if (i < m_checkedTo)
                continue;
            const std::size_t length = WellFormedLength(s + i, m_size - i);
            if (length == 0)
                return false;
            m_checkedTo = i + length;
        }
        return true;
    }

    const char* m_text;
    std::size_t m_size;
    std::size_t m_base;       // where the bits of m_mask start
    std::size_t m_checkedTo;  // the end of the last sequence checked
    uint64_t m_mask = 0;      // separators from m_base not yet returned
    bool m_illFormed = false;
#if defined(__SSE2__)
    __m128i m_match[3];
#else
    bool m_isSeparator[256] = {};
#endif
};

// One open block while scanning: where its children start on the shared
// child stack, and the composite they go to (null for the outer block, whose
// children become the message's).
struct OpenBlock {
    std::size_t firstChild;
    CompositeParam* composite;
};

// The children of the open blocks, innermost last, as plain pointers into
// the message's arena, never ownership. Its storage is the thread's and kept
// from one decode to the next, so a drain of many messages allocates only
// what the messages keep; the cursor lives in the decode's own frame (the
// arena's writes cannot move it).
class ChildStack {
public:
    ChildStack() : m_data(t_storage.data()), m_capacity(t_storage.size()) {}
    ChildStack(const ChildStack&) = delete;
    ChildStack& operator=(const ChildStack&) = delete;

    void Push(Param* child) {
        if (m_size == m_capacity)
            Grow();
        m_data[m_size++] = child;
    }
    std::size_t Size() const { return m_size; }
    Param* const* From(std::size_t i) const { return m_data + i; }
    void Drop(std::size_t size) { m_size = size; }

private:
    void Grow() {
        t_storage.resize(std::max<std::size_t>(64, t_storage.size() * 2));
        m_data = t_storage.data();
        m_capacity = t_storage.size();
    }

    static thread_local std::vector<Param*> t_storage;
    Param** m_data;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};

thread_local std::vector<Param*> ChildStack::t_storage;

// The arena of the last message this thread decoded. Once nothing of that
// message is in use (this is the last reference), the next message is
// decoded into it again, keeping its memory: a drain whose messages are
// handled one by one allocates nothing per message. A message still in use
// keeps its arena, and the next one gets a new arena.
thread_local std::shared_ptr<ParamArena> t_lastArena;

std::shared_ptr<ParamArena> TakeArena(std::size_t sizeHint) {
    std::shared_ptr<ParamArena>& last = t_lastArena;
    if (last && last.use_count() == 1) {
        // Whatever the other owners did with it, on any thread, happened
        // before their references went.
        std::atomic_thread_fence(std::memory_order_acquire);
        last->Reset(sizeHint);
        return last;
    }
    last = std::make_shared<ParamArena>(sizeHint);
    return last;
}

}  // namespace

Decoder::Decoder(char startSeperator, char endSeperator, char paramSeperator)
    : m_startSeperator(startSeperator),
      m_endSeperator(endSeperator),
      m_paramSeperator(paramSeperator) {
    for (std::size_t c = 0x80; c < m_kinds.size(); ++c)
        m_kinds[c] = NonAscii;
    for (const char c : {startSeperator, endSeperator, paramSeperator})
        m_kinds[static_cast<unsigned char>(c)] = Separator;
}

std::size_t Decoder::NextSeparator(std::string_view text, std::size_t i) const {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time up to the first separator or non-ASCII byte.
    const __m128i start = _mm_set1_epi8(m_startSeperator);
    const __m128i end = _mm_set1_epi8(m_endSeperator);
    const __m128i param = _mm_set1_epi8(m_paramSeperator);
#endif
    while (i < size) {
#if defined(__SSE2__)
        if (size - i >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i separators =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, start), _mm_cmpeq_epi8(chunk, end)),
                             _mm_cmpeq_epi8(chunk, param));
            const int mask = _mm_movemask_epi8(_mm_or_si128(separators, chunk));
            if (mask == 0) {
                i += 16;
                continue;
            }
            i += static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
#endif
        const ByteKind kind = m_kinds[s[i]];
        if (kind == Plain) {
            ++i;
        } else if (kind == Separator) {
            return i;
        } else {
            const std::size_t length = WellFormedLength(s + i, size - i);
            if (length == 0)
                return std::string_view::npos;
            i += length;
        }
    }
    return size;
}

bool Decoder::Decode(std::string_view bytes, MMessage& out) const {
    out.Code.clear();
    if (!out.Params.empty())
        out.Params = ParamList();

    if (bytes.size() >= 2 && IsAsciiByte(bytes[0]) && IsAsciiByte(bytes[1])) {
        out.Code.assign(bytes.data(), 2);
        const Outcome outcome = DecodeRest(bytes.substr(2), out);
        if (outcome != Outcome::IllFormed)
            return outcome == Outcome::Decoded;
        // Repairing changes no ASCII byte, so the tree keeps its shape; only
        // the values with a bad sequence differ.
        const std::string repaired = engine::Utf8Sanitize(bytes.substr(2));
        return DecodeRest(repaired, out) == Outcome::Decoded;
    }

    std::string sanitized;
    std::string_view text = bytes;
    if (!IsAscii(bytes)) {
        sanitized = engine::Utf8Sanitize(bytes);
        text = sanitized;
    }
    // The code counts UTF-16 units: a leading non-ASCII character takes one
    // unit (two above U+FFFF); a surrogate pair cut by the code leaves U+FFFD
    // on each side, as UTF-16 text would.
    if (engine::Utf16Length(text) < 2)
        return false;
    out.Code = engine::Utf16Substr(text, 0, 2);
    const std::string rest = engine::Utf16Substr(text, 2, std::numeric_limits<int32_t>::max());
    return DecodeRest(rest, out) == Outcome::Decoded;
}

Decoder::Outcome Decoder::DecodeRest(std::string_view rest, MMessage& out) const {
    if (rest.empty())
        return Outcome::Decoded;

    // Every real message opens its block at once.
    const std::size_t open = rest[0] == m_startSeperator ? 0 : NextSeparator(rest, 0);
    if (open == std::string_view::npos)
        return Outcome::IllFormed;
    if (open == rest.size() || rest[open] != m_startSeperator)
        return Outcome::Refused;

    // The message's list takes this reference over once the outer block
    // closes, so a message costs one count of the arena.
    std::shared_ptr<ParamArena> keep = TakeArena(rest.size());
    ParamArena* const arena = keep.get();
    // The values view the arena's copy of the text, which lives as long as
    // any part of the tree does.
    const char separators[3] = {m_startSeperator, m_endSeperator, m_paramSeperator};
    char fill = 0;
    while (fill == separators[0] || fill == separators[1] || fill == separators[2])
        ++fill;
    rest = arena->KeepText(rest, kScanPadding, fill);
    Separators next(rest, open + 1, separators);
    ChildStack children;

    // The open blocks, innermost last; whether the last thing read in the
    // innermost one was a nested block (after which a separator adds no
    // empty value) needs no stack: it is known again when that block closes.
    OpenBlock blocks[MaxDepth];
    int32_t depth = 0;
    bool afterBlock = false;

    auto addValue = [&](std::size_t from, std::size_t to) {
        children.Push(&arena->AddValue(std::string_view(rest.data() + from, to - from)));
    };
    // Gives the innermost open block its children, which lie on top of the
    // child stack.
    auto closeBlock = [&] {
        const OpenBlock block = blocks[--depth];
        Param* const* first = children.From(block.firstChild);
        const std::size_t count = children.Size() - block.firstChild;
        if (block.composite != nullptr)
            arena->FillList(*block.composite, first, count);
        else
            arena->FillList(out.Params, first, count, std::move(keep));  // closed last
        children.Drop(block.firstChild);
    };

    blocks[depth++] = OpenBlock{0, nullptr};
    std::size_t start = open + 1;
    while (depth > 0) {
        const std::size_t p = next.Next();
        if (p == rest.size())
            break;  // unterminated: what was completed stays
        if (p == Separators::IllFormed)
            return Outcome::IllFormed;  // read again repaired; the arena is reset then
        const char c = rest[p];
        if (c == m_paramSeperator) {
            if (!afterBlock)
                addValue(start, p);
            afterBlock = false;
        } else if (c == m_startSeperator) {
            if (depth >= MaxDepth)
                return Outcome::Refused;
            // Text between the last separator and the "{" is dropped.
            CompositeParam& composite = arena->AddComposite();
            children.Push(&composite);
            blocks[depth++] = OpenBlock{children.Size(), &composite};
            afterBlock = false;
        } else {
            if (!afterBlock)
                addValue(start, p);
            closeBlock();
            afterBlock = true;
        }
        start = p + 1;
    }
    // The outer block's closing brace ends the message (the rest is ignored);
    // at the end of the text, blocks still open keep what they completed.
    while (depth > 0)
        closeBlock();
    return Outcome::Decoded;
}
