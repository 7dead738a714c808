/*
 * Logs that no ad is available and closes itself when shown; it also closes when told that an ad
 * ended, whatever the result.
 */
#include "messaging/popups/IMSInterstitialPopup.h"

#include "engine/tasks/Forget.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/logging/QuarloLogger.h"

void IMSInterstitialPopup::Show() {
    engine::Forget(ShowTask(), "IMSInterstitialPopup.Show");
}

engine::Task<void> IMSInterstitialPopup::ShowTask() {
    QuarloLogger::Error(NO_INTERSTITIAL_ERROR);
    // Itself, not the top popup: a queued interstitial would close another.
    CallClosePopupMethod();
    co_return;
}

void IMSInterstitialPopup::OnInterstitialClosed(bool /*shownSuccessfully*/) {
    CallClosePopupMethod();
}

// The base's Enabled is skipped when the wiring finds that this popup follows another popup view.
void IMSInterstitialPopup::Enabled() {
    if (!IMSPopupWiring::FollowsAnotherPopupView(*this))
        PopupView::Enabled();
}
