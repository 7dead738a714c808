#pragma once

#include <cstdint>

// The status of a feature plan. It travels as one letter and holds that
// letter's character code; a letter outside the list is kept as its code,
// and a missing status is 0, which names none.
enum class IMSFeatureStatus : int32_t {
    InProgress = 73,  // "I"
    Completed = 67,   // "C"
};
