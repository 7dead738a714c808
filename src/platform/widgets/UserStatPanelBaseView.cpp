/*
 * Start looks up the current user's statistics through the controller and hands them to the
 * subclass's SetStatsView, which can write its formatted figure with Show.
 */
#include "platform/widgets/UserStatPanelBaseView.h"

#include <string>

#include "engine/ui/Text.h"
#include "platform/user/QuarloUserController.h"
#include "platform/user/QuarloUserModel.h"

void UserStatPanelBaseView::Start() {
    QuarloUserController* users = QuarloUserController::Instance();
    QuarloUserModel* user = users ? users->UserModel() : nullptr;
    if (user && user->Stats())
        SetStatsView(*user->Stats());
}

void UserStatPanelBaseView::Show(const std::string& value) {
    if (_text)
        _text->SetText(value);
}
