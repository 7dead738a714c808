#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The reminder beside the lobby's play button, for a player who cannot
// afford any village build yet: secondsInactiveToShowReminder seconds (game
// time) after the lobby's entry animation or after the return from the
// village it shows reminderObject for secondsReminderVisible seconds, while
// the crafting token balance is below the cheapest unbuilt structure and
// the crafting level is below 2. Once shown it does not come again unless
// _loop is set; entering the village hides it, and so does a touch when
// _immediatelyCloseReminderOnInput is set. Each entry starts a flow of its
// own. Nothing of it is stored. Main thread only.
class LobbyPlayButtonReminder : public engine::Component {
public:
    static constexpr int32_t CRAFTING_LEVEL_LIMIT = 2;

    // Starts the reminder flow when the reminder is due; not awaited.
    void StartReminderFlow();
    // Hides a visible reminder at once.
    void StopReminderFlow();
    // The balance affords no unbuilt structure of the current tier and the
    // crafting level is below 2; false without a tier.
    bool ShouldShowReminder();
    // Follows the portal's end of the leave (starts a flow) and begin of the
    // entry (stops it); stops waiting for the portal.
    void SubscribeToCraftingUiAnimation();

    bool WasReminderShown() const { return wasReminderShown; }

    // Template fields.
    bool _immediatelyCloseReminderOnInput = false;
    bool _loop = false;
    engine::Ref<engine::Transform> reminderContainer;
    engine::Ref<engine::GameObject> reminderObject;
    float secondsInactiveToShowReminder = 10;
    float secondsReminderVisible = 2;

protected:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    engine::Task<void> ReminderFlow();
    engine::Task<void> ShowReminder();
    void SetReminderShown(bool shown);

    std::unique_ptr<engine::CancellationTokenSource> reminderCancelTokenSource;
    bool wasReminderShown = false;
};
