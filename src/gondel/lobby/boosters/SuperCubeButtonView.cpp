/*
 * Draws a booster bar's status as a ring with one divider per stage, a picture of the generated
 * booster, and either an inventory view or a countdown. A new status goes through SetButtonTask,
 * which compares it with the last kept one to choose between an animated and an immediate fill,
 * and keeps it afterwards. That kept record is shared with the inventory view. Added goods and the
 * countdown's end change it in place and redraw from it, and Reconnect prefers it to the record it
 * is given. Presses of the plus button are passed on to the inventory view.
 */
#include "gondel/lobby/boosters/SuperCubeButtonView.h"

#include <any>
#include <limits>
#include <utility>

#include "cardgame/animations/GenericImageFillValue.h"
#include "cardgame/records/Card.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/lobby/boosters/SuperCubeCountdown.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodGameItem.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

void PlaySound(const char* clip) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(clip);
}

// The record's balance plus added, kept within the record's 32 bits.
int32_t SaturatedBalance(int32_t balance, int64_t added) {
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    // Added in 64 bits before clamping: 2147483600 plus 100 gives 2147483700, which is over the
    // limit and is kept as 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + added;
    return static_cast<int32_t>(sum > high ? high : (sum < low ? low : sum));
}

}  // namespace

SuperCubeButtonView::SuperCubeButtonView() = default;
SuperCubeButtonView::~SuperCubeButtonView() = default;

// Replaces the kept record here and in the inventory view together. Assigning _lastBoosterBarData
// directly would leave the inventory with the old record. Null is allowed and is what Clear
// passes.
void SuperCubeButtonView::SetLastBoosterBarData(std::shared_ptr<BoosterBarData> data) {
    _lastBoosterBarData = std::move(data);
    if (SuperCubeInventoryView* inventory = _superCubeInventoryView.Get())
        inventory->LastBoosterBarData = _lastBoosterBarData;
}

// --- lifecycle ---------------------------------------------------------------

void SuperCubeButtonView::Start() {
    // Hidden until StartCountdownTimer turns it on.
    if (engine::GameObject* panel = _superCubeTimerPanel.Get())
        panel->SetActive(false);
    ShowHideInfoButton();
}

void SuperCubeButtonView::Enabled() {
    // Goods are followed only while the component is enabled; Disabled removes the handler, so
    // goods added in between do not reach the kept balance through it.
    QO::C().Goods().OnGoodsAdd.Resubscribe(this, &SuperCubeButtonView::OnGoodsAdded);
}

void SuperCubeButtonView::Disabled() {
    UnSubscribeOnGoodsAdded();
    // Routines end with the object's activity.
    _countdownRunning = false;
}

void SuperCubeButtonView::Destroyed() {
    UnSubscribeOnGoodsAdded();
}

void SuperCubeButtonView::UnSubscribeOnGoodsAdded() {
    QO::C().Goods().OnGoodsAdd.Remove(this, &SuperCubeButtonView::OnGoodsAdded);
}

// --- a status ----------------------------------------------------------------

engine::Task<void> SuperCubeButtonView::SetButtonView(std::shared_ptr<BoosterBarData> data) {
    co_await SetButton(std::move(data));
}

engine::Task<void> SuperCubeButtonView::SetButton(std::shared_ptr<BoosterBarData> data) {
    return Run(&SuperCubeButtonView::SetButtonTask, this, std::move(data));
}

// Besides limiting how many dividers are made, this keeps a stage count of zero away from the
// divisions in the divider angles and in both kinds of fill.
bool SuperCubeButtonView::HasDrawableStages(const BoosterBarData& data) {
    return data.NumStages >= 1 && data.NumStages <= MAX_DRAWN_STAGES;
}

engine::Task<void> SuperCubeButtonView::SetButtonTask(std::shared_ptr<BoosterBarData> data) {
    if (data == nullptr)
        co_return;
    // Dividers come first because both kinds of fill colour them.
    CreateDividers(*data);
    SetSuperCubeInventoryView(data);
    // The fill animates only when the stage is not 0 and differs from the kept one. Going from
    // stage 2 to 3 animates, a repeated 3 does not, and a first status at stage 3 does, since
    // nothing is kept yet.
    const bool animate =
        data->CurrentStage != 0 &&
        (_lastBoosterBarData == nullptr || data->CurrentStage != _lastBoosterBarData->CurrentStage);
    if (!animate || !HasDrawableStages(*data))
        ShowImmediateFill(*data);
    else
        co_await ShowFillAnimation(data);
    // Must stay below the animate test: stored earlier, the status would be compared with itself
    // and would never animate.
    SetLastBoosterBarData(data);
    // The booster is shown while its time runs or once the bar is full. For an animated status
    // this comes after the fill has ended, because the fill is awaited.
    if (data->Duration > 0 || data->IsBoosterBarFull())
        ShowButtonWithBooster(data, animate);
}

// --- dividers and fill -------------------------------------------------------

void SuperCubeButtonView::CreateDividers(const BoosterBarData& data) {
    if (!HasDrawableStages(data)) {
        QuarloLogger::Warn("Booster bar status with " + std::to_string(data.NumStages) +
                           " stages is drawn as an empty ring.");
        DestroyDividers();
        return;
    }
    // Dividers are reused while their number matches the stages. They keep their colours, which is
    // why the immediate fill clears them first.
    if (!_dividers.empty() && _dividers.size() == static_cast<std::size_t>(data.NumStages))
        return;
    DestroyDividers();
    if (_dividerGO == nullptr)
        return;
    for (int32_t i = 0; i < data.NumStages; ++i) {
        engine::GameObject* divider = _dividerGO->Instantiate(_dividerParent.Get());
        if (divider == nullptr)
            continue;
        engine::Vector3 euler = divider->Transform().LocalEulerAngles();
        // Only the z angle changes; x and y stay as the template has them. With 4 stages the
        // dividers stand at 0, -90, -180 and -270 degrees.
        euler.z = (-360.0f / static_cast<float>(data.NumStages)) * static_cast<float>(i);
        divider->Transform().SetLocalEulerAngles(euler);
        _dividers.emplace_back(divider);
    }
}

void SuperCubeButtonView::DestroyDividers() {
    for (const engine::Ref<engine::GameObject>& divider : _dividers)
        if (engine::GameObject* live = divider.Get())
            engine::Destroy(live);
    // Emptied at once, although the objects may still be going away, so that CreateDividers does
    // not count them as reusable.
    _dividers.clear();
}

void SuperCubeButtonView::SetFill(float amount) {
    if (engine::Image* ring = _fillSlider.Get())
        ring->SetFillAmount(amount);
}

void SuperCubeButtonView::ShowImmediateFill(const BoosterBarData& data) {
    if (!HasDrawableStages(data)) {
        SetFill(0);
        return;
    }
    // Both sides are cast because an integer division would give 0 for every unfinished bar; 3 of
    // 6 stages gives 0.5.
    SetFill(static_cast<float>(data.CurrentStage) / static_cast<float>(data.NumStages));
    SetDividersColorImmediate(data);
}

void SuperCubeButtonView::SetDividersColorImmediate(const BoosterBarData& data) {
    ClearDividersColor();
    // Stage 2 colours dividers 0 and 1. A stage beyond the last divider does no harm, since
    // SetDividerColorEnabled ignores indexes outside the list.
    for (int32_t i = 0; i < data.CurrentStage; ++i)
        SetDividerColorEnabled(i);
}

void SuperCubeButtonView::SetDividerColorEnabled(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _dividers.size())
        return;
    if (engine::GameObject* divider = _dividers[static_cast<std::size_t>(index)].Get())
        if (auto* image = divider->GetComponent<engine::Image>())
            image->SetColor(_dividercolorEnabled);
}

void SuperCubeButtonView::ClearDividersColor() {
    for (const engine::Ref<engine::GameObject>& divider : _dividers)
        if (engine::GameObject* live = divider.Get())
            if (auto* image = live->GetComponent<engine::Image>())
                image->SetColor(_dividercolorDisabled);
}

std::vector<ValueToAction> SuperCubeButtonView::SetDividersColorChangeActions(
    const BoosterBarData& data) {
    std::vector<ValueToAction> actions;
    if (data.CurrentStage < 0)
        return actions;
    // The actions hold a reference, not this, because the fill can outlive the button; each action
    // checks it before touching a divider.
    const engine::Ref<SuperCubeButtonView> self(this);
    for (int32_t i = 0; i <= data.CurrentStage && static_cast<std::size_t>(i) < _dividers.size();
         ++i) {
        // Each action is tied to a fill amount: with 4 stages and stage 2, dividers 0, 1 and 2 get
        // 0, 0.25 and 0.5.
        actions.emplace_back(static_cast<float>(i) / static_cast<float>(data.NumStages), [self, i] {
            if (self)
                self->SetDividerColorEnabled(i);
        });
    }
    return actions;
}

engine::Task<void> SuperCubeButtonView::ShowFillAnimation(std::shared_ptr<BoosterBarData> data) {
    // Built from the current divider list, so CreateDividers must have run for this status. The
    // division by NumStages also relies on the caller having checked HasDrawableStages.
    std::vector<ValueToAction> actions = SetDividersColorChangeActions(*data);
    PlaySound(FILL_SOUND);
    // Made on the first animated fill and reused for later ones.
    if (_fill == nullptr)
        _fill = std::make_shared<GenericImageFillValue>(_fillSlider);
    // Held by this frame too: the fill runs on if the button goes first.
    const std::shared_ptr<GenericImageFillValue> fill = _fill;
    // The target uses the same scale as the actions' amounts, so stage 3 of 4 aims at 0.75.
    fill->SetUpAnimation(
        0, static_cast<float>(data->CurrentStage) / static_cast<float>(data->NumStages),
        static_cast<float>(FULL_BAR_ANIMATION_DURATION),
        static_cast<float>(PARTS_OF_BAR_FILL_ANIMATION_DURATION), std::nullopt, std::nullopt,
        std::move(actions), std::nullopt);
    co_await fill->DoFill();
}

// --- the booster picture -----------------------------------------------------

void SuperCubeButtonView::ShowButtonWithBooster(const std::shared_ptr<BoosterBarData>& data,
                                                bool shouldAnimate) {
    if (data == nullptr || data->GeneratedBooster.empty()) {
        QuarloLogger::Debug("No generated booster, cant show data");
        return;
    }
    Card card = GondelHand::GetCardFromValue(data->GeneratedBooster);
    // The prefix is added after parsing, since GetCardFromValue has to see the plain booster
    // value; the prefixed value then asks the assets service for the booster's art.
    card.Value = BOOSTER_ART_PREFIX + card.Value;
    ServiceProvider* provider = ServiceProvider::Instance();
    if (AssetsService* assets = provider ? provider->AssetsService.Get() : nullptr) {
        // The answer stays in a local because art points into it. The pointer form of any_cast
        // gives null for another type instead of throwing, and the picture then keeps its sprite.
        const std::any answer = assets->GetGameAssets(card);
        if (const auto* art = std::any_cast<GondelAssetResponseData>(&answer))
            if (engine::Image* picture = _cardInsideButton.Get())
                picture->SetSprite(art->MainSprite);
    }
    engine::Animator* animator = _animator.Get();
    // Tested after the picture is set, so a call without animation, as from Reconnect, still shows
    // the booster. The log line below therefore also appears when there is an animator but no
    // animation was asked for.
    if (animator == nullptr || !shouldAnimate) {
        QuarloLogger::Debug("no animator, cant show animation");
        return;
    }
    animator->SetTrigger(GENERATE_BOOSTER_HASH);
    PlaySound(FULL_SOUND);
}

// --- inventory or countdown --------------------------------------------------

void SuperCubeButtonView::SetSuperCubeInventoryView(const std::shared_ptr<BoosterBarData>& data) {
    // Data must not be null here; both callers check it first. A duration below 1 means nothing is
    // timed and the inventory is drawn, otherwise the countdown takes over.
    if (data->Duration < 1) {
        if (SuperCubeInventoryView* inventory = _superCubeInventoryView.Get())
            inventory->SetSuperCubeInventoryView(data);
        return;
    }
    // An old countdown is stopped so that two do not write the same text. On an inactive object
    // there is nothing to stop, as its routines have already ended.
    if (_countdownRunning && GameObject().ActiveInHierarchy())
        StopRoutine(_timedGoodCountdown);
    StartCountdownTimer(data->Duration);
}

void SuperCubeButtonView::StartCountdownTimer(int64_t duration) {
    if (engine::GameObject* panel = _superCubeTimerPanel.Get())
        panel->SetActive(true);
    // Set before the routine starts, so that a callback running within StartRoutine would not have
    // its false overwritten.
    _countdownRunning = true;
    // The callback captures this directly, which relies on the routine belonging to this component
    // and ending with it.
    _timedGoodCountdown =
        StartRoutine(SuperCubeCountdown::Run(duration, _superCubeDurationText, [this] {
            // Cleared before TimedGoodEnded, so that a redraw from there on does not try to stop a
            // finished routine.
            _countdownRunning = false;
            TimedGoodEnded();
        }));
}

void SuperCubeButtonView::TimedGoodEnded() {
    if (_lastBoosterBarData == nullptr)
        return;
    // Written into the shared record, so later redraws from it, such as after added goods, take
    // the inventory branch instead of starting the countdown again.
    _lastBoosterBarData->Duration = 0;
    SuperCubeInventoryView* inventory = _superCubeInventoryView.Get();
    if (inventory == nullptr)
        return;
    // The inventory is redrawn with the ended duration before its own closing step gets the timer
    // panel.
    inventory->SetSuperCubeInventoryView(_lastBoosterBarData);
    engine::Forget(inventory->TimedGoodEnded(_superCubeTimerPanel),
                   "SuperCubeButtonView.TimedGoodEnded");
}

// --- goods, turn, info, reconnect --------------------------------------------

void SuperCubeButtonView::OnGoodsAdded(const QuarloGoodsList* goods) {
    if (goods == nullptr || _lastBoosterBarData == nullptr)
        return;
    const std::vector<const GoodGameItem*> items = goods->GetGoodsOfType<GoodGameItem>();
    if (items.empty())
        return;
    // Goods quantities are 64-bit: summed as such, so that a large grant
    // cannot wrap the kept balance negative.
    int64_t added = 0;
    for (const GoodGameItem* item : items)
        if (item->ID == SUPERCUBE_GOOD_ID)
            added += item->Quantity;
    // Game items of other kinds leave added at 0; the balance then stays the same and the view is
    // still redrawn.
    _lastBoosterBarData->GoodBalance = SaturatedBalance(_lastBoosterBarData->GoodBalance, added);
    SetSuperCubeInventoryView(_lastBoosterBarData);
}

void SuperCubeButtonView::SetInteractiveByTurn(bool isClientPlayer) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetBool(IS_PLAYER_TURN_HASH, isClientPlayer);
    if (engine::Button* button = _activeButton.Get())
        button->SetInteractable(isClientPlayer);
}

void SuperCubeButtonView::ShowHideInfoButton() {
    engine::GameObject* info = _infoButton.Get();
    if (info == nullptr)
        return;
    const int64_t maxLevel = QO::C().RemoteConfigProvider().GetLong(
        MAX_LEVEL_TO_SHOW_INFO_BUTTON_REMOTE_KEY, DEFAULT_MAX_LEVEL_TO_SHOW_INFO_BUTTON);
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user the level counts as 0.
    const int64_t level = user != nullptr ? user->GetLevel() : 0;
    // The limit itself is included: with a maximum of 10, level 10 still sees the button and level
    // 11 does not.
    info->SetActive(maxLevel >= level);
}

void SuperCubeButtonView::Reconnect(const std::shared_ptr<BoosterBarStatusCommandDTO>& record) {
    StopAllRoutines();
    // The countdown's callback normally clears this flag, but a stopped countdown does not reach
    // it.
    _countdownRunning = false;
    ShowHideInfoButton();
    std::shared_ptr<BoosterBarData> data = _lastBoosterBarData;
    // The given record is used only when nothing is kept yet, and it is then kept as the last
    // status.
    if (data == nullptr) {
        data = record != nullptr ? record->BarStatusData : nullptr;
        SetLastBoosterBarData(data);
    }
    if (data == nullptr)
        return;
    if (data->Duration < 1) {
        // With no time running, only a full bar goes on. The integer division gives 0 for 3 of 4
        // stages and 1 for 4 of 4, and the test for 0 stages must come first to avoid dividing by
        // zero.
        if (data->NumStages == 0 || data->CurrentStage / data->NumStages < 1)
            return;
    }
    // No animation: the booster's picture is restored without the trigger or the sound.
    ShowButtonWithBooster(data, false);
}

void SuperCubeButtonView::Clear() {
    // With no record kept, a countdown that ends later finds null in TimedGoodEnded and does
    // nothing, and the next status with a stage other than 0 animates as a first one.
    SetLastBoosterBarData(nullptr);
    DestroyDividers();
    SetFill(0);
}

// --- presses -----------------------------------------------------------------

void SuperCubeButtonView::PlusButtonClicked(bool isClient) {
    if (SuperCubeInventoryView* inventory = _superCubeInventoryView.Get())
        engine::Forget(inventory->PlusButtonHasClicked(isClient),
                       "SuperCubeButtonView.PlusButtonClicked");
}

engine::Task<SuperCubeInventoryView::ClickAnswer>
SuperCubeButtonView::PlusButtonClickedThroughBoosterBtn() {
    SuperCubeInventoryView* inventory = _superCubeInventoryView.Get();
    // Without an inventory view the caller still gets an answer: false, with no purchase method.
    if (inventory == nullptr)
        co_return SuperCubeInventoryView::ClickAnswer{false, BoosterPurchaseMethod::None};
    SuperCubeInventoryView::ClickAnswer answer =
        co_await inventory->PlusButtonClickedThroughBoosterBtn();
    co_return answer;
}

void SuperCubeButtonView::OnShowInsufficient() {
    if (SuperCubeInventoryView* inventory = _superCubeInventoryView.Get())
        inventory->OnInsufficientShow();
}

void SuperCubeButtonView::SetFreeButtonClickAction(std::function<void()> action) {
    ButtonDoubleClickProtection* button = _freeButton.Get();
    if (button == nullptr)
        return;
    // Listeners are removed before the new action is added; in the other order the removal could
    // take the new action too.
    button->RemoveAllOtherListeners();
    button->AddButtonClickedAction(std::move(action));
}
