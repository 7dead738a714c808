#pragma once

#include <memory>

#include "messaging/banners/IMSBannerGroupViewComponent.h"

class IMSInteractionZone;
class QuarloMissionModel;

// The lobby's banner group of mission banners: a banner of the mission
// template ("MB"), or one naming an existing mission by its "missionType",
// is expired once its mission is missing or ends within a second, so that
// the group never shows a banner of a mission that is over. Other banners
// expire as the base group decides. Main thread only.
class MissionGroupViewComponent : public IMSBannerGroupViewComponent {
public:
    static constexpr const char* IMS_MISSION_TEMPLATE = "MB";
    static constexpr double MIN_VALID_TIMER_THRESHOLD_SEC = 1.0;

    bool IsBannerExpired(const IMSInteractionZone& bannerZone) const override;
    // The mission of the zone's "missionType" (a whole number) in the
    // missions model; null without the parameter, a number or such a
    // mission.
    static std::shared_ptr<QuarloMissionModel> GetMissionModel(
        const IMSInteractionZone& bannerZone);
    static bool IsMissionBanner(const IMSInteractionZone& bannerZone,
                                const std::shared_ptr<QuarloMissionModel>& missionModel);
    // No mission, or one whose end is at most a second away on the local
    // clock (or past).
    static bool IsMissionExpired(const std::shared_ptr<QuarloMissionModel>& missionModel);
};
