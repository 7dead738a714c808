#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

// The full-screen loading overlay of the global canvas: shown after a delay,
// hidden after a time or by Hide. Each Show replaces the pending work of the
// one before it (earlyClose); Hide ends all of it. Starts inactive (the
// global canvas creates it so). Main thread only.
//
//   if (auto* overlay = GlobalUIView::Instance() ? GlobalUIView::Instance()->LoadingOverlay() :
//   nullptr)
//       engine::Forget(overlay->Show(0, 0.5f));
class QuarloLoadingOverlay : public engine::Component {
public:
    // Activates the object after delayUntilLoadingShow seconds of game time
    // and, when time is positive, hides it time seconds later. 0 means no
    // delay and no timed hide. A newer Show or a Hide meanwhile ends this
    // call quietly: it then neither shows nor hides.
    virtual engine::Task<void> Show(float time, float delayUntilLoadingShow);
    // Deactivates the object and cancels a pending delayed show or timed
    // hide. Never fails.
    virtual void Hide();

protected:
    // Cancels the current early-close source and returns a new one's token.
    engine::CancellationToken Renew();

    std::unique_ptr<engine::CancellationTokenSource> earlyClose;

private:
    engine::Task<void> ShowBody(float time, float delayUntilLoadingShow);
};
