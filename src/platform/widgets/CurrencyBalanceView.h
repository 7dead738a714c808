#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "platform/common/QuarloEvent.h"
#include "platform/common/SerializedDictionary.h"
#include "platform/user/LoginActionRegistration.h"

namespace engine {
class Text;
}
class QuarloUserModel;
class Response;

// Shows one currency balance of the signed-in user, abbreviated, and rolls
// the number from the balance the player last saw to the current one. The
// last seen balance is stored per currency and user ("Currency{code}{user
// id}", decimal text), so that what was earned elsewhere (a match, another
// session) rolls up when the view next shows it; only the end of a roll
// stores it.
//
// It sets itself up after every successful login (RunOnLogin). A change
// while the view is inactive waits until it becomes active; a new change
// replaces the roll in progress. Rolls count in 64 bits and step once per
// frame over the duration that differenceToDuration gives for the size of
// the change: its thresholds are read in the order authored, and the first
// one at least as large as the change wins (defaultAnimationDuration when
// none is).
class CurrencyBalanceView : public engine::Component {
public:
    engine::Ref<engine::Text> balanceText;
    bool showLastSeenBalanceOnInit = true;
    // With showLastSeenBalanceOnInit: show the last seen balance only when
    // the current one is not lower.
    bool overrideShowLastSeenWhenDecreased = true;
    bool updateUsingAnimations = true;
    // "C", "G", "EG" or a good's currency key.
    std::string CurrencyType;
    float preAnimationDelay = 0;
    float defaultAnimationDuration = 1.5f;
    // Change size (at most) to roll seconds; keyData and valueData pair up.
    SerializedDictionary<int64_t, float> differenceToDuration;
    QuarloEvent OnBalanceAnimationStart;
    QuarloEvent OnBalanceAnimationEnded;

    // The currency's change listener.
    virtual void UpdateBalance();
    // The login set-up: shows the last seen or the current balance, and
    // follows the currency (creating it at 0, with a Warn line, when the
    // user lacks it).
    virtual void Initialize(const Response& response);
    virtual bool ShouldShowLastBalance();
    virtual int64_t GetCurrentBalance();
    virtual void SetBalanceText(int64_t balance);
    // Stops the roll in progress; rolls now when active, else when next
    // activated.
    virtual void PlayUpdateAnimation(int64_t lastSeenBalance, int64_t currentBalance);
    virtual engine::Routine AnimateBalanceUpdate(int64_t lastSeenBalance, int64_t currentBalance);
    // 0 for a change below 1, else the first authored threshold that covers
    // it, else defaultAnimationDuration.
    virtual float GetAnimationUpdateDurationByBalanceDiff(int64_t balanceDifference);
    virtual std::string GetUserLastSeenBalancePrefsKey();
    virtual void StoreCurrentBalanceInPrefs(int64_t currentBalance);
    // The stored balance; 0 when none is stored or what is stored is not a
    // decimal number (Warn line).
    virtual int64_t GetLastSeenBalanceFromPrefs();

    // Whether a roll has not ended yet: waiting for an activation, or running.
    bool HasDeferredRoll() const { return m_deferredRoll.has_value(); }

protected:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

private:
    static QuarloUserModel* User();
    std::optional<int64_t> StoredLastSeen();
    void Follow(QuarloUserModel& user);
    void StopFollowing();

    engine::RoutineHandle m_roll;
    std::string m_prefsKey;
    std::optional<std::pair<int64_t, int64_t>> m_deferredRoll;
    LoginActionRegistration m_onLogin;
    // The currency followed: its model's code and subscription.
    engine::SubscriptionId m_listener{};
    QuarloUserModel* m_followed = nullptr;
};
