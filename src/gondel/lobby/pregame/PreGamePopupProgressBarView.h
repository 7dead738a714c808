#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/QuarloProgressBar.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// The momentum panel's win-streak bar: a progress bar of streak over
// threshold with one divider between each two steps, made once per bar.
// Main thread only.
class PreGamePopupProgressBarView : public QuarloProgressBar {
public:
    // Set in the template.
    std::shared_ptr<engine::Template> _dividerPrefab;
    engine::Ref<engine::Transform> _dividersContainer;

    // Shows the bar at newValue of maxBarValue: at once for a negative
    // startValue (the returned task is then already complete), else filled
    // from startValue. A maxBarValue below 1 or a negative newValue: an
    // Error line, the bar left as it is.
    engine::Task<void> Init(float maxBarValue, float newValue, float startValue);
    // Makes amountOfDividers dividers (rounded half to even), spread evenly
    // across the container, unless they were made already.
    void InitDividers(float amountOfDividers);

    size_t DividerCount() const { return _dividersObjects ? _dividersObjects->size() : 0; }

private:
    std::optional<std::vector<engine::Ref<engine::GameObject>>> _dividersObjects;
};
