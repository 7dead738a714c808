/*
 * Draws the village button from the crafting model and runs its inactivity reminder. Each model
 * event leads to UpdateView, which reads the model afresh for the text, the look and the badge.
 * The reminder is a chain of tasks: ReminderFlow tests the conditions, waits for the tutorial and
 * for inactivity, then starts ShowReminder. Its waits are steered by two shared fields:
 * reminderCancelTokenSource, which Update replaces and cancels on each press, and
 * wasReminderShown, which ends the chain. The portal's enter and leave events set and clear that
 * mark.
 */
#include "crafting/views/CraftingEnterButtonView.h"

#include <array>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/AwaitTriggeredAnimation.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/model/CheapestUnfinishedCost.h"
#include "crafting/views/ProgressBarView.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

constexpr const char* TASK_NAME = "CraftingEnterButtonView";

engine::Duration WholeMilliseconds(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// True also guarantees that model.Tier is set, so callers dereference it without a test of their
// own.
bool TierInProgress(const QuarloCraftingModel& model) {
    return model.Tier && model.Tier->State == CraftingTierState::InProgress;
}

}  // namespace

void CraftingEnterButtonView::Created() {
    if (!button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // Other listeners go first, so that a press runs OnClick alone.
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OnClick(); });
}

void CraftingEnterButtonView::Start() {
    // Until this is set, Enabled leaves the portal alone, and the first hooking happens here.
    m_started = true;
    HookPortal();
}

void CraftingEnterButtonView::Enabled() {
    // After the first start the portal's hooks follow the button's life:
    // the lobby hides its widgets while the village is shown.
    if (m_started)
        HookPortal();
    // Cleared before subscribing, so that enabling again does not make one event update the view
    // twice. Without a controller only balance changes are followed until the next enable.
    m_modelSubscriptions.clear();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance()) {
        m_modelSubscriptions.push_back(
            controller->OnPlanUpdated.AddScoped([this] { UpdateView(); }));
        m_modelSubscriptions.push_back(controller->OnStructureBuilt.AddScoped(
            [this](std::shared_ptr<CraftingBuildResponseModel> reply) { UpdateView(reply); }));
    }
    m_modelSubscriptions.push_back(
        QuarloCraftingModel::Instance().OnTokenBalanceUpdated.AddScoped([this] { UpdateView(); }));
    // The first fill after an enable then has no earlier value to start from, instead of one from
    // before the view was disabled.
    lastProgress.reset();
    UpdateView();
}

void CraftingEnterButtonView::Disabled() {
    // Portal events do not reach a disabled view: to restart the reminder, the view must be
    // enabled again before the leave animation ends.
    m_portalEnterBegin.Reset();
    m_portalLeaveEnd.Reset();
    m_modelSubscriptions.clear();
}

void CraftingEnterButtonView::HookPortal() {
    // Both hooks are dropped first, so a repeated call does not subscribe twice, and without a
    // portal no old hook remains.
    m_portalEnterBegin.Reset();
    m_portalLeaveEnd.Reset();
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    if (portal == nullptr) {
        QuarloLogger::Warn(
            "Crafting UI Portal is null, so the enter button's reminder will not follow entering "
            "and leaving the village.");
        return;
    }
    m_portalLeaveEnd = portal->OnEndLeaveAnimation().AddScoped([this] { RestartReminder(); });
    m_portalEnterBegin = portal->OnBeginEnterAnimation().AddScoped([this] { CancelReminder(); });
}

void CraftingEnterButtonView::Update() {
    if (!engine::Input::PrimaryWentDownThisFrame())
        return;
    // The new source is in place before the old one is cancelled: a wait
    // that the cancellation resumes at once must find the new one.
    std::unique_ptr<engine::CancellationTokenSource> touched = std::move(reminderCancelTokenSource);
    reminderCancelTokenSource = std::make_unique<engine::CancellationTokenSource>();
    if (touched)
        touched->Cancel();
}

engine::CancellationToken CraftingEnterButtonView::ReminderToken() const {
    return reminderCancelTokenSource ? reminderCancelTokenSource->Token()
                                     : engine::CancellationToken();
}

void CraftingEnterButtonView::OnClick() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->PlayHapticPreset(buttonClickHapticPreset);
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    if (portal == nullptr) {
        QuarloLogger::Warn("Crafting UI Portal is null, so the village can't be entered.");
        return;
    }
    portal->Enter();
}

void CraftingEnterButtonView::UpdateView() {
    // Any model update hides a tooltip that is showing. The shown mark stays, so the reminder does
    // not come back by itself.
    SetShown(reminderTooltip, false);
    UpdateText();
    UpdateButtonContent();
    UpdateNotificationIcon();
}

// The reply is not read: the model must already hold the build's result when OnStructureBuilt
// fires.
void CraftingEnterButtonView::UpdateView(const std::shared_ptr<CraftingBuildResponseModel>&) {
    UpdateView();
}

void CraftingEnterButtonView::UpdateText() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    const auto showAlt = [this](const std::string& text) {
        if (buttonTextAlt) {
            buttonTextAlt->GameObject().SetActive(true);
            buttonTextAlt->SetText(text);
        }
        if (buttonText)
            buttonText->GameObject().SetActive(false);
    };
    // The plan's state is tested before the tier, in the same order as in UpdateButtonContent, so
    // that label and look agree.
    if (model.PlanState == CraftingPlanState::NoMoreContent) {
        showAlt(buttonTextNoMoreContent);
        return;
    }
    if (model.PlanState == CraftingPlanState::NoPlan) {
        showAlt(buttonTextServerError);
        return;
    }
    if (buttonTextAlt)
        buttonTextAlt->GameObject().SetActive(false);
    if (!buttonText)
        return;
    buttonText->GameObject().SetActive(true);
    // Reached by every other plan state, Unknown included, when no tier is in progress.
    if (!TierInProgress(model)) {
        buttonText->SetText(buttonTextNextVillage);
        return;
    }
    // {0} is the village number and {1} the tier's name, empty if it has none. The default format
    // with level 7 gives "Village #7" and leaves the name out. If formatting yields nothing, the
    // label keeps its former text.
    const std::array<std::string, 2> args{std::to_string(model.CraftingLevel),
                                          model.Tier->Name.value_or("")};
    if (std::optional<std::string> text = CompositeFormat::Format(buttonTextFormat, args))
        buttonText->SetText(std::move(*text));
}

void CraftingEnterButtonView::UpdateButtonContent() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (model.PlanState == CraftingPlanState::NoMoreContent)
        SetButtonStateToNoContent();
    else if (model.PlanState == CraftingPlanState::NoPlan)
        SetStateToNoPlan();
    else if (TierInProgress(model))
        SetButtonStateToActive();
    else
        SetDefaultState();
}

// Like the other state methods it sets the bar, the darkening and the container together, because
// any other state may have come before it.
void CraftingEnterButtonView::SetDefaultState() {
    if (progressBar)
        progressBar->GameObject().SetActive(false);
    SetDarkenObjectState(false);
    SetShown(noPlanContainer, false);
}

void CraftingEnterButtonView::SetButtonStateToActive() {
    SetDarkenObjectState(false);
    SetShown(noPlanContainer, false);
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return;
    const int32_t progress = model.Tier->Progress();
    if (progressBar) {
        progressBar->GameObject().SetActive(true);
        // The maximum is set before the fill, which is measured against it. The fill also gets the
        // last progress: after 3, a progress of 5 passes 5, true and 3; the first fill since an
        // enable passes false and no start value.
        progressBar->SetMaxValue(static_cast<float>(model.Tier->ProgressMax()));
        engine::Forget(progressBar->FillProgressBar(
                           static_cast<float>(progress), lastProgress.has_value(),
                           lastProgress ? std::optional<float>(static_cast<float>(*lastProgress))
                                        : std::nullopt),
                       TASK_NAME);
    }
    // Kept even without a bar, since LastProgress() reports it.
    lastProgress = progress;
}

void CraftingEnterButtonView::SetButtonStateToNoContent() {
    if (progressBar)
        progressBar->GameObject().SetActive(false);
    SetDarkenObjectState(true);
    SetShown(noPlanContainer, false);
}

void CraftingEnterButtonView::SetStateToNoPlan() {
    if (progressBar)
        progressBar->GameObject().SetActive(false);
    SetDarkenObjectState(true);
    SetShown(noPlanContainer, true);
}

void CraftingEnterButtonView::SetDarkenObjectState(bool shouldDarken) {
    SetShown(_darkenObject, shouldDarken);
}

void CraftingEnterButtonView::UpdateNotificationIcon() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    const CraftingPlanState state = model.PlanState;
    int32_t count = 0;
    // Each cost is compared with the whole balance, not with what is left after the others: a
    // balance of 100 and unfinished structures at 60, 80 and 150 give a badge of 2, though 60 and
    // 80 together cost 140.
    if (state != CraftingPlanState::Unknown && state != CraftingPlanState::NoPlan &&
        state != CraftingPlanState::NoMoreContent && TierInProgress(model) &&
        model.Tier->Structures() != nullptr)
        for (const CraftingStructureModel& structure : *model.Tier->Structures())
            if (structure.Level != structure.MaxLevel && structure.Cost <= model.TokenBalance())
                ++count;
    if (count > 0 && notificationText)
        notificationText->SetText(std::to_string(count));
    SetShown(notificationContainer, count > 0);
}

bool CraftingEnterButtonView::ShouldShowReminder() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return false;
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    // Without the controller or its adapter the user's level can't be read, and the reminder
    // counts as not due. The limit is inclusive: with 25, level 25 passes and 26 does not.
    if (controller == nullptr || controller->GeneralGameAdapter == nullptr ||
        controller->GeneralGameAdapter->GetUserData().Level > maxUserLevelForReminder)
        return false;
    // A cost equal to the balance is affordable, as in the badge's count.
    if (CheapestUnfinishedCost(model) > model.TokenBalance())
        return false;
    return model.CraftingLevel <= maxUserLevelForReminder;
}

engine::Task<void> CraftingEnterButtonView::StartReminderFlow(bool waitUntilFtueComplete) {
    return Run(&CraftingEnterButtonView::ReminderFlow, this, waitUntilFtueComplete);
}

engine::Task<void> CraftingEnterButtonView::ReminderFlow(bool waitUntilFtueComplete) {
    // CancelReminder leaves its source cancelled, which would hold InactivityWait in its
    // frame-by-frame loop until the next press; a new source lets the count start at once.
    reminderCancelTokenSource = std::make_unique<engine::CancellationTokenSource>();
    // Tested once, before the waits: what changes in the balance or the levels during them does
    // not alter the decision.
    if (!ShouldShowReminder())
        co_return;
    // A model without a tutorial record (the social configuration sends
    // none) counts as done.
    const std::shared_ptr<CraftingFtueModel> ftue = QuarloCraftingModel::Instance().Ftue;
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    // Without a controller there is no completion event to wait for, so the flow goes straight on
    // to the inactivity wait.
    if (waitUntilFtueComplete && ftue && !ftue->IsCompleted && controller != nullptr) {
        QuarloLogger::Debug(
            "Waiting until crafting FTUE is complete before starting reminder flow.");
        auto completed = std::make_shared<engine::TaskCompletionSource<void>>();
        // The handler gets a weak pointer to this: a strong one would let it keep its own
        // subscription alive, and a destroyed view would stay subscribed until the tutorial
        // completes.
        auto subscription = std::make_shared<engine::ScopedSubscription>();
        // Held by this frame alone: a view destroyed meanwhile unsubscribes.
        *subscription = controller->OnFtueCompleted.AddScoped(
            [completed, weak = std::weak_ptr<engine::ScopedSubscription>(subscription)] {
                if (std::shared_ptr<engine::ScopedSubscription> held = weak.lock())
                    held->Reset();
                completed->TrySetResult();
            });
        const engine::Task<void> done = completed->Task();
        co_await done;
    }
    QuarloLogger::Debug(
        "Crafting reminder flow on enter button started. Waiting until inactivity to show "
        "reminder.");
    const engine::Task<void> inactive = WaitForInactivity();
    co_await inactive;
    // The wait also ends when CancelReminder has set the mark; ShowReminder tests the mark itself
    // and then shows nothing.
    engine::Forget(ShowReminderTask(), TASK_NAME);
}

engine::Task<void> CraftingEnterButtonView::WaitForInactivity() {
    return Run(&CraftingEnterButtonView::InactivityWait, this);
}

engine::Task<void> CraftingEnterButtonView::InactivityWait() {
    while (!wasReminderShown) {
        // Taken anew on each turn, since a token belongs to one source and Update puts a new
        // source in place on every press.
        const engine::CancellationToken token = ReminderToken();
        if (token.IsCancellationRequested()) {
            // Nothing replaced the cancelled source yet: wait for the frame
            // that does rather than spin.
            const engine::Task<void> frame = engine::NextFrame();
            co_await frame;
            continue;
        }
        // True means the whole period passed; false means a press cut it short and the count
        // starts over. With 10 s and a single press after 6 s, the wait ends 16 s after it began.
        const engine::Task<bool> wait =
            engine::Delay(WholeMilliseconds(secondsInactiveToShowReminder), token);
        if (co_await wait)
            co_return;
    }
}

engine::Task<void> CraftingEnterButtonView::ShowReminderTask() {
    return Run(&CraftingEnterButtonView::ShowReminder, this);
}

engine::Task<void> CraftingEnterButtonView::ShowReminder() {
    if (wasReminderShown)
        co_return;
    // Set before the first wait, so that another flow arriving during the animation or the visible
    // time shows no second tooltip.
    wasReminderShown = true;
    SetShown(reminderTooltip, true);
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(reminderAudioClip, false);
    // One token covers the show animation and the visible time, so a press during either moves on
    // to hiding.
    const engine::CancellationToken token = ReminderToken();
    bool touched = false;
    if (tooltipAnimator) {
        const engine::Task<bool> shown =
            TriggerAndAwaitAnimation(tooltipAnimator, tooltipShowTrigger, token);
        touched = !co_await shown;
    }
    if (!touched && reminderContainer && reminderTooltip) {
        // Moved only after the show animation has played. Keeping the world placement can change
        // the local scale, which is therefore set back to 1.
        reminderTooltip->Transform().SetParent(reminderContainer.Get(), engine::KeepWorld::Yes);
        reminderTooltip->Transform().SetLocalScale({1, 1, 1});
    }
    if (!touched) {
        const engine::Task<bool> visible =
            engine::Delay(WholeMilliseconds(secondsReminderVisible), token);
        // The result is not needed: a press and the end of the time both lead to hiding.
        co_await visible;
    }
    // Hiding gets an empty token, so a press can't cut it short, and the tooltip is deactivated
    // once the animation has played.
    if (tooltipAnimator) {
        const engine::Task<bool> hidden =
            TriggerAndAwaitAnimation(tooltipAnimator, tooltipHideTrigger, {});
        co_await hidden;
    }
    SetShown(reminderTooltip, false);
}

engine::Task<bool> CraftingEnterButtonView::TriggerAndAwaitAnimation(
    engine::Ref<engine::Animator> animator, std::string trigger, engine::CancellationToken token) {
    return Run(&AwaitTriggeredAnimation, std::move(animator), std::move(trigger), std::move(token));
}

void CraftingEnterButtonView::CancelReminder() {
    // The mark comes before the cancel: a wait that the cancel resumes at once must find it set,
    // or InactivityWait would go round again.
    wasReminderShown = true;
    if (reminderCancelTokenSource)
        reminderCancelTokenSource->Cancel();
}

void CraftingEnterButtonView::RestartReminder() {
    // Cleared before the flow starts; with the mark still set, the inactivity wait would end at
    // once and nothing would be shown.
    wasReminderShown = false;
    engine::Forget(StartReminderFlow(true), TASK_NAME);
}
