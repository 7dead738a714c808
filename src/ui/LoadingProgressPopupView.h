#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class Text;
}
class QuarloProgressBar;

// A popup with a progress bar and a message ("Loading 42%" when it shows
// the percentage) that closes itself at the first progress of 1 or more.
class LoadingProgressPopupView : public PopupView {
public:
    LoadingProgressPopupView() { block = true; }

    // Sets the message, keeps the flag and empties the bar at once.
    void UpdateView(const std::string& messageText, bool showPercentage);
    // Fills the bar to progress (clamped to 0..1), writes the percentage
    // (truncated) when asked, and closes at 1 or more.
    void UpdateProgress(float progress, bool animate);

    engine::Ref<QuarloProgressBar> progressBar;
    engine::Ref<engine::Text> message;
    bool showLoadingPercentage = false;
    float width = 0;  // authored with the template; not read

private:
    void InitializeLoadingBar();
};
