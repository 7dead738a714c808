#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/audio/QuarloHapticPreset.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Text;
class Transform;
}  // namespace engine
class ProgressBarView;

// The lobby's way into the village: it names the player's village and
// shows its tier's progress, counts the structures the balance affords in
// a badge, darkens itself without a plan or without more content, and
// enters the village through the portal on a press.
//
// It also runs a reminder for low-level players who could build and do
// nothing: StartReminderFlow (started by the lobby) waits for the crafting
// tutorial when asked, then for secondsInactiveToShowReminder of game time
// without a touch anywhere (every touch starts the count again), and shows
// the tooltip for secondsReminderVisible. Entering the village cancels it
// and leaving it restarts it; once shown it does not come again until
// RestartReminder. Nothing of it is stored. Main thread only.
class CraftingEnterButtonView : public engine::Component {
public:
    // The reminder flow; ends when it showed the reminder (not awaiting the
    // tooltip's time) or found it not due.
    engine::Task<void> StartReminderFlow(bool waitUntilFtueComplete);
    // Marks the reminder shown and ends its waits.
    void CancelReminder();
    // Clears the mark and starts the flow again, after the tutorial.
    void RestartReminder();

    // The labels, the state and the badge from the crafting model.
    void UpdateView();
    void UpdateView(const std::shared_ptr<CraftingBuildResponseModel>& ignored);
    void UpdateText();
    void UpdateButtonContent();
    void UpdateNotificationIcon();
    // The press: the haptic, then the portal's Enter.
    void OnClick();
    // Waits until a whole inactive period passed, or the reminder is marked
    // shown.
    engine::Task<void> WaitForInactivity();
    // Shows the tooltip once with its sound for the visible time.
    engine::Task<void> ShowReminderTask();

    // All of the reminder's conditions: a tier, the user's level and the
    // village number at most maxUserLevelForReminder, and an unfinished
    // structure the balance affords.
    virtual bool ShouldShowReminder();
    virtual void SetDefaultState();
    virtual void SetButtonStateToActive();
    virtual void SetButtonStateToNoContent();
    virtual void SetStateToNoPlan();
    // Sets trigger and waits until the animation it started has played
    // (AwaitTriggeredAnimation). False when token was cancelled.
    virtual engine::Task<bool> TriggerAndAwaitAnimation(engine::Ref<engine::Animator> animator,
                                                        std::string trigger,
                                                        engine::CancellationToken token);
    // Shows or hides _darkenObject, when there is one.
    virtual void SetDarkenObjectState(bool shouldDarken);

    bool WasReminderShown() const { return wasReminderShown; }
    std::optional<int32_t> LastProgress() const { return lastProgress; }

    // Template fields.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> buttonTextAlt;
    QuarloHapticPreset buttonClickHapticPreset{};
    std::string buttonTextFormat = "Village #{0}";
    std::string buttonTextNextVillage = "Next Village";
    std::string buttonTextNoMoreContent = "New Villages Coming Soon";
    std::string buttonTextServerError = "Server Error";
    int32_t maxUserLevelForReminder = 25;
    engine::Ref<engine::GameObject> _darkenObject;
    engine::Ref<engine::GameObject> noPlanContainer;
    engine::Ref<engine::GameObject> notificationContainer;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<ProgressBarView> progressBar;
    std::shared_ptr<engine::AudioClip> reminderAudioClip;
    engine::Ref<engine::Transform> reminderContainer;
    engine::Ref<engine::GameObject> reminderTooltip;
    float secondsInactiveToShowReminder = 10;
    float secondsReminderVisible = 2;
    engine::Ref<engine::Animator> tooltipAnimator;
    std::string tooltipHideTrigger = "Hide";
    std::string tooltipShowTrigger = "Show";

protected:
    void Created() override;
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    engine::Task<void> ReminderFlow(bool waitUntilFtueComplete);
    engine::Task<void> InactivityWait();
    engine::Task<void> ShowReminder();
    // Follows the portal's begin-enter and end-leave (again after a disable).
    void HookPortal();
    // The token of the current reminder source (none without one).
    engine::CancellationToken ReminderToken() const;

    std::optional<int32_t> lastProgress;
    std::unique_ptr<engine::CancellationTokenSource> reminderCancelTokenSource;
    bool wasReminderShown = false;
    bool m_started = false;
    engine::ScopedSubscription m_portalEnterBegin;
    engine::ScopedSubscription m_portalLeaveEnd;
    std::vector<engine::ScopedSubscription> m_modelSubscriptions;
};
