#pragma once

#include "goods/QuarloGoodKinds.h"
#include "goods/QuarloGoodsList.h"

class CompositeParam;

// Reads goods lists from socket message parameters.
//
// The goods form is a composite whose children are goods, each a composite
// [type code, quantity, id, further positions by kind] of decimal texts.
// Each good is read by the kind registered for its code (QuarloGoodKinds),
// never stacked. Plain children are not goods and are skipped; codes with no
// kind are skipped silently; "BM" sets MGAP and "BC" PurchaseMission.
//
// Nothing throws. A good that cannot be read (too few positions, a composite
// where a value belongs, text that is not a whole number, a kind without a
// socket form, an empty composite) is left out with an Error line naming
// its code, and the rest is read. Main thread only.
class QuarloGoodsParamsParser {
public:
    QuarloGoodsParamsParser() = delete;

    // A new list from a composite of goods composites.
    static QuarloGoodsList ParseGoodsList(const CompositeParam& param);
    // Reads one good's composite into qoGoodsList (or sets its flag for a
    // marker).
    static void ParseGoods(const CompositeParam& param, QuarloGoodsList& qoGoodsList);

    // Type code to the kind's socket reader.
    static const QuarloGoodKinds::Registry<IParamsGoodParser>& GoodParsers();
};
