/*
 * Keeps a currency label in step with the signed-in user's balance, using a stored "last seen"
 * number as the starting point of a rolling animation. A login runs Initialize, which fixes the
 * prefs key, subscribes to the user's model and shows a first number; later changes arrive through
 * UpdateBalance, which either writes the new balance at once or hands a pair of balances to
 * PlayUpdateAnimation. That pair stays in m_deferredRoll until the routine has finished, and
 * Enabled uses it to start an interrupted roll again. Prefs are read and written under m_prefsKey,
 * so Initialize has to come before any of those calls.
 */
#include "platform/widgets/CurrencyBalanceView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloUserController.h"
#include "platform/user/QuarloUserModel.h"

namespace {

// Accepts the text only when the whole of it is one number in the int64_t range: "12x" stops
// early, "+5" and " 5" do not parse with from_chars, and a number too large comes back as an
// error. All of these give nullopt.
std::optional<int64_t> ParseDecimal(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// from + t x (to - from), truncated towards zero, for t in [0, 1): in long
// double, so that balances beyond 32 bits roll through true values, and
// kept between the two ends.
int64_t Between(int64_t from, int64_t to, long double t) {
    const long double span = static_cast<long double>(to) - static_cast<long double>(from);
    const long double step = t * span;
    // Rounding goes towards zero in both directions, so a falling balance does not run ahead of
    // its roll: from 100 to 50 at t = 0.25 the step is -12.5, cut to -12, which shows 88.
    const long double truncated = step < 0 ? -std::floor(-step) : std::floor(step);
    const long double value = static_cast<long double>(from) + truncated;
    const long double low = static_cast<long double>(std::min(from, to));
    const long double high = static_cast<long double>(std::max(from, to));
    return static_cast<int64_t>(std::clamp(value, low, high));
}

}  // namespace

// Registers for logins once, for the life of the view. The callback tests its Ref before using it,
// and Destroyed removes the registration.
void CurrencyBalanceView::Created() {
    const engine::Ref<CurrencyBalanceView> self(this);
    m_onLogin.Register([self](const Response& response) {
        if (self)
            self->Initialize(response);
    });
}

void CurrencyBalanceView::Destroyed() {
    m_onLogin.Remove();
    StopFollowing();
}

void CurrencyBalanceView::Enabled() {
    // A pair still held here means that its roll never reached its end. The roll starts over from
    // its first balance, with the delay and the start event again; the old routine is stopped
    // first so that two rolls never write the label in turn.
    if (m_deferredRoll) {
        StopRoutine(m_roll);
        m_roll = StartRoutine(AnimateBalanceUpdate(m_deferredRoll->first, m_deferredRoll->second));
    }
}

QuarloUserModel* CurrencyBalanceView::User() {
    QuarloUserController* users = QuarloUserController::Instance();
    return users ? users->UserModel() : nullptr;
}

void CurrencyBalanceView::Follow(QuarloUserModel& user) {
    // A later login sets the view up again: one subscription at a time.
    StopFollowing();
    const engine::Ref<CurrencyBalanceView> self(this);
    m_listener = user.AddCurrencyChangeListener(CurrencyType, [self] {
        if (self)
            self->UpdateBalance();
    });
    m_followed = &user;
}

// Unsubscribes only when the followed model is still the current user's, comparing addresses
// without dereferencing m_followed. The fields are cleared either way, so a second call does
// nothing.
void CurrencyBalanceView::StopFollowing() {
    // The model of an earlier login may be gone; only the current one is
    // reachable.
    QuarloUserModel* user = User();
    if (user && user == m_followed && m_listener != engine::SubscriptionId{})
        user->RemoveCurrencyChangeListener(CurrencyType, m_listener);
    m_listener = {};
    m_followed = nullptr;
}

void CurrencyBalanceView::Initialize(const Response&) {
    QuarloUserModel* user = User();
    if (!user)
        return;
    // Must precede the prefs calls below, which all use this key. It stays fixed until the next
    // Initialize.
    m_prefsKey = GetUserLastSeenBalancePrefsKey();
    if (user->HasCurrencyType(CurrencyType)) {
        Follow(*user);
        if (ShouldShowLastBalance()) {
            // Nothing rolls yet, and the current balance is not stored: with 100 stored and 150
            // owned the label shows 100, and the next UpdateBalance rolls it from 100 to 150.
            SetBalanceText(GetLastSeenBalanceFromPrefs());
        } else {
            const int64_t current = GetCurrentBalance();
            SetBalanceText(current);
            StoreCurrentBalanceInPrefs(current);
        }
        return;
    }
    // The zero is written to the model before Follow subscribes, so this write does not reach the
    // subscription made on the line after it.
    SetBalanceText(0);
    user->SetBalance(CurrencyType, 0);
    Follow(*user);
    QuarloLogger::Warn("Attempted to initialize currency view with missing type '" + CurrencyType +
                       "'. Added as new currency to compensate.");
}

bool CurrencyBalanceView::ShouldShowLastBalance() {
    if (!showLastSeenBalanceOnInit)
        return false;
    const std::optional<int64_t> lastSeen = StoredLastSeen();
    // With 500 stored and 300 owned, the override makes this false, and Initialize then shows 300
    // and stores it as the new last seen balance. An equal balance still counts as not decreased.
    return lastSeen && (!overrideShowLastSeenWhenDecreased || GetCurrentBalance() >= *lastSeen);
}

int64_t CurrencyBalanceView::GetCurrentBalance() {
    QuarloUserModel* user = User();
    return user ? user->GetBalance(CurrencyType) : 0;
}

void CurrencyBalanceView::SetBalanceText(int64_t balance) {
    if (balanceText)
        balanceText->SetText(QuarloNumericFormattingExtensions::FormatAbbreviation(balance));
}

void CurrencyBalanceView::UpdateBalance() {
    const int64_t current = GetCurrentBalance();
    if (!updateUsingAnimations) {
        SetBalanceText(current);
        StoreCurrentBalanceInPrefs(current);
        return;
    }
    // The start is the stored balance, not the number on the label. As a roll stores its target
    // only at its end, a change to 250 in the middle of a roll from 100 to 200 starts again at 100
    // and runs to 250.
    const int64_t lastSeen = GetLastSeenBalanceFromPrefs();
    SetBalanceText(lastSeen);
    if (lastSeen != current)
        PlayUpdateAnimation(lastSeen, current);
}

void CurrencyBalanceView::PlayUpdateAnimation(int64_t lastSeenBalance, int64_t currentBalance) {
    StopRoutine(m_roll);
    m_roll = {};
    // Kept until the roll ends, so that a deactivation cuts it off only
    // until the next activation, which plays this roll and no older one.
    m_deferredRoll = std::pair{lastSeenBalance, currentBalance};
    if (GameObject().ActiveInHierarchy() && IsEnabled())
        m_roll = StartRoutine(AnimateBalanceUpdate(lastSeenBalance, currentBalance));
}

engine::Routine CurrencyBalanceView::AnimateBalanceUpdate(int64_t lastSeenBalance,
                                                          int64_t currentBalance) {
    // The size of the change, which may not fit in 64 signed bits.
    const uint64_t size =
        currentBalance >= lastSeenBalance
            ? static_cast<uint64_t>(currentBalance) - static_cast<uint64_t>(lastSeenBalance)
            : static_cast<uint64_t>(lastSeenBalance) - static_cast<uint64_t>(currentBalance);
    // The lookup takes a signed size, so a larger gap is capped: -9223372036854775808 and 1 lie
    // 9223372036854775809 apart and are looked up as 9223372036854775807.
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    const float duration =
        GetAnimationUpdateDurationByBalanceDiff(static_cast<int64_t>(std::min(size, kMax)));
    if (preAnimationDelay > 0)
        co_yield engine::WaitSeconds{preAnimationDelay};
    OnBalanceAnimationStart.Invoke();
    // The first pass shows the starting balance, as the timer is 0. At 0.75 of 1.5 seconds a roll
    // from 0 to 100 shows 50. A duration of 0 skips the loop, and with it the division by
    // duration.
    for (float timer = 0; timer < duration; timer += engine::Time::DeltaTime()) {
        SetBalanceText(
            Between(lastSeenBalance, currentBalance, static_cast<long double>(timer) / duration));
        co_yield engine::WaitNextFrame{};
    }
    // Inside the loop the fraction stays below 1, so the exact target is written here. Storing it
    // only now lets a roll that was cut off begin from the old balance again.
    SetBalanceText(currentBalance);
    StoreCurrentBalanceInPrefs(currentBalance);
    // Cleared before the event, so that a listener sees HasDeferredRoll() as false and a new roll
    // started from that listener keeps its own pair.
    m_deferredRoll.reset();
    OnBalanceAnimationEnded.Invoke();
}

// Takes the size of the change without its sign. With thresholds 100 and 1000 a change of 250
// takes the second duration, and 5000 takes the default. If 1000 is authored before 100, a change
// of 50 already stops at 1000, so small thresholds belong first.
float CurrencyBalanceView::GetAnimationUpdateDurationByBalanceDiff(int64_t balanceDifference) {
    if (balanceDifference < 1)
        return 0;
    // Entries without a partner in the other list are ignored.
    const std::size_t pairs =
        std::min(differenceToDuration.keyData.size(), differenceToDuration.valueData.size());
    for (std::size_t i = 0; i < pairs; ++i)
        if (differenceToDuration.keyData[i] >= balanceDifference)
            return differenceToDuration.valueData[i];
    return defaultAnimationDuration;
}

// Currency "G" and user 42 give "CurrencyG42"; without a user the id part is 0. Changing this form
// orphans the balances already stored.
std::string CurrencyBalanceView::GetUserLastSeenBalancePrefsKey() {
    QuarloUserModel* user = User();
    return "Currency" + CurrencyType + std::to_string(user ? user->ID() : 0);
}

void CurrencyBalanceView::StoreCurrentBalanceInPrefs(int64_t currentBalance) {
    engine::Prefs::Store().SetString(m_prefsKey, std::to_string(currentBalance));
}

std::optional<int64_t> CurrencyBalanceView::StoredLastSeen() {
    engine::KeyValueStore& store = engine::Prefs::Store();
    if (!store.HasKey(m_prefsKey))
        return std::nullopt;
    const std::string stored = store.GetString(m_prefsKey);
    const std::optional<int64_t> value = ParseDecimal(stored);
    // Unreadable text counts as absent, so Initialize shows the current balance and overwrites the
    // entry.
    if (!value)
        QuarloLogger::Warn("The last seen balance stored under " + m_prefsKey +
                           " is not a number (" + stored + "); reading it as absent");
    return value;
}

int64_t CurrencyBalanceView::GetLastSeenBalanceFromPrefs() {
    // With nothing stored, an animated update therefore rolls up from 0.
    return StoredLastSeen().value_or(0);
}
