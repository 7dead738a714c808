#include "gondel/lobby/root/GondelUserController.h"

void GondelUserController::OnLogin(const Response& response) {
    CoreUserController::OnLogin(response);
    GondelUser = QuarloUser != nullptr ? std::make_unique<::GondelUser>(*QuarloUser) : nullptr;
}
