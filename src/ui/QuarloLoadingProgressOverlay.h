#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/QuarloLoadingOverlay.h"

namespace engine {
class Text;
}
class QuarloProgressBar;

// The loading overlay with a progress bar and its percentage. Main thread
// only.
class QuarloLoadingProgressOverlay : public QuarloLoadingOverlay {
public:
    using QuarloLoadingOverlay::Show;
    // Fire and forget: the progress and the text's visibility, then the
    // base Show(time, 0).
    void Show(float time, float startAtProgress, bool setTextVisible);
    // The base Hide, then the progress back to 0.
    void Hide() override;
    // Clamps to 0..1 and fills the bar to it, animated; when displayProgress
    // is set the text becomes the rounded percentage (halves to even) + "%".
    void UpdateProgress(float progress);
    void SetProgressTextVisible(bool show);

    // "38%" for 0.375: the percentage to the nearest integer, halves to the
    // even neighbour.
    static std::string ProgressText(float progress);

    bool displayProgress = true;
    engine::Ref<QuarloProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
};
