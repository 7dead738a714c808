/*
 * Keeps a balance and reports its changes; AddBalance goes through SetBalance, so both share one
 * comparison and one event.
 */
#include "platform/user/CurrencyModel.h"

#include <limits>

#include "platform/common/ActionUtilities.h"

void CurrencyModel::SetBalance(int64_t balance) {
    if (balance == m_balance)
        return;
    // Stored before the event, so a listener that reads Balance sees the new value.
    m_balance = balance;
    ActionUtilities::SafeInvoke(OnBalanceChange);
}

void CurrencyModel::AddBalance(int64_t balance) {
    int64_t sum = 0;
    // Adding 5 at the int64_t maximum yields the maximum again, which SetBalance treats as no
    // change.
    if (__builtin_add_overflow(m_balance, balance, &sum))
        sum =
            balance > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    SetBalance(sum);
}

engine::SubscriptionId CurrencyModel::AddEventListener(std::function<void()> callback) {
    return OnBalanceChange.Add(std::move(callback));
}

bool CurrencyModel::RemoveEventListener(engine::SubscriptionId id) {
    return OnBalanceChange.Remove(id);
}
