/*
 * Looks up the FAQ address at the tap and opens it.
 */
#include "lobby/views/MenuPanelFAQsButtonView.h"

#include "platform/app/QuarloWebExternalController.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/ServerEnvironment.h"

void MenuPanelFAQsButtonView::OnButtonClick() {
    const ServerEnvironment* env = QuarloEnvController::Instance().CurrentEnv();
    // The null test must come first, since the address is read through env.
    if (env == nullptr || env->URLs().FAQPage().empty())
        return;
    QuarloWebExternalController::OpenUrl(env->URLs().FAQPage());
}
