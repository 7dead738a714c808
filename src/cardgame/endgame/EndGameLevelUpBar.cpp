/*
 * Turns an experience count into a running bar animation: InitBarFill works out the target share,
 * builds a new animation over the slider and starts Fill without waiting for it.
 */
#include "cardgame/endgame/EndGameLevelUpBar.h"

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void EndGameLevelUpBar::InitBarFill(
    int32_t iterations, int32_t lvl, int64_t currentExp, int64_t xpThreshold,
    std::optional<std::vector<std::function<void()>>> actionsOnAnimationDone) {
    // Guards the division below; on this path the done actions are not run either.
    if (xpThreshold == 0) {
        DebugLogUtils::Log("xpThreshold is 0, cant animate exp bar", LoggingLevel::Error);
        return;
    }
    // Cast before dividing, since integer division would lose the fraction: 150 of 600 gives 0.25,
    // not 0. Nothing is clamped here, so 900 of 600 gives 1.5.
    _fillValue = static_cast<float>(currentExp) / static_cast<float>(xpThreshold);
    if (engine::Text* level = _levelText.Get())
        level->SetText(std::to_string(lvl));
    m_animation = std::make_shared<GenericSliderBarAnimation>(_barFill);
    m_animation->SetUpAnimation(
        iterations, _fillValue, FULL_LEVEL_ANIMATION_DUARATION_IN_SECONDS,
        PARTIAL_LEVEL_ANIMATION_DURATION_IN_SECONDS, GenericValueAnimation::Texts{_expPercentText},
        GenericValueAnimation::Texts{_levelText}, std::nullopt, std::move(actionsOnAnimationDone));
    engine::Forget(Run(&EndGameLevelUpBar::Fill, this, m_animation),
                   "EndGameLevelUpBar.InitBarFill");
}

engine::Task<void> EndGameLevelUpBar::Fill(std::shared_ptr<GenericSliderBarAnimation> animation) {
    // The run holds its own animation, so a later call may replace the member.
    co_await animation->DoFill();
}

// The slider may already be gone at this point, hence the test.
void EndGameLevelUpBar::Destroyed() {
    // The fill's callbacks refer to the animation this component owns.
    if (engine::Slider* bar = _barFill.Get())
        engine::Tweens::Kill(*bar);
}
