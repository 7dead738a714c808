#pragma once

#include <vector>

#include "messaging/IMSFeatureTierStageModel.h"

// The tier of a feature plan: its stages in the order the server gave them.
struct IMSFeatureTierModel {
    std::vector<IMSFeatureTierStageModel> Stages;
};
