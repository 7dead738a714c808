/*
 * Runs a chain of event subscriptions, each step removing its own handler and adding the next:
 * goods added, popups closed, comet flown, weekly panel refreshed. MissionTabView starts it on
 * each missions update and then reads the waiting flag to decide whether it may refresh the weekly
 * panel itself. The claim counter decides which popup event comes next. The handler must
 * unsubscribe before it dies, as the events it follows belong to longer-lived controllers.
 */
#include "lobby/missions/WeeklyMissionClaimFlowHandler.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodMissionItem.h"
#include "lobby/missions/DailyDashCometView.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/WeeklyMissionView.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

namespace {

constexpr const char* MISSION_ITEM_CODE = "MI";

void RefreshWeekly(WeeklyMissionView* weekly) {
    if (weekly != nullptr)
        weekly->UpdateView();
}

}  // namespace

WeeklyMissionClaimFlowHandler::WeeklyMissionClaimFlowHandler(
    engine::Ref<DailyMissionMainView> dailyMissionMainView,
    engine::Ref<WeeklyMissionView> weeklyMissionMainView,
    engine::Ref<DailyDashCometView> dailyDashCometView)
    : _dailyMissionMainView(std::move(dailyMissionMainView)),
      _weeklyMissionMainView(std::move(weeklyMissionMainView)),
      _dailyDashCometView(std::move(dailyDashCometView)),
      m_self(std::make_shared<WeeklyMissionClaimFlowHandler*>(this)) {}

// The slot is cleared after unsubscribing, so a comet that lands later finds no handler to call.
WeeklyMissionClaimFlowHandler::~WeeklyMissionClaimFlowHandler() {
    UnsubScribeFromEvents();
    *m_self = nullptr;
}

// Called on every missions update, so the goods subscription is renewed while the flow waits. The
// check sets the waiting flag in the same call, before the tab view reads it.
void WeeklyMissionClaimFlowHandler::TryStartWeeklyMissionFlow() {
    if (CheckForCompletedDailyMissionChallenges())
        QO::C().Goods().OnGoodsAdd.Resubscribe(this, &WeeklyMissionClaimFlowHandler::OnGoodsAdded);
}

bool WeeklyMissionClaimFlowHandler::CheckForCompletedDailyMissionChallenges() {
    const std::shared_ptr<QuarloMissionModel> daily =
        QuarloMissionsModel::Instance().GetMissionByType(MissionTypes::Daily);
    if (!daily || daily->Challenges().empty())
        return m_weeklyWaitingForUpdate;
    if (m_weeklyWaitingForUpdate)
        return true;
    // One Completed challenge is enough to start the wait; null entries are skipped.
    for (const std::shared_ptr<QuarloChallengeModel>& challenge : daily->Challenges()) {
        if (challenge && challenge->Status() == ChallengeStatus::Completed) {
            m_weeklyWaitingForUpdate = true;
            return true;
        }
    }
    return false;
}

void WeeklyMissionClaimFlowHandler::OnGoodsAdded(const QuarloGoodsList* goods) {
    // One subscription consumes one batch, even a null or unrelated one. Without a mission item
    // the waiting flag stays set, so the next missions update subscribes again.
    QO::C().Goods().OnGoodsAdd.Remove(this, &WeeklyMissionClaimFlowHandler::OnGoodsAdded);
    if (goods != nullptr && !goods->GetGoodsOfType<GoodMissionItem>(MISSION_ITEM_CODE).empty())
        HandleWeeklyMissionClaim();
}

void WeeklyMissionClaimFlowHandler::HandleWeeklyMissionClaim() {
    // The first claim leads straight to the wait for the last popup to close. A second one before
    // that close makes the count 2 and takes the longer route; the count returns to 0 only in
    // UpdateWeeklyViewPostClaim.
    ++claimRequestCount;
    if (claimRequestCount == 1) {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            popups->OnLastPopupClosedFinish.Resubscribe(
                this, &WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim);
        return;
    }
    ClaimRequestedMoreThanOnce();
}

void WeeklyMissionClaimFlowHandler::ClaimRequestedMoreThanOnce() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    // Drops the first claim's handler, otherwise the close of the popups already open would launch
    // the comet before the second claim's popup has shown.
    popups->OnLastPopupClosedFinish.Remove(
        this, &WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim);
    popups->OnPopupShow.Resubscribe(this, &WeeklyMissionClaimFlowHandler::WaitForClaim);
}

void WeeklyMissionClaimFlowHandler::WaitForClaim(engine::GameObject*) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    // Only the first popup shown matters; from here the flow is back on the single-claim path.
    popups->OnPopupShow.Remove(this, &WeeklyMissionClaimFlowHandler::WaitForClaim);
    popups->OnLastPopupClosedFinish.Resubscribe(
        this, &WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim);
}

void WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim() {
    // Reset before the comet starts, so that the next claim counts as a first one again.
    claimRequestCount = 0;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnLastPopupClosedFinish.Remove(
            this, &WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim);
    PostClaim();
}

void WeeklyMissionClaimFlowHandler::PostClaim() {
    DailyMissionMainView* daily = _dailyMissionMainView.Get();
    WeeklyMissionView* weekly = _weeklyMissionMainView.Get();
    // A view that is gone and a view without a position both give an empty optional, so one test
    // covers them.
    const std::optional<engine::Vector3> start =
        daily != nullptr ? daily->GetLastClaimedPosition() : std::nullopt;
    const std::optional<engine::Vector3> end =
        weekly != nullptr ? weekly->GetCometEndPosition() : std::nullopt;
    if (!start || !end) {
        QuarloLogger::Debug(
            "Skipping mission comet animation because start or end position is null");
        RefreshWeekly(weekly);
    } else if (DailyDashCometView* comet = _dailyDashCometView.Get()) {
        QuarloLogger::Debug("starting weekly mission comet animation");
        comet->GameObject().SetActive(true);
        // The callback holds a weak pointer to the slot instead of this: lock fails once the
        // handler is gone, and the inner test covers a slot already cleared.
        std::weak_ptr<WeeklyMissionClaimFlowHandler*> self = m_self;
        engine::Forget(comet->Initialize(*start, *end,
                                         [self] {
                                             if (auto handler = self.lock(); handler && *handler)
                                                 (*handler)->OnWeeklyDashCometDone();
                                         }),
                       "WeeklyMissionClaimFlowHandler.Comet");
    }
    // The wait ends when the comet is launched, not when it lands, so the next missions update may
    // refresh the weekly panel again.
    m_weeklyWaitingForUpdate = false;
}

// The weekly panel is looked up afresh, as it may have gone during the flight; it is told of the
// landing before it is refreshed.
void WeeklyMissionClaimFlowHandler::OnWeeklyDashCometDone() {
    WeeklyMissionView* weekly = _weeklyMissionMainView.Get();
    if (weekly == nullptr)
        return;
    weekly->OnCometDone();
    RefreshWeekly(weekly);
}

// Runs from the tab view's Destroyed and again from the destructor, and at any stage of the flow,
// so it removes every handler whether or not it is currently subscribed.
void WeeklyMissionClaimFlowHandler::UnsubScribeFromEvents() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        popups->OnPopupShow.Remove(this, &WeeklyMissionClaimFlowHandler::WaitForClaim);
        popups->OnLastPopupClosedFinish.Remove(
            this, &WeeklyMissionClaimFlowHandler::UpdateWeeklyViewPostClaim);
    }
    QO::C().Goods().OnGoodsAdd.Remove(this, &WeeklyMissionClaimFlowHandler::OnGoodsAdded);
}
