/*
 * Adds a mission check in front of the base group's banner expiry. The zone's mission is looked up
 * once, then used both to decide whether the banner belongs to a mission and whether that mission
 * is over.
 */
#include "lobby/missions/MissionGroupViewComponent.h"

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"

bool MissionGroupViewComponent::IsBannerExpired(const IMSInteractionZone& bannerZone) const {
    const std::shared_ptr<QuarloMissionModel> mission = GetMissionModel(bannerZone);
    if (IsMissionBanner(bannerZone, mission) && IsMissionExpired(mission))
        return true;
    // A mission banner with time left also ends here, so the base group can still expire it for
    // its own reasons.
    return IMSBannerGroupViewComponent::IsBannerExpired(bannerZone);
}

std::shared_ptr<QuarloMissionModel> MissionGroupViewComponent::GetMissionModel(
    const IMSInteractionZone& bannerZone) {
    // Read as the mission popup and the banner's injector read it.
    const std::optional<int32_t> type = IMSMissionPopup::MissionType(bannerZone);
    if (!type)
        return nullptr;
    return QuarloMissionsModel::Instance().GetMissionByType(*type);
}

bool MissionGroupViewComponent::IsMissionBanner(
    const IMSInteractionZone& bannerZone, const std::shared_ptr<QuarloMissionModel>& missionModel) {
    // The template test matters when the lookup found nothing: an "MB" banner without a mission
    // still counts, and the null mission then expires it.
    return bannerZone.TemplateId() == IMS_MISSION_TEMPLATE || missionModel != nullptr;
}

bool MissionGroupViewComponent::IsMissionExpired(
    const std::shared_ptr<QuarloMissionModel>& missionModel) {
    if (!missionModel)
        return true;
    const std::chrono::duration<double> left =
        missionModel->MissionEndTime() - engine::Clock::NowLocal();
    // With 0.6 seconds left the mission is expired, with 1.5 it is not; a past end gives a
    // negative count and is expired too.
    return left.count() <= MIN_VALID_TIMER_THRESHOLD_SEC;
}
