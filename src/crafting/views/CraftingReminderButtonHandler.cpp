/*
 * Ties the enter button's reminder to the lobby's entry animation and to popups. The entry hook
 * removes itself when it fires, and the popup hook takes its place until the component is
 * disabled.
 */
#include "crafting/views/CraftingReminderButtonHandler.h"

#include "crafting/views/CraftingEnterButtonView.h"
#include "engine/tasks/Forget.h"
#include "lobby/ILobbyEntryAnimation.h"
#include "ui/QuarloPopupsManager.h"

void CraftingReminderButtonHandler::Enabled() {
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Add(
        this, &CraftingReminderButtonHandler::StartReminderFlow);
}

void CraftingReminderButtonHandler::Disabled() {
    // Both hooks are removed here because either stage may be current: still waiting for the
    // entry, or already following popups.
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Remove(
        this, &CraftingReminderButtonHandler::StartReminderFlow);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Remove(this, &CraftingReminderButtonHandler::CancelReminderFlow);
}

void CraftingReminderButtonHandler::StartReminderFlow() {
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Remove(
        this, &CraftingReminderButtonHandler::StartReminderFlow);
    if (enterButtonView)
        engine::Forget(enterButtonView->StartReminderFlow(true), "CraftingReminderButtonHandler");
    // Added after the flow has started, so a popup has a reminder to cancel. It stays in place
    // after the first popup, and later ones call CancelReminder again.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnPopupShow.Add(this, &CraftingReminderButtonHandler::CancelReminderFlow);
}

void CraftingReminderButtonHandler::CancelReminderFlow(engine::GameObject*) {
    if (enterButtonView)
        enterButtonView->CancelReminder();
}
