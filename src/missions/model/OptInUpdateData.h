#pragma once

#include <cstdint>

// The state of one opt-in count-up, handed to every listener of the count:
// the number shown now, the number it climbs to, and how long the climb is
// planned to last. One object is shared by every notification of a run.
class OptInUpdateData {
public:
    OptInUpdateData(int32_t currentNumber, int32_t targetNumber, float currentTimePassed,
                    float totalDuration)
        : CurrentNumber(currentNumber),
          TargetNumber(targetNumber),
          CurrentTimePassed(currentTimePassed),
          TotalDuration(totalDuration) {}

    int32_t CurrentNumber;
    int32_t TargetNumber;
    // Seconds; set at construction and advanced by no count.
    float CurrentTimePassed;
    // Seconds.
    float TotalDuration;
};
