/*
 * Passes a booster status to the base button as a forgotten task, so a caller that awaits
 * SetButton never waits for the drawing itself.
 */
#include "gondel/lobby/boosters/GondelSuperCubeButtonView.h"

#include <utility>

#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> GondelSuperCubeButtonView::SetButton(std::shared_ptr<BoosterBarData> data) {
    if (data == nullptr) {
        QuarloLogger::Error("BoosterBarData is null on Set In game Booster Button View");
        co_return;
    }
    engine::Forget(SuperCubeButtonView::SetButton(std::move(data)),
                   "GondelSuperCubeButtonView.SetButton");
}
