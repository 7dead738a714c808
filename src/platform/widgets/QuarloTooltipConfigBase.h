#pragma once

#include <cstdint>
#include <string>

// The settings of a tooltip, authored per screen: where it opens, how far
// from its target, how long it stays and which animator states show and
// hide it. CloseProtectionInSeconds and the additional sizes are read by the
// goods list tooltip and its button.
struct QuarloTooltipConfigBase {
    virtual ~QuarloTooltipConfigBase() = default;

    // A target within this top share of the screen height gets its tooltip
    // below it; any other above it.
    float ScreenTopThreshold = 0.25f;
    // Canvas units between the target's position and the tooltip's pivot.
    float OffsetDistanceFromTarget = 150;
    // The horizontal margin, as a share of half the root canvas's width.
    float ScreenHorizontalPadding = 0.025f;
    // Seconds of game time after the show starts until the tooltip hides.
    float SelfClosingTimer = 3;
    std::string ShowAnimationState;
    std::string HideAnimationState;
    float CloseProtectionInSeconds = 0.1f;
    int32_t TooltipAdditionalWidth = 20;
    int32_t TooltipAdditionalHeight = 20;
};
