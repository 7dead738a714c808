/*
 * Turns each battle pass call into a REST request and copies the answer into the shared
 * BattlePassModel. Requests go out through Send; GetErrorId and ErrorMessageOf turn a refusal into
 * text for the controller's comms adapter. Progress and claim answers meet in ParseTiers, which
 * rebuilds the tier list, recounts the uncollected steps and raises OnRefreshModel. The JSON
 * readers point into the Response, so each method keeps it as a local until the values are copied
 * out. Plan and progress come as separate answers, and IsInitialized needs both.
 */
#include "battlepass/comms/BattlePassRestImpl.h"

#include <utility>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/comms/BattlePassJsonReader.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/model/BattlePassState.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#if GONDEL_DEV_TOOLS
#include "engine/core/Log.h"
#endif

namespace {

// No method here holds this reference across a co_await; the model is asked for again once the
// answer is in.
BattlePassModel& Model() {
    return BattlePassModel::Instance();
}

// Elements 0 and 1 of an array of at least two texts, else none (an element
// that is not a text reads as empty).
std::optional<std::pair<std::string, std::string>> TwoTexts(const engine::Json* array) {
    if (array == nullptr || array->size() < 2)
        return std::nullopt;
    const auto text = [&](size_t i) {
        const engine::Json& element = (*array)[i];
        return element.is_string() ? element.get<std::string>() : std::string();
    };
    return std::pair{text(0), text(1)};
}

}  // namespace

BattlePassRestImpl::BattlePassRestImpl(std::optional<std::string> baseUrl)
    : qoRestClient(std::move(baseUrl)) {
    // The controller is made first (its Initialize says so); without one
    // there is no host to ask, and the token stays as it is.
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr && controller->GeneralGameAdapter() != nullptr)
        QuarloRestClient::SetLoginToken(controller->GeneralGameAdapter()->GetLoginToken());
}

// A plain function that passes on the client's task. Command and body are moved along because
// these parameters end when Send returns, which is before the caller awaits the task.
engine::Task<Response> BattlePassRestImpl::Send(std::string command, engine::Json body,
                                                const char* prefix) {
    return qoRestClient.SendRequest(std::move(command), std::move(body), {}, false,
                                    std::string(prefix));
}

// With no controller or no adapter the text is dropped; nothing is logged in its place.
void BattlePassRestImpl::ReportCommsError(const std::string& text) {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr && controller->CommsGameAdapter() != nullptr)
        controller->CommsGameAdapter()->OnCommsError(text);
}

int32_t BattlePassRestImpl::GetErrorId(const Response& response) {
    if (response.JsonNode() == nullptr) {
        ReportCommsError("Quarlo BattlePass Server response is null.");
        return -1;
    }
    // A refusal without "eNr" reads as 0, so 0 here does not mean success; test Success() first.
    return BattlePassJsonReader("error", response.JsonNode()).Int32("eNr");
}

// Unknown numbers keep their value in the text: 7 gives "error status 7 which is unfamiliar to the
// client". The 0 of a refusal without a number and the -1 of a null answer also end in the default
// case.
std::string BattlePassRestImpl::ErrorMessageOf(int32_t errorId) {
    switch (errorId) {
        case 1:
            return "Quarlo BattlePass Server returned 'Plan Does Not Exist' error";
        case 2:
            return "Quarlo BattlePass Server returned 'Internal Error'";
        case 3:
            return "Quarlo BattlePass Server returned 'Invalid State (tier not found)";
        case 4:
            return "Quarlo BattlePass Server returned 'No Stages To collect'";
        default:
            return "Quarlo BattlePass Server returned error status " + std::to_string(errorId) +
                   " which is unfamiliar to the client.";
    }
}

std::string BattlePassRestImpl::GetErrorMessage(const Response& response) {
    return ErrorMessageOf(GetErrorId(response));
}

void BattlePassRestImpl::ParseOldGoods(const BattlePassJsonReader& answer) {
    BattlePassModel& model = Model();
    // Cleared before anything is read, so that an answer without payouts does not leave those of
    // an earlier one behind; WereOldGoodsAutoClaimed would go on reporting them.
    model.OldGoods.reset();
    model.AwardedVault = answer.Int64("aVCs");
    const engine::Json* oldGoods = answer.Array("uPPPs");
    // Without old goods the stored logo path stays as it was, and OldGoods stays none.
    // AwardedVault is already set by then, so a payout from the vault alone still counts.
    if (oldGoods == nullptr || oldGoods->empty())
        return;
    model.OldGoods = answer.Goods("uPPPs");
    if (const auto paths = TwoTexts(answer.Array("pPIAs")))
        model.OldPopupLogoPath = paths->second;
}

engine::Task<int32_t> BattlePassRestImpl::GetActivePlans() {
    const Response response = co_await Send(GET_ACTIVE_PLAN_COMMAND, engine::Json::object());
    // Tested before a reader is made; past this point GetErrorId has an object to read and does
    // not send its own null report.
    if (response.JsonNode() == nullptr) {
        QuarloLogger::Error("response from getActivePlan is null");
        co_return -1;
    }
    const BattlePassJsonReader answer(GET_ACTIVE_PLAN_COMMAND, response.JsonNode());
    // Runs before the refusal is looked at: with error 1 there is no plan to apply, yet the
    // payouts of the old one are in the model and can start the pass-ended flow.
    ParseOldGoods(answer);
    if (!response.Success()) {
        const std::string message = GetErrorMessage(response);
        const int32_t errorId = GetErrorId(response);
        if (errorId == 1) {
            QuarloLogger::Warn(message);
            co_return 1;
        }
        ReportCommsError(message);
        // A refusal without a number must not read as "a plan came" (0).
        co_return errorId == 0 ? -1 : errorId;
    }
    BattlePassModel& model = Model();
    // Both paths change together or not at all; an "iAs" with fewer than two elements leaves the
    // previous art in place.
    if (const auto art = TwoTexts(answer.Array("iAs"))) {
        model.PopupBackgroundPath = art->first;
        model.PopupLogoPath = art->second;
    }
    // Unlike the art paths, the bundle paths are emptied first, so a plan without "bAs" does not
    // inherit the bundles of the plan before it.
    model.LobbyPanelBundlePath.clear();
    model.PopupBundlePath.clear();
    if (const auto bundles = TwoTexts(answer.Array("bAs"))) {
        model.LobbyPanelBundlePath = bundles->first;
        model.PopupBundlePath = bundles->second;
    }
    model.StartDate = answer.Int64("sDe");
    model.EndDate = answer.Int64("eDe");
    // SetPlanID also writes the id to the store. A missing "pId" reads as 0, which HasActivePlan
    // counts as no plan.
    model.SetPlanID(answer.Int32("pId"));
    model.PlanState = answer.Text("pSe");
    model.PlanName = answer.Text("pNm");
    // Emptied so that fetching the plan again replaces the products and does not append them a
    // second time.
    model.Products.clear();
    if (const engine::Json* products = answer.Array("tCPe")) {
        for (const engine::Json& element : *products) {
            const BattlePassJsonReader product = answer.Element(element);
            BattlePassProductModel read;
            read.Order = product.Int32("oId");
            read.Price = product.Text("tCt");
            read.ProductID = product.Text("pId");
            read.ExternalProductID = product.Text("ePId");
            model.Products.push_back(std::move(read));
        }
    }
    // Raised last, when the dates, the id and the products all belong to the same answer.
    model.OnRefreshModel.Invoke();
    co_return 0;
}

engine::Task<void> BattlePassRestImpl::GetUserPlanProgress() {
    const Response response = co_await Send(GET_USER_PLAN_PROGRESS_COMMAND, engine::Json::object());
    if (!response.Success()) {
        ReportCommsError(GetErrorMessage(response));
        co_return;
    }
    const BattlePassJsonReader answer(GET_USER_PLAN_PROGRESS_COMMAND, response.JsonNode());
    BattlePassModel& model = Model();
    // These fields are written before ParseTiers because it raises OnRefreshModel at its end;
    // listeners then find progress and tiers from one answer.
    model.CurrentProgress = answer.Int64("bBe");
    model.CurrentStageProgress = answer.Int32("csp");
    model.CurrentStage = answer.Int64("cSe");
    model.PlanState = answer.Text("pSe");
    model.VaultState = answer.Text("vSe");
    model.VaultCompletedBulkCount = answer.Int64("cBNm");
    model.VaultBulkThreshold = answer.Int64("vBTd");
    model.CoinsPrizePerVaultBulk = answer.Int64("vBCPe");
    ParseTiers(answer);
}

// Shared by the progress fetch and both claims. The list is built anew each time and nothing is
// merged, so the answer must carry all the tiers.
void BattlePassRestImpl::ParseTiers(const BattlePassJsonReader& answer) {
    BattlePassModel& model = Model();
    // Ends the life of pointers that GetGoodsFromTier gave out, since they point into this list.
    // It comes before the array test, so an answer without "bTs" leaves no stale tiers or count.
    model.Tiers.clear();
    model.UncollectedSteps = 0;
    const engine::Json* tiers = answer.Array("bTs");
    if (tiers == nullptr) {
        QuarloLogger::Error("tiersData is null,not parsing tiers.");
        return;
    }
    for (const engine::Json& tierElement : *tiers) {
        const BattlePassJsonReader tierReader = answer.Element(tierElement);
        BattlePassTierModel tier;
        tier.Tier = tierReader.Text("bTe");
        tier.Order = tierReader.Int32("oId");
        tier.Eligible = tierReader.Bool("iEe");
        const engine::Json* stages = tierReader.Array("bSs");
        // A tier without a stage array is left out entirely, which moves later tiers one place
        // forward; IsTierEligible goes by place and not by Order. An empty array keeps the tier,
        // with no steps.
        if (stages == nullptr)
            continue;
        for (const engine::Json& stageElement : *stages) {
            const BattlePassJsonReader stageReader = answer.Element(stageElement);
            BattlePassStepModel step;
            step.ID = stageReader.Int32("oId");
            step.Threshold = stageReader.Int32("tHd");
            step.StageThreshold = stageReader.Int32("aSt");
            step.Status = stageReader.Text("sTe");
            step.QuarloGoodsList = stageReader.Goods("gLt");
            // One entry per kind of good over the whole tier.
            for (const auto& good : step.QuarloGoodsList.Goods)
                tier.TierTotalGoods.AddGood(*good, true);
            // The step with id 0 needs no progress, whatever "tHd" says. A stage without "oId"
            // reads as id 0 and is treated the same.
            if (step.ID == 0)
                step.Threshold = 0;
            // Counts a step when its tier is eligible, its status is C and it has goods. An
            // eligible tier with a C step with goods, a C step without goods and an A step adds 1.
            if (tier.Eligible && IsBattlePassState(step.Status, BattlePassState::C) &&
                !step.QuarloGoodsList.Goods.empty())
                ++model.UncollectedSteps;
            // Moved in after the count, which still needs the step's status and goods.
            tier.Steps.push_back(std::move(step));
        }
        model.Tiers.push_back(std::move(tier));
    }
    // Reads the first step of the first tier, so it runs after the list is filled, and before the
    // event so that listeners see the new flag.
    model.SetFTUEIfNeeded();
    model.OnRefreshModel.Invoke();
}

// Touches two fields; the stage progress and the plan and vault states keep their values until the
// next GetUserPlanProgress. A missing key is written as 0.
void BattlePassRestImpl::ApplyClaimProgress(const BattlePassJsonReader& answer) {
    BattlePassModel& model = Model();
    model.CurrentProgress = answer.Int64("bBe");
    model.CurrentStage = answer.Int32("cSe");
}

engine::Task<std::pair<std::optional<engine::Json>, ResponseStatus>>
BattlePassRestImpl::ClaimStagePrizes(int32_t tier, int32_t stage) {
    engine::Json body = engine::Json::object();
    // Ids travel as texts here, while the multi-claim sends numbers: tier 2, stage 5 gives
    // {"tOId": "2", "sOId": "5"}.
    body["tOId"] = std::to_string(tier);
    body["sOId"] = std::to_string(stage);
    const Response response = co_await Send(COLLECT_STAGE_PRIZES_COMMAND, std::move(body));
    if (!response.Success()) {
        ReportCommsError(GetErrorMessage(response));
        co_return std::pair{std::optional<engine::Json>(), response.ResponseStatus()};
    }
    const BattlePassJsonReader answer(COLLECT_STAGE_PRIZES_COMMAND, response.JsonNode());
    // The recount leaves out the stage just claimed (now "A"), so it is the
    // count of prizes still to collect as it stands.
    ParseTiers(answer);
    // Comes after ParseTiers has raised OnRefreshModel, so the new progress is there for whoever
    // awaits this task, not for listeners of that event.
    ApplyClaimProgress(answer);
    std::optional<engine::Json> prizes;
    // The array is copied out, because the response it belongs to ends with this coroutine.
    if (const engine::Json* paid = answer.Array("sPs"))
        prizes = *paid;
    co_return std::pair{std::move(prizes), response.ResponseStatus()};
}

engine::Task<void> BattlePassRestImpl::ClaimAllAvailStagesPrizes(int32_t specificTierId) {
    engine::Json tierIds = engine::Json::array();
    // Sends the tiers' Order values and not their places. With eligible tiers of order 1 and 2, -1
    // gives [1, 2], while 2 gives [2]. When no tier is eligible the request still goes out, with
    // an empty array.
    if (specificTierId == -1) {
        for (const BattlePassTierModel& tier : Model().GetAllEligibleTiers())
            tierIds.push_back(tier.Order);
    } else {
        tierIds.push_back(specificTierId);
    }
    engine::Json body = engine::Json::object();
    body["tOIds"] = std::move(tierIds);
    const Response response = co_await Send(COLLECT_MULTI_STAGES_PRIZES_COMMAND, std::move(body));
    if (!response.Success()) {
        ReportCommsError(GetErrorMessage(response));
        co_return;
    }
    const BattlePassJsonReader answer(COLLECT_MULTI_STAGES_PRIZES_COMMAND, response.JsonNode());
    ParseTiers(answer);
    ApplyClaimProgress(answer);
    BattlePassModel& model = Model();
    // Replaces the recount ParseTiers has just made, so it must stay after that call.
    model.UncollectedSteps = 0;
    model.PurchasedTierGoods = answer.Goods("sPs");
}

#if GONDEL_DEV_TOOLS
engine::Task<void> BattlePassRestImpl::TryResetPlanCheat() {
    // The model has no id until a plan was received in this session; the stored id lets the reset
    // work before that.
    int32_t planId = Model().PlanID();
    if (planId == -1)
        planId = BattlePassModel::GetLastRecordedPlanIdFromPrefs();
    if (planId == -1) {
        QuarloLogger::Error("Can't Set Time without Plan Id (was -1)");
        co_return;
    }
    engine::Json body = engine::Json::object();
    body["planId"] = planId;
    const Response response = co_await Send(RESET_END_PLANS_COMMAND, std::move(body), CHEAT_PREFIX);
    if (!response.Success()) {
        engine::Log::Error("Set Time left failed");
        co_return;
    }
    // Goes through the controller's own commands when there is one, else straight to the two
    // fetches. The plan comes first in both branches, then the progress.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance()) {
        co_await controller->SendBattlePassGetActivePlansCommand();
        co_await controller->SendBattlePassGetUserPlanProgressCommand();
    } else {
        co_await GetActivePlans();
        co_await GetUserPlanProgress();
    }
    // A fetch that fails raises no event of its own, so this one makes sure listeners hear of the
    // reset.
    Model().OnRefreshModel.Invoke();
    // The reset plan is shown afresh: the open pass popup closes quietly.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseBattlePassPopup(false);
}
#endif
