/*
 * Cancels the shown round's work; the token source itself stays in place afterwards.
 */
#include "gondel/presentation/table/GondelEndRoundPlayerView.h"

void GondelEndRoundPlayerView::DestroySelf() {
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
}
