/*
 * Routes a tap to the debug panel's issue sheet or, where no panel is available, to the bug report
 * controller.
 */
#include "lobby/views/MenuPanelSendLogsButtonView.h"

#include <string>

#include "device/Services.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"

void MenuPanelSendLogsButtonView::OnButtonClick() {
    const auto panel = device::Services::Current().DebugPanel;
    if (panel == nullptr || !panel->IsAvailable()) {
        QuarloBugReportController::Instance().TryReportIssue(REPORT_TITLE, REPORT_MESSAGE, "");
        return;
    }
    // This branch does not return: the panel is initialised late, the error is logged, and the tap
    // still reaches the issue sheet.
    if (!panel->IsInitialized()) {
        const QuarloConfig* config = QO::Config();
        panel->Initialize(config != nullptr ? config->game.debugPanelApiKey : std::string());
        QuarloLogger::Error(NOT_INITIALIZED_ERROR);
    }
    panel->ShowIssueSheet();
}
