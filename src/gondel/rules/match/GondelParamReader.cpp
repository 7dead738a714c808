#include "gondel/rules/match/GondelParamReader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Text.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"

bool GondelParamReader::IsBlank(std::string_view text) {
    return engine::IsBlank(text);
}

std::vector<std::string> GondelParamReader::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

engine::Json GondelParamReader::ReadSocketJson(const ParamList& list, int32_t i) {
    // Parsed from the parameter's own text, turned as it is read.
    const std::string_view text = MessageReadExtensions::GetString(list, i);
    engine::Json json =
        engine::Json::parse(SocketCommUtils::SocketJsonIterator(text.begin()),
                            SocketCommUtils::SocketJsonIterator(text.end()), nullptr, false);
    if (json.is_discarded())
        throw std::invalid_argument("Param " + std::to_string(i) + " is not socket JSON");
    return json;
}

bool GondelParamReader::HasContent(const engine::Json& value) {
    return value.is_structured() && !value.empty();
}
