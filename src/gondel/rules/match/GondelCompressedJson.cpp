/*
 * Unpacks a compressed message parameter into JSON and reads integers from such documents. Read
 * reports a bad document by throwing, while Long and Int share one template that answers an absent
 * or unreadable field with the fallback.
 */
#include "gondel/rules/match/GondelCompressedJson.h"

#include <stdexcept>
#include <string>

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/services/GZipCompressor.h"
#include "engine/data/JsonInteger.h"
#include "platform/socket/SocketCommUtils.h"

engine::Json GondelCompressedJson::Read(const ParamList& list, int32_t i) {
    const std::string packed = MatchParamReader::ReadText(list, i);
    std::string text;
    try {
        text = GZipCompressor::DecompressString(packed);
    } catch (const std::runtime_error& error) {
        // Rethrown as invalid_argument with the parameter's index added, since a runtime_error
        // would not match handlers for that type.
        throw std::invalid_argument("Param " + std::to_string(i) + ": " + error.what());
    }
    // The socket characters are translated only after unpacking, because they lie inside the
    // compressed text. With exceptions turned off, parse marks bad input as discarded.
    engine::Json json =
        engine::Json::parse(SocketCommUtils::ConvertSocketJsonToActualJson(text), nullptr, false);
    if (json.is_discarded())
        throw std::invalid_argument("Param " + std::to_string(i) + " does not unpack to JSON");
    return json;
}

namespace {

template <typename Int>
Int Member(const engine::Json& document, const char* key, Int fallback) {
    if (!document.is_object())
        return fallback;
    const auto found = document.find(key);
    if (found == document.end())
        return fallback;
    return engine::JsonInteger<Int>(*found, {.wholeReals = true, .decimalText = true})
        .value_or(fallback);
}

}  // namespace

int64_t GondelCompressedJson::Long(const engine::Json& document, const char* key,
                                   int64_t fallback) {
    return Member<int64_t>(document, key, fallback);
}

int32_t GondelCompressedJson::Int(const engine::Json& document, const char* key, int32_t fallback) {
    return Member<int32_t>(document, key, fallback);
}
