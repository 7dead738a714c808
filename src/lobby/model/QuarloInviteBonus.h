#pragma once

#include <memory>
#include <vector>

#include "lobby/model/QuarloBonus.h"
#include "platform/user/QuarloPlatformUserModel.h"

// The bonus for friends who joined through the player's invitation; Inviters
// holds one user model (known by id only) per friend, in the server's order.
class QuarloInviteBonus : public QuarloBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::Invite; }

    std::vector<std::shared_ptr<QuarloPlatformUserModel>>& Inviters() { return m_inviters; }
    const std::vector<std::shared_ptr<QuarloPlatformUserModel>>& Inviters() const {
        return m_inviters;
    }

private:
    std::vector<std::shared_ptr<QuarloPlatformUserModel>> m_inviters;
};
