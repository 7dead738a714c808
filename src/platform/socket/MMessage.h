#pragma once

#include <string>

#include "platform/socket/Param.h"

// One socket message: a code ("L1", "S1", "XX"; two characters by
// convention) and an ordered tree of text parameters. Senders fill Code and
// append to Params directly; the decoder builds received ones. Copying a
// message copies its list of shared parameters, not the parameters.
class MMessage {
public:
    MMessage() = default;
    explicit MMessage(std::string code) : Code(std::move(code)) {}

    std::string Code;
    ParamList Params;

    // "[Message: code={0}, params={1}]" with {1} the parameters' log forms
    // joined by ",".
    std::string ToString() const;
};
