/*
 * Passes the button click to the controller as the zone's action 0, and drops it when there is no
 * controller.
 */
#include "messaging/popups/IMSBundlePopup.h"

#include "messaging/QuarloIMSController.h"

void IMSBundlePopup::ButtonClicked() {
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->ExecuteAction(m_iZone, 0, std::nullopt, nullptr);
}
