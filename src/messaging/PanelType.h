#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The goods-panel layouts of offer views (purchase-offer popups, the buy page
// and its banners). The model does not use it; the views that pick a panel
// do. A template's panel objects carry exactly these names.
enum class PanelType {
    Coins = 0,
    Coins_Goods_Large = 1,
    Coins_Goods_Small = 2,
    Goods_Large = 3,
    Goods_Small = 4,
};

namespace PanelTypes {

inline constexpr std::array<std::string_view, 5> NAMES{
    "Coins", "Coins_Goods_Large", "Coins_Goods_Small", "Goods_Large", "Goods_Small"};

// The panel object name of a type.
constexpr std::string_view NameOf(PanelType type) {
    return NAMES[static_cast<size_t>(type)];
}

// The type a panel's name stands for, or none for any other name.
constexpr std::optional<PanelType> OfName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (name == NAMES[i])
            return static_cast<PanelType>(i);
    return std::nullopt;
}

inline constexpr std::array<std::string_view, 1> COINS_CANDIDATES{"Coins"};
inline constexpr std::array<std::string_view, 3> COINS_GOODS_LARGE_CANDIDATES{
    "Coins_Goods_Large", "Coins_Goods_Small", "Coins"};
inline constexpr std::array<std::string_view, 3> COINS_GOODS_SMALL_CANDIDATES{
    "Coins_Goods_Small", "Coins_Goods_Large", "Coins"};
inline constexpr std::array<std::string_view, 2> GOODS_LARGE_CANDIDATES{"Goods_Large",
                                                                        "Goods_Small"};
inline constexpr std::array<std::string_view, 2> GOODS_SMALL_CANDIDATES{"Goods_Small",
                                                                        "Goods_Large"};

// The panel names tried for a requested type, best first: a template that
// lacks the requested panel shows the offer in the nearest one it has.
constexpr std::span<const std::string_view> CandidatesOf(PanelType type) {
    switch (type) {
        case PanelType::Coins:
            return COINS_CANDIDATES;
        case PanelType::Coins_Goods_Large:
            return COINS_GOODS_LARGE_CANDIDATES;
        case PanelType::Coins_Goods_Small:
            return COINS_GOODS_SMALL_CANDIDATES;
        case PanelType::Goods_Large:
            return GOODS_LARGE_CANDIDATES;
        case PanelType::Goods_Small:
            return GOODS_SMALL_CANDIDATES;
    }
    return COINS_CANDIDATES;
}

}  // namespace PanelTypes
