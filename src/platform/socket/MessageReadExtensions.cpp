/*
 * Turns message parameters, found by position and held as text, into typed values, and tests them
 * for kind and emptiness. The throwing readers share one path: At checks the position, NonNullAt
 * the null case, then a cast picks the kind or GetString hands the text to ParseOrThrow. The
 * composite overloads of the Get readers forward to the list forms, so a rule changed there holds
 * for both. The emptiness tests call each other to walk nested lists.
 */
#include "platform/socket/MessageReadExtensions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace {

bool IsNumberWhiteSpace(char c) {
    // The range from '\t' to '\r' is codes 9 to 13, so vertical tab and form feed count too,
    // whatever the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value in out counts only when the result is true: "12a" leaves 12 in it and still returns
// false.
template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    while (!text.empty() && IsNumberWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back()))
        text.remove_suffix(1);
    // One optional sign, then digits only: "+-1" and "- 1" must fail.
    // from_chars takes a "-" itself but no "+".
    std::size_t digitsAt = 0;
    // After a dropped "+", digitsAt stays 0, so "+-1" fails on its "-"; "- 1" fails on the blank
    // at index 1.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    else if (!text.empty() && text.front() == '-')
        digitsAt = 1;
    // The size test comes first, as it keeps text[digitsAt] in range for "" and for a lone "-".
    if (text.size() <= digitsAt || text[digitsAt] < '0' || text[digitsAt] > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // Both tests are needed: for 32 bits "2147483648" fails with an error code, "12a" by stopping
    // before the end.
    return result.ec == std::errc() && result.ptr == end;
}

template <typename T>
T ParseOrThrow(std::string_view text) {
    T value{};
    if (!ParseInteger(text, value)) {
        throw std::invalid_argument("Param text '" + std::string(text) + "' is not a " +
                                    (std::is_same_v<T, int32_t> ? "32" : "64") + "-bit integer");
    }
    return value;
}

const ParamRef& At(const ParamList& list, int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
        throw std::out_of_range("Param index " + std::to_string(i) + " out of range (count " +
                                std::to_string(list.size()) + ")");
    }
    return list[static_cast<std::size_t>(i)];
}

const Param& NonNullAt(const ParamList& list, int32_t i) {
    // The position is checked before the pointer, so a missing child throws std::out_of_range and
    // a null one std::invalid_argument.
    const auto& param = At(list, i);
    if (!param)
        throw std::invalid_argument("Param " + std::to_string(i) + " is null");
    return *param;
}

}  // namespace

const ParamRef& MessageReadExtensions::Get(const ParamList& list, int32_t i) {
    return At(list, i);
}

const SimpleParam& MessageReadExtensions::GetSimple(const ParamList& list, int32_t i) {
    const auto* simple = dynamic_cast<const SimpleParam*>(&NonNullAt(list, i));
    if (!simple)
        throw std::invalid_argument("Param " + std::to_string(i) + " is not a simple value");
    return *simple;
}

const CompositeParam& MessageReadExtensions::GetComp(const ParamList& list, int32_t i) {
    const auto* composite = dynamic_cast<const CompositeParam*>(&NonNullAt(list, i));
    if (!composite)
        throw std::invalid_argument("Param " + std::to_string(i) + " is not a composite");
    return *composite;
}

const CompositeParam& MessageReadExtensions::GetComp(const CompositeParam& composite, int32_t i) {
    return GetComp(composite.Params(), i);
}

std::string_view MessageReadExtensions::GetString(const ParamList& list, int32_t i) {
    // A composite's Value is empty, so reading one as a number fails in the parser and not here.
    return NonNullAt(list, i).Value();
}

std::string_view MessageReadExtensions::GetString(const CompositeParam& composite, int32_t i) {
    return GetString(composite.Params(), i);
}

int32_t MessageReadExtensions::GetInt(const ParamList& list, int32_t i) {
    return ParseOrThrow<int32_t>(GetString(list, i));
}

int32_t MessageReadExtensions::GetInt(const CompositeParam& composite, int32_t i) {
    return GetInt(composite.Params(), i);
}

int64_t MessageReadExtensions::GetLong(const ParamList& list, int32_t i) {
    return ParseOrThrow<int64_t>(GetString(list, i));
}

int64_t MessageReadExtensions::GetLong(const CompositeParam& composite, int32_t i) {
    return GetLong(composite.Params(), i);
}

bool MessageReadExtensions::GetBool(const ParamList& list, int32_t i) {
    // "2" and "-1" are true and "0" is false, while the word "true" throws.
    return GetInt(list, i) != 0;
}

int32_t MessageReadExtensions::TryGetInt(const CompositeParam& composite, int32_t i,
                                         int32_t defaultValue) {
    const ParamList& list = composite.Params();
    // A negative i gets no default: it passes this test and makes At throw std::out_of_range.
    if (i >= 0 && static_cast<std::size_t>(i) >= list.size())
        return defaultValue;
    // Only a wholly empty child gives the default: a single blank, or a composite holding "5",
    // goes on to GetInt and throws.
    if (IsEmpty(At(list, i)))
        return defaultValue;
    return GetInt(list, i);
}

bool MessageReadExtensions::TryGetBool(const CompositeParam& composite, int32_t i,
                                       bool defaultValue) {
    const ParamList& list = composite.Params();
    if (i >= 0 && static_cast<std::size_t>(i) >= list.size())
        return defaultValue;
    return GetBool(list, i);
}

bool MessageReadExtensions::IsComp(const CompositeParam& composite, int32_t i) {
    const ParamList& list = composite.Params();
    if (!ContainsIndex(list, i))
        return false;
    // A dynamic_cast of a null pointer gives null, so a null child counts as no composite.
    return dynamic_cast<const CompositeParam*>(list[static_cast<std::size_t>(i)].get()) != nullptr;
}

bool MessageReadExtensions::IsComp(const ParamList& list, int32_t i) {
    return dynamic_cast<const CompositeParam*>(At(list, i).get()) != nullptr;
}

int32_t MessageReadExtensions::ToInt(const SimpleParam& param) {
    return ParseOrThrow<int32_t>(param.Value());
}

int64_t MessageReadExtensions::ToLong(const SimpleParam& param) {
    return ParseOrThrow<int64_t>(param.Value());
}

bool MessageReadExtensions::ToBool(const SimpleParam& param) {
    return ToInt(param) != 0;
}

std::vector<std::string> MessageReadExtensions::ToStringList(const CompositeParam& composite) {
    std::vector<std::string> values;
    values.reserve(composite.Params().size());
    // A null child adds "" as well, so positions in the result match those of the children.
    for (const auto& child : composite.Params())
        values.emplace_back(child ? child->Value() : std::string_view());
    return values;
}

bool MessageReadExtensions::IsEmpty(const Param* param) {
    if (param == nullptr)
        return true;
    // Must come before the Value test: a composite's Value is empty even when its children hold
    // text.
    if (const auto* composite = dynamic_cast<const CompositeParam*>(param))
        return IsEmptyComp(*composite);
    return param->Value().empty();
}

bool MessageReadExtensions::IsEmptyComp(const CompositeParam& composite) {
    return IsEmptyComp(composite.Params());
}

bool MessageReadExtensions::IsEmptyComp(const ParamList& list) {
    // One non-empty value at any depth ends the walk: {,{,5}} is not empty, {,{,}} is.
    for (const auto& child : list) {
        if (!IsEmpty(child.get()))
            return false;
    }
    return true;
}
