#pragma once

#include <string_view>

class CompositeParam;
class QuarloGoodsList;

// Reads goods of one kind from socket composites. The socket registry holds
// one instance of every kind under its type code.
class IParamsGoodParser {
public:
    virtual ~IParamsGoodParser() = default;

    // Reads one good of this kind from its composite [code, quantity, id,
    // ...] and adds it to qoGoodsList. Throws on a shape or number fault of
    // the composite (see GoodParamReader); QuarloGoodsParamsParser catches
    // and logs it.
    virtual void ParseIntoQuarloGoodsList(const CompositeParam& param,
                                          QuarloGoodsList& qoGoodsList) const = 0;
    // The kind's type code, the key of the registries.
    virtual std::string_view TypeCode() const = 0;
};
