#pragma once

#include <cstdint>

// The answer to the active-plan request.
struct CraftingActivePlansResponseModel {
    int32_t PlanId = 0;
};
