#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlepass/comms/IBattlePassComm.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

class BattlePassJsonReader;

// The battle pass's server over REST: "getActivePlan",
// "getUserPlanProgress", "collectStagePrizes" and "collectMultiStagesPrizes"
// under the prefix "battlepass" (and, in development builds, "resetEndPlans"
// under "battlepass/cheat"), unsigned, with the REST client's default
// retries, time-out and login token. Each answer is written into
// BattlePassModel::Instance(); failures go to the controller's comms
// adapter as text.
//
// Building one sets the process-wide login token of every REST client from
// the controller's general adapter, so the controller's Instance is set
// first. Made once by the controller and kept as long as it; not copyable
// (calls in flight refer to its client). Main thread only.
class BattlePassRestImpl : public IBattlePassComm {
public:
    static constexpr const char* PREFIX = "battlepass";
    static constexpr const char* CHEAT_PREFIX = "battlepass/cheat";
    static constexpr const char* GET_ACTIVE_PLAN_COMMAND = "getActivePlan";
    static constexpr const char* GET_USER_PLAN_PROGRESS_COMMAND = "getUserPlanProgress";
    static constexpr const char* COLLECT_STAGE_PRIZES_COMMAND = "collectStagePrizes";
    static constexpr const char* COLLECT_MULTI_STAGES_PRIZES_COMMAND = "collectMultiStagesPrizes";
#if GONDEL_DEV_TOOLS
    static constexpr const char* RESET_END_PLANS_COMMAND = "resetEndPlans";
#endif

    explicit BattlePassRestImpl(std::optional<std::string> baseUrl);
    BattlePassRestImpl(const BattlePassRestImpl&) = delete;
    BattlePassRestImpl& operator=(const BattlePassRestImpl&) = delete;

    // The plan, its products and the old-plan payouts. The old-plan fields
    // are applied before the success test; "eNr" 1 (no plan) is a Warn line
    // and 1, any other refusal goes to the comms adapter and gives its
    // number (-1 when the refusal carries none); no answer object: the Error
    // "response from getActivePlan is null" and -1, the model untouched.
    // OnRefreshModel is raised after a plan was applied.
    engine::Task<int32_t> GetActivePlans() override;
    // The progress and the tiers (ParseTiers); a failure goes to the comms
    // adapter and leaves the model.
    engine::Task<void> GetUserPlanProgress() override;
    // "tOId" and "sOId" as decimal texts. On success the tiers, "bBe" and
    // "cSe" are applied; UncollectedSteps is the recount of the answer's
    // tiers. Answers "sPs" (when an array) with the answer's status.
    engine::Task<std::pair<std::optional<engine::Json>, ResponseStatus>> ClaimStagePrizes(
        int32_t tier, int32_t stage) override;
    // "tOIds": specificTierId, or for -1 the order of every eligible tier.
    // On success the tiers, "bBe" and "cSe"; UncollectedSteps 0 and
    // PurchasedTierGoods the goods of "sPs".
    engine::Task<void> ClaimAllAvailStagesPrizes(int32_t specificTierId) override;
#if GONDEL_DEV_TOOLS
    // Resets the ended plans of the model's plan (else the stored last
    // plan), then fetches the plan and the progress again through the
    // controller and raises OnRefreshModel. Without any plan id: the Error
    // "Can't Set Time without Plan Id (was -1)" and nothing is sent; a
    // refused reset writes "Set Time left failed" to the engine's log.
    engine::Task<void> TryResetPlanCheat() override;
#endif

    // Applies the tiers of answer's "bTs": replaces the model's tiers and
    // recounts UncollectedSteps, then SetFTUEIfNeeded and OnRefreshModel.
    // Without a "bTs" array: the Error "tiersData is null,not parsing
    // tiers.", no tiers and no event.
    static void ParseTiers(const BattlePassJsonReader& answer);
    // Applies "aVCs", "uPPPs" and "pPIAs" to the model.
    static void ParseOldGoods(const BattlePassJsonReader& answer);
    // The answer's "eNr"; without an answer object -1, after reporting
    // "Quarlo BattlePass Server response is null." to the comms adapter.
    static int32_t GetErrorId(const Response& response);
    // The log text of GetErrorId(response).
    static std::string GetErrorMessage(const Response& response);
    static std::string ErrorMessageOf(int32_t errorId);

private:
    engine::Task<Response> Send(std::string command, engine::Json body,
                                const char* prefix = PREFIX);
    // Reports text through the controller's comms adapter, when there is one.
    static void ReportCommsError(const std::string& text);
    // The "bBe" and "cSe" of a claim answer.
    static void ApplyClaimProgress(const BattlePassJsonReader& answer);

    QuarloRestClient qoRestClient;
};
