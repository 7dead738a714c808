#pragma once

#include <cstdint>
#include <functional>

#include "engine/events/Event.h"

// One balance of the signed-in user (coins, gems, energy, a good's count)
// with the event its views follow. OnBalanceChange is raised once per change
// of the value; an assignment of the current value raises nothing.
//
// Owned by QuarloUserModel; listeners hold no ownership and remove
// themselves by the id AddEventListener gave them. Main thread only.
class CurrencyModel {
public:
    explicit CurrencyModel(int64_t balance = 0) : m_balance(balance) {}
    CurrencyModel(const CurrencyModel&) = delete;
    CurrencyModel& operator=(const CurrencyModel&) = delete;

    int64_t Balance() const { return m_balance; }
    // Stores the value and, when it differs, raises OnBalanceChange (guarded,
    // one by one).
    void SetBalance(int64_t balance);
    // Adds with no bounds check (the user model bounds its own adds; this
    // one wraps nothing: an overflowing sum saturates), then raises when the
    // value changed.
    void AddBalance(int64_t balance);

    // Subscribes callback; a null id when callback is empty.
    engine::SubscriptionId AddEventListener(std::function<void()> callback);
    // Whether something was removed.
    bool RemoveEventListener(engine::SubscriptionId id);

    engine::Event<> OnBalanceChange;

private:
    int64_t m_balance = 0;
};
