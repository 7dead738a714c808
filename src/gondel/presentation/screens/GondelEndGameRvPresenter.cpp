/*
 * Decides at start whether the video button's object is visible, from the match result and the
 * zones at the location. SetDidPlayerWin must be called before Start, because the flag defaults to
 * false and a later change is not looked at again.
 */
#include "gondel/presentation/screens/GondelEndGameRvPresenter.h"

#include "engine/core/GameObject.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

void GondelEndGameRvPresenter::Start() {
    AbstractPresenter::Start();
    UpdateButtonsVisibility();
}

void GondelEndGameRvPresenter::UpdateButtonsVisibility() {
    // Hidden first, so each early exit leaves it hidden.
    GameObject().SetActive(false);
    if (!_didPlayerWin) {
        QuarloLogger::Debug("player lost, no RV button");
        return;
    }
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims != nullptr && ims->Model().HasBanners(VIDEO_ZONE_LOCATION)) {
        const auto zones = ims->Model().GetBannersByLocation(VIDEO_ZONE_LOCATION);
        // An empty list or a null first zone falls through to the final log line.
        rewardedVideoZone = zones.empty() ? nullptr : zones.front();
        if (rewardedVideoZone != nullptr) {
            GameObject().SetActive(true);
            QO::C().Pellix().NotifyRewardedVideoButtonShown(BUTTON_PLACEMENT);
            return;
        }
    } else {
        rewardedVideoZone = nullptr;
    }
    QuarloLogger::Debug("no RV banner location found");
}
