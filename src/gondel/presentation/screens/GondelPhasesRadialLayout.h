#pragma once

#include "engine/ui/LayoutGroup.h"

// Lays its children out on an arc around the object's centre: fDistance
// from it, MaxAngle degrees apart, the arc starting half of its steps before
// StartAngle (so two children lie at StartAngle - MaxAngle and StartAngle).
// With OnlyLayoutVisible only active children are counted and placed, else
// every child is. Children about to be destroyed take no place. Each placed
// child gets its pivot and anchors at the centre. Sizes are not changed.
// It recalculates when enabled and whenever the layout asks for its input
// sizes; when disabled it moves nothing. Main thread only.
class GondelPhasesRadialLayout : public engine::LayoutGroup {
public:
    // Set in the template.
    float fDistance = 0;
    // Kept for the template data; the arc does not read it.
    float MinAngle = 0;
    float MaxAngle = 0;
    float StartAngle = 0;
    bool OnlyLayoutVisible = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // The children are placed while the sizes are asked for.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void Enabled() override;

private:
    void CalculateRadial();
};
