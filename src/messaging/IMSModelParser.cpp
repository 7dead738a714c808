/*
 * Turns the JSON of one event into decisions and zones and stores the zones in the model passed
 * in. ParseEvent builds the decisions first, then hands each entry of "iZMp" to ParseIZoneData,
 * which reads the zone, stores it and applies its packages, shared offer parameters and banner
 * entry. The smaller Parse methods each take the object found under one key and pass down an
 * IMSJsonReader holding the path for Warn lines. Sub-objects kept as raw JSON are copied, so the
 * results do not point into the source document.
 */
#include "messaging/IMSModelParser.h"

#include <utility>

#include "messaging/IMSDefaultTemplates.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The id of a direct-buy action, whose values name the store's products.
constexpr int32_t kDirectBuyActionId = 2;

// Puts a comma before every item but the first, so "a" and "b" give "a,b" and an empty list gives
// empty text. Used for the log line of a decision.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        text += items[i];
    }
    return text;
}

}  // namespace

std::shared_ptr<IMSEvent> IMSModelParser::ParseEvent(const std::string& id,
                                                     const engine::Json& json,
                                                     QuarloIMSModel& model) const {
    QuarloLogger::DebugFormat("Parsing event {0}:", id);
    const IMSJsonReader reader("event", id);
    std::vector<std::shared_ptr<IMSDecision>> decisions;
    // With no "des" array the event is still created, with an empty decision list.
    if (const engine::Json* list = reader.Array(&json, "des")) {
        const IMSJsonReader decisionReader = reader.Within("des[].");
        decisions.reserve(list->size());
        for (const engine::Json& element : *list) {
            // Elements that are no objects leave no gap here, so a decision's index can be lower
            // than its index in "des". The action lists further down keep their positions instead.
            if (element.is_object())
                decisions.push_back(ParseDecision(element, decisionReader));
            else
                reader.WarnWrongKind("des[]", element, "a decision object", "skipped");
        }
    }
    // The decisions are moved into the event, so the local list must not be read after this line.
    // The zones below go to the model and are not passed to the event.
    std::shared_ptr<IMSEvent> event = IMSEvent::Create(id, std::move(decisions));
    QuarloLogger::Debug("Interaction zones list:");
    if (const engine::Json* zones = reader.Object(&json, "iZMp")) {
        for (const auto& [zoneId, zone] : zones->items())
            ParseIZoneData(model, zoneId, zone);
    }
    return event;
}

void IMSModelParser::ParseIZoneData(QuarloIMSModel& model, const std::string& id,
                                    const engine::Json& json) const {
    // This call is virtual. A null result ends the work on this zone before anything of it reaches
    // the model.
    std::shared_ptr<IMSInteractionZone> zone = ParseInteractionZone(id, json);
    if (!zone)
        return;
    // The zone is stored before HandleIncrementalOffers runs, because that method works on the
    // zones the model lists for the template, and this one must be among them to receive its
    // origin.
    model.AddIZone(id, zone);
    AddPackagesFromZone(model, *zone);
    HandleIncrementalOffers(model, zone);
    // The offer parameters and origin are already set at this point, so whoever reacts to
    // BannerUpdated sees the finished zone. A banner with a missing or empty location is still
    // added, but no update is raised for it.
    if (zone->IsBanner()) {
        model.AddBannerByLocation(zone);
        if (zone->Location() && !zone->Location()->empty())
            model.BannerUpdated(*zone->Location());
    }
    QuarloLogger::DebugFormat("iZone: {0}, Location: {1}, Template: {2}", id,
                              zone->Location().value_or(""), zone->TemplateId().value_or(""));
}

std::shared_ptr<IMSInteractionZone> IMSModelParser::ParseInteractionZone(
    const std::string& id, const engine::Json& json) const {
    const IMSJsonReader reader("zone", id);
    if (!json.is_object()) {
        reader.WarnSkipped(json, "a zone object");
        return nullptr;
    }
    // All values are gathered in Fields and moved into the zone at the end, so no half-read zone
    // is ever visible to the model.
    IMSInteractionZone::Fields fields;
    fields.id = id;
    // Without a "trg" object both tracking flags keep the defaults of Fields.
    if (const engine::Json* tracking = reader.Object(&json, "trg")) {
        const IMSJsonReader trackingReader = reader.Within("trg.");
        fields.trackImpressions = trackingReader.Flag(tracking, "iEe");
        fields.trackClicks = trackingReader.Flag(tracking, "cEe");
    }
    fields.templateId = reader.String(&json, "tId");
    // Text is static and knows nothing of this zone, so these reads cannot name the zone in a Warn
    // line as reader.String can.
    fields.location = IMSJsonReader::Text(&json, "lon");
    fields.metadata = IMSJsonReader::Text(&json, "mDa");
    fields.source = IMSJsonReader::Text(&json, "src");
    fields.closeBtnType = IMSJsonReader::Text(&json, "cBn");
    fields.order = reader.Int(&json, "orr");
    // A missing object arrives in the Parse method as a null pointer and comes back as null, so no
    // test is needed here. The same holds for "dCt", "vLt" and "uLt" below.
    fields.action = ParseAction(reader.Object(&json, "acn"), reader.Within("acn."));
    fields.actions = ParseActionList(reader.Array(&json, "acs"), reader.Within("acs[]."));
    fields.childIds = StringList(&json, "chn", reader);
    fields.dynamicContent = ParseDynamicContent(reader.Object(&json, "dCt"), reader.Within("dCt."));
    fields.languages = StringList(&json, "lSs", reader);
    fields.viewLimit = ParseViewLimit(reader.Object(&json, "vLt"), reader.Within("vLt."));
    fields.useLimit = ParseUseLimit(reader.Object(&json, "uLt"), reader.Within("uLt."));
    // The zone gets its own mutable copy. IMSUtilities::SetImpressionData later writes into it,
    // which must not change the document being read.
    if (const engine::Json* tracking = reader.Object(&json, "tDa"))
        fields.trackingData = std::make_shared<engine::Json>(*tracking);
    fields.popupIndex = reader.Int(&json, "pIx");
    fields.isAssetBundle = reader.Flag(&json, "iBe");
    // Exactly "B" makes a banner; a missing "mTe" or other text gives a zone that is no banner.
    fields.isBanner = IMSJsonReader::Text(&json, "mTe") == "B";
    fields.optionalParams = JsonObjectToStringDictionary(reader.Object(&json, "oPs"));
    return std::make_shared<IMSInteractionZone>(std::move(fields));
}

std::shared_ptr<IMSDecision> IMSModelParser::ParseDecision(const engine::Json& json,
                                                           const IMSJsonReader& reader) const {
    const int32_t id = reader.Int(&json, "id");
    const int32_t weight = reader.Int(&json, "wet");
    // Within is given the whole path from the event, here "des[].vae.", although the reader passed
    // in already stands at "des[].". Keep to full paths when adding keys.
    std::shared_ptr<const IMSDecisionValue> value =
        ParseDecisionValue(reader.Object(&json, "vae"), reader.Within("des[].vae."));
    // A missing list becomes an empty one here, so a decision does not tell "no iZs" from "empty
    // iZs".
    std::vector<std::string> zoneIds =
        JsonArrayToStringList(reader.Array(&json, "iZs")).value_or(std::vector<std::string>{});
    QuarloLogger::DebugFormat("Decision: {0}, iZones: {1}", id, Joined(zoneIds));
    return std::make_shared<IMSDecision>(id, weight, std::move(value), std::move(zoneIds));
}

std::shared_ptr<const IMSDecisionValue> IMSModelParser::ParseDecisionValue(
    const engine::Json* json, const IMSJsonReader& reader) const {
    if (json == nullptr || json->is_null())
        return nullptr;
    return std::make_shared<IMSDecisionValue>(reader.Int(json, "pId"));
}

std::shared_ptr<IMSAction> IMSModelParser::ParseAction(const engine::Json* json,
                                                       const IMSJsonReader& reader) const {
    if (json == nullptr || json->is_null())
        return nullptr;
    std::vector<std::shared_ptr<const IMSActionValue>> values =
        ParseActionValues(reader.Array(json, "vas"), reader.Within("acn.vas[]."));
    // The two nulls are the dynamic content and the use limit, which are read for listed actions
    // but not for a single "acn" action.
    return std::make_shared<IMSAction>(reader.Int(json, "aId"), std::move(values), nullptr,
                                       nullptr);
}

std::vector<std::shared_ptr<const IMSActionValue>> IMSModelParser::ParseActionValues(
    const engine::Json* array, const IMSJsonReader& reader) const {
    std::vector<std::shared_ptr<const IMSActionValue>> values;
    // Missing values and an empty array both give an empty list, unlike ParseActionList, which
    // reports a missing list as nullopt.
    if (array == nullptr || !array->is_array())
        return values;
    values.reserve(array->size());
    for (const engine::Json& element : *array) {
        // The element is reported but still added, so the list keeps the length of the array. A
        // JSON null becomes a null pointer, so users of the list must test each entry.
        if (!element.is_object())
            reader.WarnWrongKind("", element, "an action value object", "read as an empty one");
        values.push_back(ParseActionValue(&element, reader));
    }
    return values;
}

std::optional<std::vector<std::shared_ptr<IMSAction>>> IMSModelParser::ParseActionList(
    const engine::Json* json, const IMSJsonReader& reader) const {
    // Callers can tell three cases apart: nullopt for no list, an empty list for a value of
    // another kind or an empty array, and otherwise one entry per element. An array of three
    // elements gives three entries even if the second is a number.
    if (json == nullptr || json->is_null())
        return std::nullopt;
    std::vector<std::shared_ptr<IMSAction>> actions;
    if (!json->is_array())
        return actions;
    actions.reserve(json->size());
    for (const engine::Json& element : *json) {
        if (!element.is_object())
            reader.WarnWrongKind("", element, "an action object", "read as an empty one");
        actions.push_back(ParseActionFromActionList(&element, reader));
    }
    return actions;
}

std::shared_ptr<IMSAction> IMSModelParser::ParseActionFromActionList(
    const engine::Json* json, const IMSJsonReader& reader) const {
    if (json == nullptr || json->is_null())
        return nullptr;
    // A listed action has one "aVe" object instead of an array, so this list ends up with one
    // value or none.
    std::vector<std::shared_ptr<const IMSActionValue>> values;
    if (const engine::Json* value = reader.Object(json, "aVe"))
        values.push_back(ParseActionValue(value, reader.Within("acs[].aVe.")));
    std::shared_ptr<engine::Json> dynamicContent;
    if (const engine::Json* content = reader.Object(json, "dCt"))
        dynamicContent = std::make_shared<engine::Json>(*content);
    // Must run before dynamicContent is moved into the action below, since the move leaves the
    // pointer empty. Without a "dCt" object UseLimitOf receives null.
    std::shared_ptr<IMSUseLimit> useLimit = IMSAction::UseLimitOf(
        dynamicContent.get(), reader.Within("acs[].dCt."), reader.Within("acs[].dCt.uLt."));
    return std::make_shared<IMSAction>(reader.Int(json, "aId"), std::move(values),
                                       std::move(dynamicContent), std::move(useLimit));
}

std::shared_ptr<const IMSActionValue> IMSModelParser::ParseActionValue(
    const engine::Json* json, const IMSJsonReader& reader) const {
    if (json == nullptr || json->is_null())
        return nullptr;
    return std::make_shared<IMSActionValue>(reader.String(json, "vae"), reader.String(json, "ePId"),
                                            reader.String(json, "eDa"), reader.Int(json, "pId"));
}

std::shared_ptr<IMSDynamicContent> IMSModelParser::ParseDynamicContent(
    const engine::Json* json, const IMSJsonReader& reader) const {
    if (json == nullptr || json->is_null())
        return nullptr;
    // Stays null without a "pls" object, while the two lists below are empty when their arrays are
    // missing.
    std::shared_ptr<engine::Json> placeholders;
    if (const engine::Json* value = reader.Object(json, "pls"))
        placeholders = std::make_shared<engine::Json>(*value);
    return std::make_shared<IMSDynamicContent>(JsonArrayToObjectList(reader.Array(json, "cot")),
                                               JsonArrayToObjectList(reader.Array(json, "ste")),
                                               std::move(placeholders));
}

std::shared_ptr<IMSViewLimit> IMSModelParser::ParseViewLimit(const engine::Json* json,
                                                             const IMSJsonReader& reader) const {
    // An object without keys counts as no limit, so that "{}" does not turn into a limit made of
    // default values.
    if (json == nullptr || !json->is_object() || json->empty())
        return nullptr;
    return std::make_shared<IMSViewLimit>(reader.LongTruncated(json, "exs"),
                                          IMSJsonReader::Text(json, "pon"),
                                          reader.Flag(json, "iVe"));
}

std::shared_ptr<IMSUseLimit> IMSModelParser::ParseUseLimit(const engine::Json* json,
                                                           const IMSJsonReader& reader) const {
    if (json == nullptr || !json->is_object() || json->empty())
        return nullptr;
    // The count comes first, then the maximum: {"cot": 1, "max": 3} gives Count() 1 and Max() 3.
    // In ParseDynamicContent the same key "cot" is read as an array.
    return std::make_shared<IMSUseLimit>(reader.Int(json, "cot"), reader.Int(json, "max"));
}

std::optional<std::vector<std::string>> IMSModelParser::JsonArrayToStringList(
    const engine::Json* json) {
    if (json == nullptr || json->is_null())
        return std::nullopt;
    std::vector<std::string> items;
    if (!json->is_array())
        return items;
    items.reserve(json->size());
    for (const engine::Json& element : *json)
        items.push_back(IMSJsonReader::TextOf(element));
    return items;
}

IMSDynamicContent::JsonList IMSModelParser::JsonArrayToObjectList(const engine::Json* json) {
    IMSDynamicContent::JsonList items;
    if (json == nullptr || !json->is_array())
        return items;
    items.reserve(json->size());
    // An element that is no object becomes null instead of being dropped, so indexes still match
    // the array.
    for (const engine::Json& element : *json)
        items.push_back(element.is_object() ? std::make_shared<engine::Json>(element) : nullptr);
    return items;
}

std::optional<IMSInteractionZone::OptionalParamMap> IMSModelParser::JsonObjectToStringDictionary(
    const engine::Json* json) {
    if (json == nullptr || !json->is_object())
        return std::nullopt;
    IMSInteractionZone::OptionalParamMap params;
    // A null value keeps its name in the map with empty text, so a lookup can tell it from a
    // parameter that was not sent.
    for (const auto& [name, value] : json->items())
        params[name] = value.is_null() ? std::string() : IMSJsonReader::TextOf(value);
    return params;
}

int32_t IMSModelParser::TryGetIntValueFromJsonToken(const engine::Json* json, std::string_view name,
                                                    int32_t defaultValue) {
    // No event or zone is known here, so a Warn line carries the general labels of PartReader.
    return PartReader().Int(json, name, defaultValue);
}

std::optional<std::vector<std::string>> IMSModelParser::StringList(const engine::Json* zone,
                                                                   std::string_view key,
                                                                   const IMSJsonReader& reader) {
    // Find is used instead of reader.Array to keep a value of the wrong kind apart from a missing
    // one: text under "chn" gives a Warn line and an empty list, no "chn" gives nullopt.
    const engine::Json* value = IMSJsonReader::Find(zone, key);
    if (value != nullptr && !value->is_array())
        reader.WarnWrongKind(key, *value, "an array", "read as an empty list");
    return JsonArrayToStringList(value);
}

void IMSModelParser::AddPackagesFromZone(QuarloIMSModel& model,
                                         const IMSInteractionZone& zone) const {
    // A zone may have both a single action and a list, so this does not return early; packages of
    // both are stored.
    if (zone.Action() && zone.Action()->Id() == kDirectBuyActionId)
        AddPackagesFromActionValues(model, zone.Action()->Values());
    if (!zone.ActionsList())
        return;
    for (const auto& action : *zone.ActionsList()) {
        // Entries can be null, because ParseActionList keeps a null element as a null pointer.
        if (action && action->Id() == kDirectBuyActionId)
            AddPackagesFromActionValues(model, action->Values());
    }
}

void IMSModelParser::AddPackagesFromActionValues(
    QuarloIMSModel& model, const std::vector<std::shared_ptr<const IMSActionValue>>& values) const {
    for (const auto& value : values) {
        // The value is tested before its package id is read, and one bad value does not stop the
        // ones after it.
        if (!value || !value->Value()) {
            QuarloLogger::Warn("IMS direct-buy action value without a package id (vae); skipped");
            continue;
        }
        model.AddPackageId(*value->Value(), value->ExternalPackageId());
    }
}

void IMSModelParser::HandleIncrementalOffers(
    QuarloIMSModel& model, const std::shared_ptr<IMSInteractionZone>& zone) const {
    if (!zone->TemplateId() || !IMSDefaultTemplates::IsIncrementalOffers(*zone->TemplateId()))
        return;
    // These are the stored objects themselves, not copies, and they include the zone just read
    // when ParseIZoneData is the caller.
    const std::vector<std::shared_ptr<IMSInteractionZone>> zones =
        model.ZonesOfTemplate(*zone->TemplateId());
    // All zones of the template carry one origin: a banner's metadata. A popup
    // read later takes that origin over instead of wiping it, so that claims
    // and purchases from the offer still report where it came from.
    std::optional<std::string> origin = std::string();
    // If a banner with metadata "A" is read and then a popup of the same template, the popup finds
    // "A" on the banner and both keep it. A popup with no other zone beside it gets empty text,
    // and a banner without metadata sets the origin to nullopt.
    if (zone->IsBanner()) {
        origin = zone->Metadata();
    } else {
        for (const auto& other : zones) {
            // The zone just read has no origin of its own yet, so it is passed over. The first
            // other zone is enough, as they all carry the same one.
            if (other != zone) {
                origin = other->OriginMetadata();
                break;
            }
        }
    }
    // The zone read last decides the parameters for the whole template. If it has no "oPs", the
    // parameters of the others are cleared too.
    for (const auto& member : zones) {
        member->m_fields.optionalParams = zone->m_fields.optionalParams;
        member->m_originMetadata = origin;
    }
}

engine::Json IMSModelParser::SerializeActionValue(const IMSActionValue* value) {
    if (value == nullptr)
        return nullptr;
    // Both keys are always written, with null for an absent text. The external package id and the
    // integer "pId" that ParseActionValue reads are not sent back.
    engine::Json json = engine::Json::object();
    json["vae"] = value->Value() ? engine::Json(*value->Value()) : engine::Json(nullptr);
    json["eDa"] = value->ExtraData() ? engine::Json(*value->ExtraData()) : engine::Json(nullptr);
    return json;
}
