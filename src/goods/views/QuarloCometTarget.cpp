/*
 * Ties a counter to the comet controller for as long as it is enabled: it listens to both
 * announcements, registers as a landing place, and passes on only the announcements whose code
 * equals its own.
 */
#include "goods/views/QuarloCometTarget.h"

#include "goods/views/QuarloCometController.h"

void QuarloCometTarget::Enabled() {
    QuarloCometController& controller = QuarloCometController::Instance();
    controller.OnCometCompletionStart.Add(this, &QuarloCometTarget::OnCometCompletionStart);
    controller.OnCometCompletionFinish.Add(this, &QuarloCometTarget::OnCometCompletionFinish);
    controller.AddCometTargetPosition(this);
}

void QuarloCometTarget::Disabled() {
    // During a world's teardown the controller may already be gone.
    QuarloCometController* controller = QuarloCometController::Existing();
    // Without a controller there is nothing to unregister from, and asking Instance() here would
    // make a new one.
    if (controller == nullptr)
        return;
    controller->OnCometCompletionStart.Remove(this, &QuarloCometTarget::OnCometCompletionStart);
    controller->OnCometCompletionFinish.Remove(this, &QuarloCometTarget::OnCometCompletionFinish);
    controller->RemoveCometTargetPosition(this);
}

void QuarloCometTarget::OnCometCompletionStart(const std::string& code) {
    if (code == goodTypeCode)
        onCometCompletionStart.Invoke();
}

void QuarloCometTarget::OnCometCompletionFinish(const std::string& code) {
    if (code == goodTypeCode)
        onCometCompletionFinish.Invoke();
}
