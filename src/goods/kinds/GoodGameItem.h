#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/SimpleGood.h"

// An in-game item. Code "GI".
class GoodGameItem : public SimpleGood {
public:
    using SimpleGood::SimpleGood;

    std::string_view TypeCode() const override;
    std::string GoodName() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
};
