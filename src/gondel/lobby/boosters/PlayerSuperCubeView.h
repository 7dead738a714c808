#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/records/BoosterBarData.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine
class BaseCardPresenter;
class BoostersFtueView;
class BoostersOverlayView;
class BoostersThrowCard;
class SuperCubeButtonView;

// The booster bar's view (the super cube), the root of the bar's template:
// it drives the button, the overlay, the tutorial and the card throw, and
// plays every animation of the bar as a whole through named triggers on one
// animator. Only the bar's presenter calls it. Main thread only.
class PlayerSuperCubeView : public AbstractView {
public:
    static constexpr float TIMEOUT_FOR_CANCEL_TRIGGER = 2.0f;
    static constexpr const char* BUTTON_INVENTORY_ENTRY = "Button_Inventory_Entry";
    static constexpr const char* BUTTON_CLICK = "Button_Clicked";
    static constexpr const char* REMOVE_CANCEL = "Remove_Cancel";
    static constexpr const char* OVERLAY_RECEIVE_BOOSTER = "Overlay_ReceiveBooster";
    static constexpr const char* OVERLAY_CLOSE_UPDATE_ELEMENTS = "Overlay_Close_Update_Elements";
    static constexpr const char* OVERLAY_CANCEL = "Overlay_Canceled";
    static constexpr const char* OVERLAY_CLOSE = "Overlay_Close";
    static constexpr const char* PLAY_BOOSTER_V2 = "EntryV2";
    static constexpr const char* SHOW_FREE_PANEL = "Show_Free_Panel";
    static constexpr const char* EXIT_FREE_PANEL = "Hide_Free_Panel";
    static constexpr const char* CARD_SWITCH_SOUND = "BoosterCardSwitch";

    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<SuperCubeButtonView> _buttonView;
    engine::Ref<BoostersOverlayView> _overlayView;
    engine::Ref<BoostersThrowCard> throwCard;
    engine::ClipInfo _cancelOverlayAnimationClip;
    engine::ClipInfo _getBoostersAnimationClip;
    engine::Ref<engine::Transform> _boostersFTUEContainer;
    engine::Ref<engine::Transform> _boostersContainer;
    float CARD_MOVE_DURATION = 0.25f;

    void InitializeView(const std::any& context) override;
    // A BoosterBarData starts UpdateElements; anything else is ignored.
    void UpdateView(const std::any& obj) override;

    // The button's redraw (it answers once its fill has begun), the
    // tutorial's free panel while it is not consumed and the bar is full,
    // then the overlay's next card.
    engine::Task<void> UpdateElements(std::shared_ptr<BoosterBarData> data);
    // Opens the overlay with the booster card.
    void BoostersRequestButtonClicked();
    // The picked card flies into the overlay; source completes on arrival.
    void CardRequested(BaseCardPresenter* card,
                       std::shared_ptr<engine::TaskCompletionSource<void>> source);
    // The switch sound, the receive animation, then its clip's length.
    engine::Task<void> ShowChosenCard();
    void CloseOverlayAndUpdateElements();
    // The booster card the overlay shows; null before the first opening.
    BaseCardPresenter* GetChosenBoosterMVP() const;
    // Moves the card to the local (position, rotation) in CARD_MOVE_DURATION.
    engine::Task<void> MoveChosenToDeck(std::pair<engine::Vector3, engine::Vector3> pose,
                                        BaseCardPresenter* card);
    // Waits for the current animation to end (TIMEOUT_FOR_CANCEL_TRIGGER at
    // most), then the cancel animation and its clip's length.
    engine::Task<void> CanceledOverlay();
    void Reconnect(const std::shared_ptr<BoosterBarStatusCommandDTO>& record);
    void SetButtonLockState(bool shouldAllowClick);
    // A fresh card of the throw component; null without one.
    BaseCardPresenter* GetCardToThrow();
    engine::Task<void> ThrowCardStraightAway(BaseCardPresenter* card, std::string generatedBooster);
    // The overlay's object is active in the hierarchy.
    bool IsOverlayShowing() const;
    void PlusButtonClicked(bool isClient);
    engine::Task<SuperCubeInventoryView::ClickAnswer> PlusButtonClickedThroughBoosterBtn();
    void OnInsufficientShow();
    // Creates the tutorial from its template under the tutorial container;
    // one per bar. A template without a BoostersFtueView is destroyed.
    void BoosterFtueRequested(const std::shared_ptr<engine::Template>& ftueTemplate);
    void SetBoostersHolder(engine::Transform* holder);
    // The tutorial is consumed: its free panel hidden and the tutorial closed.
    void CloseFTUE();
    void Clear();

    BoostersFtueView* FtueView() const { return _boostersFtueView.Get(); }
    bool WasFtueConsumed() const { return _wasFtueConsumed; }

protected:
    void Start() override;

private:
    engine::Task<void> UpdateElementsTask(std::shared_ptr<BoosterBarData> data);
    engine::Task<void> ShowChosenCardTask();
    engine::Task<void> CanceledOverlayTask();
    engine::Task<void> ThrowTask(engine::Ref<BaseCardPresenter> card, std::string generatedBooster);
    void SetTrigger(int32_t hash);
    void PlayState(const char* state);

    static constexpr int32_t BUTTON_INVENTORY_ENTRY_HASH =
        engine::AnimatorHash(BUTTON_INVENTORY_ENTRY);
    static constexpr int32_t BUTTON_CLICK_HASH = engine::AnimatorHash(BUTTON_CLICK);
    static constexpr int32_t REMOVE_CANCEL_HASH = engine::AnimatorHash(REMOVE_CANCEL);
    static constexpr int32_t OVERLAY_RECEIVE_BOOSTER_HASH =
        engine::AnimatorHash(OVERLAY_RECEIVE_BOOSTER);
    static constexpr int32_t OVERLAY_CLOSE_UPDATE_ELEMENTS_HASH =
        engine::AnimatorHash(OVERLAY_CLOSE_UPDATE_ELEMENTS);
    static constexpr int32_t OVERLAY_CANCEL_HASH = engine::AnimatorHash(OVERLAY_CANCEL);
    static constexpr int32_t OVERLAY_CLOSE_HASH = engine::AnimatorHash(OVERLAY_CLOSE);
    static constexpr int32_t PLAY_BOOSTER_V2_HASH = engine::AnimatorHash(PLAY_BOOSTER_V2);

    engine::Ref<BoostersFtueView> _boostersFtueView;
    engine::Ref<engine::Transform> _viewDirectorGetBoostersRect;
    bool _wasFtueConsumed = false;
};
