#pragma once

#include <functional>

#include "engine/data/Json.h"

// The optional completion callback of a REST call: whether the call
// succeeded, and the answer object named after the command, or null when
// there is none. The pointer is valid only during the call; copy what must be
// kept. Called on the main thread, before the call's Response is delivered.
using ResponseDelegate = std::function<void(bool success, const engine::Json* responseData)>;
