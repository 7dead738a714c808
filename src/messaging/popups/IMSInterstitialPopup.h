#pragma once

#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

// The popup of an interstitial zone ("IA"). No interstitial ad is offered on
// this platform, so it says so and closes itself as soon as it is shown.
class IMSInterstitialPopup : public PopupView {
public:
    static constexpr const char* NO_INTERSTITIAL_ERROR = "No interstitial available";

    // Logs NO_INTERSTITIAL_ERROR and closes this popup (not awaited).
    void Show();
    // The ad ended: closes this popup.
    void OnInterstitialClosed(bool shownSuccessfully);

protected:
    void Enabled() override;

private:
    engine::Task<void> ShowTask();
};
