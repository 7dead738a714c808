#pragma once

#include <optional>

#include "engine/core/Rect.h"

namespace engine {

// The screen of the current world, in pixels with the origin at the bottom
// left and y up. Headless worlds start at 1920 x 1080, 96 dpi; the window
// backend and tests call SetSize.
class Screen {
public:
    static int Width();
    static int Height();
    // The part of the screen not covered by notches or system bars; the whole
    // screen unless SetSafeArea was called.
    static engine::Rect SafeArea();
    static float Dpi();

    // Sizes below 1 are raised to 1.
    static void SetSize(int width, int height);
    static void SetSafeArea(std::optional<engine::Rect> area);
    static void SetDpi(float dpi);
};

// The per-world values behind Screen.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96;
    std::optional<Rect> safeArea;
};

}  // namespace engine
