/*
 * Turns message parameters that hold socket JSON into values, with SocketJsonIterator translating
 * the characters as the parser pulls them. ReadSocketJson builds a whole document.
 * ReadPlainMembers instead sends parse events to PlainMembersReader, which keeps a few top-level
 * members and stops early at a value it cannot keep as text. Both end in NotSocketJson when the
 * text does not parse.
 */
#include "gondel/rules/match/GondelParamReader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Text.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"
#include "platform/socket/SocketJsonReader.h"

namespace {

using Kind = GondelParamReader::PlainMember::Kind;

std::invalid_argument NotSocketJson(int32_t i) {
    return std::invalid_argument("Param " + std::to_string(i) + " is not socket JSON");
}

// Follows the parse for ReadPlainMembers: the depth, whether the top is an
// object, and the asked member whose value comes next. Gives up (returns
// false, which stops the parse) at an asked member it cannot keep as text.
struct PlainMembersReader {
    std::initializer_list<std::string_view> keys;
    GondelParamReader::PlainMembers read;
    // Set by the first value of the text, which lets start_object tell the top-level object from a
    // nested one.
    bool started = false;
    bool gaveUp = false;
    int depth = 0;
    // Points into this reader's own read.Members, and is null while the current key is not an
    // asked one.
    GondelParamReader::PlainMember* pending = nullptr;

    // A value (or the start of one); false when an asked member holds it.
    bool Other() {
        started = true;
        if (depth == 1 && pending != nullptr) {
            gaveUp = true;
            return false;
        }
        return true;
    }
    bool Plain(Kind kind, std::string* text) {
        started = true;
        if (depth == 1 && pending != nullptr) {
            pending->Is = kind;
            // A null clears the text that an earlier member of the same name may have left:
            // {"a":"x","a":null} ends as Null with an empty Text.
            if (text != nullptr)
                pending->Text = std::move(*text);
            else
                pending->Text.clear();
            pending = nullptr;
        }
        return true;
    }

    bool null() { return Plain(Kind::Null, nullptr); }
    bool boolean(bool) { return Other(); }
    bool number_integer(engine::Json::number_integer_t) { return Other(); }
    bool number_unsigned(engine::Json::number_unsigned_t) { return Other(); }
    bool number_float(engine::Json::number_float_t, const std::string&) { return Other(); }
    bool string(std::string& value) { return Plain(Kind::Text, &value); }
    bool binary(engine::Json::binary_t&) { return Other(); }
    bool start_object(std::size_t) {
        // Has to come before Other(), which sets started; afterwards the top-level object would
        // look like a nested one.
        if (!started)
            read.IsObject = true;
        if (!Other())
            return false;
        ++depth;
        return true;
    }
    bool key(std::string& name) {
        // Keys of nested objects never match: with "b" asked, {"a":{"b":"x"}} meets "b" at depth 2
        // and leaves its member Absent.
        if (depth != 1)
            return true;
        pending = nullptr;
        std::size_t at = 0;
        for (const std::string_view wanted : keys) {
            if (wanted == name) {
                pending = &read.Members[at];
                break;
            }
            ++at;
        }
        return true;
    }
    bool end_object() {
        --depth;
        return true;
    }
    bool start_array(std::size_t) {
        if (!Other())
            return false;
        ++depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }
};

}  // namespace

bool GondelParamReader::IsBlank(std::string_view text) {
    return engine::IsBlank(text);
}

engine::Json GondelParamReader::ReadSocketJson(const ParamList& list, int32_t i) {
    // Parsed from the parameter's own text, turned as it is read.
    const std::string_view text = MessageReadExtensions::GetString(list, i);
    // The last argument turns parser exceptions off, so broken text comes back as a discarded
    // value and is reported with the parameter's position.
    engine::Json json =
        engine::Json::parse(SocketCommUtils::SocketJsonIterator(text.begin()),
                            SocketCommUtils::SocketJsonIterator(text.end()), nullptr, false);
    if (json.is_discarded())
        throw NotSocketJson(i);
    return json;
}

std::optional<GondelParamReader::PlainMembers> GondelParamReader::ReadPlainMembers(
    const ParamList& list, int32_t i, std::initializer_list<std::string_view> keys) {
    // A key's place in the list is its index in Members, so a fifth key would write past the
    // array.
    if (keys.size() > PlainMembers::MaxKeys)
        throw std::invalid_argument("More socket JSON members asked than can be kept");
    const std::string_view text = MessageReadExtensions::GetString(list, i);
    PlainMembersReader reader{keys, {}};
    if (SocketJsonReader::ReadOr(text, reader, [&](PlainMembersReader& fresh) {
            return engine::Json::sax_parse(SocketCommUtils::SocketJsonIterator(text.begin()),
                                           SocketCommUtils::SocketJsonIterator(text.end()), &fresh);
        }))
        return reader.read;
    // Giving up also ends the parse as a failure, so it is told apart from broken text here. The
    // rest of the text is then still unread; ReadSocketJson parses it in full.
    if (reader.gaveUp)
        return std::nullopt;
    throw NotSocketJson(i);
}

bool GondelParamReader::HasContent(const engine::Json& value) {
    // empty() is false for numbers and texts, so is_structured() is what rules them out.
    return value.is_structured() && !value.empty();
}
