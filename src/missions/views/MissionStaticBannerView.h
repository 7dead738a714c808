#pragma once

#include "engine/core/Ref.h"
#include "missions/views/MissionBannerBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The plain mission banner: a slider and a "progress/steps" text of the
// active challenge. It binds no click and runs no countdown, and it never
// shows its container itself: the banner object decides whether it shows.
class MissionStaticBannerView : public MissionBannerBase {
public:
    // Template fields.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _progressBarText;

    // Both arguments are ignored: the banner has nothing to animate.
    engine::Task<void> UpdateView(bool immediate,
                                  std::shared_ptr<const QuarloGoodsList> goodsList) override;
};
