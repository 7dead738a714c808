#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/config/IConfigDeepCopyable.h"

// The copy operations of the configuration's deep copy. Every one returns
// new containers.
class QuarloConfigUtilities {
public:
    QuarloConfigUtilities() = delete;

    static constexpr const char* QUARLO_SUBGAMES_PATH = "Assets/Subgames/";
    static constexpr const char* QUARLO_SCENES_DIRECTORY = "Assets/Scenes/";
    static constexpr const char* QUARLO_START_SCENE = "Assets/Scenes/Loader.scene.json";

    // A text array whose elements may be null: nullopt stays nullopt, a null
    // element becomes the empty text.
    static std::optional<std::vector<std::string>> DeepCopy(
        const std::optional<std::vector<std::optional<std::string>>>& texts);
    // Plain records (layer pairs, bytes, texts): a new vector of equal elements.
    template <typename T>
    static std::vector<T> DeepCopy(const std::vector<T>& items) {
        return items;
    }
    // Copyable items: each item's GetDeepCopy, in order.
    template <typename T>
    requires std::is_base_of_v<IConfigDeepCopyable<T>, T>
    static std::vector<T> DeepCopy(const std::vector<T>& items) {
        std::vector<T> out;
        out.reserve(items.size());
        for (const auto& item : items)
            out.push_back(item.GetDeepCopy());
        return out;
    }
};
