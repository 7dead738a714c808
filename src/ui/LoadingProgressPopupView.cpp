/*
 * Drives the bar and the message from progress reports. Bar fills are started and not awaited, so
 * UpdateProgress returns, and may close the popup, while a fill is still running.
 */
#include "ui/LoadingProgressPopupView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "ui/QuarloProgressBar.h"

void LoadingProgressPopupView::UpdateView(const std::string& messageText, bool showPercentage) {
    if (message)
        message->SetText(messageText);
    showLoadingPercentage = showPercentage;
    InitializeLoadingBar();
}

void LoadingProgressPopupView::InitializeLoadingBar() {
    if (progressBar)
        engine::Forget(progressBar->FillProgressBar(0, false), "InitializeLoadingBar");
}

void LoadingProgressPopupView::UpdateProgress(float progress, bool animate) {
    // A NaN would make the percentage undefined; it counts as no progress.
    progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    if (progressBar)
        engine::Forget(progressBar->FillProgressBar(progress, animate), "UpdateProgress");
    // The cast drops the fraction: 0.427 shows 42%, and 100% appears only at full progress. This
    // overwrites the text UpdateView set.
    if (showLoadingPercentage && message)
        message->SetText("Loading " + std::to_string(static_cast<int>(progress * 100)) + "%");
    // Tests the clamped value, so a report of 1.7 closes the popup just as 1 does.
    if (progress >= 1)
        CloseButtonPressed();
}
