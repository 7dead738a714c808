#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "messaging/banners/IMSBannerInjector.h"

class MissionBannerBase;

// The injector of "MB" banners: the content's mission banner shows the
// mission of the type the zone names ("missionType"); a zone whose mission
// is missing or ends within a second removes its banner at once. The
// mission banner handles its own input, so no click is wired, and its
// countdown's end is the banner view's timer end.
class AdHocMissionBannerInjector : public IMSBannerInjector {
public:
    ~AdHocMissionBannerInjector() override;

    void BannerInject() override;
    void HandleClick(bool, bool) override {}
    void ManageTimer() override;
    void OnBannerDestroy() override;

    MissionBannerBase* MissionBanner() const { return _missionBannerBase.Get(); }

private:
    void Unfollow();

    engine::Ref<MissionBannerBase> _missionBannerBase;
    engine::SubscriptionId _timerExpired{};
    bool _following = false;
};
