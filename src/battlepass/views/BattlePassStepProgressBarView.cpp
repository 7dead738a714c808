/*
 * Keeps a segment's end position, moves the fill there and answers taps. The one value
 * _barEndValue is both the target of the fill and the completion flag, where 0 means complete, so
 * InitStep must set it before ShowBarFill or a tap relies on it. The flag _canOpenTooltip drops
 * when a tooltip opens and returns after its hide event and the cooldown.
 */
#include "battlepass/views/BattlePassStepProgressBarView.h"

#include <string>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/widgets/QuarloTextTooltipView.h"

engine::Task<void> BattlePassStepProgressBarView::InitStep(int32_t stage, float barEndPos) {
    if (barEndPos < 0 || stage < 0) {
        _barEndValue = 0;
        if (_stageText)
            _stageText->SetText("");
        co_return;
    }
    if (_tooltipView) {
        // Removed before it is added, so setting the same segment up again does not subscribe it
        // twice.
        _tooltipView->OnHideAnimEnded.Remove(this, &BattlePassStepProgressBarView::OnTooltipHidden);
        _tooltipView->OnHideAnimEnded.Add(this, &BattlePassStepProgressBarView::OnTooltipHidden);
    }
    // With a fill 80 high, barEndPos 0 stores 80 and barEndPos 1 stores 0. Without a fill image
    // the value is 0 in both cases, which reads as complete.
    _barEndValue = (barEndPos == 0 && _fillImage) ? _fillImage->Rect().height : 0;
    if (_stageText)
        _stageText->SetText(std::to_string(stage));
    co_return;
}

engine::Task<void> BattlePassStepProgressBarView::ShowBarFill(bool shouldAnimate,
                                                              float stageProgressBarFillDelay) {
    return Run(
        [](BattlePassStepProgressBarView* self, bool animate,
           float duration) -> engine::Task<void> {
            if (!self->_fillStartingPoint || !self->_fillImage)
                co_return;
            if (animate) {
                auto fill = self->AnimateFill(duration);
                co_await fill;
            } else {
                engine::Vector2 at = self->_fillImage->AnchoredPosition();
                self->_fillImage->SetAnchoredPosition({at.x, self->_barEndValue});
            }
            // Comes after the fill has arrived, so the sprite does not change while the bar is
            // still moving.
            self->ApplyCompletedLook();
        },
        this, shouldAnimate, stageProgressBarFillDelay);
}

engine::Task<void> BattlePassStepProgressBarView::AnimateFill(float duration) {
    // An earlier tween is stopped first, or two would drive the same position.
    m_fill.Kill();
    m_fill = engine::Tweens::AnchorPosY(*_fillImage, _barEndValue, engine::Seconds(duration));
    m_fill.SetTarget(*this);
    auto done = m_fill.Completion();
    co_await done;
}

void BattlePassStepProgressBarView::ApplyCompletedLook() {
    // An incomplete segment keeps the sprite it has; nothing here puts an earlier one back.
    if (IsCompleted() && _stageTextBG)
        _stageTextBG->SetSprite(_stageCompletedSprite);
}

void BattlePassStepProgressBarView::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr)
        controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    if (_genericPunchAnimation)
        _genericPunchAnimation->PunchAnimation(true);
    engine::RectTransform* rect = GameObject().RectTransformOrNull();
    if (rect == nullptr || !_canOpenTooltip || !_tooltipView)
        return;
    const std::string& text = IsCompleted() ? _tooltipCompletedText : _tooltipIncompletedText;
    // Dropped before the tooltip is shown, so further taps give only the haptic and the punch.
    _canOpenTooltip = false;
    _tooltipView->Initialize(*rect, text,
                             controller != nullptr ? controller->SoundsGameAdapter() : nullptr);
    _tooltipView->PlayShowAnimation();
    _tooltipView->RealignTooltip(*rect);
}

void BattlePassStepProgressBarView::OnTooltipHidden() {
    engine::Forget(Run(&BattlePassStepProgressBarView::SetTooltipAllowed, this),
                   "BattlePassStepProgressBarView.SetTooltipAllowed");
}

engine::Task<void> BattlePassStepProgressBarView::SetTooltipAllowed() {
    // Seconds become whole milliseconds: 0.25 gives 250, and any fraction of a millisecond is cut
    // off.
    auto wait =
        engine::Delay(engine::Milliseconds(static_cast<int64_t>(_tooltipCooldown * 1000.0f)));
    co_await wait;
    _canOpenTooltip = true;
}

void BattlePassStepProgressBarView::Destroyed() {
    // Stopped here because the tween moves the fill on behalf of this segment.
    m_fill.Kill();
    if (_tooltipView)
        engine::Destroy(&_tooltipView->GameObject());
}
