/*
 * Works out the missions badge from the daily and weekly missions and tells listeners after each
 * recount. Model updates, panel builds and the delayed refresh after a click all lead to
 * RefreshNotificationData, which fills two cached fields. The badge queries read just those
 * fields, so they are cheap but no fresher than the last refresh.
 */
#include "lobby/tabs/MissionsTabStatus.h"

#include <memory>

#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The weak reference is taken by value because the coroutine outlives the call that starts it. It
// is locked after the wait, so a status that went away during the delay is neither kept alive nor
// touched.
engine::Task<void> RefreshLater(std::weak_ptr<MissionsTabStatus> status) {
    co_await engine::Delay(engine::Seconds(MissionsTabStatus::REFRESH_AFTER_CLICK_SECONDS));
    if (std::shared_ptr<MissionsTabStatus> alive = status.lock())
        alive->RefreshNotificationData();
}

}  // namespace

void MissionsTabStatus::Initialize() {
    if (QuarloMissionsModel* model = QuarloMissionsModel::Existing()) {
        const std::weak_ptr<MissionsTabStatus> self = WeakSelf(this);
        // Removing first keeps a repeated Initialize from adding a second handler, which would
        // recount and notify twice per update.
        model->OnMissionsModelsUpdate.Remove(self, &MissionsTabStatus::RefreshNotificationData);
        model->OnMissionsModelsUpdate.Add(self, &MissionsTabStatus::RefreshNotificationData);
    } else {
        QuarloLogger::Error("MissionsTabStatus - no missions model to follow");
    }
    RefreshNotificationData();
}

bool MissionsTabStatus::IsLocked() {
    return false;
}

void MissionsTabStatus::TabClicked() {
    engine::Forget(RefreshLater(WeakSelf(this)), "MissionsTabStatus.TabClicked");
}

void MissionsTabStatus::RefreshNotificationData() {
    if (const QuarloMissionsModel* model = QuarloMissionsModel::Existing()) {
        // Counting restarts from zero, so a claimed challenge drops out and a missing daily
        // mission gives 0.
        _challengesReadyToComplete = 0;
        if (auto daily = model->GetMissionByType(MissionTypes::Daily))
            for (const auto& challenge : daily->Challenges())
                if (challenge && challenge->Status() == ChallengeStatus::Completed)
                    ++_challengesReadyToComplete;
        // Cleared first, so that a missing weekly mission or mission controller leaves no "!"
        // behind.
        _newWeeklyChallengeActive = false;
        QuarloMissionController* missions = QuarloMissionController::Instance();
        if (auto weekly = model->GetMissionByType(MissionTypes::Weekly); weekly && missions) {
            const auto seen =
                missions->GetLastViewedChallenge(weekly->MissionType(), weekly->MissionId());
            // Both values must still be NONE; a recorded order or progress alone is enough to turn
            // the mark off.
            _newWeeklyChallengeActive = seen->LastVisibleOrder == MissionMetaParams::NONE &&
                                        seen->LastVisibleProgress == MissionMetaParams::NONE;
        }
    }
    m_onStatusUpdated.Invoke();
}

bool MissionsTabStatus::HasPendingStatusUpdate() const {
    return _challengesReadyToComplete >= 1 || _newWeeklyChallengeActive;
}

std::optional<std::string> MissionsTabStatus::GetNotificationData() {
    // The count wins over the mark: two completed daily challenges and an unseen weekly mission
    // give "2", and "!" appears once the count is 0.
    if (_challengesReadyToComplete >= 1)
        return std::to_string(_challengesReadyToComplete);
    if (_newWeeklyChallengeActive)
        return std::string("!");
    return std::nullopt;
}
