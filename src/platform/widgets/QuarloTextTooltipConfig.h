#pragma once

#include <memory>

#include "engine/assets/AudioClip.h"
#include "platform/widgets/QuarloTooltipConfigBase.h"

// A text tooltip's settings: the base ones and the sound it opens with.
struct QuarloTextTooltipConfig : QuarloTooltipConfigBase {
    // Played once when a text tooltip shows; none by default.
    std::shared_ptr<engine::AudioClip> EntryClip;
};
