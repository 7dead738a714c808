#pragma once

#include "platform/user/IQuarloUser.h"

class QuarloPlatformUserModel;
class UserStatsModel;

// The game's view of the signed-in user, over the platform's model (which
// must outlive it; the user controller replaces both at every login).
class GondelUser : public IQuarloUser {
public:
    explicit GondelUser(const QuarloPlatformUserModel& model) : m_model(model) {}

    bool NeverPlayed() const override;
    const UserStatsModel* Stats() const override;

private:
    const QuarloPlatformUserModel& m_model;
};
