#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

// The game's start-up screen: its contact-us button appears only after the
// player has waited a while, and a click reports the visit and opens the
// support page. Main thread only.
class StartupScreenView : public engine::Component {
public:
    static constexpr float TIME_TO_WAIT_SECONDS = 10.0f;
    static constexpr const char* SEND_LOGS_ON_GONDEL_SUPPORT =
        "BugReport_SendLogsOnGondelSupportClicked";
    static constexpr const char* REPORT_TITLE = "Contact Us Clicked Gondel Screen";
    static constexpr const char* REPORT_MESSAGE = "Contact Us clicked in Gondel Screen";
    static constexpr const char* DEBUG_PANEL_REPORT = "Support button clicked in Gondel Screen";
    static constexpr int SUPPORT_SUBJECT = 1;

    // Set in the scene; may be absent.
    engine::Ref<engine::GameObject> _supportButton;

    // Bound to the support button's click in the scene.
    void SupportButtonClicked();

protected:
    void Enabled() override;

private:
    engine::Task<void> SupportIconStartTimer();
    engine::Task<void> SupportIconTimer();
    void SendLogsToDebugPanel();
};
