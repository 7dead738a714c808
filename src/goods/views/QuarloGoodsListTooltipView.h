#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsTooltipConfig.h"
#include "platform/widgets/QuarloTooltipBaseView.h"

class QuarloGoodsListView;

// The bubble a goods tooltip button opens: the remaining goods in a small
// grid sized to their number (one row up to maxGoodsPerRow, a fixed table
// from 6 to 15, else rows of maxGoodsPerRow), shown by its embedded goods
// list view. Placement, show, hide, self-close and tap-to-close are the
// tooltip base's; this adds the sizing, an entry sound and haptic, and
// follows a moving target for up to a second while it hides. A tooltip keeps
// the settings of its first fill. Main thread only.
class QuarloGoodsListTooltipView : public QuarloTooltipBaseView {
public:
    // Template fields.
    QuarloGoodsTooltipConfig config;
    engine::Ref<QuarloGoodsListView> goodsListView;

    // Keeps the goods the embedded list's configuration lets through, sizes
    // the bubble and the list, aligns to targetTransform and starts the
    // list's build (not awaited). overrideConfig (else the own config)
    // counts only on the first call.
    virtual void Initialize(const QuarloGoodsList* remainingGoods,
                            engine::Transform& targetTransform,
                            const QuarloGoodsTooltipConfig* overrideConfig = nullptr);
    // Aligns again to the stored target with the stored settings.
    void Reposition();
    void PlayShowAnimation() override;

    // Columns × rows for a count of goods under those settings.
    static engine::Vector2Int GetGridDimensions(int32_t goodsCount,
                                                const QuarloGoodsTooltipConfig& settings);
    // The content size of a grid of cells of goodsSize; subclasses may
    // widen it.
    virtual float GetWidth(engine::Vector2Int gridDimensions, engine::Vector2Int goodsSize) const;
    virtual float GetHeight(engine::Vector2Int gridDimensions, engine::Vector2Int goodsSize) const;

    // The settings of the first fill, or none before it.
    const std::optional<QuarloGoodsTooltipConfig>& ActiveGoodsConfig() const {
        return tooltipConfig;
    }
    const QuarloGoodsList& Goods() const { return goods; }
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }

protected:
    void InitializeSize(int32_t goodsCount, const QuarloGoodsTooltipConfig& settings);
    engine::Routine PlayHideAnimationRoutine() override;
    void Destroyed() override;

private:
    engine::Task<void> RepositionWhilePlayingHideAnimation(
        engine::CancellationToken cancellationToken, float timeoutDuration);
    void ReleaseRepositioning();

    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    QuarloGoodsList goods;
    engine::Ref<engine::Transform> targetTransform;
    std::optional<QuarloGoodsTooltipConfig> tooltipConfig;
};
