/*
 * Holds the fixed table of translation categories and answers lookups by id: NameOf(3) gives
 * "Game", while NameOf(11) finds nothing and gives none.
 */
#include "platform/localisation/LanguageSourceCategories.h"

const std::map<int32_t, std::string> LanguageSourceCategories::Map = {
    {1, "General"}, {2, "Lobby"}, {3, "Game"},   {4, "IMS"},    {5, "Minigame"},
    {6, "Quest"},   {7, "Album"}, {8, "Tycora"}, {9, "Picker"}, {10, "Missions"},
};

std::optional<std::string> LanguageSourceCategories::NameOf(int32_t categoryId) {
    const auto it = Map.find(categoryId);
    if (it == Map.end())
        return std::nullopt;
    return it->second;
}
