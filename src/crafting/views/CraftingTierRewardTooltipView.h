#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/tasks/Task.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "platform/widgets/QuarloTooltipConfigBase.h"

// The village header's tooltip of what completing the tier pays: a goods
// list tooltip that is placed only when it is shown (the header fills it
// on every refresh, often while it is hidden), never narrower than
// _minimumWidth, and that plays no entry sound or haptic.
//
// With _shouldAlign false it stays where its template put it and showing
// does not switch it on. Hiding is ignored until it was filled once. Main
// thread only.
class CraftingTierRewardTooltipView : public QuarloGoodsListTooltipView {
public:
    // Template fields.
    float _minimumWidth = 0;
    bool _shouldAlign = true;

    // Only keeps the target and the settings for the next show.
    void InitializeAlignment(engine::Transform& targetTransform,
                             const QuarloTooltipConfigBase& config) override;
    void InitializeVerticalAlignment(engine::Transform& targetTransform,
                                     const QuarloTooltipConfigBase& config) override;
    void InitializeHorizontalAlignment(engine::Transform& targetTransform,
                                       const QuarloTooltipConfigBase& config) override;
    // Starts PlayShowAnimationFlow without awaiting it.
    void PlayShowAnimation() override;
    // The base's hide, once the tooltip has settings; else nothing.
    void PlayHideAnimation() override;
    // The goods list tooltip's width, raised to _minimumWidth.
    float GetWidth(engine::Vector2Int gridDimensions, engine::Vector2Int goodsSize) const override;

    // The target and settings kept from the last alignment request (none
    // before the first fill).
    engine::Transform* AlignmentTransform() const { return _alignementTransform.Get(); }
    const std::optional<QuarloTooltipConfigBase>& AlignmentConfig() const {
        return _alignmentConfig;
    }

protected:
    // The goods list tooltip's hide to its end, then switched off.
    engine::Routine PlayHideAnimationRoutine() override;

private:
    // Takes the kept settings as the active ones when there are none, and
    // (with _shouldAlign) switches the tooltip on and aligns it to target.
    void InternalInitializeAlignment(engine::Transform* target,
                                     const std::optional<QuarloTooltipConfigBase>& config);
    // The alignment, one frame for it and the layout, then the show and
    // the self-close timer. Failures are logged.
    engine::Task<void> PlayShowAnimationFlow();

    engine::Ref<engine::Transform> _alignementTransform;
    std::optional<QuarloTooltipConfigBase> _alignmentConfig;
};
