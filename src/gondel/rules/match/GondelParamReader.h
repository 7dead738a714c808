#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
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
    // The socket JSON text at i ("~", "(", ")" for ",", "{", "}") parsed;
    // std::invalid_argument when it is not JSON, out_of_range when i is not
    // there.
    static engine::Json ReadSocketJson(const ParamList& list, int32_t i);
    // One top-level member of a socket JSON object as ReadPlainMembers saw it.
    struct PlainMember {
        enum class Kind { Absent, Null, Text };
        Kind Is = Kind::Absent;
        std::string Text;  // the value when Is == Text
    };
    // The members ReadPlainMembers was asked for, in the order of its keys.
    struct PlainMembers {
        static constexpr std::size_t MaxKeys = 4;
        bool IsObject = false;  // false for a text, number or array at the top
        std::array<PlainMember, MaxKeys> Members;
    };
    // The named top-level members of the socket JSON text at i, read while the
    // text is parsed, without a document: for records whose members are a few
    // texts. A key given twice counts with its last value, as in a parsed
    // object. nullopt when a named member holds a number, boolean, object or
    // array: the caller reads ReadSocketJson then. Throws what ReadSocketJson
    // throws for a text that is not JSON or a position that is not there; at
    // most MaxKeys keys (std::invalid_argument otherwise).
    static std::optional<PlainMembers> ReadPlainMembers(
        const ParamList& list, int32_t i, std::initializer_list<std::string_view> keys);
    // True for a JSON array or object with at least one member: the freeze
    // block is read only when it has content.
    static bool HasContent(const engine::Json& value);
};
