/*
 * Converts the last shown progress record to and from JSON text. Reading is tolerant of missing
 * data but strict about types: an absent or null field keeps its default, while one malformed
 * field rejects the whole record. The helpers therefore report failure separately from absence.
 */
#include "ui/UnlockableFeatureMetaParams.h"

#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"

namespace {

// A number field of the record: absent or null keeps the default.
bool ReadInt(const engine::Json& object, const char* key, int32_t& field) {
    // Returns false only for a present value that cannot be read as an int32_t, and leaves field
    // untouched then. With wholeReals, 5.0 is read as 5 while 5.5 fails.
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    const std::optional<int32_t> value = engine::JsonInteger<int32_t>(*it, {.wholeReals = true});
    if (!value)
        return false;
    field = *value;
    return true;
}

// An empty result has two meanings, told apart by ok: true means the record holds no feature,
// false means the feature is malformed. Callers must check ok before using the result.
std::optional<UnlockableFeatureModel> ReadModel(const engine::Json& model, bool& ok) {
    ok = true;
    if (model.is_null())
        return std::nullopt;
    if (!model.is_object()) {
        ok = false;
        return std::nullopt;
    }
    UnlockableFeatureModel result;
    if (auto name = model.find("FeatureName"); name != model.end() && !name->is_null()) {
        if (!name->is_string()) {
            ok = false;
            return std::nullopt;
        }
        result.FeatureName = name->get<std::string>();
    }
    if (!ReadInt(model, "UnlockLevel", result.UnlockLevel)) {
        ok = false;
        return std::nullopt;
    }
    if (auto shown = model.find("ClientDisplayed"); shown != model.end() && !shown->is_null()) {
        if (!shown->is_boolean()) {
            ok = false;
            return std::nullopt;
        }
        result.ClientDisplayed = shown->get<bool>();
    }
    return result;
}

}  // namespace

// A record read from text can be well formed and still not valid, for example
// {"LastVisibleProgress": 2}, which leaves the threshold at -1 and the feature absent.
bool UnlockableFeatureMetaParams::IsValid() const {
    return LastVisibleProgress != -1 && LastVisibleThreshold != -1 &&
           LastSeenFeatureModel.has_value();
}

std::string UnlockableFeatureMetaParams::ToJson() const {
    engine::Json json = engine::Json::object();
    json["LastVisibleProgress"] = LastVisibleProgress;
    json["LastVisibleThreshold"] = LastVisibleThreshold;
    if (LastSeenFeatureModel) {
        engine::Json model = engine::Json::object();
        model["FeatureName"] = LastSeenFeatureModel->FeatureName;
        model["UnlockLevel"] = LastSeenFeatureModel->UnlockLevel;
        model["ClientDisplayed"] = LastSeenFeatureModel->ClientDisplayed;
        json["LastSeenFeatureModel"] = std::move(model);
    } else {
        // Written as an explicit null, which ReadModel turns back into an absent feature.
        json["LastSeenFeatureModel"] = nullptr;
    }
    return json.dump();
}

std::optional<UnlockableFeatureMetaParams> UnlockableFeatureMetaParams::FromJson(
    const std::string& text) {
    // The last argument turns exceptions off, so malformed text gives a discarded value that the
    // next line catches.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    UnlockableFeatureMetaParams result;
    if (!ReadInt(json, "LastVisibleProgress", result.LastVisibleProgress) ||
        !ReadInt(json, "LastVisibleThreshold", result.LastVisibleThreshold))
        return std::nullopt;
    if (auto model = json.find("LastSeenFeatureModel"); model != json.end()) {
        bool ok = true;
        result.LastSeenFeatureModel = ReadModel(*model, ok);
        if (!ok)
            return std::nullopt;
    }
    return result;
}
