#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "goods/IGoodJsonSerializer.h"
#include "goods/IJsonGoodParser.h"
#include "goods/IParamsGoodParser.h"

class QuarloGoodsList;

// One quantity of one kind of thing: coins, gems, a booster, a card pack.
//
// Every reward, price and balance change is a QuarloGoodsList of these.
// Each kind is a class with a constant type code ("C", "EG", "TBX"); two
// goods are of the same kind exactly when their codes are equal. A good is a
// mutable value: lists hold their own copies (DeepCopy), and copying a kind
// by value copies all of its data. The base's copy is protected so that a
// good is never sliced; copy a good of unknown kind with DeepCopy.
//
// Every kind also serves as the parser and writer of its kind: the goods
// registries (QuarloGoodKinds) hold one default-constructed instance per
// code and call these operations on it with server items.
//
// Main thread only; not safe to share across threads.
class QuarloGood : public IJsonGoodParser, public IParamsGoodParser, public IGoodJsonSerializer {
public:
    // Positions inside a good's socket composite.
    static constexpr int PARAM_TYPE = 0;
    static constexpr int PARAM_QUANTITY = 1;
    static constexpr int PARAM_ID = 2;

    // How many of the thing.
    int64_t Quantity = 0;
    // Which thing of the kind (which booster, which pack).
    int32_t ID = 0;

    QuarloGood() = default;
    QuarloGood(int64_t quantity, int32_t id) : Quantity(quantity), ID(id) {}
    ~QuarloGood() override = default;

    // "C={GoodName} Q={Quantity} ID={ID}".
    virtual std::string ToString() const;

    // Reads one good of this kind from its socket composite and adds it to
    // the list as its own entry (never stacked). Throws as ParseFromParam.
    void ParseIntoQuarloGoodsList(const CompositeParam& param,
                                  QuarloGoodsList& qoGoodsList) const override;
    // A new good of this kind read from its socket composite; the caller
    // owns it. Throws on a fault of the composite (see GoodParamReader), and
    // for a kind without a socket form.
    virtual std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const = 0;

    // Reads one good of this kind from a JSON goods item and adds it to the
    // list as its own entry (never stacked). A malformed item adds nothing;
    // the Warn line names the failing key.
    void ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                  QuarloGoodsList& qoGoodsList) const override;
    // A new good of this kind read from a JSON goods item, or nullptr (with a
    // Warn line naming the key) when a required key is missing or a key has
    // the wrong type. The caller owns the result.
    virtual std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const = 0;
    // A new good of the same kind with equal values; nested data is copied,
    // never shared. The caller owns the result.
    virtual std::unique_ptr<QuarloGood> DeepCopy() const = 0;

    // Value equality: same ID, TypeCode and Quantity by default; kinds with
    // data of their own add it, currency kinds ignore the id.
    virtual bool Equals(const QuarloGood& otherGood) const;
    // Stacking identity: same ID and TypeCode by default (quantity ignored).
    virtual bool EqualsType(const QuarloGood& otherGood) const;

    // A readable name of the kind for logs and texts ("coins").
    virtual std::string GoodName() const = 0;

    // The JSON goods item of good (the inverse of ParseFromJson), or nullopt
    // when this kind does not write good's kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override = 0;
    // The kind's constant code: one to three upper-case letters for the
    // platform's kinds.
    std::string_view TypeCode() const override = 0;

    // Ordering: +1 for a missing other (missing goods sort first), else the
    // ordinal order of the codes, then the ids ascending; some kinds replace
    // the tie-break. Returns -1, 0 or +1.
    virtual int CompareTo(const QuarloGood* other) const;

protected:
    QuarloGood(const QuarloGood&) = default;
    QuarloGood& operator=(const QuarloGood&) = default;

    // The default value equality and stacking identity, for the overrides.
    bool DefaultEquals(const QuarloGood& otherGood) const;
    bool DefaultEqualsType(const QuarloGood& otherGood) const;
    // Compares the codes, then the ids; the default CompareTo.
    int DefaultCompareTo(const QuarloGood* other) const;
    // The ordinal order of the two codes, or nullopt when they are equal.
    std::optional<int> CompareCodes(const QuarloGood& other) const;
    // "C={GoodName} Q={Quantity} ID={ID}", for kinds that extend the text.
    std::string DefaultText() const;
};
