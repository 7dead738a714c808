#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "cardgame/records/BoosterBarData.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/boosters/BoosterPurchaseMethod.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class IMSInteractionZone;
class QuarloGood;
class QuarloGoodsList;
class QuarloGoodsListView;

// The inventory part of the booster bar's button: how many super cubes the
// player holds and, once the ring is full and none is left, what the player
// can do to get one: the offer or rewarded video that in-app messaging keeps
// at the view's banner location (always preferred), else a direct exchange
// for coins or gems at the table. It runs the chosen flow on a press of the
// plus button or of the bar's button and answers whether the booster may be
// used now; it sends nothing itself (the server takes the exchange's price
// when the booster is used).
//
// The button hands it every status to show and shares its latest status
// (LastBoosterBarData). Its subscriptions to the goods controller and the
// popups manager end when it is destroyed. Main thread only.
class SuperCubeInventoryView : public engine::Component {
public:
    enum class SuperCubeUIState : int32_t {
        HasInventory = 0,
        OutOfInventory_IMS = 1,
        OutOfInventory_RV = 2,
        OutOfInventory_DirectExchange = 3,
    };

    static constexpr const char* ENTER_ANIMATION_STATE_NAME = "Enter";
    static constexpr const char* EXIT_ANIMATION_STATE_NAME = "Exit";
    static constexpr const char* EXIT_TO_TIMER_PANEL_STATE_NAME = "Exit_to_TimerPanel";
    static constexpr const char* INSUFFICIENT_FUNDS_EVENT = "52";
    static constexpr const char* DIRECT_EXCHANGE_TEXT = "<size={0}%><sprite index={1}></size>";
    static constexpr int32_t RV_ACTION_ID = 62;
    static constexpr int32_t RV_LEGACY_ACTION_ID = 26;

    // What a press answers: go on with the booster now, and how a missing
    // super cube is obtained.
    using ClickAnswer = std::pair<bool, BoosterPurchaseMethod>;

    // Raised when super cubes arrived after a direct exchange. One per world.
    static engine::Event<>& BoosterRequestedByDirectExchange();

    // Set in the template.
    std::string _bannerLocation;
    engine::Ref<engine::GameObject> _superCubeInventory;
    engine::Ref<engine::Text> _superCubeInventoryText;
    engine::Ref<engine::GameObject> _superCubePurchasePanel;
    engine::Ref<engine::GameObject> _superCubeRvPanel;
    engine::Ref<engine::GameObject> _directExchangePanel;
    engine::Ref<engine::Text> _directExchangePanelText;
    std::string _directExchangePanelTextSizePercent;
    engine::Ref<QuarloGoodsListView> _directExchangeGoodsListView;
    engine::Ref<engine::Transform> _secondaryTrailParent;
    engine::Ref<engine::GameObject> _loadingGemHolder;
    engine::Ref<engine::Animator> _animator;
    std::string _animatorlayerName;
    engine::ClipInfo _timerPanelAnimationClip;
    std::string _timeHideTrigger;
    std::string _timeHideTriggerExchange;

    // The latest status, the button's (the same record).
    std::shared_ptr<BoosterBarData> LastBoosterBarData;

    // Shows the status: the count, or, with the ring full and no super cube,
    // the way to get one. A null status changes nothing.
    void SetSuperCubeInventoryView(const std::shared_ptr<BoosterBarData>& data);
    // A press of the plus button (or of the bar's button without a super
    // cube); isClient: the press is the client player's own.
    engine::Task<ClickAnswer> PlusButtonHasClicked(bool isClient);
    engine::Task<ClickAnswer> PlusButtonClickedThroughBoosterBtn();
    // The exit animation of the timer panel, then the panel hidden.
    engine::Task<void> TimedGoodEnded(engine::Ref<engine::GameObject> superCubeTimerPanel);
    // Brings the price line back after the missing-currency offer (exchange
    // method only).
    void OnInsufficientShow();
    // Hides every panel and shows the one of state.
    void SetUIState(SuperCubeUIState state);

    // Run time, readable by the bar and the tests.
    BoosterPurchaseMethod InitializationSource() const { return initializationSource; }
    bool IsPlusAvailable() const { return isPlusAvailable; }
    const std::shared_ptr<IMSInteractionZone>& InteractionZone() const {
        return _imsInteractionZone;
    }
    int AnimatorLayer() const { return _animatorLayer; }

protected:
    void Start() override;
    void Destroyed() override;

private:
    void SetOutOfInventoryView(const std::shared_ptr<BoosterBarData>& data, bool animate);
    BoosterPurchaseMethod GetIMSBoosterPurchaseMethod() const;
    void ShowDirectExchange(const BoosterBarData& data, bool animate);
    engine::Task<void> CloseDirectExchange(std::shared_ptr<BoosterBarData> data);
    std::string GetDirectExchangePrefixText(const QuarloGood& price) const;
    engine::Task<ClickAnswer> PlusButtonHasClickedTask(bool isClient);
    ClickAnswer TryStartDirectExchange(bool isClient);
    engine::Task<void> InsufficientExchangeFlow();
    // The missing-funds offer of the price's currency (coins or gems).
    engine::Task<void> FetchInsufficientByCostType(std::string typeCode, int64_t quantity);
    bool HasGoodsForExchange() const;
    engine::Task<ClickAnswer> HandleIMSAction();
    engine::Task<ClickAnswer> HandleShowRVAction();
    ClickAnswer HandleDefaultIMSAction();
    std::string GetTimerOutAnimationTrigger() const;
    engine::Task<void> TimedGoodEndedTask(engine::Ref<engine::GameObject> superCubeTimerPanel);
    // Whether the zone's first action is a rewarded video.
    static bool IsVideoZone(const IMSInteractionZone* zone);

    void ResetAllPanels();
    void SetInventoryAvailableState();
    void SetIMSOutOfInventoryState();
    void SetRVOutOfInventoryState();
    void SetDirectExchangeOutOfInventoryState();
    void SetPriceLineShown(bool shown);
    void SetWaitingLookShown(bool shown);
    void SetCountText(const std::string& text);

    void GoodsOnOnExchangeCompleted(const engine::Json* answer);
    void BoostersAdded(const QuarloGoodsList* goods);
    void AllowButton();
    void PopupOpened(engine::GameObject* popup);

    BoosterPurchaseMethod initializationSource = BoosterPurchaseMethod::None;
    int _animatorLayer = 0;
    std::shared_ptr<IMSInteractionZone> _imsInteractionZone;
    bool isPlusAvailable = true;
};
