#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IMSInteractionZone;

namespace engine {
class Transform;
}

// Look-ups by name in downloaded message art, text filling and a zone's
// impression fields. Server content is wired by child names, and it relies on
// FindDeepChild's order: a node's own children before any subtree, unlike the
// engine's depth-first Transform::FindDeepChild. Main thread only.
class IMSUtilities {
public:
    IMSUtilities() = delete;

    // The direct child named aName, else the first match in each child's
    // subtree in child order, else null.
    static engine::Transform* FindDeepChild(const engine::Transform* aParent,
                                            std::string_view aName);
    // Every descendant named exactly aName, each before its own matches.
    static std::vector<engine::Transform*> FindDeepChildren(const engine::Transform* aParent,
                                                            std::string_view aName);
    // Appends every descendant whose name contains aNameContains (a level's
    // children before their subtrees); whether any was appended. No list:
    // false.
    static bool FindDeepChildsContains(const engine::Transform* aParent,
                                       std::string_view aNameContains,
                                       std::vector<engine::Transform*>* foundChildren);
    // Sets the value on the node's text; with a sprite index and rich text
    // on, the sprite tag "<sprite=N>" goes in front.
    static void SetTextForTransform(engine::Transform* trns, const std::string& value,
                                    std::optional<int32_t> spriteIndex = std::nullopt);
    static void SetTextForTransform(const std::string& value, engine::Transform* trns,
                                    std::optional<int32_t> spriteIndex = std::nullopt);
    // Fills "mDa", "eId", "ts" (and "lt" after a loading start) of the
    // tracking data of a zone that tracks impressions.
    static void SetImpressionData(const std::shared_ptr<IMSInteractionZone>& iZone);
    // The capacity of the small goods grid of offer content: the placeholder
    // "Panels"/"Coins_Goods_Small" (else "Goods_Small")/"GV_Placeholder"
    // names it in its first child's name, columns "X" rows from position 2
    // up to the next "_" (GV3X2_Dummy: 6). 0 when a part is missing; 0 with
    // a Warn line when the name holds no such size.
    static int32_t GetSmallItemsGridSize(const engine::Transform* item);
    // A countdown's text for the seconds left: in words above 48 hours
    // ("2d 5h"), as a clock from 48 hours down ("48:00:00").
    static std::string CountdownText(int64_t remainingSeconds);
};
