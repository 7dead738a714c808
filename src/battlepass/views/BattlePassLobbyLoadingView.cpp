/*
 * Counts down while the lobby panel loads and reports a failure if nobody cancels in time.
 * InitLoading stores the token first, because the first wait and the one after a retry both read
 * it.
 */
#include "battlepass/views/BattlePassLobbyLoadingView.h"

#include <cstdint>

#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"

void BattlePassLobbyLoadingView::InitLoading(engine::CancellationToken token) {
    _cancellationToken = std::move(token);
    engine::Forget(BootLoadingScreen(), "BattlePassLobbyLoadingView.BootLoadingScreen");
}

engine::Task<void> BattlePassLobbyLoadingView::BootLoadingScreen() {
    return Run(&BattlePassLobbyLoadingView::BootBody, this);
}

engine::Task<void> BattlePassLobbyLoadingView::BootBody() {
    // The default of 10 seconds gives 10000 milliseconds; a fraction of a millisecond is cut off.
    const auto milliseconds = static_cast<int64_t>(timeoutDuration * 1000.0f);
    auto wait = engine::Delay(engine::Milliseconds(milliseconds), _cancellationToken);
    // The wait yields false when the token cancelled it, and then no failure is raised.
    if (co_await wait)
        OnLoadingFailed.Invoke();
}

void BattlePassLobbyLoadingView::OnRetryActionClicked() {
    OnLoadingReload.Invoke();
    engine::Forget(BootLoadingScreen(), "BattlePassLobbyLoadingView.BootLoadingScreen");
}
