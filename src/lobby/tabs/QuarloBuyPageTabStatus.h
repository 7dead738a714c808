#pragma once

#include "lobby/tabs/BuyPageTabStatus.h"

// The platform's buy page tab status: the badge shows while the hourly bonus
// can be claimed, and follows its entitlement as it changes (held once);
// selecting the tab does not clear it. No bonus model or no hourly bonus:
// no badge.
class QuarloBuyPageTabStatus : public BuyPageTabStatus {
public:
    bool GetNotificationStatus() override;

private:
    void OnIsEntitledChange(bool status);
};
