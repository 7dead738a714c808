/*
 * Appends the code and then, recursively, the nested blocks to one string. UTF-8 is checked once,
 * over the finished text, so the code and values are covered together.
 */
#include "platform/socket/Encoder.h"

#include <typeinfo>

#include "engine/core/Text.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"

namespace {

bool IsAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

std::string Encoder::Encode(const MMessage& message) const {
    std::string out = message.Code;
    if (!message.Params.empty())
        EncodeBlock(message.Params, out);
    // ASCII is already well-formed UTF-8, so such text skips the sanitizing pass.
    if (!IsAscii(out))
        return engine::Utf8Sanitize(out);
    return out;
}

void Encoder::EncodeBlock(const ParamList& params, std::string& out) const {
    out += m_startSeperator;
    bool first = true;
    for (const auto& item : params) {
        if (!first)
            out += m_paramSeperator;
        first = false;
        // The separator is already written, so a null between 1 and 2 gives "{1,,2}".
        if (!item)
            continue;
        // Only an exact SimpleParam is a value; everything else that is a
        // composite is a nested block.
        const Param& param = *item;
        // typeid on the reference gives the object's dynamic type; a class derived from
        // SimpleParam fails this test and reaches the later branches.
        if (typeid(param) == typeid(SimpleParam)) {
            out += item->Value();
        } else if (const auto* composite = dynamic_cast<const CompositeParam*>(item.get())) {
            EncodeBlock(composite->Params(), out);
        } else {
            out += item->Value();
        }
    }
    out += m_endSeperator;
}
