/*
 * Splits closing into two paths by hasUserDataChanged: the base close, or a coroutine that
 * animates, removes the popup and then asks.
 */
#include "gondel/presentation/screens/VoskFlatAvatarSelectionPopup.h"

#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "ui/QuarloPopupsManager.h"

void VoskFlatAvatarSelectionPopup::CloseButtonPressed() {
    if (!hasUserDataChanged) {
        QuarloFlatAvatarSelectionPopup::CloseButtonPressed();
        return;
    }
    engine::Forget(Run(&VoskFlatAvatarSelectionPopup::CloseThenAsk, this),
                   "VoskFlatAvatarSelectionPopup.CloseButtonPressed");
}

engine::Task<void> VoskFlatAvatarSelectionPopup::CloseThenAsk() {
    // The animation is awaited first because the next step takes the popup out of the queue.
    co_await TaskUtils::DoTask(ClosePopupAnimation(), "ClosePopupAnimation()", TaskType::Animation);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->RemoveAllPopupsOfType(Name());
    // Asked even when there is no popups manager and the removal was skipped.
    ShowAreYouSurePopup();
}

void VoskFlatAvatarSelectionPopup::ShowAreYouSurePopup() {
    AskToSaveChanges(QuarloPopupAddMode::ShowImmediatelyOverCurrent);
}
