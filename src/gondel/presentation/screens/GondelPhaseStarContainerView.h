#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"

class PhaseDataModel;
class PhasesStarView;

// The celebration of a completed phase on the phases overlay: the advancing
// side's overlay with its animator state and strip text, a fresh row of
// stars for that side in which one star flies into the slot of the phase
// just completed. It hides itself again when done and clears itself when
// created. Main thread only.
class GondelPhaseStarContainerView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _clientStarContainer;
    engine::Ref<engine::Transform> _opponentStarContainer;
    engine::Ref<engine::GameObject> _clientStarOverlayView;
    engine::Ref<engine::GameObject> _opponentStarOverlayView;
    engine::Ref<engine::Text> _clientStripText;
    engine::Ref<engine::RectTransform> _clientTextHolder;
    engine::Ref<engine::RectTransform> _opponentTextHolder;
    // The star slot of each side's celebration row (carrying a PhasesStarView).
    std::shared_ptr<engine::Template> _endPhaseStarTemplate;
    std::shared_ptr<engine::Template> _endPhaseStarOpponentTemplate;
    engine::Ref<GondelPhasesAnimationController> _gondelPhasesAnimationController;
    std::string _playerWonAnimation = "Player_PhaseWon_Entry";
    std::string _opponentWonAnimation = "Opponent_PhaseWon_Entry+Exit";
    std::string clientWinLastPhaseText = "You Win";
    std::vector<std::string> clientWinTexts{"Amazing",   "Great",   "Good Job",
                                            "Zevizavir", "Awesome", "Incredible"};

    // The celebration of LastAdvancingPlayer's side: shows its overlay and
    // text, plays its animator state, one frame later its sound, builds its
    // row and flies the star (onStarCometCompleteDelegate when it lands)
    // while the animator state runs out; then hides the overlay and calls
    // onCompleteDelegate. A row without the slot of the phase just completed
    // logs an Error and lands no star (the delegate still runs). An error
    // ends the task with it.
    engine::Task<void> SetStars(std::shared_ptr<PhaseDataModel> phasesData,
                                std::function<void()> onStarCometCompleteDelegate,
                                std::function<void()> onCompleteDelegate);
    // Destroys every PhasesStarView under the parent, inactive ones too.
    static void DestroyOldStars(engine::Transform* starsParent);
    // Slots 1 to NumberOfPhases under the parent, from the side's template:
    // slot k filled when k < playerSteps - 1; returns slot playerSteps - 1
    // (the phase just completed, left empty), or null when there is none.
    PhasesStarView* CreateAndSetNewStars(const PhaseDataModel& phasesData,
                                         engine::Transform* starsParent, int32_t playerSteps,
                                         bool isClient);
    // Flies the side's star into the slot, fills it and calls the delegate.
    // Without a slot or a controller it only calls the delegate.
    engine::Task<void> AnimateStarComet(PhasesStarView* thresholdSlot, bool isAdvancingPlayerClient,
                                        std::function<void()> onStarCometCompleteDelegate);
    // Whole milliseconds left of the animator's current state on layer 0
    // (0 without a clip), less two frames, never below 0.
    int32_t GetAnimationDurationInMilliseconds() const;
    // The client's holder with a strip text ("You Win" on the last phase,
    // else one of clientWinTexts by the world's Random), or for the
    // opponent its holder only on the last phase.
    void HandleText(bool isLastAdvancingPlayerClient, bool isLastPhase);
    // Both rows' stars destroyed, both overlays and text holders hidden.
    void Clear();

protected:
    void Created() override;

private:
    engine::Task<void> Celebrate(std::shared_ptr<PhaseDataModel> phasesData,
                                 std::function<void()> onStarCometCompleteDelegate,
                                 std::function<void()> onCompleteDelegate);
    engine::Task<void> FlyStar(engine::Ref<PhasesStarView> thresholdSlot,
                               bool isAdvancingPlayerClient,
                               std::function<void()> onStarCometCompleteDelegate);
};
