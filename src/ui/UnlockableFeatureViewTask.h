#pragma once

#include "platform/contract/FlowViewTask.h"

// The unlockable features' flow entries are the shared lobby flow entries.
using UnlockableFeatureViewTask = FlowViewTask;
