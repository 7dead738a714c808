#pragma once

#include <cstdint>
#include <string>

#include "battlepass/views/BattlePassProgressBarWithLevelView.h"

class GenericPunchAnimation;
class QuarloTextTooltipView;

// The pass popup's progress bar. It animates from what the popup showed when
// it was last closed (the model's old values), steps the stage number at
// every completed stage with the stage-full clip, and when the vault has
// started since then, runs through the remaining regular stages into the
// vault look. A tap gives the weak haptic and the punch, and shows a
// tooltip that cannot open again until it has hidden and the cooldown has
// passed (the cooldown is the bar's own task). Main thread only.
class BattlePassPopupProgressBarWithLevelView : public BattlePassProgressBarWithLevelView {
public:
    // Template fields.
    engine::Ref<GenericPunchAnimation> _genericPunchAnimation;
    float _tooltipCooldown = 1;  // seconds
    std::string _tooltipText;
    engine::Ref<QuarloTextTooltipView> _tooltipView;

    // Bound to the bar's button.
    void OnClick();
    // The tutorial switches the tooltip off while it shows the bar.
    void SetIsToolTipAllowed(bool allowed) { _isToolTipAllowed = allowed; }
    bool IsToolTipAllowed() const { return _isToolTipAllowed; }
    // After the segment that completes stage oldStage + additionToOldLevel:
    // nothing past the stage being filled; otherwise the stage-full clip,
    // then the vault look past the last regular stage during the move into
    // the vault, else the new stage number.
    void UpdateLevelView(int32_t additionToOldLevel, int64_t oldStage);

protected:
    void Destroyed() override;
    engine::Task<void> InitProgressBarAnimation(int64_t currentProgress,
                                                int64_t currentStage) override;
    int64_t GetOldProgress() override;
    int64_t GetOldStage(bool force) override;

private:
    engine::Task<void> AnimationBody(int64_t currentProgress, int64_t currentStage);
    void OnTooltipHidden();
    engine::Task<void> SetToolTipAllowed();

    bool _isToolTipAllowed = true;
};
