#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "platform/socket/Param.h"

// The readings of the Gondel messages that the framework's MatchParamReader
// does not have: blank texts, split lists and the socket JSON some parameters
// carry. Like MatchParamReader, a value that cannot be read throws
// std::invalid_argument or std::out_of_range, which the command manager logs
// with the message code, so a record is never half built.
class GondelParamReader {
public:
    GondelParamReader() = delete;

    // True for the empty text and for a text of white space only.
    static bool IsBlank(std::string_view text);
    // Every piece between the separators, empty ones included: "a,,b" gives
    // three pieces, "" one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The socket JSON text at i ("~", "(", ")" for ",", "{", "}") parsed;
    // std::invalid_argument when it is not JSON, out_of_range when i is not
    // there.
    static engine::Json ReadSocketJson(const ParamList& list, int32_t i);
    // True for a JSON array or object with at least one member: the freeze
    // block is read only when it has content.
    static bool HasContent(const engine::Json& value);
};
