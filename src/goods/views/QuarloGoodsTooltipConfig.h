#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/core/Vector2Int.h"
#include "goods/views/GoodSize.h"
#include "platform/contract/HapticPattern.h"
#include "platform/widgets/QuarloTooltipConfigBase.h"

// The settings of a goods tooltip and of the button that opens it: the
// tooltip base's placement and timing, the sound and haptic of its entry,
// the widest single row and the cell size of each good size. A plain value.
struct QuarloGoodsTooltipConfig : QuarloTooltipConfigBase {
    static constexpr engine::Vector2Int defaultSmallGoodSize{152, 142};
    static constexpr engine::Vector2Int defaultMediumGoodSize{228, 213};
    static constexpr engine::Vector2Int defaultLargeGoodSize{300, 280};

    std::shared_ptr<engine::AudioClip> entryClip;
    HapticPattern entryHaptic;
    engine::Vector2Int largeGoodSize = defaultLargeGoodSize;
    int32_t maxGoodsPerRow = 5;
    engine::Vector2Int mediumGoodSize = defaultMediumGoodSize;
    engine::Vector2Int smallGoodSize = defaultSmallGoodSize;

    int32_t MaxGoodsPerRow() const { return maxGoodsPerRow; }
    engine::Vector2Int SmallGoodSize() const { return smallGoodSize; }
    engine::Vector2Int MediumGoodSize() const { return mediumGoodSize; }
    engine::Vector2Int LargeGoodSize() const { return largeGoodSize; }
    const std::shared_ptr<engine::AudioClip>& EntryClip() const { return entryClip; }
    const HapticPattern& EntryHaptic() const { return entryHaptic; }

    // The cell of a good size: Large and Small their own, any other Medium.
    engine::Vector2Int CellSize(GoodSize size) const {
        if (size == GoodSize::Large)
            return largeGoodSize;
        if (size == GoodSize::Small)
            return smallGoodSize;
        return mediumGoodSize;
    }
};
