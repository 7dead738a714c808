/*
 * Reads typed values out of one JSON object and turns bad data into a flag and a log line instead
 * of an exception. The typed reads go through Find, which treats an absent key and a null alike,
 * and then check the type, whole numbers in Integer. Faults end in Fail, which sets the flag that
 * Ok() reads. Readers made by Child share that flag, so a caller can do all its reads first and
 * test Ok() once before using the values.
 */
#include "goods/GoodJsonReader.h"

#include <limits>

#include "engine/data/JsonInteger.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr std::string_view NOT_INT32 = "is not a 32-bit integer";
constexpr std::string_view NOT_INT64 = "is not a 64-bit integer";

}  // namespace

// m_failed points into this very object, so a memberwise copy would report to the flag of the
// reader it came from; that is why copying is deleted.
GoodJsonReader::GoodJsonReader(const engine::Json& object, std::string_view typeCode)
    : m_object(object), m_typeCode(typeCode), m_failed(&m_ownFailed) {}

GoodJsonReader::GoodJsonReader(const engine::Json& object, std::string_view typeCode,
                               std::string prefix, bool* failed)
    : m_object(object), m_typeCode(typeCode), m_prefix(std::move(prefix)), m_failed(failed) {}

GoodJsonReader GoodJsonReader::Child(const engine::Json& object, std::string_view key) const {
    // The trailing dot builds the path: a child for "pack" that fails on "id" names "pack.id". The
    // result is built directly in the caller's storage, so it needs no copy.
    return GoodJsonReader(object, m_typeCode, m_prefix + std::string(key) + ".", m_failed);
}

void GoodJsonReader::Fail(std::string_view key, std::string_view reason) {
    // Nested readers test the same flag, so one item gives at most one warning, for the first
    // fault in reading order.
    if (*m_failed)
        return;
    *m_failed = true;
    const std::string name = m_prefix + std::string(key);
    QuarloLogger::WarnFormat("Goods item of type '{0}' skipped: key '{1}' {2}", m_typeCode, name,
                             reason);
}

const engine::Json* GoodJsonReader::Find(std::string_view key) const {
    // In an item that is not an object, required reads fail as missing and optional ones give
    // their fallback.
    if (!m_object.is_object())
        return nullptr;
    const auto it = m_object.find(key);
    if (it == m_object.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<int64_t> GoodJsonReader::Integer(std::string_view key, const engine::Json& value,
                                               int64_t min, int64_t max, std::string_view reason) {
    // A real with no fraction is a whole number sent by a lax encoder.
    const std::optional<int64_t> v = engine::JsonInteger<int64_t>(value, {.wholeReals = true});
    // Int32 casts the result down and relies on this test: 3000000000 fits int64_t but exceeds
    // 2147483647, so it fails the item. For Int64 the bounds span the whole type, so only the
    // conversion can reject.
    if (v && *v >= min && *v <= max)
        return v;
    Fail(key, reason);
    return std::nullopt;
}

std::optional<int32_t> GoodJsonReader::Int32(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr) {
        Fail(key, "is missing");
        return std::nullopt;
    }
    const auto v = Integer(key, *value, std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max(), NOT_INT32);
    if (!v)
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<int64_t> GoodJsonReader::Int64(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr) {
        Fail(key, "is missing");
        return std::nullopt;
    }
    return Integer(key, *value, std::numeric_limits<int64_t>::min(),
                   std::numeric_limits<int64_t>::max(), NOT_INT64);
}

int32_t GoodJsonReader::Int32Or(std::string_view key, int32_t fallback) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return fallback;
    const auto v = Integer(key, *value, std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max(), NOT_INT32);
    return v ? static_cast<int32_t>(*v) : fallback;
}

int64_t GoodJsonReader::Int64Or(std::string_view key, int64_t fallback) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return fallback;
    return Integer(key, *value, std::numeric_limits<int64_t>::min(),
                   std::numeric_limits<int64_t>::max(), NOT_INT64)
        .value_or(fallback);
}

std::string GoodJsonReader::TextOr(std::string_view key, std::string fallback) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return fallback;
    if (!value->is_string()) {
        Fail(key, "is not a text");
        return fallback;
    }
    return value->get<std::string>();
}

// An empty result has two meanings: after an absent key Ok() is unchanged, after a mistyped one it
// is false.
std::optional<double> GoodJsonReader::Number(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_number()) {
        Fail(key, "is not a number");
        return std::nullopt;
    }
    return value->get<double>();
}

bool GoodJsonReader::Flag(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // An empty optional never equals 1, so a mistyped value gives false and fails the item, while
    // 2 gives false and leaves the item valid.
    return Integer(key, *value, std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max(), NOT_INT32) == 1;
}

const engine::Json* GoodJsonReader::Array(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return nullptr;
    if (!value->is_array()) {
        Fail(key, "is not an array");
        return nullptr;
    }
    return value;
}

const engine::Json* GoodJsonReader::Object(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return nullptr;
    if (!value->is_object()) {
        Fail(key, "is not an object");
        return nullptr;
    }
    return value;
}
