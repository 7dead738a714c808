#include "platform/socket/Decoder.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"

namespace {

bool IsAsciiByte(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsAsciiByte);
}

// One open block while scanning: where its children start on the shared
// child stack, the composite they go to (null for the outer block, whose
// children become the message's), and whether the last thing read in it was
// a nested block.
struct OpenBlock {
    std::size_t firstChild = 0;
    CompositeParam* composite = nullptr;
    bool afterBlock = false;
};

// Scratch space reused by every decode on this thread, so that a drain of
// many messages allocates only what the messages keep.
struct Scratch {
    std::vector<std::shared_ptr<Param>> children;
    std::vector<OpenBlock> blocks;

    void Clear() {
        children.clear();
        blocks.clear();
    }
};

thread_local Scratch t_scratch;

// Clears the scratch on every way out, so no parameter outlives its message
// through it.
struct ScratchGuard {
    Scratch& scratch;
    ~ScratchGuard() { scratch.Clear(); }
};

}  // namespace

std::size_t Decoder::FindSeparator(std::string_view text, std::size_t from) const {
    const char* data = text.data();
    const std::size_t size = text.size();
    for (std::size_t i = from; i < size; ++i) {
        const char c = data[i];
        if (c == m_paramSeperator || c == m_startSeperator || c == m_endSeperator)
            return i;
    }
    return std::string_view::npos;
}

bool Decoder::Decode(std::string_view bytes, MMessage& out) const {
    out.Code.clear();
    out.Params.clear();

    std::string sanitized;
    std::string_view text = bytes;
    if (!IsAscii(bytes)) {
        sanitized = engine::Utf8Sanitize(bytes);
        text = sanitized;
    }

    if (text.size() >= 2 && IsAsciiByte(text[0]) && IsAsciiByte(text[1])) {
        out.Code.assign(text.substr(0, 2));
        return DecodeRest(text.substr(2), out);
    }
    // The code counts UTF-16 units: a leading non-ASCII character takes one
    // unit (two above U+FFFF); a surrogate pair cut by the code leaves U+FFFD
    // on each side, as UTF-16 text would.
    if (engine::Utf16Length(text) < 2)
        return false;
    out.Code = engine::Utf16Substr(text, 0, 2);
    const std::string rest = engine::Utf16Substr(text, 2, std::numeric_limits<int32_t>::max());
    return DecodeRest(rest, out);
}

bool Decoder::DecodeRest(std::string_view rest, MMessage& out) const {
    if (rest.empty())
        return true;

    const std::size_t open = FindSeparator(rest, 0);
    if (open == std::string_view::npos || rest[open] != m_startSeperator)
        return false;

    // Every value is added at a "," or a "}", so their count bounds the
    // number of values; all values of the message share one block.
    std::size_t valueBound = 0;
    for (std::size_t i = open + 1; i < rest.size(); ++i) {
        if (rest[i] == m_paramSeperator || rest[i] == m_endSeperator)
            ++valueBound;
    }
    std::shared_ptr<SimpleParam[]> values;
    if (valueBound > 0)
        values = std::make_shared<SimpleParam[]>(valueBound);
    std::size_t valuesUsed = 0;

    Scratch& scratch = t_scratch;
    scratch.Clear();
    ScratchGuard guard{scratch};

    auto addValue = [&](std::size_t from, std::size_t to) {
        SimpleParam& value = values[valuesUsed++];
        value.m_value.assign(rest.data() + from, to - from);
        scratch.children.push_back(std::shared_ptr<Param>(values, &value));
    };
    // Moves the children of the innermost open block to their list.
    auto closeBlock = [&] {
        const OpenBlock block = scratch.blocks.back();
        scratch.blocks.pop_back();
        auto first = scratch.children.begin() + static_cast<std::ptrdiff_t>(block.firstChild);
        ParamList& target = block.composite ? block.composite->Params() : out.Params;
        target.assign(std::make_move_iterator(first),
                      std::make_move_iterator(scratch.children.end()));
        scratch.children.erase(first, scratch.children.end());
    };

    scratch.blocks.push_back(OpenBlock{0, nullptr, false});
    std::size_t start = open + 1;
    while (!scratch.blocks.empty()) {
        const std::size_t p = FindSeparator(rest, start);
        if (p == std::string_view::npos)
            break;  // unterminated: what was completed stays
        OpenBlock& top = scratch.blocks.back();
        const char c = rest[p];
        if (c == m_paramSeperator) {
            if (!top.afterBlock)
                addValue(start, p);
            top.afterBlock = false;
        } else if (c == m_startSeperator) {
            if (scratch.blocks.size() >= static_cast<std::size_t>(MaxDepth)) {
                out.Params.clear();
                return false;
            }
            // Text between the last separator and the "{" is dropped.
            auto composite = std::make_shared<CompositeParam>();
            CompositeParam* raw = composite.get();
            scratch.children.push_back(std::move(composite));
            scratch.blocks.push_back(OpenBlock{scratch.children.size(), raw, false});
        } else {
            if (!top.afterBlock)
                addValue(start, p);
            closeBlock();
            if (!scratch.blocks.empty())
                scratch.blocks.back().afterBlock = true;
        }
        start = p + 1;
    }
    // The outer block's closing brace ends the message (the rest is ignored);
    // at the end of the text, blocks still open keep what they completed.
    while (!scratch.blocks.empty())
        closeBlock();
    return true;
}
