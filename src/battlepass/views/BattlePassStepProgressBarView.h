#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class GenericPunchAnimation;
class QuarloTextTooltipView;

// A stage row's bar segment with the stage number: all or nothing, either
// complete (the fill at 0) or not (the fill at its own height), moved at once
// or by a tween. A tap punches it and shows a tooltip, which cannot reopen
// until it has hidden and the cooldown passed. The fill tween and the
// cooldown belong to the segment: one that goes meanwhile is never touched.
// Main thread only.
class BattlePassStepProgressBarView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> _fillImage;
    engine::Ref<engine::RectTransform> _fillStartingPoint;
    engine::Ref<GenericPunchAnimation> _genericPunchAnimation;
    std::shared_ptr<const engine::Sprite> _stageCompletedSprite;
    engine::Ref<engine::Text> _stageText;
    engine::Ref<engine::Image> _stageTextBG;
    std::string _tooltipCompletedText;
    float _tooltipCooldown = 1;  // seconds
    std::string _tooltipIncompletedText;
    engine::Ref<QuarloTextTooltipView> _tooltipView;

    // The stage number (1-based) and whether the segment ends complete
    // (barEndPos 1) or not (0); a negative value of either empties the
    // number and counts as complete. Completes at once.
    engine::Task<void> InitStep(int32_t stage, float barEndPos);
    // Moves the fill to its end, over stageProgressBarFillDelay seconds when
    // animated; a complete segment then takes the completed sprite. Nothing
    // without the fill or its starting point.
    engine::Task<void> ShowBarFill(bool shouldAnimate, float stageProgressBarFillDelay);
    // Bound to the segment's button on the template.
    void OnClick();
    bool IsCompleted() const { return _barEndValue == 0; }
    float BarEndValue() const { return _barEndValue; }
    bool CanOpenTooltip() const { return _canOpenTooltip; }

protected:
    void Destroyed() override;

private:
    engine::Task<void> AnimateFill(float duration);
    void ApplyCompletedLook();
    void OnTooltipHidden();
    engine::Task<void> SetTooltipAllowed();

    float _barEndValue = 0;
    bool _canOpenTooltip = true;
    engine::Tween m_fill;
};
