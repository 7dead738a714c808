#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/kinds/GoodGem.h"

// Gems under the second gems code; named and compared like its base. Not found by
// GetGood<GoodGem>(). Code "E".
class GoodGemAlt : public GoodGem {
public:
    using GoodGem::GoodGem;

    std::string_view TypeCode() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
};
