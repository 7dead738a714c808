#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/socket/Command.h"
#include "race/model/RaceProgressModel.h"

class CompositeParam;

// The game server's push of running races' progress, "R4". Each message
// parameter that is a composite of at least 7 children is one plan:
//   {_, plan id, status letter, race id, _, {participant...}, ...}
// a participant being {name, avatar id, progress, _, placement, gender},
// the player first; numbers are decimal texts. Each is applied to the held
// plan of that id with RaceModel::UpdateEndGameProgress (status, race id and
// participants only).
//
// Runs at once, in no queue. Holds no state: it finds the race controller
// on every message. What cannot be applied is dropped and the message's
// other plans still are: no controller or an unknown plan id (a Debug
// line), a plan whose numbers are not decimal texts or with a participant
// of fewer than 6 children (a Warn line). Main thread only.
class QuarloRacePlanProgressSocketCommand : public Command {
public:
    static constexpr const char* CommandCode = "R4";

    void Execute(const MMessage& message) override;
    QueueTypes QueueType() const override { return QueueTypes::None; }

    // The progress record of one plan composite and its plan id; none (after
    // a Warn line) when it cannot be read.
    static std::optional<std::pair<int32_t, RaceProgressModel>> ParsePlan(
        const CompositeParam& plan);
};
