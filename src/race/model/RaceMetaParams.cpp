/*
 * Converts the last-seen state of a race to JSON text and back. Both directions share the key
 * constants below, so renaming one makes states already stored on a device read as if that value
 * were absent. Reading is all or nothing: one value of the wrong type rejects the whole text,
 * while a missing key is accepted.
 */
#include "race/model/RaceMetaParams.h"

#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"

namespace {

constexpr const char* PROGRESS_KEY = "PlayerLastVisibleProgress";
constexpr const char* PLACEMENT_KEY = "PlayerLastVisiblePlacement";
constexpr const char* STATUS_KEY = "LastRaceStatus";
constexpr const char* PARTICIPANTS_KEY = "LastSawParticipantsMetaParams";
constexpr const char* PARTICIPANT_PROGRESS_KEY = "LastVisibleProgress";
constexpr const char* PARTICIPANT_PLACEMENT_KEY = "LastVisiblePlacement";

// Reads key of object into value when present; false when it is present
// but no 32-bit integer.
bool ReadInt(const engine::Json& object, const char* key, int32_t& value) {
    // An absent key counts as success and leaves value untouched, so the caller must put the
    // default there beforehand.
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    const auto read = engine::JsonInteger<int32_t>(*it);
    if (!read)
        return false;
    value = *read;
    return true;
}

}  // namespace

bool RaceMetaParams::IsEmpty() const {
    return PlayerLastVisibleProgress == NONE && PlayerLastVisiblePlacement == NONE &&
           LastRaceStatus == RaceStatus::PendingOrUnassigned &&
           LastSawParticipantsMetaParams.empty();
}

RaceParticipantMetaParams RaceMetaParams::GetPlayerMetaParams() const {
    return {PlayerLastVisibleProgress, PlayerLastVisiblePlacement};
}

std::string RaceMetaParams::ToJson() const {
    // Made an array explicitly so that an empty list is written as [] and not as null, which
    // FromJson would reject.
    engine::Json participants = engine::Json::array();
    for (const RaceParticipantMetaParams& entry : LastSawParticipantsMetaParams)
        participants.push_back({{PARTICIPANT_PROGRESS_KEY, entry.LastVisibleProgress},
                                {PARTICIPANT_PLACEMENT_KEY, entry.LastVisiblePlacement}});
    engine::Json document = engine::Json::object();
    document[PROGRESS_KEY] = PlayerLastVisibleProgress;
    document[PLACEMENT_KEY] = PlayerLastVisiblePlacement;
    document[STATUS_KEY] = static_cast<int32_t>(LastRaceStatus);
    document[PARTICIPANTS_KEY] = std::move(participants);
    return document.dump();
}

std::optional<RaceMetaParams> RaceMetaParams::FromJson(std::string_view text) {
    // The last argument turns exceptions off: malformed text yields a discarded value, tested
    // next.
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    RaceMetaParams params;
    // Seeded with the default status, 'P' or 80, which stays when the key is absent.
    int32_t status = static_cast<int32_t>(params.LastRaceStatus);
    if (!ReadInt(document, PROGRESS_KEY, params.PlayerLastVisibleProgress) ||
        !ReadInt(document, PLACEMENT_KEY, params.PlayerLastVisiblePlacement) ||
        !ReadInt(document, STATUS_KEY, status))
        return std::nullopt;
    // The number is not matched against the enumerators, so a status of 0 survives saving and
    // loading.
    params.LastRaceStatus = static_cast<RaceStatus>(status);
    if (const auto it = document.find(PARTICIPANTS_KEY); it != document.end()) {
        if (!it->is_array())
            return std::nullopt;
        for (const engine::Json& element : *it) {
            // An entry's own defaults are 0, not NONE, so {"LastVisiblePlacement": 2} reads as
            // progress 0 and placement 2.
            RaceParticipantMetaParams entry;
            if (!element.is_object() ||
                !ReadInt(element, PARTICIPANT_PROGRESS_KEY, entry.LastVisibleProgress) ||
                !ReadInt(element, PARTICIPANT_PLACEMENT_KEY, entry.LastVisiblePlacement))
                return std::nullopt;
            params.LastSawParticipantsMetaParams.push_back(entry);
        }
    }
    return params;
}
