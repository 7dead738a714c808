#pragma once

#include <cstdint>
#include <string_view>

// The kinds of the match's awaited tasks. Core, Animation, LoadKeyedAsset and
// Delay each have their own cancellation source in TaskService and can be
// dropped as a kind; None and General end only when every task is dropped.
enum class TaskType : int32_t {
    None = 0,
    General = 1,
    Core = 2,
    Animation = 3,
    LoadKeyedAsset = 4,
    Delay = 5,
};

// The kind's name as the debug listings print it ("Core"); "Unknown" for a
// value outside the enumeration.
constexpr std::string_view TaskTypeName(TaskType type) {
    switch (type) {
        case TaskType::None:
            return "None";
        case TaskType::General:
            return "General";
        case TaskType::Core:
            return "Core";
        case TaskType::Animation:
            return "Animation";
        case TaskType::LoadKeyedAsset:
            return "LoadKeyedAsset";
        case TaskType::Delay:
            return "Delay";
    }
    return "Unknown";
}
