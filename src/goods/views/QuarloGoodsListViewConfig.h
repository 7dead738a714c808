#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "goods/views/GoodsListAlignment.h"
#include "goods/views/QuarloGoodViewConfig.h"

class QuarloGood;

// How a goods list view shows a list: which goods it leaves out (goods
// keys), their order (priority entries), the grid and its padding, the
// alignment of a partly filled grid, entry delays, the size to give the
// view, the good views' own configuration and the icons its overflow button
// may show. Edited in object templates or built by callers; the list view
// fills in an empty priority and the tooltip rewrites the grid and size of
// its embedded list, so a record is shared, not copied, by whoever shows it.
//
// A goods key is a type code ("C", every good of that code), or a code, "|"
// and ids separated by "," ("BF|62,63": the goods of that code whose id is
// listed); "BF|" matches every good of the code. Only the text between the
// first and the second "|" counts as ids.
class QuarloGoodsListViewConfig {
public:
    GoodsListAlignment alignment;
    std::vector<std::string> excludeExceptKeys;
    std::vector<std::string> excludeKeys;
    float globalGoodEntryDelayInSeconds = 0;
    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig;
    // Columns, rows.
    engine::Vector2Int gridDimensions;
    float individualGoodEntryDelayInSeconds = 0;
    float individualSecondaryTrailDelayInSeconds = 0;
    float individualTooltipSecondaryTrailDelayInSeconds = 0.5f;
    // Gap between neighbouring cells (x, y).
    engine::Vector2 padding;
    std::vector<std::string> priority;
    bool scaleCells = false;
    std::vector<int32_t> tooltipButtonIconFakeGoodIDs;
    bool _animateWhenGoodsAdded = false;
    // (0, 0) keeps the view's own size.
    engine::Vector2 listViewSize;

    // Every argument optional, in the order callers pass them; absent ones
    // take the defaults above, an absent goodViewConfig a new default one.
    // goodEntryClip is accepted for those callers and not kept.
    explicit QuarloGoodsListViewConfig(
        std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr,
        std::optional<GoodsListAlignment> alignment = std::nullopt,
        std::optional<engine::Vector2> listViewSize = std::nullopt,
        std::optional<engine::Vector2Int> gridDimensions = std::nullopt,
        std::vector<std::string> priority = {}, std::vector<std::string> excludeKeys = {},
        std::vector<std::string> excludeExceptKeys = {},
        std::optional<float> globalGoodEntryDelayInSeconds = std::nullopt,
        std::optional<float> individualGoodEntryDelayInSeconds = std::nullopt,
        std::optional<engine::Vector2> padding = std::nullopt,
        std::optional<float> individualSecondaryTrailDelayInSeconds = std::nullopt,
        std::optional<float> individualTooltipSecondaryTrailDelayInSeconds = std::nullopt,
        std::vector<int32_t> tooltipButtonIconFakeGoodIDs = {}, bool scaleCells = false,
        std::shared_ptr<engine::AudioClip> goodEntryClip = nullptr,
        bool animateWhenGoodsAdded = false);

    // With deny keys: shown unless one matches. Else with allow keys: shown
    // only when one matches. Else shown.
    bool CanShowGood(const QuarloGood& good) const;
    // Whether the goods key matches the good.
    static bool KeyMatches(std::string_view key, const QuarloGood& good);

    const std::shared_ptr<QuarloGoodViewConfig>& GoodViewConfig() const { return goodViewConfig; }
    void SetGoodViewConfig(std::shared_ptr<QuarloGoodViewConfig> value) {
        goodViewConfig = std::move(value);
    }
    const GoodsListAlignment& Alignment() const { return alignment; }
    engine::Vector2 ListViewSize() const { return listViewSize; }
    void SetListViewSize(engine::Vector2 value) { listViewSize = value; }
    engine::Vector2Int GridDimensions() const { return gridDimensions; }
    void SetGridDimensions(engine::Vector2Int value) { gridDimensions = value; }
    const std::vector<std::string>& Priority() const { return priority; }
    void SetPriority(std::vector<std::string> value) { priority = std::move(value); }
    const std::vector<std::string>& ExcludeKeys() const { return excludeKeys; }
    const std::vector<std::string>& ExcludeExceptKeys() const { return excludeExceptKeys; }
    float IndividualGoodEntryDelayInSeconds() const { return individualGoodEntryDelayInSeconds; }
    float IndividualSecondaryTrailDelayInSeconds() const {
        return individualSecondaryTrailDelayInSeconds;
    }
    float IndividualTooltipSecondaryTrailDelayInSeconds() const {
        return individualTooltipSecondaryTrailDelayInSeconds;
    }
    float GlobalGoodEntryDelayInSeconds() const { return globalGoodEntryDelayInSeconds; }
    engine::Vector2 Padding() const { return padding; }
    const std::vector<int32_t>& TooltipButtonIconFakeGoodIDs() const {
        return tooltipButtonIconFakeGoodIDs;
    }
    bool ScaleCells() const { return scaleCells; }
    bool AnimateWhenGoodsAdded() const { return _animateWhenGoodsAdded; }
};
