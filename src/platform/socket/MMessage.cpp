/*
 * Builds a message's log text in one growing string.
 */
#include "platform/socket/MMessage.h"

std::string MMessage::ToString() const {
    std::string out = "[Message: code=";
    out += Code;
    out += ", params=";
    bool first = true;
    for (const auto& param : Params) {
        // A null entry keeps its comma: a, null, b gives a,,b.
        if (!first)
            out += ',';
        first = false;
        if (param)
            param->AppendLogForm(out);
    }
    out += ']';
    return out;
}
