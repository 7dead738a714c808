/*
 * Keeps one build button in step with the crafting model and animates it in and out. Events from
 * the controller and the model lead to UpdateView, which rereads the structure and balance,
 * redraws the contents and then, if asked, starts a show or hide coroutine. Show and hide share
 * cancelAnimation, so starting one cancels the other. A press goes through OnButtonClick to the
 * controller, whose click event hides the pressed button and whose built event brings it back.
 * ButtonIdempotency lifts the press block if no answer has come by then.
 */
#include "crafting/views/CraftingStructureButtonView.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/CraftingStructureButtonStarView.h"
#include "crafting/views/MarkWhenDone.h"
#include "engine/core/Clock.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

// Shared by the build buttons of the process. While it is empty the gap test in OnButtonClick
// passes.
std::optional<engine::Duration> CraftingStructureButtonView::lastButtonPressTime;

namespace {

// The result points into the model's own vector, so it must not be held across anything that may
// change the model. Null means no tier, no structure list or an index out of range: with three
// structures, 0 to 2 are found, while -1 and 3 give null.
const CraftingStructureModel* StructureAt(int32_t index) {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return nullptr;
    const std::vector<CraftingStructureModel>* structures = model.Tier->Structures();
    if (structures == nullptr || index < 0 || static_cast<std::size_t>(index) >= structures->size())
        return nullptr;
    return &(*structures)[static_cast<std::size_t>(index)];
}

engine::Duration SecondsOf(float seconds) {
    return engine::Seconds(static_cast<double>(seconds));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void CraftingStructureButtonView::Created() {
    if (button) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        _protectedButton = &protection;
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnButtonClick(); });
        protection.SetClickProtectionDelay(idempotencyDurationInSeconds);
    }
    // An entry set in the template wins; the two index fields fill in DEFAULT_TYPE when it is
    // absent. Indices 3 and 4 would become the text keys "3" and "4".
    if (!GoodTypeToSpritesheetKeyDict.contains(DEFAULT_TYPE))
        GoodTypeToSpritesheetKeyDict.emplace(
            DEFAULT_TYPE,
            SpriteSheetKeys(std::to_string(textSufficientTokenBalanceIconIndexInSpritesheet),
                            std::to_string(textInsufficientTokenBalanceIconIndexInSpritesheet)));
}

void CraftingStructureButtonView::Enabled() {
    // Cleared first, so enabling twice does not leave two handlers on one event.
    m_subscriptions.clear();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance()) {
        m_subscriptions.push_back(controller->OnStructureClicked.AddScoped(
            [this](int32_t index) { OnStructureClicked(index); }));
        m_subscriptions.push_back(controller->OnStructureBuilt.AddScoped(
            [this](std::shared_ptr<CraftingBuildResponseModel> reply) {
                OnStructureBuilt(reply);
            }));
        m_subscriptions.push_back(controller->OnPlanUpdated.AddScoped(
            [this] { UpdateView(std::nullopt, false, 0, false); }));
    }
    // Outside the controller test, so balance changes refresh the button even when there is no
    // controller. Passing no show value keeps its visibility as it is.
    m_subscriptions.push_back(QuarloCraftingModel::Instance().OnTokenBalanceUpdated.AddScoped(
        [this] { UpdateView(std::nullopt, false, 0, false); }));
}

void CraftingStructureButtonView::Disabled() {
    m_subscriptions.clear();
}

engine::GameObject* CraftingStructureButtonView::ButtonObject() const {
    return button ? &button->GameObject() : nullptr;
}

void CraftingStructureButtonView::SetProtectionEnabled(bool enabled) {
    if (_protectedButton)
        _protectedButton->SetButtonEnabled(enabled);
}

void CraftingStructureButtonView::RefreshStructureMaxed() {
    // If the index has no structure, structureMaxed keeps its last value.
    if (const CraftingStructureModel* structure = StructureAt(m_structureIndex))
        structureMaxed = structure->Level == structure->MaxLevel;
}

void CraftingStructureButtonView::UpdateView(std::optional<bool> show, bool immediate,
                                             int32_t revealIndex, bool hideOnComplete) {
    const CraftingStructureModel* found = StructureAt(m_structureIndex);
    if (found == nullptr)
        return;
    // A copy: the handlers below may replace the model's structure.
    const CraftingStructureModel structure = *found;
    const ::CraftingBalance& balance = QuarloCraftingModel::Instance().CraftingBalance();
    // A balance equal to the cost is enough: 50 covers 50, 49 does not. SetIcons reads this field,
    // so it has to be set before that call.
    canAfford = balance.Amount() >= structure.Cost;
    structureMaxed = structure.Level == structure.MaxLevel;
    // Lifts the block left by a press, a click event or a hide, unless the structure is finished.
    SetProtectionEnabled(!structureMaxed);

    SetStars(structure);
    const bool damaged = structure.IsStructureDamaged();
    if (damaged) {
        // A refresh with no show value still counts as showing here, so a damaged structure gets
        // its panel. An explicit false closes the panel with the animated trigger.
        ToggleOpponentPanel(!show.has_value() || *show, structure.OpponentModel);
    } else {
        HideOpponentPanel(true);
    }
    SetIcons(damaged);
    // A finished structure keeps its previous cost text, as no further level is priced.
    if (!structureMaxed)
        SetText(canAfford, structure.Cost, balance.Type(), damaged);

    if (!show.has_value())
        return;
    // With hideOnComplete, level 5 of 5 turns a show into a hide, while level 4 of 5 stays
    // visible.
    const bool visible = *show && !(hideOnComplete && structureMaxed);
    engine::GameObject* object = ButtonObject();
    if (immediate) {
        // Stops a running show or hide first, so its remaining steps cannot override the state set
        // here.
        cancelAnimation.Cancel();
        if (object != nullptr)
            object->SetActive(visible);
        if (animator && animator->IsActiveAndEnabled())
            animator->Play(structureMaxed ? buttonCompleteAnimationState
                                          : buttonShowAnimationState);
        return;
    }
    const bool shownInHierarchy = object != nullptr && object->ActiveInHierarchy();
    // A button already on screen is left alone, so repeated refreshes do not replay its entry. It
    // is shown again if it is inactive or on its way out; likewise, a hide already running is not
    // restarted.
    if (visible && (!shownInHierarchy || (animatingHide && !animatingShow))) {
        QuarloLogger::Debug("Showing crafting button at index " + std::to_string(m_structureIndex));
        StartShow(revealIndex);
    } else if (!visible && !animatingHide) {
        QuarloLogger::Debug("Hiding crafting button at index " + std::to_string(m_structureIndex));
        StartHide(revealIndex);
    }
}

void CraftingStructureButtonView::SetStars(const CraftingStructureModel& structure) {
    const bool damaged = structure.IsStructureDamaged();
    // Example with five stars, MaxLevel 4, Level 2, MaxReachedLevel 3 and damage: stars 0 and 1
    // are full, 2 is damaged, 3 is empty and 4 is switched off entirely.
    for (std::size_t i = 0; i < starsIcons.size(); ++i) {
        CraftingStructureButtonStarView* star = starsIcons[i].Get();
        if (star == nullptr)
            continue;
        const auto level = static_cast<int64_t>(i);
        if (level >= structure.MaxLevel) {
            star->GameObject().SetActive(false);
            continue;
        }
        // Needed because an earlier structure with a lower MaxLevel may have switched this star's
        // object off.
        star->GameObject().SetActive(true);
        if (level < structure.Level)
            star->EnableView();
        else if (damaged && level < structure.MaxReachedLevel)
            star->EnableDamagedView();
        else
            star->DisableView();
    }
}

// Exactly one of the four conditions holds for any mix of damage and canAfford, so switching them
// together leaves no stale icon behind.
void CraftingStructureButtonView::SetIcons(bool damaged) {
    SetActive(sufficientIcon, !damaged && canAfford);
    SetActive(insufficientIcon, !damaged && !canAfford);
    SetActive(repairSufficientIcon, damaged && canAfford);
    SetActive(repairInsufficientIcon, damaged && !canAfford);
}

std::string CraftingStructureButtonView::SpriteKey(bool sufficient,
                                                   const std::string& balanceType) const {
    const char* look = sufficient ? "Sufficient" : "Insufficient";
    // The plain index stands in when the dictionary is empty or lacks the balance type. Both cases
    // are logged, and the cost still gets an icon key.
    const std::string fallback =
        std::to_string(sufficient ? textSufficientTokenBalanceIconIndexInSpritesheet
                                  : textInsufficientTokenBalanceIconIndexInSpritesheet);
    if (GoodTypeToSpritesheetKeyDict.empty()) {
        QuarloLogger::Error(std::string("Crafting Button ") + look +
                            " Balance Icons Sprite Sheet is null or empty , returning fallback "
                            "index- " +
                            fallback);
        return fallback;
    }
    const auto entry = GoodTypeToSpritesheetKeyDict.find(balanceType);
    if (entry == GoodTypeToSpritesheetKeyDict.end()) {
        QuarloLogger::Error(std::string("Crafting Button ") + look +
                            " Balance Icons Sprite Sheet does not contain a definition for " +
                            balanceType + " good type, returning fallback index- " + fallback);
        return fallback;
    }
    return sufficient ? entry->second.SufficientKey() : entry->second.InsufficientKey();
}

void CraftingStructureButtonView::SetText(bool sufficient, int64_t price,
                                          const std::string& balanceType, bool damaged) {
    if (!costText)
        return;
    // The key sits inside a sprite tag directly before the shortened price, so key "3" selects
    // sprite 3 in the text's own markup.
    costText->SetText("<sprite=" + SpriteKey(sufficient, balanceType) + ">" +
                      QuarloNumericFormattingExtensions::FormatAbbreviation(price));
    if (sufficient)
        costText->SetSharedMaterial(damaged ? textRepairSufficientMaterial
                                            : textSufficientMaterial);
    else
        costText->SetSharedMaterial(damaged ? textRepairInsufficientMaterial
                                            : textInsufficientMaterial);
}

void CraftingStructureButtonView::HideOpponentPanel(bool immediate) {
    if (opponentPanelAnimator)
        opponentPanelAnimator->SetTrigger(immediate ? triggerImmediateCloseOpponentPanel
                                                    : triggerCloseOpponentPanel);
}

void CraftingStructureButtonView::ShowOpponentPanel() {
    if (opponentPanelAnimator)
        opponentPanelAnimator->SetTrigger(triggerOpenOpponentPanel);
}

void CraftingStructureButtonView::ToggleOpponentPanel(
    bool show, std::shared_ptr<const CraftingOtherUserModel> opponent) {
    if (!show) {
        HideOpponentPanel(false);
        return;
    }
    // Closed before the load starts, so the previous attacker's picture is not left open while a
    // new one is fetched.
    HideOpponentPanel(true);
    engine::Forget(LoadOpponentImage(std::move(opponent)), "CraftingStructureButtonView");
}

engine::Task<void> CraftingStructureButtonView::LoadOpponentImage(
    std::shared_ptr<const CraftingOtherUserModel> opponent) {
    return Run(&CraftingStructureButtonView::LoadOpponent, this, std::move(opponent));
}

engine::Task<void> CraftingStructureButtonView::LoadOpponent(
    std::shared_ptr<const CraftingOtherUserModel> opponent) {
    // A missing opponent and a missing image path are treated alike, which spares the comparison
    // and the fetch a null test.
    const std::string path =
        opponent && opponent->ImagePath() ? *opponent->ImagePath() : std::string();
    // The path alone is not enough: the image must still exist and hold a sprite.
    if (opponentImage && opponentImage->Sprite() && _latestLoadedOpponentSpritePath == path) {
        ShowOpponentPanel();
        co_return;
    }
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        co_return;
    const engine::Task<std::shared_ptr<engine::Sprite>> fetch = controller->GetRemoteSprite(path);
    const std::shared_ptr<engine::Sprite> sprite = co_await fetch;
    // The image is tested again because it may have gone away while the fetch was suspended.
    if (!opponentImage || sprite == nullptr)
        co_return;
    opponentImage->SetSprite(sprite);
    // Recorded after the sprite is set, so a failed fetch is tried again on the next load.
    _latestLoadedOpponentSpritePath = path;
    ShowOpponentPanel();
}

void CraftingStructureButtonView::StartShow(int32_t revealIndex) {
    // The old source is cancelled before it is replaced. The running animation holds a token from
    // that source and stops at its next wait, while the new one gets a token of its own.
    cancelAnimation.Cancel();
    cancelAnimation = engine::CancellationTokenSource();
    engine::Forget(
        Run(&CraftingStructureButtonView::ShowButton, this, revealIndex, cancelAnimation.Token()),
        "CraftingStructureButtonView");
}

void CraftingStructureButtonView::StartHide(int32_t revealIndex) {
    cancelAnimation.Cancel();
    cancelAnimation = engine::CancellationTokenSource();
    engine::Forget(
        Run(&CraftingStructureButtonView::HideButton, this, revealIndex, cancelAnimation.Token()),
        "CraftingStructureButtonView");
}

engine::Task<bool> CraftingStructureButtonView::PlayState(std::string state,
                                                          engine::CancellationToken token) {
    // With no animator the state counts as played unless cancelled, so HideButton still reaches
    // the step that switches the object off.
    if (!animator)
        co_return !token.IsCancellationRequested();
    // Shared by the routine and the wait below, so the flag stays alive whichever of them ends
    // first.
    auto done = std::make_shared<bool>(false);
    const engine::RoutineHandle routine = StartRoutine(
        MarkWhenDone(AnimatorExtensions::PlaySingleState(animator, std::move(state), 0), done));
    const engine::Task<bool> finished = engine::WaitUntil([done] { return *done; }, token);
    const bool played = co_await finished;
    // A cancelled wait does not end the routine by itself; left running, it would compete with the
    // next animation for the animator.
    if (!played)
        StopRoutine(routine);
    co_return played;
}

engine::Task<void> CraftingStructureButtonView::ShowButton(int32_t revealIndex,
                                                           engine::CancellationToken token) {
    // Set before the first wait, since UpdateView reads both flags to decide whether to start
    // another animation.
    animatingShow = true;
    animatingHide = false;
    // The destructor clears the flag on each way out, including the early returns after a
    // cancelled wait.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{animatingShow};
    // Set by OnStructureClicked, so the extra delay applies to the show that follows a press and
    // not to an ordinary reveal. It is cleared before the wait and therefore used once.
    if (hiding) {
        hiding = false;
        const engine::Task<bool> wait =
            engine::Delay(SecondsOf(delayAfterBuildSuccessReturnInSeconds), token);
        if (!co_await wait)
            co_return;
    }
    // The object must be active before the animator test below can pass. The before-show state
    // then covers the stagger.
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(true);
    if (animator && animator->IsActiveAndEnabled())
        animator->Play(buttonBeforeShowAnimationState);
    // At the default interval of 0.1 s, reveal slot 3 waits 0.3 s and slot 0 does not wait.
    const engine::Task<bool> stagger = engine::Delay(
        SecondsOf(buttonShowAnimationIntervalInSeconds * static_cast<float>(revealIndex)), token);
    if (!co_await stagger)
        co_return;
    const engine::Task<bool> played = PlayState(buttonShowAnimationState, token);
    co_await played;
}

engine::Task<void> CraftingStructureButtonView::HideButton(int32_t revealIndex,
                                                           engine::CancellationToken token) {
    animatingHide = true;
    animatingShow = false;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{animatingHide};
    // Presses are blocked from the start of the stagger, not just once the hide state plays.
    SetProtectionEnabled(false);
    const engine::Task<bool> stagger = engine::Delay(
        SecondsOf(buttonHideAnimationIntervalInSeconds * static_cast<float>(revealIndex)), token);
    if (!co_await stagger)
        co_return;
    const engine::Task<bool> played = PlayState(buttonHideAnimationState, token);
    // A cancelled hide leaves the object active; otherwise it could switch off a button that a
    // newer show has just brought back.
    if (!co_await played)
        co_return;
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(false);
}

void CraftingStructureButtonView::OnButtonClick() {
    const engine::Duration now = engine::Clock::Monotonic();
    // A press "after" now was taken on another world's clock (the time is
    // kept process-wide): it blocks nothing here.
    if (lastButtonPressTime && now >= *lastButtonPressTime &&
        now - *lastButtonPressTime < SecondsOf(idempotencyForAllButtonsInSeconds)) {
        QuarloLogger::Debug("Blocking press on crafting button at index " +
                            std::to_string(m_structureIndex) +
                            " as it was done too close in time to another button press.");
        return;
    }
    // Blocked presses do not move this time. With a gap of 0.1 s and presses at 1.00, 1.08 and
    // 1.12 s, the second is blocked and the third passes, being 0.12 s after the first. A press on
    // a finished structure does count, since the time is stored before that test.
    lastButtonPressTime = now;
    // The level is read afresh, as the model may have changed since the last UpdateView.
    RefreshStructureMaxed();
    if (structureMaxed)
        return;
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        return;
    controller->PlayHapticPreset(buttonClickIOSHapticPreset, buttonClickAndroidHapticPreset);
    engine::Forget(controller->StructureClicked(m_structureIndex, false),
                   "CraftingStructureButtonView");
    // Cancels the timer of an earlier press, which would otherwise end this press's block too
    // soon.
    idempotencyCancellation.Cancel();
    idempotencyCancellation = engine::CancellationTokenSource();
    engine::Forget(
        Run(&CraftingStructureButtonView::ButtonIdempotency, this, idempotencyCancellation.Token()),
        "CraftingStructureButtonView");
}

engine::Task<void> CraftingStructureButtonView::ButtonIdempotency(engine::CancellationToken token) {
    SetProtectionEnabled(false);
    const engine::Task<bool> wait = engine::Delay(SecondsOf(idempotencyDurationInSeconds), token);
    if (!co_await wait)
        co_return;
    // Ends the block through a full refresh instead of enabling directly, so a finished structure
    // stays blocked and the cost is current.
    UpdateView(std::nullopt, false, 0, false);
}

void CraftingStructureButtonView::OnStructureClicked(int32_t structureIndex) {
    // Runs before the index test, so a click on one structure blocks the other listening buttons
    // too. A later UpdateView frees them.
    SetProtectionEnabled(false);
    RefreshStructureMaxed();
    if (structureIndex != m_structureIndex || structureMaxed)
        return;
    hiding = true;
    StartHide(0);
}

void CraftingStructureButtonView::OnStructureBuilt(
    const std::shared_ptr<CraftingBuildResponseModel>& reply) {
    // The answer ends the block, so the pending timer is no longer needed.
    idempotencyCancellation.Cancel();
    // A null reply restores the button at once, cancelling its hide. Otherwise the show is
    // animated, and a structure that has just reached its top level hides instead.
    UpdateView(true, reply == nullptr, 0, true);
}
