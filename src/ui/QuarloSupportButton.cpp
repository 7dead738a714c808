/*
 * Turns a click into a bug report followed by the support page. Start hooks Redirect to the
 * button's double-click protection, and does nothing if the object has no button.
 */
#include "ui/QuarloSupportButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void QuarloSupportButton::Start() {
    button = engine::Ref<engine::Button>(GameObject().GetComponent<engine::Button>());
    if (!button)
        return;
    // The click action tests this reference before calling Redirect instead of holding a bare this
    // pointer.
    engine::Ref<QuarloSupportButton> self(this);
    ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction([self] {
        if (self)
            self->Redirect();
    });
}

void QuarloSupportButton::Redirect() {
    QuarloBugReportController::Instance().TryReportIssue(REPORT_TITLE, REPORT_MESSAGE,
                                                         REPORT_DESCRIPTION);
    QuarloWebExternalController::OpenSupportPage(SUPPORT_SUBJECT, "");
}
