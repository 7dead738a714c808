/*
 * Waits for a login, then sets the mark once from the social connection state. WaitForLogin turns
 * the user controller's login callback into something a coroutine can await, by way of a
 * completion source.
 */
#include "lobby/views/MenuPanelButtonSocialNotificationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/locator/QO.h"
#include "platform/social/QuarloSocialController.h"
#include "platform/user/QuarloUserController.h"

void MenuPanelButtonSocialNotificationComponent::Start() {
    engine::Forget(Run(&MenuPanelButtonSocialNotificationComponent::SetNotification, this),
                   "MenuPanelButtonSocialNotificationComponent.SetNotification");
}

engine::Task<void> MenuPanelButtonSocialNotificationComponent::SetNotification() {
    auto login = WaitForLogin();
    co_await login;
    if (notification)
        notification->SetActive(!QO::C().Get<QuarloSocialController>().IsAnySocialConnected());
}

engine::Task<void> MenuPanelButtonSocialNotificationComponent::WaitForLogin() {
    QuarloUserController* users = QuarloUserController::Instance();
    // With no user controller there is no login to wait for, so SetNotification goes straight on
    // to set the mark.
    if (users == nullptr)
        co_return;
    engine::TaskCompletionSource<void> loggedIn;
    // The callback holds its own copy of the source, and TrySetResult tolerates being called
    // again.
    const auto id =
        users->RunOnLogin([loggedIn](const Response&) { loggedIn.TrySetResult(); }, 100);
    auto done = loggedIn.Task();
    co_await done;
    // Looked up afresh, because the controller held before the wait may be gone by now.
    if (QuarloUserController* current = QuarloUserController::Instance())
        current->RemoveRunOnLogin(id);
}
