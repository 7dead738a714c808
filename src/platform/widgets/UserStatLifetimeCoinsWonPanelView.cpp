/*
 * Ignores the statistics passed in and reads the award total from the user model; without a
 * controller or user model the text keeps its content.
 */
#include "platform/widgets/UserStatLifetimeCoinsWonPanelView.h"

#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/user/QuarloUserController.h"
#include "platform/user/QuarloUserModel.h"

void UserStatLifetimeCoinsWonPanelView::SetStatsView(const UserStatsModel&) {
    QuarloUserController* users = QuarloUserController::Instance();
    if (QuarloUserModel* user = users ? users->UserModel() : nullptr)
        Show(QuarloNumericFormattingExtensions::FormatAbbreviation(user->LifetimeCoinsAwarded()));
}
