#pragma once

#include <optional>
#include <string_view>

#include "engine/data/Json.h"

class QuarloGood;

// Writes goods of one kind as server JSON goods items.
class IGoodJsonSerializer {
public:
    virtual ~IGoodJsonSerializer() = default;

    // The JSON goods item of good, or nullopt when this kind does not write
    // goods of good's kind.
    virtual std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const = 0;
    // The kind's type code, the key of the registries.
    virtual std::string_view TypeCode() const = 0;
};
