#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/IQuarloPopupRef.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
}  // namespace engine
class IMSInteractionZone;

// The prize wheel of a spin offer: slices that each show a goods list, a
// rotator that turns to one slice, a collect panel that shows the goods won
// and a claim button that closes the offer. The spin offer popup finds it in
// its content, calls Initialize with the zone and the popup, runs the zone's
// action and hands the awarded goods to OnExecuteActionSuccessful.
//
// Zones of template "SA" name the slice in advance (the first action's
// enciphered "eRIx"): the player spins first, then acts; a spin shown but
// not acted on is kept in "ShownSpinIds" so that reopening shows the prize
// at once. Zones "RF" and "AS" act first; the slice is the first whose goods
// all came with the award. The wheel credits nothing: the controller that ran
// the action (purchase, bonus, exchange) already did.
//
// Fields are set on the object template; the key and IV of the prize index
// are configuration settings handed in by the popup. Animations wait on the
// animator's state lengths in game time; a missing animator completes them
// at once. Main thread only.
class QuarloSpinTemplateView : public engine::Component {
public:
    static constexpr const char* SHOWN_SPINS_IZONE_IDS_KEY = "ShownSpinIds";
    static constexpr float FULL_CIRCLE_DEGREES = 360;
    static constexpr int32_t UNSET_CHOSEN_PRIZE_VALUE = -1;
    static constexpr int32_t DEFAULT_JACKPOT_POSITION_INDEX = 0;

    // --- template fields -------------------------------------------------
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> altCloseButton;
    engine::Ref<engine::Button> actionButton;
    float doubleClickProtectionDuration = 1.5f;
    bool _playAutoSpin = false;
    engine::Ref<engine::Transform> rotatorObject;
    std::vector<engine::Ref<engine::Transform>> spinPrizesHolders;
    engine::Ref<engine::Transform> extraGoodsHolder;
    std::vector<int32_t> jackpotsSpinHolders{DEFAULT_JACKPOT_POSITION_INDEX};
    int32_t numberOfSpins = 2;
    float spinDuration = 3;
    // Linear: both keys with tangent 1.
    engine::AnimationCurve _spinEase{{0, 0, 1, 1}, {1, 1, 1, 1}};
    engine::Ref<engine::Button> claimPrizesButton;
    engine::Ref<engine::Transform> collectGoodsHolder;
    std::string backgroundSound = "backgroundSound";
    std::string entrySound = "entrySound";
    std::string startSpinSound = "startSpinSound";
    std::string onHitSound = "onHitSound";
    std::string regularWinSound = "regularWinSound";
    std::string bigWinSound = "bigWinSound";
    std::shared_ptr<engine::AudioClip> backgroundAudioClip;
    std::shared_ptr<engine::AudioClip> entryAudioClip;
    engine::Ref<engine::Animator> animator;
    std::string entryAnimTrigger = "Entry";
    std::string exitAnimTrigger = "Exit";
    std::string startSpinAnimTrigger = "StartSpin";
    std::string hitPrizeAnimTrigger = "HitPrize";
    std::string hitPrizeVisualAnimTrigger = "HitPrizeVisual";
    std::string openCollectPanelAnimTrigger = "OpenCollectPanel";
    std::string openJackpotCollectPanelAnimTrigger = "OpenJackpotCollectPanel";
    std::string closeJackpotCollectPanelAnimTrigger = "CloseJackpotCollectPanel";
    std::string actionToSpinAnimBool = "ActionToSpinBool";

    // The AES-256 key (64 hex digits) and IV (32 hex digits) of the prize
    // index, shared with the server; set before Initialize. Never logged.
    std::string ENCRYPTION_PHP_KEY_HEX;
    std::string ENCRYPTION_PHP_IV_HEX;

    // Binds the zone and popup (not owned), wires the action and claim
    // buttons, shows the slices' goods and, when active, starts the entry
    // flow. Without a zone or readable slice goods the view stays
    // uninitialised (Error line).
    void Initialize(std::shared_ptr<IMSInteractionZone> interactionZone, IQuarloPopupRef* popupRef);

    virtual void InitializeSpinTemplateFlow(const std::shared_ptr<IMSInteractionZone>& zone);
    virtual void InitializeWheelGoods(const std::vector<QuarloGoodsList>& goodsPerSegment);
    virtual void InitializeClaimGoods(const QuarloGoodsList& awardedGoodsList);
    // Completes once the wheel stopped and the collect panel is opening.
    virtual engine::Task<void> OnExecuteActionSuccessful(QuarloGoodsList awardedGoods);
    virtual void ForceStopClickProtection();
    virtual engine::Task<void> OnExecuteActionSuccessfulTask(bool showSpin);
    virtual engine::Task<void> SpinWheel(bool showImmediate, bool saveSpinShow);

    void SetActionButtonInteractable(bool interactable);
    void SetCloseButtonsInteractable(bool interactable);

    // The slice goods of the zone's first action ("gSLt", else "gLt": an
    // array of goods arrays); none with an Error line.
    static std::optional<std::vector<QuarloGoodsList>> ParseSpinGoods(
        const IMSInteractionZone& zone);
    // The deciphered slice index of the zone's first action's "eRIx"; -1
    // when it is absent or cannot be read (Error line).
    static int32_t ParseSpinSelectedPrize(const IMSInteractionZone& zone, std::string_view keyHex,
                                          std::string_view ivHex);
    // The index of the first slice whose goods all appear in awarded; none.
    static std::optional<int32_t> MatchingSlice(const std::vector<QuarloGoodsList>& slices,
                                                const QuarloGoodsList& awarded);

    // "ShownSpinIds" in the device store.
    bool WasSpinShownBefore() const;
    void SaveSpinShown();
    void RemoveSpinShown();

    int32_t ChosenPrizeIndex() const { return chosenPrizeIndex; }
    bool IsInitialized() const { return _initialized; }
    bool IsExchangeAction() const { return _isExchangeAction; }
    bool IsRvAction() const { return _isRvAction; }
    const std::vector<QuarloGoodsList>& SpinGoodsLists() const { return spinGoodsLists; }
    const std::shared_ptr<IMSInteractionZone>& InteractionZone() const { return _interactionZone; }

    // Sets the trigger, waits one frame, then the length of layer 0's
    // current state in game time; at once without an animator.
    engine::Task<void> PlayAnimationTrigger(std::string trigger);

protected:
    void Enabled() override;
    void Disabled() override;

    bool CheckAutoSpinShow();
    void OnSpinButtonClicked();
    engine::Task<void> PlayEntryFlow();
    void ShowClaimScreen();
    bool IsJackpot(int32_t index) const;
    void JackpotClickAction();
    engine::Task<void> CloseOffer();
    void PlayAudio(const std::string& name, const std::shared_ptr<engine::AudioClip>& clip,
                   bool loop);
    void StopAudio(const std::string& name, const std::shared_ptr<engine::AudioClip>& clip);

    int32_t chosenPrizeIndex = UNSET_CHOSEN_PRIZE_VALUE;
    engine::RoutineHandle clickProtectionCoroutine;
    engine::Ref<IQuarloPopupRef> popupRef;
    QuarloGoodsList executeActionSuccessfulGoodsList;
    std::vector<QuarloGoodsList> spinGoodsLists;
    std::shared_ptr<IMSInteractionZone> _interactionZone;
    bool _actionToSpinAnimFlag = true;
    bool _initialized = false;
    bool _isExchangeAction = false;
    bool _isRvAction = false;
    engine::Ref<engine::Button> _spinButton;

private:
    engine::Task<void> SpinWheelBody(bool showImmediate, bool saveSpinShow);
    engine::Task<void> ActionSuccessfulBody(QuarloGoodsList awardedGoods);
    engine::Task<void> ActionSuccessfulTaskBody(bool showSpin);
    engine::Task<void> EntryFlowBody();
    engine::Task<void> CloseOfferBody();
    engine::Task<void> AnimationBody(std::string trigger);
    void FireAnimation(const std::string& trigger, const char* name);
};
