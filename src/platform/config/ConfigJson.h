#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

// Readers of the configuration file's stored form: each key is optional and
// keeps the field's default when absent (or null); a present value of the
// wrong kind throws engine::Json::type_error, which the loader turns into
// one error line for the whole file.
class ConfigJson {
public:
    ConfigJson() = delete;

    template <typename T>
    static void Read(const engine::Json& object, std::string_view key, T& field) {
        const auto it = object.find(key);
        if (it != object.end() && !it->is_null())
            it->get_to(field);
    }

    // An object member, or a null json when object is not an object or lacks it.
    static const engine::Json& Member(const engine::Json& object, std::string_view key) {
        static const engine::Json none;
        if (!object.is_object())
            return none;
        const auto it = object.find(key);
        return it == object.end() ? none : *it;
    }

    // The import form's text of a key: a missing key gives "", a string its
    // text, anything else fails the import.
    static std::string Text(const engine::Json& object, std::string_view key) {
        const auto& value = Member(object, key);
        return value.is_null() ? std::string() : value.get<std::string>();
    }
    static bool Bool(const engine::Json& object, std::string_view key) {
        const auto& value = Member(object, key);
        return value.is_null() ? false : value.get<bool>();
    }
    template <typename N>
    static N Number(const engine::Json& object, std::string_view key) {
        const auto& value = Member(object, key);
        return value.is_null() ? N{} : value.get<N>();
    }
    // The plain text of a token whatever its kind; "" when missing.
    static std::string TokenText(const engine::Json& object, std::string_view key) {
        const auto& value = Member(object, key);
        if (value.is_null())
            return {};
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    static std::vector<std::string> TextArray(const engine::Json& array) {
        std::vector<std::string> out;
        for (const auto& element : array)
            out.push_back(element.is_string()
                              ? element.get<std::string>()
                              : (element.is_null() ? std::string() : element.dump()));
        return out;
    }
};
