/*
 * Turns positions of a good's composite into numbers, throwing on a bad shape. Required reads pass
 * through Value, which checks the bounds and the entry's type before the conversion; the Or reads
 * ask IsAbsent first and fall back only then.
 */
#include "goods/GoodParamReader.h"

#include "platform/socket/CompositeParam.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SimpleParam.h"

const Param& GoodParamReader::Value(int position) const {
    const ParamList& params = m_good.Params();
    if (!MessageReadExtensions::ContainsIndex(params, position))
        throw std::out_of_range("Position " + std::to_string(position) + " is beyond the " +
                                std::to_string(params.size()) + " values of the good");
    const Param* value = params[static_cast<std::size_t>(position)].get();
    if (value == nullptr || dynamic_cast<const SimpleParam*>(value) == nullptr)
        throw InvalidCast("Position " + std::to_string(position) +
                          " holds no plain value of the good");
    return *value;
}

int32_t GoodParamReader::Int32(int position) const {
    // The unchecked downcast relies on Value having proved the type with dynamic_cast.
    return MessageReadExtensions::ToInt(static_cast<const SimpleParam&>(Value(position)));
}

int64_t GoodParamReader::Int64(int position) const {
    return MessageReadExtensions::ToLong(static_cast<const SimpleParam&>(Value(position)));
}

bool GoodParamReader::IsAbsent(int position) const {
    const ParamList& params = m_good.Params();
    // The bounds test must come first: it stops the index from being used past the end.
    return !MessageReadExtensions::ContainsIndex(params, position) ||
           MessageReadExtensions::IsEmpty(params[static_cast<std::size_t>(position)]);
}

int32_t GoodParamReader::Int32Or(int position, int32_t fallback) const {
    // Only absence gives the fallback; text that is present but not a number still throws.
    return IsAbsent(position) ? fallback : Int32(position);
}

int64_t GoodParamReader::Int64Or(int position, int64_t fallback) const {
    return IsAbsent(position) ? fallback : Int64(position);
}
