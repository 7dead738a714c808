/*
 * Picks and runs the way a player without super cubes gets one. A status enters through
 * SetSuperCubeInventoryView, which shows the count or lets SetOutOfInventoryView choose between a
 * messaging zone and a direct exchange. That choice stays in initializationSource, and a later
 * press switches on it. Messaging presses clear isPlusAvailable while an offer opens or a video
 * plays; an exchange press checks the balance, then follows a chain of one-shot subscriptions:
 * exchange completed, goods added, event raised. Presses read LastBoosterBarData, which this code
 * never assigns, so the owner has to keep it in step with the status shown.
 */
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/DirectExchangePrice.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/BonusResponse.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/QuarloPopupsManager.h"

namespace {

engine::Duration SecondsOf(float seconds) {
    return engine::Seconds(static_cast<double>(seconds));
}

}  // namespace

// The local Tag type gives this event its own key, so that it is not shared with another
// world-scoped event that also takes no arguments.
engine::Event<>& SuperCubeInventoryView::BoosterRequestedByDirectExchange() {
    struct Tag {};
    return engine::WorldScoped<engine::Event<>, Tag>::GetOrCreate();
}

void SuperCubeInventoryView::Start() {
    if (engine::Animator* animator = _animator.Get()) {
        const int layer = animator->LayerIndex(_animatorlayerName);
        // An unknown layer name leaves the base layer, where Play can still
        // find the panel states.
        _animatorLayer = layer >= 0 ? layer : 0;
    }
    SetWaitingLookShown(false);
}

// Each handler here is added in the middle of a flow and normally removes itself when it fires. A
// view destroyed between those two points would still be subscribed, so all four are removed here,
// whichever flow was running.
void SuperCubeInventoryView::Destroyed() {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnExchangeCompleted.Remove(this, &SuperCubeInventoryView::GoodsOnOnExchangeCompleted);
    goods.OnGoodsAdd.Remove(this, &SuperCubeInventoryView::BoostersAdded);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        popups->OnPopupShow.Remove(this, &SuperCubeInventoryView::PopupOpened);
        popups->OnLastPopupClosedFinish.Remove(this, &SuperCubeInventoryView::AllowButton);
    }
}

// --- what the view shows -----------------------------------------------------

void SuperCubeInventoryView::SetSuperCubeInventoryView(
    const std::shared_ptr<BoosterBarData>& data) {
    if (data == nullptr)
        return;
    // Both conditions are needed. With 0 cubes at stage 3 of 5 the count panel shows "0", and with
    // 2 cubes at stage 5 of 5 it shows "2"; only 0 cubes at stage 5 of 5 leads to the ways of
    // getting one. In the count case initializationSource keeps its earlier value.
    if (data->GoodBalance < 1 && data->CurrentStage == data->NumStages) {
        SetOutOfInventoryView(data, true);
        return;
    }
    ResetAllPanels();
    SetShown(_superCubeInventory, true);
    SetCountText(std::to_string(data->GoodBalance));
}

// Records the method before showing its panel, because PlusButtonHasClickedTask later acts on
// initializationSource and not on what is visible. When the location has several zones the first
// one is used. animate affects only the direct exchange.
void SuperCubeInventoryView::SetOutOfInventoryView(const std::shared_ptr<BoosterBarData>& data,
                                                   bool animate) {
    const QuarloIMSModel::ZoneList zones = QO::M().IMS().GetBannersByLocation(_bannerLocation);
    _imsInteractionZone = zones.empty() ? nullptr : zones.front();
    if (_imsInteractionZone != nullptr) {
        initializationSource = GetIMSBoosterPurchaseMethod();
        if (initializationSource == BoosterPurchaseMethod::IMS_RV)
            SetRVOutOfInventoryState();
        else
            SetIMSOutOfInventoryState();
        // Plays out an exchange panel that an earlier status had brought in. CloseDirectExchange
        // returns early unless the animator is in the Enter state, so without such a panel this
        // changes nothing.
        engine::Forget(Run(&SuperCubeInventoryView::CloseDirectExchange, this, data),
                       "SuperCubeInventoryView.CloseDirectExchange");
        return;
    }
    initializationSource = BoosterPurchaseMethod::DirectExchange;
    SetDirectExchangeOutOfInventoryState();
    ShowDirectExchange(*data, animate);
}

// Only the action at index 0 decides, which is also the index that is later executed or claimed. A
// zone without a first action counts as an ordinary offer, and either of the two ids marks a
// video.
bool SuperCubeInventoryView::IsVideoZone(const IMSInteractionZone* zone) {
    const std::shared_ptr<IMSAction> first = IMSZoneActions::ActionAt(zone, 0);
    return first != nullptr && (first->Id() == RV_ACTION_ID || first->Id() == RV_LEGACY_ACTION_ID);
}

BoosterPurchaseMethod SuperCubeInventoryView::GetIMSBoosterPurchaseMethod() const {
    return IsVideoZone(_imsInteractionZone.get()) ? BoosterPurchaseMethod::IMS_RV
                                                  : BoosterPurchaseMethod::IMS_DEFAULT;
}

// Expects the exchange panel to be visible already, and fills in its price. A status without an
// exchange price falls back to the inventory panel, so that no exchange panel is left standing
// without a price.
void SuperCubeInventoryView::ShowDirectExchange(const BoosterBarData& data, bool animate) {
    const QuarloGood* price = data.GetDirectExchangeGood();
    if (price == nullptr) {
        QuarloLogger::Error("DirectExchange good missing; falling back to regular inventory view.");
        ResetAllPanels();
        SetShown(_superCubeInventory, true);
        return;
    }
    DirectExchangePrice::Show(_directExchangeGoodsListView.Get(), _directExchangePanelText.Get(),
                              _directExchangePanelTextSizePercent, *price);
    if (animate)
        if (engine::Animator* animator = _animator.Get())
            animator->Play(ENTER_ANIMATION_STATE_NAME, _animatorLayer);
}

std::string SuperCubeInventoryView::GetDirectExchangePrefixText(const QuarloGood& price) const {
    return DirectExchangePrice::PrefixText(_directExchangePanelTextSizePercent, price);
}

// Acts only while the animator is in the Enter state, so calling it when no exchange panel was
// played in is harmless. It is a coroutine that takes its own share of the status, which keeps the
// record alive even if the button replaces it during the waits.
engine::Task<void> SuperCubeInventoryView::CloseDirectExchange(
    std::shared_ptr<BoosterBarData> data) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr ||
        !animator->GetCurrentStateInfo(_animatorLayer).IsName(ENTER_ANIMATION_STATE_NAME))
        co_return;
    // The trails are started without being awaited, so they run beside the exit animation and do
    // not lengthen it.
    if (QuarloGoodsListView* list = _directExchangeGoodsListView.Get())
        engine::Forget(list->PlaySecondaryTrails(_secondaryTrailParent.Get(), true),
                       "SuperCubeInventoryView.PlaySecondaryTrails");
    const bool timed = data != nullptr && data->Duration > 0;
    animator->Play(timed ? EXIT_ANIMATION_STATE_NAME : EXIT_TO_TIMER_PANEL_STATE_NAME,
                   _animatorLayer);
    // The state is read one frame after Play, so that the length is that of the exit state and not
    // of Enter. The animator is fetched again because it may have gone during the wait; length
    // then stays 0 and the delay is empty.
    co_await engine::NextFrame();
    float length = 0;
    if (engine::Animator* live = _animator.Get())
        length = live->GetCurrentStateInfo(_animatorLayer).Length();
    co_await engine::Delay(SecondsOf(length));
    // Puts back what TryStartDirectExchange changed, once the exit has finished, so that the panel
    // starts with its price line and without the loading gem the next time it is shown.
    SetWaitingLookShown(false);
    SetPriceLineShown(true);
}

// --- presses -----------------------------------------------------------------

engine::Task<SuperCubeInventoryView::ClickAnswer> SuperCubeInventoryView::PlusButtonHasClicked(
    bool isClient) {
    return Run(&SuperCubeInventoryView::PlusButtonHasClickedTask, this, isClient);
}

engine::Task<SuperCubeInventoryView::ClickAnswer>
SuperCubeInventoryView::PlusButtonClickedThroughBoosterBtn() {
    QuarloLogger::Info("DirectExchange Through booster button.");
    return PlusButtonHasClicked(true);
}

// A held cube ends the press first, whatever the method, since nothing has to be obtained.
// Otherwise the method stored by the last out-of-inventory status picks the flow. Before such a
// status it is None, and the press is answered with false.
engine::Task<SuperCubeInventoryView::ClickAnswer> SuperCubeInventoryView::PlusButtonHasClickedTask(
    bool isClient) {
    if (LastBoosterBarData != nullptr && LastBoosterBarData->GoodBalance >= 1) {
        QuarloLogger::Info("Cant purchase booster bar if good Balance is larger than 0. currently" +
                           std::to_string(LastBoosterBarData->GoodBalance));
        co_return ClickAnswer{false, initializationSource};
    }
    switch (initializationSource) {
        case BoosterPurchaseMethod::IMS_DEFAULT:
        case BoosterPurchaseMethod::IMS_RV: {
            if (_bannerLocation.empty()) {
                QuarloLogger::Error(
                    "In game booster plus button was clicked but no banner was set, banner id: " +
                    _bannerLocation);
                co_return ClickAnswer{false, initializationSource};
            }
            // Turns away a second press while an offer is still opening or a video is still
            // playing.
            if (!isPlusAvailable)
                co_return ClickAnswer{false, initializationSource};
            ClickAnswer answer = co_await HandleIMSAction();
            co_return answer;
        }
        case BoosterPurchaseMethod::DirectExchange:
            co_return TryStartDirectExchange(isClient);
        case BoosterPurchaseMethod::None:
            break;
    }
    co_return ClickAnswer{false, initializationSource};
}

// Looks at the zone again instead of trusting the stored method, so IMS_DEFAULT and IMS_RV can
// share one branch in the caller.
engine::Task<SuperCubeInventoryView::ClickAnswer> SuperCubeInventoryView::HandleIMSAction() {
    if (!IsVideoZone(_imsInteractionZone.get()))
        co_return HandleDefaultIMSAction();
    ClickAnswer answer = co_await HandleShowRVAction();
    co_return answer;
}

// Answers false even when the offer opens, because opening it does not yet give the player a cube.
SuperCubeInventoryView::ClickAnswer SuperCubeInventoryView::HandleDefaultIMSAction() {
    isPlusAvailable = false;
    // Subscribed before ExecuteAction, so that a popup shown during that call is noticed too.
    // PopupOpened then makes the plus button available again.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Resubscribe(this, &SuperCubeInventoryView::PopupOpened);
    QO::C().IMS().ExecuteAction(_imsInteractionZone, 0,
                                QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    QuarloLogger::Info("Insufficient SuperCube triggered");
    return ClickAnswer{false, initializationSource};
}

// Reacts to the first popup shown after the press, without checking which one it is, and
// unsubscribes so that later popups do not touch the flag.
void SuperCubeInventoryView::PopupOpened(engine::GameObject*) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Remove(this, &SuperCubeInventoryView::PopupOpened);
    isPlusAvailable = true;
}

// Answers true in two cases: the video was watched and there is no panel or zone to claim with, or
// the claim succeeded and brought awards. A video that was not watched ends the flow before any
// claim.
engine::Task<SuperCubeInventoryView::ClickAnswer> SuperCubeInventoryView::HandleShowRVAction() {
    isPlusAvailable = false;
    QuarloIMSModel& model = QO::M().IMS();
    std::shared_ptr<IMSInteractionZone> videoZone;
    // The zone is looked up and held in a local before the video starts, so banners that change at
    // this location while it plays do not alter which zone is claimed.
    if (model.HasBanners(_bannerLocation)) {
        const QuarloIMSModel::ZoneList zones = model.GetBannersByLocation(_bannerLocation);
        if (!zones.empty())
            videoZone = zones.front();
    }
    bool watched = false;
    // Without an ad manager no video can play: the same as not watched.
    if (QuarloAdManager* ads = QO::C().Ads())
        watched = co_await ads->ShowRewardedVideoAd(_bannerLocation);
    // Released as soon as the video ends, watched or not, and before the claim is awaited, so an
    // unwatched video leaves the button ready for another try.
    isPlusAvailable = true;
    if (!watched)
        co_return ClickAnswer{false, initializationSource};
    if (!_superCubeRvPanel || videoZone == nullptr)
        co_return ClickAnswer{true, initializationSource};
    SetShown(_superCubeRvPanel, false);
    const BonusResponse response =
        co_await QO::C().Bonus().ClaimDynamicVideoBonus(videoZone, 0, true, nullptr, false);
    // Success alone is not enough: a response that carries no awards also answers false, so the
    // booster does not go ahead without a bonus.
    co_return ClickAnswer{response.Success() && response.BonusAwards() != nullptr,
                          initializationSource};
}

// Needs a full ring and the client player's own press; stage 4 of 5, or a press by someone else,
// answers false and leaves the price line as it is. Past that check the panel switches to its
// waiting look, and the balance decides between going on with the booster and offering the missing
// currency.
SuperCubeInventoryView::ClickAnswer SuperCubeInventoryView::TryStartDirectExchange(bool isClient) {
    if (LastBoosterBarData == nullptr ||
        LastBoosterBarData->CurrentStage != LastBoosterBarData->NumStages || !isClient) {
        isPlusAvailable = true;
        return ClickAnswer{false, initializationSource};
    }
    SetPriceLineShown(false);
    SetWaitingLookShown(true);
    // Subscribed before the answer is returned, because the exchange takes place when the caller
    // goes on to use the booster, and its completion has to find this handler in place.
    QO::C().Goods().OnExchangeCompleted.Resubscribe(
        this, &SuperCubeInventoryView::GoodsOnOnExchangeCompleted);
    if (HasGoodsForExchange()) {
        engine::Forget(Run(&SuperCubeInventoryView::CloseDirectExchange, this, LastBoosterBarData),
                       "SuperCubeInventoryView.CloseDirectExchange");
        return ClickAnswer{true, initializationSource};
    }
    engine::Forget(Run(&SuperCubeInventoryView::InsufficientExchangeFlow, this),
                   "SuperCubeInventoryView.InsufficientExchangeFlow");
    return ClickAnswer{false, initializationSource};
}

// A balance equal to the price is enough: with a price of 50, a balance of 50 answers true and 49
// answers false. A missing price or user counts as not affordable.
bool SuperCubeInventoryView::HasGoodsForExchange() const {
    const QuarloGood* price =
        LastBoosterBarData != nullptr ? LastBoosterBarData->GetDirectExchangeGood() : nullptr;
    if (price == nullptr) {
        QuarloLogger::Error(
            "cant fetch good from direct exchange list,returning have no good for exchange.");
        return false;
    }
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr && user->GetBalance(price->TypeCode()) >= price->Quantity;
}

// Both ways out end in OnInsufficientShow, since TryStartDirectExchange has already hidden the
// price line and shown the loading gem; without that call the panel would stay in its waiting
// look.
engine::Task<void> SuperCubeInventoryView::InsufficientExchangeFlow() {
    const QuarloGood* price =
        LastBoosterBarData != nullptr ? LastBoosterBarData->GetDirectExchangeGood() : nullptr;
    if (price == nullptr) {
        QuarloLogger::Error(
            "DirectExchange good missing in insufficient-funds flow; skipping popup.");
        OnInsufficientShow();
        co_return;
    }
    // Copied out: the status may be replaced while the request runs.
    co_await FetchInsufficientByCostType(std::string(price->TypeCode()), price->Quantity);
    OnInsufficientShow();
}

engine::Task<void> SuperCubeInventoryView::FetchInsufficientByCostType(std::string typeCode,
                                                                       int64_t quantity) {
    co_await DirectExchangePrice::FetchInsufficient(std::move(typeCode), quantity);
}

void SuperCubeInventoryView::OnInsufficientShow() {
    // A new status may have switched the view to a messaging zone while the request ran; the
    // exchange panel's parts are then left alone.
    if (initializationSource != BoosterPurchaseMethod::DirectExchange)
        return;
    SetPriceLineShown(true);
    SetWaitingLookShown(false);
}

// --- the exchange's outcome --------------------------------------------------

void SuperCubeInventoryView::GoodsOnOnExchangeCompleted(const engine::Json* answer) {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnExchangeCompleted.Remove(this, &SuperCubeInventoryView::GoodsOnOnExchangeCompleted);
    if (answer != nullptr) {
        goods.OnGoodsAdd.Add(this, &SuperCubeInventoryView::BoostersAdded);
        return;
    }
    SetPriceLineShown(true);
    SetWaitingLookShown(false);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnLastPopupClosedFinish.Resubscribe(this, &SuperCubeInventoryView::AllowButton);
}

void SuperCubeInventoryView::AllowButton() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnLastPopupClosedFinish.Remove(this, &SuperCubeInventoryView::AllowButton);
    isPlusAvailable = true;
}

// The last step of a successful exchange. It does not look at which goods arrived: the first
// addition after the completed exchange ends the wait. The subscription is removed before the
// event is raised, so goods added by a listener do not raise it again.
void SuperCubeInventoryView::BoostersAdded(const QuarloGoodsList*) {
    isPlusAvailable = true;
    QO::C().Goods().OnGoodsAdd.Remove(this, &SuperCubeInventoryView::BoostersAdded);
    BoosterRequestedByDirectExchange().Invoke();
}

// --- the end of a timed super cube -------------------------------------------

engine::Task<void> SuperCubeInventoryView::TimedGoodEnded(
    engine::Ref<engine::GameObject> superCubeTimerPanel) {
    return Run(&SuperCubeInventoryView::TimedGoodEndedTask, this, std::move(superCubeTimerPanel));
}

// Waits for the clip length set in the template rather than asking the animator, so that value has
// to match the animation. The panel is hidden even without an animator, after the same wait.
engine::Task<void> SuperCubeInventoryView::TimedGoodEndedTask(
    engine::Ref<engine::GameObject> superCubeTimerPanel) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(GetTimerOutAnimationTrigger());
    co_await engine::NextFrame();
    co_await engine::Delay(SecondsOf(_timerPanelAnimationClip.length));
    SetShown(superCubeTimerPanel, false);
}

// The exchange trigger needs a full ring, no cubes and the exchange method all at once, for
// example 0 cubes at stage 5 of 5. With no status, or with any one of these unmet, the plain
// trigger is used.
std::string SuperCubeInventoryView::GetTimerOutAnimationTrigger() const {
    const bool exchangeSetUp = LastBoosterBarData != nullptr &&
                               LastBoosterBarData->GoodBalance == 0 &&
                               initializationSource == BoosterPurchaseMethod::DirectExchange &&
                               LastBoosterBarData->NumStages == LastBoosterBarData->CurrentStage;
    return exchangeSetUp ? _timeHideTriggerExchange : _timeHideTrigger;
}

// --- panels ------------------------------------------------------------------

void SuperCubeInventoryView::ResetAllPanels() {
    SetShown(_superCubeInventory, false);
    SetShown(_superCubePurchasePanel, false);
    SetShown(_superCubeRvPanel, false);
    SetShown(_directExchangePanel, false);
    SetWaitingLookShown(false);
}

void SuperCubeInventoryView::SetInventoryAvailableState() {
    ResetAllPanels();
    SetShown(_superCubeInventory, true);
}

void SuperCubeInventoryView::SetIMSOutOfInventoryState() {
    ResetAllPanels();
    SetShown(_superCubePurchasePanel, true);
    SetCountText("+");
}

void SuperCubeInventoryView::SetRVOutOfInventoryState() {
    ResetAllPanels();
    SetShown(_superCubeRvPanel, true);
}

void SuperCubeInventoryView::SetDirectExchangeOutOfInventoryState() {
    ResetAllPanels();
    SetShown(_directExchangePanel, true);
}

// Switches panels only: initializationSource and the zone stay as they were, so a press still
// follows the method chosen by the last out-of-inventory status.
void SuperCubeInventoryView::SetUIState(SuperCubeUIState state) {
    switch (state) {
        case SuperCubeUIState::HasInventory:
            SetInventoryAvailableState();
            break;
        case SuperCubeUIState::OutOfInventory_IMS:
            SetIMSOutOfInventoryState();
            break;
        case SuperCubeUIState::OutOfInventory_RV:
            SetRVOutOfInventoryState();
            break;
        case SuperCubeUIState::OutOfInventory_DirectExchange:
            SetDirectExchangeOutOfInventoryState();
            break;
    }
}

// Toggles the text's whole game object and keeps its content, so the price reappears without being
// built again.
void SuperCubeInventoryView::SetPriceLineShown(bool shown) {
    if (engine::Text* line = _directExchangePanelText.Get())
        line->GameObject().SetActive(shown);
}

void SuperCubeInventoryView::SetWaitingLookShown(bool shown) {
    SetShown(_loadingGemHolder, shown);
}

void SuperCubeInventoryView::SetCountText(const std::string& text) {
    if (engine::Text* count = _superCubeInventoryText.Get())
        count->SetText(text);
}
