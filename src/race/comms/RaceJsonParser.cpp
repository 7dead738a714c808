/*
 * Builds race models from JSON answers, putting defaults where values are missing or of the wrong
 * type. The public parse methods walk an answer's lists and objects, and read single values
 * through Int32, Int64 and Text, which share the rule that a JSON null counts as absent. Lists
 * that are expected go through ArrayMember, which warns when there is none, while the optional
 * bundle list is looked up without a warning. The status letters are also used by the socket push,
 * so both routes map them alike.
 */
#include "race/comms/RaceJsonParser.h"

#include <memory>
#include <utility>

#include "engine/data/JsonInteger.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* PLANS_KEY = "plns";
constexpr const char* PLAN_ID_KEY = "racePlanId";
constexpr const char* LAST_ENTRY_KEY = "lastEntryDateSec";
// Read from each plan entry as well as from the progress answer.
constexpr const char* END_DATE_KEY = "raceEndDateSec";
constexpr const char* BUNDLES_KEY = "bundleAssets";
constexpr const char* EVENT_ID_KEY = "gameEventMark";
constexpr const char* STATUS_KEY = "raceClientStateMark";
constexpr const char* THRESHOLD_KEY = "raceThreshold";
constexpr const char* PARTICIPANTS_KEY = "raceCompetitorsDataParam";
// Read in two shapes: several goods lists in a progress answer, a single goods list in a collected
// prize.
constexpr const char* PRIZES_KEY = "racePrizes";
constexpr const char* NAME_KEY = "competitorName";
constexpr const char* AVATAR_ID_KEY = "avatarId";
constexpr const char* GENDER_KEY = "gender";
constexpr const char* BALANCE_KEY = "currentBalance";
constexpr const char* POSITION_KEY = "currentPosition";

// The member key of object; null for absent and for a JSON null.
const engine::Json* Present(const engine::Json& object, const char* key) {
    const engine::Json* value = LenientJson::Member(&object, key);
    // Folding a JSON null into absence is what keeps the value readers silent for it; otherwise it
    // would reach their type checks and be logged.
    return value == nullptr || value->is_null() ? nullptr : value;
}

template <typename T>
T Integer(const engine::Json& object, const char* key) {
    const engine::Json* value = Present(object, key);
    if (value == nullptr)
        return 0;
    const auto read = engine::JsonInteger<T>(*value);
    // This tests whether a number was read, not its value, so a 0 sent by the server passes
    // without a warning.
    if (!read) {
        QuarloLogger::WarnFormat("Race answer's \"{0}\" is not an integer: {1}; reading 0", key,
                                 value->dump());
        return 0;
    }
    return *read;
}

// Callers skip the element when this is false, so one bad element does not cost the rest of the
// list. listKey serves only the log line.
bool IsObject(const engine::Json& element, const char* listKey) {
    if (element.is_object())
        return true;
    QuarloLogger::WarnFormat("Race answer's \"{0}\" holds {1}, not an object; skipped", listKey,
                             element.dump());
    return false;
}

}  // namespace

const engine::Json* RaceJsonParser::ArrayMember(const engine::Json* answer, const char* key) {
    // Uses the plain member lookup and not Present, as every miss is handled alike here: absent,
    // JSON null and wrong type all give the same warning and a null result.
    const engine::Json* value = LenientJson::Member(answer, key);
    if (value != nullptr && value->is_array())
        return value;
    QuarloLogger::WarnFormat("Race answer has no \"{0}\" array; reading it as empty", key);
    return nullptr;
}

// The 64 bit read serves the date fields, which are in seconds; ids, threshold, balance and
// position use the 32 bit one.
int64_t RaceJsonParser::Int64(const engine::Json& object, const char* key) {
    return Integer<int64_t>(object, key);
}

int32_t RaceJsonParser::Int32(const engine::Json& object, const char* key) {
    return Integer<int32_t>(object, key);
}

std::string RaceJsonParser::Text(const engine::Json& object, const char* key) {
    const engine::Json* value = Present(object, key);
    if (value == nullptr)
        return {};
    if (!value->is_string()) {
        QuarloLogger::WarnFormat("Race answer's \"{0}\" is not a text: {1}; reading it as empty",
                                 key, value->dump());
        return {};
    }
    return value->get<std::string>();
}

RacePlanList RaceJsonParser::ParseRacePlanModel(const engine::Json* answer) {
    RacePlanList plans;
    const engine::Json* list = ArrayMember(answer, PLANS_KEY);
    if (list == nullptr)
        return plans;
    for (const engine::Json& plan : *list) {
        if (!IsObject(plan, PLANS_KEY))
            continue;
        // A plan without a readable id is still added, under id 0, and repeated ids are not
        // merged. The id is stored twice, as the list entry's key and inside the plan model.
        const int32_t planId = Int32(plan, PLAN_ID_KEY);
        plans.emplace_back(planId, std::make_shared<RacePlanModel>(
                                       planId, Int64(plan, LAST_ENTRY_KEY),
                                       Int64(plan, END_DATE_KEY), std::make_shared<RaceModel>()));
    }
    return plans;
}

RaceProgressModel RaceJsonParser::ParseRaceProgress(const engine::Json* answer) {
    // Stands in for an answer that is null or not an object, so the reads below need no checks and
    // give their defaults. It is a named static so that node can refer to it or to the answer
    // without copying either.
    static const engine::Json none = engine::Json::object();
    const engine::Json& node = answer != nullptr && answer->is_object() ? *answer : none;

    // Optional: its absence is no fault.
    std::vector<std::string> bundles;
    if (const engine::Json* list = Present(node, BUNDLES_KEY)) {
        if (list->is_array()) {
            // A path that is not a text becomes an empty string instead of being dropped, which
            // keeps the later paths at their index: ["a", 5, "b"] reads as "a", "", "b", with "b"
            // still at index 2.
            for (const engine::Json& path : *list)
                bundles.push_back(path.is_string() ? path.get<std::string>() : std::string());
        } else {
            QuarloLogger::WarnFormat("Race answer's \"{0}\" is not an array; no bundle paths",
                                     BUNDLES_KEY);
        }
    }
    std::vector<RaceParticipantModel> participants;
    if (const engine::Json* list = ArrayMember(answer, PARTICIPANTS_KEY))
        participants = ParseParticipants(*list);
    std::vector<QuarloGoodsList> rewards;
    if (const engine::Json* list = ArrayMember(answer, PRIZES_KEY))
        rewards = QuarloGoodsJsonParser::ParseMultipleGoodsLists(*list);

    // A missing status reaches GetParsedRaceStatus as a text that matches no letter, so it is
    // logged as an Error and gives 0, unlike the integers beside it, whose absence is silent.
    return RaceProgressModel(GetParsedRaceStatus(Text(node, STATUS_KEY)), Int64(node, END_DATE_KEY),
                             Int32(node, EVENT_ID_KEY), Int32(node, THRESHOLD_KEY),
                             std::move(participants), std::move(bundles), std::move(rewards));
}

std::vector<RaceParticipantModel> RaceJsonParser::ParseParticipants(
    const engine::Json& participants) {
    std::vector<RaceParticipantModel> read;
    if (!participants.is_array())
        return read;
    for (const engine::Json& participant : participants) {
        // The player flag follows what has been read, not the array index: in [5, {A}, {B}] the 5
        // is skipped and A, at index 1, becomes the player.
        if (IsObject(participant, PARTICIPANTS_KEY))
            read.push_back(ParseParticipant(participant, read.empty()));
    }
    return read;
}

RaceParticipantModel RaceJsonParser::ParseParticipant(const engine::Json& participant,
                                                      bool isPlayer) {
    // The avatar id is read as a number and turned back into text, so a missing or unreadable id
    // becomes "0" and not an empty text.
    return RaceParticipantModel(
        Text(participant, NAME_KEY), Int32(participant, BALANCE_KEY),
        Int32(participant, POSITION_KEY),
        RaceParticipantModel::MakeAvatarData(Text(participant, GENDER_KEY),
                                             std::to_string(Int32(participant, AVATAR_ID_KEY))),
        isPlayer);
}

// The match is exact, so a lower case letter or a longer text counts as unsupported. The caller
// still gets a value and has to cope with 0 itself.
RaceStatus RaceJsonParser::GetParsedRaceStatus(const std::string& letter) {
    if (letter == "I")
        return RaceStatus::InProgress;
    if (letter == "C")
        return RaceStatus::Completed;
    if (letter == "E")
        return RaceStatus::Ended;
    if (letter == "P")
        return RaceStatus::PendingOrUnassigned;
    QuarloLogger::Error("Server returned unsupported race status " + letter);
    return static_cast<RaceStatus>(0);
}

QuarloGoodsList RaceJsonParser::ParseCollectedPrize(const engine::Json* answer) {
    const engine::Json* list = ArrayMember(answer, PRIZES_KEY);
    // Without a prize array the caller gets an empty goods list, so the result alone does not tell
    // a missing list from one with no goods; only the Warn line does.
    return list == nullptr ? QuarloGoodsList() : QuarloGoodsJsonParser::ParseGoodsList(*list);
}
