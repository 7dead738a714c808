#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "missions/views/MissionTemplateView.h"

namespace engine {
class Button;
}
class BasicChallengeParentView;
class MissionProgressView;

// The basic mission template: a row of challenge slots (slot i shows the
// challenge at index i) under a mission progress view. Each time it is
// shown it plays the first-time overlay for a mission never seen (and
// waits until the player closes it), then the progress made since the last
// look, challenge by challenge, then the settled state, and records what
// the player has now seen. Disabling it cancels that flow (nothing is
// saved); enabling it again plays it anew. A close through the close button
// saves first.
//
// Main thread only. The flow is a task owned by the component.
class BasicMissionView : public MissionTemplateView {
public:
    // Template fields; every reference may be unset, which skips what uses it.
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<BasicChallengeParentView>> _challengeParentViews;
    engine::Ref<engine::Button> _closeFtueButton;
    std::shared_ptr<engine::AudioClip> _ftueEntrySound;
    std::shared_ptr<engine::AudioClip> _ftueExitSound;
    std::shared_ptr<engine::AudioClip> _infoEntrySound;
    std::shared_ptr<engine::AudioClip> _infoExitSound;
    engine::Ref<MissionProgressView> _missionProgressView;
    std::string _triggerOpenFtue = "openFtue";
    std::string _triggerCloseFtue = "closeFtue";
    std::string _triggerOpenInfo = "openInfo";
    std::string _triggerCloseInfo = "closeInfo";
    float _delayBeforeProgress = 1.0f;

    // The base's, the close-first-time button, then every slot at its index.
    // A mission with more challenges than slots logs an Error line; the
    // challenges past the last slot are not shown.
    void InitializeViews() override;
    // The base's flow under a fresh cancellation (a running one is
    // cancelled); a cancelled flow ends quietly.
    engine::Task<void> PlayFlows() override;
    // The base's save, only while the flow's cancellation is alive.
    void SaveLastViewedChallengeStatus() override;
    engine::Task<void> PlayFtueAnimation() override;
    engine::Task<void> PlayProgressAnimation() override;
    void UpdateViewToCurrentData() override;
    void ClosePopup() override;
    void OnOpenInfoButtonClicked() override;
    void OnCloseInfoButtonClicked() override;
    virtual engine::Task<void> OnOpenInfoButtonClickedTask();
    virtual engine::Task<void> OnCloseInfoButtonClickedTask();
    virtual engine::Task<void> OnCloseFtueButtonClickedTask();

    // Whether the first-time overlay is open and awaited.
    bool IsFtueOpen() const { return _ftueCompletionSource.has_value(); }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnCloseFtueButtonClicked();
    void InitializeChallengeViews();
    // The running flow was cancelled (or none ever ran).
    bool FlowCancelled() const;
    engine::Task<void> BaseFlows();
    engine::Task<void> OnOpenInfoBody();
    engine::Task<void> OnCloseInfoBody();
    engine::Task<void> OnCloseFtueBody();
    engine::Task<void> PlayFtueBody();
    engine::Task<void> PlayProgressBody();
    engine::Task<void> PlayFlowsBody();
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);
    static void Stop(const std::shared_ptr<engine::AudioClip>& clip);

    std::optional<engine::CancellationTokenSource> _disabledCancellationSource;
    std::optional<engine::TaskCompletionSource<void>> _ftueCompletionSource;
};
