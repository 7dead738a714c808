/*
 * Holds the parts of the list that need no template. Copies go through each good's virtual
 * DeepCopy, so the concrete kind survives. AccumulateGoods feeds the AddGood template in the
 * class, which in turn relies on CheckNotNull and AddQuantity here. Both comparisons go by
 * position and ignore the two flags.
 */
#include "goods/QuarloGoodsList.h"

#include <algorithm>
#include <limits>

#include "platform/logging/QuarloLogger.h"

QuarloGoodsList::QuarloGoodsList(const QuarloGoodsList& other)
    : MGAP(other.MGAP), PurchaseMission(other.PurchaseMission) {
    Goods.reserve(other.Goods.size());
    for (const auto& good : other.Goods)
        Goods.push_back(good->DeepCopy());
}

QuarloGoodsList& QuarloGoodsList::operator=(const QuarloGoodsList& other) {
    if (this != &other) {
        // Copies first and then moves the copy in, so an exception while copying leaves this list
        // unchanged. The move assignment is the defaulted one, so this does not recurse.
        QuarloGoodsList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool QuarloGoodsList::CheckNotNull(const QuarloGood* good) {
    if (good != nullptr)
        return true;
    QuarloLogger::Error("Cannot add null to QuarloGoodsList");
    return false;
}

void QuarloGoodsList::AddQuantity(QuarloGood& held, int64_t amount) {
    int64_t sum = 0;
    // The builtin returns true on overflow, and the sign of amount tells which limit was passed: a
    // held quantity of the maximum less 2, plus 5, becomes the maximum.
    if (__builtin_add_overflow(held.Quantity, amount, &sum))
        sum =
            amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    held.Quantity = sum;
}

void QuarloGoodsList::AccumulateGoods(const QuarloGoodsList& addedGoods, bool stack) {
    // By index and up to the count at the start, so that accumulating a list
    // into itself neither walks its own appends nor follows a reallocation.
    const std::size_t count = addedGoods.Goods.size();
    // With stack, each amount goes to the first match: a list holding 10 and 5 of the same thing,
    // accumulated into itself, ends as 25 and 5.
    for (std::size_t i = 0; i < count; ++i)
        AddGood(addedGoods.Goods[i].get(), stack);
}

void QuarloGoodsList::ClearGoodsOfType(std::string_view typeCode) {
    std::erase_if(Goods, [typeCode](const std::unique_ptr<QuarloGood>& good) {
        return good->TypeCode() == typeCode;
    });
}

QuarloGoodsList QuarloGoodsList::DeepCopy() const {
    // The copy constructor carries the flags over, so they have to be cleared afterwards.
    QuarloGoodsList copy(*this);
    copy.MGAP = false;
    copy.PurchaseMission = false;
    return copy;
}

std::string QuarloGoodsList::ToString() const {
    std::string text;
    for (const auto& good : Goods)
        text += "{" + good->ToString() + "}\n";
    return text;
}

bool QuarloGoodsList::Equals(const QuarloGoodsList* other) const {
    if (other == nullptr || other->Goods.size() != Goods.size())
        return false;
    for (std::size_t i = 0; i < Goods.size(); ++i)
        if (!Goods[i]->Equals(*other->Goods[i]))
            return false;
    return true;
}

bool QuarloGoodsList::EqualsTypeByOrderList(const QuarloGoodsList* other) const {
    if (other == nullptr || other->Goods.size() != Goods.size())
        return false;
    for (std::size_t i = 0; i < Goods.size(); ++i)
        if (!Goods[i]->EqualsType(*other->Goods[i]))
            return false;
    return true;
}
