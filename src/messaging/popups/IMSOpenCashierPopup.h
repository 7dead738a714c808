#pragma once

#include <optional>

#include "messaging/popups/IMSPopup.h"
#include "purchasing/Cashier.h"

// The popup of an open-cashier zone ("OC"): the zone's content with the best
// bonus percentage of the shop catalogue in "BonusContainer"/"BonusText";
// its action button opens the cashier popup in place of the top popup. The
// catalogue must be set before the content is placed.
class IMSOpenCashierPopup : public IMSPopup {
public:
    using IMSPopup::InitPopup;
    // Sets the catalogue (copied; none leaves the container hidden).
    void InitPopup(const Cashier* cashier);
    // ShowPopup_IMSCashierPopup with ShowImmediatelyAndRemoveOther, not
    // awaited.
    void ButtonClicked() override;

    // The largest PercentageMore of the catalogue's packages, 0 when none.
    static int32_t BestPercentageMore(const Cashier* cashier);

    std::optional<Cashier> m_cashier;

protected:
    void InstantiateContent() override;
    std::string PopupTypeName() const override { return "IMSOpenCashierPopup"; }
};
