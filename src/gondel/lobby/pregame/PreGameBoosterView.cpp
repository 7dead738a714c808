/*
 * Turns one booster's state into the look of its button and runs the offer shown when its stock is
 * empty. InitBooster reads the offer first and then picks a look; the looks pass through
 * SetViewStatus, whose stored status later decides what a click does. An offer click blocks offers
 * in the whole world through a shared flag, subscribes to the event that will end the offer and
 * then executes the action; the handlers carry on from there until the flag is released. While an
 * exchange runs, _isUpdating keeps UpdateBoosterView from redrawing the button.
 */
#include "gondel/lobby/pregame/PreGameBoosterView.h"

#include <any>
#include <utility>

#include "cardgame/records/Card.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/services/AssetsService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SetShown.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/lobby/LobbyService.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "goods/QuarloGood.h"
#include "goods/kinds/GoodBoosterTimeLimited.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/config/QuarloConfig.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchasingUtilities.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Starts as true, so the first offer of a world is open without any setup.
struct ExchangeAvailability {
    bool value = true;
};

// Returns a reference to the one object of the current world, so a write by one view is seen by
// the others.
ExchangeAvailability& Availability() {
    return engine::WorldScoped<ExchangeAvailability>::GetOrCreate(
        [] { return std::make_unique<ExchangeAvailability>(); });
}

void PlaySound(const char* clip) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(clip);
}

// An index past the list gives null, so a template with too few sprites ends in an empty image
// instead of an out-of-range read.
std::shared_ptr<engine::Sprite> SpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                         size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// A task with nothing to wait for, returned by the looks that are complete at once, so that
// callers get a task on every path.
engine::Task<void> Done() {
    co_return;
}

}  // namespace

bool PreGameBoosterView::IsExchangeAvailable() {
    return Availability().value;
}

// --- the booster and its offer -----------------------------------------------

void PreGameBoosterView::InitBooster(std::shared_ptr<::PreGameBoosterModel> preGameBoosterModel) {
    // The order matters: with no stock left, UpdateBoosterView reaches SetOutOfInventoryView,
    // which asks HasOfferZone, and that answers from the data read just before.
    _preGameBoosterModel = std::move(preGameBoosterModel);
    TrySetInsufficientIMSBannerData();
    UpdateBoosterView();
}

// Null entries are skipped, and the first match wins if the id occurs twice.
std::shared_ptr<IMSAction> PreGameBoosterView::GetExchangeAction(
    const std::vector<std::shared_ptr<IMSAction>>& actionsList) {
    for (const auto& action : actionsList)
        if (action != nullptr && action->Id() == DIRECT_EXCHANGE_ACTION_ID)
            return action;
    return nullptr;
}

// Leaves one of several levels of offer: no zone, a zone without actions, actions without an
// exchange, or a direct exchange with its cost. Each early return keeps what was found up to that
// point, and the other members stay at the reset values.
void PreGameBoosterView::TrySetInsufficientIMSBannerData() {
    // Read anew each time: an offer the document no longer holds is not shown.
    _isDirectExchange = false;
    _bannerIzone = nullptr;
    _imsInsufficientActionList.reset();
    _directExchangeGoodsCost = QuarloGoodsList();
    QuarloIMSModel& model = QO::M().IMS();
    if (!model.HasBanners(_bannerLocation))
        return;
    const QuarloIMSModel::ZoneList zones = model.GetBannersByLocation(_bannerLocation);
    if (zones.empty())
        return;
    // Only the first zone of the location counts. It is kept even when it has no actions, because
    // TimerDurationEnded looks at the zone alone.
    _bannerIzone = zones.front();
    const auto& actions = _bannerIzone->ActionsList();
    if (!actions || actions->empty())
        return;
    _imsInsufficientActionList = actions;
    const std::shared_ptr<IMSAction> exchange = GetExchangeAction(*actions);
    if (exchange == nullptr)
        return;
    // Set before the cost is parsed, so an exchange without readable content still counts as one,
    // with an empty cost list; ShowHideDirectExchange handles that case.
    _isDirectExchange = true;
    std::optional<IMSPODynamicContent> content;
    if (exchange->DynamicContent() != nullptr)
        content = PurchasingUtilities::ParsePODynamicContent(exchange->DynamicContent().get());
    _directExchangeGoodsCost =
        content && content->GoodsCost ? *content->GoodsCost : QuarloGoodsList();
}

bool PreGameBoosterView::HasOfferZone() const {
    return _imsInsufficientActionList.has_value() && !_imsInsufficientActionList->empty();
}

void PreGameBoosterView::UpdateBoosterView() {
    // Checked ahead of the running-exchange guard, so a view without a booster shows the lock even
    // during an exchange.
    if (_preGameBoosterModel == nullptr) {
        SetLockView(false);
        return;
    }
    if (_isUpdating)
        return;
    // The locked selection outranks the booster's own state: a booster that is both Active and
    // locked into the selection never reaches the switch.
    if (_preGameBoosterModel->IsLockedSelected()) {
        SetLockedSelectionView();
        return;
    }
    switch (_preGameBoosterModel->PreGameBoosterState()) {
        case PreGameBoostersStates::TimeLimited:
            SetTimeLimitedView();
            break;
        case PreGameBoostersStates::Active:
            engine::Forget(InitActiveView(false), "PreGameBoosterView.InitActiveView");
            break;
        case PreGameBoostersStates::Locked:
            SetLockView(true);
            break;
    }
}

// --- states ------------------------------------------------------------------

void PreGameBoosterView::SetViewStatus(BoosterViewStatusType type) {
    _viewStatusType = type;
    ShowHideDirectExchange(false);
    struct Look {
        bool lockLevel, countBg, countIcon, countText, interactive, duration;
    };
    // The values follow the field order of Look. Available, for example, shows the count
    // background and the count text, hides the count icon, lock level and duration, and leaves the
    // button clickable. A status without a case would hide everything.
    Look look{};
    switch (type) {
        case BoosterViewStatusType::Locked:
            look = {true, false, false, false, false, false};
            break;
        case BoosterViewStatusType::Available:
            look = {false, true, false, true, true, false};
            break;
        case BoosterViewStatusType::Selected:
        case BoosterViewStatusType::OutOfInventory:
            look = {false, true, true, false, true, false};
            break;
        case BoosterViewStatusType::LockedSelection:
            look = {false, true, true, false, false, false};
            break;
        case BoosterViewStatusType::TimeLimited:
            look = {false, true, false, false, false, true};
            break;
    }
    SetShown(boosterLockLevel, look.lockLevel);
    SetShown(boosterCountBg, look.countBg);
    SetShown(boosterCountIcon, look.countIcon);
    SetShown(boosterCountText, look.countText);
    if (engine::Button* button = boosterButton.Get())
        button->SetInteractable(look.interactive);
    SetShown(boosterDurationBg, look.duration);
    // A countdown left running under another look would reach TimerDurationEnded later and
    // overwrite that look's count and button.
    if (type != BoosterViewStatusType::TimeLimited)
        StopDurationCountdown();
}

// --- looks -------------------------------------------------------------------

void PreGameBoosterView::SetLockView(bool showMinLevelText) {
    SetViewStatus(BoosterViewStatusType::Locked);
    SetBackground(0);
    if (engine::Image* icon = boosterIcon.Get())
        icon->SetSprite(_boosterSpriteLockIcon);
    engine::Text* level = boosterLockLevel.Get();
    if (showMinLevelText && _preGameBoosterModel != nullptr) {
        if (level != nullptr)
            level->SetText(std::to_string(_preGameBoosterModel->MinLevel()));
        if (engine::Image* icon = boosterIcon.Get())
            if (engine::RectTransform* rect = icon->GameObject().RectTransformOrNull())
                rect->SetAnchoredPosition({0, lockIconYOffset});
    } else if (level != nullptr) {
        level->SetText("");
    }
}

void PreGameBoosterView::SetLockedSelectionView() {
    SetViewStatus(BoosterViewStatusType::LockedSelection);
    // Writes the status back to the model, so calling this look directly also locks the booster in
    // there, and the next UpdateBoosterView can choose it again.
    if (_preGameBoosterModel != nullptr)
        _preGameBoosterModel->ChangeBoosterLockedSelectionStatus(true);
    SetBoosterIcon();
    SetBackground(2);
    SetCountBackground(1);
    SetCountIcon(2);
}

void PreGameBoosterView::SetTimeLimitedView() {
    SetViewStatus(BoosterViewStatusType::TimeLimited);
    SetBackground(2);
    SetBoosterIcon();
    SetCountBackground(1);
    // The infinity sign is only prepared here: the time-limited look hides the count text and
    // shows the duration instead.
    SetCountText("\u221e");
    // Started after SetViewStatus, and last, because a countdown that is already over replaces
    // parts of this look at once through TimerDurationEnded.
    StartDurationCountdown(
        _preGameBoosterModel != nullptr ? _preGameBoosterModel->TimeLimitedDuration() : 0);
}

// Not a coroutine itself: the look is applied during the call, and the returned task covers only
// the wait for the click animation, if there is one. The stock is read anew, so a booster that ran
// out since the last look gets the out-of-stock one.
engine::Task<void> PreGameBoosterView::InitActiveView(bool waitForClickedAnim) {
    SetBackground(1);
    SetBoosterIcon();
    PlaySound(BOOSTER_UNSELECTED_SOUND);
    const int64_t count =
        _preGameBoosterModel != nullptr ? _preGameBoosterModel->InventroyCount() : 0;
    if (count != 0)
        return SetActiveView(waitForClickedAnim, true);
    return SetOutOfInventoryView(waitForClickedAnim);
}

engine::Task<void> PreGameBoosterView::SetActiveView(bool waitForClickedAnim,
                                                     bool buttonClickable) {
    SetViewStatus(BoosterViewStatusType::Available);
    // Must follow SetViewStatus, which makes the button of an Available booster clickable;
    // SetOutOfInventoryView passes false to undo that.
    if (engine::Button* button = boosterButton.Get())
        button->SetInteractable(buttonClickable);
    SetCountBackground(0);
    SetCountText(std::to_string(
        _preGameBoosterModel != nullptr ? _preGameBoosterModel->InventroyCount() : 0));
    if (!waitForClickedAnim) {
        SetTrigger(ANIM_IDLE);
        return Done();
    }
    return Run(&PreGameBoosterView::WaitForClickAnimation, this);
}

engine::Task<void> PreGameBoosterView::WaitForClickAnimation() {
    // The frame's wait lets a click trigger set right after this task was started take effect
    // before the state's length is read.
    co_await engine::NextFrame();
    float length = 0;
    if (engine::Animator* animator = _animator.Get())
        length = animator->GetCurrentStateInfo(ANIMATOR_LAYER_INDEX).Length();
    // Without an animator the length is 0 and the final trigger has no effect either.
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
    SetTrigger(ANIM_IDLE);
}

engine::Task<void> PreGameBoosterView::SetOutOfInventoryView(bool waitForClickedAnim) {
    if (HasOfferZone()) {
        SetViewStatus(BoosterViewStatusType::OutOfInventory);
        SetInsufficientViewByIMSAction();
        return Done();
    }
    // With no stock and no offer the booster keeps the Available status and shows the count 0, but
    // its button is dead, so it cannot be selected.
    return SetActiveView(waitForClickedAnim, false);
}

void PreGameBoosterView::SetInsufficientViewByIMSAction() {
    SetCountBackground(1);
    SetCountIcon(1);
    if (!HasOfferZone())
        return;
    const auto& actions = *_imsInsufficientActionList;
    // The first action decides unless a longer list holds an exchange. Ids 12 and 90 give the
    // exchange although it is second; a single 12 gives only the count icon, without the exchange
    // parts.
    std::shared_ptr<IMSAction> action = actions.front();
    if (actions.size() >= 2)
        if (std::shared_ptr<IMSAction> exchange = GetExchangeAction(actions))
            action = exchange;
    if (action != nullptr && action->Id() == DIRECT_EXCHANGE_ACTION_ID)
        ShowHideDirectExchange(true);
}

// Hiding touches only the two exchange objects. Showing also turns the count background and icon
// on, fills in the price and sets the background, in that order.
void PreGameBoosterView::ShowHideDirectExchange(bool show) {
    SetShown(_exchangeBG, show);
    SetShown(_directExchange, show);
    if (!show)
        return;
    SetShown(boosterCountBg, true);
    SetShown(boosterCountIcon, true);
    // With an empty cost there is no price to format: the exchange parts stay visible, but the
    // text, the goods list and the background are not updated.
    if (_directExchangeGoodsCost.Goods.empty()) {
        QuarloLogger::Error(
            "PreGameBoosterView: goodPriceObject is null - unable to set exchange text");
        return;
    }
    const QuarloGood& price = *_directExchangeGoodsCost.Goods.front();
    std::optional<int32_t> sprite;
    if (const QuarloConfig* config = QO::Config())
        sprite = config->Game().GetTextSpriteIndex(std::string(price.TypeCode()));
    // The size replaces {0} and the sprite index {1} of EXCHANGE_TEXT: a size of 80 and index 3
    // give a sprite 3 drawn at 80 percent, followed by a space and the shortened quantity. A type
    // code without an index falls back to sprite 0.
    const std::string args[] = {_directExchangeSizeInPrecentage,
                                std::to_string(sprite.value_or(0))};
    const std::string prefix = CompositeFormat::Format(EXCHANGE_TEXT, args).value_or("");
    if (engine::Text* text = _directExchangeGemsText.Get())
        text->SetText(prefix + " " +
                      QuarloNumericFormattingExtensions::FormatAbbreviation(price.Quantity));
    if (QuarloGoodsListView* list = _directExchangeGoodsListView.Get())
        engine::Forget(list->Initialize(&_directExchangeGoodsCost),
                       "PreGameBoosterView.ShowHideDirectExchange");
    SetBackground(1);
}

// Leaves the booster icon as the previous look set it. The stock is not reduced here; selecting
// only changes the view's status, which the panel reads when it saves.
void PreGameBoosterView::SetSelectedView() {
    SetViewStatus(BoosterViewStatusType::Selected);
    SetBackground(2);
    SetCountBackground(1);
    SetCountIcon(0);
    PlaySound(BOOSTER_SELECTED_SOUND);
}

// Swaps the price text for the gem holder and blocks the exchange button while loading; false puts
// all three back.
void PreGameBoosterView::ShowHideDirectExchangeLoading(bool show) {
    if (engine::Button* button = _exchangeBGButton.Get())
        button->SetInteractable(!show);
    SetShown(_gemHolder, show);
    SetShown(_directExchangeGemsText, !show);
}

// --- the icon ----------------------------------------------------------------

std::shared_ptr<engine::Sprite> PreGameBoosterView::GetBoosterIconSprite(
    const std::string& symbol) const {
    Card card = GondelHand::GetCardFromValue(symbol);
    // The art is looked up under the prefixed value: a card value of X is requested as BOOSTER_X.
    card.Value = BOOSTER_ICON_PREFIX + card.Value;
    LobbyService* lobby = LobbyService::Instance();
    AssetsService* assets = lobby != nullptr ? lobby->AssetsService.Get() : nullptr;
    if (assets == nullptr)
        return nullptr;
    const std::any answer = assets->GetGameAssets(card);
    // The pointer form of any_cast yields null for an answer of another type, where the reference
    // form would throw.
    if (const auto* art = std::any_cast<GondelAssetResponseData>(&answer))
        return art->MainSprite;
    return nullptr;
}

void PreGameBoosterView::SetBoosterIcon() {
    if (engine::Image* icon = boosterIcon.Get())
        icon->SetSprite(_preGameBoosterModel != nullptr
                            ? GetBoosterIconSprite(_preGameBoosterModel->BoosterSymbol())
                            : nullptr);
}

// --- clicks ------------------------------------------------------------------

void PreGameBoosterView::BoosterClicked() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    // Locked, LockedSelection and TimeLimited fall to the default: apart from the haptic tick, a
    // click on them changes nothing.
    switch (_viewStatusType) {
        case BoosterViewStatusType::OutOfInventory:
            InsufficientPreGameBoosterButtonClicked();
            break;
        case BoosterViewStatusType::Selected:
            // The look is switched first and the click trigger set after it; the waiting task
            // reads the animation's length a frame later, so it can still measure the click.
            engine::Forget(InitActiveView(true), "PreGameBoosterView.InitActiveView");
            SetTrigger(ANIM_CLICK);
            break;
        case BoosterViewStatusType::Available:
            SetSelectedView();
            SetTrigger(ANIM_CLICK);
            break;
        default:
            break;
    }
}

// Looks the banners up again at the moment of the click, since the offer may have gone since
// InitBooster. A click while any view of the world runs an offer ends here without effect.
void PreGameBoosterView::InsufficientPreGameBoosterButtonClicked() {
    if (!QO::M().IMS().HasBanners(_bannerLocation) || !IsExchangeAvailable())
        return;
    const QuarloIMSModel::ZoneList zones = QO::M().IMS().GetBannersByLocation(_bannerLocation);
    if (zones.empty())
        return;
    // The block and the subscriptions come before ExecuteAction. If the action reported or raised
    // its event during the call, a later subscription would miss it, and a later block would have
    // nothing left to release it.
    BlockExchanges();
    if (_isDirectExchange) {
        // From here until the exchange ends, UpdateBoosterView leaves the look alone, so a refresh
        // from the panel cannot wipe the loading state.
        _isUpdating = true;
        ShowHideDirectExchangeLoading(true);
        QO::C().Goods().OnExchangeCompleted.Resubscribe(this,
                                                        &PreGameBoosterView::OnExchangeCompleted);
    } else if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        popups->OnPopupShow.Resubscribe(this, &PreGameBoosterView::OnPurchasePopupShown);
    }
    // The callback lifts the block of an action that neither shows a popup
    // nor ends an exchange; the view may be gone by then.
    const engine::Ref<PreGameBoosterView> self(this);
    QO::C().IMS().ExecuteAction(zones.front(), 0, QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                [self](bool success) {
                                    if (PreGameBoosterView* live = self.Get())
                                        live->OnActionReported(success);
                                });
}

void PreGameBoosterView::BlockExchanges() {
    Availability().value = false;
    _holdsExchangeBlock = true;
}

// Opens the world's flag only if this view closed it. Without that check, disabling an idle view
// would reopen offers while another view's offer is still running. A second call does nothing.
void PreGameBoosterView::ReleaseExchanges() {
    if (_holdsExchangeBlock)
        Availability().value = true;
    _holdsExchangeBlock = false;
}

// --- the offer's outcome -----------------------------------------------------

void PreGameBoosterView::OnActionReported(bool /*success*/) {
    // A running exchange ends through its own events.
    if (_isUpdating)
        return;
    // The action is over without a popup having ended the offer, so the handler must go, or an
    // unrelated popup shown later would trigger it.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Remove(this, &PreGameBoosterView::OnPurchasePopupShown);
    ReleaseExchanges();
}

// Null counts as a failed exchange. A result moves on to OnGoodsAdded, which waits for the goods;
// a failure keeps the loading look and the block until the next popup shows.
void PreGameBoosterView::OnExchangeCompleted(const engine::Json* ims) {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnExchangeCompleted.Remove(this, &PreGameBoosterView::OnExchangeCompleted);
    if (ims != nullptr) {
        goods.OnGoodsAdd.Resubscribe(this, &PreGameBoosterView::OnGoodsAdded);
        return;
    }
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Resubscribe(this, &PreGameBoosterView::OnPopupAfterFailedExchange);
}

void PreGameBoosterView::OnPopupAfterFailedExchange(engine::GameObject* /*popup*/) {
    // Runs once per failure: it unsubscribes before it restores the button, so later popups do not
    // come back here.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Remove(this, &PreGameBoosterView::OnPopupAfterFailedExchange);
    ReleaseExchanges();
    ShowHideDirectExchangeLoading(false);
    _isUpdating = false;
}

// Ends the offers that are not direct exchanges. There is no loading state to undo, because
// _isUpdating was never set for them.
void PreGameBoosterView::OnPurchasePopupShown(engine::GameObject* /*popup*/) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Remove(this, &PreGameBoosterView::OnPurchasePopupShown);
    ReleaseExchanges();
}

void PreGameBoosterView::OnGoodsAdded(const QuarloGoodsList* goods) {
    // Removed at once, so goods added later for other reasons do not start GemsSet again.
    QO::C().Goods().OnGoodsAdd.Remove(this, &PreGameBoosterView::OnGoodsAdded);
    engine::Forget(
        Run(&PreGameBoosterView::GemsSet, this, goods != nullptr ? *goods : QuarloGoodsList()),
        "PreGameBoosterView.GemsSet");
}

engine::Task<void> PreGameBoosterView::GemsSet(QuarloGoodsList goods) {
    if (QuarloGoodsListView* list = _directExchangeGoodsListView.Get()) {
        engine::Transform* into = _directExchange ? &_directExchange.Get()->Transform() : nullptr;
        engine::Forget(list->PlaySecondaryTrails(into), "PreGameBoosterView.PlaySecondaryTrails");
    }
    if (engine::Animator* animator = _animator.Get())
        animator->Play(HIDE_EXCHANGE_EXIT_STATE, ANIMATOR_LAYER_INDEX);
    co_await engine::NextFrame();
    int clips = 0;
    if (engine::Animator* animator = _animator.Get())
        clips = animator->CurrentClipCount(ANIMATOR_LAYER_INDEX);
    co_await engine::Delay(engine::Seconds(clips));
    SetShown(_gemHolder, false);
    // Has to be cleared before the next call, which would otherwise return early and leave the old
    // look in place.
    _isUpdating = false;
    UpdateBoosterView();
    ReleaseExchanges();
    // Applied after UpdateBoosterView so that it has the last word: a booster just bought ends up
    // selected, or time-limited if the goods hold such a booster, rather than merely available.
    if (goods.GetGood<GoodBoosterTimeLimited>() != nullptr)
        SetTimeLimitedView();
    else
        SetSelectedView();
}

// --- the countdown -----------------------------------------------------------

void PreGameBoosterView::StartDurationCountdown(int64_t duration) {
    _countdown.Start(duration);
    // Show returning false means the time is up, which can be so before the first frame, for
    // instance when the view is initialised late. The end is then handled here instead of in
    // Update.
    if (!_countdown.Show(boosterDurationText.Get()))
        TimerDurationEnded();
}

void PreGameBoosterView::StopDurationCountdown() {
    _countdown.Stop();
}

void PreGameBoosterView::Update() {
    if (!_countdown.Running())
        return;
    // Advanced before it is shown, so the text already includes the current frame's time.
    _countdown.Advance(static_cast<double>(engine::Time::DeltaTime()));
    if (!_countdown.Show(boosterDurationText.Get()))
        TimerDurationEnded();
}

void PreGameBoosterView::TimerDurationEnded() {
    // Stopped first, so Update does not run the ending again on the next frame.
    _countdown.Stop();
    const int64_t count =
        _preGameBoosterModel != nullptr ? _preGameBoosterModel->InventroyCount() : 0;
    SetCountText(std::to_string(count));
    // With no stock left the button stays usable if the location has a banner zone: a count of 0
    // with a zone is clickable, a count of 0 without one is not.
    if (engine::Button* button = boosterButton.Get())
        button->SetInteractable(count > 0 || _bannerIzone != nullptr);
    // Only a direct exchange changes the status here. Otherwise it stays TimeLimited, and clicks
    // stay without effect, until the exit animation's event calls HideTimerTask.
    if (_isDirectExchange && count < 1) {
        SetViewStatus(BoosterViewStatusType::OutOfInventory);
        SetInsufficientViewByIMSAction();
        SetTrigger(HIDE_TIMER_SHOW_EXCHANGE_TRIGGER);
        return;
    }
    SetTrigger(HIDE_TIMER_TRIGGER);
}

void PreGameBoosterView::HideTimerTask() {
    // Reads the stock again and so settles on the available or the out-of-stock look; both replace
    // the TimeLimited status.
    engine::Forget(InitActiveView(false), "PreGameBoosterView.HideTimerTask");
}

// --- lifetime ----------------------------------------------------------------

void PreGameBoosterView::DropSubscriptions() {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnExchangeCompleted.Remove(this, &PreGameBoosterView::OnExchangeCompleted);
    goods.OnGoodsAdd.Remove(this, &PreGameBoosterView::OnGoodsAdded);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        popups->OnPopupShow.Remove(this, &PreGameBoosterView::OnPurchasePopupShown);
        popups->OnPopupShow.Remove(this, &PreGameBoosterView::OnPopupAfterFailedExchange);
    }
    // The offer can no longer end here: the others may run theirs.
    ReleaseExchanges();
}

void PreGameBoosterView::Disabled() {
    ShowHideDirectExchangeLoading(false);
    // The events that would clear this are unsubscribed next. Left at true, it would make
    // UpdateBoosterView skip every refresh once the view is enabled again.
    _isUpdating = false;
    DropSubscriptions();
}

void PreGameBoosterView::Destroyed() {
    DropSubscriptions();
}

// --- parts -------------------------------------------------------------------

void PreGameBoosterView::SetBackground(size_t index) {
    if (engine::Image* image = bgImage.Get())
        image->SetSprite(SpriteAt(_bgSprites, index));
}

void PreGameBoosterView::SetCountBackground(size_t index) {
    if (engine::Image* image = boosterCountBg.Get())
        image->SetSprite(SpriteAt(_countBgSprites, index));
}

void PreGameBoosterView::SetCountIcon(size_t index) {
    if (engine::Image* image = boosterCountIcon.Get())
        image->SetSprite(SpriteAt(_countIconSprites, index));
}

void PreGameBoosterView::SetCountText(const std::string& text) {
    if (engine::Text* count = boosterCountText.Get())
        count->SetText(text);
}

void PreGameBoosterView::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}
