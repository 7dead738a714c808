#pragma once

#include <optional>
#include <string>
#include <string_view>

// The empty-value tests used across the platform: "none" is a null pointer
// or an absent optional.
class EmptyUtils {
public:
    EmptyUtils() = delete;

    static bool IsNullOrEmpty(const std::optional<std::string>& text) {
        return !text || text->empty();
    }
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }

    // Any collection, map or queue with empty() (a null pointer is empty).
    template <typename Collection>
    requires requires(const Collection& c) { c.empty(); }
    static bool IsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || collection->empty();
    }
    template <typename Collection>
    requires requires(const Collection& c) { c.empty(); }
    static bool IsNullOrEmpty(const std::optional<Collection>& collection) {
        return !collection || collection->empty();
    }
};
