/*
 * Builds the two bonus claim requests and sends them through the inherited REST client. Each send
 * method has a static body builder that turns its arguments into JSON without touching the
 * object's state, so the bodies can be checked without a server. Two small helpers decide what
 * becomes of optional text: one leaves a blank member out, the other keeps the member and writes
 * null. Which helper a member uses is therefore part of the request format.
 */
#include "lobby/model/QuarloBonusesServer.h"

#include <utility>

#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"

namespace {

// Tests presence before reading the text, since dereferencing an empty optional is undefined. No
// value, "" and "  " all give false.
bool Given(const std::optional<std::string>& text) {
    return text && !GeneralUtilities::IsEmptyOrWhiteSpace(*text);
}

// Unlike Given, this looks at presence alone: "" goes out as "", and just a missing value becomes
// null.
engine::Json TextOrNull(const std::optional<std::string>& text) {
    return text ? engine::Json(*text) : engine::Json(nullptr);
}

}  // namespace

QuarloBonusesServer::QuarloBonusesServer(std::optional<std::string> host,
                                         std::shared_ptr<engine::HttpClient> http)
    : QuarloGenericServerCommunicator(std::move(host), std::move(http)) {
    // Runs after the base class was built with host, so this value is the one that stands. The
    // environment controller must be reachable when this object is made.
    ChangeHost(QO::C().Env().GetServerHost(BONUSES_SERVER_NAME));
}

engine::Json QuarloBonusesServer::ClaimBonusBody(
    QuarloBonus::BonusTypes type, const std::optional<std::string>& token, int32_t numOfFriends,
    const std::optional<std::vector<std::string>>& senderIds, int32_t leaderboardRank,
    bool isRedeem, const std::optional<std::string>& imsMetadata,
    const std::optional<std::string>& referralToken) {
    engine::Json body = engine::Json::object();
    body["bTe"] = static_cast<int32_t>(type);
    body["nFs"] = numOfFriends;
    body["iCe"] = TextOrNull(referralToken);
    // A token of "  " adds no "bTn", whereas a referral token of "  " is still sent in "iCe".
    if (Given(token))
        body["bTn"] = *token;
    // A one-member object, sent for rank 0 too; rank 3 gives {"uRe": 3}.
    body["eUD"] = engine::Json{{"uRe", leaderboardRank}};
    if (senderIds && !senderIds->empty())
        body["sId"] = *senderIds;
    body["iRm"] = isRedeem ? 1 : 0;
    if (Given(imsMetadata))
        body["mDa"] = *imsMetadata;
    return body;
}

engine::Json QuarloBonusesServer::ClaimDynamicBonusBody(
    const std::optional<std::string>& imsMetadata, const std::string& actionValue,
    const std::optional<std::string>& originMetaData,
    const std::optional<std::string>& clientMetaData, const std::optional<std::string>& extraData) {
    engine::Json body = engine::Json::object();
    body["mDa"] = TextOrNull(imsMetadata);
    body["oMd"] = TextOrNull(originMetaData);
    body["cMd"] = TextOrNull(clientMetaData);
    engine::Json action = engine::Json::object();
    action["vae"] = actionValue;
    // Has to come before the move below, which hands the finished action to the body.
    if (Given(extraData))
        action["eDa"] = *extraData;
    body["aVe"] = std::move(action);
    return body;
}

engine::Task<Response> QuarloBonusesServer::ClaimBonus(
    QuarloBonus::BonusTypes type, std::optional<std::string> token, int32_t numOfFriends,
    std::optional<std::vector<std::string>> senderIds, int32_t leaderboardRank, bool isRedeem,
    std::optional<std::string> imsMetadata, std::optional<std::string> referralToken,
    ResponseDelegate completeDelegate) {
    // This is a plain function, not a coroutine: the body is built from the arguments before
    // SendRequest is entered, and the client's task is handed back as it is.
    return restClient.SendRequest(
        std::string(CLAIM_BONUS_COMMAND),
        ClaimBonusBody(type, token, numOfFriends, senderIds, leaderboardRank, isRedeem, imsMetadata,
                       referralToken),
        std::move(completeDelegate), true);
}

engine::Task<Response> QuarloBonusesServer::ClaimDynamicBonus(
    std::optional<std::string> imsMetadata, std::string actionValue,
    std::optional<std::string> originMetaData, std::optional<std::string> clientMetaData,
    std::optional<std::string> extraData) {
    return restClient.SendRequest(
        std::string(CLAIM_DYNAMIC_BONUS_COMMAND),
        ClaimDynamicBonusBody(imsMetadata, actionValue, originMetaData, clientMetaData, extraData),
        {}, true);
}
