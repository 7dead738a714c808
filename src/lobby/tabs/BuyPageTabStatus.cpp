/*
 * Drives the buy page badge from one flag that the instances share, so a status made anew in the
 * same world still knows of an earlier visit. Initialize, scene changes and clicks all end in
 * UpdateNotificationData, which asks the virtual GetNotificationStatus.
 */
#include "lobby/tabs/BuyPageTabStatus.h"

#include <cstdint>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "platform/common/DateUtils.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

bool g_shownThisSession = false;

// A new world is a new run of the app.
bool& ShownThisSession() {
    // The reset is hooked up here, so go through this function; reading the variable directly
    // could show an earlier world's value.
    engine::ResetWithWorld<BuyPageTabStatus>([] { g_shownThisSession = false; });
    return g_shownThisSession;
}

}  // namespace

bool BuyPageTabStatus::shownThisSession() {
    return ShownThisSession();
}

void BuyPageTabStatus::Initialize() {
    const std::weak_ptr<BuyPageTabStatus> self = WeakSelf(this);
    auto& sceneChanged = engine::SceneManager::ActiveSceneChanged();
    sceneChanged.Remove(self, &BuyPageTabStatus::OnActiveSceneChanged);
    sceneChanged.Add(self, &BuyPageTabStatus::OnActiveSceneChanged);
    UpdateNotificationData();
}

void BuyPageTabStatus::OnActiveSceneChanged(engine::Scene*, engine::Scene*) {
    UpdateNotificationData();
}

void BuyPageTabStatus::UpdateNotificationData() {
    _notificationStatus = GetNotificationStatus();
    if (_notificationStatus == m_hasPendingStatusUpdate)
        return;
    // Stored before the event is raised, so that listeners asking HasPendingStatusUpdate get the
    // new answer.
    m_hasPendingStatusUpdate = _notificationStatus;
    m_onStatusUpdated.Invoke();
}

bool BuyPageTabStatus::GetNotificationStatus() {
    return !ShownThisSession();
}

void BuyPageTabStatus::TabClicked() {
    // Must precede the update below, which reads this flag.
    ShownThisSession() = true;
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user the visit is stored under "LastBuyPageTabVisit_0".
    const int64_t userId = user != nullptr ? user->GetID() : 0;
    engine::Prefs::Store().SetString(LAST_VISIT_PREFS_KEY + std::to_string(userId),
                                     std::to_string(DateUtils::UnixTimestamp()));
    UpdateNotificationData();
}
