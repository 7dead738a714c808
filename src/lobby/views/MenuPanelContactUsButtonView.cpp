/*
 * Hands a tap on the entry to the web controller.
 */
#include "lobby/views/MenuPanelContactUsButtonView.h"

#include "platform/app/QuarloWebExternalController.h"

void MenuPanelContactUsButtonView::OnButtonClick() {
    QuarloWebExternalController::OpenSupportPage(1, "");
}
