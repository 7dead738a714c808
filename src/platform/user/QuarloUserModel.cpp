#include "platform/user/QuarloUserModel.h"

#include <array>
#include <limits>

#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Digit '0' .. '9' to its character in the encrypted id. Fixed for ever:
// the support page and the server read ids written with it.
constexpr std::array<char, 10> DIGIT_TABLE = {'K', 'X', 'M', 'B', 'R', 'T', 'V', 'Z', 'H', 'D'};

}  // namespace

QuarloUserModel::QuarloUserModel() = default;

QuarloUserModel::QuarloUserModel(const engine::Json& loginJson) {
    ParseLoginResponseCommon(loginJson);
}

void QuarloUserModel::ParseLoginResponseCommon(const engine::Json& loginJson) {
    const engine::Json* player = LenientJson::Member(&loginJson, "plr");
    if (player == nullptr || !player->is_object()) {
        QuarloLogger::Warn("Login answer has no player block. Using an empty user.");
        player = nullptr;
    }
    SetID(LenientJson::Int64(player, "uId"));
    SetNickname(LenientJson::Text(player, "nie"));
    m_level = LenientJson::Int32(player, "lel");
    m_lifetimeCoinsAwarded = LenientJson::Int64(player, "lCAd");
    CreateCurrency("C", LenientJson::Int64(player, "cBe"));
    CreateCurrency("G", LenientJson::Int64(player, "gBe"));
    CreateCurrency("EG", LenientJson::Int64(player, "eBe"));
    CreateCurrency("PG", LenientJson::Int64(player, "pGBe"));

    const engine::Json* goods = LenientJson::Member(player, "eUBs");
    if (goods == nullptr)
        return;
    if (!goods->is_array()) {
        QuarloLogger::Warn("Player block member eUBs is not an array. Skipping it.");
        return;
    }
    // Every kind the goods parser knows, read by its own rules; items it
    // cannot read are skipped there with a line naming the key.
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    for (const auto& good : list.Goods)
        SetBalance(*good);
}

void QuarloUserModel::SetID(int64_t id) {
    m_id = id;
    m_encryptedId = EncryptId(id);
}

void QuarloUserModel::SetNickname(std::optional<std::string> nickname) {
    m_nickname = std::move(nickname);
    ActionUtilities::SafeInvoke(OnNicknameChanged);
}

int64_t QuarloUserModel::GetBalance(std::string_view type) const {
    auto it = m_currencies.find(type);
    if (it == m_currencies.end()) {
        QuarloLogger::Error("Quarlo user does not contain a currency of type '" +
                            std::string(type) + "'.");
        return -1;
    }
    return it->second->Balance();
}

bool QuarloUserModel::HasCurrencyType(std::string_view type) const {
    return m_currencies.find(type) != m_currencies.end();
}

CurrencyModel* QuarloUserModel::Currency(std::string_view type) {
    auto it = m_currencies.find(type);
    return it == m_currencies.end() ? nullptr : it->second.get();
}

void QuarloUserModel::AddBalance(const std::string& type, int64_t balanceToAdd) {
    if (balanceToAdd == 0) {
        QuarloLogger::Warn("Trying to add 0 balance to currency type '" + type + "'. Skipping.");
        return;
    }
    CurrencyModel* currency = Currency(type);
    if (currency == nullptr) {
        QuarloLogger::Error("Quarlo user does not contain a currency of type '" + type + "'.");
        return;
    }
    int64_t sum = 0;
    const bool overflow = __builtin_add_overflow(currency->Balance(), balanceToAdd, &sum);
    int64_t result = sum;
    if (balanceToAdd > 0) {
        if (overflow) {
            QuarloLogger::Warn("Trying to add balance of type '" + type +
                               "' that is larger than the maximum allowed. Setting balance to "
                               "max value instead.");
            result = std::numeric_limits<int64_t>::max();
        }
    } else if (overflow) {
        result = std::numeric_limits<int64_t>::min();
    } else if (sum < 0) {
        QuarloLogger::Warn("Trying to reduce balance of type ' " + type +
                           "' that is larger than the current balance. Setting balance to 0 "
                           "instead.");
        result = 0;
    }
    currency->SetBalance(result);

    if (type == "C" && balanceToAdd > 0) {
        int64_t lifetime = 0;
        if (__builtin_add_overflow(m_lifetimeCoinsAwarded, balanceToAdd, &lifetime))
            lifetime = std::numeric_limits<int64_t>::max();
        SetLifetimeCoinsAwarded(lifetime);
    }
}

void QuarloUserModel::SetBalance(const std::string& type, int64_t balanceToSet) {
    CurrencyModel* currency = Currency(type);
    if (currency == nullptr) {
        CreateCurrency(type, balanceToSet);
        return;
    }
    if (balanceToSet < 0) {
        QuarloLogger::Warn("Trying to set a negative balance for currency type '" + type +
                           "'. Setting to 0 instead.");
        balanceToSet = 0;
    }
    currency->SetBalance(balanceToSet);
}

void QuarloUserModel::SetLifetimeCoinsAwarded(int64_t totalCoins) {
    m_lifetimeCoinsAwarded = totalCoins;
}

engine::SubscriptionId QuarloUserModel::AddCurrencyChangeListener(std::string_view type,
                                                                  std::function<void()> callback) {
    if (!callback) {
        QuarloLogger::Warn("Trying to add a null listener. Skipping.");
        return {};
    }
    CurrencyModel* currency = Currency(type);
    return currency != nullptr ? currency->AddEventListener(std::move(callback))
                               : engine::SubscriptionId{};
}

void QuarloUserModel::RemoveCurrencyChangeListener(std::string_view type,
                                                   engine::SubscriptionId id) {
    if (!id) {
        QuarloLogger::Warn("Trying to remove a null listener. Skipping.");
        return;
    }
    if (CurrencyModel* currency = Currency(type))
        currency->RemoveEventListener(id);
}

void QuarloUserModel::SetGamesStats(int32_t gamesPlayed, int32_t gamesWon) {
    if (!m_stats) {
        QuarloLogger::Warn(
            "Games stats set before the player statistics were fetched. Starting "
            "from empty statistics.");
        m_stats.emplace(0, 0, 0, 0, 0);
    }
    m_stats->TotalGamesPlayed = gamesPlayed;
    m_stats->TotalGamesWon = gamesWon;
}

std::string QuarloUserModel::CurrencyKeyOf(std::string_view typeCode, int32_t id) {
    std::string key(typeCode);
    if (id >= 1)
        key += std::to_string(id);
    return key;
}

std::string QuarloUserModel::EncryptId(int64_t id) {
    std::string text = std::to_string(id);
    for (char& c : text) {
        if (c >= '0' && c <= '9')
            c = DIGIT_TABLE[static_cast<size_t>(c - '0')];
    }
    return text;
}

void QuarloUserModel::CreateCurrency(const std::string& type, int64_t balance) {
    m_currencies[type] = std::make_unique<CurrencyModel>(balance);
}
