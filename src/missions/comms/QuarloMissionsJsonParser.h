#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/GenieEventContribution.h"
#include "missions/model/MissionBetOperator.h"
#include "missions/model/MissionStatus.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionUpdateModel.h"

// Reads the missions server's JSON into the missions model: the missions of
// "getChallenges" and of the login answer's "msns", the legacy progress
// records ("chs" of "getChallengesProgress" and of the end of a match), and
// the mission states of "getMissionStates".
//
// A needed key that is missing or of the wrong type, an empty status letter,
// or a "thd", "chs" or challenge "gLt" that is not an array fails the whole
// read: the operations below throw MissionsJsonError, whose text names the
// key, and the callers log it ("Cannot parse mission data: " and the text).
// Optional keys read their default when absent. Challenges of unknown kinds
// are dropped with an Error line, so the orders of a mission may have gaps.
// Status letters: the first character, upper-cased, as its character code
// ("I", "i" and "Inactive" are all 73).
//
// Stateless. Main thread only (it logs and reads the clock).
class QuarloMissionsJsonParser {
public:
    class MissionsJsonError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    QuarloMissionsJsonParser() = delete;

    // The missions of an array, or nullopt (with an Info line) for a
    // missing node (null pointer or JSON null). Elements without members are
    // skipped.
    static std::optional<QuarloMissionModels> ParseMissionsModelData(const engine::Json* node);
    // One mission, or null for an element without members.
    static std::shared_ptr<QuarloMissionModel> ParseMission(const engine::Json& node);
    // One challenge, or null for an element without members or of an
    // unknown kind (with its Error line).
    static std::shared_ptr<QuarloChallengeModel> ParseQuarloChallenge(const engine::Json& node);
    // The genie's pay table: one entry per element ("eId", "con"); empty
    // for a missing or empty array.
    static std::vector<GenieEventContribution> ParseEventContributions(const engine::Json* node);
    // Type 11 a genie mission (with the contributions), type 12 a weekly
    // one, any other a plain mission (contributions dropped).
    static std::shared_ptr<QuarloMissionModel> CreateQuarloMissionModel(
        std::string missionID, std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
        int64_t endDateInterval, std::shared_ptr<const QuarloGoodsList> goods, int32_t missionType,
        MissionStatus missionStatus, int32_t activeChallengeOrder, std::string missionAssets,
        std::vector<GenieEventContribution> eventsContribution);

    // The legacy progress records of an array, or nullopt (with an Info
    // line) for a missing node. Elements without members are skipped.
    static std::optional<std::vector<QuarloMissionUpdateModel>> ParseMissionsProgressModelData(
        const engine::Json* node);
    static std::optional<QuarloMissionUpdateModel> ParseMissionProgress(const engine::Json& node);

    // One update per mission state that names an unlocked tier and an
    // unlocked challenge in it, or nullopt (with an Info line) for a missing
    // array.
    static std::optional<std::vector<QuarloMissionUpdateModel>> ParseMissionsStatesModelData(
        const engine::Json* node);
    // The update of one mission state: the unlocked tier of the greatest
    // "oId" (the first among equals), and in it the unlocked challenge of
    // the greatest "oId"; nullopt when there is none.
    static std::optional<QuarloMissionUpdateModel> ParseMissionStateProgress(
        const engine::Json& node);

    // The status letter rule; throws MissionsJsonError for an empty text.
    static MissionStatus GetMissionStatus(std::string_view text);
    static ChallengeStatus GetChallengeStatus(std::string_view text);
    // "M" Max, "N" Min, anything else Exact.
    static MissionBetOperator ParseBetOperator(std::string_view text);
    // The kind of number, or nullopt when it is no kind.
    static std::optional<ChallengeTypes> ParseChallengeTypes(int32_t number);
};
