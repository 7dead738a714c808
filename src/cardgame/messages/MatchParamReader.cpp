/*
 * Reads single parameters of a match message with one set of failure rules, so a command can build
 * its record in one expression. The strict number readers pass through ValueAt, which refuses
 * composites, and then leave the conversion to MessageReadExtensions. CompositeOrNull and TextOr
 * take the lenient path: they test the index themselves and answer null or a fallback instead of
 * throwing. The goods readers build on these and hand the result to the goods parsers.
 */
#include "cardgame/messages/MatchParamReader.h"

#include <stdexcept>
#include <string>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsParamsParser.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"

namespace {

// The entry at i, refusing a composite: the value of a composite is the
// empty text, which would otherwise read as a number.
const ParamRef& ValueAt(const ParamList& list, int32_t i) {
    const ParamRef& param = MessageReadExtensions::Get(list, i);
    // A null entry passes this test, because dynamic_cast of a null pointer gives null; the caller
    // decides what an empty entry means.
    if (dynamic_cast<const CompositeParam*>(param.get()) != nullptr)
        throw std::invalid_argument("Param " + std::to_string(i) +
                                    " is a composite where a number is expected");
    return param;
}

}  // namespace

int32_t MatchParamReader::ReadInt(const ParamList& list, int32_t i) {
    if (MessageReadExtensions::IsEmpty(ValueAt(list, i)))
        return 0;
    return MessageReadExtensions::GetInt(list, i);
}

int32_t MatchParamReader::ParseInt(const ParamList& list, int32_t i) {
    // Called for its throw alone; the returned entry is not needed.
    ValueAt(list, i);
    return MessageReadExtensions::GetInt(list, i);
}

int64_t MatchParamReader::ReadLong(const ParamList& list, int32_t i) {
    ValueAt(list, i);
    return MessageReadExtensions::GetLong(list, i);
}

int64_t MatchParamReader::ReadLongOrZero(const ParamList& list, int32_t i) {
    if (MessageReadExtensions::IsEmpty(ValueAt(list, i)))
        return 0;
    return MessageReadExtensions::GetLong(list, i);
}

std::string MatchParamReader::ReadText(const ParamList& list, int32_t i) {
    return std::string(MessageReadExtensions::GetString(list, i));
}

const CompositeParam& MatchParamReader::ReadComposite(const ParamList& list, int32_t i) {
    return MessageReadExtensions::GetComp(list, i);
}

const CompositeParam* MatchParamReader::CompositeOrNull(const ParamList& list, int32_t i) {
    // The index test must come first, since the subscript below has no check of its own.
    if (!MessageReadExtensions::ContainsIndex(list, i))
        return nullptr;
    return dynamic_cast<const CompositeParam*>(list[static_cast<std::size_t>(i)].get());
}

std::string MatchParamReader::TextOr(const ParamList& list, int32_t i,
                                     const std::string& fallback) {
    if (!MessageReadExtensions::ContainsIndex(list, i))
        return fallback;
    const ParamRef& param = list[static_cast<std::size_t>(i)];
    // A composite also ends here, as its value is the empty text.
    if (!param || param->Value().empty())
        return fallback;
    return std::string(param->Value());
}

QuarloGoodsList MatchParamReader::ReadGoods(const CompositeParam* goods) {
    if (goods == nullptr)
        return QuarloGoodsList();
    return QuarloGoodsParamsParser::ParseGoodsList(*goods);
}

QuarloGoodsList MatchParamReader::ReadGoodsJson(const ParamList& list, int32_t i) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an array,
    // so bad JSON and valid JSON such as {"a":1} both reach the throw below.
    const engine::Json json = engine::Json::parse(
        SocketCommUtils::ConvertSocketJsonToActualJson(ReadText(list, i)), nullptr, false);
    if (!json.is_array())
        throw std::invalid_argument("Param " + std::to_string(i) + " is not a JSON goods array");
    return QuarloGoodsJsonParser::ParseGoodsList(json);
}
