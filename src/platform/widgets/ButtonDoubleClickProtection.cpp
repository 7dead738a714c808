/*
 * Blocks a button for a delay after each accepted click. OnButtonClicked makes the button
 * non-interactable and starts Protect, which waits and then applies the wanted state held in
 * _enabled. While _protecting is set, SetButtonInteractable changes nothing, so the order in which
 * that flag and the button are changed matters. _generation ties each wait to the click that
 * started it.
 */
#include "platform/widgets/ButtonDoubleClickProtection.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

void ButtonDoubleClickProtection::SetButtonEnabled(bool enabled) {
    _enabled = enabled;
    SetButtonInteractable(enabled);
}

engine::Button* ButtonDoubleClickProtection::Button() {
    // A button once found is reused; while there is none, each call looks again.
    if (!_buttonLooked || !_button) {
        _buttonLooked = true;
        _button = engine::Ref<engine::Button>(GameObject().GetComponent<engine::Button>());
    }
    return _button.Get();
}

engine::SubscriptionId ButtonDoubleClickProtection::AddButtonClickedAction(
    std::function<void()> action) {
    engine::Button* button = Button();
    if (!action || button == nullptr)
        return {};
    return button->OnClick().AddListener(std::move(action));
}

void ButtonDoubleClickProtection::RemoveButtonClickedAction(engine::SubscriptionId action) {
    if (engine::Button* button = Button(); button != nullptr && action)
        button->OnClick().RemoveListener(action);
}

void ButtonDoubleClickProtection::RemoveAllOtherListeners() {
    if (engine::Button* button = Button()) {
        // This drops the protection's own handler too, so it must be registered again.
        button->OnClick().RemoveAllListeners();
        RegisterOwnHandler();
    }
}

void ButtonDoubleClickProtection::SetButtonInteractable(bool status) {
    // Refused while protecting, so that a caller cannot end the protection early; SetButtonEnabled
    // has stored the wish by then.
    if (!IsAlive() || IsDestroyRequested() || _protecting)
        return;
    engine::Button* button = Button();
    if (button == nullptr) {
        QuarloLogger::Warn("[ButtonDoubleClickProtection] Button component missing on " +
                           GameObject().Name() + ". Cannot set interactable.");
        return;
    }
    button->SetInteractable(status);
}

void ButtonDoubleClickProtection::Created() {
    RegisterOwnHandler();
}

void ButtonDoubleClickProtection::Enabled() {
    // Enabling also resets an earlier SetButtonEnabled(false).
    _enabled = true;
    _protecting = false;
    _doubleClickProtectionTask = engine::Task<void>();
}

void ButtonDoubleClickProtection::RegisterOwnHandler() {
    // Out and in again: registered once, ahead of the actions added later.
    if (engine::Button* button = Button()) {
        button->OnClick().RemoveListener(this, &ButtonDoubleClickProtection::OnButtonClicked);
        button->OnClick().AddListener(this, &ButtonDoubleClickProtection::OnButtonClicked);
    }
}

void ButtonDoubleClickProtection::OnButtonClicked() {
    if (_protecting)
        return;
    // Must come before _protecting is set, or SetButtonInteractable would return without doing
    // anything.
    SetButtonInteractable(false);
    _protecting = true;
    _doubleClickProtectionTask = Run(&ButtonDoubleClickProtection::Protect, this, ++_generation);
    engine::Forget(_doubleClickProtectionTask, "ButtonDoubleClickProtection");
}

engine::Task<void> ButtonDoubleClickProtection::Protect(uint64_t generation) {
    const int32_t ms = GeneralUtilities::ToMiliseconds(_clickProtectionDelay);
    co_await engine::Delay(engine::Milliseconds(ms));
    // An older wait may end during a newer protection: if click 1 is followed by a re-enable and
    // click 2, the wait numbered 1 leaves the flag alone.
    if (generation == _generation)
        _protecting = false;
    // The flag is cleared by now, so SetButtonInteractable goes through.
    if (!_protecting && _enabled)
        SetButtonInteractable(true);
}
