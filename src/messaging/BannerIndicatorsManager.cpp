/*
 * Keeps a sorted set of viewed banner ids in memory and mirrors it to a per-user preference as one
 * joined string. Initialize loads the set and prunes it against the model's current banner zones;
 * viewing a banner, directly or through a popup, and a banner removal write it back at once. The
 * cached zone list is a snapshot, rebuilt by Initialize and on each removal.
 */
#include "messaging/BannerIndicatorsManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/contract/IGeneralGameAdapter.h"

BannerIndicatorsManager::BannerIndicatorsManager(QuarloIMSModel& model,
                                                 IGeneralGameAdapter* generalGameAdapter)
    : m_model(model), m_generalGameAdapter(generalGameAdapter) {
    m_bannerRemoved = m_model.OnBannerRemoved.AddScoped(
        [this](const std::string& removed) { OnBannerRemoved(removed); });
}

void BannerIndicatorsManager::Initialize() {
    const std::string stored = engine::Prefs::Store().GetString(StoredKey());
    if (!engine::IsEmptyOrWhiteSpace(stored)) {
        size_t start = 0;
        // For "a|b|" the pieces are "a", "b" and "": the last pass starts at 4, equal to the size,
        // which substr still accepts. The min matters when find returns npos: uncapped, end + 1
        // would wrap to 0 and the loop would start over.
        while (start <= stored.size()) {
            const size_t end = std::min(stored.find('|', start), stored.size());
            m_viewedBanners.insert(stored.substr(start, end - start));
            start = end + 1;
        }
    }
    // Must come before the pruning, which dereferences the list.
    ReadBannerZones();
    // Ids of banners gone from the model (and the empty piece after the last
    // "|") leave the set; the next store writes it so.
    std::set<std::string> existing;
    for (const auto& zone : *m_bannerZones)
        existing.insert(zone->Id());
    std::erase_if(m_viewedBanners, [&](const std::string& id) { return existing.count(id) == 0; });
}

bool BannerIndicatorsManager::WasBannerViewed(const std::string& bannerZoneId) const {
    return m_viewedBanners.count(bannerZoneId) != 0;
}

void BannerIndicatorsManager::SetBannerAsViewed(const std::string& bannerZoneId) {
    m_viewedBanners.insert(bannerZoneId);
    Store();
}

void BannerIndicatorsManager::SetBannerAsViewedFromPopup(const std::string& popupZoneId) {
    if (!m_bannerZones)
        return;
    for (const auto& zone : *m_bannerZones) {
        const auto& children = zone->ChildIds();
        if (children &&
            std::find(children->begin(), children->end(), popupZoneId) != children->end()) {
            SetBannerAsViewed(zone->Id());
            return;
        }
    }
}

void BannerIndicatorsManager::OnBannerRemoved(const std::string& removedBannerZoneId) {
    // The notice names a location, which matches no zone id in practice; the
    // next document's refresh prunes the set in any case.
    m_viewedBanners.erase(removedBannerZoneId);
    ReadBannerZones();
    Store();
}

// Null zones are dropped here, so the loops over m_bannerZones need no null check.
void BannerIndicatorsManager::ReadBannerZones() {
    auto zones = std::make_unique<std::vector<std::shared_ptr<IMSInteractionZone>>>();
    for (const auto& zone : m_model.GetIzonesInOrder())
        if (zone && zone->IsBanner())
            zones->push_back(zone);
    m_bannerZones = std::move(zones);
}

// The set iterates in sorted order, so ids viewed as b and then a are written as "a|b|".
void BannerIndicatorsManager::Store() {
    std::string value;
    for (const auto& id : m_viewedBanners) {
        value += id;
        value += '|';
    }
    engine::Prefs::Store().SetString(StoredKey(), value);
}

// The user id is asked for at each call, not cached; id 42 gives "qoBannersSeen_42".
std::string BannerIndicatorsManager::StoredKey() const {
    const int64_t userId =
        m_generalGameAdapter != nullptr ? m_generalGameAdapter->GetUserData().ID : 0;
    return std::string(StoredKeyPrefix) + std::to_string(userId);
}
