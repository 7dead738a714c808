#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "messaging/popups/IMSGoodsViewPopup.h"
#include "purchasing/Cashier.h"

class IIMSCashierBuyPage;

// The shop's buy page in a message popup ("CR"): nothing is downloaded; the
// page on the popup's own template is filled with the current catalogue.
// Once the page placed its content it reports "IMS:Cashier_created" and its
// "CloseButton" becomes the popup's close button.
class IMSCashierPopup : public IMSGoodsViewPopup {
public:
    static constexpr const char* CREATED_EVENT = "IMS:Cashier_created";

    IMSCashierPopup();

    using IMSGoodsViewPopup::InitPopup;
    // Stores both (the catalogue copied) and fills the buy page.
    void InitPopup(const Cashier* cashier, QuarloPlatformUserModel* user);

    std::vector<std::string> analyticsChannels;
    std::optional<Cashier> cashier;
    engine::Ref<engine::Transform> container;

protected:
    std::string PopupTypeName() const override { return "IMSCashierPopup"; }

private:
    void OnPageInstantiated();
};
