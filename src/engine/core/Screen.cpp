/*
 * Reads and writes the current world's ScreenState, so values set in one world do not follow a
 * switch to another.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

int Screen::Width() {
    return World::Current().ScreenInfo().width;
}

int Screen::Height() {
    return World::Current().ScreenInfo().height;
}

engine::Rect Screen::SafeArea() {
    const ScreenState& s = World::Current().ScreenInfo();
    if (s.safeArea)
        return *s.safeArea;
    // Worked out on each call, so it follows later SetSize calls; an area that was set explicitly
    // stays as given until SetSafeArea replaces it.
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Screen::Dpi() {
    return World::Current().ScreenInfo().dpi;
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = World::Current().ScreenInfo();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
}

void Screen::SetSafeArea(std::optional<engine::Rect> area) {
    World::Current().ScreenInfo().safeArea = area;
}

void Screen::SetDpi(float dpi) {
    World::Current().ScreenInfo().dpi = dpi;
}

}  // namespace engine
