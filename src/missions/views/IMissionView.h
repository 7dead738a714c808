#pragma once

#include <memory>

class QuarloMissionModel;

// A widget of a mission template that shows part of the bound mission; the
// template refreshes every one on its object and its active children when a
// mission is bound.
class IMissionView {
public:
    virtual ~IMissionView() = default;

    // Repaints from the mission; a null mission is skipped or shows nothing.
    virtual void UpdateView(std::shared_ptr<QuarloMissionModel> model) = 0;

protected:
    IMissionView() = default;
    IMissionView(const IMissionView&) = default;
    IMissionView& operator=(const IMissionView&) = default;
};
