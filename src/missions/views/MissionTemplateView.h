#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "missions/model/QuarloMissionModel.h"

namespace engine {
class Button;
}
class FinalChallengeClaimView;
class IQuarloPopupRef;
class MissionMetaParams;
class QuarloGoodsList;

// The base of every mission popup's content: a template that shows one
// mission and animates what changed since the player last saw it. The host
// popup calls Initialize with the mission and its own handle; the base wires
// the close and info buttons, refreshes the template's IMissionView widgets,
// plays the flow (first-view animation, progress animation, current data,
// then the seen state saved through the mission controller), closes the
// popup at the mission's end, and shows the final-claim overlay once the
// last challenge has been awarded. A derived template supplies the
// animations and the current data.
//
// Main thread only. The flow and the expiry wait are tasks owned by this
// component: they end when it is destroyed.
class MissionTemplateView : public engine::Component {
public:
    static constexpr const char* SKIPPED_FLOW_WARNING =
        "Mission template has no active challenge to show; no flow played for mission ";

    // Template fields: every one may be unset, which skips what uses it. The
    // info buttons are wired only when both are set.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> _openInfoButton;
    engine::Ref<engine::Button> _closeInfoButton;
    engine::Ref<FinalChallengeClaimView> _finalChallengeClaimView;
    std::shared_ptr<engine::AudioClip> _infoEntryAudioClip;

    // The bound mission, or null before Initialize.
    const std::shared_ptr<QuarloMissionModel>& MissionModel() const { return _missionModel; }

    // Binds the mission and the host's handle, follows the mission's final
    // claim (once however often it is called), wires and refreshes the
    // widgets, and, when the template is active in the hierarchy, starts the
    // flow without waiting. A second call re-runs it.
    virtual void Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                            IQuarloPopupRef* popupRef);
    virtual void InitializeViews();
    // Shows the final-claim overlay when every challenge has been awarded;
    // closing the overlay closes the popup.
    virtual void ShowFinalChallengeOverlay(const QuarloGoodsList& goodsList);
    // Hands the goods and the close action to the overlay and shows it.
    virtual void ShowChallengeClaimView(const QuarloGoodsList& goodsList,
                                        std::function<void()> onClosePopupAction);
    // The flow; a failure ends it at that step and saves nothing. Without an
    // active challenge it plays and saves nothing (a Warn line).
    virtual engine::Task<void> PlayFlows();
    // The base: the mission was never seen (order and progress both -1).
    virtual bool ShouldPlayFtueAnimation(const MissionMetaParams& metaParams);
    // The base saves the active challenge's order and progress for the
    // mission's type through the controller.
    virtual void SaveLastViewedChallengeStatus();
    virtual engine::Task<void> PlayFtueAnimation() = 0;
    virtual engine::Task<void> PlayProgressAnimation() = 0;
    virtual void UpdateViewToCurrentData() = 0;
    // Closes the popup at the mission's end, counted in real time; at once
    // when the end has passed. A newer call replaces the running wait.
    virtual engine::Task<void> RunExpirationTimer();
    // Closes the popup through the host's handle (nothing when it is gone).
    virtual void ClosePopup();
    // Plays the info sound once, when set.
    virtual void OnOpenInfoButtonClicked();
    virtual void OnCloseInfoButtonClicked() = 0;

protected:
    // Leaves the mission's final-claim event.
    void Destroyed() override;

    std::shared_ptr<QuarloMissionModel> _missionModel;
    engine::Ref<IQuarloPopupRef> _popupRef;

private:
    std::optional<engine::CancellationTokenSource> _expiration;
};
