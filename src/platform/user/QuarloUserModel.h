#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

#include "engine/events/Event.h"
#include "platform/user/CurrencyModel.h"
#include "platform/user/UserStatsModel.h"

// A good as the goods module describes one: its type code, id and quantity.
template <typename Good>
concept GoodLike = requires(const Good& good) {
    { good.TypeCode() } -> std::convertible_to<std::string_view>;
    good.ID;
    good.Quantity;
};

// What the client knows of the signed-in player: the id and its encrypted
// text form, nickname, level, lifetime coins, the balances by currency code
// and the statistics. The user controller builds one from every successful
// login answer and owns it; every balance view and balance change goes
// through it.
//
// Currency codes: "C" coins, "G" gems, "EG" energy, "PG" promo; any other
// balance is keyed by a good's type code followed by its id when the id is 1
// or more (CurrencyKeyOf).
//
//   model.AddBalance("C", 500);         // bounded, raises OnBalanceChange
//   auto id = model.AddCurrencyChangeListener("C", [&] { Refresh(); });
//
// Nothing is thrown: unknown codes, zero amounts, null listeners and over-
// or underflowing adds give a log line and a bounded value. Nothing is
// stored on the device. Main thread only; not copyable (listeners refer to
// its currencies).
class QuarloUserModel {
public:
    // No currencies, id 0 without an encrypted id yet, no nickname, level 0.
    QuarloUserModel();
    // As empty, then ParseLoginResponseCommon(loginJson).
    explicit QuarloUserModel(const engine::Json& loginJson);
    virtual ~QuarloUserModel() = default;
    QuarloUserModel(const QuarloUserModel&) = delete;
    QuarloUserModel& operator=(const QuarloUserModel&) = delete;

    // Reads the player block "plr" of the login answer's object. A missing
    // block gives a Warn line and the four standard currencies at 0.
    void ParseLoginResponseCommon(const engine::Json& loginJson);

    int64_t ID() const { return m_id; }
    // Stores the id and recomputes EncryptedID.
    void SetID(int64_t id);
    const std::string& EncryptedID() const { return m_encryptedId; }
    const std::optional<std::string>& Nickname() const { return m_nickname; }
    // Stores, then raises OnNicknameChanged (also when unchanged).
    void SetNickname(std::optional<std::string> nickname);
    int32_t Level() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }
    int64_t LifetimeCoinsAwarded() const { return m_lifetimeCoinsAwarded; }
    // The statistics, or null until a statistics fetch succeeded.
    const UserStatsModel* Stats() const { return m_stats ? &*m_stats : nullptr; }
    void SetStats(std::optional<UserStatsModel> stats) { m_stats = std::move(stats); }

    // The balance, or -1 with an Error line when the user has no such currency.
    int64_t GetBalance(std::string_view type) const;
    bool HasCurrencyType(std::string_view type) const;
    // The currency of that code, or null. Owned by the model.
    CurrencyModel* Currency(std::string_view type);

    // Bounded add: 0 is skipped with a Warn line; an unknown code gives an
    // Error line; a result past the 64-bit range is capped (at the maximum
    // with a Warn line; below zero becomes 0 with a Warn line); raises the
    // currency's OnBalanceChange; a positive add of "C" also adds the full
    // amount to the lifetime coins.
    virtual void AddBalance(const std::string& type, int64_t balanceToAdd);
    // Creates an unknown code with the value as it is; for a known code a
    // negative value becomes 0 with a Warn line; raises OnBalanceChange.
    virtual void SetBalance(const std::string& type, int64_t balanceToSet);
    // Stores the lifetime coins.
    virtual void SetLifetimeCoinsAwarded(int64_t totalCoins);

    // The same on a good's currency key, with its quantity. Good is any good
    // type with TypeCode(), ID and Quantity.
    template <GoodLike Good>
    int64_t GetBalance(const Good& good) const {
        return GetBalance(CurrencyKeyOf(good.TypeCode(), good.ID));
    }
    template <GoodLike Good>
    void AddBalance(const Good& good) {
        AddBalance(CurrencyKeyOf(good.TypeCode(), good.ID), good.Quantity);
    }
    template <GoodLike Good>
    void SetBalance(const Good& good) {
        SetBalance(CurrencyKeyOf(good.TypeCode(), good.ID), good.Quantity);
    }

    // Subscribes callback to that currency's change; a null id and nothing
    // else for a code the user lacks, a null id with a Warn line for an
    // empty callback.
    engine::SubscriptionId AddCurrencyChangeListener(std::string_view type,
                                                     std::function<void()> callback);
    // Removes a subscription; a null id is refused with a Warn line.
    void RemoveCurrencyChangeListener(std::string_view type, engine::SubscriptionId id);

    // Stores both counts into Stats; while there are no statistics yet a
    // record of zeros is made for them, with a Warn line.
    void SetGamesStats(int32_t gamesPlayed, int32_t gamesWon);

    // The type code, followed by the id in decimal when it is 1 or more.
    static std::string CurrencyKeyOf(std::string_view typeCode, int32_t id);
    // The id in decimal with every digit replaced through the fixed digit
    // table; a minus sign is kept as it is.
    static std::string EncryptId(int64_t id);

    engine::Event<> OnNicknameChanged;

protected:
    // Constructs without reading, for subclasses that read once their own
    // overrides are in place.
    struct NoParse {};
    explicit QuarloUserModel(NoParse) {}
    // Stores the lifetime coins without anything else (for the overrides).
    void StoreLifetimeCoinsAwarded(int64_t totalCoins) { m_lifetimeCoinsAwarded = totalCoins; }
    // Creates or replaces the currency of that code.
    void CreateCurrency(const std::string& type, int64_t balance);

private:
    int64_t m_id = 0;
    std::string m_encryptedId;
    std::optional<std::string> m_nickname;
    int32_t m_level = 0;
    int64_t m_lifetimeCoinsAwarded = 0;
    std::optional<UserStatsModel> m_stats;
    std::map<std::string, std::unique_ptr<CurrencyModel>, std::less<>> m_currencies;
};
