#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSJsonReader.h"
#include "messaging/IMSUseLimit.h"
#include "messaging/IMSViewLimit.h"

class QuarloIMSModel;

// The reader of the events, decisions, zones and actions of an in-app-message
// document into the model, and the stores of what a zone brings with it
// (its direct-buy packages, its place among the banners). The store makes one
// and reads whole documents through it (QuarloIMSModel::ParseIMSData).
//
// Keys, defaults and reading rules are those of IMSJsonReader; a value of the
// wrong kind reads as missing with a Warn line naming the event or zone and
// the key. Reads take a null pointer as an absent value and give null (or
// nullopt) for it. Keeps no state; nothing throws on any document.
class IMSModelParser {
public:
    virtual ~IMSModelParser() = default;

    // The event of id from its object ("des" decisions, "iZMp" zones); its
    // zones are stored into model on the way, before the event itself is.
    std::shared_ptr<IMSEvent> ParseEvent(const std::string& id, const engine::Json& json,
                                         QuarloIMSModel& model) const;
    // Reads one zone and stores it with what it brings: the zone map, its
    // packages, the shared parameters of an incremental offer, and for a
    // banner its location's list (raising OnBannerUpdated).
    void ParseIZoneData(QuarloIMSModel& model, const std::string& id,
                        const engine::Json& json) const;
    // One zone object; null (with a Warn line) when json is no object. An
    // override may give null to skip a zone.
    virtual std::shared_ptr<IMSInteractionZone> ParseInteractionZone(
        const std::string& id, const engine::Json& json) const;

    std::shared_ptr<IMSDecision> ParseDecision(const engine::Json& json,
                                               const IMSJsonReader& reader = PartReader()) const;
    std::shared_ptr<const IMSDecisionValue> ParseDecisionValue(
        const engine::Json* json, const IMSJsonReader& reader = PartReader()) const;
    // A single-action object ("acn").
    std::shared_ptr<IMSAction> ParseAction(const engine::Json* json,
                                           const IMSJsonReader& reader = PartReader()) const;
    // An array of listed-action objects ("acs"); an element that is no object
    // reads as an action of id 0 (the list is addressed by index).
    std::optional<std::vector<std::shared_ptr<IMSAction>>> ParseActionList(
        const engine::Json* json, const IMSJsonReader& reader = PartReader()) const;
    std::shared_ptr<IMSAction> ParseActionFromActionList(
        const engine::Json* json, const IMSJsonReader& reader = PartReader()) const;
    // Also used by the cashier's package parser.
    std::shared_ptr<const IMSActionValue> ParseActionValue(
        const engine::Json* json, const IMSJsonReader& reader = PartReader()) const;
    std::shared_ptr<IMSDynamicContent> ParseDynamicContent(
        const engine::Json* json, const IMSJsonReader& reader = PartReader()) const;
    // Null also for an object without keys.
    std::shared_ptr<IMSViewLimit> ParseViewLimit(const engine::Json* json,
                                                 const IMSJsonReader& reader = PartReader()) const;
    std::shared_ptr<IMSUseLimit> ParseUseLimit(const engine::Json* json,
                                               const IMSJsonReader& reader = PartReader()) const;

    // Nullopt for null, an empty list for a value that is no array, else the
    // text of each element.
    static std::optional<std::vector<std::string>> JsonArrayToStringList(const engine::Json* json);
    // Each element of an array as a shared object (null for one that is no
    // object); an empty list for anything else.
    static IMSDynamicContent::JsonList JsonArrayToObjectList(const engine::Json* json);
    // Each member's name to the text of its value (a null value to empty
    // text); nullopt for null or a value that is no object.
    static std::optional<IMSInteractionZone::OptionalParamMap> JsonObjectToStringDictionary(
        const engine::Json* json);
    // The integer under name, or defaultValue when it is missing.
    static int32_t TryGetIntValueFromJsonToken(const engine::Json* json, std::string_view name,
                                               int32_t defaultValue);

    // Stores the packages of the zone's direct-buy actions (id 2): the single
    // action first, then the listed ones in order.
    void AddPackagesFromZone(QuarloIMSModel& model, const IMSInteractionZone& zone) const;
    // Stores each value's package id with its product id, in order; a value
    // without a package id is skipped with a Warn line.
    void AddPackagesFromActionValues(
        QuarloIMSModel& model,
        const std::vector<std::shared_ptr<const IMSActionValue>>& values) const;
    // For a zone of an incremental-offers template: every stored zone of that
    // template takes a copy of the zone's optional parameters and one origin
    // metadata, in place (so the banner lists, which hold the same objects,
    // see it too). A banner sets the origin to its metadata; a popup keeps
    // the origin its template's zones already carry.
    void HandleIncrementalOffers(QuarloIMSModel& model,
                                 const std::shared_ptr<IMSInteractionZone>& zone) const;

    // {"vae": Value, "eDa": ExtraData} (null members for absent texts), as
    // purchases send a value back; null JSON for a null value.
    static engine::Json SerializeActionValue(const IMSActionValue* value);

private:
    static IMSJsonReader PartReader() { return IMSJsonReader("document", "part"); }
    std::vector<std::shared_ptr<const IMSActionValue>> ParseActionValues(
        const engine::Json* array, const IMSJsonReader& reader) const;
    static std::optional<std::vector<std::string>> StringList(const engine::Json* zone,
                                                              std::string_view key,
                                                              const IMSJsonReader& reader);
};
