#pragma once

#include <cstdint>

class QuarloMissionModel;

// The mission's progress on one scale from 0 to 1, on which each of the N
// challenges takes the same share 1/N (single precision): the challenge at
// 0-based position i spans [i/N, (i+1)/N), and inside it the fraction is its
// progress over its step count. Accumulated progress is the step counts of
// the earlier challenges plus the progress inside the current one. Shared by
// the templates that show the whole mission on one bar.
//
// A challenge without a step count adds nothing inside its share (an Error
// line); a null mission or one without challenges is at 0.
class NormalizedMissionProgress {
public:
    NormalizedMissionProgress() = delete;

    // The share of one challenge; 0 without challenges.
    static float Share(const QuarloMissionModel* mission);
    // Where the challenge of this order (from 1; below 1 counts as 1) with
    // this progress lies on the scale.
    static float GetNormalizedPosition(const QuarloMissionModel* mission, int32_t challengeOrder,
                                       int32_t challengeProgress);
    // The accumulated progress at a point of the scale: the total steps at
    // or past the last share; the remainder inside a share keeps the sign of
    // the value.
    static float ProgressBarValueToAccumulatedProgress(const QuarloMissionModel* mission,
                                                       float progressBarValue);
};
