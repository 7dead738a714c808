/*
 * Fills a mission banner from the mission its zone names and passes the end of the mission's
 * countdown on to the banner view. BannerInject finds the mission banner inside the loaded
 * content, and ManageTimer then subscribes to it, so injection has to come first. The subscription
 * lasts until the banner or this injector is destroyed.
 */
#include "messaging/handlers/AdHocMissionBannerInjector.h"

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/MissionBannerBase.h"

AdHocMissionBannerInjector::~AdHocMissionBannerInjector() {
    Unfollow();
}

void AdHocMissionBannerInjector::BannerInject() {
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view == nullptr || !_iZone)
        return;
    std::shared_ptr<QuarloMissionModel> mission;
    // The zone names the mission as the mission popup reads it.
    if (const std::optional<int32_t> type = IMSMissionPopup::MissionType(*_iZone))
        mission = QuarloMissionsModel::Instance().GetMissionByType(*type);
    const auto soon = engine::Clock::NowLocal() + std::chrono::seconds(1);
    // A mission ending exactly one second from now already counts as over: at 12:00:00 one ending
    // at 12:00:01 is removed, one ending at 12:00:02 is shown.
    if (!mission || mission->MissionEndTime() <= soon) {
        engine::Destroy(&view->GameObject());
        return;
    }
    _missionBannerBase = engine::Ref<MissionBannerBase>(
        _loadedAsset
            ? _loadedAsset->GetComponentInChildren<MissionBannerBase>(engine::IncludeInactive::Yes)
            : nullptr);
    if (MissionBannerBase* banner = _missionBannerBase.Get())
        banner->Initialize(mission, _iZone);
}

void AdHocMissionBannerInjector::ManageTimer() {
    MissionBannerBase* banner = _missionBannerBase.Get();
    if (banner != nullptr && !_following) {
        engine::Ref<QuarloIMSBannerView> view = _bannerView;
        // The handler holds a reference to the view instead of this injector, and checks it again
        // when the countdown ends. The flag keeps repeated ManageTimer calls from subscribing
        // twice.
        _timerExpired = banner->OnTimerExpired.Add([view] {
            if (QuarloIMSBannerView* alive = view.Get())
                alive->OnTimerExpired().Invoke(alive->Index());
        });
        _following = true;
    }
    IMSBannerInjector::ManageTimer();
}

void AdHocMissionBannerInjector::OnBannerDestroy() {
    Unfollow();
}

// Runs from both OnBannerDestroy and the destructor; the flag makes the second call do nothing.
void AdHocMissionBannerInjector::Unfollow() {
    if (!_following)
        return;
    _following = false;
    if (MissionBannerBase* banner = _missionBannerBase.Get())
        banner->OnTimerExpired.Remove(_timerExpired);
}
