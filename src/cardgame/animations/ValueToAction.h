#pragma once

#include <functional>
#include <utility>

// An action bound to a value of an animated fill: the fill runs action when
// its animated value reaches value.
struct ValueToAction {
    ValueToAction(float value, std::function<void()> action)
        : value(value), action(std::move(action)) {}

    float value = 0;
    std::function<void()> action;
};
