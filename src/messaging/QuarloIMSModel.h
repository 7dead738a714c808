#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"

#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSMainFeatureModel.h"
#include "messaging/IMSModelParser.h"

// Everything the in-app-message documents have delivered: events by id, zones
// by id, the banner zones of each screen location in display order, the
// direct-buy packages and the feature plans. The controller owns one and
// feeds every document into it; banners, popups and other modules read it.
//
//   model.SetMultiBannerLocations({"L1", "M1"});
//   model.ParseIMSData(answer["ims"]);
//   for (const auto& zone : model.GetBannersByLocation("L1")) ...
//
// The store owns the model objects and hands out shared pointers to them; a
// new document replaces whole events and zones. Banner views follow
// OnBannerUpdated (a location's banners changed and some remain) and
// OnBannerRemoved (its last banner went); both are raised synchronously while
// a document is read, each subscriber guarded so that one that throws is
// logged and the others still run. Bad documents give log lines and keep
// what they could; nothing throws. Main thread only; not copyable.
class QuarloIMSModel {
public:
    using ZonePtr = std::shared_ptr<IMSInteractionZone>;
    using ZoneList = std::vector<ZonePtr>;
    using PlanPtr = std::shared_ptr<IMSMainFeatureModel>;

    QuarloIMSModel() = default;
    QuarloIMSModel(const QuarloIMSModel&) = delete;
    QuarloIMSModel& operator=(const QuarloIMSModel&) = delete;

    // Reads a document in its own order: "evs" (each event replaces one of
    // the same id), "iZMp" (each zone replaces one of the same id), "rIZs"
    // (zones taken out of the banner lists), "fes" (main plans stored by zone
    // and plan id). A null document or "{}" logs "IMS JSON WAS EMPTY" at
    // Debug level and changes nothing; one that is no object logs a Warn
    // line and changes nothing.
    void ParseIMSData(const engine::Json* imsJson);
    void ParseIMSData(const engine::Json& imsJson) { ParseIMSData(&imsJson); }

    // Empties the events, the zones and the banner lists; packages, plans and
    // the multi-banner locations stay.
    void ClearEvents();

    // The locations that show several banners (the others hold the one read
    // last).
    void SetMultiBannerLocations(std::vector<std::string> locations);
    const std::vector<std::string>& MultiBannerLocations() const { return m_multiBannerLocations; }

    // Stores zone under id, replacing a zone of that id.
    void AddIZone(const std::string& id, ZonePtr zone);
    // Stores the package's product id, replacing an earlier one.
    void AddPackageId(const std::string& actionValue, std::optional<std::string> externalPackageId);
    // Puts a zone with a location into that location's list, once, sorted by
    // ascending Order (zones of equal order in the order they were put in). A
    // location that is not a multi-banner location keeps only this zone.
    void AddBannerByLocation(const ZonePtr& zone);
    void RemoveEvent(const std::string& eventId);
    // Raises OnBannerUpdated with location.
    void BannerUpdated(const std::string& location);

    // The object under the id, or null for an empty or unknown id.
    std::shared_ptr<IMSEvent> GetEvent(std::string_view eventId) const;
    ZonePtr GetInteractionZone(std::string_view interactionZoneId) const;
    const std::map<std::string, std::shared_ptr<IMSEvent>, std::less<>>& GetEvents() const {
        return m_events;
    }
    const std::map<std::string, ZonePtr, std::less<>>& GetIzones() const {
        return m_interactionZones;
    }
    // Every zone in document order: the order the documents first stored
    // each id (a replaced zone keeps its place). A new list each call.
    ZoneList GetIzonesInOrder() const;
    // The location's banners in display order: a copy of the list (the zones
    // themselves are shared), empty for an empty or unknown location.
    ZoneList GetBannersByLocation(std::string_view location) const;
    const std::map<std::string, ZoneList, std::less<>>& GetBannersByLocation() const {
        return m_bannersByLocations;
    }
    bool HasBanners(std::string_view location) const;
    bool HasEvents() const { return !m_events.empty(); }
    // Every (package id, product id) pair, a copy, ordered by package id.
    std::vector<std::pair<std::string, std::optional<std::string>>> GetPackages() const;
    // The stored zones of a template, in the order they were first stored.
    ZoneList ZonesOfTemplate(std::string_view templateId) const;

    // The plan presented by the zone, or null with an Error line "Failed to
    // find IMSMainFeatureModel matching the IZone: {id}" (an absent or empty
    // id counts as none).
    PlanPtr GetFeatureModelByIzone(const std::optional<std::string>& iZoneId) const;
    // Whether a stored plan presents the zone; silent, for callers that ask
    // of zones that ordinarily have none.
    bool HasFeatureModelForIzone(const std::optional<std::string>& iZoneId) const;
    // The plan of the id, or null with an Error line "Failed to find
    // IMSMainFeatureModel matching the PlanID: {id}".
    PlanPtr GetFeatureModelByPlanID(int32_t planID) const;

    const std::string& ImsHost() const { return m_imsHost; }
    void SetImsHost(std::string host) { m_imsHost = std::move(host); }
    const IMSModelParser& ImsModelParser() const { return m_imsModelParser; }

    engine::Event<const std::string&> OnBannerRemoved;
    engine::Event<const std::string&> OnBannerUpdated;

private:
    void ReadDocument(const engine::Json& document);
    void RemoveBanners(const engine::Json& zoneIds);
    void StorePlans(const engine::Json& plans);
    bool IsMultiBannerLocation(std::string_view location) const;

    IMSModelParser m_imsModelParser;
    std::map<std::string, ZoneList, std::less<>> m_bannersByLocations;
    std::map<std::string, std::shared_ptr<IMSEvent>, std::less<>> m_events;
    std::string m_imsHost;
    std::map<std::string, ZonePtr, std::less<>> m_interactionZones;
    // The zone ids in the order they were first stored, for the readers that
    // want "the first" zone as the server sent it.
    std::vector<std::string> m_interactionZoneOrder;
    // Zone ids by template, for the incremental offers, which touch every
    // zone of their template without a walk over all zones.
    std::map<std::string, std::vector<std::string>, std::less<>> m_zoneIdsByTemplate;
    std::vector<std::string> m_multiBannerLocations;
    std::map<std::string, std::optional<std::string>, std::less<>> m_packageIds;
    std::map<std::string, PlanPtr, std::less<>> m_featureModelsByIZone;
    std::map<int32_t, PlanPtr> m_featureModelByPlanID;
};
