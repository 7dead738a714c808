#pragma once

#include <cstdint>

#include "cardgame/records/MomentumState.h"
#include "engine/events/Event.h"

// The win-streak bonus state the pre-game controller owns: created empty,
// filled by InitModel from the pre-game answer or the momentum message.
class MomentumModel {
public:
    // Raised after every InitModel.
    engine::Event<> OnDataUpdated;

    int32_t WinStreak() const { return m_winStreak; }
    int32_t MinLevel() const { return m_minLevel; }
    int32_t WinsThreshold() const { return m_winsThreshold; }
    bool IsFirstTime() const { return m_isFirstTime; }
    ::MomentumState MomentumState() const { return m_momentumState; }

    // Stores the five values, then raises OnDataUpdated (each handler guarded).
    void InitModel(::MomentumState isMomentumActive, int32_t minLevel, int32_t winStreak,
                   int32_t winsThreshold, bool isFirstTime);

private:
    int32_t m_winStreak = -1;
    int32_t m_minLevel = 0;
    int32_t m_winsThreshold = 0;
    bool m_isFirstTime = false;
    ::MomentumState m_momentumState = ::MomentumState::N;
};
