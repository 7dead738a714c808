#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/kinds/GoodBooster.h"

// A booster under the second booster code; named like its base. Not found by
// GetGood<GoodBooster>(). Code "BR".
class GoodBoosterAlt : public GoodBooster {
public:
    using GoodBooster::GoodBooster;

    std::string_view TypeCode() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
};
