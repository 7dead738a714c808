#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/data/Json.h"

#include "engine/events/Event.h"
#include "platform/user/AccountStatus.h"
#include "platform/user/IQuarloUser.h"
#include "platform/user/QuarloUserModel.h"
#include "platform/user/UserType.h"

// The user model the platform uses: QuarloUserModel plus experience,
// country, account figures, the first-session flag and named change events
// for coins ("C"), gems ("G"), energy ("EG"), lifetime coins and experience.
// The platform user controller builds it from the login answer.
//
// It keeps the crafting module's token balance in step with the user's
// currency of the same code (through the link set with
// SetCraftingBalanceLink), and records "level" and "balance" in the crash
// reports' metadata.
//
// First session: "{0}_FirstSession" with the user id in the device's stored
// settings holds 0 once this player's first session on this device is over.
//
// Main thread only; events are raised before the setter returns.
class QuarloPlatformUserModel : public QuarloUserModel, public IQuarloUser {
public:
    static constexpr const char* FIRST_SESSION_KEY_FORMAT = "{0}_FirstSession";

    // How the crafting module's token balance follows the user: the good type
    // code of that balance, and what sets its amount. Either may be empty.
    struct CraftingBalanceLink {
        std::function<std::string()> TypeCode;
        std::function<void(int64_t)> SetAmount;
    };

    // A user with id 0 (its encrypted id computed), level 0, no experience,
    // empty country: a user known only by id.
    QuarloPlatformUserModel();
    // The base reading of the player block, then the platform's part.
    explicit QuarloPlatformUserModel(const engine::Json& loginJson);

    void SetLevel(int32_t level, int64_t totalXpInLevel, int64_t xpInLevel, bool updateView);
    void SetXPInLevel(int64_t xp, bool updateView);
    void SetID(int64_t id) { QuarloUserModel::SetID(id); }
    void SetCountry(std::string country) { m_country = std::move(country); }
    const std::string& Country() const { return m_country; }

    virtual int64_t GetLevelTotalXP() const { return m_totalXpInLevel; }
    virtual int32_t GetLevel() const { return Level(); }
    // GetBalance("C"): -1 with an Error line when missing.
    virtual int64_t GetCoins() const { return GetBalance(std::string_view("C")); }
    virtual int64_t GetXPInLevel() const { return m_xpInLevel; }
    virtual int64_t GetID() const { return ID(); }
    const std::string& GetEncryptedId() const { return EncryptedID(); }
    int64_t GemsBalance() const { return GetBalance(std::string_view("G")); }
    int64_t EnergyBalance() const { return GetBalance(std::string_view("EG")); }

    // Level 1 with no experience in it.
    bool NeverPlayed() const override { return m_xpInLevel == 0 && Level() == 1; }
    const UserStatsModel* Stats() const override { return QuarloUserModel::Stats(); }
    // NeverPlayed and the integer stored under key (1 when absent) is 1.
    // Stores nothing.
    bool CheckFirstSession(const std::string& key) const;
    bool FirstSession() const { return m_firstSession; }

    // Sets the coins; a rise from a positive balance also adds the rise to
    // the lifetime coins.
    void SetCoins(int64_t coins);
    void SetGems(int64_t newBalance) { SetBalance("G", newBalance); }
    void AddEnergy(int64_t energyValue) { AddBalance("EG", energyValue); }
    void AddCoinsToTotalCoinsEarned(int64_t value);

    void SetLifetimeCoinsAwarded(int64_t totalCoinsValue) override;
    void AddBalance(const std::string& type, int64_t balanceToAdd) override;
    void SetBalance(const std::string& type, int64_t balanceToSet) override;
    using QuarloUserModel::AddBalance;
    using QuarloUserModel::SetBalance;

    virtual ::UserType UserType() const { return m_userType; }
    void SetUserType(::UserType type) { m_userType = type; }
    virtual ::AccountStatus AccountStatus() const { return m_accountStatus; }
    void SetAccountStatus(::AccountStatus status) { m_accountStatus = status; }
    virtual int32_t DaysSinceRegistration() const { return m_daysSinceRegistration; }
    void SetDaysSinceRegistration(int32_t days) { m_daysSinceRegistration = days; }
    void SetDaysSinceLastLogin(int32_t days) { m_daysSinceLastLogin = days; }

    // Account figures that nothing sets yet; they stay 0.
    virtual int32_t UvsLevel() const { return 0; }
    virtual int32_t ActivityLevel() const { return 0; }
    virtual float AveragePurchases() const { return 0; }
    virtual int32_t NumberOfPurchases() const { return 0; }
    virtual int32_t ActivityDays() const { return 0; }

    // Replaces the crafting link (an empty link unlinks). Kept across worlds.
    static void SetCraftingBalanceLink(CraftingBalanceLink link);

    engine::Event<> OnBalanceChange;
    engine::Event<> OnGemsBalanceChanged;
    engine::Event<> OnEnergyBalanceChanged;
    engine::Event<> OnTotalCoinsEarnedBalanceChange;
    engine::Event<> OnXPChange;

private:
    void ParseQuarloPlatformResponse(const engine::Json& loginJson);
    void Relay(const char* type, engine::Event<>& relay);
    void SyncCrafting(const std::string& type);
    static void RecordCrashValue(const std::string& key, const std::string& value);

    int64_t m_xpInLevel = 0;
    int64_t m_totalXpInLevel = 0;
    std::string m_country;
    int32_t m_daysSinceLastLogin = 0;
    int32_t m_daysSinceRegistration = 0;
    ::AccountStatus m_accountStatus = ::AccountStatus::BanFromLogin;
    ::UserType m_userType = ::UserType::Unknown;
    bool m_firstSession = false;
    // Set while the crafting balance is being set from this model.
    bool m_syncingCrafting = false;
};
