/*
 * Fills a set of maps from JSON documents and answers lookups over them. ParseIMSData checks the
 * document and ReadDocument walks its sections, handing this model to the parser along with each
 * event and zone. A zone's record spans three containers, the id map, the arrival order and the
 * template index, which AddIZone keeps in step. The banner lists share the same zone objects but
 * are kept separately, so taking a banner down leaves its zone findable by id.
 */
#include "messaging/QuarloIMSModel.h"

#include <algorithm>
#include <exception>

#include "messaging/IMSFeatureParser.h"
#include "messaging/IMSJsonReader.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

void QuarloIMSModel::ParseIMSData(const engine::Json* imsJson) {
    // An empty object counts as an empty document, but an empty array does not: "[]" fails the
    // is_object test here and ends in the warning below.
    if (imsJson == nullptr || imsJson->is_null() || (imsJson->is_object() && imsJson->empty())) {
        QuarloLogger::Debug("IMS JSON WAS EMPTY");
        return;
    }
    if (!imsJson->is_object()) {
        IMSJsonReader("document", "ims").WarnSkipped(*imsJson, "an object");
        return;
    }
    // Dump turns the whole document into text, so the level is checked first to spare that work
    // when Debug lines are off.
    if (QuarloLogger::IsEnabled(LoggingLevel::Debug))
        QuarloLogger::Debug(IMSJsonReader::Dump(*imsJson));
    // The readers do not throw on any document; this keeps a subscriber's or
    // an allocation's failure from crossing into the caller, with what was
    // read so far kept.
    try {
        // Sections already stored when an exception arrives are not rolled back.
        ReadDocument(*imsJson);
    } catch (const std::exception& error) {
        QuarloLogger::ErrorFormat("IMS document read only in part: {0}", error.what());
    }
}

void QuarloIMSModel::ReadDocument(const engine::Json& document) {
    const IMSJsonReader reader("document", "ims");
    if (const engine::Json* events = reader.Object(&document, "evs")) {
        for (const auto& [id, json] : events->items()) {
            if (!json.is_object()) {
                IMSJsonReader("event", id).WarnSkipped(json, "an event object");
                continue;
            }
            // The right side of the assignment is evaluated first, so a ParseEvent that throws
            // leaves no empty entry under a new id and keeps the old event under a known one.
            m_events[id] = m_imsModelParser.ParseEvent(id, json, *this);
        }
    }
    if (const engine::Json* zones = reader.Object(&document, "iZMp")) {
        for (const auto& [id, json] : zones->items()) {
            QuarloLogger::Debug("Interaction zones list:");
            m_imsModelParser.ParseIZoneData(*this, id, json);
        }
    }
    // Removals come after the zones, so a banner listed while "iZMp" was read and also named in
    // "rIZs" of the same document ends up removed.
    if (const engine::Json* removed = reader.Array(&document, "rIZs"))
        RemoveBanners(*removed);
    if (const engine::Json* plans = reader.Array(&document, "fes"))
        StorePlans(*plans);
}

// Takes zones out of the banner lists by id and leaves m_interactionZones alone. Example: with L1
// holding [a] and M1 holding [a, b], removing "a" drops the L1 entry and raises OnBannerRemoved
// for it, while M1 keeps [b] and gets OnBannerUpdated.
void QuarloIMSModel::RemoveBanners(const engine::Json& zoneIds) {
    for (const engine::Json& element : zoneIds) {
        const std::string zoneId = IMSJsonReader::TextOf(element);
        // A subscriber may change the map; walk the locations as they were.
        std::vector<std::string> locations;
        locations.reserve(m_bannersByLocations.size());
        for (const auto& [location, zones] : m_bannersByLocations)
            locations.push_back(location);
        for (const std::string& location : locations) {
            // Looked up afresh for each location, because a subscriber called for an earlier one
            // may have dropped this entry. An iterator held across those calls could be dangling.
            const auto it = m_bannersByLocations.find(location);
            if (it == m_bannersByLocations.end())
                continue;
            const auto removed = std::erase_if(
                it->second, [&](const ZonePtr& zone) { return zone->Id() == zoneId; });
            if (removed == 0)
                continue;
            if (!it->second.empty()) {
                ActionUtilities::SafeInvoke(OnBannerUpdated, location);
            } else {
                // The entry goes before the event is raised, so a subscriber that asks HasBanners
                // already gets false. The name passed on is the copy in the locations vector,
                // which outlives the erased map key.
                m_bannersByLocations.erase(it);
                ActionUtilities::SafeInvoke(OnBannerRemoved, location);
            }
        }
    }
}

void QuarloIMSModel::StorePlans(const engine::Json& plans) {
    for (const engine::Json& element : plans) {
        // Declared inside the loop so that an element that fails to parse cannot pick up the plan
        // of the element before it.
        PlanPtr plan;
        if (!IMSFeatureParser::TryParseFeatureData(&element, plan) || !plan)
            continue;
        // A plan without a zone id can be found by its plan id alone. With one, both maps point to
        // the same object.
        if (plan->IZoneId())
            m_featureModelsByIZone[*plan->IZoneId()] = plan;
        m_featureModelByPlanID[plan->PlanId()] = plan;
    }
}

// The id map, the order list and the template index have to be emptied together, since the latter
// two hold ids that are resolved through the first. No banner event is raised here.
void QuarloIMSModel::ClearEvents() {
    m_events.clear();
    m_interactionZones.clear();
    m_interactionZoneOrder.clear();
    m_zoneIdsByTemplate.clear();
    m_bannersByLocations.clear();
}

void QuarloIMSModel::SetMultiBannerLocations(std::vector<std::string> locations) {
    m_multiBannerLocations = std::move(locations);
}

// Replacing a zone first undoes its old template link, as the new zone may name another template.
// Example: "z1" stored under template A and then again under B leaves A's list, A's entry goes if
// that list is now empty, and B's list gains "z1". Its place in the arrival order does not change.
void QuarloIMSModel::AddIZone(const std::string& id, ZonePtr zone) {
    if (!zone)
        return;
    const auto it = m_interactionZones.find(id);
    // The stored pointer needs no null check, because null zones are turned away above and this is
    // where zones enter the map.
    if (it != m_interactionZones.end() && it->second->TemplateId()) {
        const auto ids = m_zoneIdsByTemplate.find(*it->second->TemplateId());
        if (ids != m_zoneIdsByTemplate.end()) {
            std::erase(ids->second, id);
            if (ids->second.empty())
                m_zoneIdsByTemplate.erase(ids);
        }
    }
    if (zone->TemplateId())
        m_zoneIdsByTemplate[*zone->TemplateId()].push_back(id);
    // Tests the lookup made before the insertion below; after it, a new id could no longer be told
    // from a replaced one.
    if (it == m_interactionZones.end())
        m_interactionZoneOrder.push_back(id);
    m_interactionZones[id] = std::move(zone);
}

void QuarloIMSModel::AddPackageId(const std::string& actionValue,
                                  std::optional<std::string> externalPackageId) {
    m_packageIds[actionValue] = std::move(externalPackageId);
}

bool QuarloIMSModel::IsMultiBannerLocation(std::string_view location) const {
    return std::find(m_multiBannerLocations.begin(), m_multiBannerLocations.end(), location) !=
           m_multiBannerLocations.end();
}

// Raises no event itself; BannerUpdated does that separately. A zone without a location, or with
// an empty one, is no banner and is ignored.
void QuarloIMSModel::AddBannerByLocation(const ZonePtr& zone) {
    if (!zone || !zone->Location() || zone->Location()->empty())
        return;
    const std::string& location = *zone->Location();
    ZoneList& zones = m_bannersByLocations[location];
    // Outside the multi-banner locations the newest zone wins whatever its Order, as the list is
    // emptied before it goes in.
    if (!IsMultiBannerLocation(location))
        zones.clear();
    // Compares ids rather than pointers, since a zone read again is a new object with the same id.
    std::erase_if(zones, [&](const ZonePtr& banner) { return banner->Id() == zone->Id(); });
    // Appending before the stable sort puts the newcomer behind its equals: a list with orders
    // a=1, b=3 that gains c=1 becomes a, c, b.
    zones.push_back(zone);
    // Stable, so that banners of equal order show in the order they came.
    std::stable_sort(zones.begin(), zones.end(),
                     [](const ZonePtr& a, const ZonePtr& b) { return a->Order() < b->Order(); });
}

void QuarloIMSModel::RemoveEvent(const std::string& eventId) {
    m_events.erase(eventId);
}

void QuarloIMSModel::BannerUpdated(const std::string& location) {
    ActionUtilities::SafeInvoke(OnBannerUpdated, location);
}

std::shared_ptr<IMSEvent> QuarloIMSModel::GetEvent(std::string_view eventId) const {
    const auto it = m_events.find(eventId);
    return it == m_events.end() ? nullptr : it->second;
}

QuarloIMSModel::ZonePtr QuarloIMSModel::GetInteractionZone(
    std::string_view interactionZoneId) const {
    // The map's transparent comparison takes the string_view directly, so no temporary string is
    // built.
    const auto it = m_interactionZones.find(interactionZoneId);
    return it == m_interactionZones.end() ? nullptr : it->second;
}

QuarloIMSModel::ZoneList QuarloIMSModel::GetIzonesInOrder() const {
    ZoneList zones;
    zones.reserve(m_interactionZoneOrder.size());
    for (const std::string& id : m_interactionZoneOrder) {
        if (ZonePtr zone = GetInteractionZone(id))
            zones.push_back(std::move(zone));
    }
    return zones;
}

QuarloIMSModel::ZoneList QuarloIMSModel::GetBannersByLocation(std::string_view location) const {
    const auto it = m_bannersByLocations.find(location);
    return it == m_bannersByLocations.end() ? ZoneList{} : it->second;
}

bool QuarloIMSModel::HasBanners(std::string_view location) const {
    const auto it = m_bannersByLocations.find(location);
    return it != m_bannersByLocations.end() && !it->second.empty();
}

std::vector<std::pair<std::string, std::optional<std::string>>> QuarloIMSModel::GetPackages()
    const {
    // The map already iterates in key order, so the copied pairs need no sort.
    return {m_packageIds.begin(), m_packageIds.end()};
}

QuarloIMSModel::ZoneList QuarloIMSModel::ZonesOfTemplate(std::string_view templateId) const {
    ZoneList zones;
    const auto ids = m_zoneIdsByTemplate.find(templateId);
    if (ids == m_zoneIdsByTemplate.end())
        return zones;
    zones.reserve(ids->second.size());
    // The index holds ids, not pointers, so a zone replaced since it was indexed comes back as its
    // current object.
    for (const std::string& id : ids->second) {
        if (ZonePtr zone = GetInteractionZone(id))
            zones.push_back(std::move(zone));
    }
    return zones;
}

QuarloIMSModel::PlanPtr QuarloIMSModel::GetFeatureModelByIzone(
    const std::optional<std::string>& iZoneId) const {
    // An absent or empty id skips the lookup and falls through to the same error line as an
    // unknown one.
    if (iZoneId && !iZoneId->empty()) {
        const auto it = m_featureModelsByIZone.find(*iZoneId);
        if (it != m_featureModelsByIZone.end())
            return it->second;
    }
    QuarloLogger::Error("Failed to find IMSMainFeatureModel matching the IZone: " +
                        iZoneId.value_or(""));
    return nullptr;
}

bool QuarloIMSModel::HasFeatureModelForIzone(const std::optional<std::string>& iZoneId) const {
    return iZoneId && m_featureModelsByIZone.contains(*iZoneId);
}

QuarloIMSModel::PlanPtr QuarloIMSModel::GetFeatureModelByPlanID(int32_t planID) const {
    const auto it = m_featureModelByPlanID.find(planID);
    if (it != m_featureModelByPlanID.end())
        return it->second;
    QuarloLogger::ErrorFormat("Failed to find IMSMainFeatureModel matching the PlanID: {0}",
                              planID);
    return nullptr;
}
