#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "platform/contract/HapticPattern.h"

// The app's one set of goods entry settings, set in the goods views'
// content container: the sounds and haptics of a good view's secondary
// trail, of a list entering good by good (by grid position) and of a list
// entering all at once, and the largest list that still enters one by one.
// A default record has no clips or patterns and the threshold 5.
class QuarloGoodsListEntryConfig {
public:
    static constexpr int16_t DEFAULT_THRESHOLD = 5;

    std::shared_ptr<engine::AudioClip> secondaryTrailEntryClip;
    HapticPattern secondaryTrailEntryHaptic;
    std::vector<std::shared_ptr<engine::AudioClip>> sequentialEntryClips;
    std::vector<HapticPattern> sequentialEntryHaptics;
    int16_t sequentialThreshold = DEFAULT_THRESHOLD;
    std::shared_ptr<engine::AudioClip> simultaneousEntryClip;
    HapticPattern simultaneousEntryHaptic;

    int16_t SequentialThreshold() const { return sequentialThreshold; }
    const std::shared_ptr<engine::AudioClip>& SimultaneousEntryClip() const {
        return simultaneousEntryClip;
    }
    const std::shared_ptr<engine::AudioClip>& SecondaryTrailEntryClip() const {
        return secondaryTrailEntryClip;
    }
    const std::vector<std::shared_ptr<engine::AudioClip>>& SequentialEntryClips() const {
        return sequentialEntryClips;
    }
    const HapticPattern& SecondaryTrailEntryHaptic() const { return secondaryTrailEntryHaptic; }
    const HapticPattern& SimultaneousEntryHaptic() const { return simultaneousEntryHaptic; }
    const std::vector<HapticPattern>& SequentialEntryHaptics() const {
        return sequentialEntryHaptics;
    }
};
