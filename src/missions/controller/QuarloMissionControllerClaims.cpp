// The mission controller's claim and opt-in flows.
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/ResponseStatusExtensions.h"

namespace {

// Shared log suffix: id "m7" with type 3 gives "m7 mission type 3".
std::string MissionAndType(const QuarloMissionModel& mission, int32_t missionType) {
    return mission.MissionId() + " mission type " + std::to_string(missionType);
}

}  // namespace

// Runs one claim from local checks to goods. The mission and challenge are resolved in the model
// first, then the server is asked, and only an answer carrying goods changes the model, in
// OnChallengeClaimSuccess. Local failures and an answer without goods go to the retry flow; a
// missing response gets an error popup without a retry.
engine::Task<std::optional<QuarloGoodsList>> QuarloMissionController::ClaimChallenge(
    int32_t order, int32_t missionType, bool callOnGoodsClaimedOnSuccess, bool showLoading) {
    // The coroutine may outlive the caller's use of the controller, as when Initialize replaces
    // the instance during an await. Holding self keeps the members valid until the flow ends; the
    // other coroutines here do the same.
    auto self = shared_from_this();
    QuarloLogger::Debug("Beginning claim challenge " + std::to_string(order) +
                        " for mission type " + std::to_string(missionType));
    // Checked before anything else because SendClaimChallenge and ClaimSuccessFlow use this
    // adapter without a null check of their own.
    if (PopupGameAdapter == nullptr) {
        QuarloLogger::Error("PopupGameAdapter is null. Cannot show claim popup.");
        co_return std::nullopt;
    }
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    if (!mission)
        co_return co_await ClaimFailOrTimeoutFlow(
            order, missionType, callOnGoodsClaimedOnSuccess,
            "Could not get current mission by using type " + std::to_string(missionType));
    // The returned pointer is kept across the request, so the challenge whose status was checked
    // here is the one marked Awarded afterwards.
    const auto challenge = GetChallengeModelToClaim(*mission, order, missionType);
    // No error text is passed, since GetChallengeModelToClaim has already logged the exact reason.
    if (!challenge)
        co_return co_await ClaimFailOrTimeoutFlow(order, missionType, callOnGoodsClaimedOnSuccess,
                                                  std::nullopt);
    auto [result, status] = co_await SendClaimChallenge(*mission, order, showLoading);
    // Done before the response and goods are examined, so event data that came with an answer
    // lacking goods is still handed on.
    TryUpdateIMS(result.ImsData);
    // Without a response it is not known here whether the server carried out the claim, so the
    // challenge keeps its status and none is returned.
    if (!result.ResponseReceived) {
        ClaimNetworkErrorFlow(status, "No response received for mission " + mission->MissionId() +
                                          " challenge " + std::to_string(order) + " mission type " +
                                          std::to_string(missionType));
        co_return std::nullopt;
    }
    if (result.Goods)
        co_return co_await OnChallengeClaimSuccess(missionType, callOnGoodsClaimedOnSuccess,
                                                   mission, challenge, std::move(*result.Goods));
    // The server answered but named no goods. The model is untouched at this point, so a retry
    // starts from the same Completed challenge.
    co_return co_await ClaimFailOrTimeoutFlow(
        order, missionType, callOnGoodsClaimedOnSuccess,
        "Failed getting claimed goods for mission " + mission->MissionId() + " challenge " +
            std::to_string(order) + " mission type " + std::to_string(missionType));
}

// Takes the mission by reference although it suspends: ClaimChallenge awaits it directly while its
// own frame holds the shared pointer, which keeps the reference valid. A caller that starts this
// without awaiting it would have to keep the mission alive itself.
engine::Task<std::pair<QuarloMissionClaimModel, ResponseStatus>>
QuarloMissionController::SendClaimChallenge(const QuarloMissionModel& mission, int32_t order,
                                            bool showLoading) {
    auto self = shared_from_this();
    if (showLoading)
        PopupGameAdapter->ShowLoading();
    auto answer = co_await _comms->ClaimChallenge(mission.MissionId(), order);
    if (showLoading)
        PopupGameAdapter->CloseLoading();
    co_return answer;
}

// Returns the challenge only when it is Completed, so one that is still Active or already Awarded
// is turned away before any request is sent. Each null result has logged its cause.
std::shared_ptr<QuarloChallengeModel> QuarloMissionController::GetChallengeModelToClaim(
    const QuarloMissionModel& mission, int32_t order, int32_t missionType) {
    // By Order, not by index: after a dropped challenge the index names
    // another challenge than the request does.
    auto challenge = mission.GetChallengeByOrder(order);
    if (!challenge) {
        QuarloLogger::Error("Could not get current challenge by using order " +
                            std::to_string(order) + " mission type " + std::to_string(missionType));
        return nullptr;
    }
    if (challenge->Status() != ChallengeStatus::Completed) {
        QuarloLogger::Error(
            "Challenge is not ready to collect, Cannot claim this challenge- order(" +
            std::to_string(challenge->Order()) + ")");
        return nullptr;
    }
    return challenge;
}

// Applies a granted claim: first the active challenge moves on, then the claimed one becomes
// Awarded, then the player is shown the result, and last the goods adapter is told. The goods are
// returned even when the popup could not be shown or the adapter is null.
engine::Task<std::optional<QuarloGoodsList>> QuarloMissionController::OnChallengeClaimSuccess(
    int32_t missionType, bool callOnGoodsClaimedOnSuccess,
    std::shared_ptr<QuarloMissionModel> mission, std::shared_ptr<QuarloChallengeModel> challenge,
    QuarloGoodsList goods) {
    auto self = shared_from_this();
    SetNextChallengeContinuationState(*mission, challenge->Order(), missionType);
    challenge->UpdateStatus(ChallengeStatus::Awarded);
    QuarloLogger::Debug("Updating model with new goods for mission claim " +
                        MissionAndType(*mission, missionType));
    // These are the same three types for which GetClaimPopupObject has a template, so a type added
    // to one place needs the other too. Other types get no popup from here; listeners to the
    // mission's event receive the goods instead. The await ends once the popup has been set up,
    // not when the player closes it.
    if (missionType == static_cast<int32_t>(MissionTypes::Daily) ||
        missionType == static_cast<int32_t>(MissionTypes::AdHocPlay) ||
        missionType == static_cast<int32_t>(MissionTypes::Weekly))
        co_await ShowClaimSuccessFlow(mission, goods);
    else
        mission->InvokeChallengeClaimedEvent(goods);
    if (callOnGoodsClaimedOnSuccess) {
        if (GoodsGameAdapter != nullptr)
            GoodsGameAdapter->OnGoodsClaimed(goods, nullptr, nullptr, true);
        else
            QuarloLogger::Error("Tried to award goods to user after claiming challenge " +
                                std::to_string(challenge->Order()) + " for mission " +
                                MissionAndType(*mission, missionType) +
                                " but GoodsGameAdapter is null.");
    }
    co_return goods;
}

// Moves the mission on to the challenge after the claimed one. The neighbour is taken by list
// position, not by adding one to the order: with orders 1, 2 and 4, claiming 2 stops at index 1
// and makes 4 active. The order plus one appears only in log texts.
void QuarloMissionController::SetNextChallengeContinuationState(QuarloMissionModel& mission,
                                                                int32_t currChallengeOrder,
                                                                int32_t missionType) {
    const auto& challenges = mission.Challenges();
    std::size_t index = 0;
    while (index < challenges.size() && challenges[index]->Order() != currChallengeOrder)
        ++index;
    // "All complete" is the claimed challenge being the last of the list.
    if (index + 1 == challenges.size()) {
        QuarloLogger::Debug("All challenges complete for mission " +
                            MissionAndType(mission, missionType));
        return;
    }
    // Reached with index equal to the size, when the order is not in the list or the list is
    // empty. Returning here keeps challenges[index + 1] below within bounds.
    if (index >= challenges.size())
        return;
    const std::string where = " after getting next challenge in server index " +
                              std::to_string(currChallengeOrder + 1) + " client index " +
                              std::to_string(currChallengeOrder);
    // The active order moves only if the claimed challenge was the active one. Claiming a
    // different completed challenge leaves the player's current one in place.
    const auto active = mission.GetActiveChallenge();
    if (active && active->Order() == currChallengeOrder)
        mission.SetActiveChallengeOrder(challenges[index + 1]->Order());
    // Read again because the active order may just have changed; the status step below must act on
    // the challenge that is active now.
    const auto next = mission.GetActiveChallenge();
    if (!next) {
        QuarloLogger::Error("Could not get active challenge for mission " + mission.MissionId() +
                            " mission type " + std::to_string(missionType) + where);
        return;
    }
    // A locked challenge must not become Active through a claim; OptInChallenge does that once the
    // server accepts the opt-in.
    if (next->IsLockedUntilOptIn())
        return;
    // Guards the front() call below, which is undefined on an empty container.
    if (next->TargetParams().empty()) {
        QuarloLogger::Error("Mission's active challenge target params are empty for mission " +
                            mission.MissionId() + " mission type " + std::to_string(missionType) +
                            "+after getting next challenge in server index," +
                            std::to_string(currChallengeOrder + 1) + ",client index" +
                            std::to_string(currChallengeOrder));
        return;
    }
    // Progress may already have reached the first target. With a target of 10, progress 4 sets
    // Active, while progress 10 keeps the present status, so a Completed challenge is not set back
    // and stays claimable.
    next->UpdateStatus(next->ChallengeProgress() < next->TargetParams().front()
                           ? ChallengeStatus::Active
                           : next->Status());
}

// The popup templates live in the content container, which may have to be fetched first. If that
// fails the popup is skipped, GetContentContainers logs the error, and the claim carries on.
engine::Task<void> QuarloMissionController::ShowClaimSuccessFlow(
    std::shared_ptr<QuarloMissionModel> mission, QuarloGoodsList goods) {
    auto self = shared_from_this();
    if (!co_await GetContentContainers())
        co_return;
    ClaimSuccessFlow(*mission, goods);
}

// Chooses the popup template by mission type. Null covers both a container that is not held and a
// type without a claim popup; ClaimSuccessFlow reports the two alike.
std::shared_ptr<engine::Template> QuarloMissionController::GetClaimPopupObject(
    int32_t missionType) const {
    if (!MissionsContentContainer)
        return nullptr;
    switch (static_cast<MissionTypes>(missionType)) {
        case MissionTypes::Daily:
            return MissionsContentContainer->DailyClaimPopupView();
        case MissionTypes::AdHocPlay:
            return MissionsContentContainer->ClaimPopupView();
        case MissionTypes::Weekly:
            return MissionsContentContainer->WeeklyClaimPopupView();
        default:
            return nullptr;
    }
}

// Builds the popup content, hands it to the host's overlay and fills in the view found on what the
// host really shows. Needs a non-null PopupGameAdapter, which ClaimChallenge has checked.
void QuarloMissionController::ClaimSuccessFlow(const QuarloMissionModel& mission,
                                               const QuarloGoodsList& goods) {
    const int32_t missionType = mission.MissionType();
    const auto popupTemplate = GetClaimPopupObject(missionType);
    if (!popupTemplate) {
        QuarloLogger::Error("Claim success popup template is missing for mission " +
                            MissionAndType(mission, missionType));
        return;
    }
    engine::GameObject* content = popupTemplate->Instantiate(nullptr);
    _claimPopupRef = PopupGameAdapter->ShowOverlay("", true, content,
                                                   QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                                   std::nullopt, std::nullopt);
    // Set together with the raw handle, so CloseClaimPopup can tell whether the popup behind that
    // handle still exists.
    _claimPopupLife = engine::Ref<IQuarloPopupRef>(_claimPopupRef);
    // No popup took over the content, so the instance built above has to be destroyed here or it
    // would remain in the scene.
    if (_claimPopupRef == nullptr) {
        QuarloLogger::Error("Tried showing mission claim popup for mission " +
                            MissionAndType(mission, missionType) +
                            " but failed to create the popup.");
        if (content != nullptr)
            engine::Destroy(content);
        return;
    }
    // Ask the popup for its content instead of reusing the local pointer: the host may show a
    // copy, and initializing the local instance would then leave the visible one unfilled.
    engine::GameObject* shown = _claimPopupRef->Content();
    // A host that wraps a copy of the content leaves the instance built here
    // to us: left alone it would stay in the scene for good.
    if (content != nullptr && shown != content)
        engine::Destroy(content);
    if (shown == nullptr) {
        QuarloLogger::Error("Claim popup content is null. Cannot initialize it.");
        return;
    }
    auto* popup = shown->GetComponent<ChallengeClaimPopup>();
    if (popup == nullptr) {
        QuarloLogger::Error(
            "Could not find ChallengeClaimPopup component in the claim popup. Unable to "
            "initialize it.");
        return;
    }
    // SetNextChallengeContinuationState has already run, so after claiming the active challenge
    // this passes the following one, or the claimed one if it was last in the list.
    popup->InitView(mission.GetActiveChallenge(), goods);
}

// Forwards event data only when there is something in it: an absent value, JSON null, {} and []
// all stop with a warning. None of these affects the claim itself.
void QuarloMissionController::TryUpdateIMS(const std::optional<engine::Json>& imsData) {
    if (!imsData || imsData->is_null()) {
        QuarloLogger::Warn("No IMS data returned");
        return;
    }
    const std::string text = imsData->dump();
    if (text == EMPTY_JSON_OBJECT || text == EMPTY_JSON_ARRAY) {
        QuarloLogger::Warn("IMS data returned empty.");
        return;
    }
    QuarloLogger::Debug("Challenge returned additional IMS data");
    if (ImsGameAdapter != nullptr)
        ImsGameAdapter->AddIMSEvent(*imsData);
}

// Claims the whole mission in one request, without checking locally that any challenge is
// Completed. Unlike ClaimChallenge it shows no success popup, raises no claimed event and leaves
// the active order alone.
engine::Task<std::optional<std::vector<QuarloGoodsList>>> QuarloMissionController::ClaimChallenges(
    int32_t missionType, bool showLoading, bool callOnGoodsClaimedOnSuccess) {
    auto self = shared_from_this();
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    if (!mission)
        co_return co_await ClaimFailOrTimeoutFlow(
            missionType, showLoading, callOnGoodsClaimedOnSuccess,
            "Could not get current mission by using type " + std::to_string(missionType));
    // The popup adapter is optional in this flow, so both loading calls test for null; the claim
    // works without an overlay.
    if (showLoading && PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    auto [result, status] = co_await _comms->ClaimChallenges(mission->MissionId());
    if (showLoading && PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
    TryUpdateIMS(result.ImsData);
    if (!result.ResponseReceived) {
        ClaimNetworkErrorFlow(
            status, "Timed out, response was not received from server. Please try again later.");
        co_return std::nullopt;
    }
    if (!result.Goods)
        co_return co_await ClaimFailOrTimeoutFlow(
            missionType, showLoading, callOnGoodsClaimedOnSuccess,
            "Failed getting claimed goods for mission " + mission->MissionId());
    // The adapter gets one call per goods list, so three claimed challenges mean three calls. For
    // other types the goods are still returned to the caller.
    if (missionType == static_cast<int32_t>(MissionTypes::Genie) && callOnGoodsClaimedOnSuccess) {
        if (GoodsGameAdapter != nullptr) {
            for (const QuarloGoodsList& goods : *result.Goods)
                GoodsGameAdapter->OnGoodsClaimed(goods, nullptr, nullptr, true);
        } else {
            QuarloLogger::Error(
                "Tried to award goods to user after claiming challenges from mission " +
                mission->MissionId() + "  mission type " + std::to_string(missionType) +
                " but GoodsGameAdapter is null.");
        }
    }
    UpdateAllMissionChallengesToAwarded(*mission);
    co_return std::move(*result.Goods);
}

// Changes only Completed challenges: Awarded, Completed, Active becomes Awarded, Awarded, Active.
// Unfinished challenges stay open for a later claim.
void QuarloMissionController::UpdateAllMissionChallengesToAwarded(
    const QuarloMissionModel& mission) {
    for (const auto& challenge : mission.Challenges())
        if (challenge->Status() == ChallengeStatus::Completed)
            challenge->UpdateStatus(ChallengeStatus::Awarded);
}

// A retry is a complete new ClaimChallenge, which looks up the mission and checks the challenge
// again, so it picks up a model refreshed in the meantime. It can fail and ask again, until a
// claim ends otherwise or the player declines. The retry always shows the loading overlay,
// whatever the first call asked for.
engine::Task<std::optional<QuarloGoodsList>> QuarloMissionController::ClaimFailOrTimeoutFlow(
    int32_t order, int32_t missionType, bool callOnGoodsClaimedOnSuccess,
    std::optional<std::string> errorText) {
    auto self = shared_from_this();
    if (!co_await HandleClaimFailureFlow(ResponseStatus::FailedSanityCheck, std::move(errorText),
                                         true))
        co_return std::nullopt;
    co_return co_await ClaimChallenge(order, missionType, callOnGoodsClaimedOnSuccess, true);
}

// Overload for claiming a whole mission; it differs from the one above in its second parameter,
// bool here and int32_t there. Passing an integer in that place selects the single-challenge flow.
// The caller's showLoading is kept for the retry.
engine::Task<std::optional<std::vector<QuarloGoodsList>>>
QuarloMissionController::ClaimFailOrTimeoutFlow(int32_t missionType, bool showLoading,
                                                bool callOnGoodsClaimedOnSuccess,
                                                std::optional<std::string> errorText) {
    auto self = shared_from_this();
    if (!co_await HandleClaimFailureFlow(ResponseStatus::FailedSanityCheck, std::move(errorText),
                                         true))
        co_return std::nullopt;
    co_return co_await ClaimChallenges(missionType, showLoading, callOnGoodsClaimedOnSuccess);
}

// Turns the popup's two callbacks into one awaited answer. Without a popup adapter nobody can be
// asked, so the answer is false and the retry ends.
engine::Task<bool> QuarloMissionController::HandleClaimFailureFlow(
    ResponseStatus failureReason, std::optional<std::string> errorText, bool showTryAgain) {
    auto self = shared_from_this();
    if (errorText)
        QuarloLogger::Error(*errorText);
    const bool networkError = ResponseStatusExtensions::IsNetworkError(failureReason);
    if (PopupGameAdapter == nullptr)
        co_return false;
    if (!showTryAgain) {
        PopupGameAdapter->ShowErrorPopup(networkError, "", "", false, nullptr, nullptr, true);
        co_return false;
    }
    // Both callbacks hold a copy of this source, so they stay valid however long the host keeps
    // them. The flow, and the claim awaiting it, stays suspended until one of them runs.
    engine::TaskCompletionSource<bool> decision;
    PopupGameAdapter->ShowErrorPopup(
        networkError, "", "", true, [decision] { decision.TrySetResult(true); },
        [decision] { decision.TrySetResult(false); }, true);
    co_return co_await decision.Task();
}

// Reports a failure with no way to retry and returns at once, without waiting for the popup.
// errorText goes to the log only; the popup gets a fixed text, or empty ones for a network error.
void QuarloMissionController::ClaimNetworkErrorFlow(ResponseStatus responseStatus,
                                                    const std::string& errorText) {
    QuarloLogger::Error(errorText);
    if (PopupGameAdapter == nullptr)
        return;
    const bool networkError = ResponseStatusExtensions::IsNetworkError(responseStatus);
    PopupGameAdapter->ShowErrorPopup(networkError, networkError ? "" : "Error while joining.", "",
                                     false, nullptr, nullptr, true);
}

// Works on the mission passed in, not on a lookup by type. Both checks come before the request, so
// an unknown order never reaches the server.
engine::Task<bool> QuarloMissionController::OptInChallenge(
    std::shared_ptr<QuarloMissionModel> missionModel, int32_t order) {
    auto self = shared_from_this();
    if (!missionModel) {
        QuarloLogger::Error(
            "Failed to send challenge opt in command to the server since the mission model was "
            "null, challenge index: " +
            std::to_string(order));
        co_return false;
    }
    const auto challenge = missionModel->GetChallengeByOrder(order);
    if (!challenge) {
        QuarloLogger::Error(
            "Failed to send challenge opt in command to the server since the quarlo challenge "
            "model was null, challenge index: " +
            std::to_string(order));
        co_return false;
    }
    const ResponseStatus status = co_await _comms->OptInChallenge(missionModel->MissionId(), order);
    // The model follows the server: the challenge becomes Active and the mission's active order
    // moves to it only after Success. On any other status both stay as they were.
    if (status == ResponseStatus::Success) {
        challenge->UpdateStatus(ChallengeStatus::Active);
        missionModel->SetActiveChallengeOrder(challenge->Order());
        co_return true;
    }
    ClaimNetworkErrorFlow(
        status, "Mission with type " + std::to_string(missionModel->MissionType()) +
                    " failed toOpt in challenge in order - " + std::to_string(challenge->Order()));
    co_return false;
}

// Safe to call repeatedly while no popup has been shown, as the handle starts out null.
void QuarloMissionController::CloseClaimPopup() {
    if (_claimPopupRef == nullptr)
        return;
    // A scene-object handle whose popup is gone is not closed again.
    if (_claimPopupLife.Life() != nullptr && !_claimPopupLife)
        return;
    _claimPopupRef->Close();
}

// Stops at the first challenge that is not Awarded, so Completed but unclaimed challenges also
// give false.
bool QuarloMissionController::AreAllChallengesClaimed(const QuarloMissionModel* missionModel) {
    if (missionModel == nullptr)
        return false;
    for (const auto& challenge : missionModel->Challenges())
        if (challenge->Status() != ChallengeStatus::Awarded)
            return false;
    return true;
}

// Raises the same event OnChallengeClaimSuccess uses for types without a popup, for callers that
// award goods on another path. Statuses and the goods adapter are not touched.
void QuarloMissionController::AlternateClaimSuccessFlow(QuarloMissionModel& missionModel,
                                                        const QuarloGoodsList& awardedGoods) {
    missionModel.InvokeChallengeClaimedEvent(awardedGoods);
}
