#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/views/MissionBannerBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MissionMetaParams;
class MissionTimerView;
class QuarloChallengeModel;
class QuarloGoodsListView;

// The full lobby banner of a mission: a radial ring with the progress of one
// challenge, a badge with the number of challenges ready to claim (or "!"
// for a mission the player has not looked at yet), the collect panel while a
// challenge is Completed, and the mission countdown. When the player comes
// back to the lobby the missions controller runs the banner's flow task:
// the banner flies its token comet and fills the ring from what the player
// last saw to what is now, then paints the current state and stores it as
// its own last-seen record ("{0}_{1}_{2}_BANNER": user id, mission id,
// mission type), beside the controller's record, which it reads but never
// writes.
//
// Updates overlap: each one cancels the ring fills of the one before, which
// then stores nothing. The countdown is a real-time wait to the mission's
// end; when it ends the banner hides and raises OnTimerExpired. Main thread
// only.
class MissionBannerView : public MissionBannerBase {
public:
    static constexpr const char* META_KEY = "{0}_{1}_{2}_BANNER";
    static constexpr const char* EMPTY_JSON_OBJECT = "{}";
    static constexpr const char* SHOW_GOOD_COMET_COUNT_KEY = "lobby_show_token_commet_numbers";

    MissionBannerView();
    ~MissionBannerView() override;

    // Template fields.
    engine::Ref<engine::Animator> animator;
    std::string _goodsTrailAnimationTrigger;
    engine::Ref<engine::GameObject> _goodContainer;
    engine::Ref<QuarloGoodsListView> _goodsListView;
    float _hapticDelayFromCometStart = 0;
    engine::Ref<engine::GameObject> collectPanel;
    engine::Ease fillAnimationEase = engine::Ease::OutQuad;
    // Degrees of the ring per second: 360 fills a whole ring in one second.
    float fillSpeed = 360.0f;
    engine::Ref<engine::GameObject> notificationPanel;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Image> radialProgressBar;
    std::string showCollectAnimationBoolean;
    engine::Ref<engine::GameObject> _progressBarContainer;
    engine::Ref<MissionTimerView> timerView;
    std::shared_ptr<engine::AudioClip> _fakeTrailAudioClip;

    // Keeps mission and zone, paints at once, sets the comet token's text
    // from the remote setting and registers the banner's lobby flow (once).
    void Initialize(std::shared_ptr<QuarloMissionModel> model,
                    std::shared_ptr<IMSInteractionZone> izone) override;
    engine::Task<void> UpdateView(bool immediate,
                                  std::shared_ptr<const QuarloGoodsList> goodsList) override;
    // A light haptic, the zone's action, and the badge hidden unless a
    // challenge is Completed; "!" does not return on this banner.
    void ButtonClick() override;

    // The banner's part of the back-to-lobby flow: an animated update with
    // the goods awarded.
    engine::Task<void> PlayFlowTask(const QuarloGoodsList& awardedGoodsList);
    // The flow's start: the comet's sound and two light haptics
    // _hapticDelayFromCometStart seconds apart (the wait ends early when the
    // banner is destroyed).
    engine::Task<void> PlayAudioClipAndHaptics();

    // The record the flow animates from: the banner's own when it is further
    // along than the controller's, else the controller's; null without a
    // mission.
    std::shared_ptr<MissionMetaParams> GetLastSeenStatus();
    // Stores the active challenge's order and progress and every status as
    // the banner's record.
    void SaveLastSeenStatus();
    // Some challenge's status is missing from meta or differs from it.
    bool IsChallengeStatusesChanged(const MissionMetaParams& meta) const;
    // How many ring fills lead from seen to current.
    static int32_t GetNumOfProgressToShow(const MissionMetaParams* seen,
                                          const QuarloChallengeModel* current);
    // The quantity of the list's mission tokens of the challenge's kind and
    // of the mission's type; 0 without a list or a challenge.
    int32_t GetTokensCount(const QuarloGoodsList* goodsList,
                           const QuarloChallengeModel* challenge) const;
    // Fills the ring to progress of the challenge's steps, animated unless
    // immediate; ends early when a newer update starts.
    engine::Task<void> FillProgressBar(std::shared_ptr<QuarloChallengeModel> challenge,
                                       int32_t progress, bool immediate);
    // The banner's own record key.
    std::string BannerKey() const;

protected:
    void Destroyed() override;

private:
    engine::Task<void> UpdateViewBody(bool immediate,
                                      std::shared_ptr<const QuarloGoodsList> goodsList);
    engine::Task<void> ShowProgress(std::shared_ptr<MissionMetaParams> seen,
                                    std::shared_ptr<QuarloChallengeModel> current,
                                    std::shared_ptr<const QuarloGoodsList> goodsList,
                                    engine::CancellationToken token);
    engine::Task<void> FillProgressBarBody(std::shared_ptr<QuarloChallengeModel> challenge,
                                           int32_t progress, bool immediate,
                                           engine::CancellationToken token);
    engine::Task<void> InitGoodFakeTrail(ChallengeTypes challengeType);
    engine::Task<void> RunExpirationTimer();
    void InitView(std::shared_ptr<MissionMetaParams> meta);
    std::shared_ptr<QuarloChallengeModel> GetShownChallengeModel(
        const MissionMetaParams& meta) const;
    void CheckLoseProgress(MissionMetaParams& meta, const QuarloChallengeModel& shown);
    bool IsNewMission(const QuarloChallengeModel* challenge, int32_t missionType,
                      const MissionMetaParams* meta) const;
    void SetGoodObjects();
    void UpdateNotificationPanel(bool isNew, const std::map<int32_t, ChallengeStatus>& statuses);
    void UpdateTimerComponent();
    void UpdateClaimButton(const std::map<int32_t, ChallengeStatus>& statuses);
    void HandleExpirationTimer();
    void SetUpCometGoodViewText();
    void InitGoodViewForTrail(int32_t tokens, const QuarloChallengeModel& shown);
    void HideNotificationUnlessClaimable();

    std::optional<engine::CancellationTokenSource> _expirationRoutine;
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    bool _wasOpenedInLobbySession = false;
    // The flow registered with the controller, removed by the same pointer.
    QuarloMissionController::ViewFlow _flowTask;
};
