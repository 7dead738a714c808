/*
 * Averages the frame rate over windows of at least one second, unaffected by time scaling.
 */
#include "ui/FPSCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FPSCounter::Update() {
    ++m_frames;
    m_elapsed += engine::Time::UnscaledDeltaTime();
    if (m_elapsed < 1.0)
        return;
    // 61 frames in 1.01 seconds show as 60, since the cast drops the fraction.
    if (text)
        text->SetText(std::to_string(static_cast<int>(m_frames / m_elapsed)) + " FPS");
    m_frames = 0;
    m_elapsed = 0;
}
