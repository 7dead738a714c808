/*
 * Fills the shop page that already sits on the popup's template and finishes the popup's setup
 * once that page reports back. InitPopup stores catalogue and user, then hands the page a
 * callback. OnPageInstantiated runs from it, marks the content loaded, sends the event and wires
 * the close button. Without a page the callback is not handed out, so none of these steps run.
 */
#include "messaging/popups/IMSCashierPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "messaging/IMSUtilities.h"
#include "messaging/popups/IIMSCashierBuyPage.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

IMSCashierPopup::IMSCashierPopup() : analyticsChannels{"Development", "Marketing", "IMS"} {}

void IMSCashierPopup::InitPopup(const Cashier* catalogue, QuarloPlatformUserModel* user) {
    cashier = catalogue ? std::optional<Cashier>(*catalogue) : std::nullopt;
    MPlatformUserModel = user;
    const auto pages =
        GameObject().GetComponentsInChildren<IIMSCashierBuyPage>(engine::IncludeInactive::Yes);
    if (pages.empty()) {
        QuarloLogger::Warn("IMSCashierPopup - the popup carries no buy page.");
        return;
    }
    // The page may call back after the popup is gone; the Ref is tested first, where a captured
    // this would dangle.
    engine::Ref<IMSCashierPopup> self(this);
    // Points at the member copy, not the caller's catalogue, so it stays valid after InitPopup
    // returns.
    pages.front()->FillCashierPage(cashier ? &*cashier : nullptr, [self] {
        if (self)
            self->OnPageInstantiated();
    });
}

void IMSCashierPopup::OnPageInstantiated() {
    wasContentLoaded = true;
    QO::C().Analytics().SendEvent(AnalyticsEvent(CREATED_EVENT, analyticsChannels), false);
    engine::Ref<IMSCashierPopup> self(this);
    if (engine::Button* button = IMSPopupWiring::WireButton(
            IMSUtilities::FindDeepChild(&Transform(), "CloseButton"), [self] {
                if (self)
                    self->CloseButtonClicked();
            }))
        m_close_button = engine::Ref<engine::Button>(button);
    if (auto* rect = GameObject().RectTransformOrNull())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
