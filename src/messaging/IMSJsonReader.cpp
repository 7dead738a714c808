/*
 * Reads typed values out of JSON objects and reports unusable ones in Warn lines. Every keyed read
 * goes through one lookup that turns a missing key, a JSON null and a parent that is no object
 * into the same null pointer, so callers can chain reads without checking each level. The typed
 * readers then check the kind of value, and either convert it or log the part, prefix and key and
 * give a default. Number reads share one template, which differs only in width, fallback and
 * treatment of fractions.
 */
#include "messaging/IMSJsonReader.h"

#include <cmath>

#include "engine/data/JsonInteger.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Values are quoted in Warn lines only this far, so that a junk document
// does not make junk lines of megabytes.
constexpr std::size_t kQuotedValueLength = 64;

std::string Quoted(const engine::Json& value) {
    // Printing comes before cutting, so a large value is still written out in full once; only the
    // log line is short, at most 64 bytes plus the dots.
    std::string text = IMSJsonReader::Dump(value);
    if (text.size() > kQuotedValueLength) {
        text.resize(kQuotedValueLength);
        text += "...";
    }
    return text;
}

const char* KindName(const engine::Json& value) {
    switch (value.type()) {
        case engine::Json::value_t::object:
            return "an object";
        case engine::Json::value_t::array:
            return "an array";
        case engine::Json::value_t::string:
            return "a string";
        case engine::Json::value_t::boolean:
            return "a bool";
        case engine::Json::value_t::number_integer:
        case engine::Json::value_t::number_unsigned:
        case engine::Json::value_t::number_float:
            return "a number";
        default:
            return "null";
    }
}

}  // namespace

const engine::Json* IMSJsonReader::Find(const engine::Json* object, std::string_view key) {
    if (object == nullptr || !object->is_object())
        return nullptr;
    const auto it = object->find(key);
    if (it == object->end() || it->is_null())
        return nullptr;
    // Points into the caller's document, so it is valid only while that document lives and is not
    // changed.
    return &*it;
}

const engine::Json* IMSJsonReader::Object(const engine::Json* object, std::string_view key) const {
    const engine::Json* value = Find(object, key);
    // A missing value returns here as null without a line; only a present value of another kind
    // reaches the warning.
    if (value == nullptr || value->is_object())
        return value;
    WarnWrongKind(key, *value, "an object");
    return nullptr;
}

const engine::Json* IMSJsonReader::Array(const engine::Json* object, std::string_view key) const {
    const engine::Json* value = Find(object, key);
    if (value == nullptr || value->is_array())
        return value;
    WarnWrongKind(key, *value, "an array");
    return nullptr;
}

// The fallback stands for a missing value or one of the wrong kind. A number or string that does
// not convert gives 0 instead: with fallback 5, a missing key reads as 5 but "abc" reads as 0.
template <typename Number>
Number IMSJsonReader::Integer(const engine::Json* object, std::string_view key, Number fallback,
                              bool truncate) const {
    const engine::Json* value = Find(object, key);
    if (value == nullptr)
        return fallback;
    const engine::JsonIntegerInputs inputs{.wholeReals = true, .decimalText = true};
    engine::JsonIntegerResult<Number> result;
    // Cutting the fraction first yields a whole real, which the converter accepts: 12.7 becomes 12
    // and -12.7 becomes -12. Integers and strings skip this step, so large integers do not lose
    // digits by passing through double.
    if (truncate && value->is_number_float())
        result = engine::ConvertJsonInteger<Number>(engine::Json(std::trunc(value->get<double>())),
                                                    inputs);
    else
        result = engine::ConvertJsonInteger<Number>(*value, inputs);
    if (result.value)
        return *result.value;
    const bool number = value->is_number() || value->is_string();
    if (number) {
        // The width tells which range was missed: 3000000000 fails as a 32-bit integer but fits a
        // 64-bit one.
        WarnBadValue(key, *value, sizeof(Number) == 4 ? "32-bit integer" : "64-bit integer");
        return 0;
    }
    WarnWrongKind(key, *value, "an integer");
    return fallback;
}

int32_t IMSJsonReader::Int(const engine::Json* object, std::string_view key,
                           int32_t fallback) const {
    return Integer<int32_t>(object, key, fallback, false);
}

int64_t IMSJsonReader::Long(const engine::Json* object, std::string_view key) const {
    return Integer<int64_t>(object, key, 0, false);
}

int64_t IMSJsonReader::LongTruncated(const engine::Json* object, std::string_view key) const {
    return Integer<int64_t>(object, key, 0, true);
}

std::optional<std::string> IMSJsonReader::String(const engine::Json* object,
                                                 std::string_view key) const {
    const engine::Json* value = Find(object, key);
    if (value == nullptr)
        return std::nullopt;
    if (value->is_string())
        return value->get<std::string>();
    // Null was already ruled out by Find, so this takes numbers and bools: 5 gives "5" and true
    // gives "true". Objects and arrays fall through to the warning.
    if (value->is_primitive())
        return Dump(*value);
    WarnWrongKind(key, *value, "a string");
    return std::nullopt;
}

std::optional<std::string> IMSJsonReader::Text(const engine::Json* object, std::string_view key) {
    const engine::Json* value = Find(object, key);
    if (value == nullptr)
        return std::nullopt;
    // Unlike String, this accepts objects and arrays too, as their JSON text, and so has nothing
    // to warn about.
    return TextOf(*value);
}

std::string IMSJsonReader::TextOf(const engine::Json& value) {
    // Strings bypass Dump because it would add quotes and escapes.
    return value.is_string() ? value.get<std::string>() : Dump(value);
}

std::string IMSJsonReader::Dump(const engine::Json& value) {
    // An indent of -1 keeps the text on one line. The replace handler matters because the default
    // one throws on invalid UTF-8.
    return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

int32_t IMSJsonReader::Letter(const engine::Json* object, std::string_view key) const {
    const engine::Json* value = Find(object, key);
    if (value == nullptr)
        return 0;
    if (!value->is_string()) {
        WarnWrongKind(key, *value, "a letter");
        return 0;
    }
    const auto& text = value->get_ref<const std::string&>();
    // Statuses are ASCII letters; anything else is no letter of the document.
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= 0x80) {
        WarnBadValue(key, *value, "single letter");
        return 0;
    }
    // "I" gives 73, the code the status enums use. The 0 returned for missing or unusable values
    // matches none of their letters.
    return static_cast<unsigned char>(text[0]);
}

void IMSJsonReader::WarnWrongKind(std::string_view key, const engine::Json& value,
                                  std::string_view expected, std::string_view outcome) const {
    // Prefix and key are printed without a separator, so a prefix has to bring its own trailing
    // dot.
    QuarloLogger::WarnFormat("IMS {0} {1}: key {2}{3} is {4} where {5} belongs; {6}", m_kind, m_id,
                             m_prefix, key, KindName(value), expected, outcome);
}

void IMSJsonReader::WarnBadValue(std::string_view key, const engine::Json& value,
                                 std::string_view wanted) const {
    QuarloLogger::WarnFormat("IMS {0} {1}: key {2}{3} holds {4}, which is no {5}; read as 0",
                             m_kind, m_id, m_prefix, key, Quoted(value), wanted);
}

void IMSJsonReader::WarnSkipped(const engine::Json& value, std::string_view expected) const {
    QuarloLogger::WarnFormat("IMS {0} {1} is {2} where {3} belongs; skipped", m_kind, m_id,
                             KindName(value), expected);
}
