#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Typed reads of server members that may be absent or of the wrong type:
// each gives nullopt (or the caller's default) instead of throwing. Numbers
// outside the target's range and fractional numbers are refused too.
class LenientJson {
public:
    LenientJson() = delete;

    // The member key of object, or null when object is not an object or has
    // no such member.
    static const nlohmann::json* Member(const nlohmann::json* object, std::string_view key) {
        if (object == nullptr || !object->is_object())
            return nullptr;
        auto it = object->find(key);
        return it == object->end() ? nullptr : &*it;
    }

    static std::optional<int64_t> Int64(const nlohmann::json* value) {
        if (value == nullptr)
            return std::nullopt;
        if (value->is_number_integer()) {
            if (value->is_number_unsigned() &&
                value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return std::nullopt;
            return value->get<int64_t>();
        }
        return std::nullopt;
    }
    static std::optional<int32_t> Int32(const nlohmann::json* value) {
        const auto wide = Int64(value);
        if (!wide || *wide < std::numeric_limits<int32_t>::min() ||
            *wide > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(*wide);
    }
    static std::optional<std::string> Text(const nlohmann::json* value) {
        if (value == nullptr || !value->is_string())
            return std::nullopt;
        return value->get<std::string>();
    }

    static int64_t Int64(const nlohmann::json* object, std::string_view key, int64_t fallback = 0) {
        return Int64(Member(object, key)).value_or(fallback);
    }
    static int32_t Int32(const nlohmann::json* object, std::string_view key, int32_t fallback = 0) {
        return Int32(Member(object, key)).value_or(fallback);
    }
    static std::optional<std::string> Text(const nlohmann::json* object, std::string_view key) {
        return Text(Member(object, key));
    }
};
