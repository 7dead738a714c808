/*
 * Adds a progress bar and a percentage text to the loading overlay, both fed by UpdateProgress.
 * The three-argument Show sets them first and then starts the base Show; Hide resets them after
 * the base has hidden the object.
 */
#include "ui/QuarloLoadingProgressOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "ui/QuarloProgressBar.h"

std::string QuarloLoadingProgressOverlay::ProgressText(float progress) {
    // Halves go to the even neighbour under the default rounding mode: 0.125 gives 12.5 and so
    // "12%", where 0.375 gives "38%".
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void QuarloLoadingProgressOverlay::Show(float time, float startAtProgress, bool setTextVisible) {
    UpdateProgress(startAtProgress);
    SetProgressTextVisible(setTextVisible);
    // Two arguments select the base coroutine, which the using declaration keeps visible beside
    // this overload.
    engine::Forget(Show(time, 0.0f), "QuarloLoadingProgressOverlay.Show");
}

void QuarloLoadingProgressOverlay::Hide() {
    QuarloLoadingOverlay::Hide();
    UpdateProgress(0);
}

void QuarloLoadingProgressOverlay::UpdateProgress(float progress) {
    // NaN reads as no progress.
    const float value = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    if (progressBar)
        engine::Forget(progressBar->FillProgressBar(value, true), "QuarloProgressBar.Fill");
    // The text follows the clamped value, so 1.7 reads "100%".
    if (displayProgress && progressText)
        progressText->SetText(ProgressText(value));
}

void QuarloLoadingProgressOverlay::SetProgressTextVisible(bool show) {
    if (progressText)
        progressText->GameObject().SetActive(show);
}
