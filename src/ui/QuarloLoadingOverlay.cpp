/*
 * Shows and hides the overlay through waits that can be cancelled. Each Show takes a fresh token
 * from Renew, which cancels the one before, and Hide cancels the current one, so at most one call
 * can still act on the object.
 */
#include "ui/QuarloLoadingOverlay.h"

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

engine::CancellationToken QuarloLoadingOverlay::Renew() {
    if (earlyClose)
        earlyClose->Cancel();
    earlyClose = std::make_unique<engine::CancellationTokenSource>();
    return earlyClose->Token();
}

engine::Task<void> QuarloLoadingOverlay::Show(float time, float delayUntilLoadingShow) {
    return Run(&QuarloLoadingOverlay::ShowBody, this, time, delayUntilLoadingShow);
}

engine::Task<void> QuarloLoadingOverlay::ShowBody(float time, float delayUntilLoadingShow) {
    const engine::CancellationToken token = Renew();
    co_await engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayUntilLoadingShow)), token);
    // A call that was replaced or hidden during the wait must stop here, or it would activate the
    // object after the fact.
    if (token.IsCancellationRequested())
        co_return;
    GameObject().SetActive(true);
    if (time > 0) {
        // A time of 1.5 waits 1500 ms; the product is formed in double before it is cut to whole
        // milliseconds.
        const bool elapsed = co_await engine::Delay(
            engine::Milliseconds(static_cast<int64_t>(static_cast<double>(time) * 1000.0)), token);
        if (elapsed && !token.IsCancellationRequested())
            Hide();
    }
}

void QuarloLoadingOverlay::Hide() {
    if (earlyClose) {
        earlyClose->Cancel();
        earlyClose.reset();
    }
    GameObject().SetActive(false);
}
