/*
 * Reads typed values out of a message's parameter list by index, on top of MessageReadExtensions.
 * The number readers first go through ValueAt, which throws on a composite. They differ in how
 * they treat an empty entry: ReadInt and ReadLongOrZero turn it into 0, while ParseInt and
 * ReadLong leave it to the underlying reader.
 */
#include "cardgame/MatchParamReader.h"

#include <stdexcept>
#include <string>

#include "platform/socket/MessageReadExtensions.h"

namespace {

// The entry at i, refusing a composite: the value of a composite is the
// empty text, which would otherwise read as a number.
const ParamRef& ValueAt(const ParamList& list, int32_t i) {
    const ParamRef& param = MessageReadExtensions::Get(list, i);
    if (dynamic_cast<const CompositeParam*>(param.get()) != nullptr)
        throw std::invalid_argument("Param " + std::to_string(i) +
                                    " is a composite where a number is expected");
    return param;
}

}  // namespace

int32_t MatchParamReader::ReadInt(const ParamList& list, int32_t i) {
    // The composite check has to come before the empty test, or a composite would pass as 0.
    if (MessageReadExtensions::IsEmpty(ValueAt(list, i)))
        return 0;
    return MessageReadExtensions::GetInt(list, i);
}

int32_t MatchParamReader::ParseInt(const ParamList& list, int32_t i) {
    // Called only for its check; the returned entry is not needed.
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

const std::string& MatchParamReader::ReadText(const ParamList& list, int32_t i) {
    // Text is read without the composite check.
    return MessageReadExtensions::GetString(list, i);
}

const CompositeParam& MatchParamReader::ReadComposite(const ParamList& list, int32_t i) {
    return MessageReadExtensions::GetComp(list, i);
}
