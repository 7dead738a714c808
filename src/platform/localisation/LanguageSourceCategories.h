#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The translation files by category: the server names each file by a
// category id, the app names its shipped language source of that category
// "QuarloLanguageSource_" + the category's name.
class LanguageSourceCategories {
public:
    LanguageSourceCategories() = delete;

    static constexpr const char* SOURCE_NAME_PREFIX = "QuarloLanguageSource_";

    // 1 "General" to 10 "Missions".
    static const std::map<int32_t, std::string> Map;

    // The category's name, or none for an id the table lacks.
    static std::optional<std::string> NameOf(int32_t categoryId);
};
