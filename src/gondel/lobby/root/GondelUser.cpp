/*
 * Forwards both questions to the platform model, so answers follow its current state.
 */
#include "gondel/lobby/root/GondelUser.h"

#include "platform/user/QuarloPlatformUserModel.h"

bool GondelUser::NeverPlayed() const {
    return m_model.NeverPlayed();
}

const UserStatsModel* GondelUser::Stats() const {
    return m_model.Stats();
}
