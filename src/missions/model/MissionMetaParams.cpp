/*
 * Keeps the last-seen state of a mission and turns it into JSON text and back.
 * UpdateChallengeStatuses fills the status map, GetChallengeLastVisibleStatus reads it, and ToJson
 * and FromJson share the three key names below. Reading is lenient: a bad member costs only that
 * member, while text that is no JSON object gives no record at all.
 */
#include "missions/model/MissionMetaParams.h"

#include "engine/data/DecimalInteger.h"
#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "missions/model/QuarloChallengeModel.h"

namespace {

// Part of the stored text: after a rename, FromJson would miss values stored under the old name
// and keep the defaults.
constexpr const char* PROGRESS_KEY = "LastVisibleProgress";
constexpr const char* ORDER_KEY = "LastVisibleOrder";
constexpr const char* STATUSES_KEY = "LastChallengeStatuses";

}  // namespace

void MissionMetaParams::Clear() {
    LastVisibleProgress = NONE;
    LastVisibleOrder = NONE;
    LastChallengeStatuses.clear();
}

void MissionMetaParams::UpdateChallengeStatuses(
    const std::vector<std::shared_ptr<QuarloChallengeModel>>& challenges) {
    // Orders absent from the list keep their old entry, as nothing is erased here.
    for (const auto& challenge : challenges)
        if (challenge)
            LastChallengeStatuses[challenge->Order()] = challenge->Status();
}

ChallengeStatus MissionMetaParams::GetChallengeLastVisibleStatus(
    const QuarloChallengeModel& challenge) const {
    const auto it = LastChallengeStatuses.find(challenge.Order());
    // The fallback makes a challenge without a record compare as unchanged.
    return it == LastChallengeStatuses.end() ? challenge.Status() : it->second;
}

bool MissionMetaParams::IsEmpty() const {
    return LastVisibleProgress == NONE && LastVisibleOrder == NONE && LastChallengeStatuses.empty();
}

std::string MissionMetaParams::ToJson() const {
    engine::Json statuses = engine::Json::object();
    for (const auto& [order, status] : LastChallengeStatuses)
        statuses[std::to_string(order)] = static_cast<int32_t>(status);
    engine::Json document = engine::Json::object();
    document[PROGRESS_KEY] = LastVisibleProgress;
    document[ORDER_KEY] = LastVisibleOrder;
    document[STATUSES_KEY] = std::move(statuses);
    return document.dump(2);
}

std::optional<MissionMetaParams> MissionMetaParams::FromJson(std::string_view text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    MissionMetaParams params;
    if (const auto it = document.find(PROGRESS_KEY); it != document.end())
        params.LastVisibleProgress = engine::JsonInteger<int32_t>(*it).value_or(NONE);
    if (const auto it = document.find(ORDER_KEY); it != document.end())
        params.LastVisibleOrder = engine::JsonInteger<int32_t>(*it).value_or(NONE);
    if (const auto it = document.find(STATUSES_KEY); it != document.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            const auto order = engine::DecimalInteger<int32_t>(key);
            const auto status = engine::JsonInteger<int32_t>(value);
            // Both must read: {"1": 65, "x": 73} leaves one entry, order 1 with 65.
            if (order && status)
                params.LastChallengeStatuses[*order] = static_cast<ChallengeStatus>(*status);
        }
    }
    return params;
}
