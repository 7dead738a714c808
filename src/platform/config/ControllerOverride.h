#pragma once

#include <string>
#include <utility>

#include "platform/config/IConfigDeepCopyable.h"

#include <nlohmann/json.hpp>

// A class name and the name of the class to use in its place.
struct ControllerOverride : IConfigDeepCopyable<ControllerOverride> {
    std::string originalClass;
    std::string overrideClass;

    ControllerOverride() = default;
    ControllerOverride(std::string originalClass, std::string overrideClass)
        : originalClass(std::move(originalClass)), overrideClass(std::move(overrideClass)) {}
    ControllerOverride GetDeepCopy() const override { return *this; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ControllerOverride, originalClass, overrideClass)
