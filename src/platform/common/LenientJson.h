#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "engine/data/JsonInteger.h"

// Typed reads of server members that may be absent or of the wrong type:
// each gives nullopt (or the caller's default) instead of throwing. Numbers
// outside the target's range and fractional numbers are refused too.
class LenientJson {
public:
    LenientJson() = delete;

    // The member key of object, or null when object is not an object or has
    // no such member.
    static const engine::Json* Member(const engine::Json* object, std::string_view key) {
        if (object == nullptr || !object->is_object())
            return nullptr;
        auto it = object->find(key);
        return it == object->end() ? nullptr : &*it;
    }

    static std::optional<int64_t> Int64(const engine::Json* value) {
        return value ? engine::JsonInteger<int64_t>(*value) : std::nullopt;
    }
    static std::optional<int32_t> Int32(const engine::Json* value) {
        return value ? engine::JsonInteger<int32_t>(*value) : std::nullopt;
    }
    static std::optional<std::string> Text(const engine::Json* value) {
        if (value == nullptr || !value->is_string())
            return std::nullopt;
        return value->get<std::string>();
    }

    static int64_t Int64(const engine::Json* object, std::string_view key, int64_t fallback = 0) {
        return Int64(Member(object, key)).value_or(fallback);
    }
    static int32_t Int32(const engine::Json* object, std::string_view key, int32_t fallback = 0) {
        return Int32(Member(object, key)).value_or(fallback);
    }
    static std::optional<std::string> Text(const engine::Json* object, std::string_view key) {
        return Text(Member(object, key));
    }
};
