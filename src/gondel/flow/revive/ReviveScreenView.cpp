/*
 * Plays a screen's show and close; whether the show event has a listener decides if the match
 * record goes out and if the close raises its event and waits.
 */
#include "gondel/flow/revive/ReviveScreenView.h"

#include "engine/core/Duration.h"
#include "engine/tasks/Waits.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void ReviveScreenView::OnScreenShow() {
    QO::C().Haptics().PlayPreset(_androidHaptics, _iosHaptics);
    if (HasShowListeners())
        onScreenShow.Invoke(_gameDataProvider);
}

engine::Task<void> ReviveScreenView::OnScreenClose() {
    return Run(&ReviveScreenView::CloseBody, this);
}

// Both counts are added, so one listener of either kind is enough to make this more than a plain
// page.
bool ReviveScreenView::HasShowListeners() const {
    return onScreenShow.PersistentCount() + onScreenShow.ListenerCount() > 0;
}

engine::Task<void> ReviveScreenView::CloseBody() {
    if (!HasShowListeners())
        co_return;
    onScreenClose.Invoke();
    co_await engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayAfterClosing)));
}
