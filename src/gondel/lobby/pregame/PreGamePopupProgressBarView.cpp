/*
 * Checks the values, shows the bar, makes its dividers and then fills it through the base class's
 * FillProgressBar. The sign of startValue picks the fill: negative starts one by ratio without
 * waiting, otherwise the task lasts until the fill from startValue ends.
 */
#include "gondel/lobby/pregame/PreGamePopupProgressBarView.h"

#include <cmath>

#include "cardgame/services/TaskUtils.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> PreGamePopupProgressBarView::Init(float maxBarValue, float newValue,
                                                     float startValue) {
    // Past this test maxBarValue is at least 1, so the ratio below never divides by zero.
    if (maxBarValue < 1 || newValue < 0) {
        QuarloLogger::Error("Cannot initialized momentum progress bar");
        co_return;
    }
    GameObject().SetActive(true);
    // A bar of 5 steps gets 4 dividers, at 0.2, 0.4, 0.6 and 0.8; a bar of 1 step gets none.
    InitDividers(maxBarValue - 1);
    if (startValue < 0) {
        engine::Forget(FillProgressBar(newValue / maxBarValue, false),
                       "PreGamePopupProgressBarView.FillProgressBar");
        co_return;
    }
    co_await TaskUtils::DoTask(FillProgressBar(maxBarValue, newValue, startValue),
                               "Fill momentum progress bar", TaskType::None);
}

void PreGamePopupProgressBarView::InitDividers(float amountOfDividers) {
    engine::Transform* container = _dividersContainer.Get();
    if (_dividerPrefab == nullptr || container == nullptr || _dividersObjects)
        return;
    // Set even when count is 0, which also counts as made; a missing prefab or container leaves it
    // empty, so a later call can still make them.
    _dividersObjects.emplace();
    // The default rounding mode rounds a half to the even neighbour.
    const long count = std::lrint(amountOfDividers);
    for (long i = 0; i < count; ++i) {
        engine::GameObject* divider = _dividerPrefab->Instantiate(container);
        if (divider == nullptr)
            continue;
        // Divider k sits at k / (count + 1) of the container: between two
        // steps of a bar of count + 1 steps.
        if (engine::RectTransform* rect = divider->RectTransformOrNull()) {
            const float x = static_cast<float>(i + 1) / static_cast<float>(count + 1);
            rect->SetAnchorMin({x, rect->AnchorMin().y});
            rect->SetAnchorMax({x, rect->AnchorMax().y});
        }
        _dividersObjects->emplace_back(divider);
    }
}
