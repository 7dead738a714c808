#include "platform/user/QuarloPlatformUserModel.h"

#include <limits>

#include "device/Services.h"
#include "engine/storage/Prefs.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/LenientJson.h"

namespace {

QuarloPlatformUserModel::CraftingBalanceLink& CraftingLink() {
    static QuarloPlatformUserModel::CraftingBalanceLink link;
    return link;
}

std::string FirstSessionKey(int64_t userId) {
    return std::to_string(userId) + "_FirstSession";
}

int64_t SaturatedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

}  // namespace

QuarloPlatformUserModel::QuarloPlatformUserModel() : QuarloUserModel(NoParse{}) {
    QuarloUserModel::SetID(0);
}

QuarloPlatformUserModel::QuarloPlatformUserModel(const engine::Json& loginJson)
    : QuarloUserModel(NoParse{}) {
    // Read here rather than in the base constructor, so that the overrides
    // (the crafting sync) already run for the goods of the player block.
    ParseLoginResponseCommon(loginJson);
    ParseQuarloPlatformResponse(loginJson);
}

void QuarloPlatformUserModel::ParseQuarloPlatformResponse(const engine::Json& loginJson) {
    const engine::Json* player = LenientJson::Member(&loginJson, "plr");
    Relay("C", OnBalanceChange);
    Relay("G", OnGemsBalanceChanged);
    Relay("EG", OnEnergyBalanceChanged);
    SetLifetimeCoinsAwarded(LenientJson::Int64(player, "lCAd"));

    m_country = LenientJson::Text(player, "coy").value_or("");
    m_xpInLevel = LenientJson::Int64(player, "xp");
    m_totalXpInLevel = LenientJson::Int64(player, "xTd");
    m_daysSinceLastLogin = LenientJson::Int32(player, "dFFLn");
    m_daysSinceRegistration = LenientJson::Int32(player, "rDs");
    m_accountStatus = static_cast<::AccountStatus>(LenientJson::Int32(player, "aSs"));
    const int32_t userType = LenientJson::Int32(player, "uTe");
    m_userType =
        userType == 1 || userType == 2 ? static_cast<::UserType>(userType) : ::UserType::Unknown;

    const std::string key = FirstSessionKey(ID());
    m_firstSession = CheckFirstSession(key);
    if (m_firstSession)
        engine::Prefs::Store().SetInt(key, 0);
}

void QuarloPlatformUserModel::Relay(const char* type, engine::Event<>& relay) {
    if (CurrencyModel* currency = Currency(type))
        currency->OnBalanceChange.Add([&relay] { ActionUtilities::SafeInvoke(relay); });
}

void QuarloPlatformUserModel::SetLevel(int32_t level, int64_t totalXpInLevel, int64_t xpInLevel,
                                       bool updateView) {
    QuarloUserModel::SetLevel(level);
    m_totalXpInLevel = totalXpInLevel;
    m_xpInLevel = xpInLevel;
    if (updateView)
        OnXPChange.InvokeDirect();
    RecordCrashValue("level", std::to_string(level));
}

void QuarloPlatformUserModel::SetXPInLevel(int64_t xp, bool updateView) {
    m_xpInLevel = xp;
    if (updateView)
        OnXPChange.InvokeDirect();
}

bool QuarloPlatformUserModel::CheckFirstSession(const std::string& key) const {
    return engine::Prefs::Store().GetInt(key, 1) == 1 && NeverPlayed();
}

void QuarloPlatformUserModel::SetCoins(int64_t coins) {
    const int64_t current = GetCoins();
    if (current > 0 && current < coins)
        SetLifetimeCoinsAwarded(SaturatedAdd(LifetimeCoinsAwarded(), coins - current));
    SetBalance("C", coins);
    RecordCrashValue("balance", std::to_string(current));
}

void QuarloPlatformUserModel::AddCoinsToTotalCoinsEarned(int64_t value) {
    if (value != 0)
        SetLifetimeCoinsAwarded(SaturatedAdd(LifetimeCoinsAwarded(), value));
}

void QuarloPlatformUserModel::SetLifetimeCoinsAwarded(int64_t totalCoinsValue) {
    if (totalCoinsValue != LifetimeCoinsAwarded()) {
        StoreLifetimeCoinsAwarded(totalCoinsValue);
        OnTotalCoinsEarnedBalanceChange.InvokeDirect();
    }
    RecordCrashValue("balance", std::to_string(LifetimeCoinsAwarded()));
}

void QuarloPlatformUserModel::AddBalance(const std::string& type, int64_t balanceToAdd) {
    QuarloUserModel::AddBalance(type, balanceToAdd);
    SyncCrafting(type);
}

void QuarloPlatformUserModel::SetBalance(const std::string& type, int64_t balanceToSet) {
    QuarloUserModel::SetBalance(type, balanceToSet);
    SyncCrafting(type);
}

void QuarloPlatformUserModel::SyncCrafting(const std::string& type) {
    const CraftingBalanceLink& link = CraftingLink();
    if (!link.TypeCode || !link.SetAmount || !HasCurrencyType(type))
        return;
    // The crafting model tells its listeners, and the start-up sets this
    // balance back from it: that echo of the same change is not synced again.
    if (m_syncingCrafting || link.TypeCode() != type)
        return;
    m_syncingCrafting = true;
    try {
        link.SetAmount(GetBalance(std::string_view(type)));
    } catch (...) {
        m_syncingCrafting = false;
        throw;
    }
    m_syncingCrafting = false;
}

void QuarloPlatformUserModel::SetCraftingBalanceLink(CraftingBalanceLink link) {
    CraftingLink() = std::move(link);
}

void QuarloPlatformUserModel::RecordCrashValue(const std::string& key, const std::string& value) {
    device::Services::Current().System->SetCrashMetadata(key, value);
}
