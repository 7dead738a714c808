/*
 * Fills a list configuration from optional arguments and decides by goods keys whether a good may
 * be shown. CanShowGood runs the good through the deny keys or, when there are none, the allow
 * keys, and leaves the reading of a single key to KeyMatches. Keys stay plain text and are parsed
 * anew on each check, so a changed key list takes effect at the next call.
 */
#include "goods/views/QuarloGoodsListViewConfig.h"

#include <utility>

#include "goods/QuarloGood.h"

// This list sets every field and so overrides the initializers in the class. A default such as the
// 0.5 seconds of the tooltip's trail stands in both places and has to be changed in both.
QuarloGoodsListViewConfig::QuarloGoodsListViewConfig(
    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig_,
    std::optional<GoodsListAlignment> alignment_, std::optional<engine::Vector2> listViewSize_,
    std::optional<engine::Vector2Int> gridDimensions_, std::vector<std::string> priority_,
    std::vector<std::string> excludeKeys_, std::vector<std::string> excludeExceptKeys_,
    std::optional<float> globalGoodEntryDelayInSeconds_,
    std::optional<float> individualGoodEntryDelayInSeconds_,
    std::optional<engine::Vector2> padding_,
    std::optional<float> individualSecondaryTrailDelayInSeconds_,
    std::optional<float> individualTooltipSecondaryTrailDelayInSeconds_,
    std::vector<int32_t> tooltipButtonIconFakeGoodIDs_, bool scaleCells_,
    std::shared_ptr<engine::AudioClip> /*goodEntryClip*/, bool animateWhenGoodsAdded)
    : alignment(alignment_.value_or(GoodsListAlignment())),
      excludeExceptKeys(std::move(excludeExceptKeys_)),
      excludeKeys(std::move(excludeKeys_)),
      globalGoodEntryDelayInSeconds(globalGoodEntryDelayInSeconds_.value_or(0)),
      goodViewConfig(goodViewConfig_ ? std::move(goodViewConfig_)
                                     : std::make_shared<QuarloGoodViewConfig>()),
      gridDimensions(gridDimensions_.value_or(engine::Vector2Int())),
      individualGoodEntryDelayInSeconds(individualGoodEntryDelayInSeconds_.value_or(0)),
      individualSecondaryTrailDelayInSeconds(individualSecondaryTrailDelayInSeconds_.value_or(0)),
      individualTooltipSecondaryTrailDelayInSeconds(
          individualTooltipSecondaryTrailDelayInSeconds_.value_or(0.5f)),
      padding(padding_.value_or(engine::Vector2())),
      priority(std::move(priority_)),
      scaleCells(scaleCells_),
      tooltipButtonIconFakeGoodIDs(std::move(tooltipButtonIconFakeGoodIDs_)),
      _animateWhenGoodsAdded(animateWhenGoodsAdded),
      listViewSize(listViewSize_.value_or(engine::Vector2())) {}

bool QuarloGoodsListViewConfig::KeyMatches(std::string_view key, const QuarloGood& good) {
    const std::size_t bar = key.find('|');
    // Without a bar, find returns npos and substr takes the whole key, so this one comparison
    // serves both key forms.
    if (key.substr(0, bar) != good.TypeCode())
        return false;
    if (bar == std::string_view::npos)
        return true;
    std::string_view ids = key.substr(bar + 1);
    ids = ids.substr(0, ids.find('|'));
    if (ids.empty())
        return true;
    // Ids are compared as text, so "062" or " 62" does not match the id 62.
    const std::string id = std::to_string(good.ID);
    while (true) {
        const std::size_t comma = ids.find(',');
        if (ids.substr(0, comma) == id)
            return true;
        if (comma == std::string_view::npos)
            return false;
        // Drops the id just tested with its comma: "62,63" becomes "63". After a trailing comma an
        // empty rest remains, which equals no id and ends the loop with false.
        ids.remove_prefix(comma + 1);
    }
}

bool QuarloGoodsListViewConfig::CanShowGood(const QuarloGood& good) const {
    const auto anyMatches = [&good](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (KeyMatches(key, good))
                return true;
        return false;
    };
    // Deny keys win: when both lists are filled, the allow keys are not consulted.
    if (!excludeKeys.empty())
        return !anyMatches(excludeKeys);
    if (!excludeExceptKeys.empty())
        return anyMatches(excludeExceptKeys);
    return true;
}
