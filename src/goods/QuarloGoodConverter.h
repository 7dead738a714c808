#pragma once

#include <memory>

#include "engine/data/Json.h"

#include "goods/QuarloGood.h"

// A single good read from or written as one JSON goods item, for values
// declared as a good of any kind (the same rules as QuarloGoodsJsonParser).
class QuarloGoodConverter {
public:
    QuarloGoodConverter() = delete;

    // The good read from one goods item, or nullptr when the item gives no
    // good (a code with no kind, a marker item, a malformed item, not an
    // object). The caller owns the result.
    static std::unique_ptr<QuarloGood> ReadJson(const engine::Json& goodsItemJson);
    // The item of value, or JSON null when no writer is registered for its
    // code.
    static engine::Json WriteJson(const QuarloGood& value);
};
