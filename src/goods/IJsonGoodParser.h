#pragma once

#include <string_view>

#include "engine/data/Json.h"

class QuarloGoodsList;

// Reads goods of one kind from server JSON goods items. The JSON registries
// hold one instance of every kind under its type code.
class IJsonGoodParser {
public:
    virtual ~IJsonGoodParser() = default;

    // Reads one good of this kind from goodsItemJson and adds it to
    // qoGoodsList as its own entry. A malformed item adds nothing and is
    // reported by a Warn line naming the key.
    virtual void ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                          QuarloGoodsList& qoGoodsList) const = 0;
    // The kind's type code, the key of the registries.
    virtual std::string_view TypeCode() const = 0;
};
