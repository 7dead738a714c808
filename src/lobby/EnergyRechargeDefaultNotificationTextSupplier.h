#pragma once

#include <string>
#include <vector>

#include "lobby/INotificationTextSupplier.h"

// The texts of the energy-full notification: a random pair of its two
// header and body lists (pair name "energy").
class EnergyRechargeDefaultNotificationTextSupplier : public INotificationTextSupplier {
public:
    EnergyRechargeDefaultNotificationTextSupplier();

    NotificationText GetNotificationText() override;

    const std::vector<std::string>& EnergyHeaders() const { return m_energyHeaders; }
    const std::vector<std::string>& EnergyBodies() const { return m_energyBodies; }

private:
    std::vector<std::string> m_energyHeaders;
    std::vector<std::string> m_energyBodies;
};
