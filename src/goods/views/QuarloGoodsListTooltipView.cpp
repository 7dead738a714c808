/*
 * Sizes a tooltip bubble to the goods it has to show, aligns it to a target and lets the embedded
 * list view fill it. Initialize fixes the settings, strips the goods, computes the grid and writes
 * it into the list view's config before starting the list. The stored target and settings then
 * serve Reposition and the hide routine, which keeps aligning while the base animation plays. The
 * cancellation source belongs to that hide phase and is released when it ends or the view is
 * destroyed.
 */
#include "goods/views/QuarloGoodsListTooltipView.h"

#include <array>
#include <chrono>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"

namespace {

// Columns × rows for 6 to 15 goods, whatever the widest row is.
constexpr std::array<engine::Vector2Int, 10> kFixedGrids{
    {{3, 2}, {4, 2}, {4, 2}, {5, 2}, {5, 2}, {4, 3}, {4, 3}, {5, 3}, {5, 3}, {5, 3}}};
// Index 0 of kFixedGrids belongs to this count, so the table must stay in count order: 9 goods
// read index 3, which is {5, 2}.
constexpr int32_t kFirstFixedCount = 6;

}  // namespace

void QuarloGoodsListTooltipView::Initialize(const QuarloGoodsList* remainingGoods,
                                            engine::Transform& target,
                                            const QuarloGoodsTooltipConfig* overrideConfig) {
    // Set once: a later call with another overrideConfig changes the goods and the target but
    // keeps these settings.
    if (!tooltipConfig) {
        tooltipConfig = overrideConfig ? *overrideConfig : config;
        _activeConfig = *tooltipConfig;
    }
    FindParts();
    const QuarloGoodsList none;
    const QuarloGoodsList& given = remainingGoods ? *remainingGoods : none;
    // Stripping comes before sizing, so the grid is counted from the goods the list will show. An
    // absent list counts as an empty one.
    goods =
        goodsListView ? QuarloGoodsViewManager::StripGoods(given, *goodsListView->config) : given;
    targetTransform = &target;
    // The size must be set before the list starts, because the list is initialized without a
    // config of its own and so reads the grid and view size written into goodsListView->config.
    InitializeSize(static_cast<int32_t>(goods.Goods.size()), *tooltipConfig);
    InitializeAlignment(target, *tooltipConfig);
    if (goodsListView)
        engine::Forget(goodsListView->Initialize(&goods), "QuarloGoodsListTooltipView.Initialize");
}

engine::Vector2Int QuarloGoodsListTooltipView::GetGridDimensions(
    int32_t goodsCount, const QuarloGoodsTooltipConfig& settings) {
    // The single row wins over the fixed table: 7 goods with a widest row of 8 give {7, 1}, while
    // with a widest row of 3 they give {4, 2}.
    if (settings.maxGoodsPerRow >= goodsCount)
        return {goodsCount, 1};
    if (goodsCount >= kFirstFixedCount &&
        goodsCount < kFirstFixedCount + static_cast<int32_t>(kFixedGrids.size()))
        return kFixedGrids[static_cast<std::size_t>(goodsCount - kFirstFixedCount)];
    // A widest row of 0 or less leaves nothing to divide by: one row.
    if (settings.maxGoodsPerRow <= 0)
        return {goodsCount, 1};
    const int32_t columns = settings.maxGoodsPerRow;
    // Rounds up, so a part-filled last row still gets its height: 17 goods in rows of 5 give (17 +
    // 4) / 5 = 4 rows.
    return {columns, (goodsCount + columns - 1) / columns};
}

float QuarloGoodsListTooltipView::GetWidth(engine::Vector2Int gridDimensions,
                                           engine::Vector2Int goodsSize) const {
    return static_cast<float>(gridDimensions.x) * static_cast<float>(goodsSize.x);
}

float QuarloGoodsListTooltipView::GetHeight(engine::Vector2Int gridDimensions,
                                            engine::Vector2Int goodsSize) const {
    return static_cast<float>(gridDimensions.y) * static_cast<float>(goodsSize.y);
}

void QuarloGoodsListTooltipView::InitializeSize(int32_t goodsCount,
                                                const QuarloGoodsTooltipConfig& settings) {
    GoodSize size = GoodSize::Medium;
    if (goodsListView && goodsListView->config->goodViewConfig)
        size = goodsListView->config->goodViewConfig->goodSize;
    const engine::Vector2Int cell = settings.CellSize(size);
    const engine::Vector2Int grid = GetGridDimensions(goodsCount, settings);
    const float width = GetWidth(grid, cell);
    const float height = GetHeight(grid, cell);
    if (goodsListView) {
        goodsListView->config->gridDimensions = grid;
        goodsListView->config->listViewSize = {width, height};
    }
    // The additional size counts once for each side: a 400 wide grid with an additional width of
    // 10 makes a bubble 420 wide, while the list itself stays at 400.
    const engine::Vector2 bubble{
        width + 2.0f * static_cast<float>(settings.TooltipAdditionalWidth),
        height + 2.0f * static_cast<float>(settings.TooltipAdditionalHeight)};
    if (engine::RectTransform* own = Rect())
        own->SetSizeDelta(bubble);
    if (_container)
        _container->SetSizeDelta(bubble);
}

void QuarloGoodsListTooltipView::Reposition() {
    if (targetTransform && tooltipConfig)
        InitializeAlignment(*targetTransform, *tooltipConfig);
}

void QuarloGoodsListTooltipView::PlayShowAnimation() {
    if (tooltipConfig) {
        if (ISoundsGameAdapter* sounds = QuarloGoodsViewManager::SoundsGameAdapter())
            if (tooltipConfig->entryClip)
                sounds->PlayAudioClip(tooltipConfig->entryClip, false);
        if (IHapticsGameAdapter* haptics = QuarloGoodsViewManager::HapticsAdapter()) {
            const HapticPattern& pattern = tooltipConfig->entryHaptic;
            haptics->PlayHapticPattern(pattern.Amplitudes(), pattern.Times(),
                                       pattern.Frequencies());
        }
    }
    QuarloTooltipBaseView::PlayShowAnimation();
}

engine::Routine QuarloGoodsListTooltipView::PlayHideAnimationRoutine() {
    // Ends a follow loop left from an earlier hide, so that two loops do not align the same
    // bubble.
    ReleaseRepositioning();
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&QuarloGoodsListTooltipView::RepositionWhilePlayingHideAnimation, this,
                       cancellationTokenSource->Token(), 1.0f),
                   "QuarloGoodsListTooltipView.Reposition");
    // The follow task runs beside the base animation; once that animation is done, the release
    // below stops it even if its second is not yet over.
    co_yield QuarloTooltipBaseView::PlayHideAnimationRoutine();
    ReleaseRepositioning();
}

engine::Task<void> QuarloGoodsListTooltipView::RepositionWhilePlayingHideAnimation(
    engine::CancellationToken cancellationToken, float timeoutDuration) {
    float elapsed = 0;
    // Time is summed from frame times rather than read from a clock, so at 60 frames a second the
    // loop makes about 60 passes for a timeout of 1.
    while (elapsed < timeoutDuration && !cancellationToken.IsCancellationRequested()) {
        if (targetTransform && tooltipConfig) {
            InitializeVerticalAlignment(*targetTransform, *tooltipConfig);
            InitializeHorizontalAlignment(*targetTransform, *tooltipConfig);
        }
        const float frame = engine::Time::DeltaTime();
        co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(frame)),
                               cancellationToken);
        // A first frame of no time still counts one frame towards the end.
        elapsed += frame > 0 ? frame : 1.0f / 60;
    }
}

void QuarloGoodsListTooltipView::ReleaseRepositioning() {
    if (!cancellationTokenSource)
        return;
    // Cancel goes before Dispose so that a waiting loop is told to stop. The reset makes a second
    // call do nothing, which matters as both the hide routine and Destroyed come here.
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
    cancellationTokenSource.reset();
}

void QuarloGoodsListTooltipView::Destroyed() {
    ReleaseRepositioning();
}
