#pragma once

#include "engine/core/Component.h"

// Hides its object as soon as the object is created: for labels a template
// carries visible for editing but shows only on demand.
class QuarloLabelAwaker : public engine::Component {
protected:
    void Created() override;
};
