#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloGeneralBonus.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "lobby/model/QuarloInviteBonus.h"
#include "lobby/model/QuarloRedeemBonus.h"
#include "platform/user/QuarloPlatformUserModel.h"

// Reads one bonus object of the server ("bos" of the login answer, or a
// match's end data) into the class of its kind ("bTe"):
//
//   1 hourly, 3 level-up, 5 general, 6 collectible, 10 invite, 11 rate-us,
//   12 daily, 25 redeem; 16, 19, 20, 23 and 24 a rewarded video (type 16).
//   7, 8, 222, a missing "bTe" and unknown kinds give no bonus.
//
// A "gLt" goods array replaces whatever goods the kind's own members gave;
// "iEd" 1 means entitled (anything else, or none, not entitled).
//
// Nothing throws. A required member missing or of the wrong kind ("nSIl" of
// hourly and daily; "nSs", "nSp" and the "fGLt" array of daily; the "eUD"
// array of invite; the "cGs" integer array of redeem; "cGs" of general
// without goods; a "gLt" or "iEd" that is present but mistyped) gives no
// bonus, with a Warn line naming the member, so the bonuses around it are
// still read. Main thread only.
class QuarloBonusModelParser {
public:
    QuarloBonusModelParser() = delete;

    // The bonus of one object, or null (see above).
    static std::shared_ptr<QuarloBonus> ParseBonus(const engine::Json& bonusNode);

    // Each kind's own members; null, with a Warn line, for a required one
    // that is missing or mistyped.
    static std::shared_ptr<QuarloHourlyBonus> ParseHourlyBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloDailyBonus> ParseDailyBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloGeneralBonus> ParseGeneralBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloInviteBonus> ParseInviteBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloBonus> ParseRateUsBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloBonus> ParseCollectibleBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloRedeemBonus> ParseRedeemBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloBonus> ParseLevelUpBonus(const engine::Json& bonusNode);
    static std::shared_ptr<QuarloBonus> ParseRewardedVideoBonus(const engine::Json& bonusNode);

    // A new user known by nothing yet (an inviter).
    static std::shared_ptr<QuarloPlatformUserModel> CreateUser();
};
