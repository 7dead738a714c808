/*
 * Rebuilds the wrapper at construction and after the base has handled each login, because a
 * GondelUser stays bound to one model.
 */
#include "gondel/lobby/root/GondelUserController.h"

GondelUserController::GondelUserController() {
    WrapUser();
}

void GondelUserController::WrapUser() {
    GondelUser = QuarloUser != nullptr ? std::make_unique<::GondelUser>(*QuarloUser) : nullptr;
}

void GondelUserController::OnLogin(const Response& response) {
    CoreUserController::OnLogin(response);
    WrapUser();
}
