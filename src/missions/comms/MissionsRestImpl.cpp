/*
 * Sends each missions command as a small JSON object through one REST client and turns the answer
 * into models or a status. Each operation builds its body, awaits Send and then reads the members
 * it needs out of the Response. The two list reads go through ParseLogged, while the claims catch
 * parser exceptions themselves because they must still return a status. Parser exceptions
 * therefore end here as log lines and empty results.
 */
#include "missions/comms/MissionsRestImpl.h"

#include <utility>

#include "goods/QuarloGoodsJsonParser.h"
#include "missions/comms/QuarloMissionsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The member key of a successful answer, or null (also for JSON null).
const engine::Json* AnswerMember(const Response& response, std::string_view key) {
    // The pointer returned points into the response's own JSON, so the Response must outlive every
    // use of it; the callers keep it as a local until parsing is done.
    if (!response.Success())
        return nullptr;
    const engine::Json* member = LenientJson::Member(response.JsonNode(), key);
    return member == nullptr || member->is_null() ? nullptr : member;
}

}  // namespace

MissionsRestImpl::MissionsRestImpl(std::optional<std::string> baseUrl,
                                   std::optional<std::string> loginToken)
    : missionsRestClient(std::move(baseUrl)) {
    // The token is static to QuarloRestClient, so building a second object replaces the token the
    // first one uses.
    QuarloRestClient::SetLoginToken(std::move(loginToken));
}

// Not a coroutine: it passes on the client's own task, so this object and its client must live
// until that task has finished.
engine::Task<Response> MissionsRestImpl::Send(std::string command, engine::Json body) {
    return missionsRestClient.SendRequest(std::move(command), std::move(body), {}, true);
}

// Kept out of the ParseLogged template so that the header needs no logger.
void MissionsRestImpl::LogParseFailure(const std::exception& e) {
    QuarloLogger::Error(std::string("Cannot parse mission data: ") + e.what());
}

engine::Json MissionsRestImpl::MissionIdsBody(const std::vector<int64_t>& missionIds) {
    engine::Json body = engine::Json::object();
    // The ids become a JSON array of numbers, so {7, 9} is sent as "mIs": [7, 9] and no ids as an
    // empty array.
    body["mIs"] = missionIds;
    return body;
}

engine::Task<std::optional<QuarloMissionModels>> MissionsRestImpl::GetMissions(int64_t userID) {
    engine::Json body = engine::Json::object();
    body["uId"] = userID;
    const Response response = co_await Send(GET_MISSIONS_COMMAND, std::move(body));
    const engine::Json* missions = AnswerMember(response, "msns");
    // A failed request or a missing "msns" ends here without a log line; an "msns" that is no
    // array goes on to the parser, which throws, and ParseLogged logs it.
    if (missions == nullptr)
        co_return std::nullopt;
    co_return ParseLogged(
        [&] { return QuarloMissionsJsonParser::ParseMissionsModelData(missions); });
}

engine::Task<std::optional<std::vector<QuarloMissionUpdateModel>>>
MissionsRestImpl::GetMissionsProgress(std::vector<int64_t> missionIds) {
    const Response response = co_await Send(GET_PROGRESS_COMMAND, MissionIdsBody(missionIds));
    const engine::Json* records = AnswerMember(response, "chs");
    if (records == nullptr)
        co_return std::nullopt;
    co_return ParseLogged(
        [&] { return QuarloMissionsJsonParser::ParseMissionsProgressModelData(records); });
}

engine::Task<std::pair<QuarloMissionClaimModel, ResponseStatus>> MissionsRestImpl::ClaimChallenge(
    std::string missionID, int32_t challengeOrder) {
    engine::Json body = engine::Json::object();
    body["mId"] = missionID;
    body["oId"] = challengeOrder;
    const Response response = co_await Send(CLAIM_CHALLENGE_COMMAND, std::move(body));
    QuarloMissionClaimModel claim;
    if (response.Success()) {
        claim.ResponseReceived = true;
        try {
            // A throw in this block changes only the claim's contents: ResponseReceived stays true
            // and the answer's own status is still returned.
            const engine::Json* goods = LenientJson::Member(response.JsonNode(), "rGs");
            if (goods == nullptr || !goods->is_array())
                throw QuarloMissionsJsonParser::MissionsJsonError(
                    "\"rGs\" is not an array or does not exist");
            QuarloGoodsList read = QuarloGoodsJsonParser::ParseGoodsList(*goods);
            const engine::Json* ims = LenientJson::Member(response.JsonNode(), "ims");
            claim.Goods = std::move(read);
            // "ims" is optional, and one that is no object is ignored rather than failing the
            // claim.
            if (ims != nullptr && ims->is_object())
                claim.ImsData = *ims;
        } catch (const std::exception& e) {
            QuarloLogger::Error(
                std::string("MissionsRestImpl - exception thrown while parsing response. ") +
                e.what());
            // Both are cleared so that a failure after Goods was set cannot leave half a result.
            claim.Goods.reset();
            claim.ImsData.reset();
        }
    } else {
        claim.ResponseReceived = response.JsonNode() != nullptr;
    }
    co_return std::pair{std::move(claim), response.ResponseStatus()};
}

engine::Task<std::pair<QuarloMissionMultiClaimModel, ResponseStatus>>
MissionsRestImpl::ClaimChallenges(std::string missionID) {
    engine::Json body = engine::Json::object();
    body["mId"] = missionID;
    const Response response = co_await Send(CLAIM_CHALLENGES_COMMAND, std::move(body));
    QuarloMissionMultiClaimModel claim;
    claim.ResponseReceived = response.Success() || response.JsonNode() != nullptr;
    if (!response.Success())
        co_return std::pair{std::move(claim), response.ResponseStatus()};
    const engine::Json* prizes = LenientJson::Member(response.JsonNode(), "cPs");
    if (prizes == nullptr || !prizes->is_array()) {
        QuarloLogger::Error("ClaimChallenges: cPs is not an array or does not exist.");
        // The request itself succeeded, so the answer's status would hide the unusable body; this
        // status replaces it while ResponseReceived stays true.
        co_return std::pair{std::move(claim), ResponseStatus::InvalidResponseJson};
    }
    try {
        // Collected in a local first, so a throw on the third prize leaves Goods unset instead of
        // holding the first two lists.
        std::vector<QuarloGoodsList> lists;
        for (const engine::Json& prize : *prizes) {
            const engine::Json* goods = LenientJson::Member(&prize, "rGs");
            // Elements without an "rGs" array are skipped, so three prizes of which one has none
            // give two lists, and positions need not match those of "cPs".
            if (goods != nullptr && goods->is_array())
                lists.push_back(QuarloGoodsJsonParser::ParseGoodsList(*goods));
        }
        claim.Goods = std::move(lists);
    } catch (const std::exception& e) {
        QuarloLogger::Error(
            std::string("ClaimChallenges - exception thrown while parsing response. ") + e.what());
    }
    co_return std::pair{std::move(claim), response.ResponseStatus()};
}

engine::Task<ResponseStatus> MissionsRestImpl::OptInChallenge(std::string missionID,
                                                              int32_t challengeOrder) {
    engine::Json body = engine::Json::object();
    body["mId"] = missionID;
    body["oId"] = challengeOrder;
    const Response response = co_await Send(OPT_IN_COMMAND, std::move(body));
    // Nothing in the answer's body is read; the status is the whole result.
    co_return response.ResponseStatus();
}
