#pragma once

#include <cstdint>
#include <string_view>

// The state letters of the battle pass's plan, vault and stages. A state
// travels as its letter, which is the value's name; the numbers never leave
// the client. Compare a letter with BattlePassStateName, never with the
// number.
enum class BattlePassState : int32_t {
    // Locked: not yet reached; as vault state, the vault is locked.
    L = 0,
    // A state the server may send; shown like a stage not completed.
    P = 1,
    // In progress: the regular stages, the vault or the stage being filled.
    I = 2,
    // Completed: the stage's prize is ready to collect.
    C = 3,
    // Awarded: the prize has been collected.
    A = 4,
};

// The letter of state ("L", "P", "I", "C", "A").
constexpr std::string_view BattlePassStateName(BattlePassState state) {
    switch (state) {
        case BattlePassState::L:
            return "L";
        case BattlePassState::P:
            return "P";
        case BattlePassState::I:
            return "I";
        case BattlePassState::C:
            return "C";
        case BattlePassState::A:
            return "A";
    }
    return "";
}

// Whether letter names state.
constexpr bool IsBattlePassState(std::string_view letter, BattlePassState state) {
    return letter == BattlePassStateName(state);
}
