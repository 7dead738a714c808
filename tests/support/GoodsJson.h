#pragma once

// Goods as the server writes them in its answers ("gTe" kind, "id", "quy"
// quantity), for fakes and tests that build those answers.
#include <cstdint>

#include "engine/data/Json.h"

namespace goods_json {

// The coins good of `quantity`; id 1 unless the answer names another (the
// battle pass and level-up answers write 0).
inline engine::Json Coins(int64_t quantity, int32_t id = 1) {
    return {{"gTe", "C"}, {"id", id}, {"quy", quantity}};
}

}  // namespace goods_json
