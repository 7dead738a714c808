#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class QuarloChallengeModel;
class QuarloGoodsList;

// The component of a mission's claim popup and the base of every claim
// popup: the controller finds it on the shown overlay's content and hands it
// the claimed prize. Derived popups fly the goods in RunComet.
class ChallengeClaimPopup : public engine::Component {
public:
    static constexpr const char* GOODS_LOCATION = "MissionsClaimPopupView";
    static constexpr int32_t BETWEEN_COMETS_DELAY_MS = 10;

    // Template fields: receives the prize's goods widgets; the close control
    // (may be unset), whose press runs ClosePopup.
    engine::Ref<engine::Transform> goodsPanelTransformGroupView;
    engine::Ref<engine::Button> closeButton;

    // Shows the goods through the controller's goods adapter, then starts
    // RunComet without waiting. The base ignores the challenge.
    virtual void InitView(std::shared_ptr<QuarloChallengeModel> challenge,
                          const QuarloGoodsList& challengeGoodsList);
    // Closes the claim popup shown last (the popup's close control).
    virtual void ClosePopup();
    // Completes at once: the base has no comets.
    virtual engine::Task<void> RunComet(engine::Transform* parent, int32_t betweenCometsDelayMS);

protected:
    // Binds the close control, here rather than in each template, once per
    // enabling (the host shows a copy of the popup).
    void Enabled() override;
};
