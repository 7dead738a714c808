#pragma once

#include <optional>

#include "engine/tasks/CancellationTokenSource.h"
#include "missions/views/ChallengePanelView.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class ChallengeProgressBar;

// The challenge panel while the challenge is in play: its icon, text,
// countdown, prizes (with a tooltip box) and a progress bar that fills from
// the progress the player last saw. A challenge completed meanwhile fills to
// its target, and then the main panel refreshes to the ready-to-collect
// panel. Lobby subclasses override UpdateGoods.
class ChallengeInProgressPanelView : public ChallengePanelView {
public:
    // Template fields.
    engine::Ref<engine::Image> challengeIcon;
    engine::Ref<ChallengeProgressBar> challengeProgressBar;
    engine::Ref<engine::Text> challengeTitleText;
    engine::Ref<engine::Transform> goodsTransform;
    engine::Ref<engine::GameObject> prizesBox;
    // The prize button, bound in code to PrizesToolTipClicked; may be unset.
    engine::Ref<engine::Button> prizesButton;
    float waitingUntilCloseToolTip = 3.0f;

    std::optional<engine::CancellationTokenSource> cancellationToken;
    bool isChallengeCompleted = false;

    void Init(std::shared_ptr<QuarloChallengeModel> challenge,
              std::shared_ptr<QuarloMissionModel> mission) override;
    engine::Task<void> UpdateTexts() override;
    // Fills the bar from startProgress to the challenge's progress, not
    // awaited. A challenge without a target shows 0 / 0 with an Error line.
    void SetProgressBar(std::shared_ptr<QuarloChallengeModel> challenge, int32_t startProgress);
    // Bound to the prize button.
    void PrizesToolTipClicked();
    // At the end of the fill: a completed challenge refreshes the main panel.
    void OnProgressAnimFinished();
    virtual void UpdateGoods();

protected:
    void Created() override;
};
