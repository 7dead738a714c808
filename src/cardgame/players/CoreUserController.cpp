/*
 * Registers a login callback on construction and takes the user pointer anew at each login; the
 * response is not read, as the user comes from the locator.
 */
#include "cardgame/players/CoreUserController.h"

#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/Response.h"

CoreUserController::CoreUserController() {
    m_onLogin.Register([this](const Response& response) { OnLogin(response); }, LOGIN_PRIORITY);
}

CoreUserController::~CoreUserController() = default;

void CoreUserController::OnLogin(const Response& /*response*/) {
    QuarloUser = QO::M().User();
}
