#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"
#include "race/model/RacePlanModel.h"
#include "race/model/RaceProgressModel.h"
#include "race/model/RaceStatus.h"

// Reads the race server's answers into the race models. Each takes the
// answer object of its command (what the envelope carries under the
// command's name). Nothing throws and nothing fails: a missing integer reads
// 0 and a missing text empty, silently; a value of the wrong type reads the
// same with a Warn line naming its key; a list that is missing or not an
// array reads empty with a Warn line, and an element of a list that is not
// an object is skipped with a Warn line. Main thread only (it logs).
class RaceJsonParser {
public:
    RaceJsonParser() = delete;

    // "plns": one plan per object, in answer order, each with a new empty
    // race model.
    static RacePlanList ParseRacePlanModel(const engine::Json* answer);
    // The progress of one plan ("getUserPlanProgress", "assignUserToRace").
    static RaceProgressModel ParseRaceProgress(const engine::Json* answer);
    // The participants of an array, the first being the player.
    static std::vector<RaceParticipantModel> ParseParticipants(const engine::Json& participants);
    static RaceParticipantModel ParseParticipant(const engine::Json& participant, bool isPlayer);
    // "I", "C", "P", "E" into their status; anything else is logged as an
    // Error ("Server returned unsupported race status " and the letter) and
    // gives 0.
    static RaceStatus GetParsedRaceStatus(const std::string& letter);
    // "racePrizes" of a "collectPrize" answer: one goods list.
    static QuarloGoodsList ParseCollectedPrize(const engine::Json* answer);

    // The array under key of answer, or null with a Warn line when it is
    // missing or not an array.
    static const engine::Json* ArrayMember(const engine::Json* answer, const char* key);
    // Value reads of a key of object, as described above.
    static int64_t Int64(const engine::Json& object, const char* key);
    static int32_t Int32(const engine::Json& object, const char* key);
    static std::string Text(const engine::Json& object, const char* key);
};
