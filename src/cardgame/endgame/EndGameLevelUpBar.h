#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/animations/GenericSliderBarAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The end-game screen's experience bar: it sweeps the bar once per level
// gained (the level text rising after each sweep) and then fills it to the
// share of the next level reached, the percent text following the bar.
// Main thread only.
class EndGameLevelUpBar : public engine::Component {
public:
    static constexpr float FULL_LEVEL_ANIMATION_DUARATION_IN_SECONDS = 2;
    static constexpr float PARTIAL_LEVEL_ANIMATION_DURATION_IN_SECONDS = 3;

    // Set in the template.
    engine::Ref<engine::Slider> _barFill;
    engine::Ref<engine::Text> _expPercentText;
    engine::Ref<engine::Text> _levelText;

    // iterations full sweeps of 2 s, then 3 s to currentExp / xpThreshold;
    // lvl is shown at once; the done actions run after the last fill. Not
    // awaited; it stops with the component. A threshold of 0 logs the Error
    // line "xpThreshold is 0, cant animate exp bar" and leaves the bar.
    void InitBarFill(int32_t iterations, int32_t lvl, int64_t currentExp, int64_t xpThreshold,
                     std::optional<std::vector<std::function<void()>>> actionsOnAnimationDone);

    float FillValue() const { return _fillValue; }

protected:
    void Destroyed() override;

    float _fillValue = 0;
    // Not used.
    int32_t _startingLevel = 0;

private:
    engine::Task<void> Fill(std::shared_ptr<GenericSliderBarAnimation> animation);

    std::shared_ptr<GenericSliderBarAnimation> m_animation;
};
