/*
 * Builds a grid of good views under this view's transform and keeps it current. Initialize and
 * UpdateView copy the goods and lead to Build, which strips and sorts them, then either passes new
 * quantities to the views on display or loads templates, clears the children and instantiates
 * anew. goodViewsList, currentGoodsList, tooltipButtonInstance and _showsTooltip describe what is
 * on display and are reset together by ClearView. Loading suspends the build, so the self
 * reference is tested afterwards, before members are touched again.
 */
#include "goods/views/QuarloGoodsListView.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/LayoutUtility.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/MaterialRefresher.h"

namespace {

// Fallbacks shared by the list views: the order of type codes and a tooltip button template for
// each size. The record is made on first use.
struct ListDefaults {
    std::vector<std::string> priority{"G", "E", "EG", "C", "GI", "BX", "V", "I", "BF", "K", "CD"};
    std::map<GoodSize, std::shared_ptr<engine::Template>> tooltipButtonTemplates;
};

ListDefaults& Defaults() {
    return engine::WorldScoped<ListDefaults>::GetOrCreate();
}

// A whole decimal 32-bit number, blanks around it and a leading "+" allowed.
std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a", and the error check refuses numbers
    // outside 32 bits such as 3000000000.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The type code of a priority entry: "G|3,1" gives "G". An entry without a bar is returned whole,
// as find then yields npos.
std::string_view CodePart(std::string_view entry) {
    return entry.substr(0, entry.find('|'));
}

std::string VectorText(engine::Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y));
    return text;
}

// The failure of a build asked for without goods.
engine::Task<void> Fail(std::string message) {
    QuarloLogger::Error(message);
    throw std::invalid_argument(message);
    co_return;
}

// The "Priority" object under root: a direct child first, then each
// child's subtree in child order.
engine::Transform* FindPriority(const engine::Transform& root) {
    if (engine::Transform* direct = root.FindChild("Priority"))
        return direct;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (engine::Transform* found = FindPriority(*root.GetChild(i)))
            return found;
    return nullptr;
}

// Maps an object name to a type code by exact, case-sensitive match. An empty result means the
// name stands for no code, and the caller skips it.
std::string_view LegacyCode(std::string_view childName) {
    if (childName == "Vouchers")
        return "V";
    if (childName == "Items")
        return "I";
    if (childName == "FakeGoods")
        return "BF";
    if (childName == "Packs")
        return "K";
    if (childName == "Decks")
        return "CD";
    return {};
}

void PlayPattern(const HapticPattern& pattern) {
    if (IHapticsGameAdapter* haptics = QuarloGoodsViewManager::HapticsAdapter())
        haptics->PlayHapticPattern(pattern.Amplitudes(), pattern.Times(), pattern.Frequencies());
}

}  // namespace

const std::vector<std::string>& QuarloGoodsListView::GlobalDefaultGoodPriority() {
    return Defaults().priority;
}

// Reaches views constructed afterwards; an existing view keeps the copy that its constructor took.
void QuarloGoodsListView::SetDefaultGoodPriority(std::vector<std::string> newGoodPriority) {
    Defaults().priority = std::move(newGoodPriority);
}

// Unlike the priority, these templates are looked up when a view initializes, so existing views
// can still pick up a new one.
void QuarloGoodsListView::SetDefaultTooltipButtonTemplate(
    GoodSize tooltipSize, std::shared_ptr<engine::Template> newTooltipButtonTemplate) {
    Defaults().tooltipButtonTemplates[tooltipSize] = std::move(newTooltipButtonTemplate);
}

QuarloGoodsListView::QuarloGoodsListView()
    : config(std::make_shared<QuarloGoodsListViewConfig>()),
      defaultGoodPriority(GlobalDefaultGoodPriority()) {}

engine::RectTransform* QuarloGoodsListView::rectTransform() {
    if (!rectTransformInstance)
        rectTransformInstance = GameObject().RectTransformOrNull();
    return rectTransformInstance.Get();
}

// Views that are gone are left out, so an index here need not match the index in goodViewsList.
std::vector<QuarloGoodView*> QuarloGoodsListView::GoodViews() const {
    std::vector<QuarloGoodView*> views;
    for (const auto& view : goodViewsList)
        if (view)
            views.push_back(view.Get());
    return views;
}

QuarloGoodsTooltipButton* QuarloGoodsListView::TooltipButton() const {
    return tooltipButtonInstance.Get();
}

engine::Task<void> QuarloGoodsListView::Initialize(
    const QuarloGoodsList* goods, std::shared_ptr<QuarloGoodsListViewConfig> buildConfig) {
    if (!goods)
        return Fail("QuarloGoodsListView cannot show an absent goods list.");
    // The goods are copied now: the caller's list need not outlive the build.
    return InitializeCopy(engine::Ref<QuarloGoodsListView>(this), *goods, std::move(buildConfig));
}

// Goes straight to Build: the view is not resized, no tooltip button template is looked up and an
// empty priority is not filled in. Those steps belong to Initialize, which should have run before.
engine::Task<void> QuarloGoodsListView::UpdateView(
    const QuarloGoodsList* goods, std::shared_ptr<QuarloGoodsListViewConfig> buildConfig) {
    if (!goods)
        return Fail("QuarloGoodsListView cannot show an absent goods list.");
    return Build(engine::Ref<QuarloGoodsListView>(this), *goods,
                 buildConfig ? std::move(buildConfig) : config);
}

// Prepares config, size and tooltip button template, then builds. The goods are taken by value
// because the coroutine outlives the call, and self tells after a wait whether the view still
// exists.
engine::Task<void> QuarloGoodsListView::InitializeCopy(
    engine::Ref<QuarloGoodsListView> self, QuarloGoodsList goods,
    std::shared_ptr<QuarloGoodsListViewConfig> buildConfig) {
    if (!buildConfig)
        buildConfig = config ? config : (config = std::make_shared<QuarloGoodsListViewConfig>());
    // Written through the shared pointer, so the record itself keeps the priority and a later
    // UpdateView with the same config sorts the same way.
    if (buildConfig->priority.empty())
        buildConfig->priority = defaultGoodPriority;
    const engine::Vector2 size = buildConfig->listViewSize;
    // A size of practically zero, shorter than 0.00001, means none was asked for, and the
    // rectangle keeps its own size.
    if (size.x * size.x + size.y * size.y >= 1e-10f) {
        if (engine::RectTransform* rect = rectTransform()) {
            engine::LayoutUtility::SetSizeWithCurrentAnchors(*rect, 0, size.x);
            engine::LayoutUtility::SetSizeWithCurrentAnchors(*rect, 1, size.y);
        }
    }
    // A template already assigned wins, and one found here is kept for later builds. If nothing is
    // found the member stays empty and the next Initialize looks again.
    if (!tooltipButtonTemplate) {
        const GoodSize wanted =
            buildConfig->goodViewConfig ? buildConfig->goodViewConfig->goodSize : GoodSize::Medium;
        auto found = co_await QuarloGoodsViewManager::GetTooltipButtonTemplate(wanted);
        // The view may have been destroyed during the wait; no member may be read before this
        // test.
        if (!self)
            co_return;
        if (!found) {
            // The fallback goes by the size in the view's own config, and by the build's size only
            // when the view has no such setting.
            const GoodSize own =
                config && config->goodViewConfig ? config->goodViewConfig->goodSize : wanted;
            const auto& fallbacks = Defaults().tooltipButtonTemplates;
            if (const auto fallback = fallbacks.find(own); fallback != fallbacks.end())
                found = fallback->second;
        }
        if (!found)
            QuarloLogger::WarnFormat(
                "QuarloGoodsListView could not find any fallback goods tooltip button for size {0}",
                std::string(GoodSizeName(wanted)));
        tooltipButtonTemplate = std::move(found);
    }
    co_await Build(self, std::move(goods), std::move(buildConfig));
}

// Orders goods by type code along the priority and returns deep copies. A plain entry such as "G"
// takes its whole group in CompareTo order; "V|2,1" takes just the vouchers with ID 2, then ID 1.
// Codes no entry names follow at the end in order of first appearance. With {"V|2,1", "G"} the
// goods G, V1, V3, V2, X come out as V2, V1, G, X: V3 is dropped because its code is named but its
// ID is not.
QuarloGoodsList QuarloGoodsListView::SortGoods(const QuarloGoodsList& list,
                                               const std::vector<std::string>& priority) {
    struct Group {
        std::string_view code;
        std::vector<const QuarloGood*> goods;
        bool sorted = false;
    };
    // Groups hold pointers and views into the given list, so that list must stay unchanged until
    // the copies are made. A vector with a linear search keeps the order in which codes first
    // appear.
    std::vector<Group> groups;
    for (const auto& good : list.Goods) {
        const std::string_view code = good->TypeCode();
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [code](const Group& g) { return g.code == code; });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{code, {}});
        group->goods.push_back(good.get());
    }
    // Sorts a group on first need and then remembers it. The sort is stable, so goods that compare
    // equal keep their order from the list.
    const auto byGoods = [](Group& group) {
        if (group.sorted)
            return;
        std::stable_sort(
            group.goods.begin(), group.goods.end(),
            [](const QuarloGood* a, const QuarloGood* b) { return a->CompareTo(b) < 0; });
        group.sorted = true;
    };
    const auto findGroup = [&groups](std::string_view code) -> Group* {
        for (Group& group : groups)
            if (group.code == code)
                return &group;
        return nullptr;
    };

    QuarloGoodsList sorted;
    sorted.Goods.reserve(list.Goods.size());
    const auto append = [&sorted](const QuarloGood& good) {
        sorted.Goods.push_back(good.DeepCopy());
    };
    for (const std::string& entry : priority) {
        const std::size_t bar = entry.find('|');
        Group* group = findGroup(std::string_view(entry).substr(0, bar));
        if (!group)
            continue;
        if (bar == std::string::npos) {
            byGoods(*group);
            for (const QuarloGood* good : group->goods)
                append(*good);
            continue;
        }
        std::string_view ids = std::string_view(entry).substr(bar + 1);
        // Text after a second bar is ignored: "G|3,1|x" reads the IDs 3 and 1.
        ids = ids.substr(0, ids.find('|'));
        while (true) {
            const std::size_t comma = ids.find(',');
            // An ID that does not parse is skipped and the rest still count. Several goods with
            // the same ID are all appended.
            if (const auto id = ParseInt32(ids.substr(0, comma)))
                for (const QuarloGood* good : group->goods)
                    if (good->ID == *id)
                        append(*good);
            if (comma == std::string_view::npos)
                break;
            ids.remove_prefix(comma + 1);
        }
    }
    for (Group& group : groups) {
        // An entry with an ID list counts as naming its code too, which is what keeps unlisted IDs
        // out of the result.
        const bool named =
            std::any_of(priority.begin(), priority.end(),
                        [&group](const std::string& e) { return CodePart(e) == group.code; });
        if (named)
            continue;
        byGoods(group);
        for (const QuarloGood* good : group.goods)
            append(*good);
    }
    return sorted;
}

// Splits the view into cells after taking off the gaps between them. A 320 by 210 view with a 3 by
// 2 grid and padding 10 leaves 300 by 200, so cells are 100 by 100, and a 200 by 200 template is
// scaled by 0.5. A bad grid or view size returns the default layout; other bad input falls back to
// an even split without padding and leaves the scale at its default.
QuarloGoodsListView::CellLayout QuarloGoodsListView::ComputeCellLayout(
    const engine::Template* firstTemplate, engine::Vector2Int grid, engine::Vector2 viewSize,
    engine::Vector2 padding, bool scaleCells) {
    CellLayout layout;
    const int32_t C = grid.x;
    const int32_t R = grid.y;
    if (C < 1 || R < 1) {
        QuarloLogger::Error(
            "Grid dimensions are invalid. Please make sure the grid dimensions are valid and above "
            "0.");
        return layout;
    }
    const float W = viewSize.x;
    const float H = viewSize.y;
    if (W <= 0 || H <= 0) {
        QuarloLogger::Error(
            "View size is invalid. Please make sure the view size is valid and above 0.");
        return layout;
    }
    const engine::Vector2 evenSplit{W / static_cast<float>(C), H / static_cast<float>(R)};
    const float aw = W - padding.x * static_cast<float>(C - 1);
    const float ah = H - padding.y * static_cast<float>(R - 1);
    // Gaps can use up the whole view: at width 100, three columns with padding 60 leave -20, so
    // the even split of about 33.3 is used instead.
    if (aw <= 0 || ah <= 0) {
        QuarloLogger::Warn(
            "View size with padding is invalid. Please make sure the view size and padding are "
            "valid and above 0.");
        layout.cell = evenSplit;
        return layout;
    }
    if (!firstTemplate) {
        QuarloLogger::Error(
            "Good view template is null. Please make sure to assign a template to the view.");
        layout.cell = evenSplit;
        return layout;
    }
    const engine::Vector2 templateSize = firstTemplate->RootRectSize();
    if (templateSize.x <= 0 || templateSize.y <= 0) {
        QuarloLogger::Warn("Good view template has an invalid size of " + VectorText(templateSize) +
                           ". Please make sure the template has a rectangle transform with a "
                           "valid, non-zero size.");
        layout.cell = evenSplit;
        return layout;
    }
    layout.cell = {aw / static_cast<float>(C), ah / static_cast<float>(R)};
    if (layout.cell.x <= 0 || layout.cell.y <= 0) {
        QuarloLogger::Warn(
            "Cell size is invalid. Please make sure the view size and padding are valid and above "
            "0.");
        layout.cell = evenSplit;
    }
    // The scale is worked out per axis, so a template whose proportions differ from the cell is
    // stretched. Without scaleCells the cell size still sets the positions.
    if (scaleCells)
        layout.scale = {layout.cell.x / templateSize.x, layout.cell.y / templateSize.y, 1};
    return layout;
}

// The centre of a cell, measured from the middle of the grid with y falling row by row. Take good
// 4 of 5 in a 3 by 2 grid, cells of 100, both paddings 10, centred: the container is 320 by 210,
// row 1 has one empty cell, so x0 is -160 + 55 = -105 and the good lands at x 55, y -55. Good 3
// lands at x -55, so the short row sits in the middle. The grid must be at least 1 by 1, as index
// is divided by its width.
engine::Vector3 QuarloGoodsListView::CellPosition(int64_t index, int64_t count,
                                                  engine::Vector2Int grid, engine::Vector2 cell,
                                                  engine::Vector2 buildPadding,
                                                  engine::Vector2 ownPadding,
                                                  const GoodsListAlignment& alignment) {
    const int64_t C = grid.x;
    const int64_t R = grid.y;
    const int64_t r = index / C;
    const int64_t c = index % C;
    // Capped at the grid's rows, since count may exceed the cells when a tooltip button stands for
    // the rest.
    const int64_t rowsUsed = std::min<int64_t>(R, (count + C - 1) / C);
    const int64_t emptyRows = R - rowsUsed;
    // Not below zero, so full rows are not shifted; just the part-filled last row has slack to
    // share out.
    const int64_t emptyCells = std::max<int64_t>(0, C * (r + 1) - count);
    const engine::Vector2 container{
        cell.x * static_cast<float>(C) + buildPadding.x * static_cast<float>(C - 1),
        cell.y * static_cast<float>(R) + buildPadding.y * static_cast<float>(R - 1)};

    // Half of the free width: centring moves the row by this much, right alignment by twice as
    // much. vSlack below does the same for unused rows.
    const float hSlack = (cell.x + ownPadding.x) * static_cast<float>(emptyCells) / 2;
    float x0 = -container.x / 2;
    if (alignment.horizontal == HorizontalAlignment::Center)
        x0 += hSlack;
    else if (alignment.horizontal == HorizontalAlignment::Right)
        x0 += 2 * hSlack;
    const float vSlack = (cell.y + ownPadding.y) * static_cast<float>(emptyRows) / 2;
    float y0 = container.y / 2;
    if (alignment.vertical == VerticalAlignment::Center)
        y0 -= vSlack;
    else if (alignment.vertical == VerticalAlignment::Bottom)
        y0 -= 2 * vSlack;
    return {x0 + (static_cast<float>(c) + 0.5f) * cell.x + static_cast<float>(c) * ownPadding.x,
            y0 - (static_cast<float>(r) + 0.5f) * cell.y - static_cast<float>(r) * ownPadding.y, 0};
}

// True when the new goods match those on display in type and ID, place by place, and differ in
// something else such as quantity. Both lists come from SortGoods, which is why comparing by
// position is enough. An identical list gives false and is built again.
bool QuarloGoodsListView::CanAnimateQuantities(const QuarloGoodsList& sorted) const {
    if (!config || !config->_animateWhenGoodsAdded || !currentGoodsList)
        return false;
    const QuarloGoodsList& shown = *currentGoodsList;
    if (shown.Goods.size() != sorted.Goods.size())
        return false;
    for (std::size_t i = 0; i < sorted.Goods.size(); ++i)
        if (shown.Goods[i]->TypeCode() != sorted.Goods[i]->TypeCode() ||
            shown.Goods[i]->ID != sorted.Goods[i]->ID)
            return false;
    return !shown.Equals(&sorted);
}

// Hands new goods to existing views by index, without instantiating anything. Goods past the last
// view belong to the tooltip button: with two views and five goods, goods 2, 3 and 4 are collected
// for it.
void QuarloGoodsListView::Accumulate(const QuarloGoodsList& goods) {
    QuarloGoodsList remaining;
    for (std::size_t k = 0; k < goods.Goods.size(); ++k) {
        if (k < goodViewsList.size()) {
            if (goodViewsList[k])
                goodViewsList[k]->AccumulateGood(goods.Goods[k].get());
        } else {
            remaining.AddGood(*goods.Goods[k], false);
        }
    }
    if (_showsTooltip && tooltipButtonInstance)
        tooltipButtonInstance->UpdateView(&remaining, nullptr, true, {});
    // Becomes the basis for the next comparison in CanAnimateQuantities.
    currentGoodsList = goods.DeepCopy();
}

// Destroys all children of this transform, including any that Build did not make.
void QuarloGoodsListView::ClearView() {
    Transform().DestroyChildren();
    // What was built is gone with the children: a later quantity animation
    // must not reach views destroyed at the end of this frame.
    goodViewsList.clear();
    currentGoodsList.reset();
    tooltipButtonInstance = nullptr;
    _showsTooltip = false;
}

engine::Task<void> QuarloGoodsListView::Build(
    engine::Ref<QuarloGoodsListView> self, QuarloGoodsList goods,
    std::shared_ptr<QuarloGoodsListViewConfig> buildConfig) {
    const QuarloGoodsList stripped = QuarloGoodsViewManager::StripGoods(goods, *buildConfig);
    if (stripped.Goods.empty()) {
        ClearView();
        QuarloLogger::Debug("No goods to show.");
        co_return;
    }
    QuarloGoodsList sorted = SortGoods(stripped, buildConfig->priority);
    // Can be empty although the stripped list was not, when the priority names the codes present
    // but none of their IDs.
    if (sorted.Goods.empty()) {
        ClearView();
        QuarloLogger::Debug("No goods to show.");
        co_return;
    }
    // Decided before any template is loaded, so a pure change of quantity ends here without a
    // wait.
    if (CanAnimateQuantities(sorted)) {
        Accumulate(sorted);
        co_return;
    }

    // The old views are forgotten before the waits, so GoodViews and trails no longer reach them,
    // yet their objects stay on screen until ClearView runs further down.
    goodViewsList.clear();
    currentGoodsList = sorted.DeepCopy();
    const GoodSize size =
        buildConfig->goodViewConfig ? buildConfig->goodViewConfig->goodSize : GoodSize::Medium;
    const Templates templates =
        co_await QuarloGoodsViewManager::GetGoodViewTemplatesConcurrently(sorted, size);
    const QuarloGoodsListEntryConfig entry = co_await QuarloGoodsViewManager::GetGoodsEntryConfig();
    // One test after both waits is enough, because the call between them uses no member of this
    // view.
    if (!self)
        co_return;

    const int32_t C = buildConfig->gridDimensions.x;
    const int32_t R = buildConfig->gridDimensions.y;
    const int64_t n = static_cast<int64_t>(sorted.Goods.size());
    // Multiplied in 64 bits, since the product of two 32-bit grid sides could overflow.
    const int64_t cells = static_cast<int64_t>(C) * static_cast<int64_t>(R);
    // With more goods than cells the last cell goes to the button: 8 goods in a 3 by 2 grid give
    // five views and a button for the other three.
    _showsTooltip = n > cells;
    if (_showsTooltip && !tooltipButtonTemplate) {
        // Without a template the last cell gets an ordinary good view, and goods beyond the grid
        // are not shown.
        QuarloLogger::Warn(
            "There are more goods to show than slots in the goods list view, but no tooltip button "
            "template assigned. Cannot show 'More' icon.");
        _showsTooltip = false;
    }

    // The template of the first sorted good sets the scale used for all views of this build.
    const auto first = templates.find(std::string(sorted.Goods.front()->TypeCode()));
    const engine::Template* firstTemplate =
        first != templates.end() ? first->second.get() : nullptr;
    engine::RectTransform* rect = rectTransform();
    const engine::Vector2 viewSize =
        rect ? engine::Vector2(rect->Rect().width, rect->Rect().height) : engine::Vector2();
    const CellLayout layout =
        ComputeCellLayout(firstTemplate, buildConfig->gridDimensions, viewSize,
                          buildConfig->padding, buildConfig->scaleCells);
    // Tested after ComputeCellLayout so that its error about the grid is logged before leaving.
    if (C < 1 || R < 1) {
        // Nothing can be placed in no cells (and nothing divides by them).
        ClearView();
        co_return;
    }

    // ClearView resets the flag and the goods list, so the flag is saved across the call and the
    // list is copied again after it.
    const bool showsTooltip = _showsTooltip;
    ClearView();
    _showsTooltip = showsTooltip;
    currentGoodsList = sorted.DeepCopy();

    // Counts all goods, also those behind the button. With a threshold of 5, five goods enter one
    // by one and six enter together.
    const bool sequential = n <= entry.sequentialThreshold;
    // Alignment and the step between cells come from the view's own config, also when another
    // config drives the build.
    const GoodsListAlignment alignment = config ? config->alignment : GoodsListAlignment();
    const engine::Vector2 ownPadding = config ? config->padding : engine::Vector2();
    const int64_t placed = std::min(n, cells);
    for (int64_t i = 0; i < placed; ++i) {
        const engine::Vector3 at = CellPosition(i, n, buildConfig->gridDimensions, layout.cell,
                                                buildConfig->padding, ownPadding, alignment);
        if (i == cells - 1 && _showsTooltip) {
            QuarloGoodsList remaining;
            // Starts at i, as the button takes the place of this good and so has to include it.
            for (int64_t k = i; k < n; ++k)
                remaining.AddGood(*sorted.Goods[static_cast<std::size_t>(k)], false);
            engine::GameObject* made = tooltipButtonTemplate->Instantiate(&Transform());
            auto* button = made ? made->GetComponent<QuarloGoodsTooltipButton>() : nullptr;
            if (!button) {
                QuarloLogger::Warn("The tooltip button template has no QuarloGoodsTooltipButton.");
                if (made)
                    engine::Destroy(made);
                break;
            }
            tooltipButtonInstance = button;
            MaterialRefresher::ReapplyShadersOnTextComponents(*made);
            button->Initialize(&remaining, nullptr, true,
                               buildConfig->tooltipButtonIconFakeGoodIDs);
            made->Transform().SetLocalPosition(at);
            break;
        }

        const QuarloGood& good = *sorted.Goods[static_cast<std::size_t>(i)];
        const auto viewTemplate = QuarloGoodsViewManager::TemplateForGood(templates, good);
        // A good without a template leaves its cell empty; later goods do not move up, because the
        // position follows i.
        if (!viewTemplate)
            continue;
        engine::GameObject* made = viewTemplate->Instantiate(&Transform());
        auto* view = made ? made->GetComponent<QuarloGoodView>() : nullptr;
        if (!view) {
            QuarloLogger::Warn("The good view template of " + std::string(good.TypeCode()) +
                               " has no QuarloGoodView. Skipping good.");
            if (made)
                engine::Destroy(made);
            continue;
        }
        made->SetName("Good " + std::to_string(i));
        std::shared_ptr<engine::AudioClip> clip;
        HapticPattern haptic;
        float ownDelay = 0;
        if (sequential) {
            const auto index = static_cast<std::size_t>(i);
            // Goods past the last clip reuse it: three clips over five goods play as 0, 1, 2, 2,
            // 2. The haptics below follow the same rule.
            if (const auto& clips = entry.sequentialEntryClips; !clips.empty())
                clip = clips[std::min(index, clips.size() - 1)];
            if (const auto& haptics = entry.sequentialEntryHaptics; !haptics.empty())
                haptic = haptics[std::min(index, haptics.size() - 1)];
            // Grows with the index: at 0.1 seconds good 3 waits 0.3, plus the global delay added
            // below. In a simultaneous entry this part stays 0 and the views get no entry clip.
            ownDelay = buildConfig->individualGoodEntryDelayInSeconds * static_cast<float>(i);
        }
        made->Transform().SetLocalScale(layout.scale);
        std::shared_ptr<QuarloGoodViewConfig> viewConfig;
        // Each view gets its own config, because delay, clip and haptic differ per good and the
        // shared record must not change. With no goodViewConfig the view is initialized with null.
        if (const auto& from = buildConfig->goodViewConfig) {
            viewConfig = std::make_shared<QuarloGoodViewConfig>(
                from->showIcon, from->playIdleAnimation, from->goodSize,
                ownDelay + buildConfig->globalGoodEntryDelayInSeconds,
                from->playEnterAnimationOnShow, from->triggerEntryOverride,
                from->triggerIdleOverride, from->triggerEndOverride, from->statePreEntryOverride,
                clip, entry.secondaryTrailEntryClip, haptic, entry.secondaryTrailEntryHaptic,
                from->hideText);
        }
        view->Init(good, viewConfig);
        made->Transform().SetLocalPosition(at);
        goodViewsList.emplace_back(view);
    }

    // Goods entering together share one sound and one haptic, played here once after the views are
    // made, and just when the enter animation is on.
    if (!sequential && buildConfig->goodViewConfig &&
        buildConfig->goodViewConfig->playEnterAnimationOnShow) {
        if (ISoundsGameAdapter* sounds = QuarloGoodsViewManager::SoundsGameAdapter())
            sounds->PlayAudioClip(entry.simultaneousEntryClip, false);
        PlayPattern(entry.simultaneousEntryHaptic);
    }
}

// Starts a trail for each view still present, then one for the tooltip button, and returns a task
// over them all. With a delay of 0.1 and five views the trails start at 0 to 0.4 and the button's
// at 0.5.
engine::Task<void> QuarloGoodsListView::PlaySecondaryTrails(engine::Transform* parentContainer,
                                                            bool showPositive) {
    const float delay = config ? config->individualSecondaryTrailDelayInSeconds : 0;
    std::vector<engine::Task<void>> trails;
    std::size_t k = 0;
    for (const auto& view : goodViewsList) {
        if (view)
            trails.push_back(view->PlaySecondaryTrail(delay * static_cast<float>(k),
                                                      parentContainer, showPositive, nullptr));
        // Counted for missing views as well, so the others keep their start times.
        ++k;
    }
    if (tooltipButtonInstance)
        trails.push_back(tooltipButtonInstance->PlaySecondaryTrail(
            delay * static_cast<float>(goodViewsList.size()), parentContainer,
            config ? config->individualTooltipSecondaryTrailDelayInSeconds : 0.5f));
    return engine::WhenAll(trails);
}

// Reads a list config out of a placeholder's object names and passes it to Initialize. A missing
// child or too short a name logs an error and returns a finished task, while a name without a
// readable grid returns a failed one.
engine::Task<void> QuarloGoodsListView::InitializeForLegacyIms(const QuarloGoodsList* goods,
                                                               engine::GameObject& placeholder) {
    engine::Transform& holder = placeholder.Transform();
    if (holder.ChildCount() == 0) {
        QuarloLogger::Error(
            "Tried to initialize goods list view for legacy IMS popup, but the placeholder did not "
            "have the data child object.");
        return engine::CompletedTask();
    }
    engine::GameObject& data = holder.GetChild(0)->GameObject();
    // Switched off before the name is checked, so it is hidden even when the checks below fail.
    data.SetActive(false);
    const std::string& name = data.Name();
    const bool blank = name.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank || name.size() < 2) {
        QuarloLogger::Error(
            "Tried to initialize goods list view for legacy IMS popup, but placeholder name was "
            "null, empty or not long enough");
        return engine::CompletedTask();
    }

    auto legacy = std::make_shared<QuarloGoodsListViewConfig>();
    // The first two characters are skipped, also in the search for the underscore. "AB3X2_c" gives
    // the grid text "3X2", so 3 columns and 2 rows; without an underscore from the third character
    // on there is no grid.
    const std::size_t underscore = name.find('_', 2);
    std::optional<int32_t> columns;
    std::optional<int32_t> rows;
    if (underscore != std::string::npos) {
        const std::string_view grid = std::string_view(name).substr(2, underscore - 2);
        const std::size_t x = grid.find('X');
        if (x != std::string_view::npos) {
            std::string_view rest = grid.substr(x + 1);
            columns = ParseInt32(grid.substr(0, x));
            // Stops at a second X, so "3X2X9" still gives 2 rows.
            rows = ParseInt32(rest.substr(0, rest.find('X')));
        }
    }
    if (!columns || !rows)
        return Fail(
            "Tried to initialize goods list view for legacy IMS popup, but placeholder name " +
            name + " does not give the grid dimensions.");
    legacy->gridDimensions = {*columns, *rows};
    if (const engine::RectTransform* rect = placeholder.RectTransformOrNull())
        legacy->listViewSize = {rect->Rect().width, rect->Rect().height};

    std::vector<std::string> priority;
    if (const engine::Transform* found = FindPriority(holder)) {
        for (int i = 0; i < found->ChildCount(); ++i) {
            const engine::GameObject& child = found->GetChild(i)->GameObject();
            // Asks for the child's own flag. The data object was switched off above, so a test
            // that included parents would skip children beneath it.
            if (!child.ActiveSelf())
                continue;
            if (const std::string_view code = LegacyCode(child.Name()); !code.empty())
                priority.emplace_back(code);
        }
    }
    // Codes not chosen by the placeholder follow in default order. Active "Items" and "Decks" with
    // the built-in defaults give I, CD, then G, E, EG and so on, so goods of the other types are
    // still sorted.
    for (const std::string& code : defaultGoodPriority)
        if (std::find(priority.begin(), priority.end(), code) == priority.end())
            priority.push_back(code);
    legacy->priority = std::move(priority);
    return Initialize(goods, std::move(legacy));
}
