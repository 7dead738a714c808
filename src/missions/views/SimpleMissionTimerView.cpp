/*
 * Formats the remaining time through the shared formatter that leaves out days, whatever its
 * length.
 */
#include "missions/views/SimpleMissionTimerView.h"

#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

std::string SimpleMissionTimerView::GetTimerText(engine::Duration timeLeft) {
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(timeLeft);
}
