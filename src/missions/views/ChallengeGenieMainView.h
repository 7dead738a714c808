#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/model/MissionTypes.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class ChallengeGenieProgressionView;
class QuarloChallengeModel;
class QuarloGenieMissionModel;
class QuarloMissionModel;

// The lobby panel of the challenge genie (mission type 11): the genie token
// icon, the progress bar of the current challenge and the countdown to the
// mission's end. Once the missions controller exists it shows the genie
// mission as the player last saw it (the controller's last visible copy, else
// the live mission), and hides itself when there is no controller, the
// missions are not valid, the mission is Awarded or missing, or it has no
// Active challenge. Each OnQuarloGenieMissionUpdated fills the bar from the
// last seen challenges to the live ones.
//
// The panel's click, the comet, the claim overlay and the prize sprite are
// hooks that do nothing here. Main thread only.
class ChallengeGenieMainView : public engine::Component {
public:
    using Challenges = std::vector<std::shared_ptr<QuarloChallengeModel>>;

    static constexpr MissionTypes MISSION_TYPE = MissionTypes::Genie;

    // Template fields.
    engine::Ref<ChallengeGenieProgressionView> _challengeGenieProgressionView;
    engine::Ref<engine::Image> _tokenImage;

    // The token image's sprite, or null without an image.
    std::shared_ptr<const engine::Sprite> CurrentGenieIcon() const;
    // The genie mission shown, or null.
    const std::shared_ptr<const QuarloMissionModel>& LastQuarloMissionModel() const {
        return _lastMissionModel;
    }
    // The mission of the latest update event, when the missions model holds
    // it; else null.
    const std::shared_ptr<::QuarloGenieMissionModel>& QuarloGenieMissionModel() const {
        return _currentGenieMissionModel;
    }

    // Bound to the panel's button.
    void OnMissionPanelClick();
    // The handler of OnQuarloGenieMissionUpdated: fills the bar over every
    // challenge of the shown mission (not awaited) and keeps the model.
    void ShowMissionUpdate(::QuarloGenieMissionModel& missionModel);

    // Nothing here.
    virtual void GetPrizeFirstGoodSprite(std::shared_ptr<QuarloChallengeModel> challenge);
    // The progression view's bar, then the claim overlay, then the prize
    // sprite of the list's first Active challenge.
    virtual engine::Task<void> UpdateProgress(Challenges challengeModels, bool isSequenceView);
    // Completes at once here.
    virtual engine::Task<void> ShowClaimPrizesOverlay(Challenges challenges);
    // The basic icon of the shown challenge's kind in the missions content,
    // or null (no controller, no content, no entry).
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetTokenSprite();
    // Nothing here.
    virtual void HandleMissionPanelClick();
    // Nothing here.
    virtual void ShootComet();

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> InitAfterMissionControllerEnabled();
    void InitView();
    void ResetChallengeGenieView();
    void GetCurrentMissionAndChallengeModels();
    bool IsMissionFinishedOrUnavailable() const;
    std::shared_ptr<QuarloChallengeModel> GetCurrentActiveChallenge();
    engine::Task<void> InitScreenView();
    engine::Task<std::shared_ptr<const engine::Sprite>> GetTokenSpriteBody();
    engine::Task<void> UpdateProgressBody(Challenges challengeModels, bool isSequenceView);
    void ShowPanel();
    void HidePanel();

    std::shared_ptr<const QuarloMissionModel> _lastMissionModel;
    std::shared_ptr<::QuarloGenieMissionModel> _currentGenieMissionModel;
    std::shared_ptr<QuarloChallengeModel> _lastChallengeModel;
};
