/*
 * Turns one element of the bonus array into a bonus object, or null when it can't be used.
 * ParseBonus picks a function by "bTe"; that function builds the object from the members special
 * to its kind, and ParseBonus then adds the common ones, "gLt" and "iEd". A required member that
 * is missing or mistyped is logged where it is read, and the null travels up unchanged, so one bad
 * element costs only itself. No state is kept between calls.
 */
#include "lobby/model/QuarloBonusModelParser.h"

#include <cstdint>
#include <optional>

#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/QuarloCollectibleBonus.h"
#include "lobby/model/QuarloLevelUpBonus.h"
#include "lobby/model/QuarloRateUsBonus.h"
#include "lobby/model/QuarloRewardedVideoBonus.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Types = QuarloBonus::BonusTypes;

// Coins of the bonus's own members carry no good id.
constexpr int32_t COINS_ID = -1;

void WarnSkipped(const engine::Json& bonusNode, const char* key, const char* expected) {
    QuarloLogger::WarnFormat("Bonus of kind {0} skipped: \"{1}\" is missing or not {2}",
                             LenientJson::Int32(&bonusNode, "bTe"), key, expected);
}

// A nullopt has already been logged here, so callers just give up without a line of their own.
std::optional<int32_t> RequiredInt(const engine::Json& bonusNode, const char* key) {
    const auto value = LenientJson::Int32(LenientJson::Member(&bonusNode, key));
    if (!value)
        WarnSkipped(bonusNode, key, "an integer");
    return value;
}

// The result points into bonusNode and is valid only as long as that node; callers finish with it
// before they return.
const engine::Json* RequiredArray(const engine::Json& bonusNode, const char* key) {
    const engine::Json* value = LenientJson::Member(&bonusNode, key);
    if (value == nullptr || !value->is_array()) {
        WarnSkipped(bonusNode, key, "an array");
        return nullptr;
    }
    return value;
}

// Tests without logging, since a general bonus may carry "cGs" instead.
bool HasGoodsArray(const engine::Json& bonusNode) {
    const engine::Json* goods = LenientJson::Member(&bonusNode, "gLt");
    return goods != nullptr && goods->is_array();
}

void AddCoins(QuarloGoodsList& goods, int64_t quantity) {
    goods.AddGood(GoodCoins(quantity, COINS_ID));
}

}  // namespace

std::shared_ptr<QuarloBonus> QuarloBonusModelParser::ParseBonus(const engine::Json& bonusNode) {
    if (!bonusNode.is_object()) {
        QuarloLogger::Warn("Bonus skipped: not an object: " + bonusNode.dump());
        return nullptr;
    }
    const engine::Json* kindNode = LenientJson::Member(&bonusNode, "bTe");
    const auto kind = LenientJson::Int32(kindNode);
    if (kindNode != nullptr && !kind)
        QuarloLogger::Warn("Bonus skipped: \"bTe\" is not an integer: " + kindNode->dump());

    std::shared_ptr<QuarloBonus> bonus;
    switch (static_cast<Types>(kind.value_or(0))) {
        case Types::Hourly:
            bonus = ParseHourlyBonus(bonusNode);
            break;
        case Types::LevelUp:
            bonus = ParseLevelUpBonus(bonusNode);
            break;
        case Types::GeneralBonus:
            bonus = ParseGeneralBonus(bonusNode);
            break;
        case Types::Collectible:
            bonus = ParseCollectibleBonus(bonusNode);
            break;
        case Types::Invite:
            bonus = ParseInviteBonus(bonusNode);
            break;
        case Types::RateUs:
            bonus = ParseRateUsBonus(bonusNode);
            break;
        case Types::Daily:
            bonus = ParseDailyBonus(bonusNode);
            break;
        case Types::RewardedVideoBonus:
        case Types::RewardedSlotVideoBonus:
        case Types::RewardedHourlyVideoBonus:
        case Types::RewardedVideoLevelUp:
        case Types::RewardedVideoLoseInARow:
            bonus = ParseRewardedVideoBonus(bonusNode);
            break;
        case Types::Redeem:
            bonus = ParseRedeemBonus(bonusNode);
            break;
        default:
            // Achievements, gifts, energy and unknown kinds are not bonuses
            // of this client.
            return nullptr;
    }
    // The kind's function has already logged the reason.
    if (!bonus)
        return nullptr;

    // Optional: when absent, goods the kind's function has put in stay as they are. Present but
    // not an array, it drops the whole bonus, even one already built.
    if (const engine::Json* goods = LenientJson::Member(&bonusNode, "gLt")) {
        if (!goods->is_array()) {
            WarnSkipped(bonusNode, "gLt", "an array");
            return nullptr;
        }
        bonus->SetGoodsList(QuarloGoodsJsonParser::ParseGoodsList(*goods));
    }
    // Absent means not entitled. When present, only 1 entitles: 0 and 2 both give false, while a
    // value that is no integer drops the bonus.
    bool entitled = false;
    if (LenientJson::Member(&bonusNode, "iEd") != nullptr) {
        const auto iEd = RequiredInt(bonusNode, "iEd");
        if (!iEd)
            return nullptr;
        entitled = *iEd == 1;
    }
    bonus->SetIsEntitled(entitled);
    return bonus;
}

std::shared_ptr<QuarloHourlyBonus> QuarloBonusModelParser::ParseHourlyBonus(
    const engine::Json& bonusNode) {
    const auto interval = RequiredInt(bonusNode, "nSIl");
    if (!interval)
        return nullptr;
    auto bonus = std::make_shared<QuarloHourlyBonus>();
    bonus->SetInterval(*interval);
    return bonus;
}

std::shared_ptr<QuarloDailyBonus> QuarloBonusModelParser::ParseDailyBonus(
    const engine::Json& bonusNode) {
    const auto interval = RequiredInt(bonusNode, "nSIl");
    // Each read runs only if the one before succeeded, so just the first bad member is logged:
    // without "nSs", steps, nextStep and payTable all end up empty after a single Warn line. A
    // non-null payTable therefore proves that the three optionals hold values, which the
    // dereferences below rely on.
    const auto steps = interval ? RequiredInt(bonusNode, "nSs") : std::nullopt;
    const auto nextStep = steps ? RequiredInt(bonusNode, "nSp") : std::nullopt;
    const engine::Json* payTable = nextStep ? RequiredArray(bonusNode, "fGLt") : nullptr;
    if (payTable == nullptr)
        return nullptr;
    auto bonus = std::make_shared<QuarloDailyBonus>();
    bonus->SetInterval(*interval);
    bonus->SetSteps(*steps);
    bonus->SetNextStep(*nextStep);
    // One list per step, also for a malformed step, so that days keep their
    // places.
    for (const engine::Json& day : *payTable)
        bonus->PayTable().push_back(QuarloGoodsJsonParser::ParseGoodsList(day));
    return bonus;
}

std::shared_ptr<QuarloGeneralBonus> QuarloBonusModelParser::ParseGeneralBonus(
    const engine::Json& bonusNode) {
    auto bonus = std::make_shared<QuarloGeneralBonus>();
    // An array in "gLt" takes precedence: the bonus goes back without goods, ParseBonus fills them
    // in, and "cGs" is neither read nor required. Otherwise "cGs" must be one integer; 500 becomes
    // a single GoodCoins of 500.
    if (HasGoodsArray(bonusNode))
        return bonus;
    const auto coins = LenientJson::Int64(LenientJson::Member(&bonusNode, "cGs"));
    if (!coins) {
        WarnSkipped(bonusNode, "cGs", "an integer");
        return nullptr;
    }
    AddCoins(bonus->GoodsList(), *coins);
    return bonus;
}

std::shared_ptr<QuarloInviteBonus> QuarloBonusModelParser::ParseInviteBonus(
    const engine::Json& bonusNode) {
    const engine::Json* inviters = RequiredArray(bonusNode, "eUD");
    if (inviters == nullptr)
        return nullptr;
    auto bonus = std::make_shared<QuarloInviteBonus>();
    // No inviter is skipped, so the list matches "eUD" in length and order; an empty array gives a
    // bonus without inviters.
    for (const engine::Json& inviter : *inviters) {
        auto user = CreateUser();
        user->SetID(LenientJson::Int64(&inviter, "uky"));
        bonus->Inviters().push_back(std::move(user));
    }
    return bonus;
}

std::shared_ptr<QuarloBonus> QuarloBonusModelParser::ParseRateUsBonus(const engine::Json&) {
    // Its goods are always those of "gLt", read by ParseBonus.
    return std::make_shared<QuarloRateUsBonus>();
}

std::shared_ptr<QuarloBonus> QuarloBonusModelParser::ParseCollectibleBonus(const engine::Json&) {
    return std::make_shared<QuarloCollectibleBonus>();
}

// Here "cGs" is an array, unlike the single integer of a general bonus: [100, 250] adds coins of
// 100, then of 250. One unreadable amount discards the whole bonus, including coins already added,
// so a partial reward is never returned. An empty array is accepted and adds nothing.
std::shared_ptr<QuarloRedeemBonus> QuarloBonusModelParser::ParseRedeemBonus(
    const engine::Json& bonusNode) {
    const engine::Json* amounts = RequiredArray(bonusNode, "cGs");
    if (amounts == nullptr)
        return nullptr;
    auto bonus = std::make_shared<QuarloRedeemBonus>();
    for (const engine::Json& amount : *amounts) {
        const auto coins = LenientJson::Int64(&amount);
        if (!coins) {
            WarnSkipped(bonusNode, "cGs", "an array of integers");
            return nullptr;
        }
        AddCoins(bonus->GoodsList(), *coins);
    }
    return bonus;
}

// Needs nothing from the node and so can't fail on its content; goods and entitlement come from
// the common steps in ParseBonus.
std::shared_ptr<QuarloBonus> QuarloBonusModelParser::ParseLevelUpBonus(const engine::Json&) {
    return std::make_shared<QuarloLevelUpBonus>();
}

// Serves all five rewarded-video cases of the switch with one class.
std::shared_ptr<QuarloBonus> QuarloBonusModelParser::ParseRewardedVideoBonus(const engine::Json&) {
    return std::make_shared<QuarloRewardedVideoBonus>();
}

// A new object per call, so inviters never share a user.
std::shared_ptr<QuarloPlatformUserModel> QuarloBonusModelParser::CreateUser() {
    return std::make_shared<QuarloPlatformUserModel>();
}
