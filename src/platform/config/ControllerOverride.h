#pragma once

#include <string>
#include <utility>

#include "platform/config/IConfigDeepCopyable.h"

#include "engine/data/Json.h"

// A class name and the name of the class to use in its place.
struct ControllerOverride : IConfigDeepCopyable<ControllerOverride> {
    std::string originalClass;
    std::string overrideClass;

    ControllerOverride() = default;
    ControllerOverride(std::string originalClass, std::string overrideClass)
        : originalClass(std::move(originalClass)), overrideClass(std::move(overrideClass)) {}
    ControllerOverride GetDeepCopy() const override { return *this; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ControllerOverride, originalClass, overrideClass)
