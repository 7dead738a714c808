#pragma once

#include "messaging/popups/IMSGoodsViewPopup.h"

// The popup of a bonus zone ("BO"). Content of version 3 (a child "Version"
// whose first child is named 3) shows the goods of the zone's first action
// on the panel they fit, with the coins as "<sprite=0>2,500"; the panel's
// "Button" and the content's "actionBtn" run the zone's first action. Other
// versions show the content as it comes.
class IMSBonusPopup : public IMSGoodsViewPopup {
public:
    // ExecuteAction(zone, 0) on the platform controller.
    void ButtonClicked() override;

protected:
    void InstantiateContent() override;
    std::string PopupTypeName() const override { return "IMSBonusPopup"; }

private:
    void ReadVersion();
    void FillPanel();
};
