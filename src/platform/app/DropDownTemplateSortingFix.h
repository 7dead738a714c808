#pragma once

#include "engine/core/Component.h"

// On a dropdown's list template: every time it is enabled, gives the canvas
// of its object the sorting order set in the scene, so that the opened list
// draws in that order. Does nothing on an object without a canvas.
class DropDownTemplateSortingFix : public engine::Component {
public:
    int SortingOrder = 0;

protected:
    void Enabled() override;
};
