/*
 * Holds the recharge numbers and turns each write of the cap or the remaining time into an event.
 * The constructor and UpdateCurrentModel share one path through the two private setters, while
 * UpdateRemainingRechargeTime touches the time alone. IsFull stores nothing: it compares the
 * user's balance at that moment with the cap.
 */
#include "lobby/EnergyRechargeModel.h"

#include "platform/common/ActionUtilities.h"
#include "platform/user/QuarloUserController.h"

EnergyRechargeModel::EnergyRechargeModel(int64_t energyRechargeCap,
                                         int64_t nextRechargeEnergyAmount, int64_t interval,
                                         int64_t remainingTimeToRecharge) {
    // The events are raised here too, but nobody can be subscribed yet, as they are members of the
    // object being built.
    UpdateCurrentModel(energyRechargeCap, nextRechargeEnergyAmount, interval,
                       remainingTimeToRecharge);
}

void EnergyRechargeModel::UpdateCurrentModel(int64_t energyRechargeCap,
                                             int64_t nextRechargeEnergyAmount, int64_t interval,
                                             int64_t remainingTimeToRecharge) {
    // Cap listeners run before the other values are stored, so one that reads the amount or the
    // time from the model still gets the previous ones.
    SetEnergyRechargeCap(energyRechargeCap);
    m_nextRechargeEnergyAmount = nextRechargeEnergyAmount;
    m_rechargeInterval = engine::SaturatedDuration(std::chrono::seconds(interval));
    SetRemainingRechargeTime(
        engine::SaturatedDuration(std::chrono::seconds(remainingTimeToRecharge)));
}

void EnergyRechargeModel::UpdateRemainingRechargeTime(engine::Duration newRemainingTime) {
    SetRemainingRechargeTime(newRemainingTime);
}

bool EnergyRechargeModel::IsFull() const {
    QuarloUserController* users = QuarloUserController::Instance();
    QuarloUserModel* user = users != nullptr ? users->UserModel() : nullptr;
    if (user == nullptr)
        return false;
    return user->GetBalance(ENERGY_CURRENCY) >= m_energyRechargeCap;
}

void EnergyRechargeModel::SetEnergyRechargeCap(int64_t cap) {
    m_energyRechargeCap = cap;
    ActionUtilities::SafeInvoke(OnRechargeableEnergyCapChange, cap);
}

void EnergyRechargeModel::SetRemainingRechargeTime(engine::Duration remaining) {
    m_remainingRechargeTime = remaining;
    ActionUtilities::SafeInvoke(OnEnergyRechargeTimerChange, remaining);
}
