/*
 * Turns the missions model's daily mission into slots, a countdown and fallback screens.
 * UpdateView picks the mission and the challenge to centre on, and SetChallengeSlots fills the
 * slots, saves the state and fires the animation. Before the process's first layout, a hidden tab
 * only notes the attempt in triedPlayingAnimation, and OnTabEntered later repeats it along the
 * path that isPendingUpdate recorded. A countdown that runs out and the try-again button both lead
 * to RequestNewMission, which shows the error screen if the refetch yields nothing usable.
 */
#include "missions/views/DailyMissionMainView.h"

#include <chrono>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/DailyChallengeMainView.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/logging/QuarloLogger.h"

namespace {
constexpr int32_t DAILY = static_cast<int32_t>(MissionTypes::Daily);
}  // namespace

// Set by SetChallengeSlots after the slots are filled, so a layout that stops early on missing
// data does not use up the entry animation.
bool DailyMissionMainView::inAnimationPlayed = false;

void DailyMissionMainView::Created() {
    if (!mainAnimator)
        mainAnimator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    if (engine::Button* button = errorButton.Get())
        button->OnClick().AddListener(this, &DailyMissionMainView::TryAgainErrorClicked);
}

void DailyMissionMainView::Start() {
    if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance()) {
        // UpdateTexts is empty in this class but virtual, so the subscription reaches a subclass's
        // override.
        localization->OnLanguageChanged.Add(this, &DailyMissionMainView::UpdateTexts);
        m_subscribedToLanguage = true;
    }
    UpdateView();
}

void DailyMissionMainView::Destroyed() {
    // The flag makes sure that only a subscription really made in Start is removed; the controller
    // may be gone by now.
    if (m_subscribedToLanguage)
        if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance())
            localization->OnLanguageChanged.Remove(this, &DailyMissionMainView::UpdateTexts);
    m_subscribedToLanguage = false;
    StopAllRoutines();
    timerCoroutine = {};
}

void DailyMissionMainView::UpdateView() {
    const bool haveMissions = QuarloMissionsModel::Instance().QuarloMissions().has_value();
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr) {
        if (!haveMissions)
            ShowNoMissionsScreen("Daily mission controller is null", false);
        return;
    }
    // Tested before haveMissions: a parse failure can leave no missions at all, and the check
    // below would then return without showing any screen.
    if (controller->CurMissionNotValid) {
        ShowNoMissionsScreen("Couldn't parse daily missions", true);
        return;
    }
    if (!haveMissions)
        return;  // not fetched yet
    // ShowNoMissionsScreen and ShowErrorScreen switch this panel off, so it has to come back
    // before a new layout.
    if (engine::GameObject* panel = mainPanel.Get())
        panel->SetActive(true);
    // Kept in a member so that OnTabEntered can repeat a held-back layout in the same way, by the
    // walk or directly.
    isPendingUpdate = controller->IsPendingUpdate(DAILY);
    if (isPendingUpdate) {
        const std::shared_ptr<MissionMetaParams> seen =
            controller->GetLastViewedChallenge(DAILY, "");
        SetLastViewedChallenge(seen->LastVisibleProgress, seen->LastVisibleOrder, true);
        return;
    }
    if (SetCurrentModels(-1))
        SetChallengeSlots(true);
}

bool DailyMissionMainView::SetCurrentModels(int32_t order) {
    CurrMissionModel = QuarloMissionsModel::Instance().GetMissionByType(DAILY);
    if (!CurrMissionModel) {
        CurrChallengeModel = nullptr;
        ShowNoMissionsScreen("Daily mission - missions model is null", false);
        return false;
    }
    // Orders count from 1 and indexes from 0: order 3 reads index 2, while -1 asks for the active
    // challenge.
    CurrChallengeModel = order == -1 ? CurrMissionModel->GetActiveChallenge()
                                     : CurrMissionModel->GetChallengeByIndex(order - 1);
    if (!CurrChallengeModel) {
        ShowNoMissionsScreen("Daily mission - daily mission model exists, but no challenges",
                             false);
        return false;
    }
    RestartMissionTimer();
    return true;
}

// Has a side effect: each call notes that a layout was attempted, which is what lets OnTabEntered
// catch up on it. True only while the tab is hidden and the first layout is still to come.
bool DailyMissionMainView::IsLayoutHeldBack() {
    triedPlayingAnimation = true;
    return !myTabIsVisible && !inAnimationPlayed;
}

void DailyMissionMainView::SetLastViewedChallenge(int32_t /*startProgress*/, int32_t order,
                                                  bool showEntryAnimation) {
    // Each round loads the challenge at order and either steps on or ends. With challenges 1 and 2
    // awarded and 3 active, a start at 1 passes two rounds and lays out on 3.
    while (true) {
        if (IsLayoutHeldBack() || !SetCurrentModels(order))
            return;
        switch (CurrChallengeModel->Status()) {
            case ChallengeStatus::Awarded: {
                // As orders count from 1, index order is already the following challenge. When
                // there is none, the layout centres on the last awarded one, which is still in
                // CurrChallengeModel.
                const bool hasNext = CurrMissionModel->GetChallengeByIndex(order) != nullptr;
                ++order;
                if (hasNext)
                    continue;
                SetChallengeSlots(showEntryAnimation);
                return;
            }
            case ChallengeStatus::Active:
            case ChallengeStatus::Completed:
                SetChallengeSlots(showEntryAnimation);
                return;
            // Any other status, Locked included, ends the walk without a new layout or saved
            // state.
            default:
                return;
        }
    }
}

void DailyMissionMainView::SetChallengeSlots(bool showEntryAnimation) {
    if (IsLayoutHeldBack())
        return;
    if (!CurrChallengeModel) {
        ShowNoMissionsScreen("Daily mission, no challenges configured for daily mission", false);
        return;
    }
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Saved only past the hold-back check, so a challenge is not recorded as seen while the first
    // layout still waits for the tab.
    if (controller != nullptr)
        controller->SaveLastVisibleMissionState(CurrChallengeModel->Order(),
                                                CurrChallengeModel->ChallengeProgress(), DAILY);
    if (!CurrMissionModel) {
        QuarloLogger::Info("Daily mission issue, no mission configured");
        return;
    }
    int32_t n = CurrMissionModel->GetNumChallenges();
    if (n == 0) {
        QuarloLogger::Error("Daily mission error, number of challenges in data 0");
        return;
    }
    const int32_t slots = static_cast<int32_t>(dailyChallengeMainViews.size());
    if (n > slots) {
        QuarloLogger::Error("Daily mission error, number of challenges in data (" +
                            std::to_string(n) +
                            ") is bigger then number of slots in the display (" +
                            std::to_string(slots) + ")removing extra challenges");
        // Keeps the index below within dailyChallengeMainViews: with 5 challenges and 3 slots,
        // only the first 3 are shown.
        n = slots;
    }
    if (engine::GameObject* panel = errorPanel.Get())
        panel->SetActive(false);
    if (engine::GameObject* panel = noMissionsPanel.Get())
        panel->SetActive(false);
    for (int32_t i = 0; i < n; ++i)
        if (DailyChallengeMainView* slot = dailyChallengeMainViews[i].Get())
            slot->Init(this, CurrMissionModel->GetChallengeByIndex(i));
    // The first layout plays the entry with its sound, later ones the short trigger. Without
    // showEntryAnimation no trigger is set, yet the flag below is still raised, so the entry is
    // then skipped for the rest of the process.
    if (showEntryAnimation && inAnimationPlayed) {
        SetTrigger(CHALLENGES_SHOWING_ANIMATION);
    } else if (showEntryAnimation) {
        SetTrigger(CHALLENGES_IN_ANIMATION);
        PlayContainerClip(true);
    }
    inAnimationPlayed = true;
    // Slots beyond the challenges may still show an earlier mission: with 3 challenges and 5
    // slots, indexes 3 and 4 are hidden.
    for (int32_t i = n; i < slots; ++i)
        if (DailyChallengeMainView* slot = dailyChallengeMainViews[i].Get())
            slot->HideChallengeSlot();
    // Needed here as well as in SetCurrentModels, since OnTabEntered can come straight to this
    // method, and an earlier start does nothing while the object is inactive.
    RestartMissionTimer();
}

void DailyMissionMainView::OnTabEntered(bool shouldShowAnimation) {
    myTabIsVisible = true;
    // Nothing to catch up on when no layout was attempted since the last exit, or when the first
    // one is already done.
    if (!triedPlayingAnimation || inAnimationPlayed)
        return;
    // UpdateView has already loaded the models on this path, so the slots can be filled directly.
    if (!isPendingUpdate) {
        SetChallengeSlots(shouldShowAnimation);
        return;
    }
    if (QuarloMissionController* controller = QuarloMissionController::Instance()) {
        const std::shared_ptr<MissionMetaParams> seen =
            controller->GetLastViewedChallenge(DAILY, "");
        SetLastViewedChallenge(seen->LastVisibleProgress, seen->LastVisibleOrder,
                               shouldShowAnimation);
    }
}

void DailyMissionMainView::OnTabExit() {
    myTabIsVisible = false;
    triedPlayingAnimation = false;
}

void DailyMissionMainView::ShowNoMissionsScreen(const std::string& logMessage, bool logError) {
    if (engine::Text* timer = challengeTimer.Get())
        if (engine::Transform* parent = timer->Transform().Parent())
            parent->GameObject().SetActive(false);
    if (logError)
        QuarloLogger::Error(logMessage);
    else
        QuarloLogger::Warn(logMessage);
    SetTrigger(SHOW_SCREENS_ANIMATION);
    if (engine::GameObject* panel = mainPanel.Get())
        panel->SetActive(false);
    HandleNoMissions();
}

void DailyMissionMainView::HandleNoMissions() {
    if (engine::GameObject* panel = noMissionsPanel.Get())
        panel->SetActive(true);
}

void DailyMissionMainView::ShowErrorScreen() {
    // A visible no-missions screen takes precedence, and the error screen does not replace it.
    if (engine::GameObject* noMissions = noMissionsPanel.Get())
        if (noMissions->ActiveInHierarchy())
            return;
    // TryAgainErrorClicked switched the button off; a failed retry must make it clickable again.
    if (engine::Button* button = errorButton.Get())
        button->SetInteractable(true);
    QuarloLogger::Error("GetChallenges command failed");
    SetTrigger(SHOW_SCREENS_ANIMATION);
    if (engine::GameObject* panel = mainPanel.Get())
        panel->SetActive(false);
    if (engine::GameObject* panel = errorPanel.Get())
        panel->SetActive(true);
}

void DailyMissionMainView::TryAgainErrorClicked() {
    // Prevents a second click from starting another request while the first is running.
    if (engine::Button* button = errorButton.Get())
        button->SetInteractable(false);
    engine::Forget(RequestNewMission(), "DailyMissionMainView.RequestNewMission");
}

engine::Task<void> DailyMissionMainView::RequestNewMission() {
    return Run(&DailyMissionMainView::RequestNewMissionBody, this);
}

engine::Task<void> DailyMissionMainView::RequestNewMissionBody() {
    SetTrigger(CHALLENGES_EXIT_ANIMATION);
    PlayContainerClip(false);
    // Stays false without a controller, so that case ends on the error screen too. After a usable
    // result nothing is laid out here; that is left to UpdateView.
    bool usable = false;
    if (QuarloMissionController* controller = QuarloMissionController::Instance()) {
        auto refetch = controller->MissionTimerOver(DAILY);
        usable = co_await refetch;
    }
    if (!usable)
        ShowErrorScreen();
}

void DailyMissionMainView::RestartMissionTimer() {
    // Leaves at most one countdown, although a single layout can pass through here several times.
    // An inactive object gets none, and the handle stays empty.
    StopAllRoutines();
    timerCoroutine = {};
    if (GameObject().ActiveInHierarchy())
        timerCoroutine = StartRoutine(StartMissionTimer(CurrMissionModel));
}

engine::Routine DailyMissionMainView::StartMissionTimer(
    std::shared_ptr<QuarloMissionModel> curMissionModel) {
    if (!curMissionModel)
        co_return;
    if (engine::Text* timer = challengeTimer.Get())
        timer->GameObject().SetActive(true);
    // The clock is read once. From here the span shrinks by measured real time, so a later clock
    // change has no effect until the timer restarts.
    engine::Duration span = std::chrono::duration_cast<engine::Duration>(
        curMissionModel->MissionEndTime() - GoodsClock::Now());
    double noted = engine::Time::RealtimeSinceStartup();
    // With 2.5 seconds left and even ticks, it shows 2.5, 1.5 and 0.5, then leaves the loop at
    // -0.5. A mission already over skips the loop and requests new data at once.
    while (span >= engine::Duration::zero()) {
        if (engine::Text* timer = challengeTimer.Get())
            timer->SetText(QuarloTimeSpanFormattingExtensions::FormatWithoutDays(span));
        co_yield engine::WaitSecondsRealtime{1};
        const double now = engine::Time::RealtimeSinceStartup();
        // Subtracts the time that really passed: a wait that took 1.3 seconds takes off 1.3, so
        // late frames do not add up to a drift.
        span -= engine::Seconds(now - noted);
        noted = now;
    }
    engine::Forget(RequestNewMission(), "DailyMissionMainView.RequestNewMission");
}

void DailyMissionMainView::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = mainAnimator.Get())
        animator->SetTrigger(trigger);
}

void DailyMissionMainView::PlayContainerClip(bool entry) {
    engine::Forget(Run(&DailyMissionMainView::PlayContainerClipBody, this, entry),
                   "DailyMissionMainView.PlayAudioClip");
}

engine::Task<void> DailyMissionMainView::PlayContainerClipBody(bool entry) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    auto loading = controller->GetContentContainers();
    if (!co_await loading)
        co_return;
    // Looked up again after the wait, during which the controller may have been replaced or
    // destroyed.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer)
        co_return;
    const MissionsContentContainer& content = *controller->MissionsContentContainer;
    controller->PlayAudioClip(
        entry ? content.WeeklyMissionEntryAudioClip() : content.WeeklyMissionExitAudioClip(),
        false);
}
