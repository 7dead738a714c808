#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
}

// Keeps a button from being clicked again for a while: a click makes the
// button non-interactable for ClickProtectionDelay seconds of game time
// (1.5 by default), then interactable again unless SetButtonEnabled(false) came
// meanwhile. Its own click handler is registered ahead of every action
// added through AddButtonClickedAction; those still run on the protected
// click itself. Reach it through ButtonUtils::GetButtonDoubleClickProtection.
//
// While a protection runs, interactable changes only store the wanted state
// (ButtonEnabled), which the end of the protection applies. Enabling the component
// again forgets a protection cut short by disabling.
class ButtonDoubleClickProtection : public engine::Component {
public:
    static constexpr float DEFAULT_CLICK_PROTECTION_DELAY = 1.5f;

    float ClickProtectionDelay() const { return _clickProtectionDelay; }
    void SetClickProtectionDelay(float seconds) { _clickProtectionDelay = seconds; }

    // The wanted interactable state (the design's `Enabled`; renamed since
    // Component owns Enabled and SetEnabled). Setting it applies it unless a
    // protection is running.
    bool ButtonEnabled() const { return _enabled; }
    void SetButtonEnabled(bool enabled);

    // The button on this object (found on first use), or null.
    engine::Button* Button();

    // Adds action to the button's click event, after the protection's own
    // handler. An empty action adds nothing (null id).
    engine::SubscriptionId AddButtonClickedAction(std::function<void()> action);
    // Removes an action added by AddButtonClickedAction (a null id: nothing).
    void RemoveButtonClickedAction(engine::SubscriptionId action);
    // Drops every click action added at run time, then registers the
    // protection's own handler again. Actions a template bound stay.
    void RemoveAllOtherListeners();

    // Sets the button's interactable flag, unless a protection is running;
    // without a button, a Warn line.
    void SetButtonInteractable(bool status);

    // Whether a protection is running now.
    bool IsProtecting() const { return _protecting; }

protected:
    void Created() override;
    void Enabled() override;

private:
    void RegisterOwnHandler();
    void OnButtonClicked();
    engine::Task<void> Protect(uint64_t generation);

    float _clickProtectionDelay = DEFAULT_CLICK_PROTECTION_DELAY;
    bool _enabled = true;
    engine::Ref<engine::Button> _button;
    bool _buttonLooked = false;
    // The running protection; a newer one (after a re-enable) takes over the
    // record, so an older one ending does not end it.
    engine::Task<void> _doubleClickProtectionTask;
    bool _protecting = false;
    uint64_t _generation = 0;
};
