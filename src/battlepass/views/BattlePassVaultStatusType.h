#pragma once

#include <cstdint>

// The vault tile's visual state, by what the player may do with the vault.
enum class BattlePassVaultStatusType : int32_t {
    Locked = 0,
    NotAvailable = 1,
    AvailableAndLocked = 2,
    Available = 3,
};
