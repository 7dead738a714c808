/*
 * Keeps the time left as a double and turns it into text only when the whole second changes;
 * Advance lowers it, and Show reports when none is left.
 */
#include "gondel/lobby/boosters/TextCountdown.h"

#include <chrono>

#include "engine/core/Duration.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

void TextCountdown::Start(int64_t seconds) {
    m_remaining = static_cast<double>(seconds);
    // Show never computes -1 while time is left, so its first call writes.
    m_shownSeconds = -1;
    m_running = true;
}

bool TextCountdown::Show(engine::Text* text) {
    if (m_remaining <= 0)
        return false;
    const engine::Duration left = engine::Seconds(m_remaining);
    const int64_t whole = std::chrono::floor<std::chrono::seconds>(left).count();
    if (text != nullptr && whole != m_shownSeconds) {
        text->SetText(QuarloTimeSpanFormattingExtensions::FormatWithoutDays(left));
        m_shownSeconds = whole;
    }
    return true;
}
