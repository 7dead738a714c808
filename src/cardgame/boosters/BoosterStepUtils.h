#pragma once

#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGoodsList.h"

class IGameDataProvider;

// What the two booster steps (the in-game boosters and the booster bar) do
// alike: wait for the table's booster container and set the balances a
// booster reply reports. Main thread only.
class BoosterStepUtils {
public:
    BoosterStepUtils() = delete;

    // The view director's booster container, tested at the call and then
    // once per frame until it exists; null when timeout (counted by source)
    // passed first, when token was cancelled, or once *alive went false (the
    // provider, not owned, is not read after that).
    static engine::Task<engine::RectTransform*> WaitForBoostersRect(IGameDataProvider* provider,
                                                                    engine::CancellationToken token,
                                                                    engine::Duration timeout,
                                                                    engine::TimeSource source,
                                                                    std::shared_ptr<bool> alive);

    // Sets the user's balances to the list's quantities through the goods
    // controller; a missing or empty list is refused with errorLine at
    // Error level. Returns whether it set them.
    static bool TryUpdatePlayerBalance(const QuarloGoodsList* goodsList,
                                       const std::string& errorLine);
};
