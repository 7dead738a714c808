#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine
class ChallengesMainPanelView;

// Keeps the lobby's side banners next to the ad-hoc missions panel: when
// the panel hides the banners move up by its height plus
// _extraVerticalOffset, and when it shows they move back down by as much.
// Without a panel the banners stay where the scene put them (a warning).
// Main thread only.
class SideBannersPositionAdjuster : public engine::Component {
public:
    // Adds panelRect's height and the extra offset to the target's
    // anchored y; ShiftDown subtracts them.
    void ShiftUp(engine::Rect panelRect);
    void ShiftDown(engine::Rect panelRect);

    // Template fields.
    engine::Ref<ChallengesMainPanelView> _adhocPanel;
    float _extraVerticalOffset = 0;
    // The rectangle to move; the component's own when not set.
    engine::Ref<engine::RectTransform> _targetRect;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Shift(float dy);
};
