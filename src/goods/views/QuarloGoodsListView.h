#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/GoodSize.h"
#include "goods/views/QuarloGoodsListViewConfig.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class QuarloGoodView;
class QuarloGoodsTooltipButton;

// The one widget that shows a goods list: it leaves out the goods its
// configuration excludes, orders the rest by priority entries of type codes,
// lays them out in a grid of fixed columns and rows inside its rectangle and
// makes one good view per good from the template of the good's code. Goods
// that do not fit go behind a tooltip button in the last cell ("+N"). Lists
// up to the entry settings' threshold enter good by good, longer ones all at
// once. Shown again with the same goods and other quantities, it can animate
// the quantities in place (AnimateWhenGoodsAdded) instead of rebuilding.
//
// Features call Initialize and PlaySecondaryTrails; the views it makes are
// its children and are destroyed at the end of the frame of the next build
// or clearing. Two builds of one view must not overlap. Main thread only.
class QuarloGoodsListView : public engine::Component {
public:
    // The priority of views made from now on: "G", "E", "EG", "C", "GI",
    // "BX", "V", "I", "BF", "K", "CD" until replaced. Both process-wide
    // defaults go back to their start values when the world resets.
    static const std::vector<std::string>& GlobalDefaultGoodPriority();
    static void SetDefaultGoodPriority(std::vector<std::string> newGoodPriority);
    // The tooltip-button template a view of that good size falls back to
    // when the content container offers none.
    static void SetDefaultTooltipButtonTemplate(
        GoodSize tooltipSize, std::shared_ptr<engine::Template> newTooltipButtonTemplate);

    QuarloGoodsListView();

    // Template fields. The configuration is shared with whoever set it; a
    // build fills in its empty priority.
    std::shared_ptr<QuarloGoodsListViewConfig> config;
    std::shared_ptr<engine::Template> tooltipButtonTemplate;

    // Shows a copy of goods with config (the view's own when null): fills
    // in an empty priority, applies listViewSize, finds the tooltip-button
    // template once, then builds. Completes when the views are placed; their
    // entry runs on. A null goods list fails the task (with an Error line);
    // problems of configuration and content are log lines and an incomplete
    // or empty view.
    engine::Task<void> Initialize(const QuarloGoodsList* goods,
                                  std::shared_ptr<QuarloGoodsListViewConfig> config = nullptr);
    // Removes what is shown: the views (destroyed at the end of the frame),
    // the tooltip button and the goods they showed, so that nothing reaches
    // a view on its way out and the next build starts afresh.
    void ClearView();
    // The build behind Initialize.
    engine::Task<void> UpdateView(const QuarloGoodsList* goods,
                                  std::shared_ptr<QuarloGoodsListViewConfig> config);
    // Reads the grid from the name of placeholder's first child ("GV3X2_M":
    // 3 columns, 2 rows), the size from the placeholder's rectangle and
    // extra priority codes from the active children of its "Priority"
    // descendant, then shows goods with that configuration. A placeholder
    // without that child or name logs an Error line and shows nothing; a
    // name without the grid's shape fails the task.
    engine::Task<void> InitializeForLegacyIms(const QuarloGoodsList* goods,
                                              engine::GameObject& placeholder);
    // Plays the secondary trail of every good view (one every
    // individualSecondaryTrailDelayInSeconds) and then the tooltip button's
    // (always the plus form) into parentContainer; completes when all have.
    engine::Task<void> PlaySecondaryTrails(engine::Transform* parentContainer = nullptr,
                                           bool showPositive = true);

    const std::shared_ptr<QuarloGoodsListViewConfig>& Config() const { return config; }
    const std::vector<std::string>& DefaultGoodPriority() const { return defaultGoodPriority; }
    // The good views of the last full build, in grid order (none after a
    // clearing).
    std::vector<QuarloGoodView*> GoodViews() const;
    // The sorted goods of the last full build, or null.
    const QuarloGoodsList* CurrentGoodsList() const {
        return currentGoodsList ? &*currentGoodsList : nullptr;
    }
    QuarloGoodsTooltipButton* TooltipButton() const;
    bool ShowsTooltip() const { return _showsTooltip; }
    engine::RectTransform* rectTransform();

    // The goods of list ordered by the priority entries: every entry in
    // turn appends the goods of its code (only the listed ids, in list
    // order, when it names ids); codes no entry names follow in order of
    // first appearance. Within a code, goods go by id.
    static QuarloGoodsList SortGoods(const QuarloGoodsList& list,
                                     const std::vector<std::string>& priority);

    // The cell size and the good views' scale for a grid in a view of
    // viewSize, from the size of the first good's template (may be null),
    // with the log line of each fallback.
    struct CellLayout {
        engine::Vector2 cell;
        engine::Vector3 scale{1, 1, 1};
    };
    static CellLayout ComputeCellLayout(const engine::Template* firstTemplate,
                                        engine::Vector2Int grid, engine::Vector2 viewSize,
                                        engine::Vector2 padding, bool scaleCells);

    // The local position of cell `index` of a grid holding `count` goods:
    // cells of `cell` with the build's padding between them make the
    // container; the slack of a partly filled row and of unused rows goes
    // where the alignment says, with the view's own padding. The grid must
    // have at least one column and one row.
    static engine::Vector3 CellPosition(int64_t index, int64_t count, engine::Vector2Int grid,
                                        engine::Vector2 cell, engine::Vector2 buildPadding,
                                        engine::Vector2 ownPadding,
                                        const GoodsListAlignment& alignment);

private:
    using Templates = std::map<std::string, std::shared_ptr<engine::Template>>;

    engine::Task<void> InitializeCopy(engine::Ref<QuarloGoodsListView> self, QuarloGoodsList goods,
                                      std::shared_ptr<QuarloGoodsListViewConfig> config);
    engine::Task<void> Build(engine::Ref<QuarloGoodsListView> self, QuarloGoodsList goods,
                             std::shared_ptr<QuarloGoodsListViewConfig> config);
    void Accumulate(const QuarloGoodsList& goods);
    bool CanAnimateQuantities(const QuarloGoodsList& sorted) const;

    std::vector<std::string> defaultGoodPriority;
    std::vector<engine::Ref<QuarloGoodView>> goodViewsList;
    std::optional<QuarloGoodsList> currentGoodsList;
    engine::Ref<engine::RectTransform> rectTransformInstance;
    engine::Ref<QuarloGoodsTooltipButton> tooltipButtonInstance;
    bool _showsTooltip = false;
};
