/*
 * Copies a list of optional texts into plain texts, keeping length and order, so that a null
 * element still holds its position.
 */
#include "platform/config/QuarloConfigUtilities.h"

std::optional<std::vector<std::string>> QuarloConfigUtilities::DeepCopy(
    const std::optional<std::vector<std::optional<std::string>>>& texts) {
    if (!texts)
        return std::nullopt;
    std::vector<std::string> out;
    out.reserve(texts->size());
    for (const auto& text : *texts)
        out.push_back(text.value_or(std::string()));
    return out;
}
