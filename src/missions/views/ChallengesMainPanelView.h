#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/MissionTypes.h"

class ChallengeAwardedPanelView;
class ChallengeErrorPanelView;
class ChallengeInProgressPanelView;
class ChallengeReadyToCollectPanelView;
class QuarloChallengeModel;
class QuarloMissionModel;

// The lobby's panel of one regular mission (its challenges played one after
// another): on every missions model update it finds the mission of its type
// and the challenge to show, and turns on one of its four state panels. It
// resumes from the state the player last saw (stored by the controller), so
// that progress made during a match fills when the player is back: a
// challenge completed meanwhile first fills in progress, then shows ready to
// collect. OnEnablePanel and OnDisablePanel mark each change of the panel's
// visibility, raised just before it, so that the lobby can move its side
// banners by the panel's height.
//
// A missing or Awarded mission clears the panel's challenge and hides it:
// it never shows, nor stores as seen, a challenge of an earlier refresh.
// Main thread only.
class ChallengesMainPanelView : public engine::Component {
public:
    // Template fields.
    MissionTypes _missionType = MissionTypes::AdHocPlay;
    engine::Ref<ChallengeInProgressPanelView> challengeInProgressPanel;
    engine::Ref<ChallengeReadyToCollectPanelView> challengeReadyToCollectPanel;
    engine::Ref<ChallengeAwardedPanelView> challengeAwardedPanel;
    engine::Ref<ChallengeErrorPanelView> challengeErrorPanelView;

    std::shared_ptr<QuarloMissionModel> curMissionModel;
    std::shared_ptr<QuarloChallengeModel> curChallengeModel;
    bool isPendingUpdate = false;

    // The panel's layout rectangle when it is about to show or hide.
    engine::Event<engine::Rect> OnEnablePanel;
    engine::Event<engine::Rect> OnDisablePanel;

    // Refreshes the panel from the missions model and the controller.
    void UpdateView();
    // True for the genie mission, whose challenges are claimed without a tap.
    bool IsAutomaticClaimMission() const;

protected:
    void Start() override;
    void Destroyed() override;

private:
    // Raises the event of the coming visibility when it changes it.
    void InvokeAdjustHeight(bool shown);
    void ShowPanel();
    void HidePanel();
    void HideStatePanels();
    // Takes the mission of the type and its challenge at order (-1: the
    // active one); false, with the panel hidden, when there is none to show.
    bool TakeCurrentModels(int32_t order);
    void ShowLastViewed(int32_t startProgress, int32_t order);
    void ShowScreen(int32_t startProgress, ChallengeStatus statusToView);
};
