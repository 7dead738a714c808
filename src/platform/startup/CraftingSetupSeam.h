#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/events/Event.h"

class IQuarloHapticsController;
class QuarloAdapter;

// How the start-up reaches the crafting module, which sits above this room:
// the crafting module's wiring sets these once per process. Unset members
// make the crafting set-up do nothing (the feature is not in the build).
// Main thread only.
struct CraftingSetupSeam {
    // The crafting module's own controller kind.
    enum class ControllerType : int32_t { Evergreen = 0, Social = 1 };

    struct Balance {
        std::string Type;
        int64_t Amount = 0;
    };

    // Replaces the crafting model with a fresh one at its next access.
    static inline std::function<void()> ResetModel;
    // The current crafting model's token balance.
    static inline std::function<Balance()> CraftingBalance;
    // The current crafting model's balance-changed event.
    static inline std::function<engine::Event<>*()> OnTokenBalanceUpdated;
    // Whether the crafting controller exists.
    static inline std::function<bool()> ControllerExists;
    // Creates the crafting controller: its kind, the platform adapter (every
    // adapter interface the module takes), the haptics controller and the
    // REST host of the server "Crafting".
    static inline std::function<void(ControllerType, QuarloAdapter&, IQuarloHapticsController&,
                                     const std::optional<std::string>& host)>
        Initialize;

    static bool IsSet() {
        return ResetModel && OnTokenBalanceUpdated && ControllerExists && Initialize;
    }
};
