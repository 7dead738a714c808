#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/SimpleGood.h"

// A bingo item. Code "BI".
class GoodBingoItem : public SimpleGood {
public:
    using SimpleGood::SimpleGood;

    std::string_view TypeCode() const override;
    std::string GoodName() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
};
