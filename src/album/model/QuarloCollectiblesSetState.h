#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One set touched by a pack opening, with its state letter as sent.
struct QuarloCollectiblesSetState {
    QuarloCollectiblesSetState(int32_t setId, std::string setState)
        : SetId(setId), SetState(std::move(setState)) {}

    int32_t SetId;
    std::string SetState;
};
