#pragma once

#include <cstdint>
#include <string>

#include "goods/QuarloGoodsList.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Param.h"

// The reading rules of the match messages, on top of MessageReadExtensions.
// Every reader takes a parameter list (a message's Params or a composite's
// children) and a zero-based position, and throws when the value cannot be
// read: std::out_of_range for a position that is not there,
// std::invalid_argument for a composite where a value is expected (or the
// other way round) and for text that is not a decimal number of the type.
// The command manager catches the throw and logs it with the message code, so
// a record is never half built.
class MatchParamReader {
public:
    MatchParamReader() = delete;

    // A 32-bit integer; a null entry or an empty text reads 0.
    static int32_t ReadInt(const ParamList& list, int32_t i);
    // A 32-bit integer; an empty text fails as well.
    static int32_t ParseInt(const ParamList& list, int32_t i);
    // A 64-bit integer; an empty text fails.
    static int64_t ReadLong(const ParamList& list, int32_t i);
    // A 64-bit integer; a null entry or an empty text reads 0.
    static int64_t ReadLongOrZero(const ParamList& list, int32_t i);
    // A copy of the text of a simple value (records keep it beyond the
    // message); a composite gives the empty text.
    static std::string ReadText(const ParamList& list, int32_t i);
    // The composite at i; a simple value fails.
    static const CompositeParam& ReadComposite(const ParamList& list, int32_t i);
    // The composite at i, or null when i is not there or holds a simple value.
    static const CompositeParam* CompositeOrNull(const ParamList& list, int32_t i);
    // The text at i, or fallback when i is not there or its text is empty.
    static std::string TextOr(const ParamList& list, int32_t i, const std::string& fallback);

    // The goods of a goods composite (one composite per good); an empty list
    // for null, and for anything that is not a composite.
    static QuarloGoodsList ReadGoods(const CompositeParam* goods);
    static QuarloGoodsList ReadGoods(const ParamList& list, int32_t i) {
        return ReadGoods(CompositeOrNull(list, i));
    }
    // The goods of a socket JSON goods array; std::invalid_argument when the
    // text is not a JSON array.
    static QuarloGoodsList ReadGoodsJson(const ParamList& list, int32_t i);
};
