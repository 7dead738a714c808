#pragma once

#include "missions/views/DailyChallengeBaseView.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Transform;
}  // namespace engine

// A daily slot's active state: the challenge's text, the active icon, the
// progress as "progress/target" with a slider at their ratio, and the prizes
// in a box that a click on the prize button opens for a while. A challenge
// without a target shows 0/0 with an Error line. Lobby subclasses override
// UpdateGoods.
class DailyChallengeActiveView : public DailyChallengeBaseView {
public:
    // Template fields.
    engine::Ref<engine::Text> challengeText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::Slider> progressBarValue;
    engine::Ref<engine::Transform> goodsTransform;
    engine::Ref<engine::GameObject> prizesBox;
    engine::Ref<engine::Animator> challengeAnimator;
    // The prize button, bound in code to PrizesToolTipClicked; may be unset.
    engine::Ref<engine::Button> prizesButton;
    float waitingUntilCloseToolTip = 3.0f;

    std::optional<engine::CancellationTokenSource> cancellationToken;
    bool prizeBoxIsVisible = false;

    void InitData(std::shared_ptr<QuarloChallengeModel> model) override;
    void UpdateTexts() override;
    void UpdateVisuals() override;
    virtual void UpdateGoods();
    // Bound to the prize button.
    void PrizesToolTipClicked();

protected:
    void Created() override;
};
