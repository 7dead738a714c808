#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/DecimalInteger.h"

namespace engine {

// Checked conversion of one JSON value to a C++ integer type, shared by the
// readers of server documents, remote settings and data files so that a
// value too large for its field is refused the same way everywhere instead
// of wrapping. Works on any nlohmann::basic_json (json, ordered_json).
// Header-only, so that layers without the data library can use it. Pure;
// nothing throws.
//
//   const auto id = engine::JsonInteger<int32_t>(value);          // integers only
//   const auto n = engine::JsonInteger<int64_t>(value, {.wholeReals = true});
//
// Not a number parser for text in general: text is taken only as the plain
// decimal digits std::from_chars reads.

// What a conversion takes besides JSON integers, which it always takes when
// they fit the target.
struct JsonIntegerInputs {
    // Reals with no fraction (5.0), as lax encoders write whole numbers.
    bool wholeReals = false;
    // Decimal text ("-17"), as integers too wide for a double travel.
    bool decimalText = false;
    // With decimalText: one leading '+' is skipped before the digits are read.
    bool leadingPlus = false;
};

// Why a conversion gave no integer.
enum class JsonIntegerFault {
    None,
    // Neither a JSON integer nor an accepted real or text. A real that has a
    // fraction, is not finite or lies beyond the target's range counts here:
    // past 2^53 its digits are not exact, so no range is claimed for it.
    WrongKind,
    // A JSON integer beyond the target's range.
    OutOfRange,
    // Accepted text that is not the decimal digits of a value of the target
    // (beyond its range included).
    BadText,
};

template <typename Int>
struct JsonIntegerResult {
    std::optional<Int> value;  // empty exactly when fault is not None
    JsonIntegerFault fault = JsonIntegerFault::None;
};

// Any nlohmann::basic_json instantiation.
template <typename Json>
concept JsonDocumentValue = requires(const Json& value) {
    typename Json::number_integer_t;
    typename Json::number_unsigned_t;
    typename Json::string_t;
    { value.is_number_unsigned() } -> std::same_as<bool>;
    { value.is_number_float() } -> std::same_as<bool>;
};

// An integer type a JSON integer can convert to (not bool, not a character).
template <typename Int>
concept JsonIntegerTarget =
    std::integral<Int> && !std::is_same_v<Int, bool> && !std::is_same_v<Int, char> &&
    !std::is_same_v<Int, wchar_t> && !std::is_same_v<Int, char8_t> &&
    !std::is_same_v<Int, char16_t> && !std::is_same_v<Int, char32_t>;

namespace detail {

template <typename Int, typename N>
JsonIntegerResult<Int> FitInteger(N n) {
    if (!std::in_range<Int>(n))
        return {std::nullopt, JsonIntegerFault::OutOfRange};
    return {static_cast<Int>(n), JsonIntegerFault::None};
}

template <typename Int>
JsonIntegerResult<Int> FitWholeReal(double d) {
    // The bounds are powers of two, exact as doubles, so the comparisons do
    // not round a value into range; NaN fails them, and then the cast below
    // is defined.
    constexpr double kHigh =
        2.0 * static_cast<double>(Int{1} << (std::numeric_limits<Int>::digits - 1));
    constexpr double kLow = std::is_signed_v<Int> ? -kHigh : 0.0;
    if (!(d >= kLow && d < kHigh) || std::trunc(d) != d)
        return {std::nullopt, JsonIntegerFault::WrongKind};
    return {static_cast<Int>(d), JsonIntegerFault::None};
}

template <typename Int>
JsonIntegerResult<Int> FitDecimalText(std::string_view text, bool leadingPlus) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (leadingPlus && first != last && *first == '+')
        ++first;
    const std::optional<Int> out = DecimalInteger<Int>(std::string_view(first, last - first));
    if (!out)
        return {std::nullopt, JsonIntegerFault::BadText};
    return {*out, JsonIntegerFault::None};
}

}  // namespace detail

// `value` as Int with the reason when it does not convert: a JSON integer
// within Int's range, or what `inputs` allow besides.
template <JsonIntegerTarget Int, JsonDocumentValue Json>
JsonIntegerResult<Int> ConvertJsonInteger(const Json& value, JsonIntegerInputs inputs = {}) {
    if (value.is_number_unsigned())
        return detail::FitInteger<Int>(value.template get<typename Json::number_unsigned_t>());
    if (value.is_number_integer())
        return detail::FitInteger<Int>(value.template get<typename Json::number_integer_t>());
    if (value.is_number_float() && inputs.wholeReals)
        return detail::FitWholeReal<Int>(value.template get<double>());
    if (value.is_string() && inputs.decimalText)
        return detail::FitDecimalText<Int>(value.template get_ref<const typename Json::string_t&>(),
                                           inputs.leadingPlus);
    return {std::nullopt, JsonIntegerFault::WrongKind};
}

// ConvertJsonInteger without the reason: the integer, or nullopt.
template <JsonIntegerTarget Int, JsonDocumentValue Json>
std::optional<Int> JsonInteger(const Json& value, JsonIntegerInputs inputs = {}) {
    return ConvertJsonInteger<Int>(value, inputs).value;
}

}  // namespace engine
