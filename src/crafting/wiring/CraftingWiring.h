#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"

// Connects the crafting module to the rooms below it that cannot name it:
// the start-up's crafting seam (a fresh model on each start-up, the model's
// balance and its change event, and the controller: made once, of the
// configured type, with the platform adapter in every adapter role) and the platform user's
// crafting balance link (the balance's type code, and a write of its amount whenever the user's
// balance of that currency is set or added). Each hook reads QuarloCraftingModel::Instance() when
// it runs, so it follows the fresh model after a reset. The two directions end in one round: the
// balance's equal-value rule stops the echo. It also gives the match table's load step the current
// tier's pictures, from which it takes the table's background, and the platform adapter the
// crafting controller's jackpot and tier check (after a failed jackpot claim's error popup).
//
// Called once at start by the app (and by tests of the real start-up).
// Main thread only.
class CraftingWiring {
public:
    CraftingWiring() = delete;

    static void Install();

    // The current tier's pictures (content-host paths), for the match
    // table's background; empty without a model, a tier or pictures. Makes
    // no model.
    static std::vector<std::string> CurrentTierImages();

    // The controller's CheckJackpotAndTierCompleted; without a controller
    // only a Debug line.
    static engine::Task<void> CheckJackpotAndTierCompleted(bool showTierCompletedPopup);
};
