#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "lobby/model/QuarloBonus.h"
#include "platform/rest/QuarloGenericServerCommunicator.h"
#include "platform/rest/Response.h"
#include "platform/rest/ResponseDelegate.h"

// The bonus claims on the host "Bonuses": "claimBonusPrize" for a bonus of a
// kind and "claimDynamicBonus" for a reward attached to an in-app-message
// action. Both are signed, without a prefix, with the REST client's default
// retries and time-out; the answers are read by the bonus controller.
//
// Optional members go out only when given (a blank text counts as not
// given); the others always, as JSON null when there is no value.
//
// Owned by QuarloBonusController, which follows environment changes through
// ChangeHost. Main thread only.
class QuarloBonusesServer : public QuarloGenericServerCommunicator {
public:
    static constexpr const char* BONUSES_SERVER_NAME = "Bonuses";
    static constexpr const char* CLAIM_BONUS_COMMAND = "claimBonusPrize";
    static constexpr const char* CLAIM_DYNAMIC_BONUS_COMMAND = "claimDynamicBonus";

    // Takes the current environment's "Bonuses" host whatever host says;
    // http as for QuarloRestClient.
    explicit QuarloBonusesServer(std::optional<std::string> host = std::nullopt,
                                 std::shared_ptr<engine::HttpClient> http = nullptr);

    // "claimBonusPrize": "bTe", "nFs", "iCe" (null without a referral token),
    // ["bTn"], "eUD" {"uRe"}, ["sId"] (a non-empty list), "iRm" 1 or 0,
    // ["mDa"]. completeDelegate is the REST client's answer callback.
    virtual engine::Task<Response> ClaimBonus(
        QuarloBonus::BonusTypes type, std::optional<std::string> token, int32_t numOfFriends,
        std::optional<std::vector<std::string>> senderIds, int32_t leaderboardRank, bool isRedeem,
        std::optional<std::string> imsMetadata, std::optional<std::string> referralToken,
        ResponseDelegate completeDelegate = {});
    // "claimDynamicBonus": "mDa", "oMd", "cMd" (each null when none) and
    // "aVe" {"vae", ["eDa"]}.
    virtual engine::Task<Response> ClaimDynamicBonus(std::optional<std::string> imsMetadata,
                                                     std::string actionValue,
                                                     std::optional<std::string> originMetaData,
                                                     std::optional<std::string> clientMetaData,
                                                     std::optional<std::string> extraData);

    // The request bodies, members in the server's order.
    static engine::Json ClaimBonusBody(QuarloBonus::BonusTypes type,
                                       const std::optional<std::string>& token,
                                       int32_t numOfFriends,
                                       const std::optional<std::vector<std::string>>& senderIds,
                                       int32_t leaderboardRank, bool isRedeem,
                                       const std::optional<std::string>& imsMetadata,
                                       const std::optional<std::string>& referralToken);
    static engine::Json ClaimDynamicBonusBody(const std::optional<std::string>& imsMetadata,
                                              const std::string& actionValue,
                                              const std::optional<std::string>& originMetaData,
                                              const std::optional<std::string>& clientMetaData,
                                              const std::optional<std::string>& extraData);
};
