/*
 * Adds a mission's progress to the snake's redemption flow. Initialize reads the mission type from
 * the zone, and stores the mission once it proves usable; while none is stored, the mission steps
 * return early and the plain snake remains. After a tile's claim, AnimateMissionProgress compares
 * the last visible state in metaParams with the challenge, plays the difference, and goes on to
 * the completion check, the claim flow and the save. Coroutines hold a Ref to the template and
 * test it after an await before touching members, since the template may be destroyed meanwhile.
 */
#include "offers/views/SnakeTemplateWithMission.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/DecimalInteger.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/IMSInteractionZone.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeClaimView.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/IncrementalOffersMissionProgressView.h"
#include "platform/logging/QuarloLogger.h"

namespace IncrementalOffers {

namespace {

// Both statuses count, so the offers' external good is removed whichever of the two the mission
// has reached when it is checked.
bool IsFinished(const QuarloMissionModel& mission) {
    return mission.MissionStatus() == MissionStatus::Completed ||
           mission.MissionStatus() == MissionStatus::Awarded;
}

// Takes a challenge's order off the claiming list however its flow ends,
// unless the template is gone with the list.
class ClaimingOrder {
public:
    // Built after the caller has found that the order is not on the list; the constructor itself
    // does not look for duplicates.
    ClaimingOrder(engine::Ref<SnakeTemplateWithMission> owner, std::vector<int32_t>& orders,
                  int32_t order)
        : m_owner(std::move(owner)), m_orders(orders), m_order(order) {
        m_orders.push_back(order);
    }
    // A copy would take the same order off the list a second time, possibly the entry of a later
    // flow, so copying is ruled out.
    ClaimingOrder(const ClaimingOrder&) = delete;
    ClaimingOrder& operator=(const ClaimingOrder&) = delete;
    ~ClaimingOrder() {
        // m_orders refers to a member of the template, so once the Ref reads null the list no
        // longer exists and must not be touched.
        if (m_owner.Get() == nullptr)
            return;
        // Searches by value, not by a remembered position, because other flows may have added or
        // erased entries while this one was suspended. With orders {2, 3} and m_order 2, {3}
        // remains.
        const auto found = std::find(m_orders.begin(), m_orders.end(), m_order);
        if (found != m_orders.end())
            m_orders.erase(found);
    }

private:
    engine::Ref<SnakeTemplateWithMission> m_owner;
    std::vector<int32_t>& m_orders;
    int32_t m_order;
};

}  // namespace

// The base class is initialised first, so a return further down leaves a working snake with
// mission still null.
void SnakeTemplateWithMission::Initialize() {
    SnakeTemplateView::Initialize();
    PrintAllMissionData();
    if (model && model->IZone)
        QuarloLogger::Debug(PrintIZoneData(*model->IZone));

    // Stays empty when the model, the zone, its parameters or the key is missing, or when the text
    // does not parse as a decimal integer. A value of "12" gives type 12.
    std::optional<int32_t> missionType;
    if (model && model->IZone)
        if (const auto params = model->IZone->OptionalParams())
            if (const auto found = params->find(MISSION_TYPE_PARAM); found != params->end())
                missionType = engine::DecimalInteger<int32_t>(found->second);
    if (!missionType) {
        QuarloLogger::Error(
            "Snake template with mission could not get mission type '0' from current mission "
            "models.");
        return;
    }
    std::shared_ptr<QuarloMissionModel> usable = UsableMission(*missionType);
    if (!usable)
        return;

    // Designated before the second base Initialize, which binds the views again and so needs the
    // external goods in place by then.
    IncrementalOffersController* offers = IncrementalOffersController::Instance();
    if (offers != nullptr)
        offers->DesignateOfferExternalGood(model, goodTypeCode, goodId);
    // From here on the methods that test mission do their work; before this line they return
    // without effect.
    mission = std::move(usable);
    // Binds the views again, now with the external goods.
    SnakeTemplateView::Initialize();
    // Saves the active challenge's order and progress before metaParams is fetched below, so the
    // last viewed state is asked for after this opening has been recorded.
    SaveMissionProgress();
    if (QuarloMissionController* missions = QuarloMissionController::Instance())
        metaParams = missions->GetLastViewedChallenge(mission->MissionType(), mission->MissionId());
    if (missionProgressView.Get() != nullptr) {
        missionProgressView->UpdateView(mission);
        engine::Forget(missionProgressView->AnimateChallengeEnter(),
                       "SnakeTemplateWithMission.AnimateChallengeEnter");
    }
    // Not awaited: Initialize returns while the check may still run. It lets a challenge that is
    // already Completed on opening be claimed without waiting for a redemption.
    engine::Forget(CheckForChallengeOrMissionCompletion(mission->GetActiveChallenge()),
                   "SnakeTemplateWithMission.CheckForChallengeOrMissionCompletion");
}

// A mission returned from here had an active challenge and a numeric id at the time of the call.
// The checks go from the controller to the mission and then its contents, so that nothing is read
// through null and the log names the first reason that applies.
std::shared_ptr<QuarloMissionModel> SnakeTemplateWithMission::UsableMission(
    int32_t missionType) const {
    const auto plain = [missionType](const std::string& why) {
        QuarloLogger::Warn("Snake template with mission type " + std::to_string(missionType) +
                           " shows no mission: " + why + ".");
    };
    if (QuarloMissionController::Instance() == nullptr) {
        plain("the missions are not initialised");
        return nullptr;
    }
    std::shared_ptr<QuarloMissionModel> found =
        QuarloMissionsModel::Instance().GetMissionByType(missionType);
    if (!found) {
        plain("no mission of that type");
        return nullptr;
    }
    if (!found->GetActiveChallenge()) {
        plain("mission " + found->MissionId() + " has no active challenge");
        return nullptr;
    }
    // PullMissionProgress parses the same id later and would pull nothing if it were no number.
    if (!engine::DecimalInteger<int32_t>(found->MissionId())) {
        plain("its mission id '" + found->MissionId() + "' is not a number");
        return nullptr;
    }
    return found;
}

void SnakeTemplateWithMission::PrintAllMissionData() const {
    QuarloLogger::Debug("snake with missions - printing all mission data");
    if (const auto& missions = QuarloMissionsModel::Instance().QuarloMissions())
        for (const auto& each : *missions)
            if (each)
                QuarloLogger::Debug(PrintMissionData(*each));
}

std::string SnakeTemplateWithMission::PrintMissionData(const QuarloMissionModel& mission) {
    return "Mission Type: " + std::to_string(mission.MissionType()) +
           "\nMission Id: " + mission.MissionId() +
           "\nChallenge Count: " + std::to_string(mission.Challenges().size());
}

std::string SnakeTemplateWithMission::PrintIZoneData(const IMSInteractionZone& iZone) {
    QuarloLogger::Debug("snake with missions - printing iZone data");
    // A zone without parameters is passed on as an empty map, which prints as "empty".
    const auto params = iZone.OptionalParams();
    return "ID: " + iZone.Id() + "\nTemplate: " + iZone.TemplateId().value_or("") +
           "\nOptionalParams: " +
           PrintOptionalParams(params.value_or(std::map<std::string, std::string>{}));
}

std::string SnakeTemplateWithMission::PrintOptionalParams(
    const std::map<std::string, std::string>& optionalParams) {
    if (optionalParams.empty())
        return "empty";
    std::string lines;
    // The break comes before the entry, so the list starts on the line below its label. With {"a":
    // "1", "b": "2"} the text is a break, "a:1", a break, "b:2", in the map's key order.
    for (const auto& [key, value] : optionalParams)
        lines += "\n" + key + ":" + value;
    return lines;
}

void SnakeTemplateWithMission::SaveMissionProgress() {
    QuarloMissionController* missions = QuarloMissionController::Instance();
    if (!mission || missions == nullptr)
        return;
    // With no active challenge nothing is sent, and whatever was saved before stays as it was.
    if (std::shared_ptr<QuarloChallengeModel> active = mission->GetActiveChallenge())
        missions->SaveLastVisibleMissionState(active->Order(), active->ChallengeProgress(),
                                              mission->MissionType());
}

engine::Task<void> SnakeTemplateWithMission::AnimateOfferRedemptionFlowTask(
    int32_t redeemedOfferStep, int32_t nextOfferStep) {
    engine::Ref<SnakeTemplateWithMission> self(this);
    // Set before the base flow starts, so that Destroyed sees it at whatever point the flow is cut
    // off.
    isFlowPlaying = true;
    // The qualified name calls the base version directly; an unqualified call would enter this
    // override again without end.
    auto flow = SnakeTemplateView::AnimateOfferRedemptionFlowTask(redeemedOfferStep, nextOfferStep);
    co_await flow;
    // A flow cut short (the template gone) leaves the flag set, so that the
    // close pulls what the flow did not show.
    if (self.Get() != nullptr)
        isFlowPlaying = false;
}

// Runs the base claim to its end before the mission's part, so the good flies in after the tile
// has been claimed.
engine::Task<void> SnakeTemplateWithMission::AnimateRedeemCurrentOffer(int32_t currentStep) {
    engine::Ref<SnakeTemplateWithMission> self(this);
    auto redeeming = SnakeTemplateView::AnimateRedeemCurrentOffer(currentStep);
    co_await redeeming;
    if (self.Get() == nullptr)
        co_return;
    auto progressing = AnimateMissionProgress();
    co_await progressing;
}

engine::Task<void> SnakeTemplateWithMission::AnimateMissionProgress() {
    engine::Ref<SnakeTemplateWithMission> self(this);
    if (!mission || !metaParams)
        co_return;
    // Orders count from 1 and the index from 0: last visible order 3 looks up index 2.
    std::shared_ptr<QuarloChallengeModel> challenge =
        mission->GetChallengeByIndex(metaParams->LastVisibleOrder - 1);
    if (!challenge) {
        QuarloLogger::Warn(
            "Snake template with mission has no challenge at the last visible order " +
            std::to_string(metaParams->LastVisibleOrder) + " of mission " + mission->MissionId() +
            ".");
        co_return;
    }
    // With last visible progress 2 and a challenge now at 3, the arrival and the bar are played.
    // If order and progress both match there is nothing new to show, and the flow goes straight to
    // the completion check.
    if (challenge->Order() != metaParams->LastVisibleOrder ||
        challenge->ChallengeProgress() != metaParams->LastVisibleProgress) {
        auto arriving = AnimateMissionGoodEntryAndChallengeProgress(challenge);
        co_await arriving;
        if (self.Get() == nullptr)
            co_return;
    }
    // Passes the challenge the player last saw, not the mission's active one, which may already be
    // the next.
    auto checking = CheckForChallengeOrMissionCompletion(challenge);
    co_await checking;
}

engine::Task<void> SnakeTemplateWithMission::AnimateMissionGoodEntryAndChallengeProgress(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    engine::Ref<IncrementalOffersMissionProgressView> panel = missionProgressView;
    if (panel.Get() == nullptr || !challengeModel)
        co_return;
    // The goods are handed over before the trigger fires, so that the entry animation has them to
    // show.
    panel->UpdateProgressAnimationGoods(GetMissionGoodFromOffer());
    auto entering = panel->TriggerAnimationAndAwait(missionGoodEntryTrigger);
    co_await entering;
    // The panel can vanish during the entry animation, apart from the template, so its own Ref is
    // tested again.
    if (panel.Get() == nullptr)
        co_return;
    auto filling = panel->AnimateMissionProgress(challengeModel->Order() - 1);
    co_await filling;
}

QuarloGoodsList SnakeTemplateWithMission::GetMissionGoodFromOffer() const {
    QuarloGoodsList goods;
    if (!model || model->OffersList.empty())
        return goods;
    // Takes the offer before the current step. With five offers, step 3 gives index 2, and step 0
    // gives -1, which wraps to index 4, the last. A step of 7 gives index 6, past the end, and the
    // list stays empty.
    int32_t index = model->CurrentOfferStep - 1;
    if (index < 0)
        index = static_cast<int32_t>(model->OffersList.size()) - 1;
    if (index >= static_cast<int32_t>(model->OffersList.size()))
        return goods;
    if (const QuarloGood* good = model->OffersList[static_cast<std::size_t>(index)].ExternalGood())
        goods.AddGood(*good);
    return goods;
}

engine::Task<void> SnakeTemplateWithMission::CheckForChallengeOrMissionCompletion(
    std::shared_ptr<QuarloChallengeModel> activeChallenge) {
    engine::Ref<SnakeTemplateWithMission> self(this);
    if (activeChallenge && activeChallenge->Status() == ChallengeStatus::Completed) {
        auto claiming = ChallengeClaimFlow(activeChallenge);
        co_await claiming;
        if (self.Get() == nullptr)
            co_return;
    }
    // Tested after the claim flow, because claiming the last challenge may be what finishes the
    // mission.
    if (mission && IsFinished(*mission))
        if (IncrementalOffersController* offers = IncrementalOffersController::Instance())
            offers->RemoveExternalGood(model);
    // Saved last, so that after a claim the state recorded is that of the challenge active by
    // then.
    SaveMissionProgress();
}

engine::Task<void> SnakeTemplateWithMission::ChallengeClaimFlow(
    std::shared_ptr<QuarloChallengeModel> activeChallenge) {
    engine::Ref<SnakeTemplateWithMission> self(this);
    QuarloMissionController* missions = QuarloMissionController::Instance();
    if (!activeChallenge || !mission || missions == nullptr)
        co_return;
    const int32_t order = activeChallenge->Order();
    // The check started by Initialize and the one at the end of a redemption can both arrive here
    // with the same challenge. The second finds the order listed and leaves before claiming.
    if (std::find(_currentClaimingChallenges.begin(), _currentClaimingChallenges.end(), order) !=
        _currentClaimingChallenges.end()) {
        QuarloLogger::Debug("Challenge " + std::to_string(order) +
                            " already being claimed, skipping potential double claim.");
        co_return;
    }
    // Lives in the coroutine's frame, so the order is released on each co_return below, on an
    // exception and at the normal end. It must stay after the search above, which would otherwise
    // find this flow's own entry.
    ClaimingOrder claiming(self, _currentClaimingChallenges, order);
    auto claim = missions->ClaimChallenge(order, mission->MissionType(), true, true);
    std::optional<QuarloGoodsList> goods = co_await claim;
    // A failed claim: the missions controller has shown its failure.
    if (self.Get() == nullptr || !goods)
        co_return;
    engine::Ref<ChallengeClaimView> view = claimView;
    if (view.Get() != nullptr) {
        // Filled before it is activated, so the player does not see it without its goods. If the
        // view goes away while filling, the flow ends here and the panel is not swapped.
        auto filling = view->InitViewAsync(*goods);
        co_await filling;
        if (self.Get() == nullptr || view.Get() == nullptr)
            co_return;
        view->GameObject().SetActive(true);
        auto closing = view->CloseCompletionSource();
        co_await closing;
        if (self.Get() == nullptr)
            co_return;
        // A view destroyed while open merely skips the hiding; the panel is still swapped.
        if (view.Get() != nullptr)
            view->GameObject().SetActive(false);
    }
    engine::Ref<IncrementalOffersMissionProgressView> panel = missionProgressView;
    if (panel.Get() != nullptr) {
        // The active challenge is read after the claim, so the panel receives the one that
        // follows, not the one just claimed.
        auto swapping = panel->AnimateSwapChallenge(mission->GetActiveChallenge());
        co_await swapping;
    }
}

// No coroutine itself: it returns the controller's task or a completed one, so no frame of its own
// keeps using the template. Destroyed relies on this when it starts the pull and lets the object
// go.
engine::Task<void> SnakeTemplateWithMission::PullMissionProgress() const {
    QuarloMissionController* missions = QuarloMissionController::Instance();
    const std::optional<int32_t> id =
        mission ? engine::DecimalInteger<int32_t>(mission->MissionId()) : std::nullopt;
    if (missions == nullptr || !id)
        return engine::CompletedTask();
    return missions->PullMissionProgress({*id});
}

void SnakeTemplateWithMission::Destroyed() {
    // Set here means a redemption flow was interrupted. The pull starts before the base class
    // tears down, while mission can still be read for its id.
    if (isFlowPlaying)
        engine::Forget(PullMissionProgress(), "SnakeTemplateWithMission.PullMissionProgress");
    SnakeTemplateView::Destroyed();
}

}  // namespace IncrementalOffers
