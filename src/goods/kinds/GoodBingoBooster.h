#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/SimpleGood.h"

// A bingo booster; the id says which. Code "BB".
class GoodBingoBooster : public SimpleGood {
public:
    using SimpleGood::SimpleGood;

    std::string_view TypeCode() const override;
    // By id: 1 "booster_blockBreaker", 2 "booster_magnet", 3 "booster_joker",
    // any other id the empty text.
    std::string GoodName() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
};
