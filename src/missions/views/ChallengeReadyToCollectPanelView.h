#pragma once

#include <optional>

#include "engine/tasks/CancellationTokenSource.h"
#include "missions/views/ChallengePanelView.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The challenge panel once the challenge is complete: its icon, text,
// countdown and prizes, and a claim button that claims the challenge through
// the controller (whose claim popup shows the prizes). A mission claimed
// automatically (the genie) hides the button and claims every completed
// challenge at once. Lobby subclasses override UpdateGoods.
class ChallengeReadyToCollectPanelView : public ChallengePanelView {
public:
    // Template fields.
    engine::Ref<engine::Image> challengeIcon;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Transform> goodsTransform;
    engine::Ref<engine::GameObject> prizesBox;
    // The prize button, bound in code to PrizesToolTipClicked; may be unset.
    engine::Ref<engine::Button> prizesButton;
    float waitingUntilCloseToolTip = 3.0f;

    std::optional<engine::CancellationTokenSource> cancellationToken;

    // Also shows the claim button and binds its click (in code: a copy of
    // the template keeps no bound listener) behind a double-click guard.
    void Init(std::shared_ptr<QuarloChallengeModel> challenge,
              std::shared_ptr<QuarloMissionModel> mission) override;
    engine::Task<void> UpdateTexts() override;
    virtual void UpdateGoods();
    // Starts OnClaimButtonClickedTask, not awaited.
    virtual void OnClaimButtonClick();
    // Claims the bound challenge; the button is not interactable meanwhile
    // and interactable again afterwards, whatever the result.
    engine::Task<void> OnClaimButtonClickedTask();
    // Claims every completed challenge of the mission's type.
    engine::Task<void> ClaimChallengesTask(std::shared_ptr<QuarloChallengeModel> challenge,
                                           std::shared_ptr<QuarloMissionModel> mission);
    // Shows or hides the claim button.
    void SetClaimButtonActivationState(bool activationState);
    // Bound to the prize button.
    void PrizesToolTipClicked();

protected:
    void Created() override;

private:
    engine::Task<void> ClaimChallengesBody(std::shared_ptr<QuarloChallengeModel> challenge,
                                           std::shared_ptr<QuarloMissionModel> mission);
    engine::Task<void> ClaimBody();
};
