/*
 * Applies pushed race progress to the plans the race controller holds. Execute filters the
 * message's parameters, has ParsePlan turn each remaining one into a plan id and a progress
 * record, then looks the id up and updates the held race model in place. Unreadable numbers and
 * short participants surface as UnreadablePlan, which ParsePlan catches, so such a plan ends only
 * its own pass of the loop.
 */
#include "race/comms/QuarloRacePlanProgressSocketCommand.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/MessageReadExtensions.h"
#include "race/QuarloRaceController.h"
#include "race/comms/RaceJsonParser.h"
#include "race/model/RacePlanModel.h"
#include "race/model/RaceProgressModel.h"

namespace {

using M = MessageReadExtensions;

// These minimums keep the fixed positions read below in range: a plan is read at 0 to 3 and 5, a
// participant at 0 to 2, 4 and 5.
constexpr int32_t PLAN_MIN_CHILDREN = 7;
constexpr int32_t PARTICIPANT_MIN_CHILDREN = 6;

// Thrown for a plan that cannot be read; caught per plan.
class UnreadablePlan : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns whatever standard exception GetInt raises into the one type ParsePlan catches. The
// position counts from 0 within the composite passed in, so inside a participant it is the
// participant's own position.
int32_t Number(const CompositeParam& composite, int32_t i) {
    try {
        return M::GetInt(composite, i);
    } catch (const std::exception&) {
        throw UnreadablePlan("position " + std::to_string(i) + " is not a decimal number");
    }
}

std::vector<RaceParticipantModel> ParseParticipants(const CompositeParam& plan) {
    std::vector<RaceParticipantModel> participants;
    // A plan without a participant composite, or with an empty one, is still a readable plan; it
    // just yields no participants.
    if (!M::IsComp(plan, 5))
        return participants;
    const CompositeParam& list = M::GetComp(plan, 5);
    if (M::IsEmptyComp(list))
        return participants;
    // A short entry rejects the whole plan instead of being skipped: the player is known only by
    // coming first, so skipping entry 0 would turn entry 1 into the player.
    for (int32_t i = 0; i < static_cast<int32_t>(list.Params().size()); ++i) {
        if (!M::IsComp(list, i) ||
            static_cast<int32_t>(M::GetComp(list, i).Params().size()) < PARTICIPANT_MIN_CHILDREN)
            throw UnreadablePlan("participant " + std::to_string(i) + " has fewer than " +
                                 std::to_string(PARTICIPANT_MIN_CHILDREN) + " values");
        const CompositeParam& entry = M::GetComp(list, i);
        const int32_t avatarId = Number(entry, 1);
        // The last argument is evaluated before the element is added, so it is true for entry 0
        // and false from entry 1 on.
        participants.emplace_back(
            std::string(M::GetString(entry, 0)), Number(entry, 2), Number(entry, 4),
            RaceParticipantModel::MakeAvatarData(std::string(M::GetString(entry, 5)),
                                                 std::to_string(avatarId)),
            participants.empty());
    }
    return participants;
}

}  // namespace

std::optional<std::pair<int32_t, RaceProgressModel>> QuarloRacePlanProgressSocketCommand::ParsePlan(
    const CompositeParam& plan) {
    try {
        Number(plan, 0);  // read, as the server sends it, and not used
        const int32_t planId = Number(plan, 1);
        // An unknown letter does not make the plan unreadable: the parser logs an Error, gives
        // status 0, and reading goes on.
        const RaceStatus status =
            RaceJsonParser::GetParsedRaceStatus(std::string(M::GetString(plan, 2)));
        const int32_t raceId = Number(plan, 3);
        return std::make_pair(planId, RaceProgressModel(status, raceId, ParseParticipants(plan)));
    } catch (const UnreadablePlan& e) {
        QuarloLogger::WarnFormat("Race progress push skipped a plan: {0}", e.what());
        return std::nullopt;
    }
}

void QuarloRacePlanProgressSocketCommand::Execute(const MMessage& message) {
    for (const ParamRef& param : message.Params) {
        // The cast gives null for a parameter of another type, which is then skipped without a log
        // line, as is a composite that is too short.
        const auto* plan = dynamic_cast<const CompositeParam*>(param.get());
        if (plan == nullptr || static_cast<int32_t>(plan->Params().size()) < PLAN_MIN_CHILDREN)
            continue;
        std::optional<std::pair<int32_t, RaceProgressModel>> progress = ParsePlan(*plan);
        if (!progress)
            continue;
        QuarloRaceController* controller = QuarloRaceController::Instance();
        // The shared_ptr keeps the plan alive through the update below, whatever the controller
        // does with its own reference meanwhile.
        const std::shared_ptr<RacePlanModel> held =
            controller != nullptr ? controller->GetRacePlanModelByKey(progress->first) : nullptr;
        if (!held) {
            QuarloLogger::DebugFormat(
                "Race progress push for plan {0} dropped: {1}", progress->first,
                controller == nullptr ? "the race controller is not initialized"
                                      : "no such plan is held");
            continue;
        }
        held->RaceModel().UpdateEndGameProgress(progress->second);
    }
}
