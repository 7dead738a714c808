#pragma once

#include "engine/tasks/Task.h"

// Carried on the root of a tab screen's content when the content needs an
// awaited set-up: the screen awaits Initialize once the content is made.
class ITabScreenContentView {
public:
    virtual ~ITabScreenContentView() = default;
    virtual engine::Task<void> Initialize() = 0;
};
