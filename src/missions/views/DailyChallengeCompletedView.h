#pragma once

#include "missions/views/DailyChallengeBaseView.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class DailyMissionMainView;

// A daily slot's completed state: the icon, the prizes (in a box that the
// prize button opens for a while) and the claim button. A claim goes
// through the controller, which shows the daily claim popup and credits the
// goods; a failed claim makes the button usable again, a successful one
// leaves it off (the slot turns Awarded with the next missions update) and
// records where the prizes were in the tab. Lobby subclasses override
// UpdateGoods.
class DailyChallengeCompletedView : public DailyChallengeBaseView {
public:
    // Template fields.
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Transform> goodsTransform;
    engine::Ref<engine::GameObject> prizesBox;
    engine::Ref<engine::RectTransform> prizesOriginPosition;
    engine::Ref<engine::Animator> challengeAnimator;
    // The prize button, bound in code to PrizesToolTipClicked; may be unset.
    engine::Ref<engine::Button> prizesButton;
    float waitingUntilCloseToolTip = 3.0f;

    std::optional<engine::CancellationTokenSource> cancellationToken;
    bool prizeBoxIsVisible = false;
    engine::Ref<DailyMissionMainView> _dailyChallengeMainView;

    void InitData(std::shared_ptr<QuarloChallengeModel> model) override;
    void UpdateTexts() override {}
    void UpdateVisuals() override;
    virtual void UpdateGoods();
    // Bound to the prize button.
    void PrizesToolTipClicked();
    // Bound to the claim button.
    void ClaimClicked();
    void SetDailyChallengeMainView(DailyMissionMainView* view);
    // Claims the challenge as a daily one, not awaited.
    void DailyChallengeClaimed(std::shared_ptr<QuarloChallengeModel> challengeModel);

protected:
    void Created() override;

private:
    engine::Task<void> DailyChallengeClaimedBody(
        std::shared_ptr<QuarloChallengeModel> challengeModel);
    bool m_claiming = false;
};
