#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/views/BonusAwardedPopupView.h"

namespace engine {
class Transform;
}

// The game's variant of the bonus awarded popup ("GondelDeepLinkBonusAwardedPopup"):
// its own goods panel and a continue button that runs the panel's comets and
// then closes the topmost popup. The bonus controller still initialises it
// through the base's InitView.
class GondelClaimBonusPopupView : public BonusAwardedPopupView {
public:
    // Fills _goodsPanelView with goodsList (not awaited).
    virtual void InitView(const QuarloGoodsList& goodsList);
    using BonusAwardedPopupView::InitView;
    // Awaits the comets of _goodsPanelView (the arguments are not used),
    // then OnGoodClaimed when set.
    virtual engine::Task<void> RunComet(engine::Transform* parent, int betweenCometsDelayMS);
    // The continue button: RunComet, then the popups manager closes the top
    // popup. Pressing again while that runs does nothing.
    void ButtonClicked();

    // Template field.
    engine::Ref<GoodsPanelGroupView> _goodsPanelView;
    // Called after the comets ran; may be empty.
    std::function<void()> OnGoodClaimed;

private:
    engine::Task<void> ButtonClickedFlow();
    engine::Task<void> FillPanel(QuarloGoodsList goods);

    bool m_continuing = false;
};
