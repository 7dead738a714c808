/*
 * Hides the support button when the screen is enabled and shows it again after a fixed wait. A
 * click files a report, may also send one to the debug panel, and then opens the support page.
 */
#include "gondel/lobby/StartupScreenView.h"

#include "device/Services.h"
#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/rest/QuarloBugReportController.h"

void StartupScreenView::Enabled() {
    // With no button set there is nothing to reveal, so no timer starts.
    if (!_supportButton)
        return;
    _supportButton->SetActive(false);
    engine::Forget(Run(&StartupScreenView::SupportIconStartTimer, this),
                   "StartupScreenView.SupportIconStartTimer");
}

engine::Task<void> StartupScreenView::SupportIconStartTimer() {
    co_await SupportIconTimer();
    // Tested again because the button may have gone during the wait.
    if (_supportButton)
        _supportButton->SetActive(true);
}

engine::Task<void> StartupScreenView::SupportIconTimer() {
    (void)co_await engine::Delay(engine::Seconds(TIME_TO_WAIT_SECONDS));
}

void StartupScreenView::SupportButtonClicked() {
    QuarloBugReportController::Instance().TryReportIssue(REPORT_TITLE, REPORT_MESSAGE, "");
    SendLogsToDebugPanel();
    QuarloWebExternalController::OpenSupportPage(SUPPORT_SUBJECT, "");
}

void StartupScreenView::SendLogsToDebugPanel() {
    // The flag defaults to false, so without a configured value nothing goes to the panel; the
    // support page opens either way.
    if (!QO::C().RemoteConfigProvider().GetBool(SEND_LOGS_ON_GONDEL_SUPPORT, false))
        return;
    const auto panel = device::Services::Current().DebugPanel;
    if (panel == nullptr || !panel->IsAvailable())
        return;
    QuarloBugReportController::Instance().ReportIssueDebugPanel(DEBUG_PANEL_REPORT);
}
