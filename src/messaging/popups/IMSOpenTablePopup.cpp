/*
 * Runs the open-table zone's action for the pressed button, rebuilds the content when SetData
 * brings new values, and offers RunTimer, a countdown on a duration that the caller starts and
 * feeds.
 */
#include "messaging/popups/IMSOpenTablePopup.h"

#include <chrono>
#include <optional>
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "messaging/QuarloIMSController.h"
#include "platform/common/DateUtils.h"

void IMSOpenTablePopup::ButtonClicked(int32_t index) {
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->ExecuteAction(m_iZone, index, std::nullopt, nullptr);
}

void IMSOpenTablePopup::SetData(std::shared_ptr<IMSInteractionZone> zone,
                                QuarloPlatformUserModel* user, bool forQuestOpenTable) {
    m_iZone = std::move(zone);
    MPlatformUserModel = user;
    m_forQuestOpenTable = forQuestOpenTable;
    InstantiateContent();
}

engine::Routine IMSOpenTablePopup::RunTimer(engine::Duration remaining,
                                            engine::Ref<engine::Text> text) {
    std::optional<double> previous;
    while (true) {
        const double now = engine::Time::RealtimeSinceStartup();
        // Subtracts the measured time, not a fixed second, so late steps do not add up: 90 s
        // resumed after 1.5 s leaves 88.5 s. The first pass has no previous reading and shows the
        // full duration.
        if (previous)
            remaining -= std::chrono::duration_cast<engine::Duration>(
                std::chrono::duration<double>(now - *previous));
        previous = now;
        if (remaining < engine::Duration::zero())
            co_return;
        if (text)
            text->SetText(DateUtils::TimespanToDate_Short(remaining));
        co_yield engine::WaitSecondsRealtime{1};
    }
}
