#pragma once

#include <cstdint>

#include "engine/core/Duration.h"
#include "engine/events/Event.h"

// The state of the energy recharge: the cap below which energy recharges,
// the energy one recharge grants, the interval between recharges and the
// time left until the next one. The balance itself is the user model's "EG"
// currency, read by IsFull.
//
// Setting the cap or the remaining time raises its event through the safe
// invoke, also when the value is unchanged; UpdateCurrentModel raises the
// cap event, then the timer event. Main thread only.
class EnergyRechargeModel {
public:
    static constexpr const char* ENERGY_CURRENCY = "EG";

    // Times in whole seconds.
    EnergyRechargeModel(int64_t energyRechargeCap, int64_t nextRechargeEnergyAmount,
                        int64_t interval, int64_t remainingTimeToRecharge);
    EnergyRechargeModel(const EnergyRechargeModel&) = delete;
    EnergyRechargeModel& operator=(const EnergyRechargeModel&) = delete;

    void UpdateCurrentModel(int64_t energyRechargeCap, int64_t nextRechargeEnergyAmount,
                            int64_t interval, int64_t remainingTimeToRecharge);
    void UpdateRemainingRechargeTime(engine::Duration newRemainingTime);

    int64_t EnergyRechargeCap() const { return m_energyRechargeCap; }
    int64_t NextRechargeEnergyAmount() const { return m_nextRechargeEnergyAmount; }
    engine::Duration RechargeInterval() const { return m_rechargeInterval; }
    engine::Duration RemainingRechargeTime() const { return m_remainingRechargeTime; }
    // The user's "EG" balance is at least the cap. A user without "EG"
    // reads -1 (Error line), so that counts as not full for a cap of 0 or
    // more; without a user model it is not full either.
    bool IsFull() const;

    engine::Event<int64_t> OnRechargeableEnergyCapChange;
    engine::Event<engine::Duration> OnEnergyRechargeTimerChange;

private:
    void SetEnergyRechargeCap(int64_t cap);
    void SetRemainingRechargeTime(engine::Duration remaining);

    int64_t m_energyRechargeCap = 0;
    int64_t m_nextRechargeEnergyAmount = 0;
    engine::Duration m_rechargeInterval{};
    engine::Duration m_remainingRechargeTime{};
};
