#pragma once

#include "engine/core/Duration.h"
#include "engine/tasks/Routine.h"
#include "messaging/popups/IMSPopup.h"

// The popup of an open-table zone ("OT"): the zone's content, whose buttons
// (wired on the popup's template) run the zone's action at their index; the
// content's own "actionBtn" does nothing for this kind.
class IMSOpenTablePopup : public IMSPopup {
public:
    // ExecuteAction(zone, index) on the controller.
    void ButtonClicked(int32_t index);
    using IMSPopup::ButtonClicked;
    // Stores the three values and places the content when it is there.
    void SetData(std::shared_ptr<IMSInteractionZone> zone, QuarloPlatformUserModel* user,
                 bool forQuestOpenTable);
    // Writes remaining as "00:01:30" into text, then once a real-time second
    // one second less, until it runs below zero. Not started by the popup.
    engine::Routine RunTimer(engine::Duration remaining, engine::Ref<engine::Text> text);

    bool ForQuestOpenTable() const { return m_forQuestOpenTable; }

protected:
    std::string PopupTypeName() const override { return "IMSOpenTablePopup"; }

private:
    bool m_forQuestOpenTable = false;
};
