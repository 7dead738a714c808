#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

// The mark on the side menu's button that invites the player to connect a
// social service: after the login (at once when one is done), shown
// exactly while no service is signed in. Main thread only.
class MenuPanelButtonSocialNotificationComponent : public engine::Component {
public:
    // Waits for the login, then sets the mark; runs on by itself.
    engine::Task<void> SetNotification();
    // Completes at the next login, at once when one has completed.
    engine::Task<void> WaitForLogin();

    // Template field.
    engine::Ref<engine::GameObject> notification;

protected:
    void Start() override;
};
