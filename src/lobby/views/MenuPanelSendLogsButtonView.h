#pragma once

#include "lobby/views/MenuPanelButtonBaseView.h"

// The side menu's send-logs entry. With a debug panel it shows the panel's
// issue sheet (initialising a panel that is not yet, an invalid state worth
// an Error line). A build without one (every release build) files a bug
// report with the game server instead, so the tap still sends the logs.
class MenuPanelSendLogsButtonView : public MenuPanelButtonBaseView {
public:
    static constexpr const char* REPORT_TITLE = "Send Logs Clicked Menu Panel";
    static constexpr const char* REPORT_MESSAGE = "Send logs clicked in menu panel";
    static constexpr const char* NOT_INITIALIZED_ERROR =
        "The user wants to send logs while the debug panel is not initialized - invalid state.";

    void OnButtonClick() override;
};
