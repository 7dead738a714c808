#pragma once

#include "engine/core/Component.h"

// Marks an authored object that exists only in the editor's view of the
// scene: the object is removed as soon as the scene runs.
class DestroyOnRun : public engine::Component {
protected:
    void Created() override;
};
