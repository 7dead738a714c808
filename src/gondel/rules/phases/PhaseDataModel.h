#pragma once

#include <cstdint>

#include "cardgame/players/Held.h"
#include "cardgame/records/DTO.h"

class IPlayer;

// How far each player is through the match's phases. Present in the
// start-game and reconnect records of a match with 2 or more phases; the
// phase step changes it in place.
class PhaseDataModel : public DTO {
public:
    // Both phases start at 1.
    explicit PhaseDataModel(int32_t numberOfPhases) : NumberOfPhases(numberOfPhases) {}

    // The seat that completed a phase most recently; set by the phase step,
    // never by a message. The seat belongs to the match's player director,
    // and the model outlives a rebuild of the seats: null once it is gone.
    Held<IPlayer> LastAdvancingPlayer;
    int32_t NumberOfPhases = 0;

    // From 1; NumberOfPhases + 1 means every phase is done.
    int32_t ClientPhase() const { return m_clientPhase; }
    int32_t OpponentPhase() const { return m_opponentPhase; }

    // Sets the phase when 1 <= phase <= NumberOfPhases + 1; otherwise keeps
    // the old one and logs an Error line saying why.
    void UpdateClientPhases(int32_t phase);
    void UpdateOpponentPhases(int32_t phase);

private:
    int32_t m_clientPhase = 1;
    int32_t m_opponentPhase = 1;
};
