/*
 * Holds the behaviour that kinds of goods share: adding a parsed good to a list, and the default
 * text, equality and order. The public virtuals only forward to the protected Default helpers, so
 * an override can reuse a default and add its own data.
 */
#include "goods/QuarloGood.h"

#include "goods/QuarloGoodsList.h"

std::string QuarloGood::ToString() const {
    return DefaultText();
}

std::string QuarloGood::DefaultText() const {
    return "C=" + GoodName() + " Q=" + std::to_string(Quantity) + " ID=" + std::to_string(ID);
}

void QuarloGood::ParseIntoQuarloGoodsList(const CompositeParam& param,
                                          QuarloGoodsList& qoGoodsList) const {
    // The parse runs before the append, so when it throws the list is unchanged.
    qoGoodsList.Goods.push_back(ParseFromParam(param));
}

void QuarloGood::ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                          QuarloGoodsList& qoGoodsList) const {
    // A fresh good is the copy AddGood would make, so it is appended as is.
    if (std::unique_ptr<QuarloGood> good = ParseFromJson(goodsItemJson))
        qoGoodsList.Goods.push_back(std::move(good));
}

bool QuarloGood::Equals(const QuarloGood& otherGood) const {
    return DefaultEquals(otherGood);
}

bool QuarloGood::EqualsType(const QuarloGood& otherGood) const {
    return DefaultEqualsType(otherGood);
}

bool QuarloGood::DefaultEquals(const QuarloGood& otherGood) const {
    return ID == otherGood.ID && Quantity == otherGood.Quantity &&
           TypeCode() == otherGood.TypeCode();
}

bool QuarloGood::DefaultEqualsType(const QuarloGood& otherGood) const {
    return ID == otherGood.ID && TypeCode() == otherGood.TypeCode();
}

int QuarloGood::CompareTo(const QuarloGood* other) const {
    return DefaultCompareTo(other);
}

std::optional<int> QuarloGood::CompareCodes(const QuarloGood& other) const {
    const int order = TypeCode().compare(other.TypeCode());
    if (order == 0)
        return std::nullopt;
    // Reduces compare's result, whose size is unspecified, to its sign: "C" against "EG" gives -1.
    return order < 0 ? -1 : 1;
}

// Quantity takes no part, so 5 and 10 of the same code and id compare as 0 although DefaultEquals
// tells them apart.
int QuarloGood::DefaultCompareTo(const QuarloGood* other) const {
    if (other == nullptr)
        return 1;
    if (const auto order = CompareCodes(*other))
        return *order;
    // Compares instead of subtracting, as the difference of two distant ids could overflow.
    return ID < other->ID ? -1 : (ID > other->ID ? 1 : 0);
}
