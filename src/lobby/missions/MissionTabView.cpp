#include "lobby/missions/MissionTabView.h"

#include <optional>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/missions/DailyDashCometView.h"
#include "lobby/missions/WeeklyMissionClaimFlowHandler.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/WeeklyMissionView.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

MissionTabView::MissionTabView() = default;
MissionTabView::~MissionTabView() = default;

void MissionTabView::Created() {
    // The controller's tab signals are single callbacks: the tab of the
    // current lobby takes them over (setting them again holds them once).
    if (QuarloMissionController* controller = QuarloMissionController::Instance()) {
        engine::Ref<MissionTabView> self(this);
        controller->OnDailyTabEnter = [self] {
            if (MissionTabView* tab = self.Get())
                tab->OnTabEntered();
        };
        controller->OnDailyTabExit = [self] {
            if (MissionTabView* tab = self.Get())
                tab->OnTabExit();
        };
    }
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Resubscribe(
        this, &MissionTabView::OnMissionsModelUpdated);
    m_subscribed = true;

    // Decided as the page wakes, so that a weekly panel switched off never
    // starts; without a mission controller (offline) no weekly mission can
    // come.
    if (QuarloMissionController::Instance() == nullptr || !EvaulateABTest()) {
        if (WeeklyMissionView* weekly = _weeklyMissionMainView.Get())
            engine::Destroy(&weekly->GameObject());
        _weeklyMissionMainView = {};
    } else {
        _weeklyMissionClaimFlowHandler = std::make_unique<WeeklyMissionClaimFlowHandler>(
            _dailyMissionMainView, _weeklyMissionMainView, _dailyDashCometView);
    }
}

void MissionTabView::Start() {
    // The tab panel loads a page's content when the player switches to it,
    // and may report the switch before the content started: the page is
    // then already the one shown.
    if (ILobbyTabsPanel* panel = LobbyTabsPanelSlot::Instance())
        if (panel->IsCurrentTab(MISSIONS_TAB_NAME))
            OnTabEntered();
}

void MissionTabView::Destroyed() {
    // The controller's callbacks are left as they are: they reach this tab
    // only while it lives, and another lobby's tab may hold them by now.
    if (m_subscribed)
        if (QuarloMissionsModel* model = QuarloMissionsModel::Existing())
            model->OnMissionsModelsUpdate.Remove(this, &MissionTabView::OnMissionsModelUpdated);
    if (_weeklyMissionClaimFlowHandler) {
        _weeklyMissionClaimFlowHandler->UnsubScribeFromEvents();
        _weeklyMissionClaimFlowHandler.reset();
    }
}

bool MissionTabView::EvaulateABTest() const {
    const QuarloExperimentController* experiments = QO::C().Experiments();
    const std::optional<int32_t> value =
        experiments != nullptr ? experiments->TryGetWholeNumber(MISSIONS_AB_TESTING_ID)
                               : std::nullopt;
    if (!value || *value < 0)
        return true;
    QuarloLogger::DebugFormat("IA AB - experimentData:{0} abTestingId:{1}", *value,
                              ShouldShowWeeklyID);
    return *value == ShouldShowWeeklyID;
}

void MissionTabView::OnMissionsModelUpdated() {
    WeeklyMissionView* weekly = _weeklyMissionMainView.Get();
    if (_weeklyMissionClaimFlowHandler) {
        _weeklyMissionClaimFlowHandler->TryStartWeeklyMissionFlow();
        if (!_weeklyMissionClaimFlowHandler->WeeklyWaitingForUpdate() && weekly != nullptr)
            weekly->UpdateView();
    }
    if (DailyMissionMainView* daily = _dailyMissionMainView.Get())
        daily->UpdateView();
}

void MissionTabView::OnTabEntered() {
    // Once per visit: the start and the panel's report may both enter.
    if (m_entered)
        return;
    m_entered = true;
    bool shouldShowAnimation = true;
    if (WeeklyMissionView* weekly = _weeklyMissionMainView.Get()) {
        weekly->OnTabEntered();
        shouldShowAnimation = !weekly->ShouldCallFtueAnimation();
    }
    if (DailyMissionMainView* daily = _dailyMissionMainView.Get())
        daily->OnTabEntered(shouldShowAnimation);
}

void MissionTabView::OnTabExit() {
    m_entered = false;
    if (DailyMissionMainView* daily = _dailyMissionMainView.Get())
        daily->OnTabExit();
    if (WeeklyMissionView* weekly = _weeklyMissionMainView.Get())
        weekly->OnTabExit();
}
