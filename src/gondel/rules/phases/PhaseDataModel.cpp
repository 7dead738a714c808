/*
 * Moves either player's phase through one shared range check, so both seats keep the same limits
 * and differ only in the field and the log texts passed in.
 */
#include "gondel/rules/phases/PhaseDataModel.h"

#include "platform/logging/QuarloLogger.h"

namespace {

void UpdatePhase(int32_t& current, int32_t phase, int32_t numberOfPhases, const char* tooHigh,
                 const char* tooLow) {
    // One past the total is let through as the finished state: with 3 phases, 4 is stored, while 5
    // is logged and dropped.
    if (phase > numberOfPhases + 1) {
        QuarloLogger::Error(tooHigh);
        return;
    }
    if (phase < 1) {
        QuarloLogger::Error(tooLow);
        return;
    }
    current = phase;
}

}  // namespace

void PhaseDataModel::UpdateClientPhases(int32_t phase) {
    UpdatePhase(m_clientPhase, phase, NumberOfPhases,
                "Trying to set player phase higher than total number of phases. Skipping.",
                "Trying to set player phase to lower than zero. Skipping.");
}

void PhaseDataModel::UpdateOpponentPhases(int32_t phase) {
    UpdatePhase(m_opponentPhase, phase, NumberOfPhases,
                "Trying to set opponent phase higher than total number of phases. Skipping.",
                "Trying to set opponent phase to lower than zero. Skipping.");
}
