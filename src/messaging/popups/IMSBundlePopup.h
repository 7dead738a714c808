#pragma once

#include "messaging/popups/IMSPopup.h"

// The asset-bundle popup of a zone whose template no other kind claims: its
// action button runs the zone's first action.
class IMSBundlePopup : public IMSPopup {
public:
    // ExecuteAction(zone, 0) on the platform controller.
    void ButtonClicked() override;

protected:
    std::string PopupTypeName() const override { return "IMSBundlePopup"; }
};
