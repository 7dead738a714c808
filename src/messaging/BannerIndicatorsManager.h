#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

class IGeneralGameAdapter;
class IMSInteractionZone;
class QuarloIMSModel;

// Which banner zones the signed-in player has opened, kept per user across
// runs in the stored setting "qoBannersSeen_{user id}" as the ids, each
// followed by "|". A banner shows that it is new until it is clicked or a
// popup it leads to is shown.
//
//   manager.Initialize();                       // after each document
//   if (!manager.WasBannerViewed(zone->Id())) ...
//   manager.SetBannerAsViewed(zone->Id());
//
// The model and the adapter are not owned and must outlive the manager;
// without an adapter the user id reads 0. Main thread only.
class BannerIndicatorsManager {
public:
    static constexpr std::string_view StoredKeyPrefix = "qoBannersSeen_";

    BannerIndicatorsManager(QuarloIMSModel& model, IGeneralGameAdapter* generalGameAdapter);
    BannerIndicatorsManager(const BannerIndicatorsManager&) = delete;
    BannerIndicatorsManager& operator=(const BannerIndicatorsManager&) = delete;

    // After a document: adds the stored ids of the current user, re-reads
    // the banner zones and keeps only ids of banners that still exist (the
    // pruned set is written at the next store).
    void Initialize();
    bool WasBannerViewed(const std::string& bannerZoneId) const;
    // Records the id and stores the set at once.
    void SetBannerAsViewed(const std::string& bannerZoneId);
    // Records the first banner (in document order) that lists the
    // popup zone among its children; nothing before the first document.
    void SetBannerAsViewedFromPopup(const std::string& popupZoneId);

private:
    void OnBannerRemoved(const std::string& removedBannerZoneId);
    void ReadBannerZones();
    void Store();
    std::string StoredKey() const;

    QuarloIMSModel& m_model;
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    std::set<std::string> m_viewedBanners;
    // Null until the first refresh.
    std::unique_ptr<std::vector<std::shared_ptr<IMSInteractionZone>>> m_bannerZones;
    engine::ScopedSubscription m_bannerRemoved;
};
