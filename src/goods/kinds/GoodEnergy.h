#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "goods/SimpleGood.h"

// Energy, spent to play. Code "EG". Equal to another of the same quantity whatever the ids.
class GoodEnergy : public SimpleGood {
public:
    using SimpleGood::SimpleGood;

    std::string_view TypeCode() const override;
    std::string GoodName() const override;
    std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override;
    bool Equals(const QuarloGood& otherGood) const override;
};
